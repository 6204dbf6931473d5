// TEMPORARY SEAM: the timing preparation, the wave-code builder and the
// control-data builder of a receiving card, until their own files land.
// Every writer and road calls them only through these three names.
#pragma once

#include <cstdint>

class CCardRecASIC;
class DisplayObject;
class DisplayList;

inline constexpr int kWaveCodeBlockCount = 16;

void PrepareCardTiming(const CCardRecASIC& card, DisplayObject& display);
int BuildCardWaveData(const CCardRecASIC& card, const DisplayObject& display, uint8_t* buffer,
                      uint16_t* blockOffsets, int32_t* blockSizes, uint8_t* loopCounts);
void BuildCardControlData(const CCardRecASIC& card, uint8_t* out, DisplayObject& display,
                          const DisplayList& displays);
