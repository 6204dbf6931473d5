// Picks which colour drives each of the three output channels. The choice
// lives in the board record's ch1SigNo..ch3SigNo, so the page's own Send
// and save carry it too; this dialog's Send also pushes it to all displays
// straight away.
#pragma once

#include <array>
#include <cstdint>

#include "pages/receiver/dialogs/LoadedDialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class ReceiverConfigService;

class RGBExchangeDialog : public LoadedDialog {
  Q_OBJECT

 public:
  RGBExchangeDialog(QWidget* parent, ReceiverConfigService* service);

 signals:
  void loadedSignal();

 public slots:
  void onLoaded();
  void onSendButtonClicked();
  void onCancleButtonClicked();
  bool onCloseDialog();

 protected:
  void retranslate() override;
  void showEvent(QShowEvent* event) override;

 private:
  // One output channel: its label, its box and its field of the board record.
  struct Channel {
    QLabel* label = nullptr;
    QComboBox* box = nullptr;
    uint8_t* field = nullptr;
  };

  void disconnectSignals();

  ReceiverConfigService* service;
  std::array<Channel, 3> channels;
  QPushButton* pbSend = nullptr;
  QPushButton* pbCancel = nullptr;
};
