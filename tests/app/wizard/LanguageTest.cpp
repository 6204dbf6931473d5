// The smart-setting wizard, each of its steps and both chip pickers show
// every text in the language the user chose.
#include <QTableWidget>

#include "tests/app/WindowLanguage.h"
#include "tests/support/RecordingPatternLibrary.h"
#include "wizard/DriverQueryDialog.h"
#include "wizard/MosQueryDialog.h"
#include "wizard/SmartSettingDialog.h"
#include "wizard/SmartSettingRowPages.h"
#include "wizard/SmartSettingStep1.h"
#include "wizard/SmartSettingStep2.h"
#include "wizard/SmartSettingStep5.h"

namespace {

template <typename W, typename... Args>
std::function<std::unique_ptr<QWidget>()> make(Args... args) {
  return [=] { return std::make_unique<W>(nullptr, args...); };
}

TEST(WizardLanguage, EveryStepAndPickerInOneLanguage) {
  RecordingPatternLibrary library;  // the wizard's pattern window draws nothing
  // The driver picker after a click on a chip, whose class the message names.
  const auto clickedDriver = [] {
    auto dialog = std::make_unique<DriverQueryDialog>();
    dialog->show();
    QTableWidget* table = dialog->table();
    const QList<QTableWidgetItem*> found = table->findItems("ICN2053", Qt::MatchExactly);
    EXPECT_FALSE(found.isEmpty());
    if (!found.isEmpty()) dialog->onTableItemClicked(found.first());
    return std::unique_ptr<QWidget>(std::move(dialog));
  };
  langcheck::expectEachInOneLanguage({
      {"wizard, edition 2", make<SmartSettingDialog>(2)},
      {"wizard, edition 4", make<SmartSettingDialog>(4)},
      {"step 1, edition 2", make<SmartSettingStep1>(2)},
      {"step 1, edition 4", make<SmartSettingStep1>(4)},
      {"step 2", make<SmartSettingStep2>()},
      {"step 3", make<SmartSettingStep3>()},
      {"step 4", make<SmartSettingStep4>()},
      {"step 5", make<SmartSettingStep5>()},
      {"driver picker", make<DriverQueryDialog>()},
      {"driver picker, a chip clicked", clickedDriver},
      {"decoder picker", make<MosQueryDialog>(), {"RuiChips"}},
  });
}

}  // namespace
