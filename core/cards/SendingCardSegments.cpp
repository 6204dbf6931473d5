/*
 * Turns port areas into the record and segment-list part of a base-data block, and into the time
 * available per line. Writing checks the ports first and then cuts each one again, so a port that
 * does not fit leaves the block untouched. The line period is worked out separately from the same
 * areas, with a piece count of its own that is not held to five.
 */
#include "core/cards/SendingCardSegments.h"

#include <algorithm>

#include "core/cards/SendingCardMath.h"

namespace {

// x1 and y1 lie just outside the area; an empty or inverted area counts as no port.
bool HasArea(const PortArea& a) { return a.x1 > a.x0 && a.y1 > a.y0; }

int SegmentUnit(int widePortMode) { return widePortMode ? 960 : 480; }

int SegmentCount(int width, int widePortMode) {
  const int unit = SegmentUnit(widePortMode);
  // The count byte holds 8 bits.
  return static_cast<uint8_t>((width + unit - 1) / unit);
}

}  // namespace

// Width 1000 in narrow mode with rounding 32 needs 3 pieces; 1000 / 3 = 333 rounds up to 352,
// giving 352, 352 and 296.
bool CutPortSegments(int width, int widePortMode, int rounding, PortSegments* out) {
  *out = PortSegments{};
  if (width <= 0) return true;
  const int count = (width + SegmentUnit(widePortMode) - 1) / SegmentUnit(widePortMode);
  if (count > kMaxSegmentsPerPort) return false;
  out->count = count;
  out->size = RoundUpToMultiple(width / count, rounding);
  for (int i = 0; i < count - 1; ++i) out->widths[i] = out->size;
  out->widths[count - 1] = width - (count - 1) * out->size;
  return true;
}

bool PortAreasFitSegmentLists(const PortBlockCard& card, const PortArea* areas, int count,
                              int rounding) {
  PortSegments unused;
  for (int i = 0; i < count; ++i) {
    if (!HasArea(areas[i])) continue;
    if (!CutPortSegments(areas[i].x1 - areas[i].x0, card.widePortMode, rounding, &unused)) {
      return false;
    }
  }
  return true;
}

bool WritePortRecordsAndSegments(ByteWriter& out, const PortBlockLayout& layout,
                                 const PortBlockCard& card, const PortArea* areas, int firstPort,
                                 int count) {
  // Checking before the loop keeps the block unwritten on failure and lets the result of the later
  // cut be ignored.
  if (!PortAreasFitSegmentLists(card, areas + firstPort, count, layout.rounding)) return false;
  for (int slot = 0; slot < count; ++slot) {
    const int port = firstPort + slot;
    const PortArea& a = areas[port];
    if (!HasArea(a)) continue;
    // A single port is matched by its index in areas, not by its slot, which starts at 0 for
    // firstPort.
    const bool ownOrigin = card.resetCoordinates &&
                           (card.resetCoordinatesPort == 63 || card.resetCoordinatesPort == port);
    const size_t record = layout.recordBase + layout.recordStride * static_cast<size_t>(slot);
    out.PutU16(record + 0, static_cast<uint32_t>(ownOrigin ? 0 : a.x0));
    out.PutU16(record + 2, static_cast<uint32_t>(ownOrigin ? 0 : a.y0));
    out.PutU16(record + 4, static_cast<uint32_t>(a.x1 - a.x0));
    out.PutU16(record + 6, static_cast<uint32_t>(a.y1 - a.y0));

    PortSegments segments;
    CutPortSegments(a.x1 - a.x0, card.widePortMode, layout.rounding, &segments);
    const size_t list = layout.segmentBase + layout.segmentStride * static_cast<size_t>(slot);
    out.PutU8(list, static_cast<uint32_t>(segments.count));
    for (int i = 0; i < segments.count; ++i) {
      const int stored = card.widePortMode ? segments.widths[i] / 2 : segments.widths[i];
      out.PutU16(list + 1 + 2 * static_cast<size_t>(i), static_cast<uint32_t>(stored));
    }
  }
  return true;
}

// With no rows or a frame rate of zero the float division gives an infinity or NaN, which
// FloatToInt32 turns into 0.
int32_t LinePeriodOf(const LinePeriodParams& params, float frameRate, int32_t busy, int32_t rows) {
  const float period = (params.clockHz / frameRate - static_cast<float>(params.overhead) -
                        static_cast<float>(busy)) /
                       static_cast<float>(rows);
  return FloatToInt32(period);
}

// period = (clockHz / frameRate - overhead - busy) / largestRows in float,
// busy = largestArea x 3 / m + largestRows x 24, with largestArea the biggest
// port in pixels, largestRows the biggest port height times its pieces and m
// 2 in wide mode, else 1. Work mode 3 raises the period to at least
// largestSegment x 3 / m + 24.
int32_t ComputeLinePeriod(const LinePeriodParams& params, const PortBlockCard& card,
                          float frameRate, int workMode, const PortArea* areas, int count) {
  const int32_t m = card.widePortMode ? 2 : 1;
  int32_t largestArea = 0, largestRows = 0, largestSegment = 0;
  for (int i = 0; i < count; ++i) {
    const PortArea& a = areas[i];
    if (!HasArea(a)) continue;
    const int32_t w = a.x1 - a.x0;
    const int32_t h = a.y1 - a.y0;
    const int32_t pieces = SegmentCount(w, card.widePortMode);
    // The maxima are taken separately, so area, rows and segment may come from different ports.
    largestArea = std::max(largestArea, w * h);
    largestRows = std::max(largestRows, h * pieces);
    // The count is kept in 8 bits and can wrap to 0, which must not become a divisor.
    if (pieces > 0) {
      largestSegment = std::max(largestSegment, RoundUpToMultiple(w / pieces, params.rounding));
    }
  }
  const int32_t busy = largestArea * 3 / m + largestRows * 24;
  // With the default constants, one port of 512 x 256 at 60 Hz in narrow mode has 2 pieces: rows
  // are 512, busy is 131072 * 3 + 512 * 24 = 405504, and the period is (2083333 - 50000 - 405504)
  // / 512 = 3179.
  int32_t p = LinePeriodOf(params, frameRate, busy, largestRows);
  if (params.workMode3Minimum && workMode == 3) p = std::max(p, largestSegment * 3 / m + 24);
  return p;
}
