#include "core/engine/BitTimingComputation.h"

#include <algorithm>
#include <optional>

#include "core/base/LibrarySettings.h"
#include "core/engine/CardFrameRate.h"
#include "core/engine/ChipCatalogue.h"
#include "core/engine/ClockComputation.h"
#include "core/engine/EngineMath.h"
#include "core/engine/PortChainLength.h"
#include "core/engine/RegisterDecoders.h"
#include "core/engine/ShiftChipBitTiming.h"
#include "vantor/Vantor.h"

namespace {

enum class TimingPath : uint8_t {
  ShiftTables,
  RegisterShift,
  Fixed3352,
  PwmA,
  PwmB,
  PwmC,
  PwmD,
  PwmE,
  Single534,
  Single1280,
  SingleWire,
};

struct TimingRow {
  int first;
  int last;
  TimingPath path;
};

// Generators of the chips outside the two shift classes; any other code
// takes the table-driven shift generator.
constexpr TimingRow kTimingRows[] = {
    {0, 0, TimingPath::Fixed3352},        {1, 1, TimingPath::PwmA},
    {261, 261, TimingPath::PwmA},         {274, 277, TimingPath::PwmA},
    {282, 283, TimingPath::PwmA},         {781, 781, TimingPath::PwmA},
    {1053, 1056, TimingPath::PwmA},       {1220, 1220, TimingPath::PwmA},
    {1230, 1233, TimingPath::PwmA},       {1300, 1301, TimingPath::PwmA},
    {271, 273, TimingPath::PwmB},         {782, 783, TimingPath::PwmB},
    {1150, 1151, TimingPath::PwmB},       {280, 280, TimingPath::PwmC},
    {281, 281, TimingPath::PwmD},         {525, 526, TimingPath::PwmE},
    {530, 531, TimingPath::PwmE},         {533, 533, TimingPath::PwmE},
    {1048, 1052, TimingPath::PwmE},       {1680, 1680, TimingPath::PwmE},
    {1700, 1702, TimingPath::PwmE},       {534, 534, TimingPath::Single534},
    {1280, 1280, TimingPath::Single1280}, {310, 310, TimingPath::SingleWire},
    {1792, 1798, TimingPath::SingleWire}, {1850, 1850, TimingPath::SingleWire},
};

// Class first, as the shift classes hold chips that have their own rows
// elsewhere (780, 1032 and 1537 among them).
TimingPath PathOf(int icType) {
  if (IsPlainShiftChip(icType)) return TimingPath::ShiftTables;
  if (IsRegisterShiftChip(icType)) return TimingPath::RegisterShift;
  for (const TimingRow& row : kTimingRows) {
    if (icType >= row.first && icType <= row.last) return row.path;
  }
  return TimingPath::ShiftTables;
}

constexpr int32_t kMaxLoadWidth = 1024;
constexpr int32_t kMaxChainWidth = 256;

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

void SingleWireLimits(const StructBoardParam& board, const StructDispParam& disp,
                      const StructClockParam& clk, const DispLimitOutputs& out) {
  const float rate = CardFrameRate();
  const float codeBits = static_cast<float>(std::max<int>(clk.uCodeBits, 1));
  const float breaks = static_cast<float>(board.breakNum);
  int32_t v = 256;
  switch (board.icType) {
    case 1796:
      v = 170 / board.breakNum;
      break;
    case 1795:
      v = 224 / board.breakNum;
      break;
    case 1794:
    case 1797:
      v = TruncToInt(750000.0f / rate / 3.0f / codeBits / breaks);
      break;
    case 1850:
      v = TruncToInt(1000000.0f / rate / 3.0f / codeBits / breaks);
      break;
    default:
      break;
  }
  if (out.maxLoadWidth) {
    const int64_t w = static_cast<int64_t>(v) * HorizontalPortCount(disp);
    *out.maxLoadWidth = static_cast<int32_t>(std::min<int64_t>(w, kMaxLoadWidth));
  }
  if (out.maxLoadHeight) *out.maxLoadHeight = MaxPortRows(board, disp) * board.breakNum;
  if (out.lightRatio) {
    const float frameUs = 1000000.0f / rate;
    *out.lightRatio = 1.0f - (board.icType == 1796 ? 45.0f : 280.0f) / frameUs;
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

int32_t ToGclk(int32_t v, const Dividers& n) { return Sat(Div64Or1(int64_t(n.nD) * v, n.nG)); }

void PwmTiming(TimingPath path, const StructBoardParam& board, StructDispParam& disp,
               const StructClockParam& clk, StructBitTiming& t, const DispLimitOutputs& out) {
  const int code = board.icType;
  const int32_t s = board.scanNum;
  const int32_t shift = ComputePortChainLength(board, clk, board.width, false);
  const int32_t latch = clk.uLatchMode * (shift + 64);
  const int32_t frame = CyclesPerFrame(1, disp);
  const int32_t blank = FrameBlankCycles(1, disp);
  const Dividers n{DividerByteOfIndex(disp.uDclk), DividerByteOfIndex(disp.uGclk)};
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
      lineElement = GetLinePeriod(board, disp, 1);
      litElement = GetLitPeriod(board, disp, 1);
      disp.uSubframe_num = SubframesOf(GetRefreshMultiple(board, disp));
      break;
    }
    case TimingPath::PwmB: {
      t.tbl_sliceCount[0] = 16;
      disp.uSubframe_num = SubframesOf(GetRefreshMultiple(board, disp));
      if (code == 1150 || code == 1151) {
        budget = Sat(int64_t(GetLinePeriod(board, disp, 1)) * s * disp.uSubframe_num);
      }
      lineElement = GetLinePeriod(board, disp, 0);
      litElement = GetLitPeriod(board, disp, 0);
      writeLit = true;
      convertTimes = true;
      break;
    }
    case TimingPath::PwmC:
    case TimingPath::PwmD: {
      for (int sub = 0; sub < 14; ++sub) t.tbl_sliceCount[sub] = 1;
      budget = frame - 768;
      const bool dclkTerms = path == TimingPath::PwmD;
      lineElement = GetLinePeriod(board, disp, dclkTerms);
      litElement = GetLitPeriod(board, disp, dclkTerms);
      writeLit = true;
      disp.uSubframe_num = 14;
      constexpr uint8_t kLowFirst[14] = {5, 4, 3, 2, 1, 0, 13, 12, 11, 10, 9, 8, 7, 6};
      for (int i = 0; i < 14; ++i) {
        t.tbl_sliceBit[i] = disp.tbl_DriverRegRed[16] == 0 ? kLowFirst[i] : uint8_t(13 - i);
      }
      const float refresh = static_cast<float>(GetRefreshMultiple(board, disp));
      const float litG = static_cast<float>(GetLitPeriod(board, disp, 0));
      const float lit = path == TimingPath::PwmC ? litG - 11.0f : litG;
      const float g = path == TimingPath::PwmC ? static_cast<float>(DclkOfIndex(disp.uGclk))
                                               : GetGclkDivider(board, disp) *
                                                     static_cast<float>(DclkOfIndex(disp.uDclk));
      if (g > 0.0f) ratio = std::min(1.0f, refresh * float(s) * lit * CardFrameRate() / g);
      break;
    }
    case TimingPath::PwmE: {
      t.tbl_sliceCount[0] = 16;
      budget = static_cast<int32_t>(int64_t(frame) * 94 / 100);
      const bool dclkTerms = code == 1702;
      lineElement = GetLinePeriod(board, disp, dclkTerms);
      litElement = GetLitPeriod(board, disp, dclkTerms);
      writeLit = true;
      convertTimes = !dclkTerms;
      disp.uSubframe_num = SubframesOf(GetRefreshMultiple(board, disp));
      break;
    }
    default:
      return;
  }

  const int32_t unitCount =
      path == TimingPath::PwmC || path == TimingPath::PwmD ? s * 14 : bitCount * s;
  t.nUnit = Sat((int64_t(budget) - blank - latch) / unitCount);
  t.tbl_subframeTime[0] = lineElement;
  if (writeLit) t.tbl_bitWeight[0] = litElement;
  if (convertTimes) {
    t.nLineBlankLen = ToGclk(t.nLineBlankLen, n);
    t.nLightEndTime = ToGclk(t.nLightEndTime, n);
    t.nCrTime = ToGclk(t.nCrTime, n);
  }
  // A line of 0 cycles gives no ratio rather than a division by zero.
  if (path != TimingPath::PwmC && path != TimingPath::PwmD && lineElement > 0) {
    ratio = static_cast<float>(litElement) / static_cast<float>(lineElement);
  }
  if (out.lightRatio && ratio) *out.lightRatio = *ratio;

  if (out.maxLoadWidth) {
    int64_t w =
        int64_t(std::min(t.nUnit, kMaxChainWidth)) / board.breakNum * HorizontalPortCount(disp);
    if (board.uDataType != 0) w = w * s / 3;
    *out.maxLoadWidth = Sat(std::min<int64_t>(w, kMaxLoadWidth));
  }
  if (out.maxLoadHeight) {
    int32_t h = MaxPortRows(board, disp) * board.breakNum;
    if (board.uDataType == 0) h *= s;
    *out.maxLoadHeight = h;
  }
}

}  // namespace

int32_t NsToDclk(int32_t timeNs, int32_t clockHz) {
  const int32_t n = DividerOfClock(clockHz) & 0xFF;
  const float cycles =
      static_cast<float>(timeNs) * 158.33333f / static_cast<float>(n == 0 ? 1 : n) / 1000.0f;
  return std::max(1, CeilToInt(cycles));
}

int32_t CyclesPerFrame(int which, const StructDispParam& disp) {
  const int32_t n = DividerByteOfIndex(which != 0 ? disp.uDclk : disp.uGclk);
  return TruncToInt(158333330.0f / CardFrameRate() / static_cast<float>(n == 0 ? 1 : n));
}

int32_t FrameBlankCycles(int which, const StructDispParam& disp) {
  const int32_t n = DividerByteOfIndex(which != 0 ? disp.uDclk : disp.uGclk);
  return DivOr1(disp.nFrameBlankTimeUs * 158, n);
}

int HorizontalPortCount(const StructDispParam& disp) {
  return disp.bIrregular ? disp.nPortNumH_Irregular : disp.portBreakNum;
}

int MaxPortRows(const StructBoardParam& board, const StructDispParam& disp) {
  const int h = HorizontalPortCount(disp);
  if (h == 0) return 0;
  const int m = disp.nMaxPortCnt;
  if (board.uDataType == 0) return m / h;
  if (board.uDataType == 1) return std::min(m * 3, 72) / h;
  const int rows = m * 3 / h;
  return board.bDoubleClk ? rows * 2 : rows;
}

bool BitTimingInputsUsable(const StructBoardParam& board, const StructDispParam& disp) {
  const TimingPath path = PathOf(board.icType);
  if (path == TimingPath::Fixed3352 || path == TimingPath::Single534 ||
      path == TimingPath::Single1280) {
    return true;
  }
  if (board.breakNum == 0 || board.scanNum == 0 || HorizontalPortCount(disp) <= 0) return false;
  if (path == TimingPath::ShiftTables || path == TimingPath::RegisterShift) {
    return disp.ufresh_num != 0 && disp.uSubframe_num != 0;
  }
  return true;
}

int ComputeBitTiming(const StructBoardParam& board, StructDispParam& disp,
                     const StructClockParam& clk, StructBitTiming& t, const DispLimitOutputs& out) {
  for (int32_t& w : t.tbl_bitWeight) w = 0;
  for (int16_t& c : t.tbl_sliceCount) c = 0;
  for (int16_t& r : t.tbl_sliceRepeat) r = 0;
  for (uint8_t& b : t.tbl_sliceBit) b = 0;
  for (int32_t& s : t.tbl_subframeTime) s = 0;
  t.nUnit = 0;
  t.nLineBlankLen = disp.nLineBlankLen;
  t.nLightEndTime = disp.nLightEndTime;
  t.nCrTime = disp.nCrTime;
  if (!BitTimingInputsUsable(board, disp)) return VANTOR_INVALID_PARAMETER;

  const TimingPath path = PathOf(board.icType);
  switch (path) {
    case TimingPath::ShiftTables:
      ShiftChipBitTiming(board, disp, clk, t, out);
      break;
    case TimingPath::RegisterShift:
      RegisterShiftBitTiming(board, disp, clk, t, out);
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
      for (int i = 0; i < 16; ++i) t.tbl_sliceBit[i] = static_cast<uint8_t>(15 - i);
      break;
    case TimingPath::SingleWire:
      SingleWireLimits(board, disp, clk, out);
      break;
    default:
      PwmTiming(path, board, disp, clk, t, out);
      break;
  }
  return VANTOR_OK;
}
