// The save road's work on one display.
#pragma once

class DisplayObject;
struct RoadProgress;

// Burns each active card's control data to flash and checks it by reading
// it back; 56 when two attempts both differ. Cards (and, in the search for
// the display's port, ports) that send nothing are passed over, and 51 is
// the result when not one answered; a probe whose reply comes back damaged
// twice ends the save with that failure's code.
// lastPreparedCardRate takes the rate of each card prepared.
int SaveCtrlData(DisplayObject& display, RoadProgress& context, float& lastPreparedCardRate);

// SaveCtrlData, then every parameter group of each active card. The first
// error, or 51 when there is no active card.
int SaveAllCardParams(DisplayObject& display, RoadProgress& context, float& lastPreparedCardRate);
