// The write road's work on one display: the short control data of every
// active card, and every parameter group of every active card, each group
// once to the screen or card by card as its decision says.
#pragma once

class DisplayObject;
class DisplayList;
struct RoadProgress;

// Wait after the short control data of a display's cards.
inline constexpr int kCtrlBlocksWaitMs = 100;
// The short control data: the head of the control block, RAM address 0.
inline constexpr int kShortCtrlDataSize = 19;

// The first kShortCtrlDataSize bytes of each active card's control data to
// RAM 0 of that card, addressed on all ports of its sending card when
// senderAllPorts, else to the card alone; then the wait. Stops at the first
// failure.
int WriteCtrlBlocks(DisplayObject& display, bool senderAllPorts, const DisplayList& displays);

// Reads the port count of the display's first active card (work modes 2 and
// 3 only) into every display record; a failed read changes nothing.
void DetectPortCount(DisplayObject& display);

// Every parameter group of every active card: the decisions first, then the
// port count when the library decides it, then the first pass card by card
// and the second pass. 51 without an active card; else the first writer's
// failure, or 0. The blocks come from context's memo.
int WriteAllCardParams(DisplayObject& display, RoadProgress& context);
