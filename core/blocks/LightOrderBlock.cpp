#include "core/blocks/LightOrderBlock.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/blocks/CardDataLayout.h"
#include "core/blocks/LayoutArithmetic.h"
#include "core/cards/CardRecASIC.h"
#include "core/engine/ChipCatalogue.h"
#include "core/model/DisplayObject.h"

namespace {

using layout_math::Ceil;
using layout_math::Div;
using layout_math::Mod;

constexpr int kEntries = kLightOrderEntries;
using Block = std::span<uint16_t, kEntries>;
using Table = std::array<uint16_t, kEntries>;
using OrderTable = std::span<const uint16_t, kEntries>;
using JumpTable = std::span<const uint8_t, kEntries>;

// The light order as the chain sees it when the jump table drops positions
// (a 0 entry): each dropped position pushes every entry at or above it one up.
Table JumpAdjusted(OrderTable order, JumpTable jump) {
  Table copy;
  std::copy(order.begin(), order.end(), copy.begin());
  for (int i = 0; i < kEntries; ++i) {
    if (jump[i] != 0) continue;
    for (uint16_t& e : copy) {
      if (e >= i) ++e;
    }
  }
  return copy;
}

// Writes inside the block only: positions the arithmetic puts beyond it are
// dropped.
void Set(Block out, int32_t at, int32_t value) {
  if (at >= 0 && at < kEntries) out[at] = static_cast<uint16_t>(value);
}

uint16_t At(const Table& t, int32_t i) { return i >= 0 && i < kEntries ? t[i] : 0; }

// Entry i becomes the pair (2i, 2i + 1); widened from the top so nothing is
// overwritten before it is read.
void WidenToPairs(Block out, int count, int32_t second, bool swap) {
  count = std::min(count, kEntries / 2);
  for (int i = count - 1; i >= 0; --i) {
    const int32_t e = out[i];
    Set(out, 2 * i, swap ? e + second : e);
    Set(out, 2 * i + 1, swap ? e : e + second);
  }
}

// Shift chips behind the card, data type 0: the chain walks the modules of
// one port in turn, each module's pixels in light order.
void SerialVariant(const StructBoardParam& board, const StructDataLayout& layout,
                   int32_t maxPortWidth, int32_t chain, Block out) {
  const int32_t moduleWidth = board.width;
  const int32_t modules = std::max<int32_t>(Div(maxPortWidth, moduleWidth), 1);
  const int32_t pixels = std::min<int32_t>(moduleWidth * board.breakNum, kEntries);
  const int32_t unitStride =
      layout.psram_unit_p * Ceil(layout.pix_num_one_unit_in_img_buf, layout.psram_unit_p);
  const int32_t perModule = std::max<int32_t>(chain / modules, 1);
  const bool downward = board.connDir == 0 || board.connDir == 2;
  // Only the positions the jump table keeps take a pixel.
  int32_t pixelsPlaced = 0;
  for (int32_t i = 0; i < chain; ++i) {
    Set(out, i, 0);
    if (board.tbl_JumpOrder[i % perModule] == 0) continue;
    const int32_t wanted = Mod(pixelsPlaced, pixels);
    for (int32_t j = 0; j < pixels; ++j) {
      if (board.tbl_LightOrder[j] != wanted) continue;
      int32_t module = i / perModule;
      if (downward) module = modules - module - 1;
      Set(out, i, Mod(j, moduleWidth) + (module + modules * Div(j, moduleWidth)) * unitStride);
      break;
    }
    ++pixelsPlaced;
  }
  if (board.bDoubleClk) WidenToPairs(out, chain, 0, false);
}

// PWM chips, and shift chips of data type 0 in front: the jump-adjusted light
// order of each module, the modules numbered along the connection direction.
void ModuleVariant(const StructBoardParam& board, int32_t maxPortWidth, int32_t chain, Block out) {
  const int32_t moduleWidth = board.width;
  if (moduleWidth <= 0) return;
  const int32_t modules = moduleWidth < maxPortWidth ? maxPortWidth / moduleWidth : 1;
  const int32_t pixels = moduleWidth * board.breakNum;
  const int32_t perModule = chain / modules;
  const Table order = JumpAdjusted(board.tbl_LightOrder, board.tbl_JumpOrder);
  // connDir 1 or 3, or any value beyond 0..3, numbers the modules upward.
  const bool downward = board.connDir == 0 || board.connDir == 2;
  const int32_t rowWidth = modules * moduleWidth;
  const int32_t positions = std::min<int32_t>(pixels * modules, kEntries);
  for (int32_t p = 0; p < positions; ++p) {
    const int32_t inRow = p % rowWidth;
    const int32_t pixel = inRow % moduleWidth + moduleWidth * (p / rowWidth);
    if (pixel >= pixels) continue;
    const int32_t module = downward ? modules - inRow / moduleWidth - 1 : inRow / moduleWidth;
    Set(out, p, At(order, pixel) + module * perModule);
  }
}

// Shift chips of a data type other than 0 with the light order in front: one
// entry per scan step of the folded line, read from table A, or with double
// clock from A and B for the two halves.
void ParallelFront(const CCardRecASIC& card, const StructBoardParam& board,
                   const StructDataLayout& layout, Block out) {
  const int32_t moduleWidth = board.width;
  const int32_t scans = board.scanNum;
  const int32_t spanWidth = card.GetSpanWidth(false, board);
  if (scans <= 0 || moduleWidth <= 0 || spanWidth <= 0 || board.breakNum == 0) return;
  const Table orderA = JumpAdjusted(board.tbl_LightOrder, board.tbl_JumpOrder);
  const Table orderB = JumpAdjusted(board.tbl_LightOrder_B, board.tbl_JumpOrder_B);
  const int32_t pixelsPerScan = moduleWidth / scans;
  const int32_t unit = layout.pix_num_one_unit_in_img_buf;
  const int32_t modulesInSpan = spanWidth / moduleWidth;
  const int32_t end = std::min<int32_t>(layout.L_num_pw * spanWidth, kEntries * scans);
  for (int32_t sum = 0; sum < end; sum += scans) {
    const int32_t inSpan = sum % spanWidth;
    const int32_t spanLine = sum / spanWidth;
    const int32_t inModule = (sum % moduleWidth) / scans;
    int32_t entry = 0;
    if (board.bDoubleClk) {
      const int32_t second = inSpan / moduleWidth == 0 ? 0 : 1;
      const int32_t order = second ? At(orderB, inModule) : At(orderA, inModule);
      entry = (second + spanLine / (2 * board.breakNum) * modulesInSpan) * unit + 2 * order +
              ((sum / moduleWidth / 2) & 1);
    } else {
      entry = ((spanLine / board.breakNum) * modulesInSpan + inSpan / moduleWidth) * unit +
              At(orderA, (spanLine % board.breakNum) * pixelsPerScan + inModule);
    }
    Set(out, sum / scans, entry);
  }
}

// How the colours of one pixel group lie for a data type: pixels a colour
// group holds, and the distance between the colours in the PSRAM word.
struct ColourGroup {
  int32_t pixels = 16;
  int32_t colourStride = 0;
};

ColourGroup ColourGroupOf(int dataType) {
  switch (dataType) {
    case 4:
      return {16, 16};
    case 5:
      return {12, 16};
    case 6:
      return {8, 8};
    case 7:
      return {4, 4};
    case 8:
      return {2, 2};
    case 9:
      return {1, 1};
    default:
      return {};
  }
}

// Shift chips of a data type other than 0 with the light order behind the
// card: each chain pixel's three colours point at its place in the PSRAM word
// layout.
void ParallelBehind(const CCardRecASIC& card, const StructBoardParam& board,
                    const StructDispParam& disp, const StructClockParam& clock,
                    const StructDataLayout& layout, Block out) {
  constexpr uint16_t kLeftOut = 255;
  // The pixel of each light-order position, then the same with the positions
  // the jump table drops left out.
  Table pixelOfOrder{};
  for (int i = 0; i < kEntries; ++i) {
    if (board.tbl_LightOrder[i] < kEntries) {
      pixelOfOrder[board.tbl_LightOrder[i]] = static_cast<uint16_t>(i);
    }
  }
  Table chainPixel{};
  for (int i = 0, next = 0; i < kEntries; ++i) {
    chainPixel[i] = board.tbl_JumpOrder[i] != 0 ? pixelOfOrder[next++] : kLeftOut;
  }

  const ColourGroup colours = ColourGroupOf(board.uDataType);
  const int32_t placesPerWord = layout.psram_unit_p;
  const int32_t pixelsPerScan = Div(board.width, board.scanNum);
  const int32_t wordsPerBreak =
      Ceil(pixelsPerScan, layout.pix_unit) * Ceil(layout.pix_unit, placesPerWord);
  const int32_t chainPixels = MaxPortChainLength(card, board, clock, true) / 3;
  const int32_t placesPerBreak = placesPerWord * wordsPerBreak;
  // The places of the PSRAM word a break group's pixels take, in order.
  std::vector<bool> mark(static_cast<size_t>(std::max<int32_t>(board.breakNum * placesPerBreak, 0)),
                         false);
  for (int32_t group = 0; group < board.breakNum; ++group) {
    const int32_t first = group * placesPerBreak;
    for (int32_t j = first; j < first + pixelsPerScan && j < static_cast<int32_t>(mark.size());
         ++j) {
      mark[j] = true;
    }
  }
  std::vector<int32_t> marked;
  for (size_t j = 0; j < mark.size(); ++j) {
    if (mark[j]) marked.push_back(static_cast<int32_t>(j));
  }
  for (int32_t q = 0; q < chainPixels; ++q) {
    if (chainPixel[q] >= marked.size()) continue;
    const int32_t place = marked[chainPixel[q]];
    const int32_t inWord = Mod(place, placesPerWord);
    const int32_t offset = inWord * 3 + layout.psram_unit_c * Div(place, placesPerWord) * 8 -
                           Mod(inWord, colours.pixels) * 2;
    const int32_t position = 3 * q - 2 * (q % colours.pixels);
    Set(out, position, offset);
    Set(out, position + colours.pixels, offset + colours.colourStride);
    Set(out, position + 2 * colours.pixels, offset + 2 * colours.colourStride);
  }
  if (board.bDoubleClk) {
    WidenToPairs(out, 3 * chainPixels,
                 layout.psram_unit_c * layout.nBit_width_psram * wordsPerBreak,
                 disp.tbl_portClk[0] != 0);
  }
}

// Single-wire chips: every pixel owns three slots of code bits, one a colour,
// and each bit points at its place in the pixel's code words.
void SingleWireVariant(const StructBoardParam& board, const StructClockParam& clock,
                       const StructDataLayout& layout, Block out) {
  const int32_t bits = clock.uCodeBits;
  const int32_t pixelStride = bits == 8 ? 32 : 48;
  const bool bySignal = ChannelsInLightOrder(board.icType);
  const int32_t slots[3] = {bySignal ? board.ch1SigNo : 0, bySignal ? board.ch2SigNo : 1,
                            bySignal ? board.ch3SigNo : 2};
  for (int32_t i = 0; i < layout.psram_unit_p && i < kEntries; ++i) {
    const int32_t base = board.tbl_LightOrder[i] * pixelStride;
    for (int32_t colour = 0; colour < 3; ++colour) {
      const int32_t first = 3 * bits * i + slots[colour] * bits;
      for (int32_t k = 0; k < bits; ++k) {
        Set(out, first + (clock.uOptG != 0 ? k : bits - 1 - k), base + colour * bits + k);
      }
    }
  }
}

}  // namespace

void BuildLightOrderData(const CCardRecASIC& card, std::span<uint16_t, kLightOrderEntries> out,
                         const DisplayObject& display, const StructClockParam& clock) {
  std::fill(out.begin(), out.end(), 0);
  const StructBoardParam& board = display.BoardParamOf(card);
  const StructDispParam& disp = display.DispParamOf(card);
  StructDataLayout layout;
  ComputeDataLayout(card, display, clock, layout);
  const int32_t maxPortWidth = card.MaxPortWidth();
  const int32_t chain = MaxPortChainLength(card, board, clock, true);
  if (DataKindOf(clock) == ChipDataKind::SingleWire) {
    SingleWireVariant(board, clock, layout, out);
  } else if (IsPwmChip(board.icType)) {
    ModuleVariant(board, maxPortWidth, chain, out);
  } else if (board.uDataType != 0) {
    if (IsLightOrderFront(board)) {
      ParallelFront(card, board, layout, out);
    } else {
      ParallelBehind(card, board, disp, clock, layout, out);
    }
  } else if (IsLightOrderFront(board)) {
    ModuleVariant(board, maxPortWidth, chain, out);
  } else {
    SerialVariant(board, layout, maxPortWidth, chain, out);
  }
}

bool ChannelsInLightOrder(uint16_t icType) {
  // Single-wire chips whose colours take the slots the signal numbers name.
  constexpr uint16_t kSignalSlotChips[] = {1792, 1793, 1798};
  return std::find(std::begin(kSignalSlotChips), std::end(kSignalSlotChips), icType) !=
         std::end(kSignalSlotChips);
}
