// Edits up to three module-signal swaps (OE, LE, A..E). They are stored in
// slots 0-2 of the board record's exchange tables and reach the cards with
// the page's Send. A slot whose two indexes are both 0 means "unused" and
// is shown unchecked.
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
