// The program's single frameless message box: an icon, word-wrapped text
// and up to three buttons. Results follow the classic message-box codes
// (OK 1, Cancel 2, Yes 6, No 7); dismissing it without a choice gives 0.
// The safe answer is the default, drawn filled: OK alone, else No or
// Cancel. Shown, the box takes the keyboard on it; closed, it hands the
// keyboard back to the window it belongs to (its parent's), on the widget
// that had the focus there. A box without a parent belongs to no window of
// the program and stays above all of them.
#pragma once

#include <QPointer>
#include <functional>

#include "app/widgets/FramelessDialog.h"

class QLabel;
class QPushButton;

class QelMessageBox : public FramelessDialog {
  Q_OBJECT

 public:
  enum Buttons { Ok = 0, OkCancel = 1, YesNo = 2, YesNoCancel = 3 };
  enum Icon { NoIcon = 0, Information = 1, Question = 2, Warning = 3, Error = 4 };
  enum Result { Closed = 0, ResultOk = 1, ResultCancel = 2, ResultYes = 6, ResultNo = 7 };

  // Runs the box modally and returns the pressed button's result.
  static int showMessage(QWidget* parent, const QString& title, const QString& text, int buttons,
                         int icon);

  // Lets tests answer every box without showing one; an empty hook restores
  // the real box.
  using AnswerHook = std::function<int(QWidget* parent, const QString& title, const QString& text,
                                       int buttons, int icon)>;
  static void setAnswerHook(AnswerHook hook);

  QelMessageBox(QWidget* parent, const QString& title, const QString& text, int buttons, int icon);

  // The pressed button's result (not QDialog::result, which exec returns).
  int buttonResult() const { return pressed; }

 public slots:
  void onButton_0_Clicked();
  void onButton_1_Clicked();
  void onButton_2_Clicked();

 protected:
  void retranslate() override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void initDialog();

  QLabel* msgIcon = nullptr;
  QLabel* msgText = nullptr;
  QPushButton* button_0 = nullptr;
  QPushButton* button_1 = nullptr;
  QPushButton* button_2 = nullptr;
  int buttonsCode;
  int iconCode;
  int pressed = Closed;
  QPushButton* safeButton = nullptr;
  QPointer<QWidget> opener;
  QPointer<QWidget> openerFocus;
};
