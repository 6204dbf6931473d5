/*
 * Maps a card's state, numbers and size to fixed colours, pens and font sizes; nothing is kept
 * between calls, so equal arguments give equal looks.
 */
#include "platform/CardLook.h"

#include <QPainter>

namespace cardlook {

// The painter is left with this pen and brush. The stroke is centred on the rectangle's edge, so
// the 2-wide mark reaches one unit outside it.
void paintCard(QPainter* painter, const QRectF& rect, const QColor& fill, bool marked, bool hover) {
  QPen pen(QColor(192, 192, 192), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
  QColor brush = fill;
  if (marked) {
    pen = QPen(QColor(235, 39, 110), 2, Qt::DashDotDotLine, Qt::SquareCap, Qt::BevelJoin);
  } else if (hover) {
    QColor penColor = pen.color();
    penColor.setAlpha(205);
    pen.setColor(penColor);
    // This replaces the fill's own alpha instead of scaling it.
    brush.setAlpha(205);
  }
  painter->setPen(pen);
  painter->setBrush(brush);
  painter->drawRect(rect);
}

QColor fillColor(int state, int sending) {
  if (state == 1) {
    switch (sending) {
      case 2:
        return {229, 245, 245};
      case 3:
        return {229, 245, 229};
      case 4:
        return {224, 229, 245};
      default:
        return {245, 245, 245};
    }
  }
  // States other than 1 ignore the sending number, and unknown states look like state 0.
  return state == 2 ? QColor(148, 148, 148) : QColor(250, 250, 250);
}

QColor textColor(int state) {
  if (state == 1) return {40, 63, 132};
  return state == 2 ? QColor(208, 208, 208) : QColor(152, 152, 152);
}

QColor arrowColor(int port) {
  switch (port) {
    case 2:
      return {133, 138, 197};
    case 3:
      return {133, 181, 200};
    case 4:
      return {133, 197, 197};
    case 5:
      return {197, 133, 133};
    case 6:
      return {197, 133, 197};
    case 7:
      return {197, 197, 133};
    case 8:
      return {133, 197, 133};
    default:
      return {133, 133, 133};
  }
}

// Limits are inclusive: 128 gives 12, 127 gives 10.
int labelPointSize(int tallest) {
  if (tallest >= 256) return 14;
  if (tallest >= 128) return 12;
  if (tallest >= 64) return 10;
  return 8;
}

}  // namespace cardlook
