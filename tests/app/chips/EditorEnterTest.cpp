// Enter in every register editor of the chip table and in the row-decoder
// setting: from whatever field or button holds the focus, on either page,
// Enter presses Apply, which commits into the record and sends nothing, and
// no other button (the page switch, Default, Send, a pulse's button); only
// a focused Close takes Enter for itself. Apply wears the default's mark.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStringList>
#include <QTest>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/corelink/ReceiverConfigService.h"
#include "chips/RegisterEditors.h"
#include "chips/decoders/MosChipTable.h"
#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipRegistries.h"
#include "tests/app/chips/EditorFixture.h"
#include "tests/app/receiver/dialogs/MessageRecorder.h"

namespace {

using editor_test::EditorHarness;

// The widgets Tab reaches in a shown window, from its first focus round to
// it again.
QList<QWidget*> tabStops(QDialog& dialog) {
  QList<QWidget*> stops;
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  QWidget* const first = QApplication::focusWidget();
  EXPECT_NE(first, nullptr);
  for (QWidget* widget = first; widget && stops.size() < 400;) {
    stops << widget;
    QTest::keyClick(widget, Qt::Key_Tab);
    widget = QApplication::focusWidget();
    if (widget == first) break;
  }
  return stops;
}

// Counts the clicks of every push button of a dialog.
class ButtonClicks {
 public:
  explicit ButtonClicks(QDialog& dialog) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
      spies.insert(button->objectName(),
                   std::make_shared<QSignalSpy>(button, &QAbstractButton::clicked));
  }
  // The names of the buttons clicked since the last call, joined by
  // spaces.
  std::string take() {
    QStringList clicked;
    for (auto it = spies.begin(); it != spies.end(); ++it) {
      for (int i = 0; i < it.value()->count(); ++i) clicked << it.key();
      it.value()->clear();
    }
    return clicked.join(' ').toStdString();
  }

 private:
  QMap<QString, std::shared_ptr<QSignalSpy>> spies;
};

// Enter on each stop, the dialog shown and active again before each: Apply
// alone is pressed, or Close where Close has the focus; the dialog is gone,
// the page stays and done(), where given, says that nothing more happened.
// Of a page of register words the first and last are tried.
void expectEnterPressesApply(QDialog& dialog, const QList<QWidget*>& stops,
                             const std::function<int()>& page,
                             const std::function<void(QWidget* stop)>& done) {
  ButtonClicks clicks(dialog);
  QList<QWidget*> tried;
  QList<QWidget*> edits;
  for (QWidget* stop : stops)
    if (qobject_cast<QLineEdit*>(stop))
      edits << stop;
    else
      tried << stop;
  if (!edits.isEmpty()) tried << edits.front() << edits.back();
  const int pageBefore = page();
  for (QWidget* stop : tried) {
    SCOPED_TRACE(stop->objectName().toStdString());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    stop->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(stop->hasFocus());
    QTest::keyClick(stop, Qt::Key_Return);
    const bool close = stop->objectName() == QLatin1String("pbClose");
    EXPECT_EQ(clicks.take(), close ? "pbClose" : "pbEffect");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(page(), pageBefore);
    if (done) done(stop);
  }
}

// Apply is the dialog's one default and wears a mark for it: drawn as the
// default it looks otherwise than drawn as a plain button.
void expectApplyIsTheMarkedDefault(QDialog& dialog) {
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  QStringList defaults;
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->isDefault()) defaults << button->objectName();
  EXPECT_EQ(defaults.join(' ').toStdString(), "pbEffect");
  auto* apply = dialog.findChild<QPushButton*>(QStringLiteral("pbEffect"));
  ASSERT_NE(apply, nullptr);
  ASSERT_FALSE(apply->hasFocus());
  const QImage marked = apply->grab().toImage();
  apply->setDefault(false);
  EXPECT_NE(apply->grab().toImage(), marked);
  apply->setDefault(true);
}

// Each editor class the chip table names, once, over the first code that
// opens it.
std::vector<std::pair<const char*, uint16_t>> editors() {
  std::vector<std::pair<const char*, uint16_t>> found;
  std::set<std::string> seen;
  for (const chip_dispatch::ChipRow& row : chip_dispatch::chipRows())
    if (row.editor && !row.codes.empty() && seen.insert(row.editor).second)
      found.emplace_back(row.editor, row.codes.front());
  return found;
}

// Enter on both pages of an opened editor; nothing reaches the cards and
// no message box comes up.
void expectEnterPressesApplyOnBothPages(EditorHarness& h) {
  const auto done = [&h](QWidget*) {
    EXPECT_TRUE(h.ops.takeCalls().empty());
    EXPECT_TRUE(h.messages.texts().isEmpty()) << h.messages.texts().join('|').toStdString();
  };
  for (const int page : {0, 1}) {
    SCOPED_TRACE(page);
    if (page == 1) h.switchPage();
    ASSERT_EQ(h.page(), page);
    const QList<QWidget*> stops = tabStops(*h.editor);
    EXPECT_GT(stops.size(), 4);
    expectEnterPressesApply(
        *h.editor, stops, [&h] { return h.page(); }, done);
  }
}

TEST(RegisterEditorEnter, PressesApplyFromEveryFieldAndButtonOnBothPages) {
  const auto found = editors();
  EXPECT_GE(found.size(), 20u);
  for (const auto& [className, code] : found) {
    SCOPED_TRACE(className);
    EditorHarness h(code);
    ASSERT_NE(h.open(className), nullptr);
    expectApplyIsTheMarkedDefault(*h.editor);
    expectEnterPressesApplyOnBothPages(h);
  }
}

// Ticking the switch enables the button that writes the registers to the
// cards twice; Enter in a field, and on that button, still only applies.
TEST(RegisterEditorEnter, C8365WithDeadPixelsRemovalTickedSendsNothing) {
  EditorHarness h(1702);
  ASSERT_NE(h.open("WinRegister_C8365"), nullptr);
  h.set("cbDeadPixelsRemoval", 1);
  const QList<QWidget*> stops = tabStops(*h.editor);
  QStringList names;
  for (QWidget* stop : stops) names << stop->objectName();
  ASSERT_TRUE(names.contains(QLatin1String("pbDeadPixelDetection")))
      << names.join(' ').toStdString();
  expectApplyIsTheMarkedDefault(*h.editor);
  expectEnterPressesApplyOnBothPages(h);
}

// Every decoder code the setting serves: Enter writes the word a click of
// Apply writes, and Default's question never comes up.
TEST(DecoderEditorEnter, PressesApplyFromEveryFieldAndButton) {
  int served = 0;
  for (int code = 0; code <= 0xFFFF; ++code) {
    const mos_chip::Decoder* decoder = mos_chip::decoder(static_cast<uint16_t>(code));
    if (!decoder) continue;
    SCOPED_TRACE(code);
    ++served;
    MessageRecorder messages;
    editor_test::MainWindow window;
    ReceiverConfigService service;
    constexpr int32_t kStored = 0x7F;
    service.boardParam()->mosType = static_cast<uint16_t>(code);
    service.dispParam()->uMosReg = kStored;
    RegisterEditorRegistry registry;
    addRegisterEditors(registry);
    std::unique_ptr<RegisterEditor> dialog =
        registry.create(QStringLiteral("WinRegister_mosChip"), &window, &service);
    ASSERT_NE(dialog, nullptr);
    expectApplyIsTheMarkedDefault(*dialog);
    // The word Apply writes when clicked, the fields as they opened.
    dialog->findChild<QPushButton*>(QStringLiteral("pbEffect"))->click();
    const int32_t applied = service.dispParam()->uMosReg;
    ASSERT_NE(applied, kStored);
    service.dispParam()->uMosReg = kStored;
    const auto done = [&](QWidget* stop) {
      if (stop->objectName() == QLatin1String("pbClose"))
        EXPECT_EQ(service.dispParam()->uMosReg, kStored);
      else
        EXPECT_EQ(service.dispParam()->uMosReg, applied);
      service.dispParam()->uMosReg = kStored;
      EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    };
    const QList<QWidget*> stops = tabStops(*dialog);
    EXPECT_GT(stops.size(), 2);
    auto* pages = dialog->findChild<QStackedWidget*>(QStringLiteral("contentTop"));
    ASSERT_NE(pages, nullptr);
    expectEnterPressesApply(
        *dialog, stops, [pages] { return pages->currentIndex(); }, done);
  }
  EXPECT_GE(served, 4);
}

}  // namespace
