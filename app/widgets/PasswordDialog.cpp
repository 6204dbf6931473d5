/*
 * Asks for one line of hidden text. The constructor builds the field's row and the button row,
 * fills in the texts, and only then applies flags, sheet and centring. OK and Enter in the field
 * accept, Cancel rejects; the text stays in the field either way, so the caller must look at the
 * dialog's result before using it.
 */
#include "app/widgets/PasswordDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/widgets/DialogTitleBar.h"

PasswordDialog::PasswordDialog(QWidget* parent) : FramelessDialog(parent) {
  setObjectName(QStringLiteral("PasswordDialogClass"));
  // Set before initFrameless, which centres by the current size: over a window 1000 wide at x 100,
  // the left edge lands at 100 + (1000 - 380) / 2 = 410.
  resize(380, 180);

  QVBoxLayout* contentLayout = addContentBody({0, 0, 0, 0}, kStyleSpacing);
  QWidget* winContent = contentLayout->parentWidget();

  QHBoxLayout* topLayout = namedRow(winContent, "contentTop", {10, 10, 10, 10});
  QWidget* contentTop = topLayout->parentWidget();
  label = new QLabel(contentTop);
  label->setObjectName(QStringLiteral("label"));
  label->setFixedWidth(100);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  topLayout->addWidget(label);
  lePassword = new QLineEdit(contentTop);
  lePassword->setObjectName(QStringLiteral("lePassword"));
  lePassword->setFixedSize(220, 30);
  lePassword->setEchoMode(QLineEdit::Password);
  topLayout->addWidget(lePassword);
  // Takes the slack, so that label and field stay at the left: 380 less the shadow and row margins
  // is 354, of which they use 320.
  topLayout->addSpacerItem(new QSpacerItem(31, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
  contentLayout->addWidget(contentTop, 1);

  const ConfirmCancelRow buttons = addConfirmCancelRow(contentLayout);
  pbConfirm = buttons.confirm;
  pbCancel = buttons.cancel;

  // Needs the label and both buttons, whose pointers it uses unchecked.
  retranslate();
  initFrameless(QStringLiteral(":/style/dialog/password.qss"));
  lePassword->setFocus();

  connect(lePassword, &QLineEdit::returnPressed, this, &QDialog::accept);
  connect(pbConfirm, &QPushButton::clicked, this, &PasswordDialog::onConfirmButtonClicked);
  connect(pbCancel, &QPushButton::clicked, this, &PasswordDialog::onCancelButtonClicked);
}

QString PasswordDialog::password() const { return lePassword->text(); }

void PasswordDialog::onConfirmButtonClicked() { accept(); }

void PasswordDialog::onCancelButtonClicked() { reject(); }

void PasswordDialog::retranslate() {
  setWindowTitle(tr("PasswordDialog"));
  titleBar()->setTitle(tr("Password Input"));
  label->setText(tr("Password ："));
  pbConfirm->setText(tr("OK"));
  pbCancel->setText(tr("Cancel"));
}
