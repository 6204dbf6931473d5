// Assigns a colour to each of the cards' three colour outputs. Send keeps
// the choice in the board record, where every later send and file save of
// the page finds it, and applies it to every display at once.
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
