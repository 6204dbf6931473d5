// Lays out a grid display. With a sending card and a port chosen, a
// click on an empty cell appends a card to that chain and a right click
// cuts the chain from the clicked card on. Every change goes straight into
// the display the shared DisplayRef names; nothing is sent to devices here.
//
// Only the editor the user sees talks to the core library or the devices:
// a hidden one keeps what it is told and catches up when next activated.
#pragma once

#include <map>
#include <memory>

#include "pages/screen/ScreenEditor.h"
#include "platform/GridCtrlHost.h"

class GatedRetry;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;

class InerraticScreen : public ScreenEditor {
  Q_OBJECT

 public:
  explicit InerraticScreen(QWidget* parent = nullptr);
  ~InerraticScreen() override;

  void activate();
  // Every cell again from the display.
  void refresh();

  int deviceCount() const { return devices; }
  GridCtrlHost& grid() { return host; }
  // The cell the grid has selected, or false.
  bool selectedCell(int* row, int* column) const;
  int currentSender() const;
  int currentPort() const;

  // Called by the grid's callbacks: 1 and 3 (left) and 2 (right).
  void onGridLeftClicked(int row, int column);
  void onGridRightClicked(int row, int column);

 public slots:
  void onConnectedDeviceChanged(int count);
  void onDisplayXChanged(int value);
  void onDisplayYChanged(int value);
  void onRowsOrColumnsChanged(int value);
  void onCardSizeChanged(int value);
  void onUseCardWidthClicked();
  void onUseCardHeightClicked();
  void onIsVirtualToggled(bool checked);
  void onIsHideLineToggled(bool checked);
  void onResetAllClicked();
  void onAutoLineButtonClicked();
  void onRadioComplexClicked(bool bChecked);
  void onSenderButtonChecked(bool checked);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void buildForm();
  void retranslate();
  void connectSignals();
  void rebuildGridFrame();
  void updateCellText(int row, int column);
  void rebuildConnectionLines();
  void rebuildSenderButtons();
  void rebuildPortButtons(int sendingCard);
  void checkSenderButton(int sendingCard);
  void checkPortButton(int port);
  // The port count of a sending card: asked through the device gate, 2
  // until the answer is in.
  int portCount(int sendingCard);
  void resetAllCards();
  void selectCard(int row, int column);
  void placeCard(int row, int column);
  bool live() const;

  GridCtrlHost host;
  int devices = -1;
  std::map<int, int> portCounts;
  int pendingPortCard = -1;
  bool askingPorts = false;
  GatedRetry* portLookup = nullptr;

  QRadioButton* radioStandard;
  QRadioButton* radioComplex;
  QLabel* labels[11] = {};
  QLabel* groupNames[3] = {};
  QSpinBox* sbLocationX;
  QSpinBox* sbLocationY;
  QSpinBox* sbRows;
  QSpinBox* sbColumns;
  QScrollArea* gridHost;
  QWidget* hostContainer;
  QScrollArea* groupsScroll;
  QWidget* groupSender;
  QWidget* wSendIDs;
  QWidget* wPortIDs;
  QWidget* groupReceiver;
  QSpinBox* sbCardWidth;
  QSpinBox* sbCardHeight;
  QPushButton* pbSetInColumn;
  QPushButton* pbSetInRow;
  QCheckBox* cbSetAsEmpty;
  QWidget* groupOperator;
  QCheckBox* cbHideLines;
  QPushButton* pbResetAll;
  QWidget* wAutoLineTypes;
};
