// Maps each output along a port's driver chain to the pixel (and, for some
// chips, the colour) shifted into it. Derived from the module wiring and
// jump tables, the chip class and the card's data layout.
#pragma once

#include <cstdint>
#include <span>

#include "core/engine/ClockParam.h"

class CCardRecASIC;
class DisplayObject;

inline constexpr int kLightOrderEntries = 1024;

// Whether the chip takes its colours in the light order, at the slots the
// board's signal numbers name, so that a new channel assignment travels in it.
bool ChannelsInLightOrder(uint16_t icType);

// Fills the whole block for the card under the clock; positions the card
// does not use are 0.
void BuildLightOrderData(const CCardRecASIC& card, std::span<uint16_t, kLightOrderEntries> out,
                         const DisplayObject& display, const StructClockParam& clock);
