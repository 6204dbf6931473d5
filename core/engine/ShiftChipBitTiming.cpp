/*
 * Divides the DCLK cycles of a frame into equal slice units and gives each bit an on-time per
 * unit, so that the bits keep their binary weights. Both generators start from CommonValues, fill
 * the slice tables and nUnit, let BitUnits read those tables back, scale the weights and end in
 * WriteLimits, which needs all of that finished. Slices of successive sub-frames lie end to end in
 * t, so the reading loops walk the counts from sub-frame 0.
 */
#include "core/engine/ShiftChipBitTiming.h"

#include <algorithm>

#include "core/base/LibrarySettings.h"
#include "core/engine/ChipRows.h"
#include "core/engine/ClockTable.h"
#include "core/engine/EngineMath.h"
#include "core/engine/FrameCycles.h"
#include "core/engine/PortChainLength.h"
#include "core/engine/ShiftChipLayouts.h"

namespace {

constexpr int kBits = 16;
constexpr int32_t kShortestPulseNs = 200;

constexpr ChipValue<ChainUnits> kChainUnits[] = {
    {260, ChainUnits::TwoUnits},
    {780, ChainUnits::OneUnitLess14},
    {1032, ChainUnits::OneUnitLess14},
    {1537, ChainUnits::OneUnitLess14},
};

// A unit of 100 gives 196 for TwoUnits, 86 for OneUnitLess14 and 98 otherwise; 64-bit arithmetic
// keeps the doubling from overflowing.
int32_t RegisterShiftWidthBase(int icType, int32_t unit) {
  switch (ChainUnitsOf(icType)) {
    case ChainUnits::TwoUnits:
      return Sat(2 * int64_t(unit) - 4);
    case ChainUnits::OneUnitLess14:
      return Sat(int64_t(unit) - 14);
    case ChainUnits::OneUnit:
      break;
  }
  return Sat(int64_t(unit) - 2);
}

// Values both generators start from.
struct ShiftCommon {
  int32_t n;       // DCLK divider byte
  int32_t frame;   // DCLK cycles of a frame
  int32_t blank;   // DCLK cycles of the frame blank
  int32_t minLsb;  // DCLK cycles of the shortest pulse
  int32_t shift;   // DCLK cycles that shift one chain
  int32_t S;       // sub-frames, held to the table capacity
  int32_t F;       // ufresh_num
  int32_t L;       // scanNum
  int32_t m;       // weight unit: base ticks (n) or DCLK cycles (1)
};

ShiftCommon CommonValues(const StructBoardParam& board, const StructDispParam& disp,
                         const StructClockParam& clk, float frameRate) {
  ShiftCommon c{};
  c.n = DividerByteOfIndex(disp.uDclk);
  c.frame = CyclesPerFrame(1, disp, frameRate);
  c.blank = FrameBlankCycles(1, disp);
  c.minLsb = NsToDclk(kShortestPulseNs, DclkOfIndex(disp.uDclk));
  c.shift = ComputePortChainLength(board, clk, board.width, false);
  c.S = std::min<int32_t>(disp.uSubframe_num, kMaxSubframes);
  c.F = disp.ufresh_num;
  c.L = board.scanNum;
  // With the option set, weights come out in base ticks, n to a DCLK cycle; WriteLimits tests the
  // same option to bring both cases to one scale.
  c.m = Settings().sysPwmWeightOption != 0 ? c.n : 1;
  return c;
}

// w[b] = 2^b / R[b] (integer), R[b] being how many slice units bit b gets
// over sub-frames 0..S-1: the on-time one unit of bit b must carry for the
// bits to keep their binary weights. An unshown bit (R[b] = 0) gets w = 0.
void BitUnits(const StructBitTiming& t, int32_t S, int32_t (&w)[kBits]) {
  int32_t r[kBits] = {};
  int k = 0;
  for (int s = 0; s < S; ++s) {
    // The cap is repeated here because a stored count can include slices that the 256-entry table
    // had no room for.
    for (int i = 0; i < t.tbl_sliceCount[s] && k < 256; ++i, ++k) {
      if (t.tbl_sliceBit[k] < kBits) r[t.tbl_sliceBit[k]] += t.tbl_sliceRepeat[k];
    }
  }
  // Bit 9 shown for 16 units gets 512 / 16 = 32, bit 0 shown once gets 1.
  for (int b = 0; b < kBits; ++b) w[b] = r[b] > 0 ? (1 << b) / r[b] : 0;
}

// Multiplying before dividing keeps small weights from truncating to 0: span 320, w 1, m 1 and
// divisor 32 give 10.
int32_t ScaledWeight(int32_t span, int32_t w, int32_t m, int32_t divisor) {
  if (divisor == 0) return 0;
  return Sat(static_cast<int64_t>(span) * w * m / divisor);
}

// The light ratio is the on-time of one line in one refresh, times F and L, over the frame, both
// in base ticks. A null lsbTime or lightRatio is skipped.
void WriteLimits(const StructBoardParam& board, const StructDispParam& disp,
                 const StructBitTiming& t, const ShiftCommon& c, int32_t widthBase,
                 const DispLimitOutputs& out) {
  WriteLoadLimits(board, disp, widthBase, out);
  const bool baseTicks = Settings().sysPwmWeightOption != 0;
  if (out.lsbTime) *out.lsbTime = Sat(int64_t(6) * t.tbl_bitWeight[0] * (baseTicks ? 1 : c.n));
  if (out.lightRatio) {
    int64_t lit = 0;
    int k = 0;
    for (int s = 0; s < c.S; ++s) {
      for (int i = 0; i < t.tbl_sliceCount[s] && k < 256; ++i, ++k) {
        const int16_t repeat = t.tbl_sliceRepeat[k];
        if (repeat > 0 && t.tbl_sliceBit[k] < kBits) {
          lit += static_cast<int64_t>(repeat) * t.tbl_bitWeight[t.tbl_sliceBit[k]];
        }
      }
    }
    const float mPrime = baseTicks ? 1.0f : static_cast<float>(c.n);
    const float den = static_cast<float>(c.frame) * static_cast<float>(c.n);
    *out.lightRatio = den != 0.0f ? mPrime * static_cast<float>(c.F) * static_cast<float>(c.L) *
                                        static_cast<float>(lit) / den
                                  : 0.0f;
  }
}

}  // namespace

ChainUnits ChainUnitsOf(int icType) { return ChipColumn(kChainUnits, icType, ChainUnits::OneUnit); }

void ShiftChipBitTiming(const StructBoardParam& board, const StructDispParam& disp,
                        const StructClockParam& clk, StructBitTiming& t,
                        const DispLimitOutputs& out, float frameRate) {
  const ShiftCommon c = CommonValues(board, disp, clk, frameRate);
  const int32_t latch = (c.shift + 64) * clk.uLatchMode;

  const SliceLayout& layout = ShiftChipLayout(ShiftLayoutBits(disp.nGray), disp.uMode, c.S);
  int k = 0;
  // The layout may hold more sub-frames than S; they are copied too, but the sums below stop at S.
  for (size_t s = 0; s < layout.size() && s < size_t(kMaxSubframes); ++s) {
    t.tbl_sliceCount[s] = static_cast<int16_t>(layout[s].size());
    for (const LayoutSlice& slice : layout[s]) {
      if (k >= 256) break;
      t.tbl_sliceBit[k] = slice.bit;
      t.tbl_sliceRepeat[k] = slice.repeat;
      ++k;
    }
  }

  int64_t units = 0;  // c: slice repeats summed over sub-frames 0..S-1
  {
    int idx = 0;
    for (int s = 0; s < c.S; ++s) {
      for (int i = 0; i < t.tbl_sliceCount[s] && idx < 256; ++i, ++idx)
        units += t.tbl_sliceRepeat[idx];
    }
  }
  // What remains after 256 cycles per refresh, the blanks and the latch is shared among F + L * F
  // * units parts, so the slice tables must be filled first. An F of 0 makes the divisor 0 and the
  // unit 0.
  const int64_t num = int64_t(c.frame) - int64_t(c.F) * 256 - c.blank -
                      int64_t(c.L) * c.S * c.F * disp.nLineBlankLen - latch;
  const int64_t den = int64_t(c.F) + int64_t(c.L) * c.F * units;
  t.nUnit = Sat(den != 0 ? num / den : 0);

  {
    int idx = 0;
    for (int s = 0; s < c.S; ++s) {
      int64_t sum = 0;
      for (int i = 0; i < t.tbl_sliceCount[s] && idx < 256; ++i, ++idx) {
        sum += int64_t(t.tbl_sliceRepeat[idx]) * t.nUnit;
      }
      t.tbl_subframeTime[s] = Sat(sum + disp.nLineBlankLen);
    }
  }

  int32_t w[kBits];
  BitUnits(t, c.S, w);
  const int32_t span = Sat(int64_t(t.nUnit) - c.minLsb);
  // With a positive span, the bit with the largest w gets all of it and the others scale down from
  // there. For a span of 320, m = 1 and a largest w of 32, that bit gets 320 and a bit with w = 1
  // gets 10.
  int kBest = 0;
  float best = 1048575.0f;
  for (int b = 0; b < kBits; ++b) {
    if (w[b] <= 0) continue;
    const float q = static_cast<float>(span) / static_cast<float>(w[b]);
    if (q < best) {
      best = q;
      kBest = b;
    }
  }
  // No bit shown (S = 0 or an empty layout): every weight stays 0.
  for (int b = 0; b < kBits; ++b) t.tbl_bitWeight[b] = ScaledWeight(span, w[b], c.m, w[kBest]);

  WriteLimits(board, disp, t, c, Sat(int64_t(t.nUnit) - 2), out);
}

void RegisterShiftBitTiming(const StructBoardParam& board, const StructDispParam& disp,
                            const StructClockParam& clk, StructBitTiming& t,
                            const DispLimitOutputs& out, float frameRate) {
  ShiftCommon c = CommonValues(board, disp, clk, frameRate);
  // Must come before latch, which depends on it: a shift of 1000 at uLatchMode 1 then gives 564.
  if (clk.bDoubleEdge) c.shift /= 2;
  const int32_t latch = clk.uLatchMode * (c.shift + 64);
  const int64_t num = int64_t(c.frame) - int64_t(c.F) * 256 - latch - c.blank;
  // Each sub-frame has two slices of one unit, so the unit can be found before the tables are
  // filled.
  const int64_t den = int64_t(c.F) + 2 * int64_t(c.L) * c.S * c.F;
  t.nUnit = Sat(den != 0 ? num / den : 0);

  const auto* pairs = RegisterShiftPairs(RegisterShiftBits(disp.nGray), c.S);
  for (int s = 0; s < c.S; ++s) {
    // Without a table every slice shows bit 0.
    t.tbl_sliceBit[2 * s] = pairs ? (*pairs)[s].first : 0;
    t.tbl_sliceBit[2 * s + 1] = pairs ? (*pairs)[s].second : 0;
    t.tbl_sliceCount[s] = 2;
    t.tbl_sliceRepeat[2 * s] = 1;
    t.tbl_sliceRepeat[2 * s + 1] = 1;
    t.tbl_subframeTime[s] = Sat(2 * int64_t(t.nUnit));
  }

  int32_t w[kBits];
  BitUnits(t, c.S, w);
  // Both slices share their sub-frame's time, so the largest sum of w sets the scale. For 13 bits
  // and S = 8 that is bits 12 and 6 with 2048 + 64 = 2112; a span of 2112 at m = 1 gives them
  // weights 2048 and 64.
  int32_t a = 0;
  for (int s = 0; s < c.S; ++s) {
    a = std::max(a, w[t.tbl_sliceBit[2 * s] % kBits] + w[t.tbl_sliceBit[2 * s + 1] % kBits]);
  }
  if (a > 0) {
    const int32_t span = Sat(2 * int64_t(t.nUnit) - c.minLsb - disp.nLineBlankLen);
    for (int b = 0; b < kBits; ++b) t.tbl_bitWeight[b] = ScaledWeight(span, w[b], c.m, a);
  }

  WriteLimits(board, disp, t, c, RegisterShiftWidthBase(board.icType, t.nUnit), out);
}
