// The light-order block: for every position of a port's shift chain, the
// picture pixel (and colour) that is shifted out there. Where the module's
// wiring tables, the driver chip's kind and the card's data layout meet.
#pragma once

#include <cstdint>

class CCardRecASIC;
class DisplayObject;

inline constexpr int kLightOrderEntries = 1024;

// Fills out[kLightOrderEntries] for the card (entries it does not set are 0).
void BuildLightOrderData(const CCardRecASIC& card, uint16_t* out, const DisplayObject& display);
