// Read-only view of the module the receiving-card page describes: eight
// labelled values plus the pixel map numbered in output order. The record is
// copied at construction, so later edits on the page do not show here.
#pragma once

#include "app/widgets/FramelessDialog.h"
#include "tools/BoardMap.h"

class QLabel;
class QPushButton;
class QTableWidget;
class ReceiverConfigService;

class BoardInfosDialog : public FramelessDialog {
  Q_OBJECT

 public:
  // service is not owned; its board record is read here and never written.
  BoardInfosDialog(QWidget* parent, ReceiverConfigService* service);

  // Builds the map of board into table: size, 32-pixel sections, the shaded
  // 8 x 8 grid and the numbered cells. A record the map cannot show leaves
  // the table empty; answers whether a map was built.
  static bool fillBoardMap(QTableWidget* table, const StructBoardParam& board);

 public slots:
  void onConfirmButtonClicked();
  void onCloseButtonClicked();

 protected:
  void retranslate() override;

 private:
  void buildForm();
  void showBoardInfo();

  StructBoardParam board{};
  bool mapDrawn = false;

  QLabel* labelItemName[8] = {};
  QLabel* labelItemValue[8] = {};
  QLabel* labelTooLarge = nullptr;
  QTableWidget* twBoardMap = nullptr;
  QPushButton* pbConfirm = nullptr;
  QPushButton* pbClose = nullptr;
};
