#include "app/widgets/QelMessageBox.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/widgets/ButtonStyles.h"
#include "app/widgets/DialogTitleBar.h"

namespace {

constexpr int kButtonStyleHeight = 28;

QelMessageBox::AnswerHook& answerHook() {
  static QelMessageBox::AnswerHook hook;
  return hook;
}

const char* iconFile(int icon) {
  switch (icon) {
    case QelMessageBox::Information:
      return "info.png";
    case QelMessageBox::Question:
      return "quest.png";
    case QelMessageBox::Warning:
      return "warning.png";
    case QelMessageBox::Error:
      return "error.png";
    default:
      return nullptr;
  }
}

QPushButton* makeButton(QWidget* parent, const char* name) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setFixedSize(70, 26);
  return button;
}

}  // namespace

int QelMessageBox::showMessage(QWidget* parent, const QString& title, const QString& text,
                               int buttons, int icon) {
  if (answerHook()) return answerHook()(parent, title, text, buttons, icon);
  QelMessageBox box(parent, title, text, buttons, icon);
  box.exec();
  return box.buttonResult();
}

void QelMessageBox::setAnswerHook(AnswerHook hook) { answerHook() = std::move(hook); }

QelMessageBox::QelMessageBox(QWidget* parent, const QString& title, const QString& text,
                             int buttons, int icon)
    : FramelessDialog(parent), buttonsCode(buttons), iconCode(icon) {
  setObjectName(QStringLiteral("QelMessageBoxClass"));
  setFixedSize(340, 180);
  outerLayout()->setSpacing(0);

  QVBoxLayout* contentLayout = addContentBody({0, 0, 0, 0});
  QWidget* winContent = contentLayout->parentWidget();

  // Disabled so that the message area takes no input.
  QHBoxLayout* messageLayout = namedRow(winContent, "winMessage", {10, 0, 10, 3});
  QWidget* winMessage = messageLayout->parentWidget();
  winMessage->setEnabled(false);
  auto* iconContainer = new QWidget(winMessage);
  iconContainer->setObjectName(QStringLiteral("iconContainer"));
  iconContainer->setFixedWidth(70);
  auto* iconLayout = new QHBoxLayout(iconContainer);
  iconLayout->setContentsMargins(0, 0, 0, 0);
  msgIcon = new QLabel(iconContainer);
  msgIcon->setObjectName(QStringLiteral("msgIcon"));
  msgIcon->setFixedSize(50, 50);
  msgIcon->setMargin(0);
  iconLayout->addWidget(msgIcon);
  messageLayout->addWidget(iconContainer);
  msgText = new QLabel(winMessage);
  msgText->setObjectName(QStringLiteral("msgText"));
  msgText->setWordWrap(true);
  messageLayout->addWidget(msgText, 1);
  contentLayout->addWidget(winMessage, 1);

  QHBoxLayout* operationLayout = namedRow(winContent, "winOperation", {10, 0, 10, 0}, 10);
  QWidget* winOperation = operationLayout->parentWidget();
  winOperation->setFixedHeight(40);
  operationLayout->addStretch(1);
  button_0 = makeButton(winOperation, "button_0");
  button_1 = makeButton(winOperation, "button_1");
  button_2 = makeButton(winOperation, "button_2");
  operationLayout->addWidget(button_0);
  operationLayout->addWidget(button_1);
  operationLayout->addWidget(button_2);
  contentLayout->addWidget(winOperation);

  titleBar()->setTitle(title);
  msgText->setText(text);
  initDialog();
  connect(button_0, &QPushButton::clicked, this, &QelMessageBox::onButton_0_Clicked);
  connect(button_1, &QPushButton::clicked, this, &QelMessageBox::onButton_1_Clicked);
  connect(button_2, &QPushButton::clicked, this, &QelMessageBox::onButton_2_Clicked);
}

void QelMessageBox::initDialog() {
  initFrameless(QStringLiteral(":/style/dialog/messageBox.qss"));
  const QString secondary = secondaryButtonStyle(kButtonStyleHeight);
  const QString primary = primaryButtonStyle(kButtonStyleHeight);
  // The filled button is the safe answer, and the one Enter and Space press:
  // OK alone, else No or Cancel. A question that would start what cannot be
  // taken back is never answered Yes by a key pressed in haste.
  switch (buttonsCode) {
    case Ok:
      button_0->setStyleSheet(primary);
      button_1->hide();
      button_2->hide();
      safeButton = button_0;
      break;
    case OkCancel:
      button_0->setStyleSheet(secondary);
      button_1->hide();
      button_2->setStyleSheet(primary);
      safeButton = button_2;
      break;
    case YesNo:
      button_0->setStyleSheet(secondary);
      button_1->setStyleSheet(primary);
      button_2->hide();
      safeButton = button_1;
      break;
    default:
      button_0->setStyleSheet(secondary);
      button_1->setStyleSheet(secondary);
      button_2->setStyleSheet(primary);
      safeButton = button_2;
      break;
  }
  safeButton->setDefault(true);
  // Without a parent the box is the program's word to the user as a whole
  // (a second start): no window of the program may cover it.
  if (!parentWidget()) setWindowFlag(Qt::WindowStaysOnTopHint);
  retranslate();
  if (const char* file = iconFile(iconCode))
    msgIcon->setStyleSheet(QStringLiteral("border-image: url(:img/%1)").arg(QLatin1String(file)));
}

void QelMessageBox::retranslate() {
  setWindowTitle(tr("QelMessageBox"));
  const bool okButtons = buttonsCode == Ok || buttonsCode == OkCancel;
  button_0->setText(okButtons ? tr("Ok") : tr("Yes"));
  button_1->setText(tr("No"));
  button_2->setText(tr("Cancel"));
}

void QelMessageBox::showEvent(QShowEvent* event) {
  FramelessDialog::showEvent(event);
  // The window the box belongs to, not whatever had the focus a moment ago:
  // a job's progress window that has just gone may still hold it.
  opener = parentWidget() ? parentWidget()->window() : nullptr;
  openerFocus = opener ? opener->focusWidget() : nullptr;
  // The window manager may leave the keyboard with the opener, which the
  // modal box blocks: the box asks for it. A box of no window is raised
  // above the windows that are there. For a box run by exec (showMessage)
  // Qt's X platform makes this same request itself as it maps a modal
  // window, under twm and openbox alike, so no manager needs it there; it
  // is the box's own request only when the box is shown without exec. A
  // second start's notice keeps the keyboard because the running window
  // comes forward before the notice is shown (SingleInstanceGuard).
  if (!parentWidget()) raise();
  activateWindow();
  safeButton->setFocus(Qt::ActiveWindowFocusReason);
}

void QelMessageBox::hideEvent(QHideEvent* event) {
  FramelessDialog::hideEvent(event);
  // A hide the window system makes (the desktop minimised) closes nothing.
  if (event->spontaneous() || !opener) return;
  opener->activateWindow();
  if (openerFocus) openerFocus->setFocus(Qt::ActiveWindowFocusReason);
}

void QelMessageBox::onButton_0_Clicked() {
  if (buttonsCode == Ok || buttonsCode == OkCancel)
    pressed = ResultOk;
  else if (buttonsCode == YesNo || buttonsCode == YesNoCancel)
    pressed = ResultYes;
  close();
}

void QelMessageBox::onButton_1_Clicked() {
  pressed = ResultNo;
  close();
}

void QelMessageBox::onButton_2_Clicked() {
  pressed = ResultCancel;
  close();
}
