// Interactive search for a cabinet's cabling order. A pattern lights one
// region at a time; the user picks that region's port in a grid-shaped
// table, and each pick is written to the cards immediately. Apply leaves
// the new order in the display record. Any other exit restores the old
// record and rewrites it to the cards. The pattern and its window are torn
// down however the dialog ends.
#pragma once

#include "app/corelink/SendTarget.h"
#include "app/widgets/FramelessDialog.h"
#include "pages/receiver/dialogs/PortExchangeModel.h"
#include "screentest/PatternWindow.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;
class ReceiverConfigService;

class PortExchangeDialog : public FramelessDialog {
  Q_OBJECT

 public:
  // The page asks this before it opens the dialog: a cabinet the exchange
  // cannot handle gets one notice over parent, and false.
  static bool cabinetFits(QWidget* parent, ReceiverConfigService* service);

  // Every port order the dialog sends goes to target's cards.
  PortExchangeDialog(QWidget* parent, ReceiverConfigService* service,
                     const SendTarget& target = {});
  ~PortExchangeDialog() override;

  const PortExchangeModel& model() const { return exchange; }

 public slots:
  bool onCloseDialog();
  void onAutoModeChecked(bool checked);
  void onManualModeChecked(bool checked);
  void onCellLeftButtonPress(int row, int column);
  void onDefaultButtonClicked();
  void onNullButtonClicked();
  void onUndoButtonClicked();
  void onEffectButtonClicked();
  void onCancelButtonClicked();

 protected:
  void retranslate() override;

 private:
  void buildForm();
  void showModeMessage();
  void showModeDisplay();
  void showNullCount();
  void rebuildTable();
  void refreshCells();
  void updateNullButton();
  void startMode(bool automatic);
  // Job 4 to the dialog's target; its result code.
  int sendOrder();
  void reportSendFailure(int result);
  void showPattern();
  void endPattern();
  void onItemChanged(QTableWidgetItem* item);

  ReceiverConfigService* service;
  SendTarget target;
  StructDispParam saved;
  PortGrid grid;
  PortExchangeModel exchange;
  PatternWindow pattern;
  bool patternEnded = false;

  QTableWidget* twPortMap = nullptr;
  QLabel* modeMsgFlag = nullptr;
  QLabel* modeMessage = nullptr;
  QWidget* nullPortRow = nullptr;
  QLabel* nullPortMsgFlag = nullptr;
  QLabel* nullPortMessage = nullptr;
  QRadioButton* rbManualMode = nullptr;
  QRadioButton* rbAutoMode = nullptr;
  QPushButton* pbReset = nullptr;
  QPushButton* pbSetAsNull = nullptr;
  QPushButton* pbUndo = nullptr;
  QPushButton* pbEffect = nullptr;
  QPushButton* pbCancel = nullptr;
};
