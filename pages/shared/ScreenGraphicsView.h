// Draws a display's receiving cards as labelled boxes, with arrows along
// each port chain in cable order; a left click marks a card, any other
// button unmarks it. The display is read through a DisplayRef when set
// and never modified.
//
// Every geometry the picture needs (label font and place, tooltips, arrow
// lines, circles and heads) is computed when an item is built or the zoom
// changes, so paint only draws and never schedules another paint.
//
// The largest wall (2,048 cards) must repaint whole within a frame. While
// the view shows one unit per pixel, cards and short arrows therefore keep
// a picture of themselves and paint by copying it; the copy holds the same
// pixels that direct painting gives there. Under any other zoom they paint
// directly.
#pragma once

#include <QGraphicsLineItem>
#include <QGraphicsObject>
#include <QGraphicsView>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QVector>

#include "platform/CardLook.h"

class DisplayRef;
class QGraphicsTextItem;

namespace cardlook {

// A picture an item keeps of itself: only the pixels it paints, and where
// the picture's top-left corner lies in item units.
struct Picture {
  QImage image;
  QPoint origin;
  bool valid = false;
};

}  // namespace cardlook

class RevCardItem : public QGraphicsObject {
  Q_OBJECT

 public:
  static constexpr int kType = 65537;

  RevCardItem(int sending, int port, int receiving, int x, int y, int width, int height, int state,
              QGraphicsItem* parent = nullptr);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
  int type() const override { return kType; }

  // Applies `marked` to an active card only, emitting when `emitSignal`;
  // an inactive card is forced to unmarked and emits nothing.
  void setMarked(bool marked, bool emitSignal);
  void setLabel(int pointSize, QGraphicsTextItem* label);
  void setFillColor(const QColor& color) {
    fill = color;
    picture.valid = false;
  }
  void setTextColor(const QColor& color) {
    text = color;
    picture.valid = false;
  }
  // Sizes and places the label for the current zoom and sets the tooltip.
  void refit();
  // Draws the card `scale` times its size (at least 1); what it reports
  // stays its own size and place.
  void setDrawnScale(qreal scale);
  // How many times its size the card must be drawn to hold its label, off
  // its edges, and for a chained card the band above it.
  qreal scaleToHoldLabel() const;
  // A card of a chain keeps a band above its label, where the chain's line
  // and its Start or End mark run clear of the words.
  void setChained(bool on);
  bool isChained() const { return chained; }
  // Where the chain's lines meet the card: the middle of that band, or the
  // centre of a card drawn too small to hold it.
  QPointF chainPoint() const;
  // Where the label's words stand, one rectangle a line of text (a pixel
  // wider either side), in the card's coordinates: a chain's line keeps out.
  const QVector<QRectF>& wordRects() const { return words; }

  int sending() const { return sid; }
  int port() const { return pid; }
  int receiving() const { return rid; }
  int state() const { return cardState; }
  bool isMarked() const { return marked; }
  int labelPointSize() const { return pointSize; }
  QGraphicsTextItem* label() const { return labelItem; }
  QColor fillColor() const { return fill; }
  QColor textColor() const { return text; }
  // Horizontal scale of the first view of the scene; 1 without one.
  qreal viewScale() const;

 signals:
  void selected(int sid, int pid, int rid, int x, int y, int w, int h, bool selected);

 protected:
  void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
  void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  void setLabelFont(const QFont& font);
  void fitLabel();
  // The words' rectangles of the label as fitLabel left it.
  QVector<QRectF> measureWords() const;
  void updateToolTip();
  void paintFace(QPainter* painter, bool hover);
  void paintLabel(QPainter* painter);
  void emitSelected(bool on);

  int sid, pid, rid;
  int left, top, width, height;
  // The size drawn, the card's own unless its label needs more room.
  int drawnWidth, drawnHeight;
  int cardState;
  int pointSize = 10;
  bool marked = false;
  bool chained = false;
  QColor text{208, 208, 208};
  QColor fill{148, 148, 148};
  QGraphicsTextItem* labelItem = nullptr;
  // The label as last rendered and the device transform it was rendered
  // for, reused while the view only scrolls; the whole unhovered card at one
  // unit per pixel, and the mark it shows.
  QImage labelImage;
  QTransform labelDevice;
  // Measured at each fit, as the label's font and place change only then.
  QVector<QRectF> words;
  cardlook::Picture picture;
  bool pictureMarked = false;
};

class ArrowLineItem : public QObject, public QGraphicsLineItem {
  Q_OBJECT

 public:
  static constexpr int kType = 65539;
  static constexpr qreal kCircleRadius = 14;

  ArrowLineItem(RevCardItem* from, RevCardItem* to, const QColor& color,
                QGraphicsItem* parent = nullptr, bool first = false, bool last = false);

  QRectF boundingRect() const override;
  QPainterPath shape() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
  int type() const override { return kType; }

  RevCardItem* fromCard() const { return from; }
  RevCardItem* toCard() const { return to; }
  QColor color() const { return lineColor; }
  bool isFirst() const { return first; }
  bool isLast() const { return last; }
  QPolygonF head() const { return arrowHead; }
  // The chain ends' circle centres, in the arrow's coordinates.
  QPointF startPoint() const { return start; }
  QPointF endPoint() const { return end; }

 private:
  // Computes the line, the circles and the head from the two cards.
  void layout();
  // The arrow as paint() draws it outside the cards' words.
  void paintWhole(QPainter* painter);
  void paintArrow(QPainter* painter) const;
  void paintLine(QPainter* painter) const;
  void paintHead(QPainter* painter) const;

  RevCardItem* from;
  RevCardItem* to;
  QColor lineColor;
  bool first, last;
  QPointF start, end;
  QPolygonF arrowHead;
  // The line and the head at one unit per pixel.
  cardlook::Picture linePicture, headPicture;
};

class ScreenGraphicsView : public QGraphicsView {
  Q_OBJECT

 public:
  explicit ScreenGraphicsView(QWidget* parent = nullptr);

  // Rebuilds the scene from the display (the view does not own it; null
  // shows an empty canvas).
  void setDisplay(DisplayRef* display);
  // Marks (or unmarks) every card with these 1-based numbers, silently.
  void setCardSelected(int sending, int port, int receiving, bool selected);

  // The chains by "sending_port", each in build order.
  const QMap<QString, QList<RevCardItem*>>& chains() const { return chainMap; }
  // Point size of every label: from the tallest card of the display.
  static int labelPointSize(int tallestHeight);
  // The cards are drawn this many times their size: 1 unless a card is too
  // small for its label, then as much as the smallest needs, at most 8.
  qreal drawnScale() const { return drawScale; }

 signals:
  void cardSelected(int sid, int pid, int rid, int x, int y, int w, int h, bool selected);

 public slots:
  void onScrollSliderMoved(int position);

 private slots:
  void onCardItemSelected(int sid, int pid, int rid, int x, int y, int w, int h, bool selected);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void buildGridCards();
  void buildFreeCards();
  void buildArrows();
  RevCardItem* buildCard(int row, int index, int pointSize);
  // Draws every card at one scale that lets the smallest hold its label.
  void markChained(const QList<RevCardItem*>& cards, bool activeOnly);
  void scaleToLabels(const QList<RevCardItem*>& cards);
  void repaintAll();

  DisplayRef* display = nullptr;
  QMap<QString, QList<RevCardItem*>> chainMap;
  QGraphicsScene* ownScene = nullptr;
  qreal drawScale = 1;
};
