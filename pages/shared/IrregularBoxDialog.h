// The cabinet builder: cuts an irregular cabinet into a grid of data
// groups, each with an ID, a place and a size, and writes them into the
// receiving-card record only on a confirmed, checked save.
#pragma once

#include <QMetaObject>
#include <vector>

#include "app/widgets/FramelessDialog.h"
#include "pages/shared/CabinetCells.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class ReceiverConfigService;

class IrregularBoxDialog : public FramelessDialog {
  Q_OBJECT

 public:
  IrregularBoxDialog(QWidget* parent, ReceiverConfigService* service);

  QTableWidget* table() const { return tbPortInfos; }

 signals:
  void loaded();
  void unloaded();

 public slots:
  void onLoaded();
  void onUnloaded();
  void onGridSizeChanged(int value);
  void onPortItemParamsChanged();
  void onPortCellSelected();
  void onAutoID_A_Button();
  void onAutoID_B_Button();
  void onSetAsColumn_W_Button();
  void onSetAsRow_H_Button();
  void onConfirmButton();
  void onCancelButton();

 protected:
  void retranslate() override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // OK, Cancel and the title bar all end here, dropping the connections.
  void done(int result) override;

 private:
  void buildForm();
  void connectSignals();
  void rebuildGrid(bool fromRecord);
  void relayoutCells();
  QString text(int row, int column) const;
  void setText(int row, int column, const QString& text);
  DataGroupCell spinValues() const;
  // Shows the cell's values in the five fields; the cell follows the fields.
  void showCellInFields(int row, int column);
  void autoNumber(bool byRows);
  void tips(const QString& text);

  ReceiverConfigService* service;
  std::vector<QMetaObject::Connection> connections;

  QTableWidget* tbPortInfos;
  QLabel* tableInfoLabel;
  QLabel* itemInfoLabel;
  QLabel* itemLabels[7];
  QSpinBox* sbGridRows;
  QSpinBox* sbGridColumns;
  QPushButton* pbAutoID_A;
  QPushButton* pbAutoID_B;
  QSpinBox* sbPort_ID;
  QSpinBox* sbPort_X;
  QSpinBox* sbPort_Y;
  QSpinBox* sbPort_Width;
  QSpinBox* sbPort_Height;
  QPushButton* pb_SetByColumn_W;
  QPushButton* pb_SetByRow_H;
  QPushButton* pbConfirm;
  QPushButton* pbCancel;
};
