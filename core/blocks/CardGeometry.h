// Card placement across a display: where a card's lines fall in the display
// and in its sending card's picture, the box and origin of a sending-card
// port, the line list a sending card uses to feed its ports, the longest chain
// of any card, and the row order of a grid turned a quarter or three quarters.
#pragma once

#include <cstdint>

#include "core/cards/ImageLineEntry.h"

class CCardRecASIC;
class DisplayObject;
class DisplayList;

// The size of the image-line buffer a caller hands to BuildImageLines.
inline constexpr int kMaxImageLines = 65536;
// GetPortBounds: every port of the sending card.
inline constexpr int kAllPorts = 63;
// GetPortOrigin of a port without cards.
inline constexpr int kNoPortOrigin = 65535;

// Where line `index` of the card's picture lies in its display: x, y and the
// line offset (each optional). With the light order processed in front of the
// card (IsLightOrderFront of its board) the lines interleave by scan and
// break. 0 for a line outside the card's span height, else 1.
int MapImageLine(const CCardRecASIC& card, const DisplayObject& display, int index, int* x, int* y,
                 int* offset);

// Bounding box of the placed cards on one port of a sending card (port
// kAllPorts: any port), moved by the display's position unless it is reset
// or irregular. False, with every output 0, when the port has no card.
bool GetPortBounds(const DisplayObject& display, int sendingCardId, int port, int& x, int& y,
                   int& width, int& height);

// The top-left corner of one port's cards (least x and least y, each taken
// on its own); kNoPortOrigin in both when the port has no card.
void GetPortOrigin(const DisplayObject& display, int sendingCardId, int port, int& x, int& y);

// The card's place in the picture of its sending card as the control data
// uses it: in a grid relative to the top-left card of its sending-card port
// across the context's effective displays; in an irregular display its own
// left and top, or (0, 0) when its sending card keeps the look-up table in
// PSRAM.
void GetCardSourcePos(const DisplayList& displays, const DisplayObject& display,
                      const CCardRecASIC& card, int& x, int& y);

// Adds the display's line entries for one sending card at out[count] onward;
// out holds kMaxImageLines entries and is never written past. count grows by
// the entries added and is returned. perPortLines picks the per-port form for
// a grid.
int BuildImageLines(const DisplayObject& display, int sendingCardId, bool perPortLines, int& count,
                    ImageLineEntry* out);

// The longest port chain of any card of the display, in driver chips.
int16_t MaxPortChainUnits(const DisplayObject& display);

// Re-orders a grid whose display record 0 turns it by 90 or 270 degrees, so
// that its rows follow the turned picture; RestoreFromRotation undoes it.
void RemapForRotation(DisplayObject& display);
void RestoreFromRotation(DisplayObject& display);
