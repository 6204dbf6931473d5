/*
 * Draws a scrollable grid whose row 0 and column 0 stay fixed as headers, with coloured connection
 * lines laid over the body. Cells lie row by row in one vector, and running sums of the row
 * heights and column widths turn pixels into indexes for both painting and clicks. Each change of
 * count or size ends in updateOffsets, which rebuilds those sums, refits the scroll bars and asks
 * for a repaint. Clicks and arrow keys set the selection first and then raise a callback, so the
 * receiver already sees the new cell state.
 */
#include "platform/GridCtrlWidget.h"

#include <QKeyEvent>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace {

constexpr int kBarThickness = 12;
// Five lines of card text fit a 96-pixel cell.
constexpr int kCellFontPixels = 11;
const QColor kGridLine(210, 210, 210);
const QColor kHeaderBackground(235, 235, 235);
const QColor kSelection(0, 154, 214);
constexpr int kNodeRadius = 4;

// The first index whose start lies beyond `position`, minus one.
int indexAt(const std::vector<int>& starts, int position) {
  // With starts 0, 96, 192, position 96 or 100 gives 1. A position before the first start gives
  // -1, and one at or past the final sum gives the row or column count, so callers must check both
  // ends. A row of zero height is skipped, since its start equals the next one.
  const auto it = std::upper_bound(starts.begin(), starts.end(), position);
  return int(it - starts.begin()) - 1;
}

}  // namespace

GridCtrlWidget::GridCtrlWidget(QWidget* parent)
    : QWidget(parent),
      hBar(new QScrollBar(Qt::Horizontal, this)),
      vBar(new QScrollBar(Qt::Vertical, this)) {
  setFocusPolicy(Qt::ClickFocus);
  QFont cellFont = font();
  cellFont.setPixelSize(kCellFontPixels);
  setFont(cellFont);
  // Qt no longer clears the background, so paintEvent has to fill the whole exposed area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  hBar->hide();
  vBar->hide();
  connect(hBar, &QScrollBar::valueChanged, this, [this] { update(); });
  connect(vBar, &QScrollBar::valueChanged, this, [this] { update(); });
  // The owner may take the keyboard focus after a click; the arrows still
  // move the selection while it holds it.
  if (parent) parent->installEventFilter(this);
  // Gives the sums their single zero entry even for an empty grid; updateScrollBars reads the last
  // entry and needs one to exist.
  updateOffsets();
}

void GridCtrlWidget::setCallbacks(GridCtrlCallback selected, GridCtrlCallback backout,
                                  GridCtrlCallback moved, void* userData) {
  callbacks[0] = selected;
  callbacks[1] = backout;
  callbacks[2] = moved;
  user = userData;
}

// ---- Store ----

GridCtrlWidget::Cell* GridCtrlWidget::cell(int row, int column) {
  // With 10 columns, row 2 and column 3 give index 23. The pointer is good only until the next
  // resizeStore, which replaces the vector.
  return valid(row, column) ? &cells[size_t(row) * size_t(columns) + size_t(column)] : nullptr;
}

const GridCtrlWidget::Cell* GridCtrlWidget::cell(int row, int column) const {
  return valid(row, column) ? &cells[size_t(row) * size_t(columns) + size_t(column)] : nullptr;
}

void GridCtrlWidget::resizeStore(int newRows, int newColumns) {
  newRows = std::max(0, newRows);
  newColumns = std::max(0, newColumns);
  // A cell's index depends on the column count, so the store is rebuilt instead of resized: going
  // from 5 to 8 columns, the cell at row 1, column 2 moves from index 7 to 10.
  std::vector<Cell> kept(size_t(newRows) * size_t(newColumns));
  for (int r = 0; r < std::min(rows, newRows); ++r)
    for (int c = 0; c < std::min(columns, newColumns); ++c)
      kept[size_t(r) * size_t(newColumns) + size_t(c)] =
          std::move(cells[size_t(r) * size_t(columns) + size_t(c)]);
  cells = std::move(kept);
  // The counts change only after the copy, which still needs the old column count to find each
  // source cell.
  rows = newRows;
  columns = newColumns;
  // Surviving rows and columns keep their sizes; only added ones get the default.
  heights.resize(size_t(rows), kDefaultRowHeight);
  widths.resize(size_t(columns), kDefaultColumnWidth);
  // A selection or node whose cell is gone is dropped, without a callback.
  if (!valid(selectedRow, selectedColumn)) selectedRow = selectedColumn = -1;
  nodes.erase(std::remove_if(nodes.begin(), nodes.end(),
                             [this](const Node& n) { return !valid(n.row, n.column); }),
              nodes.end());
  updateOffsets();
}

void GridCtrlWidget::setRowCount(int n) { resizeStore(n, columns); }
void GridCtrlWidget::setColCount(int n) { resizeStore(rows, n); }

void GridCtrlWidget::setRowHeight(int row, int height) {
  if (row < 0 || row >= rows) return;
  // Height 0 hides the row: it takes no space and no click can land on it.
  heights[size_t(row)] = std::max(0, height);
  updateOffsets();
}

void GridCtrlWidget::setColWidth(int column, int width) {
  if (column < 0 || column >= columns) return;
  widths[size_t(column)] = std::max(0, width);
  updateOffsets();
}

int GridCtrlWidget::rowHeight(int row) const {
  return row >= 0 && row < rows ? heights[size_t(row)] : 0;
}

int GridCtrlWidget::colWidth(int column) const {
  return column >= 0 && column < columns ? widths[size_t(column)] : 0;
}

void GridCtrlWidget::updateOffsets() {
  // One entry more than there are rows: heights 24, 96, 96 give 0, 24, 120, 216, and the last is
  // the total height of the content. The sums go stale with any change to heights or widths, so
  // each such change must end here.
  rowStarts.assign(size_t(rows) + 1, 0);
  for (int r = 0; r < rows; ++r)
    rowStarts[size_t(r) + 1] = rowStarts[size_t(r)] + heights[size_t(r)];
  colStarts.assign(size_t(columns) + 1, 0);
  for (int c = 0; c < columns; ++c)
    colStarts[size_t(c) + 1] = colStarts[size_t(c)] + widths[size_t(c)];
  updateScrollBars();
  update();
}

void GridCtrlWidget::setCellText(int row, int column, const QString& text) {
  if (Cell* c = cell(row, column)) {
    c->text = text;
    update(cellRect(row, column));
  }
}

QString GridCtrlWidget::cellText(int row, int column) const {
  const Cell* c = cell(row, column);
  return c ? c->text : QString();
}

void GridCtrlWidget::setCellFgColor(int row, int column, const QColor& color) {
  if (Cell* c = cell(row, column)) {
    c->fg = color.rgb();
    // The flag separates a colour that was set from the default, so that any colour value, black
    // included, can be stored.
    c->hasFg = true;
    update(cellRect(row, column));
  }
}

void GridCtrlWidget::setCellBkColor(int row, int column, const QColor& color) {
  if (Cell* c = cell(row, column)) {
    c->bg = color.rgb();
    c->hasBg = true;
    update(cellRect(row, column));
  }
}

QColor GridCtrlWidget::cellFgColor(int row, int column) const {
  const Cell* c = cell(row, column);
  return c && c->hasFg ? QColor(c->fg) : QColor(Qt::black);
}

QColor GridCtrlWidget::cellBkColor(int row, int column) const {
  const Cell* c = cell(row, column);
  if (c && c->hasBg) return QColor(c->bg);
  return row == 0 || column == 0 ? kHeaderBackground : QColor(Qt::white);
}

int GridCtrlWidget::cellState(int row, int column) const {
  return valid(row, column) && row == selectedRow && column == selectedColumn ? kSelectedBit : 0;
}

void GridCtrlWidget::selectCell(int row, int column) {
  // A cell outside the grid leaves the present selection alone. No callback is raised here; the
  // gesture handlers do that themselves.
  if (!valid(row, column)) return;
  selectedRow = row;
  selectedColumn = column;
  update();
}

// ---- Connection nodes ----

void GridCtrlWidget::addConnNode(int sending, int port, const QColor& color, int row, int column) {
  if (!valid(row, column)) return;
  // The new node goes to the end of the list, so adding one again at the same cell also moves it
  // to the end of its chain's drawing order.
  removeConnNode(row, column);  // one node per cell
  nodes.push_back({sending, port, color, row, column});
  update();
}

void GridCtrlWidget::removeConnNode(int row, int column) {
  nodes.erase(std::remove_if(nodes.begin(), nodes.end(),
                             [&](const Node& n) { return n.row == row && n.column == column; }),
              nodes.end());
  update();
}

void GridCtrlWidget::removeAllConnNodes() {
  nodes.clear();
  update();
}

void GridCtrlWidget::hideConnLine(bool hide) {
  linesHidden = hide;
  update();
}

// ---- Geometry and scrolling ----

QRect GridCtrlWidget::cellRect(int row, int column) const {
  if (!valid(row, column)) return QRect();
  // Headers ignore the scroll along their own axis. A column starting at 300 with the bar at 120
  // is drawn at 180, which may lie under the header; paintEvent clips that part away.
  const int x = column == 0 ? 0 : colLeft(column) - hBar->value();
  const int y = row == 0 ? 0 : rowTop(row) - vBar->value();
  return QRect(x, y, widths[size_t(column)], heights[size_t(row)]);
}

bool GridCtrlWidget::cellAt(const QPoint& p, int* row, int* column) const {
  // Must come before heights[0] and widths[0] are read.
  if (rows == 0 || columns == 0) return false;
  const int headerH = heights[0], headerW = widths[0];
  // The header test uses the bare view position, because headers do not scroll; below them the
  // scroll value is added. With a header 24 high and the bar at 100, y = 60 is looked up as 160.
  // The outputs are written only when a cell is found.
  const int r = p.y() < headerH ? 0 : indexAt(rowStarts, p.y() + vBar->value());
  const int c = p.x() < headerW ? 0 : indexAt(colStarts, p.x() + hBar->value());
  if (r < 0 || c < 0 || r >= rows || c >= columns) return false;
  *row = r;
  *column = c;
  return true;
}

void GridCtrlWidget::updateScrollBars() {
  const int contentW = colStarts.back();
  const int contentH = rowStarts.back();
  // A bar takes its thickness from the other side's view, so it may bring
  // the other bar: content that fits the whole width but not the width left
  // beside the vertical bar needs the horizontal one too.
  bool needH = false, needV = false;
  // Take content of 200 by 150 in a widget of 205 by 140: the first pass finds only the vertical
  // bar needed, and the second sees 193 pixels of width left and adds the horizontal one. A need
  // once found stays, so two passes settle it.
  for (int pass = 0; pass < 2; ++pass) {
    needH = contentW > width() - (needV ? kBarThickness : 0);
    needV = contentH > height() - (needH ? kBarThickness : 0);
  }
  const int viewW = width() - (needV ? kBarThickness : 0);
  const int viewH = height() - (needH ? kBarThickness : 0);
  hBar->setVisible(needH);
  vBar->setVisible(needV);
  hBar->setGeometry(0, height() - kBarThickness, viewW, kBarThickness);
  vBar->setGeometry(width() - kBarThickness, 0, kBarThickness, viewH);
  // QScrollBar pulls its value back into a smaller range, so the view cannot stay scrolled past
  // content that has shrunk.
  hBar->setRange(0, std::max(0, contentW - viewW));
  vBar->setRange(0, std::max(0, contentH - viewH));
  hBar->setPageStep(std::max(1, viewW));
  vBar->setPageStep(std::max(1, viewH));
  hBar->setSingleStep(kDefaultColumnWidth / 2);
  vBar->setSingleStep(kDefaultRowHeight);
}

void GridCtrlWidget::resizeEvent(QResizeEvent*) { updateScrollBars(); }

void GridCtrlWidget::wheelEvent(QWheelEvent* event) {
  QScrollBar* bar = event->modifiers() & Qt::ShiftModifier ? hBar : vBar;
  // Three steps a notch of 120; a touchpad's or a fine wheel's smaller
  // deltas add up to notches instead of each scrolling by nothing.
  wheelDelta += event->angleDelta().y();
  // Deltas of 50, 50 and 50 make one notch and leave 30 for later. Division rounds toward zero, so
  // -150 gives -1 and leaves -30, and both directions behave alike.
  const int notches = wheelDelta / 120;
  wheelDelta -= notches * 120;
  // Subtracted because a positive delta, the wheel turned away from the user, scrolls back toward
  // the start; setValue keeps the result in range.
  bar->setValue(bar->value() - notches * bar->singleStep() * 3);
  event->accept();
}

// ---- Painting ----

void GridCtrlWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().color(QPalette::Window));
  paintedCells = 0;
  if (rows == 0 || columns == 0) return;
  const int headerH = heights[0], headerW = widths[0];
  const QRect area = event->rect();
  // Only cells touching the exposed area are visited. The search starts no higher than the
  // header's lower edge, since body rows above it are covered, and never below 1, as row 0 is
  // drawn separately. In a grid with only a header row the first index exceeds the last and the
  // body loops do nothing.
  const int firstRow =
      std::max(1, indexAt(rowStarts, std::max(area.top(), headerH) + vBar->value()));
  const int lastRow = std::min(rows - 1, indexAt(rowStarts, area.bottom() + vBar->value()));
  const int firstCol =
      std::max(1, indexAt(colStarts, std::max(area.left(), headerW) + hBar->value()));
  const int lastCol = std::min(columns - 1, indexAt(colStarts, area.right() + hBar->value()));

  const QFontMetrics metrics = painter.fontMetrics();
  // Counted, not laid out: a wall of cards is painted often.
  const auto textHeight = [&](const Cell* item) {
    // Two line breaks make three lines.
    return int(item->text.count(QLatin1Char('\n')) + 1) * metrics.lineSpacing();
  };
  const auto drawText = [&](int r, int c) {
    const Cell* item = cell(r, c);
    if (item->text.isEmpty()) return;
    painter.setPen(cellFgColor(r, c));
    painter.drawText(cellRect(r, c).adjusted(2, 1, -2, -1), Qt::AlignCenter, item->text);
  };
  const auto drawCell = [&](int r, int c, bool withText) {
    const QRect box = cellRect(r, c);
    painter.fillRect(box, cellBkColor(r, c));
    painter.setPen(kGridLine);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    if (withText) drawText(r, c);
    ++paintedCells;
  };
  const bool linesShown = !linesHidden && !nodes.empty();

  // Body, then the connection lines over it, then the frozen headers. Under
  // shown lines the cards' words come last, each block over a backing of its
  // card's colour: a chain that has to cross a card (down a column, or
  // slanting) passes under its words and never strikes them through.
  painter.save();
  // Rows and columns partly scrolled under the headers are cut off here instead of being painted
  // into them.
  painter.setClipRect(QRect(headerW, headerH, width() - headerW, height() - headerH));
  for (int r = firstRow; r <= lastRow; ++r)
    for (int c = firstCol; c <= lastCol; ++c) drawCell(r, c, !linesShown);
  // A header cell can be selected by a click but gets no frame. The inset of one keeps the
  // two-pixel pen inside the cell.
  if (selectedRow > 0 && selectedColumn > 0) {
    painter.setPen(QPen(kSelection, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cellRect(selectedRow, selectedColumn).adjusted(1, 1, -1, -1));
  }
  if (linesShown) {
    // A node stands in the free band above its cell's text, so a chain along
    // a row never reaches the words; without room there, at the centre.
    const auto nodePoint = [&](const Node* n) {
      const QRect box = cellRect(n->row, n->column);
      const Cell* item = cell(n->row, n->column);
      if (item && !item->text.isEmpty()) {
        // A cell 96 high with five lines of 13 pixels leaves (96 - 2 - 65) / 2 = 14, at least the
        // 10 a node needs, so the node sits 7 below the top. Six lines leave 8, and the node goes
        // to the centre.
        const int band = (box.height() - 2 - textHeight(item)) / 2;
        if (band >= 2 * kNodeRadius + 2) return QPoint(box.center().x(), box.top() + band / 2);
      }
      return box.center();
    };
    // One polyline per (sending, port), through the node centres in the
    // order they were added; the chains in the order they first appeared.
    QMap<QPair<int, int>, int> order;
    // The map only finds a chain's index; this vector holds the drawing order. The pointers stay
    // valid because nodes does not change during painting.
    std::vector<std::vector<const Node*>> chains;
    for (const Node& n : nodes) {
      const auto key = qMakePair(n.sending, n.port);
      auto it = order.find(key);
      if (it == order.end()) {
        it = order.insert(key, int(chains.size()));
        chains.emplace_back();
      }
      chains[size_t(it.value())].push_back(&n);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // Chains are drawn whole, not just their nodes in view, because a segment between two cells
    // out of sight can still cross the visible part.
    for (const auto& chain : chains) {
      // Each segment takes the colour of the node it starts from. A chain of one node has no
      // segment but still gets its dot.
      for (size_t i = 0; i + 1 < chain.size(); ++i) {
        painter.setPen(QPen(chain[i]->color, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(nodePoint(chain[i]), nodePoint(chain[i + 1]));
      }
      // Dots follow the segments, so they cover the line ends.
      for (const Node* n : chain) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(n->color);
        painter.drawEllipse(QRectF(nodePoint(n), QSizeF(0, 0))
                                .adjusted(-kNodeRadius, -kNodeRadius, kNodeRadius, kNodeRadius));
      }
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int r = firstRow; r <= lastRow; ++r) {
      for (int c = firstCol; c <= lastCol; ++c) {
        const Cell* item = cell(r, c);
        if (item->text.isEmpty()) continue;
        // One backing per line of words, as wide as the line, so the chain
        // stays in sight between and beside them.
        const QRect inner = cellRect(r, c).adjusted(2, 1, -2, -1);
        const QStringList lines = item->text.split(QLatin1Char('\n'));
        const int spacing = metrics.lineSpacing();
        // Repeats the vertical centring that drawText applies, so each backing falls behind its
        // line: five lines of 13 in a height of 94 start 14 below the top.
        int top = inner.top() + (inner.height() - int(lines.size()) * spacing) / 2;
        painter.save();
        // Intersecting keeps the body's clip in force, so a backing cannot spill into the headers.
        painter.setClipRect(inner, Qt::IntersectClip);
        for (const QString& line : lines) {
          const int wide = std::min(inner.width(), metrics.horizontalAdvance(line) + 2);
          painter.fillRect(QRect(inner.center().x() - wide / 2, top, wide, spacing),
                           cellBkColor(r, c));
          top += spacing;
        }
        painter.restore();
        drawText(r, c);
      }
    }
  }
  painter.restore();

  painter.save();
  // Column headers scroll sideways and row headers up and down, so each strip is clipped clear of
  // the corner, which is painted last and stays fixed.
  painter.setClipRect(QRect(headerW, 0, width() - headerW, headerH));
  for (int c = firstCol; c <= lastCol; ++c) drawCell(0, c, true);
  painter.restore();
  painter.save();
  painter.setClipRect(QRect(0, headerH, headerW, height() - headerH));
  for (int r = firstRow; r <= lastRow; ++r) drawCell(r, 0, true);
  painter.restore();
  drawCell(0, 0, true);
}

// ---- Gestures ----

void GridCtrlWidget::raise(GridCtrlCallback callback, int row, int column) {
  if (callback) callback(0, row, column, user);
}

void GridCtrlWidget::mousePressEvent(QMouseEvent* event) {
  int row = 0, column = 0;
  if (!cellAt(event->pos(), &row, &column)) return;
  if (event->button() == Qt::LeftButton) {
    // Selected before the callback runs, so a receiver asking for cellState gets the clicked cell.
    // Header cells count as well.
    selectCell(row, column);
    raise(callbacks[0], row, column);
  } else if (event->button() == Qt::RightButton) {
    selectCell(row, column);
    raise(callbacks[1], row, column);
  }
}

bool GridCtrlWidget::moveSelection(int key) {
  // The result tells whether the key was used up. With nothing selected the arrows are left to
  // others.
  if (selectedRow < 0) return false;
  int r = selectedRow, c = selectedColumn;
  switch (key) {
    case Qt::Key_Up:
      --r;
      break;
    case Qt::Key_Down:
      ++r;
      break;
    case Qt::Key_Left:
      --c;
      break;
    case Qt::Key_Right:
      ++c;
      break;
    default:
      return false;
  }
  // At an edge, or where the step would enter a header, the key is used up but nothing moves and
  // no callback runs. From a selected header cell at row 0, column 3, Down still leads to row 1,
  // column 3.
  if (!valid(r, c) || r == 0 || c == 0) return true;
  selectCell(r, c);
  raise(callbacks[2], r, c);
  return true;
}

void GridCtrlWidget::keyPressEvent(QKeyEvent* event) {
  // Keys not used here go to the base class, which passes them on to the parent; a used arrow
  // stops here and so cannot move the selection twice.
  if (!moveSelection(event->key())) QWidget::keyPressEvent(event);
}

bool GridCtrlWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::KeyPress && isVisible()) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Returning true keeps the arrow from the parent. With a modifier held, or while the grid is
    // hidden, the parent gets the key as usual.
    if (key->modifiers() == Qt::NoModifier && moveSelection(key->key())) return true;
  }
  return false;
}

QColor GridCtrlWidget::fromHostColor(unsigned value) {
  // 0xD69A00 gives red 0, green 154, blue 214; bits above the lowest 24 are ignored.
  return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

unsigned GridCtrlWidget::toHostColor(const QColor& color) {
  // The inverse of fromHostColor; the colour's alpha is not carried over.
  return unsigned(color.red()) + unsigned(color.green()) * 256u + unsigned(color.blue()) * 65536u;
}
