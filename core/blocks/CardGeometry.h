// Card placement across a display: where a card's lines fall in the display
// and in its sending card's picture, the box and origin of a sending-card
// port, the line list a sending card uses to feed its ports, the longest chain
// of any card, and the row order of a grid turned a quarter or three quarters.
#pragma once

#include <cstdint>

#include "core/cards/ImageLineEntry.h"
#include "core/engine/ClockParam.h"

class CCardRecASIC;
class DisplayObject;
class DisplayList;

// The size of the image-line buffer a caller hands to BuildImageLines.
inline constexpr int kMaxImageLines = 65536;
// GetPortBounds: every port of the sending card.
inline constexpr int kAllPorts = 63;
// GetPortOrigin of a port without cards.
inline constexpr int kNoPortOrigin = 65535;

// Maps the card's picture line `index` to display coordinates and a line
// offset; any output pointer may be null. When the board's
// IsLightOrderFront is set, lines are interleaved by scan and break.
// Returns 0 if index lies beyond the card's span height, otherwise 1.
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

// Source origin written into the control data. Grid displays measure it
// from the top-left card of the same sending-card port over all effective
// displays. Irregular displays use the card's own left/top, except that a
// sending card with its look-up table in PSRAM gets (0, 0).
void GetCardSourcePos(const DisplayList& displays, const DisplayObject& display,
                      const CCardRecASIC& card, int& x, int& y);

// Adds the display's line entries for one sending card at out[count] onward;
// out holds kMaxImageLines entries and is never written past. count grows by
// the entries added and is returned. perPortLines picks the per-port form for
// a grid.
int BuildImageLines(const DisplayObject& display, int sendingCardId, bool perPortLines, int& count,
                    ImageLineEntry* out);

// The longest port chain of any card of the display under one clock, in
// driver chips.
int16_t MaxPortChainUnits(const DisplayObject& display, const StructClockParam& clock);

// Re-orders a grid whose display record 0 turns it by 90 or 270 degrees, so
// that its rows follow the turned picture; RestoreFromRotation undoes it.
void RemapForRotation(DisplayObject& display);
void RestoreFromRotation(DisplayObject& display);
