/*
 * Cuts a card's correction values out of a larger image and sends them to the card, into PSRAM
 * through WriteDemuraData or into flash through SaveDemuraData. Both take their sizes from
 * CorrectionLayoutOf and finish with GroupCorrectionPixels, which puts the bytes into the grouped
 * colour order. Only the PSRAM path first turns the cut-out and rearranges it by the light order.
 * A correction type of 0 has no layout, and both senders then return 0 without sending.
 * ReadCardPortCount stands apart and derives a port count from the model text in a card's flash.
 */
#include "core/blocks/CorrectionData.h"

#include <cstring>
#include <string_view>

#include "core/blocks/CardDataLayout.h"
#include "core/blocks/LightOrderBlock.h"
#include "core/cards/CardAddress.h"
#include "core/cards/CardMemoryMap.h"
#include "core/cards/CardRecASIC.h"
#include "core/model/DisplayObject.h"
#include "core/protocol/ChunkedAccess.h"

namespace {

// The model text takes bytes 16..47 of the product info and may fill them with no terminating
// zero, so its length is bounded by kModelBytes.
constexpr int kModelOffset = 16;
constexpr int kModelBytes = 32;

struct ModelPorts {
  const char* model;
  int ports;
};
constexpr ModelPorts kModelPorts[] = {
    {"qel7720-L32-1", 32}, {"qel7720-L32-2", 32}, {"qel7720-R32", 32},
    {"qel7720-L16-1", 16}, {"qel7720-L16-2", 16}, {"qel7720-R16", 16},
    {"qel7720-L08-1", 8},  {"qel7720-L08-2", 8},  {"qel7720-R08", 8},
};

// Region pixel i of a W x H cut-out turned by the record's angle, as image
// coordinates.
void TurnedSource(int degree, int width, int height, int i, int& x, int& y) {
  // Width and height are those of the unturned cut-out, so x and y stay inside it at each angle.
  // At 90 degrees an output row is height pixels long: for 4 x 2, pixels 0, 1, 2 come from (0,1),
  // (0,0), (1,1), each column read from the bottom up.
  switch (degree) {
    case 180:
      x = width - 1 - i % width;
      y = height - 1 - i / width;
      return;
    case 90:
      x = i / height;
      y = height - 1 - i % height;
      return;
    case 270:
      x = width - 1 - i / height;
      y = i % height;
      return;
    default:
      x = i % width;
      y = i / width;
      return;
  }
}

}  // namespace

CorrectionLayout CorrectionLayoutOf(int calType) {
  if (calType == 0) return {};
  // Either layout makes a group of 18 bytes: 6 pixels x 3 colours x 1 byte here, 2 x 3 x 3 below.
  // Every type other than 0 and 1 gets the three-byte layout.
  if (calType == 1) return {1, 6, static_cast<int>(CardPsram::kCorrectionColumnA), 288};
  return {3, 2, static_cast<int>(CardPsram::kCorrectionColumnB), 576};
}

// Compares layouts, not mode numbers: modes 2 and 3 match each other, and a card whose correction
// type is 0 accepts any mode.
bool CardReadsCorrectionMode(const CCardRecASIC& card, const DisplayObject& display, int mode) {
  const int reads = CorrectionLayoutOf(display.DispParamOf(card).uCalType).colourBytes;
  // The mode reaches the records as a byte.
  return reads == 0 || reads == CorrectionLayoutOf(static_cast<uint8_t>(mode)).colourBytes;
}

// Must agree with the length SaveDemuraData writes, so it uses the same spans and rounds up to
// whole groups: 10 pixels in groups of 6 give 2 groups, or 36 bytes at one byte a colour.
int64_t SavedCorrectionBytes(const CCardRecASIC& card, const DisplayObject& display) {
  const CorrectionLayout layout = CorrectionLayoutOf(display.DispParamOf(card).uCalType);
  if (layout.colourBytes == 0) return 0;
  const int64_t w = std::max<int>(card.GetSpanWidth(true, display.BoardParamOf(card)), 0);
  const int64_t h = std::max<int>(card.GetSpanHeight(), 0);
  const int64_t groups = (w * h + layout.groupPixels - 1) / layout.groupPixels;
  return groups * layout.groupPixels * 3 * layout.colourBytes;
}

std::vector<uint8_t> GroupCorrectionPixels(const std::vector<uint8_t>& pixels, int pixelCount,
                                           const CorrectionLayout& layout) {
  const int s = layout.colourBytes;
  const int g = layout.groupPixels;
  const int f = 3 * s;
  const int groups = (pixelCount + g - 1) / g;
  std::vector<uint8_t> out(static_cast<size_t>(f) * g * groups, 0);
  for (int k = 0; k < pixelCount; ++k) {
    for (int c = 0; c < 3; ++c) {
      // Within a group all first colours come first, then all second, then all third. With 6-pixel
      // groups of one-byte colours, pixel 7 starts from byte 18 and lands at 19, 25 and 31. Unused
      // places in the last group stay 0.
      const size_t to = static_cast<size_t>(k - k % g) * f + (k % g) * s + c * s * g;
      std::memcpy(out.data() + to, pixels.data() + static_cast<size_t>(k) * f + c * s, s);
    }
  }
  return out;
}

int ReadCardPortCount(int sendingCard, int netPort, int screen, int cardAddress, int& ports) {
  FrameAddress address;
  FillFrameAddress(address, static_cast<uint8_t>(sendingCard), netPort,
                   static_cast<uint8_t>(cardAddress), static_cast<uint8_t>(screen), true,
                   AddressMode::OneCard);
  uint8_t block[CardFlash::kProductInfoSize] = {};
  const int rc = ReadFlash(address, CardFlash::kProductInfo, block, sizeof block);
  if (rc != 0) return rc;
  const char* name = reinterpret_cast<const char*>(block + kModelOffset);
  const std::string_view model(name, strnlen(name, kModelBytes));
  // An unlisted model still returns 0 and leaves ports as the caller set it, so the caller has to
  // give it a starting value.
  for (const ModelPorts& m : kModelPorts) {
    if (model == m.model) ports = m.ports;
  }
  return 0;
}

// With a null image nothing is sent, but the whole arrangement still runs on zeros so that *size
// comes out the same. A correction type of 0 returns before *size is set.
int WriteDemuraData(const CCardRecASIC& card, DisplayObject& display, const CardTiming& timing,
                    int imageWidth, const uint8_t* image, AddressMode mode, int* size) {
  const StructDispParam& disp = display.DispParamOf(card);
  const CorrectionLayout layout = CorrectionLayoutOf(disp.uCalType);
  if (layout.colourBytes == 0) return 0;
  const StructBoardParam& board = display.BoardParamOf(card);
  const int w = std::max<int>(card.widthUser, 0);
  const int h = std::max<int>(card.heightUser, 0);
  const int x0 = display.GetCardX(card, true);
  const int y0 = display.GetCardY(card, true);
  const int f = 3 * layout.colourBytes;
  // The caller's image is only known to be imageWidth pixels wide: a card
  // reaching past its right edge (or left of it) would read another row.
  if (image && (x0 < 0 || y0 < 0 || x0 + w > imageWidth)) return 7;
  const bool turned = disp.nDegree == 90 || disp.nDegree == 270;
  const int rowWidth = turned ? h : w;
  const int count = w * h;
  std::vector<uint8_t> region(static_cast<size_t>(count) * f, 0);
  if (image) {
    for (int i = 0; i < count; ++i) {
      int x = 0;
      int y = 0;
      TurnedSource(disp.nDegree, w, h, i, x, y);
      const size_t from = (static_cast<size_t>(y0 + y) * imageWidth + (x0 + x)) * f;
      std::memcpy(region.data() + static_cast<size_t>(i) * f, image + from, f);
    }
  }
  int pixels = count;
  // Rearranging by the light order is defined for one break only; with more
  // the cut-out goes as it is.
  if (IsLightOrderFront(board) && board.breakNum == 1 && rowWidth > 0) {
    const int mw = std::max<int>(card.MaxPortWidth(), 1);
    const int chain = MaxPortChainLength(card, board, timing.clock, true);
    const int perChain = std::max(mw / std::max<int>(board.width, 1), 1);
    // Distance between the starts of two rows in the rearranged data. With chain 256, mw 128,
    // board width 64 and rowWidth 256, perChain is 2 and k is 128 * 4 = 512; pixel 130 of row 1
    // then goes to lo[2] + 512 + 256.
    const int k = chain / perChain / board.breakNum * (rowWidth / std::max<int>(board.width, 1));
    uint16_t lo[kLightOrderEntries] = {};
    BuildLightOrderData(card, std::span<uint16_t, kLightOrderEntries>(lo), display, timing.clock);
    std::vector<uint8_t> arranged;
    for (int i = 0; i < count; ++i) {
      const int r = i / rowWidth;
      const int p = i % rowWidth;
      const long to = lo[(p % mw) % kLightOrderEntries] + static_cast<long>(r) * k +
                      static_cast<long>(p / mw) * chain;
      if (to < 0) continue;
      const size_t end = (static_cast<size_t>(to) + 1) * f;
      // Targets come in no fixed order, so the buffer grows to the furthest one and places no
      // pixel reaches stay 0.
      if (arranged.size() < end) arranged.resize(end, 0);
      std::memcpy(arranged.data() + static_cast<size_t>(to) * f,
                  region.data() + static_cast<size_t>(i) * f, f);
    }
    // The rearranged data can be longer than the cut-out but is never sent shorter, and grouping
    // needs the buffer to hold exactly this many pixels.
    pixels = std::max(count, static_cast<int>(arranged.size() / f));
    arranged.resize(static_cast<size_t>(pixels) * f, 0);
    region = std::move(arranged);
  }
  const std::vector<uint8_t> grouped = GroupCorrectionPixels(region, pixels, layout);
  const int e = static_cast<int>(grouped.size());
  // Above 16 ports the same bytes are sent twice, and the size counts both passes.
  if (size) *size = (disp.nMaxPortCnt <= 16 ? 1 : 2) * e;
  if (!image) return 0;
  const FrameAddress address = CardFrameAddress(card, mode, false);
  int rc = WritePsram(address, 0, 0, layout.psramColumn, grouped.data(), e, 1,
                      layout.psramRowLength, nullptr, nullptr);
  if (rc == 0 && disp.nMaxPortCnt > 16) {
    rc = WritePsram(address, 1, 0, layout.psramColumn, grouped.data(), e, 1, layout.psramRowLength,
                    nullptr, nullptr);
  }
  return rc;
}

int SaveDemuraData(const CCardRecASIC& card, DisplayObject& display, int imageWidth,
                   const uint8_t* image, AddressMode mode) {
  const StructDispParam& disp = display.DispParamOf(card);
  const CorrectionLayout layout = CorrectionLayoutOf(disp.uCalType);
  if (layout.colourBytes == 0) return 0;
  const int w = std::max<int>(card.GetSpanWidth(true, display.BoardParamOf(card)), 0);
  const int h = std::max<int>(card.GetSpanHeight(), 0);
  const int x0 = display.GetCardX(card, false);
  const int y0 = display.GetCardY(card, false);
  // Unlike WriteDemuraData, a null image is an error here. No height is passed in, so the caller
  // must supply at least y0 + h rows.
  if (!image || x0 < 0 || y0 < 0 || x0 + w > imageWidth) return 7;
  const int f = 3 * layout.colourBytes;
  std::vector<uint8_t> region(static_cast<size_t>(w) * h * f);
  // Rows are copied straight, without the turn or light order, so the flash copy keeps the image's
  // own orientation.
  for (int r = 0; r < h; ++r) {
    const size_t from = (static_cast<size_t>(y0 + r) * imageWidth + x0) * f;
    std::memcpy(region.data() + static_cast<size_t>(r) * w * f, image + from,
                static_cast<size_t>(w) * f);
  }
  // Whole groups are stored, so that the last pixel's colours all reach the
  // flash.
  const std::vector<uint8_t> grouped = GroupCorrectionPixels(region, w * h, layout);
  return WriteFlash(CardFrameAddress(card, mode, false), CardFlash::kCorrectionData, grouped.data(),
                    static_cast<int>(grouped.size()), nullptr, nullptr);
}
