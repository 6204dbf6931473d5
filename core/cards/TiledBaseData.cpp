/*
 * Lays out the base-data block through one ByteWriter, whose ok() is the final result. The card is
 * both input and output: its tile size is set first, and ClampBaseDataWords runs on it before the
 * flag byte and the two words are read. lookupTableInPsram picks the road: either the output
 * statistics feed the period and the packet counts, or the port areas feed the records, segments
 * and period.
 */
#include "core/cards/TiledBaseData.h"

#include <algorithm>

#include "core/cards/SendingBaseData.h"
#include "core/cards/SendingCardMath.h"
#include "core/cards/SendingCardSegments.h"
#include "core/protocol/ByteWriter.h"

namespace {

constexpr int32_t kTileSize = 180;
constexpr uint8_t kFixedWords[7] = {0xFF, 0xFF, 0x13, 0x19, 0x00, 0x19, 0x00};

// A non-positive operand gives 0, so an empty picture has no tiles; 400 over 180 gives 3.
int32_t CeilDiv(int32_t a, int32_t b) { return b > 0 && a > 0 ? (a + b - 1) / b : 0; }

// An exact fit keeps the full tile: 360 over 180 gives 180, while 361 leaves 1, which is rounded
// up to 4.
int32_t LastTile(int32_t size, int32_t tile) {
  const int32_t rest = tile > 0 ? size % tile : 0;
  return rest == 0 ? tile : RoundUpToMultiple(rest, 4);
}

uint8_t TiledRotationCode(int rotation) {
  switch (rotation) {
    case 90:
      return 0x01;
    case 180:
      return 0x82;
    case 270:
      return 0x03;
    default:
      return 0x80;
  }
}

bool HasArea(const PortArea& a) { return a.x1 > a.x0 && a.y1 > a.y0; }

}  // namespace

// With no packets on any output the period stays 0xFFFFFF. In wide port mode m = 2 halves the
// pixel cost: 1000 pixels in 4 packets cost 3096 cycles with m = 1 and 1596 with m = 2.
int32_t PsramLinePeriod(const CardTransFields& card, int workMode,
                        const OutputStatistics& statistics) {
  const int32_t m = card.widePortMode ? 2 : 1;
  int32_t period = 0xFFFFFF;
  for (int o = 0; o < kLineTableOutputs; ++o) {
    const int32_t packets = statistics.packets[o];
    if (packets <= 0) continue;
    const int32_t busy = statistics.pixels[o] * 3 / m + packets * 24;
    int32_t term = LinePeriodOf(LinePeriodParams{}, card.frameRate, busy, packets);
    if (workMode == 3) term = std::max(term, statistics.largest[o] * 3 / m + 24);
    period = std::min(period, term);
  }
  return period;
}

bool BuildTiledBaseData(CCardTransBase& card, int workMode, uint8_t* block,
                        const ImageBounds& bounds, const PortArea* areas,
                        const OutputStatistics& statistics, const int32_t* slice, int rotation,
                        int32_t pictureHeight) {
  card.tileWidth = kTileSize;
  card.tileHeight = kTileSize;
  ByteWriter out(block, kTiledBlockBytes);
  const int32_t w = bounds.right - bounds.left;
  const int32_t h = bounds.bottom - bounds.top;
  out.PutU16(0, static_cast<uint32_t>(bounds.left));
  out.PutU16(2, static_cast<uint32_t>(bounds.top));
  out.PutU16(4, static_cast<uint32_t>(w));
  out.PutU16(6, static_cast<uint32_t>(h));

  // The picture store is split into m parts of at most 1024 pixels' width.
  const int32_t parts = std::max(CeilDiv(w, 1024), 1);
  const int shift = card.lookupTableInPsram ? 4 : 2;
  out.PutU8(8, static_cast<uint32_t>(((card.imageWidth4 - w) << shift) + parts - 1) & 0xFF);
  int32_t unit = 960, last = card.imageWidth4;
  if (parts > 1) {
    // Units are cut down to a multiple of 4 and the last part takes the rest: 2500 pixels in 3
    // parts give 832, 832 and 836.
    unit = card.imageWidth4 / parts / 4 * 4;
    last = card.imageWidth4 - (parts - 1) * unit;
  }
  out.PutU16(9, static_cast<uint32_t>(unit - 1));
  out.PutU16(11, static_cast<uint32_t>(last - 1));
  out.PutU16(16, static_cast<uint32_t>(card.imageWidth4 / 2));

  int32_t period = 0;
  if (card.lookupTableInPsram) {
    period = PsramLinePeriod(card, workMode, statistics);
  } else {
    const PortBlockCard settings = card.PortBlockSettings();
    PortArea used[kLineTableOutputs] = {};
    for (int k = 0; k < kLineTableOutputs; ++k) {
      const int p = std::clamp(slice[k], 0, kPortAreaCount - 1);
      if (!HasArea(areas[p])) continue;
      used[k] = areas[p];
      // The mapped output, not the slice position k, picks the place in the block: output 2 has
      // its records at 35. The mask works as a modulo only while kLineTableOutputs is a power of
      // two.
      const int o = card.MapNetPort(p) & (kLineTableOutputs - 1);
      PortBlockLayout layout;
      layout.recordBase = 19 + 8 * static_cast<size_t>(o);
      layout.segmentBase = 67 + kSegmentListBytes * static_cast<size_t>(o);
      layout.rounding = 4;
      // Failing here leaves the block partly filled, so the caller must not use it after false.
      if (!WritePortRecordsAndSegments(out, layout, settings, areas, p, 1)) return false;
    }
    period = ComputeLinePeriod(LinePeriodParams{}, settings, card.frameRate, workMode, used,
                               kLineTableOutputs);
  }
  // The packet counts follow the port lists, which can never reach them.
  for (int o = 0; o < kLineTableOutputs; ++o) {
    const int32_t packets = card.lookupTableInPsram ? statistics.packets[o] : 0;
    out.PutU16(112 + 2 * static_cast<size_t>(o), static_cast<uint32_t>(packets));
  }
  ClampBaseDataWords(card);
  out.PutU8(133, BaseDataFlagByte(card));
  out.PutU16(134, static_cast<uint32_t>(period / 8));
  out.PutU16(136, static_cast<uint32_t>(card.baseDataWordA));
  out.PutU16(138, static_cast<uint32_t>(card.baseDataWordB));
  out.PutBytes(140, kFixedWords, sizeof kFixedWords);

  const int32_t halfStride = card.frameStride4 / 2;
  const int32_t columns = CeilDiv(w, card.tileWidth);
  const int32_t rows = CeilDiv(h, card.tileHeight);
  // Bits 8 to 13 of the half stride share this byte with the rotation code, and the low byte
  // follows at 198. A half stride of 1024 adds 0x10, so rotation 90 gives 0x11.
  out.PutU8(197, static_cast<uint32_t>(TiledRotationCode(rotation) | ((halfStride >> 6) & 0xFC)));
  out.PutU8(198, static_cast<uint32_t>(halfStride & 0xFF));
  out.PutU8(199, static_cast<uint32_t>((columns * rows) & 0xFF));
  out.PutU8(200, static_cast<uint32_t>(columns & 0xFF));
  out.PutU8(201, static_cast<uint32_t>(rows & 0xFF));
  out.PutU8(202, static_cast<uint32_t>(card.tileWidth & 0xFF));
  out.PutU8(203, static_cast<uint32_t>(LastTile(w, card.tileWidth) & 0xFF));
  out.PutU8(204, static_cast<uint32_t>(LastTile(h, card.tileHeight) & 0xFF));
  out.PutU16(205, static_cast<uint32_t>(pictureHeight));
  return out.ok();
}
