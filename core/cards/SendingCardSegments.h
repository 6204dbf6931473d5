// What the base-data blocks of several sending-card classes have in common: a
// record for each port, each port's list of segments, and the line period.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/cards/PortAreas.h"
#include "core/protocol/ByteWriter.h"

inline constexpr int kSegmentListBytes = 11;
inline constexpr int kMaxSegmentsPerPort = 5;

// The card settings the port pieces depend on.
struct PortBlockCard {
  int widePortMode = 0;
  int resetCoordinates = 0;
  uint8_t resetCoordinatesPort = 0;  // 63: every port
};

// A port cut into segments: count pieces, the first count - 1 of size pixels
// and the last holding the rest, so the count always matches the widths.
struct PortSegments {
  int count = 0;
  int size = 0;
  int widths[kMaxSegmentsPerPort] = {};
};

// Cuts a port of width pixels: L = 960 in wide mode, else 480; count =
// ceiling(width / L); size = width / count rounded up to a multiple of
// rounding. False when more than five pieces are needed: such a port does not
// fit its 11-byte list.
bool CutPortSegments(int width, int widePortMode, int rounding, PortSegments* out);

// Where a block keeps its port records and segment lists.
struct PortBlockLayout {
  size_t recordBase = 0;
  size_t recordStride = 8;
  size_t segmentBase = 0;
  size_t segmentStride = kSegmentListBytes;
  int rounding = 32;
};

// True when every port among the first count with an area fits five segments.
bool PortAreasFitSegmentLists(const PortBlockCard& card, const PortArea* areas, int count,
                              int rounding);

// Writes the record (x, y, width, height) and the segment list of each port
// firstPort .. firstPort + count - 1 that has an area, to slots 0 .. count - 1.
// Widths are stored halved in wide mode. False, with nothing written, when a
// port needs more than five segments.
bool WritePortRecordsAndSegments(ByteWriter& out, const PortBlockLayout& layout,
                                 const PortBlockCard& card, const PortArea* areas, int firstPort,
                                 int count);

// The constants of the line-period formula.
struct LinePeriodParams {
  float clockHz = 125000000.0f;
  int32_t overhead = 50000;
  bool workMode3Minimum = true;
  int rounding = 32;
};

// The period of one line: (clockHz / frameRate - overhead - busy) / rows in
// single precision, truncated.
int32_t LinePeriodOf(const LinePeriodParams& params, float frameRate, int32_t busy, int32_t rows);

// The line period P over the ports with an area (see the formula in the
// source); the blocks hold P / 8.
int32_t ComputeLinePeriod(const LinePeriodParams& params, const PortBlockCard& card,
                          float frameRate, int workMode, const PortArea* areas, int count);
