/*
 * Assembles the two fixed-layout blocks that describe a picture and its ports to a sending card.
 * Both builders take the same path: picture bounds, mode bytes, port records with their segment
 * lists, then the line period and the two clamped words. The port step can fail, and the builder
 * then returns before it changes the card. Slots of ports without an area are skipped, which is
 * why the block has to arrive zeroed.
 */
#include "core/cards/SendingBaseData.h"

#include <algorithm>

#include "core/cards/SendingCardMath.h"
#include "core/cards/SendingCardSegments.h"
#include "core/protocol/ByteWriter.h"

namespace {

constexpr int kEasyPortSlots = 6;
constexpr int kGeneralPortSlots = 4;

constexpr uint8_t kEasyFixedTail[52] = {
    0xFF, 0xFF, 0x13, 0x19, 0x00, 0x19, 0x00, 0x00, 0x00, 0x00, 0x4C, 0xC8, 0x31,
    0x63, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x31, 0x00, 0x63, 0x47, 0xF0,
    0xC0, 0x2C, 0x00, 0x00, 0x00, 0x10, 0x00, 0x04, 0x03, 0x02, 0x01, 0x08, 0x07,
    0x06, 0x05, 0x0C, 0x0B, 0x0A, 0x09, 0x10, 0x0F, 0x0E, 0x0D, 0x00, 0x14, 0x00,
};

void PutBounds(ByteWriter& out, const ImageBounds& b) {
  out.PutU16(0, static_cast<uint32_t>(b.left));
  out.PutU16(2, static_cast<uint32_t>(b.top));
  out.PutU16(4, static_cast<uint32_t>(b.right - b.left));
  out.PutU16(6, static_cast<uint32_t>(b.bottom - b.top));
}

// The field takes the low 16 bits of an eighth of the period: a period of 3179 is stored as 397.
uint16_t LinePeriodField(const CardTransFields& card, int workMode, const PortArea* areas,
                         int count) {
  const int32_t p = ComputeLinePeriod(LinePeriodParams{}, card.PortBlockSettings(), card.frameRate,
                                      workMode, areas, count);
  return static_cast<uint16_t>(p / 8);
}

}  // namespace

void ClampBaseDataWords(CardTransFields& card) {
  card.baseDataWordA = std::clamp(card.baseDataWordA, 20, 200);
  card.baseDataWordB = std::clamp(card.baseDataWordB, 128, 512);
}

uint8_t BaseDataFlagByte(const CardTransFields& card) {
  // Each flag is cut to its lowest bit and the code to three, so no value spills into a neighbour
  // and bit 7 stays clear.
  return static_cast<uint8_t>((card.optionFlag0 & 1) | (card.optionFlag1 & 1) << 1 |
                              (card.optionFlag2 & 1) << 2 | (card.optionFlag3 & 1) << 3 |
                              (card.optionCode & 7) << 4);
}

bool BuildEasyBaseData(CardTransFields& card, int workMode, uint8_t* block, int portCount,
                       const ImageBounds& bounds, const PortArea* areas) {
  const int ports = std::clamp(portCount, 0, kEasyPortSlots);
  ByteWriter out(block, kBaseDataBlockSize);
  PutBounds(out, bounds);

  // The picture width W, its pad to a multiple of 4, and the split of a
  // picture wider than 2048 into two halves.
  const int32_t width = bounds.right - bounds.left;
  const int32_t pad = width % 4 != 0 ? 4 - width % 4 : 0;
  // The pad starts at bit 2 and the split is bit 0: a width of 2050 needs a pad of 2 and gives 2
  // << 2 | 1 = 9.
  out.PutU8(8, static_cast<uint32_t>(pad << 2 | (width > 2048 ? 1 : 0)));
  if (width <= 2048) {
    out.PutU16(9, 2047);
    out.PutU16(11, static_cast<uint32_t>(RoundUpToMultiple(width, 4) - 1));
  } else {
    const int32_t padded = width + pad;
    const int32_t half = padded / 2;
    // Each half is kept a multiple of 4 and stored less one. Width 2050 pads to 2052, which 8 does
    // not divide, so the halves become 1024 and 1028, stored as 1023 and 1027.
    const bool eighths = padded % 8 == 0;
    out.PutU16(9, static_cast<uint32_t>(eighths ? half - 1 : half - 3));
    out.PutU16(11, static_cast<uint32_t>(eighths ? half - 1 : half + 1));
  }
  out.PutU16(16, static_cast<uint32_t>((width + pad) / 2));
  out.PutU8(18, static_cast<uint32_t>(card.widePortMode));

  PortBlockLayout layout;
  // Six records of 8 bytes from 19 end at 67, and six lists of 11 bytes from there end at 133,
  // where the flag byte goes.
  layout.recordBase = 19;
  layout.segmentBase = 67;
  if (!WritePortRecordsAndSegments(out, layout, card.PortBlockSettings(), areas, 0, ports)) {
    return false;
  }
  ClampBaseDataWords(card);
  out.PutU8(133, BaseDataFlagByte(card));
  out.PutU16(134, LinePeriodField(card, workMode, areas, ports));
  out.PutU16(136, static_cast<uint32_t>(card.baseDataWordA));
  out.PutU16(138, static_cast<uint32_t>(card.baseDataWordB));
  out.PutBytes(140, kEasyFixedTail, sizeof kEasyFixedTail);
  return out.ok();
}

bool BuildGeneralBaseData(CardTransFields& card, int workMode, uint8_t* block, int portCount,
                          const ImageBounds& bounds, const PortArea* areas) {
  const int ports = std::clamp(portCount, 0, kGeneralPortSlots);
  ByteWriter out(block, kBaseDataBlockSize);
  PutBounds(out, bounds);
  uint32_t mode = 0x20;
  if (card.widePortMode) mode |= 0x10;
  // Bit 7 is set when the image is off: a wide card gives 0x31 with the image on and 0xB1 with it
  // off.
  mode |= card.imageEnable ? 0x01 : 0x81;
  out.PutU8(8, mode);

  PortBlockLayout layout;
  // Four records from 9 end at 41 and four lists from there end at 85, where the period goes.
  layout.recordBase = 9;
  layout.segmentBase = 41;
  if (!WritePortRecordsAndSegments(out, layout, card.PortBlockSettings(), areas, 0, ports)) {
    return false;
  }
  ClampBaseDataWords(card);
  out.PutU16(85, LinePeriodField(card, workMode, areas, ports));
  out.PutU16(87, static_cast<uint32_t>(card.baseDataWordA));
  out.PutU16(89, static_cast<uint32_t>(card.baseDataWordB));
  return out.ok();
}
