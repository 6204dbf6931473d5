/*
 * Shows numbered cards in a QGraphicsView and joins the cards of one (sending, port) pair with a
 * line. The cells map finds a card by its key, while the scene draws and drags it. A move, by drag
 * or by setPos, passes through the card's itemChange, which rounds and bounds the place and then
 * calls cellMoved, so that the chain's line and the scene's extent follow. The mouse handlers let
 * QGraphicsView act first and then raise the stored callbacks with the card's key. A card must be
 * in the map before it is placed, because cellMoved ignores keys it cannot find there.
 */
#include "platform/FlexGridWidget.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsItem>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <QWheelEvent>
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/CardLook.h"

// One movable card of the grid. It draws as the layout view draws an
// active card, and keeps its place on whole grid units within the range a
// card record holds.
class FlexGridCell : public QGraphicsItem {
 public:
  FlexGridCell(FlexGridWidget* owner, int sending, int port, int receiving, int width, int height)
      : sending(sending),
        port(port),
        receiving(receiving),
        owner(owner),
        size(std::max(1, width), std::max(1, height)) {
    // ItemSendsGeometryChanges is what makes Qt report position changes to itemChange; without it
    // places would be neither rounded nor bounded, and the lines would not follow a drag.
    setFlags(ItemIsMovable | ItemSendsGeometryChanges);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    font.setPointSize(cardlook::labelPointSize(height));
    longLabel =
        QCoreApplication::translate("FlexGridWidget", "Sending: %1\nPort: %2\nReceiving: %3")
            .arg(sending)
            .arg(port)
            .arg(receiving);
    shortLabel = QStringLiteral("%1-%2-%3").arg(sending).arg(port).arg(receiving);
  }

  // The line items share the scene with the cards, so cellAt compares this type before it casts an
  // item to FlexGridCell.
  static constexpr int kType = UserType + 0x4647;
  int type() const override { return kType; }
  QRectF boundingRect() const override { return QRectF(QPointF(0, 0), size); }

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override {
    const QRectF rect = boundingRect();
    cardlook::paintCard(painter, rect, cardlook::fillColor(1, sending), selected,
                        option->state.testFlag(QStyle::State_MouseOver));
    painter->setPen(cardlook::textColor(1));
    painter->setFont(font);
    // The font is read back from the painter because setFont fills in whatever the label's font
    // leaves open; fontIn does the same against a view for cellLabel, so both measure alike.
    const QString& shown = labelIn(painter->font());
    if (shown.isEmpty()) return;
    painter->save();
    painter->setClipRect(rect.adjusted(1, 1, -1, -1), Qt::IntersectClip);
    painter->drawText(rect, Qt::AlignCenter, shown);
    painter->restore();
  }

  // The form of the label that fits the cell, with a margin inside its
  // border, in the font it is drawn in: the cell's size over the family of
  // the view it stands in. The long form where it fits, else the three
  // numbers alone, else nothing, so that no label runs into its
  // neighbour's.
  const QString& labelIn(const QFont& drawn) const {
    // Measuring is repeated only when the font changes. The null test forces the first measurement
    // even if the drawn font equals a default-constructed one.
    if (drawn != measuredFont || measuredLabel.isNull()) {
      measuredFont = drawn;
      const QFontMetrics metrics(drawn);
      // The margin comes off both sides: a cell of 100 by 60 leaves 96 by 56 for the text.
      const QSizeF room = size - QSizeF(2 * kLabelMargin, 2 * kLabelMargin);
      const auto fits = [&](const QString& text) {
        const QSize needed = metrics.size(0, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
      };
      measuredLabel = fits(longLabel)    ? longLabel
                      : fits(shortLabel) ? shortLabel
                                         : QStringLiteral("");
    }
    return measuredLabel;
  }
  // The label's font over the view's family.
  QFont fontIn(const QWidget* view) const { return font.resolve(view->font()); }

  void setSelected(bool on) {
    if (selected == on) return;
    selected = on;
    update();
  }
  bool isSelected() const { return selected; }

  const int sending, port, receiving;

 protected:
  // Qt asks with ItemPositionChange before a move and uses the returned point instead of the
  // wanted one: 12.6 becomes 13, -5 becomes 0 and 40000 becomes 32767. ItemPositionHasChanged
  // comes once the new place is set, so the owner reads the final position.
  QVariant itemChange(GraphicsItemChange change, const QVariant& value) override {
    if (change == ItemPositionChange) {
      const QPointF wanted = value.toPointF();
      const auto bound = [](qreal v) {
        return qreal(std::clamp(int(std::lround(v)), 0, FlexGridWidget::kMaxPosition));
      };
      return QPointF(bound(wanted.x()), bound(wanted.y()));
    }
    if (change == ItemPositionHasChanged) owner->cellMoved(this);
    return QGraphicsItem::itemChange(change, value);
  }

 private:
  FlexGridWidget* owner;
  static constexpr qreal kLabelMargin = 2;
  QSizeF size;
  QString longLabel, shortLabel;
  QFont font;
  // Cache of labelIn, mutable because that method is const and runs while painting.
  mutable QFont measuredFont;
  mutable QString measuredLabel;
  bool selected = false;
};

namespace {

constexpr qreal kLineWidth = 2;
// Room kept right of and below the farthest cell, to drag cells into.
constexpr qreal kSceneMargin = 64;

}  // namespace

FlexGridWidget::FlexGridWidget(QWidget* parent)
    : QGraphicsView(parent), canvas(new QGraphicsScene(this)) {
  setScene(canvas);
  // A scene smaller than the view would otherwise be centred, and grid unit (0, 0) would not sit
  // in the corner.
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setBackgroundBrush(Qt::white);
  setRenderHint(QPainter::Antialiasing, false);
  // A change of scale keeps the scene point under the mouse where it is, which suits zooming with
  // the wheel.
  setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
  setFrameShape(QFrame::NoFrame);
}

void FlexGridWidget::paintEvent(QPaintEvent* event) {
  QGraphicsView::paintEvent(event);
  if (!hasFocus()) return;
  // This painter works on the viewport after the scene is drawn, so the focus line lies over the
  // cards and neither scrolls nor scales with them.
  QPainter painter(viewport());
  painter.setPen(QColor(0x23, 0x4A, 0xD8));
  painter.setBrush(Qt::NoBrush);
  // One less in width and height, since a one-pixel outline drawn on the full rectangle would lose
  // its right and bottom edges outside the viewport.
  painter.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
}

void FlexGridWidget::focusInEvent(QFocusEvent* event) {
  QGraphicsView::focusInEvent(event);
  // The focus line is no scene item, so the scene does not know that it must appear; the whole
  // viewport is repainted, and likewise when focus leaves.
  viewport()->update();
}

void FlexGridWidget::focusOutEvent(QFocusEvent* event) {
  QGraphicsView::focusOutEvent(event);
  viewport()->update();
}

void FlexGridWidget::scrollContentsBy(int dx, int dy) {
  QGraphicsView::scrollContentsBy(dx, dy);
  if (hasFocus()) viewport()->update();
}

FlexGridWidget::~FlexGridWidget() {
  // Callbacks go first, so nothing reaches the user pointer during teardown. The maps are emptied
  // next, and the scene is deleted here with its items while this object is still whole; left to
  // QObject's child cleanup, it would go only after the maps had been destroyed.
  setCallbacks(nullptr, nullptr, nullptr, nullptr, nullptr);
  cells.clear();
  lines.clear();
  setScene(nullptr);
  delete canvas;
}

void FlexGridWidget::setCallbacks(FlexGridCellCallback selected, FlexGridCellCallback moved,
                                  FlexGridScalingCallback scaled, FlexGridCellCallback edit,
                                  void* userData) {
  // A null pointer switches its callback off. One user pointer serves all four.
  selectedCallback = selected;
  movedCallback = moved;
  scaledCallback = scaled;
  editCallback = edit;
  user = userData;
}

// ---- Cells ----

void FlexGridWidget::addCell(int sending, int port, int receiving, int x, int y, int width,
                             int height) {
  const Key key{sending, port, receiving};
  const auto old = cells.find(key);
  if (old != cells.end()) {
    // Deleting a graphics item also takes it out of its scene.
    delete old->second;
    cells.erase(old);
  }
  auto* cell = new FlexGridCell(this, sending, port, receiving, width, height);
  cells[key] = cell;  // before the move, which rebuilds the line from the map
  canvas->addItem(cell);
  cell->setPos(x, y);
  // Needed although setPos already reports a move: a card placed at (0, 0) stands there from the
  // start, so Qt reports no change and its line would not be built.
  rebuildLine({sending, port});
  fitScene();
}

void FlexGridWidget::deleteAllCells() {
  // Forgets the held card, so that the coming release reports no move.
  pressed = false;
  std::map<Key, FlexGridCell*> gone;
  // The map is empty before any card is deleted, so lookups made meanwhile cannot return a dying
  // card.
  gone.swap(cells);
  for (auto& [key, cell] : gone) delete cell;
  for (auto& [chain, line] : lines) delete line;
  lines.clear();
  fitScene();
}

void FlexGridWidget::fitScene() {
  // Grid unit (0, 0) stays at the top left, wherever the cells are.
  const QRectF used = canvas->itemsBoundingRect();
  // With the farthest edge at 500 the scene runs to 564; without any cards it is 64 by 64.
  canvas->setSceneRect(0, 0, std::max<qreal>(used.right(), 0) + kSceneMargin,
                       std::max<qreal>(used.bottom(), 0) + kSceneMargin);
}

FlexGridCell* FlexGridWidget::find(int sending, int port, int receiving) const {
  const auto it = cells.find(Key{sending, port, receiving});
  return it == cells.end() ? nullptr : it->second;
}

bool FlexGridWidget::hasCell(int sending, int port, int receiving) const {
  return find(sending, port, receiving) != nullptr;
}

int FlexGridWidget::cellX(int sending, int port, int receiving) const {
  const FlexGridCell* cell = find(sending, port, receiving);
  // itemChange keeps positions whole, so the cast loses nothing.
  return cell ? int(cell->pos().x()) : 0;
}

int FlexGridWidget::cellY(int sending, int port, int receiving) const {
  const FlexGridCell* cell = find(sending, port, receiving);
  return cell ? int(cell->pos().y()) : 0;
}

void FlexGridWidget::selectCell(int sending, int port, int receiving) {
  const Key wanted{sending, port, receiving};
  // Visits every card, so the earlier selection is cleared in the same pass, and a key that
  // matches nothing leaves no card selected.
  for (auto& [key, cell] : cells) cell->setSelected(key == wanted);
  // Not while a press holds a cell (the press selects it, and so may the
  // program it tells): a scroll then replays the press as a move, and the
  // cell would move by the scroll though the mouse did not.
  if (pressed) return;
  // Zero margins scroll just far enough to show the card.
  if (FlexGridCell* cell = find(sending, port, receiving)) ensureVisible(cell, 0, 0);
}

bool FlexGridWidget::isCellSelected(int sending, int port, int receiving) const {
  const FlexGridCell* cell = find(sending, port, receiving);
  return cell && cell->isSelected();
}

QString FlexGridWidget::cellLabel(int sending, int port, int receiving) const {
  const FlexGridCell* cell = find(sending, port, receiving);
  return cell ? cell->labelIn(cell->fontIn(viewport())) : QString();
}

QPoint FlexGridWidget::cellViewCentre(int sending, int port, int receiving) const {
  const FlexGridCell* cell = find(sending, port, receiving);
  // The mapping takes in the current scroll and scaling, so the result is valid only until either
  // changes, and may lie outside the viewport for a card scrolled out of view.
  return cell ? mapFromScene(cell->sceneBoundingRect().center()) : QPoint(-1, -1);
}

FlexGridCell* FlexGridWidget::cellAt(const QPoint& viewPoint) const {
  // Qt lists the topmost item first, so where cards overlap the one in front is returned; lines
  // are passed over.
  for (QGraphicsItem* item : items(viewPoint))
    if (item->type() == FlexGridCell::kType) return static_cast<FlexGridCell*>(item);
  return nullptr;
}

// ---- Lines and scaling ----

void FlexGridWidget::cellMoved(FlexGridCell* cell) {
  if (!cells.count(Key{cell->sending, cell->port, cell->receiving})) return;
  rebuildLine({cell->sending, cell->port});
  fitScene();
}

void FlexGridWidget::rebuildLine(const ChainKey& chain) {
  // The map orders a chain's cells by receiving number, one after another.
  QPainterPath path;
  int points = 0;
  // INT_MIN sorts before every receiving number, so the walk starts at the chain's first card and
  // stops when sending or port changes. Cards 1, 3 and 7 are joined as 1 to 3 to 7; gaps do not
  // matter.
  for (auto it = cells.lower_bound(Key{chain.first, chain.second, INT_MIN});
       it != cells.end() && std::get<0>(it->first) == chain.first &&
       std::get<1>(it->first) == chain.second;
       ++it) {
    const QPointF centre = it->second->sceneBoundingRect().center();
    if (points++ == 0) {
      path.moveTo(centre);
    } else {
      path.lineTo(centre);
    }
  }
  auto line = lines.find(chain);
  // A line needs two ends: when a chain has fewer than two cards, a line left from before is
  // removed from both the scene and the map.
  if (points < 2) {
    if (line != lines.end()) {
      delete line->second;
      lines.erase(line);
    }
    return;
  }
  if (line == lines.end()) {
    auto* item = new QGraphicsPathItem;
    item->setPen(QPen(cardlook::arrowColor(chain.second), kLineWidth, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
    item->setAcceptedMouseButtons(Qt::NoButton);
    // Under the cells, so that the labels stay readable.
    item->setZValue(-1);
    // A line created while lines are hidden starts hidden too.
    item->setVisible(!linesHidden);
    canvas->addItem(item);
    line = lines.emplace(chain, item).first;
  }
  line->second->setPath(path);
}

void FlexGridWidget::hideConnLine(bool hide) {
  linesHidden = hide;
  for (auto& [chain, line] : lines) line->setVisible(!hide);
}

int FlexGridWidget::connLineCount() const { return int(lines.size()); }

void FlexGridWidget::setScaling(int value) {
  scale = std::clamp(value, kMinScaling, kMaxScaling);
  // setTransform replaces the old transform, so scalings do not multiply: 150 gives a factor of
  // 1.5 whatever came before.
  setTransform(QTransform::fromScale(scale / 100.0, scale / 100.0));
}

// ---- Gestures ----

void FlexGridWidget::raiseCell(FlexGridCellCallback callback, const Key& key) {
  if (callback) callback(0, std::get<0>(key), std::get<1>(key), std::get<2>(key), user);
}

void FlexGridWidget::mousePressEvent(QMouseEvent* event) {
  // The view handles the press first, which lets the card under the mouse take it and start a
  // drag.
  QGraphicsView::mousePressEvent(event);
  pressed = false;
  if (event->button() != Qt::LeftButton) return;
  FlexGridCell* cell = cellAt(event->pos());
  if (!cell) return;
  // The key is kept rather than the pointer, because the callback may delete or replace the card
  // before the button is released.
  pressedKey = Key{cell->sending, cell->port, cell->receiving};
  pressedAt = cell->pos();
  // Set before selectCell, which must not scroll while a press is held.
  pressed = true;
  selectCell(cell->sending, cell->port, cell->receiving);
  raiseCell(selectedCallback, pressedKey);
}

void FlexGridWidget::mouseReleaseEvent(QMouseEvent* event) {
  QGraphicsView::mouseReleaseEvent(event);
  if (!pressed || event->button() != Qt::LeftButton) return;
  pressed = false;
  const FlexGridCell* cell =
      find(std::get<0>(pressedKey), std::get<1>(pressedKey), std::get<2>(pressedKey));
  // Reports only a real change of place: a plain click, or a drag that ends where it began, raises
  // nothing, and neither does a card deleted meanwhile.
  if (cell && cell->pos() != pressedAt) raiseCell(movedCallback, pressedKey);
}

void FlexGridWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  QGraphicsView::mouseDoubleClickEvent(event);
  // The release that ends a double click therefore reports no move.
  pressed = false;
  if (event->button() != Qt::LeftButton) return;
  if (FlexGridCell* cell = cellAt(event->pos()))
    raiseCell(editCallback, Key{cell->sending, cell->port, cell->receiving});
}

void FlexGridWidget::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QGraphicsView::wheelEvent(event);
    return;
  }
  event->accept();
  const int delta = event->angleDelta().y();
  if (delta == 0) return;
  const int before = scale;
  // Only the sign of the delta counts, one step for each event. From 295 a step up is clamped to
  // 300 and reported; a further step leaves 300 unchanged and raises nothing.
  setScaling(scale + (delta > 0 ? kWheelStep : -kWheelStep));
  if (scale != before && scaledCallback) scaledCallback(0, scale, user);
}
