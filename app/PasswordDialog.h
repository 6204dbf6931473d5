// The prompt for an access code. The caller runs it, and after an accepted
// result reads the typed text and compares it itself.
#pragma once

#include "app/FramelessDialog.h"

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
