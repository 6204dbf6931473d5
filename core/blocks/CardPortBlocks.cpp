/*
 * Works out, for one card, which output feeds each slot of its input buffer and where line groups,
 * scan lines and grey-scale bits are found, as byte tables in buffers the caller owns. Each
 * builder first clears its whole buffer, so entries it does not reach keep the fill value: 0xFF
 * for slots and bit order, 0 for addresses. The slot, address and scan-order builders recompute
 * the data layout from the card, its display and the clock, and the chip's data kind and the
 * board's uDataType choose the formula. No builder reads another's result, so they can run in any
 * order once the card's timing is prepared.
 */
#include "core/blocks/CardPortBlocks.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/base/LibrarySettings.h"
#include "core/blocks/CardDataLayout.h"
#include "core/blocks/LayoutArithmetic.h"
#include "core/cards/CardRecASIC.h"
#include "core/model/DisplayObject.h"
#include "core/protocol/ByteWriter.h"

namespace {

using layout_math::Ceil;
using layout_math::Div;
using layout_math::Mod;

constexpr uint8_t kUnusedSlot = 0xFF;
constexpr int kPsramAddrEntries = 128;
constexpr int kBitOrderNibbles = 256;
constexpr int kDataTypeZeroBytes = 125;  // three bytes a slot: 42 slots fit
constexpr int kMaxSubframes = 128;       // entries of the bit-timing slice counts

// Chips that take their grey-scale bits in plain order.
constexpr uint16_t kIdentityBitOrderChips[] = {
    1,    261,  271,  272,  273,  274,  275,  276,  277,  282,  283,  525,  526,  530,  531,
    533,  534,  781,  782,  783,  1047, 1048, 1049, 1050, 1051, 1052, 1053, 1054, 1055, 1056,
    1150, 1151, 1220, 1230, 1231, 1232, 1233, 1300, 1301, 1680, 1700, 1701, 1702};

// The slot map of the buffer-write block: columns x rows slots, unused 0xFF.
class SlotMap {
 public:
  // A negative dimension counts as 0 and gives an empty map, on which Put has no effect.
  SlotMap(int columns, int rows)
      : size_(std::max(columns, 0) * std::max(rows, 0)), slots_(size_, kUnusedSlot) {}
  // An index outside the map is dropped without a sign to the caller, and a second Put to the same
  // index replaces the first.
  void Put(int32_t index, uint8_t value) {
    if (index >= 0 && index < size_) slots_[index] = value;
  }
  const std::vector<uint8_t>& slots() const { return slots_; }

 private:
  // Must stay declared before slots_: members are initialised in declaration order, and slots_
  // takes its length from size_.
  int size_;
  std::vector<uint8_t> slots_;
};

}  // namespace

void BuildBufWriteData(const CCardRecASIC& card, uint8_t* out, const DisplayObject& display,
                       const CardTiming& timing) {
  std::memset(out, kUnusedSlot, kBufWriteBlockSize);
  const StructBoardParam& board = display.BoardParamOf(card);
  const StructDispParam& disp = display.DispParamOf(card);
  StructDataLayout layout;
  ComputeDataLayout(card, display, timing.clock, layout);
  const ChipDataKind kind = DataKindOf(timing.clock);
  const bool front = IsLightOrderFront(board);
  const int32_t maxPortWidth = card.MaxPortWidth();
  const int32_t spanWidth = card.GetSpanWidth(false, board);
  const int32_t portHeight = PortHeightOf(board);
  const int32_t columns = layout.nPort_num_h_psram;
  const int32_t portColumns = Ceil(layout.nCardWidthFinal, layout.nPortWidthMaxFinal);
  const int workMode = Settings().workMode;
  // The smaller of the two counts, so that a portNum larger than the port table does not read past
  // its end.
  const int ports = std::min<int>(card.portNum, static_cast<int>(card.tbl_port.size()));
  // The result is cut to one byte, and 0xFF is already taken as the mark of an unused slot.
  auto output = [&](const StructPortRect& port) {
    return static_cast<uint8_t>(
        card.MapOutputBit(workMode, board.uDataType == 0, disp.nMaxPortCnt, port.portNo));
  };

  if (kind == ChipDataKind::SingleWire || board.uDataType == 0) {
    SlotMap map(columns, layout.nPort_num_v_psram);
    const int32_t across =
        kind == ChipDataKind::SingleWire ? portColumns : Ceil(spanWidth, maxPortWidth);
    for (int k = 0; k < ports; ++k) {
      // With ports 32 wide and 16 high and 4 across, the port at x 64, y 32 gets place 2 * 4 + 2 =
      // 10.
      const StructPortRect& port = card.tbl_port[k];
      // The port's place counted row by row over the card.
      const int32_t place = Div(port.y, portHeight) * across + Ceil(port.x, maxPortWidth);
      if (kind == ChipDataKind::SingleWire) {
        const int32_t blockPorts = layout.vPort_num_of_img_blocks[0] * columns;
        map.Put(Mod(place, blockPorts) + columns * Div(place, blockPorts), output(port));
      } else {
        const int32_t blockPorts = layout.vPort_num_of_img_blocks[0] * portColumns;
        // Image blocks that lie below one another on the card are set side by side in the map.
        // With 4 port columns, 2 port rows a block and 8 map columns, a block has 8 ports: place 9
        // is row 1 of the next block's count less one, that is row 0, column 1 * 4 + 1 = 5, slot
        // 5, and place 13 is row 1, column 5, slot 13.
        const int32_t blockRow = Div(Mod(place, blockPorts), portColumns);
        const int32_t column =
            Div(place, blockPorts) * portColumns + Mod(Mod(place, blockPorts), portColumns);
        map.Put(column + columns * blockRow, output(port));
      }
    }
    ByteWriter writer(out, kBufWriteBlockSize);
    if (kind == ChipDataKind::SingleWire) {
      // One byte a slot; a map shorter than the block leaves the rest at 0xFF, a longer one is cut
      // at the block's end.
      for (uint8_t slot : map.slots()) {
        if (writer.position() >= kBufWriteBlockSize) break;
        writer.AppendU8(slot);
      }
      return;
    }
    // One output a colour: three bytes a slot; an unused slot stays 0xFF.
    for (uint8_t slot : map.slots()) {
      const size_t at = writer.position();
      // Only the slot's first byte is tested: slot 41 starts at 123 and still takes bytes 123 to
      // 125, while slot 42 would start at 126 and ends the loop.
      if (at >= kDataTypeZeroBytes) break;
      if (slot != kUnusedSlot) {
        // Output 5 becomes the three bytes 15, 16 and 17.
        for (int c = 0; c < 3; ++c) writer.PutU8(at + c, static_cast<uint8_t>(3 * slot + c));
      }
      // Moves on for unused slots too, so that every later slot stays at three times its own
      // index.
      writer.Seek(at + 3);
    }
    return;
  }

  // Other data types: a slot for each break line of a port.
  const int32_t breaks = front ? layout.break_num_final : board.breakNum;
  SlotMap map(columns, layout.nPort_num_v_psram * breaks);
  const int32_t portsAcross = Ceil(spanWidth, maxPortWidth);
  const int32_t blockSlots = layout.vPort_num_of_img_blocks[0] * breaks * portColumns;
  for (int p = 0; p < ports; ++p) {
    const StructPortRect& port = card.tbl_port[p];
    const int32_t portColumn = Ceil(port.x, maxPortWidth);
    for (int32_t k = 0; k < breaks; ++k) {
      // In front order port.y is first divided by breakNum, otherwise it counts directly as a
      // line. With 4 ports across, y 8, breakNum 4, k 1 and port column 2, the place is 4 * (2 +
      // 1) + 2 = 14 in front order and 4 * (8 + 1) + 2 = 38 otherwise.
      const int32_t place = front ? portsAcross * (Div(port.y, board.breakNum) + k) + portColumn
                                  : portsAcross * (port.y + k) + portColumn;
      // The same folding of blocks side by side as above, but a block now holds a row of slots for
      // each break line as well as each port row.
      const int32_t column =
          Div(place, blockSlots) * portColumns + Mod(Mod(place, blockSlots), portColumns);
      const int32_t blockRow = Div(Mod(place, blockSlots), portColumns);
      map.Put(columns * blockRow + column, output(port));
    }
  }
  // Double-clock data in front takes each output once.
  const bool once = front && board.bDoubleClk;
  ByteWriter writer(out, kBufWriteBlockSize);
  for (uint8_t slot : map.slots()) {
    const size_t at = writer.position();
    if (at >= kBufWriteBlockSize) break;
    // A repeated output is left out without moving the write position, so later slots close up,
    // while unused slots are still written. The slots 3, 3, 0xFF, 4 come out as 3, 0xFF, 4.
    if (once && slot != kUnusedSlot && std::find(out, out + at, slot) != out + at) continue;
    writer.AppendU8(slot);
  }
}

void BuildPsramAddrData(const CCardRecASIC& card, uint8_t* out, const DisplayObject& display,
                        const CardTiming& timing, int* count) {
  std::memset(out, 0, kPsramAddrBlockSize);
  const StructBoardParam& board = display.BoardParamOf(card);
  StructDataLayout layout;
  ComputeDataLayout(card, display, timing.clock, layout);
  std::vector<uint16_t> entries;
  // Entries may be set by position: gaps are filled with 0, positions from 128 on are ignored, and
  // values keep their low 16 bits. The final size is therefore the highest position set plus one.
  auto add = [&](size_t at, int32_t value) {
    if (at >= static_cast<size_t>(kPsramAddrEntries)) return;
    if (entries.size() <= at) entries.resize(at + 1, 0);
    entries[at] = static_cast<uint16_t>(value);
  };
  const int32_t lines = layout.nPort_num_v_psram * layout.break_num_final;
  const int32_t vertical = layout.nPort_num_v_psram;
  const int32_t step = layout.puc_vintvl * layout.break_num_final;
  const ChipDataKind kind = DataKindOf(timing.clock);
  switch (kind) {
    case ChipDataKind::Shift:
    case ChipDataKind::Pwm: {
      // Decides the distance between line starts: with 32 scans, entry 3 is 3 * 16 = 48 by line
      // and 3 * 32 * 16 = 1536 otherwise.
      const bool byLine = kind == ChipDataKind::Shift && board.uDataType != 0;
      for (int32_t i = 0; i < lines && i < kPsramAddrEntries; ++i) {
        add(i, byLine ? i * 16 : i * board.scanNum * 16);
      }
      break;
    }
    case ChipDataKind::SingleWire:
      if (layout.nPix_max_per_line < layout.nPortWidthMaxFinal) {
        for (int32_t i = 0; i < vertical && i < kPsramAddrEntries; ++i) add(i, i * step);
      } else {
        int32_t portRows = Div(layout.nCardHeightFinal, layout.nPortHeightFinal);
        // Keeps the division on the next line from dividing by zero when the card height gives no
        // whole port row.
        if (portRows == 0) portRows = 1;
        const int32_t perRow = vertical / portRows;
        for (int32_t k = 0; k < portRows && k * perRow < kPsramAddrEntries; ++k) {
          // Entries within a port row are 1 apart and the rows are one step apart. With 4 entries,
          // 2 port rows and a step of 8 this gives 0, 1, 8, 9, where the branch above would give
          // 0, 8, 16, 24.
          for (int32_t j = 0; j < perRow; ++j) add(perRow * k + j, j + step * k);
        }
      }
      break;
  }
  ByteWriter writer(out, kPsramAddrBlockSize);
  for (uint16_t e : entries) writer.AppendU16(e);
  // Counts 16-bit entries, not bytes.
  if (count) *count = static_cast<int>(entries.size());
}

void BuildScanOrderData(const CCardRecASIC& card, uint8_t* out, const DisplayObject& display,
                        const CardTiming& timing) {
  std::memset(out, 0, kScanOrderBlockSize);
  const StructBoardParam& board = display.BoardParamOf(card);
  // Single-wire chips get a block of zeros.
  if (DataKindOf(timing.clock) == ChipDataKind::SingleWire) return;
  const int scans = std::min<int>(board.scanNum, kScanOrderEntries);
  ByteWriter tableA(out, kScanOrderEntries * 2);
  // The second table starts at byte 128, a fixed place that does not depend on how many scans the
  // first one holds.
  ByteWriter tableB(out + kScanOrderEntries * 2, kScanOrderEntries * 2);
  if (board.uDataType == 0) {
    for (int i = 0; i < scans; ++i) {
      // With bDataReverse the scan table is read from its last used entry: 0, 1, 2, 3 is written
      // as 48, 32, 16, 0. The second table stays 0 for this data type.
      tableA.AppendU16(
          static_cast<uint16_t>(16 * board.tbl_ScanOrder[board.bDataReverse ? scans - 1 - i : i]));
    }
    return;
  }
  StructDataLayout layout;
  ComputeDataLayout(card, display, timing.clock, layout);
  // The distance between the lines of two scan steps in the image buffer.
  const int32_t scanStride =
      IsLightOrderFront(board)
          ? Div(layout.pix_num_in_img_buf, board.scanNum)
          : Ceil(layout.L_num_pw * card.GetSpanWidth(false, board), board.scanNum);
  for (int i = 0; i < scans; ++i) {
    const uint16_t entryA = static_cast<uint16_t>(scanStride * board.tbl_ScanOrder[i]);
    tableA.AppendU16(entryA);
    // Without bMultiFormat the second table repeats the first, so both halves hold valid entries
    // either way.
    tableB.AppendU16(board.bMultiFormat
                         ? static_cast<uint16_t>(scanStride * layout.pix_num_one_unit_in_img_buf *
                                                 board.tbl_ScanOrder_B[i])
                         : entryA);
  }
}

void BuildFixedScanOrderData(const CCardRecASIC& card, uint8_t* out) {
  std::memset(out, 0, kScanOrderBlockSize);
  // Addresses 0 to 6 give the falling order 72, 48, 24, 0, addresses 7 to 13 the rising one, and
  // so on in groups of seven.
  const bool odd = (card.cardAddress / 7) % 2 == 1;
  const uint16_t rising[4] = {0, 24, 48, 72};
  ByteWriter writer(out, kScanOrderBlockSize);
  for (int i = 0; i < 4; ++i) writer.AppendU16(rising[odd ? i : 3 - i]);
}

bool TakesPlainBitOrder(int icType) {
  return std::find(std::begin(kIdentityBitOrderChips), std::end(kIdentityBitOrderChips), icType) !=
         std::end(kIdentityBitOrderChips);
}

void BuildBitOrderData(const CCardRecASIC& card, const DisplayObject& display,
                       const CardTiming& timing, uint8_t* out) {
  std::memset(out, 0xFF, kBitOrderBlockSize);
  const StructBoardParam& board = display.BoardParamOf(card);
  if (TakesPlainBitOrder(board.icType)) {
    // Two bit numbers a byte, the earlier one in the low nibble: 0x10, 0x32 and so on up to 0xFE.
    // The other 120 bytes stay 0xFF.
    for (int i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>((2 * i + 1) << 4 | 2 * i);
    return;
  }
  const StructBitTiming& bits = timing.bitTiming;
  // Limits the subframe count to the entries tbl_sliceCount has.
  const int subframes = std::min<int>(display.DispParamOf(card).uSubframe_num, kMaxSubframes);
  int nibble = 0;
  for (int j = 0; j < subframes; ++j) {
    // nibble runs on across subframes, since tbl_sliceBit is one continuous list and only the
    // slice counts are kept per subframe.
    for (int k = 0; k < bits.tbl_sliceCount[j] && nibble < kBitOrderNibbles; ++k, ++nibble) {
      const uint8_t bit = bits.tbl_sliceBit[nibble] & 0x0F;
      uint8_t& byte = out[nibble / 2];
      // The low nibble is assigned, which clears the 0xFF fill, and the high nibble is then added:
      // bits 3 and 5 give 0x53. An odd total leaves the last high nibble 0.
      byte = nibble % 2 == 0 ? bit : static_cast<uint8_t>(byte | bit << 4);
    }
  }
}
