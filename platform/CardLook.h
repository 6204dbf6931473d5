// How the program draws a receiving card: its rectangle with the mark and
// hover looks, and the colours of cards and of the arrows between them.
// The card layout view and the free-position grid control both draw
// through these, so the two pictures of one card agree.
#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace cardlook {

// The outline and fill of one card rectangle, shared by every widget that
// draws cards this way. `hover` only shows on an unmarked card.
void paintCard(QPainter* painter, const QRectF& rect, const QColor& fill, bool marked, bool hover);

// Fill colour of a card: by state (0 initial, 1 active, 2 virtual) and, for
// an active card, by its 1-based sending-card number.
QColor fillColor(int state, int sending);
QColor textColor(int state);
// Arrow colour of a 1-based port number; grey beyond the eight known ports.
QColor arrowColor(int port);
// Point size of a card label, from the height of the tallest card drawn.
int labelPointSize(int tallestHeight);

}  // namespace cardlook
