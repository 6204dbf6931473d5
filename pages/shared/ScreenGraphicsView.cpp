#include "pages/shared/ScreenGraphicsView.h"

#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/corelink/CardChain.h"
#include "app/corelink/DisplayRef.h"

namespace {

constexpr int kFontWeight = 57;
constexpr qreal kZoomStep = 1.15;
constexpr qreal kMinZoom = 0.2;
constexpr qreal kMaxZoom = 2.0;
constexpr qreal kHeadLength = 10;
constexpr qreal kHeadHalfWidth = 5;
// Below this zoom every card shows its numbers as a tooltip.
constexpr qreal kTooltipZoom = 0.8;
// Largest pictures, in pixels, that cards and arrows keep of themselves:
// enough for the cards of a full wall and the arrows between neighbours,
// while long arrows and large cards (few on screen) paint directly.
constexpr int kMaxCardPicture = 80 * 80;
constexpr int kMaxArrowPicture = 4096;
// Room kept between a label and its card's left and right edges.
constexpr qreal kLabelMargin = 4;
// The band above a chained card's label: a Start or End mark and a pixel
// either side.
constexpr qreal kChainBand = 2 * ArrowLineItem::kCircleRadius + 2;

// Whether a picture of what lies in `box` (item units, one pixel of margin
// allowed) may stand in for painting it: the painter draws one unit per
// device pixel, shifted by whole pixels, and the picture is not too large.
bool picturable(const QPainter* painter, const QRectF& box, int maxPixels) {
  const QTransform& t = painter->worldTransform();
  return t.type() <= QTransform::TxTranslate && t.dx() == std::trunc(t.dx()) &&
         t.dy() == std::trunc(t.dy()) && painter->device()->devicePixelRatioF() == 1 &&
         (box.width() + 2) * (box.height() + 2) <= maxPixels;
}

// Shrinks an image to the pixels that are not clear; an image whose
// remaining pixels are all opaque loses its alpha channel, so that drawing
// it is a plain copy. Returns the offset of what is kept.
QPoint trim(QImage* image) {
  int left = image->width(), top = image->height(), right = -1, bottom = -1;
  bool opaque = true;
  for (int y = 0; y < image->height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image->constScanLine(y));
    for (int x = 0; x < image->width(); ++x) {
      if (qAlpha(line[x]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) {
    *image = QImage();
    return {};
  }
  const QRect kept(QPoint(left, top), QPoint(right, bottom));
  for (int y = kept.top(); y <= kept.bottom() && opaque; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image->constScanLine(y));
    for (int x = kept.left(); x <= kept.right() && opaque; ++x) opaque = qAlpha(line[x]) == 255;
  }
  *image = image->copy(kept);
  if (opaque) *image = image->convertToFormat(QImage::Format_RGB32);
  return kept.topLeft();
}

// Takes the picture of what `paint` paints within `box` (item units, one
// pixel of margin allowed) when the item has none, with the render hints
// of `painter`.
template <typename Paint>
void takePicture(const QPainter* painter, cardlook::Picture* picture, const QRectF& box,
                 const Paint& paint) {
  if (picture->valid) return;
  const QRect area = box.toRect().adjusted(-1, -1, 1, 1);
  QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter onImage(&image);
    onImage.setRenderHints(onImage.renderHints(), false);
    onImage.setRenderHints(painter->renderHints(), true);
    onImage.translate(-area.topLeft());
    paint(&onImage);
  }
  picture->origin = area.topLeft() + trim(&image);
  picture->image = image;
  picture->valid = true;
}

// Whether the picture lies wholly on the painter's device: an outline cut
// by the device's edge is painted with slightly different ends.
bool onDevice(const QPainter* painter, const cardlook::Picture& picture) {
  const QTransform& t = painter->worldTransform();
  const QPaintDevice* device = painter->device();
  return QRect(0, 0, device->width(), device->height())
      .contains(QRect(picture.origin, picture.image.size()).translated(int(t.dx()), int(t.dy())));
}

void drawPicture(QPainter* painter, const cardlook::Picture& picture) {
  if (!picture.image.isNull()) painter->drawImage(QPointF(picture.origin), picture.image);
}

QString cardNumbers(int sending, int port, int receiving) {
  return QCoreApplication::translate("ScreenGraphicsView",
                                     "Sending: %1\r\nPort: %2\r\nReceiving: %3")
      .arg(sending)
      .arg(port)
      .arg(receiving);
}

QFont labelFont(qreal pointSize) {
  QFont font(QStringLiteral("Microsoft YaHei UI"));
  font.setPointSizeF(pointSize);
  font.setWeight(kFontWeight);
  font.setItalic(false);
  return font;
}

}  // namespace

// ---- RevCardItem ----

RevCardItem::RevCardItem(int sending, int port, int receiving, int x, int y, int width, int height,
                         int state, QGraphicsItem* parent)
    : QGraphicsObject(parent),
      sid(sending),
      pid(port),
      rid(receiving),
      left(x),
      top(y),
      width(width),
      height(height),
      drawnWidth(width),
      drawnHeight(height),
      cardState(state) {
  setFlags(ItemIsFocusable | ItemIsSelectable | ItemClipsChildrenToShape);
  setAcceptHoverEvents(true);
  setZValue(-1);
}

QRectF RevCardItem::boundingRect() const { return QRectF(0, 0, drawnWidth, drawnHeight); }

void RevCardItem::setDrawnScale(qreal scale) {
  scale = std::max<qreal>(scale, 1);
  const int w = int(std::ceil(width * scale));
  const int h = int(std::ceil(height * scale));
  if (w == drawnWidth && h == drawnHeight) return;
  prepareGeometryChange();
  drawnWidth = w;
  drawnHeight = h;
  refit();
}

qreal RevCardItem::scaleToHoldLabel() const {
  if (!labelItem || width <= 0 || height <= 0) return 1;
  const QRectF box = labelItem->boundingRect();
  const qreal wide = box.width() + 2 * kLabelMargin;
  const qreal high = box.height() + (chained ? kChainBand : 0);
  return std::max({qreal(1), wide / width, high / height});
}

void RevCardItem::setChained(bool on) {
  if (chained == on) return;
  chained = on;
  refit();
}

QPointF RevCardItem::chainPoint() const {
  const QRectF card = boundingRect();
  if (chained && labelItem && labelItem->y() >= kChainBand)
    return QPointF(card.center().x(), std::trunc(labelItem->y() / 2));
  return card.center();
}

QVector<QRectF> RevCardItem::measureWords() const {
  QVector<QRectF> lines;
  if (!labelItem || !labelItem->isVisible()) return lines;
  const QTextDocument* document = labelItem->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    if (!layout) continue;
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QRectF line = layout->lineAt(i).naturalTextRect().translated(layout->position());
      if (line.width() > 0) lines << line.translated(labelItem->pos()).adjusted(-1, 0, 1, 0);
    }
  }
  return lines;
}

void RevCardItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
  const bool hover = option->state.testFlag(QStyle::State_MouseOver);
  // The see-through fill under the mouse would blend differently through
  // a picture, so a hovered card always paints directly.
  if (hover || !picturable(painter, boundingRect(), kMaxCardPicture)) {
    paintFace(painter, hover);
    return;
  }
  if (pictureMarked != marked) picture.valid = false;
  pictureMarked = marked;
  takePicture(painter, &picture, boundingRect(),
              [this](QPainter* onImage) { paintFace(onImage, false); });
  if (onDevice(painter, picture)) {
    drawPicture(painter, picture);
  } else {
    paintFace(painter, false);
  }
}

void RevCardItem::paintFace(QPainter* painter, bool hover) {
  cardlook::paintCard(painter, boundingRect(), fill, marked, hover);
  paintLabel(painter);
}

// The card paints its label, which saves the scene one item per card at
// every repaint. It does so as the scene would paint a device-cached child
// clipped to its parent: the label rendered onto a clear image aligned to
// the device's pixels, then laid over the card within the card's bounds.
void RevCardItem::paintLabel(QPainter* painter) {
  if (!labelItem || !labelItem->isVisible()) return;
  const QTransform device =
      QTransform::fromTranslate(labelItem->x(), labelItem->y()) * painter->worldTransform();
  const QRectF box = labelItem->boundingRect();
  const QRect deviceRect = device.mapRect(box).toRect().adjusted(-1, -1, 1, 1);
  if (deviceRect.isEmpty()) return;
  const qreal ratio = painter->device()->devicePixelRatioF();
  bool reusable = !labelImage.isNull() && labelImage.size() == deviceRect.size() * ratio &&
                  labelImage.devicePixelRatio() == ratio;
  if (reusable) {
    bool invertible = false;
    const QTransform moved = labelDevice.inverted(&invertible) * device;
    reusable = invertible && moved.type() <= QTransform::TxTranslate;
  }
  labelDevice = device;
  if (!reusable) {
    labelImage = QImage(deviceRect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    labelImage.setDevicePixelRatio(ratio);
    labelImage.fill(Qt::transparent);
    QPainter onImage(&labelImage);
    onImage.setRenderHints(onImage.renderHints(), false);
    onImage.setRenderHints(painter->renderHints(), true);
    onImage.setWorldTransform(
        device * QTransform::fromTranslate(-deviceRect.left(), -deviceRect.top()), true);
    QStyleOptionGraphicsItem option;
    option.exposedRect = box.adjusted(-1, -1, 1, 1);
    labelItem->paint(&onImage, &option, nullptr);
  }
  painter->save();
  painter->setClipRect(boundingRect(), Qt::IntersectClip);
  painter->setWorldTransform(QTransform());
  painter->drawImage(deviceRect.topLeft(), labelImage);
  painter->restore();
}

void RevCardItem::setMarked(bool on, bool emitSignal) {
  if (cardState == 1) {
    marked = on;
    if (emitSignal) emitSelected(on);
  } else {
    marked = false;
  }
  update();
}

void RevCardItem::emitSelected(bool on) {
  emit selected(sid, pid, rid, left, top, width, height, on);
}

void RevCardItem::setLabel(int size, QGraphicsTextItem* label) {
  pointSize = size;
  labelItem = label;
  setLabelFont(labelFont(size));
  QTextOption alignment = label->document()->defaultTextOption();
  if (alignment.alignment() != Qt::AlignVCenter) {
    alignment.setAlignment(Qt::AlignVCenter);
    label->document()->setDefaultTextOption(alignment);
  }
  label->setDefaultTextColor(text);
  refit();
}

qreal RevCardItem::viewScale() const {
  if (!scene() || scene()->views().isEmpty()) return 1.0;
  return scene()->views().first()->transform().m11();
}

void RevCardItem::refit() {
  fitLabel();
  words = measureWords();
  updateToolTip();
  labelImage = QImage();
  picture.valid = false;
  update();
}

// Each new font lays the label's text out again, so an unchanged one is
// not set.
void RevCardItem::setLabelFont(const QFont& font) {
  if (labelItem->font() != font) labelItem->setFont(font);
}

void RevCardItem::fitLabel() {
  if (!labelItem) return;
  const qreal scale = viewScale();
  setLabelFont(labelFont(scale < 1 ? pointSize / scale : pointSize));
  const QRectF box = labelItem->boundingRect();
  const qreal freeWidth = drawnWidth - box.width();
  const qreal dx = std::max<qreal>(0, std::trunc(freeWidth / 2));
  // Centred; a chained card's label lower, where the centre leaves less
  // than the band above it.
  const qreal freeHeight = std::max<qreal>(0, drawnHeight - box.height());
  qreal dy = std::trunc(freeHeight / 2);
  if (chained && dy < kChainBand) dy = std::min(kChainBand, freeHeight);
  labelItem->setPos(dx, dy);
}

void RevCardItem::updateToolTip() {
  if (!labelItem || !labelItem->isVisible()) return;
  const bool labelFits = boundingRect().contains(labelItem->boundingRect());
  setToolTip(!labelFits || viewScale() < kTooltipZoom ? cardNumbers(sid, pid, rid) : QString());
}

void RevCardItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event) {
  update();
  QGraphicsObject::hoverEnterEvent(event);
}

void RevCardItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event) {
  update();
  QGraphicsObject::hoverLeaveEvent(event);
}

void RevCardItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    setMarked(true, true);
  } else {
    // Unmarking always; only an active card tells its listener.
    marked = false;
    if (cardState == 1) emitSelected(false);
  }
  update();
  QGraphicsObject::mousePressEvent(event);
}

void RevCardItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  update();
  QGraphicsObject::mouseReleaseEvent(event);
}

// ---- ArrowLineItem ----

ArrowLineItem::ArrowLineItem(RevCardItem* from, RevCardItem* to, const QColor& color,
                             QGraphicsItem* parent, bool first, bool last)
    : QGraphicsLineItem(parent), from(from), to(to), lineColor(color), first(first), last(last) {
  setZValue(2);
  setCacheMode(NoCache);
  layout();
}

void ArrowLineItem::layout() {
  if (!from || !to) return;
  prepareGeometryChange();
  start = mapFromItem(from, from->chainPoint());
  end = mapFromItem(to, to->chainPoint());
  QLineF line(start, end);
  const qreal length = line.length();
  if (length > 0) {
    const QPointF unit = (end - start) / length;
    if (first) line.setP1(start + unit * kCircleRadius);
    if (last) line.setP2(end - unit * kCircleRadius);
  }
  setLine(line);

  arrowHead.clear();
  QLineF shortened = line;
  shortened.setLength(line.length() - kHeadLength);
  const QLineF unit = shortened.unitVector();
  if (unit.isNull() || line.length() == 0) return;
  const QPointF direction = unit.p2() - unit.p1();
  const QPointF base = shortened.p2();
  const QPointF tip = base + direction * kHeadLength;
  const QPointF normal(-direction.y(), direction.x());
  arrowHead << tip << base + normal * kHeadHalfWidth << base - normal * kHeadHalfWidth;
}

QRectF ArrowLineItem::boundingRect() const {
  if (!from || !to) return QRectF();
  QRectF box = QRectF(line().p1(), line().p2())
                   .normalized()
                   .adjusted(-kCircleRadius, -kCircleRadius, kCircleRadius, kCircleRadius);
  // The circles reach past the shortened line; the box holds them whole so
  // that a partial repaint never leaves half a circle behind.
  const QPointF radius(kCircleRadius + 1, kCircleRadius + 1);
  if (first) box |= QRectF(start - radius, start + radius);
  if (last) box |= QRectF(end - radius, end + radius);
  return box;
}

QPainterPath ArrowLineItem::shape() const {
  QPainterPath path = QGraphicsLineItem::shape();
  if (first) path.addEllipse(start, kCircleRadius, kCircleRadius);
  if (last) {
    path.addEllipse(end, kCircleRadius, kCircleRadius);
  } else {
    path.addPolygon(arrowHead);
  }
  return path;
}

void ArrowLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (!from || !to) return;
  // A line between cards one above the other runs through the upper card's
  // words; there the card's fill shows instead, as behind words on a grid.
  const QRectF box = boundingRect();
  // A region of whole units: cheap to cut a few rectangles from at every
  // repaint, where a shape's subtraction cost more than the painting.
  QRegion open(box.toAlignedRect());
  bool cut = false;
  for (const RevCardItem* card : {from, to})
    for (const QRectF& line : card->wordRects()) {
      const QRectF onArrow = mapRectFromItem(card, line);
      if (!onArrow.intersects(box)) continue;
      open -= QRegion(onArrow.toAlignedRect());
      cut = true;
    }
  if (!cut) {
    paintWhole(painter);
    return;
  }
  painter->save();
  painter->setClipRegion(open, Qt::IntersectClip);
  paintWhole(painter);
  painter->restore();
}

void ArrowLineItem::paintWhole(QPainter* painter) {
  // The chain's ends carry words, whose glyphs would blend differently
  // through a picture; they, and long arrows, always paint directly. The
  // line and the head overlap, so each keeps a picture of its own, laid
  // down in the order they are painted.
  const QRectF box = boundingRect();
  bool pictured = !first && !last && picturable(painter, box, kMaxArrowPicture);
  if (pictured) {
    takePicture(painter, &linePicture, box, [this](QPainter* onImage) { paintLine(onImage); });
    takePicture(painter, &headPicture, box, [this](QPainter* onImage) { paintHead(onImage); });
    pictured = onDevice(painter, linePicture) && onDevice(painter, headPicture);
  }
  if (pictured) {
    drawPicture(painter, linePicture);
    drawPicture(painter, headPicture);
    return;
  }
  const bool smooth = painter->testRenderHint(QPainter::Antialiasing);
  const QFont font = painter->font();
  paintArrow(painter);
  painter->setRenderHint(QPainter::Antialiasing, smooth);
  painter->setFont(font);
}

void ArrowLineItem::paintLine(QPainter* painter) const {
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(lineColor, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter->setBrush(Qt::NoBrush);
  painter->drawLine(line());
}

void ArrowLineItem::paintHead(QPainter* painter) const {
  if (arrowHead.isEmpty()) return;
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  painter->setBrush(lineColor);
  painter->drawPolygon(arrowHead, Qt::OddEvenFill);
}

void ArrowLineItem::paintArrow(QPainter* painter) const {
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  painter->setBrush(Qt::NoBrush);
  const auto endCircle = [painter](const QPointF& centre, const QColor& color,
                                   const QString& word) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawEllipse(centre, kCircleRadius, kCircleRadius);
    painter->setPen(Qt::white);
    painter->setFont(labelFont(8));
    painter->drawText(QRectF(centre.x() - kCircleRadius, centre.y() - kCircleRadius,
                             2 * kCircleRadius, 2 * kCircleRadius),
                      Qt::AlignCenter, word);
  };
  if (first)
    endCircle(start, QColor(10, 210, 70, 220),
              QCoreApplication::translate("ScreenGraphicsView", "Start"));
  if (last)
    endCircle(end, QColor(215, 110, 200, 220),
              QCoreApplication::translate("ScreenGraphicsView", "End"));
  paintLine(painter);
  paintHead(painter);
}

// ---- ScreenGraphicsView ----

ScreenGraphicsView::ScreenGraphicsView(QWidget* parent) : QGraphicsView(parent) {
  setCacheMode(CacheBackground);
  // Items leave the painter as they found it (pens and brushes aside,
  // which every item sets before use), so the scene need not save it.
  setOptimizationFlag(DontSavePainterState);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  connect(horizontalScrollBar(), &QScrollBar::sliderMoved, this,
          &ScreenGraphicsView::onScrollSliderMoved);
}

int ScreenGraphicsView::labelPointSize(int tallest) { return cardlook::labelPointSize(tallest); }

void ScreenGraphicsView::setDisplay(DisplayRef* ref) {
  display = ref;
  chainMap.clear();
  drawScale = 1;
  if (ownScene) {
    setScene(nullptr);
    delete ownScene;  // its items with it
  }
  ownScene = new QGraphicsScene(this);
  setScene(ownScene);
  if (display) {
    if (display->getDisplayType() == 1) {
      buildGridCards();
    } else {
      buildFreeCards();
    }
    buildArrows();
  }
  viewport()->update();
}

RevCardItem* ScreenGraphicsView::buildCard(int row, int index, int pointSize) {
  const int state = display->revIsActive(row, index)    ? 1
                    : display->revIsVirtual(row, index) ? 2
                                                        : 0;
  const int sending = display->revGetTransID(row, index) + 1;
  const int port = display->revGetNetport(row, index) + 1;
  const int receiving = display->revGetID(row, index) + 1;
  auto* card = new RevCardItem(sending, port, receiving, display->revGetLeft(row, index),
                               display->revGetTop(row, index), display->revGetWidthUser(row, index),
                               display->revGetHeightUser(row, index), state);
  ownScene->addItem(card);
  card->setTextColor(cardlook::textColor(state));
  card->setFillColor(cardlook::fillColor(state, sending));
  connect(card, &RevCardItem::selected, this, &ScreenGraphicsView::onCardItemSelected);
  auto* label = new QGraphicsTextItem(card);
  // The card paints its label (RevCardItem::paintLabel).
  label->setFlag(QGraphicsItem::ItemHasNoContents);
  // Font and alignment go first, so that the text is laid out once.
  card->setLabel(pointSize, label);
  label->setPlainText(
      tr("Sending: %1\r\nPort: %2\r\nReceiving: %3").arg(sending).arg(port).arg(receiving));
  card->refit();
  return card;
}

void ScreenGraphicsView::buildGridCards() {
  const int rows = display->getRevNumV();
  const int columns = display->getRevNumH();
  int tallest = 0;
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) tallest = std::max(tallest, display->revGetHeightUser(i, j));
  const int size = labelPointSize(tallest);

  QList<RevCardItem*> cards;
  cards.reserve(rows * columns);
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) cards.append(buildCard(i, j, size));
  markChained(cards, true);
  scaleToLabels(cards);

  // Packed: each card right of its left neighbour, each row below the
  // previous row's first card, whatever the library's left and top say.
  int y = 0;
  for (int i = 0; i < rows; ++i) {
    int x = 0;
    int rowHeight = 0;
    for (int j = 0; j < columns; ++j) {
      RevCardItem* card = cards[i * columns + j];
      card->setPos(x, y);
      x += int(card->boundingRect().width()) + 1;
      if (j == 0) rowHeight = int(card->boundingRect().height());
      if (card->state() == 1) chainMap[cardchain::key(card->sending(), card->port())].append(card);
    }
    y += rowHeight + 1;
  }
}

// The cards a chain's arrows will join: those sharing a sending card and
// port with another (only active ones in a grid).
void ScreenGraphicsView::markChained(const QList<RevCardItem*>& cards, bool activeOnly) {
  QMap<QString, int> sizes;
  const auto joins = [activeOnly](const RevCardItem* card) {
    return !activeOnly || card->state() == 1;
  };
  for (const RevCardItem* card : cards)
    if (joins(card)) ++sizes[cardchain::key(card->sending(), card->port())];
  for (RevCardItem* card : cards)
    card->setChained(joins(card) && sizes.value(cardchain::key(card->sending(), card->port())) > 1);
}

// A card smaller than its label would show a strip of clipped words; the
// whole drawing is enlarged by one factor instead, so the wall keeps its
// proportions and the smallest card still reads. A tiny card is helped only
// so far: past 8 times its size it keeps its tooltip.
void ScreenGraphicsView::scaleToLabels(const QList<RevCardItem*>& cards) {
  qreal needed = 1;
  for (const RevCardItem* card : cards) needed = std::max(needed, card->scaleToHoldLabel());
  drawScale = std::min<qreal>(needed, 8);
  if (drawScale == 1) return;
  for (RevCardItem* card : cards) card->setDrawnScale(drawScale);
}

void ScreenGraphicsView::buildFreeCards() {
  const int count = display->getRevNumH();
  int tallest = 0;
  for (int j = 0; j < count; ++j) tallest = std::max(tallest, display->revGetHeightUser(0, j));
  const int size = count > 0 && display->getRevNumV() > 0 ? labelPointSize(tallest) : 8;
  QList<RevCardItem*> cards;
  cards.reserve(count);
  for (int j = 0; j < count; ++j) cards.append(buildCard(0, j, size));
  markChained(cards, false);
  scaleToLabels(cards);
  for (int j = 0; j < count; ++j) {
    RevCardItem* card = cards[j];
    card->setPos(std::round(display->revGetLeft(0, j) * drawScale),
                 std::round(display->revGetTop(0, j) * drawScale));
    chainMap[cardchain::key(card->sending(), card->port())].append(card);
  }
}

void ScreenGraphicsView::buildArrows() {
  for (auto chain = chainMap.begin(); chain != chainMap.end(); ++chain) {
    QList<RevCardItem*> cards = chain.value();
    if (cards.size() < 2) continue;
    std::stable_sort(cards.begin(), cards.end(), [](const RevCardItem* a, const RevCardItem* b) {
      return a->receiving() < b->receiving();
    });
    for (int i = 0; i + 1 < cards.size(); ++i) {
      auto* arrow =
          new ArrowLineItem(cards[i], cards[i + 1], cardlook::arrowColor(cards[i]->port()), nullptr,
                            i == 0, i + 1 == cards.size() - 1);
      ownScene->addItem(arrow);
      cards[i]->update();
      cards[i + 1]->update();
    }
  }
}

void ScreenGraphicsView::setCardSelected(int sending, int port, int receiving, bool on) {
  if (!ownScene) return;
  for (QGraphicsItem* item : ownScene->items()) {
    if (item->type() != RevCardItem::kType) continue;
    auto* card = static_cast<RevCardItem*>(item);
    if (card->sending() == sending && card->port() == port && card->receiving() == receiving)
      card->setMarked(on, false);
  }
}

void ScreenGraphicsView::onCardItemSelected(int sid, int pid, int rid, int x, int y, int w, int h,
                                            bool on) {
  emit cardSelected(sid, pid, rid, x, y, w, h, on);
}

void ScreenGraphicsView::repaintAll() {
  if (scene()) scene()->update();
  viewport()->update();
}

void ScreenGraphicsView::onScrollSliderMoved(int) { repaintAll(); }

void ScreenGraphicsView::wheelEvent(QWheelEvent* event) {
  event->accept();
  if (event->modifiers() != Qt::ControlModifier) return;
  qreal scale = transform().m11();
  scale *= event->angleDelta().y() > 0 ? kZoomStep : 1 / kZoomStep;
  scale = std::clamp(scale, kMinZoom, kMaxZoom);
  setTransform(QTransform::fromScale(scale, scale));
  // The labels keep their on-screen size and the tooltips follow the zoom.
  if (ownScene) {
    for (QGraphicsItem* item : ownScene->items())
      if (item->type() == RevCardItem::kType) static_cast<RevCardItem*>(item)->refit();
    // The scene's extent grows with every label a zoom enlarges, as it
    // would if the scene painted the labels itself.
    ownScene->setSceneRect(ownScene->sceneRect() | ownScene->itemsBoundingRect());
  }
}

void ScreenGraphicsView::mouseMoveEvent(QMouseEvent* event) {
  QGraphicsView::mouseMoveEvent(event);
  repaintAll();
}

void ScreenGraphicsView::mousePressEvent(QMouseEvent* event) {
  QGraphicsView::mousePressEvent(event);
}

void ScreenGraphicsView::mouseReleaseEvent(QMouseEvent* event) {
  QGraphicsView::mouseReleaseEvent(event);
}
