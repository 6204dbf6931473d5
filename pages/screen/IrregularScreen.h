// Editor for displays whose cards sit at arbitrary positions. The same
// cards appear in a table and as draggable grid cells, and every edit lands
// directly in the DisplayRef's current display; no frames leave from here.
//
// Table row r and free-list entry r are kept the same card. Adding and
// editing go through the card dialog, deleting through the table buttons,
// and moving by dragging a cell.
#pragma once

#include <array>
#include <optional>

#include "pages/screen/ScreenEditor.h"
#include "platform/FlexGridHost.h"
#include "tools/CardInfo.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class QTableWidget;

class IrregularScreen : public ScreenEditor {
  Q_OBJECT

 public:
  // A free list holds at most this many cards.
  static constexpr int kMaxCards = 256;

  explicit IrregularScreen(QWidget* parent = nullptr);
  ~IrregularScreen() override;

  // Called when the editor is shown: fills table and grid from scratch.
  void activate();
  // The table and the cells again from the display.
  void refresh();

  int deviceCount() const { return devices; }
  FlexGridHost& grid() { return host; }
  // The table row of the card with these 1-based numbers; -1 when none.
  int findRow(int sending, int port, int receiving) const;

  // Called by the grid's callbacks.
  void onGridCellSelected(int sending, int port, int receiving);
  void onGridCellMoved(int sending, int port, int receiving);
  void onGridScalingChanged(int value);
  void onGridEditRequested();

 public slots:
  void onConnectedDeviceChanged(int count);
  void onScaleRatioChanged(int value);
  void onHideLineToggled(bool hide);
  void onAddRowClicked();
  void onEditRowClicked();
  void onDeleteRowClicked();
  void onClearAllClicked();
  void onTableItemSelected();
  void onTableItemDoubleClicked(int row, int column);
  void onRadioStandardClicked(bool bChecked);

 protected:
  bool event(QEvent* event) override;

 private:
  // The seven columns: Sending, Port, Receiving, X, Y, Width, Height.
  using Row = std::array<int, 7>;

  void buildForm();
  void retranslate();
  void initTable();
  void fitColumns();
  void connectSignals();
  void rebuildTable();
  void rebuildCells();
  void appendRow(const Row& values);
  Row rowValues(int row) const;
  void editRow(int row);
  static CardInfo cardOf(const Row& values);
  // Runs the card dialog on `info`; the card as accepted, else nothing.
  std::optional<CardInfo> askCard(bool editMode, const QString& title, const CardInfo& info);
  // Writes the record into card `position` of the free list.
  void applyCardInfo(int position, const CardInfo& info);
  // Renumbers the cards behind a card that left the chain (1-based numbers).
  void closeUpChain(int sending, int port, int receiving);
  int ask(const QString& text);
  void tell(const QString& text);

  FlexGridHost host;
  int devices = 0;

  QRadioButton* radioStandard;
  QRadioButton* radioComplex;
  QLabel* groupItemName7;
  QSlider* scaleSlider;
  QCheckBox* cbHideLine;
  QScrollArea* gridHost;
  QWidget* hostContainer;
  QLabel* groupName1;
  QPushButton* pbClear;
  QPushButton* pbEdit;
  QPushButton* pbDelete;
  QPushButton* pbAdd;
  QTableWidget* receiverTable;
};
