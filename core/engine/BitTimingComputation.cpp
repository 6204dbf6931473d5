/*
 * Dispatches a chip code through a table of code ranges to one timing computation, which fills the
 * timing record, the optional limits or both. ComputeBitTiming clears the record and copies the
 * line times, then checks the divisors, so the helpers here divide by breakNum and scanNum without
 * testing them. The PWM paths share one function: a switch chooses the cycle budget, the periods
 * and the flags, and a common tail turns them into the record. The display record is written too,
 * as several paths set its uSubframe_num.
 */
#include "core/engine/BitTimingComputation.h"

#include <algorithm>
#include <optional>

#include "core/engine/ChipRows.h"
#include "core/engine/ClockTable.h"
#include "core/engine/EngineMath.h"
#include "core/engine/FrameCycles.h"
#include "core/engine/PortChainLength.h"
#include "core/engine/RegisterDecoders.h"
#include "core/engine/ShiftChipBitTiming.h"
#include "vantor/Vantor.h"

namespace {

// How a single-wire chip's load width follows from its data rate: a fixed
// count, a count shared by the breaks, or the bits a frame at the card frame
// rate carries.
enum class WireWidth : uint8_t { Fixed, PerBreak, ByFrameRate };

// One row per range of chip codes, one column per aspect of the timing.
struct TimingRow {
  // Both ends belong to the range, so a single code has first equal to last.
  int first;
  int last;
  TimingPath path;
  // PwmB: the frame budget is the DCLK line period over every scan and
  // sub-frame instead of the whole frame.
  bool budgetOfLines = false;
  // PwmE: line and lit periods in DCLK terms, the line times left as they are.
  bool dclkTerms = false;
  // SingleWire: the width rule and its value, and the dead time of a frame in
  // microseconds.
  WireWidth wireWidth = WireWidth::Fixed;
  // Read according to wireWidth: the width itself, a width to divide by breakNum, or the dividend
  // of the frame-rate formula.
  int32_t wireWidthValue = 256;
  float wireDeadUs = 280.0f;
};

constexpr TimingRow Path(int first, int last, TimingPath path) { return {first, last, path}; }
constexpr TimingRow Wire(int code, WireWidth width, int32_t value, float deadUs = 280.0f) {
  return {.first = code,
          .last = code,
          .path = TimingPath::SingleWire,
          .wireWidth = width,
          .wireWidthValue = value,
          .wireDeadUs = deadUs};
}

// Any code without a row takes the table-driven shift generator.
constexpr TimingRow kTimingRows[] = {
    Path(0, 0, TimingPath::Fixed3352),
    Path(1, 1, TimingPath::PwmA),
    Path(256, 260, TimingPath::RegisterShift),
    Path(261, 261, TimingPath::PwmA),
    Path(271, 273, TimingPath::PwmB),
    Path(274, 277, TimingPath::PwmA),
    Path(280, 280, TimingPath::PwmC),
    Path(281, 281, TimingPath::PwmD),
    Path(282, 283, TimingPath::PwmA),
    Path(310, 310, TimingPath::SingleWire),
    Path(525, 526, TimingPath::PwmE),
    Path(530, 531, TimingPath::PwmE),
    Path(533, 533, TimingPath::PwmE),
    Path(534, 534, TimingPath::Single534),
    Path(770, 770, TimingPath::RegisterShift),
    Path(778, 780, TimingPath::RegisterShift),
    Path(781, 781, TimingPath::PwmA),
    Path(782, 783, TimingPath::PwmB),
    Path(1025, 1027, TimingPath::RegisterShift),
    Path(1032, 1032, TimingPath::RegisterShift),
    Path(1048, 1052, TimingPath::PwmE),
    Path(1053, 1056, TimingPath::PwmA),
    {.first = 1150, .last = 1151, .path = TimingPath::PwmB, .budgetOfLines = true},
    Path(1208, 1210, TimingPath::RegisterShift),
    Path(1220, 1220, TimingPath::PwmA),
    Path(1230, 1233, TimingPath::PwmA),
    Path(1280, 1280, TimingPath::Single1280),
    Path(1300, 1301, TimingPath::PwmA),
    Path(1537, 1537, TimingPath::RegisterShift),
    Path(1680, 1680, TimingPath::PwmE),
    Path(1700, 1701, TimingPath::PwmE),
    {.first = 1702, .last = 1702, .path = TimingPath::PwmE, .dclkTerms = true},
    Path(1792, 1793, TimingPath::SingleWire),
    Wire(1794, WireWidth::ByFrameRate, 750000),
    Wire(1795, WireWidth::PerBreak, 224),
    Wire(1796, WireWidth::PerBreak, 170, 45.0f),
    Wire(1797, WireWidth::ByFrameRate, 750000),
    Path(1798, 1798, TimingPath::SingleWire),
    Wire(1850, WireWidth::ByFrameRate, 1000000),
};

constexpr TimingRow kShiftTablesRow = {0, 0, TimingPath::ShiftTables};

// The reference points at a constant with static lifetime, so callers may keep it.
const TimingRow& TimingRowOf(int icType) {
  const TimingRow* row = FindChipRow(kTimingRows, icType);
  return row ? *row : kShiftTablesRow;
}

// Gray counts other than 4096 and 8192 get the slice count alone: the bit and weight tables stay
// zero and uSubframe_num keeps the caller's value.
void FixedTiming3352(StructDispParam& disp, StructBitTiming& t) {
  t.tbl_sliceCount[0] = 13;
  if (disp.nGray != 4096 && disp.nGray != 8192) return;
  disp.uSubframe_num = 1;
  constexpr uint8_t kOrder[32] = {11, 12, 10, 9, 8,  7, 6, 5, 4,  3, 2,  1, 0,  13, 14, 15,
                                  11, 1,  10, 6, 11, 3, 9, 5, 11, 2, 10, 6, 11, 4,  8,  7};
  constexpr int32_t kWeights[16] = {1, 3, 3, 6, 11, 22, 22, 88, 175, 350, 350, 350, 0, 0, 0, 0};
  for (int i = 0; i < 32; ++i) t.tbl_sliceBit[i] = kOrder[i];
  for (int i = 0; i < 16; ++i) t.tbl_bitWeight[i] = kWeights[i];
}

// Produces limits only and does not touch the timing record. It needs a non-zero breakNum, which
// BitTimingInputsUsable has checked, and a non-zero rate from the caller.
void SingleWireLimits(const TimingRow& row, const StructBoardParam& board,
                      const StructDispParam& disp, const StructClockParam& clk,
                      const DispLimitOutputs& out, float rate) {
  const float codeBits = static_cast<float>(std::max<int>(clk.uCodeBits, 1));
  const float breaks = static_cast<float>(board.breakNum);
  int32_t v = row.wireWidthValue;
  switch (row.wireWidth) {
    case WireWidth::Fixed:
      break;
    case WireWidth::PerBreak:
      // Integer division drops the remainder: 224 shared by 3 breaks gives 74.
      v = row.wireWidthValue / board.breakNum;
      break;
    case WireWidth::ByFrameRate:
      // For 750000 at 60 frames, 8 code bits and 1 break this is 12500 / 3 / 8 = 520.8, cut to
      // 520.
      v = TruncToInt(static_cast<float>(row.wireWidthValue) / rate / 3.0f / codeBits / breaks);
      break;
  }
  if (out.maxLoadWidth) {
    const int64_t w = static_cast<int64_t>(v) * HorizontalPortCount(disp);
    *out.maxLoadWidth = static_cast<int32_t>(std::min<int64_t>(w, kMaxLoadWidth));
  }
  if (out.maxLoadHeight) *out.maxLoadHeight = MaxPortRows(board, disp) * board.breakNum;
  if (out.lightRatio) {
    // At 60 frames a frame lasts about 16667 microseconds, so 280 of dead time leave a ratio of
    // about 0.983.
    const float frameUs = 1000000.0f / rate;
    *out.lightRatio = 1.0f - row.wireDeadUs / frameUs;
  }
}

// The refresh multiple goes into the byte uSubframe_num; held to the
// sub-frame table capacity instead of wrapping.
uint8_t SubframesOf(int refresh) {
  return static_cast<uint8_t>(std::clamp(refresh, 0, kMaxSubframes));
}

struct Dividers {
  int32_t nD;
  int32_t nG;
};

// Scales a count by nD / nG: 100 cycles with nD = 4 and nG = 2 become 200. The product is formed
// in 64 bits so that it cannot overflow before Sat narrows it.
int32_t ToGclk(int32_t v, const Dividers& n) { return Sat(Div64Or1(int64_t(n.nD) * v, n.nG)); }

// The switch fills the locals below and the code after it consumes them, so a new PWM path must
// set the budget, both elements and the flags there. Every PWM case also sets uSubframe_num,
// replacing what the caller had.
void PwmTiming(const TimingRow& row, const StructBoardParam& board, StructDispParam& disp,
               const StructClockParam& clk, StructBitTiming& t, const DispLimitOutputs& out,
               float frameRate) {
  const TimingPath path = row.path;
  const int32_t s = board.scanNum;
  const int32_t shift = ComputePortChainLength(board, clk, board.width, false);
  // Latch mode 0 makes this 0, so no latch time is taken off the budget.
  const int32_t latch = clk.uLatchMode * (shift + 64);
  const int32_t frame = CyclesPerFrame(1, disp, frameRate);
  const int32_t blank = FrameBlankCycles(1, disp);
  const Dividers n{DividerByteOfIndex(disp.uDclk), DividerByteOfIndex(disp.uGclk)};
  // Held to at least 1 because it becomes part of the divisor of nUnit.
  const int32_t bitCount = std::max<int32_t>(clk.uBitCount, 1);

  int32_t budget = frame;
  int32_t lineElement = 0;
  int32_t litElement = 0;
  bool writeLit = false;
  bool convertTimes = false;
  std::optional<float> ratio;

  switch (path) {
    case TimingPath::PwmA: {
      t.tbl_sliceCount[0] = 16;
      lineElement = GetLinePeriod(board, disp, 1, frameRate);
      litElement = GetLitPeriod(board, disp, 1);
      disp.uSubframe_num = SubframesOf(GetRefreshMultiple(board, disp, frameRate));
      break;
    }
    case TimingPath::PwmB: {
      t.tbl_sliceCount[0] = 16;
      disp.uSubframe_num = SubframesOf(GetRefreshMultiple(board, disp, frameRate));
      if (row.budgetOfLines) {
        // Uses the uSubframe_num assigned just above, so the two steps cannot be swapped. This
        // budget takes the line period with argument 1, whereas the line element below takes it
        // with 0.
        budget = Sat(int64_t(GetLinePeriod(board, disp, 1, frameRate)) * s * disp.uSubframe_num);
      }
      lineElement = GetLinePeriod(board, disp, 0, frameRate);
      litElement = GetLitPeriod(board, disp, 0);
      writeLit = true;
      convertTimes = true;
      break;
    }
    case TimingPath::PwmC:
    case TimingPath::PwmD: {
      // These paths show 14 sub-frames of one slice each, one slice per bit.
      for (int sub = 0; sub < 14; ++sub) t.tbl_sliceCount[sub] = 1;
      budget = frame - 768;
      const bool dclkTerms = path == TimingPath::PwmD;
      lineElement = GetLinePeriod(board, disp, dclkTerms, frameRate);
      litElement = GetLitPeriod(board, disp, dclkTerms);
      writeLit = true;
      disp.uSubframe_num = 14;
      constexpr uint8_t kLowFirst[14] = {5, 4, 3, 2, 1, 0, 13, 12, 11, 10, 9, 8, 7, 6};
      for (int i = 0; i < 14; ++i) {
        // Either order holds each bit from 0 to 13 once. A zero in red driver register 16 selects
        // the table, anything else the plain descent from 13 to 0.
        t.tbl_sliceBit[i] = disp.tbl_DriverRegRed[16] == 0 ? kLowFirst[i] : uint8_t(13 - i);
      }
      const float refresh = static_cast<float>(GetRefreshMultiple(board, disp, frameRate));
      const float litG = static_cast<float>(GetLitPeriod(board, disp, 0));
      const float lit = path == TimingPath::PwmC ? litG - 11.0f : litG;
      const float g = path == TimingPath::PwmC ? static_cast<float>(DclkOfIndex(disp.uGclk))
                                               : GetGclkDivider(board, disp) *
                                                     static_cast<float>(DclkOfIndex(disp.uDclk));
      // Lit cycles per second over clock cycles per second, capped at 1: refresh 64, 16 scans, 128
      // lit cycles and 60 frames over a 12500000 clock give about 0.63. A clock of 0 leaves the
      // ratio unset.
      if (g > 0.0f) ratio = std::min(1.0f, refresh * float(s) * lit * frameRate / g);
      break;
    }
    case TimingPath::PwmE: {
      t.tbl_sliceCount[0] = 16;
      // Keeps 94 percent of the frame, so 1000000 cycles become 940000; the 64-bit product avoids
      // overflow.
      budget = static_cast<int32_t>(int64_t(frame) * 94 / 100);
      const bool dclkTerms = row.dclkTerms;
      lineElement = GetLinePeriod(board, disp, dclkTerms, frameRate);
      litElement = GetLitPeriod(board, disp, dclkTerms);
      writeLit = true;
      convertTimes = !dclkTerms;
      disp.uSubframe_num = SubframesOf(GetRefreshMultiple(board, disp, frameRate));
      break;
    }
    default:
      return;
  }

  const int32_t unitCount =
      path == TimingPath::PwmC || path == TimingPath::PwmD ? s * 14 : bitCount * s;
  // Cycles left for each unit once blanking and latching are paid: 1024000 remaining cycles over
  // 16 bits and 16 scans give 4000. It must be set before WriteLoadLimits, which takes it as the
  // width base.
  t.nUnit = Sat((int64_t(budget) - blank - latch) / unitCount);
  t.tbl_subframeTime[0] = lineElement;
  if (writeLit) t.tbl_bitWeight[0] = litElement;
  if (convertTimes) {
    // The three times still hold the values ComputeBitTiming copied from the display record, so
    // this conversion must run just once.
    t.nLineBlankLen = ToGclk(t.nLineBlankLen, n);
    t.nLightEndTime = ToGclk(t.nLightEndTime, n);
    t.nCrTime = ToGclk(t.nCrTime, n);
  }
  // A line of 0 cycles gives no ratio rather than a division by zero.
  if (path != TimingPath::PwmC && path != TimingPath::PwmD && lineElement > 0) {
    ratio = static_cast<float>(litElement) / static_cast<float>(lineElement);
  }
  // An empty ratio leaves the caller's value in place.
  if (out.lightRatio && ratio) *out.lightRatio = *ratio;
  WriteLoadLimits(board, disp, t.nUnit, out);
}

}  // namespace

TimingPath TimingPathOf(int icType) { return TimingRowOf(icType).path; }

bool BitTimingInputsUsable(const StructBoardParam& board, const StructDispParam& disp) {
  const TimingPath path = TimingPathOf(board.icType);
  // These paths fill their tables from constants and divide by nothing in the records, so any
  // record will do.
  if (path == TimingPath::Fixed3352 || path == TimingPath::Single534 ||
      path == TimingPath::Single1280) {
    return true;
  }
  if (board.breakNum == 0 || board.scanNum == 0 || HorizontalPortCount(disp) <= 0) return false;
  // The other paths do not need these counts from the caller: the PWM ones compute uSubframe_num
  // themselves and the single-wire one does not read it.
  if (path == TimingPath::ShiftTables || path == TimingPath::RegisterShift) {
    return disp.ufresh_num != 0 && disp.uSubframe_num != 0;
  }
  return true;
}

int ComputeBitTiming(const StructBoardParam& board, StructDispParam& disp,
                     const StructClockParam& clk, StructBitTiming& t, const DispLimitOutputs& out,
                     float frameRate) {
  for (int32_t& w : t.tbl_bitWeight) w = 0;
  for (int16_t& c : t.tbl_sliceCount) c = 0;
  for (int16_t& r : t.tbl_sliceRepeat) r = 0;
  for (uint8_t& b : t.tbl_sliceBit) b = 0;
  for (int32_t& s : t.tbl_subframeTime) s = 0;
  t.nUnit = 0;
  // The line times are copied before the check, so they are present in the record even when the
  // call fails.
  t.nLineBlankLen = disp.nLineBlankLen;
  t.nLightEndTime = disp.nLightEndTime;
  t.nCrTime = disp.nCrTime;
  if (!BitTimingInputsUsable(board, disp)) return VANTOR_INVALID_PARAMETER;

  const TimingRow& row = TimingRowOf(board.icType);
  switch (row.path) {
    case TimingPath::ShiftTables:
      ShiftChipBitTiming(board, disp, clk, t, out, frameRate);
      break;
    case TimingPath::RegisterShift:
      RegisterShiftBitTiming(board, disp, clk, t, out, frameRate);
      break;
    case TimingPath::Fixed3352:
      FixedTiming3352(disp, t);
      break;
    case TimingPath::Single534:
      t.tbl_sliceCount[0] = 16;
      disp.uSubframe_num = 1;
      break;
    case TimingPath::Single1280:
      t.tbl_sliceCount[0] = 16;
      disp.uSubframe_num = 1;
      // Slice 0 shows bit 15 and slice 15 shows bit 0.
      for (int i = 0; i < 16; ++i) t.tbl_sliceBit[i] = static_cast<uint8_t>(15 - i);
      break;
    case TimingPath::SingleWire:
      SingleWireLimits(row, board, disp, clk, out, frameRate);
      break;
    // What remains is PwmA to PwmE; a new path that is not handled by PwmTiming needs its own
    // case, or its tables stay empty.
    default:
      PwmTiming(row, board, disp, clk, t, out, frameRate);
      break;
  }
  return VANTOR_OK;
}
