// The program's chip registration against the chip table: every panel and
// editor class the table names is registered or listed as still to be
// built, never both, and the list names only classes the table has.
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include "chips/Registration.h"
#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipRegistries.h"
#include "tests/app/chips/FakeChips.h"

namespace {

// Every editor class the table names: the driver chips' and the decoders'.
QSet<QString> editorClasses() {
  QSet<QString> classes;
  for (const chip_dispatch::ChipRow& row : chip_dispatch::chipRows())
    if (row.editor) classes.insert(QLatin1String(row.editor));
  for (uint32_t mos = 0; mos <= 0xFFFF; ++mos)
    if (const char* editor = chip_dispatch::decoderEditor(static_cast<uint16_t>(mos)))
      classes.insert(QLatin1String(editor));
  return classes;
}

TEST(ChipRegistration, EveryClassTheTableNamesIsRegisteredOrStillToBeBuilt) {
  const KeptRegistries kept;
  registerChipClasses();
  const QStringList& pending = chipClassesNotYetBuilt();
  QSet<QString> named;

  const auto& pages = chip_dispatch::panelPages();
  for (int page = 0; page < chip_dispatch::kChipPageCount; ++page) {
    const QString panel = QLatin1String(pages[page].className);
    named.insert(panel);
    EXPECT_NE(ChipPanelRegistry::instance().contains(page), pending.contains(panel))
        << panel.toStdString() << ": registered and still to be built, or neither";
  }
  const QSet<QString> editors = editorClasses();
  for (const QString& editor : editors) {
    named.insert(editor);
    EXPECT_NE(RegisterEditorRegistry::instance().contains(editor), pending.contains(editor))
        << editor.toStdString() << ": registered and still to be built, or neither";
  }
  EXPECT_EQ(named.size(), chip_dispatch::kChipPageCount + editors.size());  // no name is both

  for (const QString& name : pending) {
    EXPECT_TRUE(named.contains(name)) << name.toStdString() << " is not a class of the table";
    EXPECT_EQ(pending.count(name), 1) << name.toStdString();
  }
}

// What a test registers is gone when it ends, and what it replaced is back.
TEST(ChipRegistration, FakesPutBackWhatTheyReplaced) {
  const KeptRegistries kept;
  int madeBefore = 0;
  ChipPanelRegistry::instance().add(chip_dispatch::ICN2053, [&madeBefore] {
    ++madeBefore;
    return nullptr;
  });
  {
    FakeChips fakes({chip_dispatch::ICN2053, chip_dispatch::C8365}, {"WinRegister_C8365"});
    delete ChipPanelRegistry::instance().create(chip_dispatch::ICN2053);
    EXPECT_EQ(madeBefore, 0);
  }
  ChipPanelRegistry::instance().create(chip_dispatch::ICN2053);
  EXPECT_EQ(madeBefore, 1);
  EXPECT_FALSE(ChipPanelRegistry::instance().contains(chip_dispatch::C8365));
  EXPECT_FALSE(RegisterEditorRegistry::instance().contains(QStringLiteral("WinRegister_C8365")));
}

}  // namespace
