// Wave code for shift-register driver chips without PWM: per slice, one bit
// plane is clocked in, latched, then shown for a time set by its weight;
// the row loop runs once per sub-frame. Up to two register writes may come
// ahead of that loop, depending on the chip.
#include "core/wave/PlainShiftWave.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/engine/BitTimingLimits.h"
#include "core/engine/ChipRows.h"
#include "core/engine/EngineMath.h"
#include "core/wave/WaveBuilder.h"
#include "core/wave/WaveformGenerator.h"

namespace {

constexpr int32_t kLeadTicks = 768;      // quiet start of every line
constexpr int32_t kWriteGap = 64;        // low before each register write
constexpr int32_t kRegisterEarly = 2;    // the register window opens this much early
constexpr int32_t kLoopLeadTicks = 256;  // first run of the loop segment
constexpr int32_t kDataEarly = 2;        // data opens this many ticks before the clock
constexpr int kSliceTableSize = 256;     // entries of the per-slice tables
constexpr int kBitTableSize = 16;        // entries of the bit weights

// The part of a chip's wave ahead of the loop: optionally one pulse driven
// on both latch and clock (`pulseHigh` ticks after `pulseLow`), then
// `writes` register writes; the latch goes high for the last tails[k] ticks
// of write k.
struct LeadIn {
  int32_t pulseLow = 0;
  int32_t pulseHigh = 0;
  int writes = 0;
  std::array<int32_t, 2> tails{};
};

// Chips whose single register write differs from the common one.
constexpr ChipValue<SingleWrite> kOneWriteChips[] = {
    {1031, {734, 14, 10}},
    {1664, {734, 14, 10}},
    {515, {736, 12, 4}},
    // 250's clock step gives it two writes; this row serves a record that
    // asks for one.
    {250, {0, 0, 12}},
};
constexpr SingleWrite kCommonWrite = {0, 0, 4};

// Chips that latch on the tick after the last shift tick rather than on it.
constexpr ChipValue<bool> kLateLatchChips[] = {
    {513, true}, {514, true}, {515, true}, {516, true}, {1024, true}, {1030, true}, {1031, true},
};

LeadIn LeadInOf(int icType, int latchMode) {
  switch (latchMode) {
    case 2:
      return {.writes = 2, .tails = {11, 12}};
    case 1: {
      const SingleWrite write = SingleWriteOf(icType);
      return {write.pulseLow, write.pulseHigh, 1, {write.tail, 0}};
    }
    default:
      return {};
  }
}

// Where one sub-frame's slices sit in the per-slice tables. A sub-frame's
// slices follow those of the sub-frame before it; a count that runs past the
// tables' end is cut there.
struct SliceRange {
  int begin;
  int end;
};

std::vector<SliceRange> SlicesBySubframe(const StructBitTiming& t, int32_t subframes) {
  std::vector<SliceRange> ranges;
  int next = 0;
  for (int32_t s = 0; s < subframes; ++s) {
    const int end = std::min(next + std::max<int>(t.tbl_sliceCount[s], 0), kSliceTableSize);
    ranges.push_back({next, end});
    next = end;
  }
  return ranges;
}

// What the sequence reads from the input record.
struct PlainShiftFrame {
  int32_t rows;         // R, rows per scan
  int32_t repetitions;  // P, refresh repetitions written out
  int32_t subframes;    // S, held to the tables' capacity
  int32_t unit;         // U, ticks of one slice unit
  int32_t shift;        // B, ticks to clock a row's data in
  int32_t lineBlank;
  int32_t loopFlag;
  bool lateLatch;
  bool fineOnTime;  // on-times in fine units
};

PlainShiftFrame FrameOf(const WaveGenInput& in) {
  PlainShiftFrame f{};
  f.rows = in.board.scanNum;
  f.repetitions = in.sysClockOption != 0 ? 1 : in.disp.ufresh_num;
  f.subframes = std::min<int32_t>(in.disp.uSubframe_num, kMaxSubframes);
  f.unit = in.timing.nUnit;
  f.shift = in.dataChainTicks;
  f.lineBlank = in.timing.nLineBlankLen;
  f.loopFlag = in.sysClockOption;
  f.lateLatch = LatchesLate(in.board.icType);
  f.fineOnTime = in.sysPwmWeightOption != 0;
  return f;
}

// Latch, clock, data and register window from the start up to the loop
// segment: the quiet start, then the chip's register writes. The register
// window is written only when the chip takes writes.
void WriteLeadIn(CWaveformGenerator& gen, const LeadIn& lead, int32_t regTicks, int32_t loopFlag) {
  WaveBuilder latch = gen.Wave(WaveChannel::kLatch);
  WaveBuilder clock = gen.Wave(WaveChannel::kClockWindow);
  WaveBuilder data = gen.Wave(WaveChannel::kDataWindow);
  if (lead.writes == 0) {
    latch.low(kLeadTicks);
    clock.low(kLeadTicks);
    data.low(kLeadTicks);
    return;
  }
  WaveBuilder reg = gen.Wave(WaveChannel::kRegisterWindow);
  reg.open().low(kLeadTicks);
  data.low(kLeadTicks);
  for (WaveBuilder* b : {&latch, &clock})
    b->low(lead.pulseLow).high(lead.pulseHigh).lowTo(kLeadTicks);
  for (int k = 0; k < lead.writes; ++k) {
    const int32_t tail = lead.tails[static_cast<size_t>(k)];
    clock.low(kWriteGap).high(regTicks);
    reg.low(k == 0 ? kWriteGap - kRegisterEarly : kWriteGap).high(regTicks);
    latch.low(kWriteGap).low(Sat(int64_t{regTicks} - tail)).high(tail);
  }
  data.lowTo(clock.length());
  reg.openLoop(loopFlag).low(kLoopLeadTicks);
}

// `unit` n times. A unit that placed nothing (a full segment, or runs below a
// tick) would place nothing on a further try either, so the rest is skipped;
// a record's repeat of thousands then costs one try.
template <class Unit>
void RepeatUnit(WaveBuilder& b, int32_t n, Unit&& unit) {
  const CWaveformChannel& ch = b.channel();
  auto fill = [&ch] {
    return std::pair{ch.segmentCount(), ch.empty() ? 0 : ch.segments().back().stepCount()};
  };
  for (int32_t i = 0; i < n; ++i) {
    const auto before = fill();
    unit(b);
    if (fill() == before) return;
  }
}

// Whether one row of every sub-frame fits in a single segment.
template <class Row>
bool EverySubframeFits(const WaveBuilder& b, int32_t subframes, Row&& row) {
  for (int32_t s = 0; s < subframes; ++s)
    if (!b.fits([&](WaveBuilder& t) { row(t, s); })) return false;
  return true;
}

// The rows of every sub-frame, P times over: one segment of repeat R per
// sub-frame when the rows fit, else the R rows written out from a fresh
// segment with autoOpen. Both play the same sequence.
template <class Row>
void WriteSubframes(WaveBuilder& b, const PlainShiftFrame& f, bool fits, Row&& row) {
  for (int32_t p = 0; p < f.repetitions; ++p) {
    for (int32_t s = 0; s < f.subframes && !b.channel().Saturated(); ++s) {
      auto rowOfS = [&](WaveBuilder& u) { row(u, s); };
      if (fits) {
        b.rowBlocks(f.rows, rowOfS);
      } else {
        b.open(1).withAutoOpen([&](WaveBuilder& u) { u.times(f.rows, rowOfS); });
      }
    }
  }
}

}  // namespace

bool LatchesLate(int icType) { return ChipColumn(kLateLatchChips, icType, false); }

SingleWrite SingleWriteOf(int icType) { return ChipColumn(kOneWriteChips, icType, kCommonWrite); }

void CWaveformGenerator::GenPlainShift(const WaveGenInput& in) {
  const PlainShiftFrame f = FrameOf(in);
  const StructBitTiming& t = in.timing;
  const std::vector<SliceRange> slices = SlicesBySubframe(t, f.subframes);

  WaveBuilder latch = Wave(WaveChannel::kLatch);
  WaveBuilder clock = Wave(WaveChannel::kClockWindow);
  WaveBuilder data = Wave(WaveChannel::kDataWindow);
  latch.open();
  clock.open();
  data.open();
  WriteLeadIn(*this, LeadInOf(in.board.icType, in.clock.uLatchMode), in.regChainTicks, f.loopFlag);
  const int32_t lead = latch.length();

  latch.openLoop(f.loopFlag).low(kLoopLeadTicks);
  clock.openLoop(f.loopFlag).low(kLoopLeadTicks);
  data.openLoop(f.loopFlag).low(kLoopLeadTicks - kDataEarly);
  const int32_t loopLead = Sat(int64_t{f.shift} + kLoopLeadTicks);

  // Shift channels: a slice of n units shifts the bit plane in B ticks and
  // lasts n x U ticks; the latch pulses for one tick at the last shift tick
  // (late-latch chips: the tick after it).
  auto restOf = [&](int k) { return Sat(int64_t{t.tbl_sliceRepeat[k]} * f.unit - f.shift); };
  auto windowRow = [&](WaveBuilder& b, int32_t s) {
    for (int k = slices[size_t(s)].begin; k < slices[size_t(s)].end; ++k)
      b.high(f.shift).low(restOf(k));
    b.low(f.lineBlank);
  };
  auto latchRow = [&](WaveBuilder& b, int32_t s) {
    for (int k = slices[size_t(s)].begin; k < slices[size_t(s)].end; ++k) {
      const int32_t rest = restOf(k);
      if (f.lateLatch) {
        b.low(f.shift).high(1).low(Sat(int64_t{rest} - 1));
      } else {
        b.low(Sat(int64_t{f.shift} - 1)).high(1).low(rest);
      }
    }
    b.low(f.lineBlank);
  };
  // The latch has the most runs per slice, so its rows decide for all three;
  // each sub-frame is tried, since a later one may hold more slices.
  const bool shiftFits = EverySubframeFits(latch, f.subframes, latchRow);
  WriteSubframes(clock, f, shiftFits, windowRow);
  WriteSubframes(data, f, shiftFits, windowRow);
  WriteSubframes(latch, f, shiftFits, latchRow);

  // Output enable: each unit lights the slice's bit for its weight, centred
  // in the unit (an odd idle time puts the extra tick before the light).
  WaveBuilder oe = OutputEnableWave(in.clock);
  oe.open().idle(lead).openLoop(f.loopFlag).idle(loopLead);
  auto unitOf = [&](WaveBuilder& b, int32_t weight) {
    const int32_t onTicks = f.fineOnTime ? CeilDiv(weight, b.fineClock()) : weight;
    const int32_t after = Sat((int64_t{f.unit} - onTicks) / 2);
    b.idle(Sat(int64_t{f.unit} - onTicks - after));
    if (f.fineOnTime) {
      b.litFine(weight);
    } else {
      b.lit(weight);
    }
    if (after > 0) b.idle(after);
  };
  auto oeRow = [&](WaveBuilder& b, int32_t s) {
    for (int k = slices[size_t(s)].begin; k < slices[size_t(s)].end; ++k) {
      const int32_t weight = t.tbl_bitWeight[std::min<int>(t.tbl_sliceBit[k], kBitTableSize - 1)];
      RepeatUnit(b, t.tbl_sliceRepeat[k], [&](WaveBuilder& u) { unitOf(u, weight); });
    }
    b.idle(f.lineBlank);
  };
  WriteSubframes(oe, f, EverySubframeFits(oe, f.subframes, oeRow), oeRow);

  GenerateRowScan(in.board.mosType, lead, loopLead, t.nLineBlankLen, t.nLightEndTime, t.nCrTime,
                  in.disp.uMosReg, f.rows, Sat(int64_t{f.subframes} * f.repetitions),
                  t.tbl_subframeTime[0], f.loopFlag);
}
