// Pure-Qt grid of freely placed cells. Cells are keyed 1-based by
// (sending, port, receiving); each (sending, port) gets one line linking
// its cells by receiving number. Zoom runs from 20% to 300%. The widget is
// an ordinary child of whatever window creates it.
//
// Gestures and the callbacks they raise, each once, on the GUI thread:
//   1  a left press on a cell selects it;
//   2  a drag of a cell ends; the cell's new place is then readable;
//   4  Ctrl + wheel changed the scaling;
//   5  a double click on a cell.
// Callback 3 exists for the caller's table of five and is never raised.
#pragma once

#include <QGraphicsView>
#include <map>
#include <tuple>

class QGraphicsPathItem;
class FlexGridCell;

// (unused, sending, port, receiving, user pointer).
using FlexGridCellCallback = void (*)(int, int, int, int, void*);
// (unused, scaling, user pointer).
using FlexGridScalingCallback = void (*)(int, int, void*);

class FlexGridWidget : public QGraphicsView {
  Q_OBJECT

 public:
  static constexpr int kMinScaling = 20;
  static constexpr int kMaxScaling = 300;
  static constexpr int kWheelStep = 10;
  // Positions stay within what a card record can hold.
  static constexpr int kMaxPosition = 32767;

  explicit FlexGridWidget(QWidget* parent = nullptr);
  ~FlexGridWidget() override;

  // Callback 3 has no gesture, so it is not taken here.
  void setCallbacks(FlexGridCellCallback selected, FlexGridCellCallback moved,
                    FlexGridScalingCallback scaled, FlexGridCellCallback edit, void* user);

  // A cell already under this key is replaced.
  void addCell(int sending, int port, int receiving, int x, int y, int width, int height);
  void deleteAllCells();
  bool hasCell(int sending, int port, int receiving) const;
  int cellCount() const { return int(cells.size()); }
  // The cell's current place in grid units; 0 for a cell that is not there.
  int cellX(int sending, int port, int receiving) const;
  int cellY(int sending, int port, int receiving) const;
  // Selects that cell alone (no callback); an unknown key clears the selection.
  void selectCell(int sending, int port, int receiving);
  bool isCellSelected(int sending, int port, int receiving) const;

  int scaling() const { return scale; }
  // Clamped to 20..300; raises no callback.
  void setScaling(int value);

  void hideConnLine(bool hide);
  bool connLinesHidden() const { return linesHidden; }
  // Chains of two cells or more, each drawn as one line.
  int connLineCount() const;

  // The label the cell shows now: the form that fits it in the font it is
  // drawn in (empty when none does, or for a cell that is not there).
  QString cellLabel(int sending, int port, int receiving) const;

  // Where the cell's centre shows in the viewport now (for gestures).
  QPoint cellViewCentre(int sending, int port, int receiving) const;

  // Called by a cell whenever it has moved.
  void cellMoved(FlexGridCell* cell);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  // The view has no frame of its own: while it holds the keyboard focus a
  // line of the primary colour runs round the viewport.
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // A scroll moves the pixels, the focus line with them; it is drawn afresh.
  void scrollContentsBy(int dx, int dy) override;

 private:
  using Key = std::tuple<int, int, int>;
  using ChainKey = std::pair<int, int>;

  FlexGridCell* find(int sending, int port, int receiving) const;
  FlexGridCell* cellAt(const QPoint& viewPoint) const;
  void rebuildLine(const ChainKey& chain);
  void fitScene();
  void raiseCell(FlexGridCellCallback callback, const Key& key);

  QGraphicsScene* canvas;
  std::map<Key, FlexGridCell*> cells;
  std::map<ChainKey, QGraphicsPathItem*> lines;
  bool linesHidden = false;
  int scale = 100;
  // The cell a left press took, and where it stood then.
  bool pressed = false;
  Key pressedKey{};
  QPointF pressedAt;

  FlexGridCellCallback selectedCallback = nullptr;
  FlexGridCellCallback movedCallback = nullptr;
  FlexGridScalingCallback scaledCallback = nullptr;
  FlexGridCellCallback editCallback = nullptr;
  void* user = nullptr;
};
