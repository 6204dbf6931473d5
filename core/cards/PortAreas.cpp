/*
 * Turns raw port rectangles into areas relative to one picture origin, then lists which picture
 * lines those ports fetch. Normalisation comes first: it limits sizes, fills unusable entries,
 * finds the bounds and shifts the areas by them. The look-up table builder relies on that shift,
 * because it subtracts the bounds' top from each line before testing it against an area. It also
 * records the matching ports in the lines themselves, where later users can read them.
 */
#include "core/cards/PortAreas.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "core/cards/SendingCardMath.h"

namespace {

bool HasArea(const PortArea& a) { return a.x1 > a.x0 && a.y1 > a.y0; }

bool NeedsReplacing(const PortArea& a, bool aligned) {
  // The plain form keeps zero-sized entries and replaces just the inverted ones.
  return aligned ? (a.x1 <= a.x0 || a.y1 <= a.y0) : (a.x1 < a.x0 || a.y1 < a.y0);
}

}  // namespace

int32_t PortAreaPixelLimit(int widePortMode, int workMode) {
  // 655360 pixels, or 1310720 in wide port mode; work mode 3 brings them to 327680 and 655360.
  const int32_t limit = widePortMode ? 0x140000 : 0xA0000;
  return workMode == 3 ? limit / 2 : limit;
}

ImageBounds NormalizePortAreaTable(const PortAreaOptions& options, int n, PortArea* areas,
                                   int16_t rotation, AlignedPictureSize* aligned) {
  n = std::clamp(n, 0, kPortAreaCount);
  const int32_t limit = PortAreaPixelLimit(options.widePortMode, options.workMode);

  for (int i = 0; i < n; ++i) {
    PortArea& a = areas[i];
    // Areas that are not empty grow to at least 64 by 16 pixels.
    if (a.x1 > a.x0 && a.x1 < a.x0 + 64) a.x1 = a.x0 + 64;
    if (a.y1 > a.y0 && a.y1 < a.y0 + 16) a.y1 = a.y0 + 16;
    // Only real areas are capped: an empty entry is replaced below anyway,
    // and its size product (65535 squared for the write path's marker) does
    // not fit 32 bits.
    if (HasArea(a)) {
      const int64_t pixels = static_cast<int64_t>(a.x1 - a.x0) * (a.y1 - a.y0);
      // Too many pixels cost rows, not width. With a limit of 327680, a 1920 wide area keeps
      // 327680 / 1920 = 170 rows.
      if (pixels > limit) a.y1 = a.y0 + limit / (a.x1 - a.x0);
    }
  }

  int reference = -1;
  int32_t left = 0xFFFF, top = 0xFFFF, right = 0, bottom = 0;
  for (int i = 0; i < n; ++i) {
    const PortArea& a = areas[i];
    // The last real area wins and later fills the unusable entries. The extents below treat the
    // two axes separately, so an area with width but no height still widens the picture.
    if (HasArea(a)) reference = i;
    if (a.x1 > a.x0) {
      left = std::min(left, a.x0);
      right = std::max(right, a.x1);
    }
    if (a.y1 > a.y0) {
      top = std::min(top, a.y0);
      bottom = std::max(bottom, a.y1);
    }
  }
  if (reference < 0) {
    // This writes entry 0 even when n is 0, so the array needs room for at least one area.
    areas[0] = PortArea{0, 0, 64, 16};
    left = top = 0;
    right = 64;
    bottom = 16;
    reference = 0;
  }
  for (int i = 0; i < n; ++i) {
    if (NeedsReplacing(areas[i], options.aligned)) areas[i] = areas[reference];
  }

  ImageBounds bounds{left, top, right, bottom};
  if (options.shapeBounds) {
    if (rotation != 0 && rotation != 180) {
      // Both lines read the unturned extents, not bounds, so the first assignment cannot disturb
      // the second. 1920x1080 at the origin becomes right 1080, bottom 1920.
      bounds.right = left + (bottom - top);
      bounds.bottom = top + (right - left);
    }
    bounds.right = std::min(bounds.right, 4096);
    bounds.bottom = std::min(bounds.bottom, 4096);
    if (!options.aligned) {
      bounds.right = bounds.left + RoundUpToMultiple(bounds.right - bounds.left, 4);
    }
  }

  const int32_t widthUnit = options.widePortMode ? 8 : 4;
  for (int i = 0; i < n; ++i) {
    PortArea& a = areas[i];
    a.x0 -= bounds.left;
    a.x1 -= bounds.left;
    a.y0 -= bounds.top;
    a.y1 -= bounds.top;
    // Adding 4 makes the remainder positive for negative edges too: 6 moves to 4, and -3 to -4.
    if (options.aligned || options.alignLeftEdges) a.x0 -= ((a.x0 % 4) + 4) % 4;
    // Done after the left edge has moved, so the width counts the pixels gained there. With a unit
    // of 4, an area from 6 to 105 becomes 4 to 105, width 101, and ends at 108.
    if (options.roundWidths) a.x1 = a.x0 + RoundUpToMultiple(a.x1 - a.x0, widthUnit);
  }

  if (aligned) {
    const int32_t w = bounds.right - bounds.left;
    const int32_t h = bounds.bottom - bounds.top;
    const bool turned = rotation != 0 && rotation != 180;
    aligned->imageWidth4 = RoundUpToMultiple(w, 4);
    // With shaped bounds, this swap undoes the one made for the rotation and gives the unturned
    // picture size.
    aligned->pictureWidth = turned ? h : w;
    aligned->pictureHeight = turned ? w : h;
    aligned->frameStride4 = RoundUpToMultiple(aligned->pictureWidth, 4);
  }
  return bounds;
}

int BuildImageLookupTable(const LookupTableOptions& options, uint32_t* out,
                          const ImageBounds& bounds, const PortArea* areas,
                          const int32_t* portOrder, int n, ImageLineEntry* lines, int lineCount) {
  n = std::clamp(n, 0, kPortAreaCount);
  lineCount = std::max(lineCount, 0);

  auto portOf = [&](int slot) { return std::clamp(portOrder[slot], 0, kPortAreaCount - 1); };

  int64_t rounds = 0;
  std::vector<uint64_t> keys;
  for (int k = 0; k < n; ++k) {
    const int p = portOf(k);
    const PortArea& a = areas[p];
    keys.clear();
    int32_t smallest = 0, largest = 0;
    bool any = false;
    for (int i = 0; i < lineCount; ++i) {
      const int32_t y = lines[i].lineY - bounds.top;
      if (y < a.y0 || y >= a.y1) continue;
      // Bits are added and never cleared, so the caller decides what the masks hold beforehand.
      lines[i].portMask |= 1u << p;
      keys.push_back((static_cast<uint64_t>(static_cast<uint16_t>(lines[i].lineTag)) << 32) |
                     static_cast<uint32_t>(y));
      smallest = any ? std::min(smallest, y) : y;
      largest = any ? std::max(largest, y) : y;
      any = true;
    }
    std::sort(keys.begin(), keys.end());
    // Lines with the same tag and row count once.
    const int64_t distinct = std::unique(keys.begin(), keys.end()) - keys.begin();
    rounds = std::max(rounds, distinct);
    // Gaps between rows count as well: rows 10, 12 and 15 are 3 distinct lines but span 6 rounds.
    if (any && largest > smallest) rounds = std::max<int64_t>(rounds, largest - smallest + 1);
  }
  if (rounds == 0) return 0;

  // The lines of each slot's port in list order, after the masks above.
  std::vector<std::vector<int>> slotLines(n);
  for (int k = 0; k < n; ++k) {
    const uint32_t bit = 1u << portOf(k);
    for (int i = 0; i < lineCount; ++i) {
      if (lines[i].portMask & bit) slotLines[k].push_back(i);
    }
  }

  int entries = 0;
  std::unordered_set<uint32_t> seen;
  // Round r takes the r-th line of each slot in turn, so the ports' lines are interleaved. A slot
  // that has run out is skipped.
  for (int64_t r = 0; r < rounds && entries < kLookupTableMaxEntries; ++r) {
    for (int k = 0; k < n; ++k) {
      if (r >= static_cast<int64_t>(slotLines[k].size())) continue;
      const int p = portOf(k);
      const ImageLineEntry& line = lines[slotLines[k][static_cast<size_t>(r)]];
      uint32_t outputMask = 0;
      for (int j = 0; j < n; ++j) {
        if (line.portMask & (1u << portOf(j))) {
          outputMask |= 1u << (options.netPortMap[portOf(j)] & 31);
        }
      }
      const bool ownOrigin = options.resetCoordinates && (options.resetCoordinatesPort == 63 ||
                                                          options.resetCoordinatesPort == p);
      // The areas are already relative to the bounds' top, the line is not:
      // a port with its own origin counts from its area's first row.
      const int32_t row = line.lineY - bounds.top - (ownOrigin ? areas[p].y0 : 0);
      // Tag from bit 24, outputs from bit 12, row below. Tag 2, outputs 0 and 1, and row 5 give
      // 0x02003005. An output number of 12 or more reaches into the tag's bits.
      const uint32_t entry =
          ((static_cast<uint32_t>(static_cast<int32_t>(line.lineTag)) * 4096u + outputMask) *
           4096u) +
          static_cast<uint32_t>(row);
      if (entry == 0xFFFFFFFFu || entries >= kLookupTableMaxEntries) continue;
      // A line shared by several ports names all their outputs in one entry, so meeting it again
      // through another slot adds nothing, unless an own origin changes its row.
      if (!seen.insert(entry).second) continue;
      out[entries++] = entry;
    }
  }
  return entries * 4;
}
