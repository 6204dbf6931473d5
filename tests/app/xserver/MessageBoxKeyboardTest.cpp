// The message box and the keyboard under a real window manager, one that
// leaves the keyboard where the program puts it. Shown, the box takes the
// keyboard on its safe button, so the keys a user types go to it; closed, it
// gives the keyboard back to the window it belongs to, whose field takes the
// next key. The keys are typed through the display server, so they go
// wherever the server's input focus is, as a keyboard's do.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <memory>

#include "app/jobs/ProcessRing.h"
#include "app/widgets/QelMessageBox.h"
#include "tests/app/xserver/RealDisplay.h"

namespace {

// The key symbols typed, as the X protocol numbers them.
constexpr xcb_keysym_t kReturn = 0xff0d;
constexpr xcb_keysym_t kEscape = 0xff1b;
constexpr xcb_keysym_t kSpace = 0x20;
constexpr xcb_keysym_t kLetterA = 0x61;

// Only a wait that never ends is stopped; a loaded machine is not hurried.
constexpr int kWaitMs = 60000;

bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, kWaitMs); }

// The widget holds the keyboard as far as the window system and the program
// both know: its window has the server's input focus and is the program's
// active window, and the widget has the focus in it.
bool holdsTheKeyboard(QWidget* widget) {
  QWidget* window = widget->window();
  return window->windowHandle() && RealDisplay::current()->inputFocus() == window->winId() &&
         QApplication::activeWindow() == window && QApplication::focusWidget() == widget;
}

QelMessageBox* shownBox() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QelMessageBox*>(window); box && box->isVisible()) return box;
  }
  return nullptr;
}

// Shows the window and gives it the keyboard, as the user's click would.
void clickInto(QWidget& window, QWidget* field) {
  window.show();
  window.activateWindow();
  field->setFocus();
}

// The program's main window with a dialog over it, which the user is in.
class MessageBoxKeyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    main.resize(800, 600);
    main.move(0, 0);
    auto* mainField = new QLineEdit(&main);
    clickInto(main, mainField);
    ASSERT_TRUE(waitFor([mainField] { return holdsTheKeyboard(mainField); }));
  }

  // A dialog over the main window, window-modal as the program's are, with
  // a field the user has clicked into.
  void openDialog() {
    dialog = std::make_unique<QDialog>(&main);
    dialog->setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(dialog.get());
    field = new QLineEdit(dialog.get());
    layout->addWidget(field);
    layout->addWidget(new QPushButton(QStringLiteral("OK"), dialog.get()));
    dialog->setGeometry(100, 100, 300, 200);
    clickInto(*dialog, field);
    ASSERT_TRUE(waitFor([this] { return holdsTheKeyboard(field); }));
  }

  // Runs the box as the program does, modally over parent, and once it
  // holds the keyboard on safe types key through the server. Returns the
  // box's answer; a box that never takes the keyboard is closed unanswered.
  int answerBox(QWidget* parent, int buttons, const char* safe, xcb_keysym_t key) {
    bool took = false;
    QTimer::singleShot(0, [&] {
      QelMessageBox* box = nullptr;
      if (!waitFor([&] { return (box = shownBox()) != nullptr; })) return;
      auto* button = box->findChild<QPushButton*>(QLatin1String(safe));
      took = waitFor([&] { return holdsTheKeyboard(button); });
      if (took) {
        RealDisplay::current()->type(key);
        if (waitFor([&] { return !box->isVisible(); })) return;
      }
      box->reject();
    });
    const int answer = QelMessageBox::showMessage(parent, QStringLiteral("Question"),
                                                  QStringLiteral("Save into the cards' flash?"),
                                                  buttons, QelMessageBox::Question);
    EXPECT_TRUE(took) << "the box never took the keyboard";
    return answer;
  }

  // After the box the dialog has the keyboard back on its field: the next
  // key a user types goes there, and Escape closes the dialog.
  void expectTheDialogHasTheKeyboardBack() {
    const bool back = waitFor([this] { return holdsTheKeyboard(field); });
    EXPECT_TRUE(back) << "the dialog never got the keyboard back";
    if (back) {
      RealDisplay::current()->type(kLetterA);
      EXPECT_TRUE(waitFor([this] { return field->text() == QLatin1String("a"); }));
      RealDisplay::current()->type(kEscape);
      EXPECT_TRUE(waitFor([this] { return !dialog->isVisible(); }));
      EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
    dialog.reset();
  }

  QWidget main;
  std::unique_ptr<QDialog> dialog;
  QLineEdit* field = nullptr;
};

TEST_F(MessageBoxKeyboard, ABoxOverADialogTakesTheKeyboardAndGivesItBack) {
  const struct {
    int buttons;
    const char* safe;
    xcb_keysym_t key;
    int answer;
  } cases[] = {
      {QelMessageBox::Ok, "button_0", kReturn, QelMessageBox::ResultOk},
      {QelMessageBox::YesNo, "button_1", kReturn, QelMessageBox::ResultNo},
      {QelMessageBox::YesNo, "button_1", kSpace, QelMessageBox::ResultNo},
      {QelMessageBox::OkCancel, "button_2", kEscape, QelMessageBox::Closed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "buttons " << c.buttons << " key " << c.key);
    openDialog();
    EXPECT_EQ(answerBox(dialog.get(), c.buttons, c.safe, c.key), c.answer);
    expectTheDialogHasTheKeyboardBack();
  }
}

// The job's progress window comes and goes just before the box, as after a
// Send: the box still takes the keyboard, and gives it back to the dialog,
// not to the window that is gone.
TEST_F(MessageBoxKeyboard, ABoxAfterAProgressWindowTakesTheKeyboardAndGivesItBack) {
  openDialog();
  {
    ProcessRing ring(dialog.get());
    QTimer::singleShot(0, &ring, [&ring] {
      waitFor([&ring] { return ring.windowHandle() && ring.windowHandle()->isExposed(); });
      ring.accept();
    });
    ring.exec();
    EXPECT_EQ(answerBox(dialog.get(), QelMessageBox::Ok, "button_0", kReturn),
              QelMessageBox::ResultOk);
  }
  expectTheDialogHasTheKeyboardBack();
}

// A second start's notice belongs to no window: it takes the keyboard from
// whichever window of the desktop has it.
TEST_F(MessageBoxKeyboard, ANoticeOfNoWindowTakesTheKeyboard) {
  EXPECT_EQ(answerBox(nullptr, QelMessageBox::Ok, "button_0", kReturn), QelMessageBox::ResultOk);
}

}  // namespace
