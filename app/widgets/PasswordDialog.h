// Asks for a password and nothing more: checking it is the caller's job,
// done on the text it reads back after an accepted run.
#pragma once

#include "app/widgets/FramelessDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class PasswordDialog : public FramelessDialog {
  Q_OBJECT

 public:
  explicit PasswordDialog(QWidget* parent = nullptr);

  // The typed text exactly as typed (not trimmed).
  QString password() const;

 public slots:
  void onConfirmButtonClicked();
  void onCancelButtonClicked();

 protected:
  void retranslate() override;

 private:
  QLabel* label = nullptr;
  QLineEdit* lePassword = nullptr;
  QPushButton* pbConfirm = nullptr;
  QPushButton* pbCancel = nullptr;
};
