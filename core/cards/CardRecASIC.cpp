/*
 * Turns a card's board and display records into a table of port rectangles and derives the card's
 * size and output masks from that table. BuildPortGeometry first makes the port numbers in the
 * display record distinct, then hands over to the regular or the irregular builder, and both size
 * the table through ResizePortTable before filling it. The span, line and mask methods read
 * tbl_port up to portNum, so they describe whatever layout was built last. BuildPortColorMasks
 * sends each port number through MapOutputBit to find the bit it sets.
 */
#include "core/cards/CardRecASIC.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "core/cards/CardMemoryMap.h"
#include "core/protocol/ByteWriter.h"
#include "core/protocol/FixedCommands.h"

namespace {

// Single-wire chips: their card span is never raised to the module width.
constexpr uint16_t kSpanNotModuleAlignedChips[] = {1792, 1793, 1794, 1795, 1796, 1797, 1798, 1850};
// Chips whose ports are never narrower than 32 pixels.
constexpr uint16_t kMinPortWidth32Chips[] = {1794};
constexpr int kMinPortWidth32 = 32;

// The entries are uint16_t and code is an int, so a code that is negative or above 65535 matches
// nothing instead of wrapping onto an entry.
template <size_t N>
bool InTable(const uint16_t (&table)[N], int code) {
  return std::find(std::begin(table), std::end(table), code) != std::end(table);
}

// The fixed tables MapOutputBit reads. A3 and B3 have no table of their own:
// they widen A and B to three signals per port, entry 3i + c being
// 3 x A[i] + c.
constexpr uint8_t kOutA[17] = {1, 3, 5, 7, 8, 9, 10, 11, 12, 14, 16, 19, 20, 21, 22, 23, 29};
constexpr uint8_t kOutB[16] = {3, 5, 7, 8, 9, 10, 11, 12, 14, 15, 19, 20, 21, 22, 23, 29};
constexpr uint8_t kOutC[8] = {6, 8, 9, 10, 11, 14, 21, 22};
constexpr uint8_t kOutD[8] = {8, 9, 10, 11, 13, 19, 21, 22};
constexpr uint8_t kOutE[24] = {18, 19, 20, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                               33, 34, 35, 42, 43, 44, 63, 64, 65, 66, 67, 68};
constexpr uint8_t kOutF[24] = {24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35,
                               39, 40, 41, 57, 58, 59, 63, 64, 65, 66, 67, 68};

enum class OutTable { A, B, C, D, E, F, A3, B3 };

// The bound may be smaller than the table: {A, 16} cuts off the 17th entry of kOutA, which only
// {A, 17} reaches. It must never exceed the table's length, because OutEntry indexes without a
// check.
struct OutputChoice {
  OutTable table;
  int bound;  // a port number at or beyond it maps to 0
};

// Rows: nMaxPortCnt and uDataType == 0; columns: work mode 0/1, 3, others.
struct OutputRow {
  int portCapacity;
  bool dataTypeZero;
  OutputChoice mode01, mode3, modeOther;
};

// For the tripled tables the bound counts signals, not ports: 51 is 3 x 17 entries of A, 48 is 3 x
// 16.
constexpr OutputRow kOutputRows[] = {
    {16, true, {OutTable::A, 17}, {OutTable::B, 16}, {OutTable::A, 16}},
    {16, false, {OutTable::A3, 51}, {OutTable::B3, 48}, {OutTable::A3, 48}},
    {8, true, {OutTable::D, 8}, {OutTable::C, 8}, {OutTable::D, 8}},
    {8, false, {OutTable::F, 24}, {OutTable::E, 24}, {OutTable::F, 24}},
};

// The caller must have held p within the bound of its OutputChoice. Example for A3: p = 4 is
// signal 1 of port 1, so the result is 3 x kOutA[1] + 1 = 3 x 3 + 1 = 10.
int OutEntry(OutTable table, int p) {
  switch (table) {
    case OutTable::A:
      return kOutA[p];
    case OutTable::B:
      return kOutB[p];
    case OutTable::C:
      return kOutC[p];
    case OutTable::D:
      return kOutD[p];
    case OutTable::E:
      return kOutE[p];
    case OutTable::F:
      return kOutF[p];
    case OutTable::A3:
      return 3 * kOutA[p / 3] + p % 3;
    case OutTable::B3:
      return 3 * kOutB[p / 3] + p % 3;
  }
  return 0;
}

// Port rows of a layout: the largest count of ports the card can drive.
int PortCapacity(const StructBoardParam& board, const StructDispParam& disp) {
  // A nonzero data type counts three signals per port, so nMaxPortCnt 16 gives 48; with bDoubleClk
  // the count is 128 whatever nMaxPortCnt says.
  if (board.uDataType != 0) return board.bDoubleClk ? 128 : 3 * disp.nMaxPortCnt;
  return disp.nMaxPortCnt;
}

// Height of one port in pixels; 0 is taken as 1 so that it can divide.
int PortHeight(const StructBoardParam& board) {
  // With column scan the break count alone is the height. Otherwise breakNum 2 and scanNum 16 give
  // 32.
  const int h = board.breakNum * (board.bColScan ? 1 : board.scanNum);
  return std::max(1, h);
}

// Splits a chain of `chain` pixels over n ports in steps of the module width mw; the widths add up
// to chain. Each port starts with an equal number of whole modules, at least one. Example: chain
// 320, mw 64, n 2 starts at {128, 128} with 64 left, giving {192, 128} with shortRight and {128,
// 192} without. If the minimum of one module overshoots, one port gives the excess back: chain 100
// gives {64, 36} or {36, 64}. Both mw and n must be at least 1, since they divide.
std::vector<int> ChainWidths(int chain, int mw, int n, bool shortRight) {
  std::vector<int> widths(n, std::max(mw, mw * (chain / mw / n)));
  int rest = chain - n * widths[0];
  if (rest <= 0) {
    (shortRight ? widths.back() : widths.front()) += rest;
    return widths;
  }
  // What is left is less than n modules, so one pass with at most one module per port uses it up.
  // Only the last step can be narrower than a module.
  for (int k = 0; k < n && rest > 0; ++k) {
    const int i = shortRight ? k : n - 1 - k;
    const int step = std::min(mw, rest);
    widths[i] += step;
    rest -= step;
  }
  return widths;
}

// Lays the ports out row by row as a grid, n to a row: port k sits in row k / n and column k % n.
// At 90 or 270 degrees the chain runs along the card's height, so width and height swap roles.
void BuildRegularPorts(CCardRecASIC& card, int width, int height, const StructBoardParam& board,
                       const StructDispParam& disp) {
  const int h = PortHeight(board);
  const int n = std::max(1, static_cast<int>(disp.portBreakNum));
  const int mw = std::max(1, static_cast<int>(board.width));
  const bool turned = disp.nDegree == 90 || disp.nDegree == 270;
  const int chain = std::max(turned ? height : width, mw);
  const int stacking = std::max(turned ? width : height, h);

  std::vector<int> widths = ChainWidths(chain, mw, n, disp.bShortRight != 0);
  // Widening comes after the split, so on these chips a row may reach beyond the chain length.
  if (InTable(kMinPortWidth32Chips, board.icType)) {
    for (int& w : widths) w = std::max(w, kMinPortWidth32);
  }

  // Division drops a partial row: stacking 100 with h 32 gives 3 rows. The port capacity limits
  // the rows too, so a tall card may end up covered only in part.
  const int rows = std::max(0, std::min(stacking / h, PortCapacity(board, disp) / n));
  card.ResizePortTable(rows * n);
  // The loop runs to portNum and not to rows * n, because ResizePortTable may have cut the count
  // to 128.
  for (int k = 0; k < card.portNum; ++k) {
    const int j = k / n;
    const int i = k % n;
    StructPortRect& port = card.tbl_port[k];
    port.portNo = disp.tbl_portNO[k];
    port.portClk = disp.tbl_portClk[k];
    port.y = static_cast<int16_t>(j * h);
    port.height = static_cast<int16_t>(h);
    port.width = static_cast<int16_t>(widths[i]);
    // Each port starts where its left neighbour ends, so the ports must be filled in ascending k.
    port.x = i == 0 ? 0 : static_cast<int16_t>(card.tbl_port[k - 1].x + card.tbl_port[k - 1].width);
  }
}

// Takes x and width from the coordinate entries, four values each, but computes y anew. Ports that
// share an x are stacked without gaps, h apart, in the order of their listed y. With h 32, entries
// at y 0, 40 and 100 in one column become 0, 32 and 64. MapIrregularLine leads back to the listed
// y.
void BuildIrregularPorts(CCardRecASIC& card, const StructBoardParam& board,
                         const StructDispParam& disp) {
  const int h = PortHeight(board);
  const int n = disp.nPortNumH_Irregular;
  const int used = std::min(static_cast<int>(disp.nPortCntOfIrregular), kMaxCardPorts);
  const auto coorX = [&](int e) { return disp.tblPortsCoor[4 * e]; };
  const auto coorY = [&](int e) { return disp.tblPortsCoor[4 * e + 1]; };

  std::vector<int16_t> ys;
  for (int e = 0; e < used; ++e) {
    if (std::find(ys.begin(), ys.end(), coorY(e)) == ys.end()) ys.push_back(coorY(e));
  }
  // The number of distinct y values is taken as the number of rows, and n ports are assumed in
  // each.
  int rows = static_cast<int>(ys.size());
  const int capacity = PortCapacity(board, disp);
  // Testing n first keeps the division from running with zero; a count of 0 or less then ends as
  // an empty port table.
  if (n > 0 && rows * n > capacity) rows = std::max(0, capacity / n);
  card.ResizePortTable(rows * n);
  for (int k = 0; k < card.portNum; ++k) {
    // Counts over every used entry, so the entries need not be sorted by y.
    int above = 0;
    for (int e = 0; e < used; ++e) {
      if (coorX(e) == coorX(k) && coorY(e) < coorY(k)) ++above;
    }
    StructPortRect& port = card.tbl_port[k];
    port.portNo = disp.tbl_portNO[k];
    port.portClk = disp.tbl_portClk[k];
    port.x = coorX(k);
    port.width = disp.tblPortsCoor[4 * k + 2];
    port.height = static_cast<int16_t>(h);
    port.y = static_cast<int16_t>(h * above);
  }
}

}  // namespace

// The resize to 4 has to agree with portNum's initial value, since the other methods index
// tbl_port up to portNum.
CCardRecASIC::CCardRecASIC() {
  tbl_port.resize(4);
  for (int i = 0; i < 4; ++i) {
    tbl_port[i].portNo = static_cast<uint8_t>(i);
    tbl_port[i].y = static_cast<int16_t>(32 * i);
  }
}

// The old ports are dropped, not kept, so a builder starts from reset entries. Changing the count
// here keeps portNum equal to the size of tbl_port.
void CCardRecASIC::ResizePortTable(int count) {
  portNum = static_cast<int16_t>(std::clamp(count, 0, kMaxCardPorts));
  tbl_port.assign(portNum, StructPortRect{});
}

// The state decides before any port is looked at, so a virtual card or an empty slot ignores its
// port table.
int16_t CCardRecASIC::GetSpanWidth(bool moduleAligned, const StructBoardParam& board) const {
  if (state == kCardVirtual) return widthUser;
  if (state == kCardInit) return 0;
  if (portNum <= 0) return static_cast<int16_t>(kSpanWithoutPorts);
  int lo = INT_MAX;
  int hi = INT_MIN;
  for (int k = 0; k < portNum; ++k) {
    lo = std::min(lo, static_cast<int>(tbl_port[k].x));
    hi = std::max(hi, tbl_port[k].x + tbl_port[k].width);
  }
  int span = hi - lo;
  const int mw = board.width;
  if (moduleAligned && mw > 0 && span > 0 && !InTable(kSpanNotModuleAlignedChips, board.icType)) {
    // Rounds up to whole modules: a span of 196 with mw 64 becomes 259 / 64 * 64 = 256.
    span = (span + mw - 1) / mw * mw;
  }
  return static_cast<int16_t>(span);
}

int16_t CCardRecASIC::GetSpanHeight() const {
  if (state == kCardVirtual) return heightUser;
  if (state == kCardInit) return 0;
  if (portNum <= 0) return static_cast<int16_t>(kSpanWithoutPorts);
  int lo = INT_MAX;
  int hi = INT_MIN;
  for (int k = 0; k < portNum; ++k) {
    lo = std::min(lo, static_cast<int>(tbl_port[k].y));
    hi = std::max(hi, tbl_port[k].y + tbl_port[k].height);
  }
  return static_cast<int16_t>(hi - lo);
}

int16_t CCardRecASIC::MaxPortWidth() const {
  int16_t widest = 0;
  for (int k = 0; k < portNum; ++k) widest = std::max(widest, tbl_port[k].width);
  return widest;
}

// Works through all 128 entries in place, so a new number counts in the comparisons that follow.
// With one clock, numbers 0, 0, 1 become 0, 1, 2: the second entry takes 1, which makes the third
// a repeat.
void CCardRecASIC::NormalisePortNumbers(StructDispParam& disp) {
  for (int i = 1; i < kMaxCardPorts; ++i) {
    bool repeated = false;
    for (int k = 0; k < i && !repeated; ++k) {
      repeated =
          disp.tbl_portNO[k] == disp.tbl_portNO[i] && disp.tbl_portClk[k] == disp.tbl_portClk[i];
    }
    if (!repeated) continue;
    bool used[kMaxCardPorts] = {};
    for (int k = 0; k < i; ++k) {
      if (disp.tbl_portNO[k] < kMaxCardPorts) used[disp.tbl_portNO[k]] = true;
    }
    // Picks the lowest number no earlier entry uses under any clock. At most 127 entries come
    // before, so a free number below 128 exists.
    int free = 0;
    while (free < kMaxCardPorts && used[free]) ++free;
    disp.tbl_portNO[i] = static_cast<uint8_t>(free);
  }
}

// Changes disp as well as the card. Renumbering has to come first, because both builders copy the
// port numbers out of disp.
void CCardRecASIC::BuildPortGeometry(int width, int height, const StructBoardParam& board,
                                     StructDispParam& disp, uint8_t originFlag) {
  NormalisePortNumbers(disp);
  if (disp.bIrregular) {
    BuildIrregularPorts(*this, board, disp);
  } else {
    BuildRegularPorts(*this, width, height, board, disp);
  }
  useLocalOrigin = originFlag;
}

int CCardRecASIC::MapIrregularLine(const StructDispParam& disp, int line) const {
  for (int k = 0; k < portNum; ++k) {
    const StructPortRect& port = tbl_port[k];
    if (line < port.y || line >= port.y + port.height) continue;
    // A zero height would divide by zero; it maps every line to the top.
    const int coorHeight = std::max(1, static_cast<int>(disp.tblPortsCoor[4 * k + 3]));
    return disp.tblPortsCoor[4 * k + 1] + line % coorHeight;
  }
  return line;
}

// A capacity without a row in kOutputRows leaves the port number unchanged. Port 2 with capacity
// 16, data type 0 and work mode 0 gives kOutA[2] = 5.
int CCardRecASIC::MapOutputBit(int workMode, bool dataTypeZero, int portCapacity,
                               int portNo) const {
  for (const OutputRow& row : kOutputRows) {
    if (row.portCapacity != portCapacity || row.dataTypeZero != dataTypeZero) continue;
    const OutputChoice& choice =
        (workMode == 0 || workMode == 1) ? row.mode01 : (workMode == 3 ? row.mode3 : row.modeOther);
    if (portNo < 0 || portNo >= choice.bound) return 0;
    return OutEntry(choice.table, portNo);
  }
  return portNo;
}

void CCardRecASIC::BuildPortColorMasks(int workMode, const StructBoardParam& board,
                                       const StructDispParam& disp, uint8_t out[12]) const {
  // Or-ed, so two ports on one output (equal port numbers with different
  // clocks, or ports beyond a table) never carry into the next output's bit.
  uint32_t masks[3] = {0, 0, 0};
  const bool dataTypeZero = board.uDataType == 0;
  for (int k = 0; k < portNum; ++k) {
    const int m = MapOutputBit(workMode, dataTypeZero, disp.nMaxPortCnt, tbl_port[k].portNo);
    if (m < 0) continue;
    // With data type 0 a port drives the same bit in all three masks. Otherwise the value holds
    // output and colour together: 10 sets bit 10 / 3 = 3 in mask 10 % 3 = 1. The range checks
    // matter because an unmapped port number can be too large, and shifting a 32-bit value by 32
    // or more is undefined.
    if (dataTypeZero) {
      if (m < 32) {
        for (uint32_t& mask : masks) mask |= 1u << m;
      }
    } else if (m < 96) {
      masks[m % 3] |= 1u << (m / 3);
    }
  }
  ByteWriter writer(out, CardRam::kPortColorMasksSize);
  for (int c = 0; c < 3; ++c) writer.PutU32(4 * c, masks[c]);
}

// A null block or one shorter than 48 bytes leaves every output untouched, so callers should
// preset them. A version byte of 0x4A reads as high 4, low 10.
void CCardRecASIC::DecodeProductInfo(const uint8_t* block, size_t size, char* model,
                                     int* highVersion, int* lowVersion) {
  constexpr size_t kModelOffset = 16;
  constexpr size_t kModelSize = 32;
  if (!block || size < kModelOffset + kModelSize) return;
  if (highVersion) *highVersion = block[0] >> 4;
  if (lowVersion) *lowVersion = block[0] & 0x0F;
  if (!model) return;
  if (block[kModelOffset] == 0xFF) {
    std::memcpy(model, kBlankFlashModel, std::strlen(kBlankFlashModel) + 1);
  } else {
    // The caller's buffer must hold 32 bytes, and the caller must supply the terminator if it
    // treats the name as a string.
    std::memcpy(model, block + kModelOffset, kModelSize);
  }
}

// The card numbers and the screen are narrowed to a byte, so 256 addresses the same card as 0.
int EraseCardFlash(int sendingCard, int netPort, int screen, int cardAddress, AddressMode mode,
                   uint32_t flashAddress, int kind, bool wait) {
  FrameAddress address;
  FillFrameAddress(address, static_cast<uint8_t>(sendingCard), netPort,
                   static_cast<uint8_t>(cardAddress), static_cast<uint8_t>(screen), false, mode);
  return EraseFlash(address, flashAddress, kind, wait);
}
