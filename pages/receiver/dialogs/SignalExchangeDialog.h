// Up to three swaps of module signals (OE, LE, A to E), kept in entries 0
// to 2 of the board record's signal-exchange tables for the page's next
// Send. A group with both indexes 0 is no swap, and shows unchecked.
#pragma once

#include <array>

#include "pages/receiver/dialogs/LoadedDialog.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class ReceiverConfigService;

class SignalExchangeDialog : public LoadedDialog {
  Q_OBJECT

 public:
  SignalExchangeDialog(QWidget* parent, ReceiverConfigService* service);

 signals:
  void loaded();
  void unloaded();

 public slots:
  void onLoaded();
  void onUnloaded();
  void onFirstGroupChecked(bool checked);
  void onSecondGroupChecked(bool checked);
  void onThirdGroupChecked(bool checked);
  void onConfirmButtonClicked();
  void onCancelButtonClicked();
  bool onTitleBarClose();

 protected:
  void retranslate() override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Group {
    QCheckBox* toggle = nullptr;
    QComboBox* source = nullptr;
    QComboBox* destination = nullptr;
  };

  void initWidgets();
  void loadGroups();
  void connectSignals();
  void enableGroup(int index, bool on);

  ReceiverConfigService* service;
  std::array<Group, 3> groups;
  QPushButton* pbConfirm = nullptr;
  QPushButton* pbCancel = nullptr;
};
