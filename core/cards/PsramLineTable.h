// PSRAM-resident line table of tiled cards, as 12-byte packets. A packet
// tells one sub-sender output which span of a picture line to fetch from the
// picture store; summing the spans per output yields the line period.
#pragma once

#include <cstdint>

#include "core/cards/ImageLineEntry.h"
#include "core/cards/PortAreas.h"

inline constexpr int kLinePacketBytes = 12;
inline constexpr int kLinePacketCapacity = 25000;
inline constexpr int kLineTableOutputs = 4;

// Per output: the pixels its packets deliver, their count and the most
// pixels one of them delivers.
struct OutputStatistics {
  int32_t pixels[kLineTableOutputs] = {};
  int32_t packets[kLineTableOutputs] = {};
  int32_t largest[kLineTableOutputs] = {};
};

// What the line table needs of the card.
struct LineTableCard {
  int widePortMode = 0;
  int resetCoordinates = 0;
  uint8_t resetCoordinatesPort = 0;  // 63: every port
  int32_t frameStride4 = 0;
  uint8_t outputOf[kPortAreaCount] = {};  // the card's output of each net port
};

// Fills packet (kLinePacketBytes) with the next piece of line for net port
// p, whose area is area, and advances the line's consumedCount. Returns the
// pixels the packet delivers.
int BuildPsramLinePacket(const LineTableCard& card, uint8_t* packet, const ImageBounds& bounds,
                         const PortArea& area, int p, ImageLineEntry& line);

// Builds the table of the four net ports of slice into packets (room for
// capacity packets) and statistics. Returns the table's length in bytes, or
// -1 when it needs more than capacity packets: a cut table must not reach a
// card.
int BuildPsramLineTable(const LineTableCard& card, uint8_t* packets, int capacity,
                        OutputStatistics& statistics, const PortArea* areas, const int32_t* slice,
                        ImageLineEntry* lines, int lineCount, const ImageBounds& bounds);
