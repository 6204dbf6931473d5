// Chooses a single receiving card as the read-back source, addressed by
// sending card, port and chain position. Every run resets all three to 1;
// the choice is only meaningful after the dialog was accepted.
#pragma once

#include "app/widgets/FramelessDialog.h"

class QLabel;
class QPushButton;
class QSpinBox;

class ReadCardDialog : public FramelessDialog {
  Q_OBJECT

 public:
  explicit ReadCardDialog(QWidget* parent = nullptr);

  // The choice 0-based, as the core library takes it.
  void selection(int* senderIndex, int* portIndex, int* cardIndex) const;

 public slots:
  void onConfirmButtonClicked();
  void onCancleButtonClicked();

 protected:
  void retranslate() override;

 private:
  QLabel* labelItemName0 = nullptr;
  QLabel* labelItemName1 = nullptr;
  QLabel* labelItemName2 = nullptr;
  QSpinBox* sbSenderID = nullptr;
  QSpinBox* sbPortID = nullptr;
  QSpinBox* sbCardID = nullptr;
  QPushButton* pbConfirm = nullptr;
  QPushButton* pbCancel = nullptr;
  int senderId = 1;
  int portId = 1;
  int cardId = 1;
};
