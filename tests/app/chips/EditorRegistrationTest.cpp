// The register editors of this build, registered: each name builds its own
// class, and the receiving-card page offers and runs the real editor of the
// board's chip through the dialog seam, over the real core.
#include <QAction>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

#include "chips/RegisterEditorDispatch.h"
#include "chips/RegisterEditors.h"
#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipRegistries.h"
#include "chips/engine/RegisterEditorEngine.h"
#include "tests/app/chips/FakeChips.h"
#include "tests/app/receiver/ReceiverPageFixture.h"

namespace {

const QString kDriverEntry = QStringLiteral("Driver Parameters");

TEST(RegisterEditorRegistration, EachNameBuildsItsOwnClass) {
  RegisterEditorRegistry registry;
  addRegisterEditors(registry);
  ReceiverConfigService service;
  service.boardParam()->icType = 1702;
  int built = 0;
  for (const chip_dispatch::ChipRow& row : chip_dispatch::chipRows()) {
    if (!row.editor) continue;
    ASSERT_TRUE(registry.contains(QLatin1String(row.editor))) << row.editor;
    std::unique_ptr<RegisterEditor> editor =
        registry.create(QLatin1String(row.editor), nullptr, &service);
    ASSERT_NE(editor, nullptr) << row.editor;
    EXPECT_STREQ(editor->metaObject()->className(), row.editor);
    auto* engine = qobject_cast<RegisterEditorEngine*>(editor.get());
    ASSERT_NE(engine, nullptr) << row.editor;
    // The description's class context is the class's own name.
    EXPECT_STREQ(engine->description().frame.classContext, row.editor);
    ++built;
  }
  EXPECT_GE(built, 1);
  EXPECT_TRUE(registry.contains(QStringLiteral("WinRegister_C8365")));
}

class RegisteredEditorsOnThePage : public ReceiverPageTest {
 protected:
  void SetUp() override {
    ReceiverPageTest::SetUp();
    addRegisterEditors(RegisterEditorRegistry::instance());
    makePage();
    page->setParent(&host);
  }
  void TearDown() override {
    page.reset();
    ReceiverPageTest::TearDown();
  }

  QStringList menuEntries() {
    QStringList texts;
    for (QAction* action : widget<QPushButton>("pbMoreSettings")->menu()->actions())
      texts << action->text();
    return texts;
  }
  QAction* entry(const QString& text) {
    for (QAction* action : widget<QPushButton>("pbMoreSettings")->menu()->actions())
      if (action->text() == text) return action;
    return nullptr;
  }
  void show(uint16_t icType) {
    board().icType = icType;
    page->reloadFromService();
  }

  KeptRegistries kept;
  QMainWindow host;
};

// 1702 opens the real C8365 editor over the page's service and window; its
// Send reaches the cards through the core. A chip without an editor gets no
// entry.
TEST_F(RegisteredEditorsOnThePage, TheC8365EntryRunsTheRealEditor) {
  show(1702);
  ASSERT_TRUE(menuEntries().contains(kDriverEntry));
  QString className;
  QWidget* parent = nullptr;
  const QDialog* opened = nullptr;
  dialogs.onExec([&](QDialog& dialog) {
    className = QLatin1String(dialog.metaObject()->className());
    parent = dialog.parentWidget();
    opened = &dialog;
    auto* editor = qobject_cast<RegisterEditorEngine*>(&dialog);
    EXPECT_NE(editor, nullptr);
    if (!editor) return 0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_EQ(editor->height(),
              registerEditorHeight(screen ? screen->geometry().height() : 0, 1100));
    editor->findChild<QPushButton*>(QStringLiteral("pbSend"))->click();
    return 0;
  });
  QAction* driver = entry(kDriverEntry);
  ASSERT_NE(driver, nullptr);
  driver->trigger();
  EXPECT_EQ(className, QLatin1String("WinRegister_C8365"));
  EXPECT_EQ(parent, &host);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, QLatin1String("Parameters sent successfully!"));
  EXPECT_EQ(messages[0].parent, opened);  // the box over the editor

  show(257);
  EXPECT_FALSE(menuEntries().contains(kDriverEntry));
}

}  // namespace
