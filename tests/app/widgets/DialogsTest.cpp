/*
 * Works the message box and the password dialog with simulated clicks and keys, finding their
 * widgets by object name, and checks the reports that go through the message box. The dialogs are
 * opened with show(), which returns at once, so a test can press a button and then read the result
 * from the object. Where a report would open a box, a hook set on QelMessageBox records the
 * arguments and answers instead. That hook is shared by the whole class, so the tests that set it
 * clear it again before they check what it recorded.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "app/corelink/UserMessages.h"
#include "app/settings/AppSettings.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/PasswordDialog.h"
#include "app/widgets/QelMessageBox.h"

namespace {

// Searches nested children too, which is how the title bar's close button is reached through the
// box. The result is null if the name is not found, and the callers use it unchecked.
QPushButton* button(QWidget& box, const char* name) {
  return box.findChild<QPushButton*>(QLatin1String(name));
}

}  // namespace

// The result depends on the button set as well as on the button: button_0 gives 1 in sets 0 and 1,
// 6 in sets 2 and 3, and 0 in set 5. Closing from the title bar gives 0.
TEST(QelMessageBox, ButtonsAndTheirResults) {
  struct Case {
    int buttons;
    const char* pressed;  // null: closed from the title bar
    int result;
  };
  const Case cases[] = {
      {0, "button_0", 1}, {1, "button_0", 1}, {1, "button_2", 2}, {2, "button_0", 6},
      {2, "button_1", 7}, {3, "button_0", 6}, {3, "button_1", 7}, {3, "button_2", 2},
      {5, "button_0", 0}, {5, "button_1", 7}, {5, "button_2", 2}, {0, nullptr, 0},
      {2, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.buttons << " " << (c.pressed ? c.pressed : "close"));
    QelMessageBox box(nullptr, "Tips", "Parameters sent.", c.buttons, 1);
    box.show();
    if (c.pressed)
      QTest::mouseClick(button(box, c.pressed), Qt::LeftButton);
    else
      QTest::mouseClick(button(box, "titleBar_CloseButton"), Qt::LeftButton);
    EXPECT_EQ(box.buttonResult(), c.result);
    EXPECT_FALSE(box.isVisible());
  }
}

// Each button keeps its slot whatever the set, so Cancel is button_2 even where button_1 is
// hidden, as in set 1. Set 9 shows the same three buttons as set 3.
TEST(QelMessageBox, ButtonTextsAndVisibility) {
  struct Case {
    int buttons;
    const char* texts[3];  // null: hidden
  };
  const Case cases[] = {
      {0, {"Ok", nullptr, nullptr}}, {1, {"Ok", nullptr, "Cancel"}}, {2, {"Yes", "No", nullptr}},
      {3, {"Yes", "No", "Cancel"}},  {9, {"Yes", "No", "Cancel"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buttons);
    QelMessageBox box(nullptr, "Question", "Go on?", c.buttons, 2);
    // isVisible() is true only inside a shown window; without this every button would count as
    // hidden.
    box.show();
    const char* names[] = {"button_0", "button_1", "button_2"};
    for (int i = 0; i < 3; ++i) {
      QPushButton* b = button(box, names[i]);
      EXPECT_EQ(b->isVisible(), c.texts[i] != nullptr) << names[i];
      if (c.texts[i]) {
        EXPECT_EQ(b->text(), c.texts[i]) << names[i];
      }
    }
  }
}

// Set 2 has no Cancel button, yet Escape still closes the box. The 0 it leaves differs from both
// Yes (6) and No (7).
TEST(QelMessageBox, EscapeLeavesTheResultAtZero) {
  QelMessageBox box(nullptr, "Question", "Go on?", 2, 2);
  box.show();
  QTest::keyClick(&box, Qt::Key_Escape);
  EXPECT_EQ(box.buttonResult(), 0);
  EXPECT_FALSE(box.isVisible());
}

// The box asks for the keyboard when it shows, on its safe button (OK alone,
// else No or Cancel), so a key answers it at once and a hasty Enter never
// says Yes; closed, it gives the keyboard back to the field the user was in.
TEST(QelMessageBox, TakesTheKeyboardOnItsSafeButtonAndGivesItBack) {
  struct Case {
    int buttons;
    Qt::Key key;
    const char* safe;
    int result;
  };
  const Case cases[] = {
      {QelMessageBox::Ok, Qt::Key_Return, "button_0", 1},
      {QelMessageBox::OkCancel, Qt::Key_Return, "button_2", 2},
      {QelMessageBox::YesNo, Qt::Key_Enter, "button_1", 7},
      {QelMessageBox::YesNo, Qt::Key_Return, "button_1", 7},
      {QelMessageBox::YesNoCancel, Qt::Key_Space, "button_2", 2},
      {QelMessageBox::OkCancel, Qt::Key_Escape, "button_2", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.buttons << " key " << c.key);
    QDialog opener;
    auto* edit = new QLineEdit(&opener);
    opener.show();
    // QApplication::focusWidget() reports focus within the active window only, so the opener has
    // to be active before the field can hold it.
    QApplication::setActiveWindow(&opener);
    edit->setFocus();
    // Giving the focus back proves something only if the field had it to begin with.
    ASSERT_EQ(QApplication::focusWidget(), edit);

    QelMessageBox box(&opener, "Question", "Save the parameters into the cards' flash?", c.buttons,
                      2);
    box.show();
    // Lets pending activation and focus events run, so the focus is read after the box has had its
    // chance to take it.
    QCoreApplication::processEvents();
    QPushButton* safe = button(box, c.safe);
    EXPECT_EQ(QApplication::focusWidget(), safe);
    // Just one button may be the default, and it must be the focused one, because a QDialog can
    // pass Enter on to its default button.
    for (const char* name : {"button_0", "button_1", "button_2"})
      EXPECT_EQ(button(box, name)->isDefault(), button(box, name) == safe) << name;

    // The key goes to whatever holds the focus, as a real one would, so a wrong focus shows in the
    // result: Return on button_0 of a Yes/No box would give 6, not 7. Escape is not taken by the
    // button and closes the box with 0.
    QTest::keyClick(QApplication::focusWidget(), c.key);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.buttonResult(), c.result);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &opener);
    EXPECT_EQ(QApplication::focusWidget(), edit);
  }
}

// A box of no window (a second start's notice) must not come up beneath the
// running program's windows; a box over a window stays with that window.
TEST(QelMessageBox, ABoxWithoutParentStaysAboveEveryWindow) {
  QelMessageBox notice(nullptr, "Tips", "The system is running, please do not start it again!", 0,
                       1);
  EXPECT_TRUE(notice.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(notice.windowFlags() & Qt::FramelessWindowHint);
  QDialog window;
  QelMessageBox over(&window, "Tips", "Saved.", 0, 1);
  EXPECT_FALSE(over.windowFlags() & Qt::WindowStaysOnTopHint);
}

// The last argument picks the picture: 4 gives error.png, and 0 gives none, which leaves the icon
// label's style sheet empty.
TEST(QelMessageBox, FormTitleTextAndIcon) {
  QelMessageBox box(nullptr, "Error", "Parameters sending failed!\nError: No USB device(1107).", 0,
                    4);
  EXPECT_EQ(box.size(), QSize(340, 180));
  EXPECT_EQ(box.titleBar()->title(), "Error");
  EXPECT_EQ(box.titleBar()->objectName(), "winTitleBar");
  auto* text = box.findChild<QLabel*>("msgText");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "Parameters sending failed!\nError: No USB device(1107).");
  EXPECT_TRUE(text->wordWrap());
  EXPECT_TRUE(box.testAttribute(Qt::WA_TranslucentBackground));
  EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(box.windowModality(), Qt::WindowModal);
  EXPECT_FALSE(box.styleSheet().isEmpty());  // from the resources

  auto* icon = box.findChild<QLabel*>("msgIcon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->size(), QSize(50, 50));
  EXPECT_TRUE(icon->styleSheet().contains("error.png"));
  // Every picture the box can show is in the resources, by the path its
  // style sheet names.
  for (const char* file : {"info.png", "quest.png", "warning.png", "error.png"})
    EXPECT_TRUE(QFile::exists(QString(":img/") + file)) << file;

  QelMessageBox plain(nullptr, "Tips", "Done.", 0, 0);
  EXPECT_TRUE(plain.findChild<QLabel*>("msgIcon")->styleSheet().isEmpty());
}

// With a hook set, showMessage passes it the arguments and returns its answer, here 6, without
// opening a box.
TEST(QelMessageBox, HookAnswersWithoutShowing) {
  QString seenTitle;
  // Starting at -1 makes a hook that was never called fail the checks below.
  int seenButtons = -1, seenIcon = -1;
  QelMessageBox::setAnswerHook(
      [&](QWidget*, const QString& title, const QString&, int buttons, int icon) {
        seenTitle = title;
        seenButtons = buttons;
        seenIcon = icon;
        return 6;
      });
  EXPECT_EQ(QelMessageBox::showMessage(nullptr, "Question", "Overwrite?", 2, 2), 6);
  // The hook holds references to this test's locals, so it must be gone before they are; a later
  // box would otherwise write into dead variables.
  QelMessageBox::setAnswerHook(nullptr);
  EXPECT_EQ(seenTitle, "Question");
  EXPECT_EQ(seenButtons, 2);
  EXPECT_EQ(seenIcon, 2);
}

// password() returns the text exactly as typed, outer spaces included, so trimming, if wanted, is
// up to the caller.
TEST(PasswordDialog, ReturnAcceptsTheUntrimmedText) {
  PasswordDialog dialog;
  dialog.show();
  auto* edit = dialog.findChild<QLineEdit*>("lePassword");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
  EXPECT_EQ(dialog.titleBar()->title(), "Password Input");
  QTest::keyClicks(edit, " qmt317 ");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.password(), " qmt317 ");
}

TEST(PasswordDialog, CancelAndCloseReject) {
  for (const char* name : {"pbCancel", "titleBar_CloseButton"}) {
    SCOPED_TRACE(name);
    PasswordDialog dialog;
    dialog.show();
    // A new QDialog already has the result Rejected. Setting Accepted first makes sure that the
    // click, and not the starting value, produced the result checked below.
    dialog.setResult(QDialog::Accepted);
    QTest::mouseClick(dialog.findChild<QPushButton*>(name), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
  }
  // Confirming an empty field is accepted as well: the dialog does not judge the text.
  PasswordDialog dialog;
  dialog.show();
  QTest::mouseClick(dialog.findChild<QPushButton*>("pbConfirm"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The dialog exists before the language changes and the button is looked up once, so this checks
// that the texts are replaced in place, without building a new dialog.
TEST(PasswordDialog, TextsFollowTheLanguage) {
  PasswordDialog dialog;
  auto* confirm = dialog.findChild<QPushButton*>("pbConfirm");
  {
    // The inner block ends the lifetime of these settings, and with it the translation, before the
    // second half of the test.
    AppSettings settings(2, QCoreApplication::applicationDirPath());
    settings.setLanguage(0);
    // QApplication posts LanguageChange to the top-level windows when a translator is installed or
    // removed. No event loop runs here, so the posted events are delivered by hand; a null
    // receiver means those of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(dialog.titleBar()->title(), "密码输入");
    EXPECT_EQ(confirm->text(), "确定");
  }
  // The translator went with its settings: the source texts are back.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(dialog.titleBar()->title(), "Password Input");
  EXPECT_EQ(confirm->text(), "OK");
}

// Reports are parented to the window of the widget they are given: the page leads to its dialog,
// while a widget without a parent, or a dialog that has one, is its own window. showError adds the
// message for its code to the text, so 1107 completes "Error: " with "No USB device(1107)."
TEST(UserMessages, ErrorsAndTipsGoToTheOwningWindow) {
  struct Shown {
    QWidget* parent;
    QString title, text;
    int buttons, icon;
  };
  std::vector<Shown> shown;
  QelMessageBox::setAnswerHook(
      [&](QWidget* parent, const QString& title, const QString& text, int buttons, int icon) {
        shown.push_back({parent, title, text, buttons, icon});
        return 1;
      });
  QDialog window;
  auto* page = new QWidget(&window);
  showError(page, "Parameters sending failed!\nError: ", 1107);
  showTips(page, "Parameters sent successfully!");
  QWidget lonely;
  showTips(&lonely, "Saved.");
  // A dialog over the window reports in a box of its own, not its window's.
  QDialog over(&window);
  showTips(&over, "Parameters sent successfully!");
  QelMessageBox::setAnswerHook(nullptr);

  // Stops the test here if a report is lost, since the checks below index all four.
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].parent, &window);
  EXPECT_EQ(shown[0].title, "Error");
  EXPECT_EQ(shown[0].text, "Parameters sending failed!\nError: No USB device(1107).");
  EXPECT_EQ(shown[0].buttons, 0);
  EXPECT_EQ(shown[0].icon, 4);
  EXPECT_EQ(shown[1].parent, &window);
  EXPECT_EQ(shown[1].title, "Tips");
  EXPECT_EQ(shown[1].icon, 1);
  EXPECT_EQ(shown[2].parent, &lonely);  // no window above: the widget itself
  EXPECT_EQ(shown[3].parent, &over);
}

// A save has two outcomes, an export three: no value means that no file was opened, 0 means
// success, and another code is a failure whose message follows the caller's text, as in "failed: "
// with 1107.
TEST(UserMessages, SaveAndExportReportsShowTheCallersTextsForEachOutcome) {
  struct Shown {
    QWidget* parent;
    QString title, text;
    int icon;
  };
  std::vector<Shown> shown;
  QelMessageBox::setAnswerHook(
      [&](QWidget* parent, const QString& title, const QString& text, int, int icon) {
        shown.push_back({parent, title, text, icon});
        return 1;
      });
  QDialog window;
  auto* page = new QWidget(&window);
  // The texts are filled in by position. A save takes title and text for failure, then for
  // success; an export's first title serves both the missing file and the success.
  const FileSaveTexts save{"save error", "not saved", "save tips", "saved"};
  const ExportTexts exporting{"export tips", "no file", "export error", "failed: ", "exported"};
  reportFileSave(page, false, save);
  reportFileSave(page, true, save);
  reportExport(page, std::nullopt, exporting);
  reportExport(page, 1107, exporting);
  reportExport(page, 0, exporting);
  QelMessageBox::setAnswerHook(nullptr);

  const struct {
    QString title, text;
    int icon;
  } expected[] = {
      {"save error", "not saved", QelMessageBox::Error},
      {"save tips", "saved", QelMessageBox::Information},
      // A file that cannot be opened is told under the tips title, yet as an error.
      {"export tips", "no file", QelMessageBox::Error},
      {"export error", "failed: No USB device(1107).", QelMessageBox::Error},
      {"export tips", "exported", QelMessageBox::Information},
  };
  // Equal sizes keep the loop, which runs over the recorded reports, within the table of expected
  // ones.
  ASSERT_EQ(shown.size(), std::size(expected));
  for (size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(i);
    // The caller chose the parent: the reports do not look for the window.
    EXPECT_EQ(shown[i].parent, page);
    EXPECT_EQ(shown[i].title, expected[i].title);
    EXPECT_EQ(shown[i].text, expected[i].text);
    EXPECT_EQ(shown[i].icon, expected[i].icon);
  }
}
