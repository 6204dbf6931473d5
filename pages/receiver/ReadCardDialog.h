// Picks the one receiving card to read back from, by sending card, output
// port and place in the chain. Each run starts at 1, 1, 1, and the caller
// reads the choice only after an accepted run.
#pragma once

#include "app/FramelessDialog.h"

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
