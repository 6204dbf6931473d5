#include "core/blocks/CardPortBlocks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/base/LibrarySettings.h"
#include "core/blocks/CardDataLayout.h"
#include "core/cards/CardRecASIC.h"
#include "core/model/DisplayObject.h"
#include "core/protocol/ByteWriter.h"

namespace {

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

int32_t Div(int32_t a, int32_t b) { return b == 0 ? a : a / b; }
int32_t Mod(int32_t a, int32_t b) { return b == 0 ? 0 : a % b; }
int32_t Ceil(int32_t a, int32_t b) {
  if (b == 0) b = 1;
  return static_cast<int32_t>(std::ceil(static_cast<double>(a) / b));
}

int PortHeight(const StructBoardParam& b) { return b.breakNum * (b.bColScan ? 1 : b.scanNum); }

// The slot map of the buffer-write block: columns x rows slots, unused 0xFF.
class SlotMap {
 public:
  SlotMap(int columns, int rows)
      : size_(std::max(columns, 0) * std::max(rows, 0)), slots_(size_, kUnusedSlot) {}
  void Put(int32_t index, uint8_t value) {
    if (index >= 0 && index < size_) slots_[index] = value;
  }
  const std::vector<uint8_t>& slots() const { return slots_; }

 private:
  int size_;
  std::vector<uint8_t> slots_;
};

}  // namespace

void BuildBufWriteData(const CCardRecASIC& card, uint8_t* out, const DisplayObject& display) {
  std::memset(out, kUnusedSlot, kBufWriteBlockSize);
  const StructBoardParam& B = display.BoardParamOf(card);
  const StructDispParam& D = display.DispParamOf(card);
  StructDataLayout L;
  ComputeDataLayout(card, display, L);
  const ChipDataKind kind = DataKindOf(display.clockParam);
  const bool front = IsLightOrderFront(B);
  const int32_t mw = card.MaxPortWidth();
  const int32_t sw = card.GetSpanWidth(false, B);
  const int32_t ph = PortHeight(B);
  const int32_t columns = L.nPort_num_h_psram;
  const int32_t v = Ceil(L.nCardWidthFinal, L.nPortWidthMaxFinal);
  const int workMode = Settings().workMode;
  const int ports = std::min<int>(card.portNum, static_cast<int>(card.tbl_port.size()));
  auto output = [&](const StructPortRect& port) {
    return static_cast<uint8_t>(
        card.MapOutputBit(workMode, B.uDataType == 0, D.nMaxPortCnt, port.portNo));
  };

  if (kind == ChipDataKind::SingleWire || B.uDataType == 0) {
    SlotMap map(columns, L.nPort_num_v_psram);
    const int32_t across = kind == ChipDataKind::SingleWire ? v : Ceil(sw, mw);
    for (int k = 0; k < ports; ++k) {
      const StructPortRect& port = card.tbl_port[k];
      const int32_t H = Div(port.y, ph) * across + Ceil(port.x, mw);
      if (kind == ChipDataKind::SingleWire) {
        const int32_t G = L.vPort_num_of_img_blocks[0] * columns;
        map.Put(Mod(H, G) + columns * Div(H, G), output(port));
      } else {
        const int32_t G = L.vPort_num_of_img_blocks[0] * v;
        const int32_t t = Div(Mod(H, G), v);
        const int32_t col = Div(H, G) * v + Mod(Mod(H, G), v);
        map.Put(col + columns * t, output(port));
      }
    }
    ByteWriter w(out, kBufWriteBlockSize);
    if (kind == ChipDataKind::SingleWire) {
      for (uint8_t slot : map.slots()) {
        if (w.position() >= kBufWriteBlockSize) break;
        w.AppendU8(slot);
      }
      return;
    }
    // One output a colour: three bytes a slot; an unused slot stays 0xFF.
    for (uint8_t slot : map.slots()) {
      const size_t n = w.position();
      if (n >= kDataTypeZeroBytes) break;
      if (slot != kUnusedSlot) {
        for (int c = 0; c < 3; ++c) w.PutU8(n + c, static_cast<uint8_t>(3 * slot + c));
      }
      w.Seek(n + 3);
    }
    return;
  }

  const int32_t K = front ? L.break_num_final : B.breakNum;
  SlotMap map(columns, L.nPort_num_v_psram * K);
  const int32_t u = Ceil(sw, mw);
  const int32_t G = L.vPort_num_of_img_blocks[0] * K * v;
  for (int p = 0; p < ports; ++p) {
    const StructPortRect& port = card.tbl_port[p];
    const int32_t mx = Ceil(port.x, mw);
    for (int32_t k = 0; k < K; ++k) {
      const int32_t e = front ? u * (Div(port.y, B.breakNum) + k) + mx : u * (port.y + k) + mx;
      const int32_t col = Div(e, G) * v + Mod(Mod(e, G), v);
      const int32_t t = Div(Mod(e, G), v);
      map.Put(columns * t + col, output(port));
    }
  }
  // Double-clock data in front takes each output once.
  const bool once = front && B.bDoubleClk;
  ByteWriter w(out, kBufWriteBlockSize);
  for (uint8_t slot : map.slots()) {
    const size_t n = w.position();
    if (n >= kBufWriteBlockSize) break;
    if (once && slot != kUnusedSlot && std::find(out, out + n, slot) != out + n) continue;
    w.AppendU8(slot);
  }
}

void BuildPsramAddrData(const CCardRecASIC& card, uint8_t* out, const DisplayObject& display,
                        int* count) {
  std::memset(out, 0, kPsramAddrBlockSize);
  const StructBoardParam& B = display.BoardParamOf(card);
  StructDataLayout L;
  ComputeDataLayout(card, display, L);
  std::vector<uint16_t> entries;
  auto add = [&](size_t at, int32_t value) {
    if (at >= static_cast<size_t>(kPsramAddrEntries)) return;
    if (entries.size() <= at) entries.resize(at + 1, 0);
    entries[at] = static_cast<uint16_t>(value);
  };
  const int32_t n = L.nPort_num_v_psram * L.break_num_final;
  const int32_t vertical = L.nPort_num_v_psram;
  const int32_t step = L.puc_vintvl * L.break_num_final;
  const ChipDataKind kind = DataKindOf(display.clockParam);
  switch (kind) {
    case ChipDataKind::Shift:
    case ChipDataKind::Pwm: {
      const bool byLine = kind == ChipDataKind::Shift && B.uDataType != 0;
      for (int32_t i = 0; i < n && i < kPsramAddrEntries; ++i) {
        add(i, byLine ? i * 16 : i * B.scanNum * 16);
      }
      break;
    }
    case ChipDataKind::SingleWire:
      if (L.nPix_max_per_line < L.nPortWidthMaxFinal) {
        for (int32_t i = 0; i < vertical && i < kPsramAddrEntries; ++i) add(i, i * step);
      } else {
        int32_t g = Div(L.nCardHeightFinal, L.nPortHeightFinal);
        if (g == 0) g = 1;
        const int32_t per = vertical / g;
        for (int32_t k = 0; k < g && k * per < kPsramAddrEntries; ++k) {
          for (int32_t j = 0; j < per; ++j) add(per * k + j, j + step * k);
        }
      }
      break;
  }
  ByteWriter w(out, kPsramAddrBlockSize);
  for (uint16_t e : entries) w.AppendU16(e);
  if (count) *count = static_cast<int>(entries.size());
}

void BuildScanOrderData(const CCardRecASIC& card, uint8_t* out, const DisplayObject& display) {
  std::memset(out, 0, kScanOrderBlockSize);
  const StructBoardParam& B = display.BoardParamOf(card);
  if (DataKindOf(display.clockParam) == ChipDataKind::SingleWire) return;
  const int s = std::min<int>(B.scanNum, kScanOrderEntries);
  ByteWriter a(out, kScanOrderEntries * 2);
  ByteWriter b(out + kScanOrderEntries * 2, kScanOrderEntries * 2);
  if (B.uDataType == 0) {
    for (int i = 0; i < s; ++i) {
      a.AppendU16(static_cast<uint16_t>(16 * B.tbl_ScanOrder[B.bDataReverse ? s - 1 - i : i]));
    }
    return;
  }
  StructDataLayout L;
  ComputeDataLayout(card, display, L);
  const int32_t f = IsLightOrderFront(B)
                        ? Div(L.pix_num_in_img_buf, B.scanNum)
                        : Ceil(L.L_num_pw * card.GetSpanWidth(false, B), B.scanNum);
  for (int i = 0; i < s; ++i) {
    const uint16_t entryA = static_cast<uint16_t>(f * B.tbl_ScanOrder[i]);
    a.AppendU16(entryA);
    b.AppendU16(B.bMultiFormat ? static_cast<uint16_t>(f * L.pix_num_one_unit_in_img_buf *
                                                       B.tbl_ScanOrder_B[i])
                               : entryA);
  }
}

void BuildFixedScanOrderData(const CCardRecASIC& card, uint8_t* out) {
  std::memset(out, 0, kScanOrderBlockSize);
  const bool odd = (card.cardAddress / 7) % 2 == 1;
  const uint16_t rising[4] = {0, 24, 48, 72};
  ByteWriter w(out, kScanOrderBlockSize);
  for (int i = 0; i < 4; ++i) w.AppendU16(rising[odd ? i : 3 - i]);
}

void BuildBitOrderData(const CCardRecASIC& card, const DisplayObject& display, uint8_t* out) {
  std::memset(out, 0xFF, kBitOrderBlockSize);
  const StructBoardParam& B = display.BoardParamOf(card);
  if (std::find(std::begin(kIdentityBitOrderChips), std::end(kIdentityBitOrderChips), B.icType) !=
      std::end(kIdentityBitOrderChips)) {
    for (int i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>((2 * i + 1) << 4 | 2 * i);
    return;
  }
  const StructBitTiming& T = display.bitTiming;
  const int subframes = std::min<int>(display.DispParamOf(card).uSubframe_num, kMaxSubframes);
  int nibble = 0;
  for (int j = 0; j < subframes; ++j) {
    for (int k = 0; k < T.tbl_sliceCount[j] && nibble < kBitOrderNibbles; ++k, ++nibble) {
      const uint8_t bit = T.tbl_sliceBit[nibble] & 0x0F;
      uint8_t& byte = out[nibble / 2];
      byte = nibble % 2 == 0 ? bit : static_cast<uint8_t>(byte | bit << 4);
    }
  }
}
