// Waveforms of driver chips that pair their shift register with
// configuration registers and latch twice per row: a row carries two bit
// planes, each closed by its own latch pulse, and the second plane goes in
// while the first is lit. The lead-in writes the chip's registers; how long
// the latch stays high at the end of a register shift tells the chip which
// register it was.
//
// The four generators share one frame (lead-in, loop segments, shift rows,
// output enable, row lines) and differ only in the configuration it is given:
// the register writes, the chain divisor, the latch rows and which record
// supplies the line times.
#include "core/wave/RegisterShiftWave.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/engine/BitTimingLimits.h"
#include "core/engine/ChipRows.h"
#include "core/engine/EngineMath.h"
#include "core/wave/WaveBuilder.h"
#include "core/wave/WaveformGenerator.h"

namespace {

constexpr int32_t kLeadTicks = 768;  // quiet start of every channel
constexpr int32_t kLoopTicks = 256;  // first run of the loop segments
constexpr int32_t kWriteGap = 64;    // low time before each register shift
constexpr int kBitWeights = 16;      // entries of the bit-weight table

// A run of ticks with some extra fine units. With fine units it is written as
// one fine-time run of ticks x c + fineUnits.
struct Run {
  int32_t ticks = 0;
  int32_t fineUnits = 0;
};

void Put(WaveBuilder& b, int32_t level, Run r) {
  if (r.fineUnits == 0) {
    b.at(level, r.ticks);
  } else {
    b.fine(level, Sat(int64_t(b.fineClock()) * r.ticks + r.fineUnits));
  }
}

// The latch pulse that ends one register write: low, then high to the end of
// the register shift.
struct LatchWrite {
  Run low;
  Run high;
};

// A register write ended by a pulse of w ticks over a shift of a ticks.
LatchWrite PulseOf(int32_t a, int32_t w) { return {Run{Sat(int64_t(a) - w)}, Run{w}}; }

// One latch row: low up to the first pulse, the pulse, low up to the second,
// the second pulse, low to the end of the row. The lows are given as ticks
// short of their marks: the first of the shift time B', the second of the row
// period Q, the last of the second gap G2.
struct LatchRowShape {
  int32_t firstShort = 0;
  int32_t firstFine = 0;
  Run firstPulse;
  int32_t secondShort = 0;
  int32_t secondFine = 0;
  Run secondPulse;
  int32_t endShort = 0;
};

// Values of the frame, all from the input record (see Values).
struct FrameValues {
  int32_t a = 0;          // register shift A' = A / F
  int32_t b = 0;          // data shift B' = B / F
  int32_t c = 1;          // fine units in one tick
  int32_t t0 = 0;         // first sub-frame time: every row's length
  int32_t q = 0;          // row period: the second plane starts Q after the first
  int32_t g1 = 0;         // gap after the first plane's shift
  int32_t g2 = 0;         // gap after the second plane's shift
  int32_t rows = 0;       // R, rows per scan
  int32_t subframes = 0;  // S, held to the bit timing's table length
  int32_t passes = 0;     // P, refresh repetitions written out
  int32_t total = 0;      // N = R x S x P
  int32_t loopFlag = 0;
};

FrameValues Values(const WaveGenInput& in, int32_t chainDivisor) {
  FrameValues v;
  v.a = DivOr1(in.regChainTicks, chainDivisor);
  v.b = DivOr1(in.dataChainTicks, chainDivisor);
  v.c = std::max<int32_t>(1, int32_t(in.clock.uDclkLow) + in.clock.uDclkHigh);
  v.t0 = in.timing.tbl_subframeTime[0];
  const int32_t n = in.timing.tbl_sliceCount[0];
  v.q = DivOr1(v.t0, n);
  v.g1 = Sat(int64_t(v.q) - v.b);
  v.g2 = Sat(int64_t(v.t0) - int64_t(n) * v.b - (int64_t(v.q) - v.b));
  v.rows = in.board.scanNum;
  v.subframes = std::min<int32_t>(in.disp.uSubframe_num, kMaxSubframes);
  v.passes = in.sysClockOption != 0 ? 1 : in.disp.ufresh_num;
  v.total = v.rows * v.subframes * v.passes;
  v.loopFlag = in.sysClockOption;
  return v;
}

// Line-blank, light-end and CR time as one record gives them.
struct LineTimes {
  int32_t blank = 0;
  int32_t lightEnd = 0;
  int32_t cr = 0;
};

// What distinguishes one chip group's waveform within the shared frame.
struct FrameConfig {
  std::array<LatchWrite, 3> writes{};
  int writeCount = 0;
  bool closeRegisterWindow = false;  // a low run ends the register window too
  // Fine units per tick when the lead is measured; 1 counts a fine unit as a
  // whole tick.
  int32_t leadDivisor = 1;
  // Latch rows: with perScan false every row is `body`, written as row
  // blocks. With perScan true a scan is the optional head row, R - 1 body
  // rows and the optional tail row, written as one repeated segment when a
  // scan fits in it, else scan by scan.
  bool perScan = false;
  bool hasHead = false;
  bool hasTail = false;
  LatchRowShape head;
  LatchRowShape body;
  LatchRowShape tail;
  // Line times of the output-enable rows and the row lines; the loop lead
  // always takes the bit timing's.
  LineTimes rowTimes;
};

LineTimes BitTimingTimes(const WaveGenInput& in) {
  return {in.timing.nLineBlankLen, in.timing.nLightEndTime, in.timing.nCrTime};
}

LineTimes DisplayTimes(const WaveGenInput& in) {
  return {in.disp.nLineBlankLen, in.disp.nLightEndTime, in.disp.nCrTime};
}

void PutRow(WaveBuilder& b, const FrameValues& v, const LatchRowShape& r) {
  Put(b, 0, Run{Sat(int64_t(v.b) - r.firstShort), r.firstFine});
  Put(b, 1, r.firstPulse);
  Put(b, 0, Run{Sat(int64_t(v.q) - r.secondShort), r.secondFine});
  Put(b, 1, r.secondPulse);
  b.low(Sat(int64_t(v.g2) - r.endShort));
}

// Lead-in of channels 1, 7, 10 and 13 (each of 1, 7 and 10 already holds an
// open segment): the quiet start, the register writes and the register
// window's loop segment. Returns the lead, the latch's length.
int32_t WriteLeadIn(CWaveformGenerator& gen, const FrameValues& v, const FrameConfig& f) {
  WaveBuilder latch = gen.Wave(WaveChannel::kLatch, 0, 1, v.c);
  WaveBuilder data = gen.Wave(WaveChannel::kDataWindow);
  WaveBuilder clock = gen.Wave(WaveChannel::kClockWindow);
  if (f.writeCount == 0) {
    latch.low(kLeadTicks);
    clock.low(kLeadTicks);
    data.low(kLeadTicks);
    return latch.channel().Length(f.leadDivisor);
  }
  WaveBuilder reg = gen.Wave(WaveChannel::kRegisterWindow);
  reg.open().low(kLeadTicks);
  latch.low(kLeadTicks);
  data.low(kLeadTicks);
  clock.low(kLeadTicks);
  for (int k = 0; k < f.writeCount; ++k) {
    // The register window opens 2 ticks before the clock window on the first
    // write and stays that far ahead.
    clock.low(kWriteGap).high(v.a);
    reg.low(k == 0 ? kWriteGap - 2 : kWriteGap).high(v.a);
    latch.low(kWriteGap);
    Put(latch, 0, f.writes[size_t(k)].low);
    Put(latch, 1, f.writes[size_t(k)].high);
  }
  clock.low(kWriteGap);
  latch.low(kWriteGap);
  if (f.closeRegisterWindow) reg.low(kWriteGap);
  data.lowTo(clock.length());
  reg.openLoop(v.loopFlag).low(kLoopTicks);
  return latch.channel().Length(f.leadDivisor);
}

void WriteLatchRows(CWaveformGenerator& gen, const FrameValues& v, const FrameConfig& f) {
  WaveBuilder latch = gen.Wave(WaveChannel::kLatch, 0, 1, v.c);
  if (!f.perScan) {
    latch.rowBlocks(v.total, [&](WaveBuilder& b) { PutRow(b, v, f.body); });
    return;
  }
  const int32_t others = v.rows - 1;
  auto scan = [&](WaveBuilder& b) {
    if (f.hasHead) PutRow(b, v, f.head);
    b.times(others, [&](WaveBuilder& r) { PutRow(r, v, f.body); });
    if (f.hasTail) PutRow(b, v, f.tail);
  };
  const int32_t scans = DivOr1(v.total, v.rows);
  if (latch.fits(scan)) {
    latch.rowBlocks(scans, scan);
    return;
  }
  // One segment per row kind; a scan of one row opens the repeated segment
  // with repeat 0, which drops its row.
  latch.times(scans, [&](WaveBuilder& b) {
    if (f.hasHead) PutRow(b.open(1), v, f.head);
    PutRow(b.open(others), v, f.body);
    if (f.hasTail) PutRow(b.open(1), v, f.tail);
  });
}

// Output enable: quiet through the lead and the loop lead, then per sub-frame
// one segment repeated for its R rows, each row lighting its two slices.
void WriteOutputEnable(CWaveformGenerator& gen, const WaveGenInput& in, const FrameValues& v,
                       const FrameConfig& f, int32_t lead, int32_t loopLead) {
  WaveBuilder oe = gen.OutputEnableWave(in.clock);
  oe.open().idle(lead).openLoop(v.loopFlag).idle(loopLead);
  // With fine on-times a lit run counts fine units, and the row's idle gives
  // up the whole ticks they round up to.
  const bool fineLit = in.sysPwmWeightOption != 0;
  auto litRun = [&](int32_t d) {
    if (fineLit) {
      oe.litFine(d);
    } else {
      oe.lit(d);
    }
  };
  const StructBitTiming& t = in.timing;
  const int32_t blank = f.rowTimes.blank;
  oe.times(v.passes, [&](WaveBuilder&) {
    for (int32_t s = 0; s < v.subframes; ++s) {
      const int32_t d1 = t.tbl_bitWeight[t.tbl_sliceBit[2 * s] % kBitWeights];
      const int32_t d2 = t.tbl_bitWeight[t.tbl_sliceBit[2 * s + 1] % kBitWeights];
      const int32_t ticks1 = fineLit ? CeilDiv(d1, v.c) : d1;
      const int32_t ticks2 = fineLit ? CeilDiv(d2, v.c) : d2;
      oe.open(v.rows);
      litRun(d1);
      oe.idle(Sat(int64_t(t.tbl_subframeTime[s]) - blank - int64_t(ticks1) - ticks2));
      litRun(d2);
      oe.idle(blank);
    }
  });
}

void WriteFrame(CWaveformGenerator& gen, const WaveGenInput& in, const FrameValues& v,
                const FrameConfig& f) {
  WaveBuilder latch = gen.Wave(WaveChannel::kLatch);
  WaveBuilder clock = gen.Wave(WaveChannel::kClockWindow);
  WaveBuilder data = gen.Wave(WaveChannel::kDataWindow);
  latch.open();
  clock.open();
  data.open();
  const int32_t lead = WriteLeadIn(gen, v, f);

  latch.openLoop(v.loopFlag).low(kLoopTicks);
  clock.openLoop(v.loopFlag).low(kLoopTicks);
  // From the loop on, the data window rises 2 ticks before the clock window.
  data.openLoop(v.loopFlag).low(kLoopTicks - 2);

  // Both planes of a row: shifted B' ticks each, Q ticks apart.
  auto shiftRow = [&](WaveBuilder& b) { b.high(v.b).low(v.g1).high(v.b).low(v.g2); };
  clock.rowBlocks(v.total, shiftRow);
  data.rowBlocks(v.total, shiftRow);
  WriteLatchRows(gen, v, f);

  const LineTimes bt = BitTimingTimes(in);
  const int32_t loopLead = Sat(int64_t(v.b) + kLoopTicks + bt.blank - bt.cr);
  WriteOutputEnable(gen, in, v, f, lead, loopLead);

  const LineTimes& rt = f.rowTimes;
  gen.GenerateRowScan(in.board.mosType, lead, loopLead, rt.blank, rt.lightEnd, rt.cr,
                      in.disp.uMosReg, v.rows, v.subframes * v.passes, v.t0, v.loopFlag);
}

// Chips whose two register writes end in other latch widths than 11 and 12.
constexpr ChipValue<TwoWriteWidths> kTwoWriteWidths[] = {
    {1027, {2, 4}},
};
constexpr TwoWriteWidths kCommonTwoWrites = {11, 12};

// The two writes that ICN2046 and GenRegisterShift's two-write mode use.
void TwoWrites(FrameConfig& f, int32_t a, int32_t w1, int32_t w2) {
  f.writes = {PulseOf(a, w1), PulseOf(a, w2), LatchWrite{}};
  f.writeCount = 2;
}

}  // namespace

TwoWriteWidths TwoWriteWidthsOf(int icType) {
  return ChipColumn(kTwoWriteWidths, icType, kCommonTwoWrites);
}

void CWaveformGenerator::GenRegisterShift(const WaveGenInput& in) {
  const FrameValues v = Values(in, 1);
  const StructClockParam& clk = in.clock;
  const uint16_t ic = in.board.icType;
  FrameConfig f;
  if (clk.uLatchCount != 0 && clk.uLatchMode == 1) {
    f.writes[0] = PulseOf(v.a, 2);
    f.writeCount = 1;
    f.closeRegisterWindow = true;
  } else if (clk.uLatchCount != 0 && clk.uLatchMode == 2) {
    const TwoWriteWidths widths = TwoWriteWidthsOf(ic);
    TwoWrites(f, v.a, widths.first, widths.second);
  } else if (clk.uLatchCount != 0 && clk.uLatchMode >= 3) {
    f.writes = {PulseOf(v.a, 11), PulseOf(v.a, 12), PulseOf(v.a, 10)};
    f.writeCount = 3;
  }

  switch (ic) {
    case 778:
    case 1025:
    case 1026:
    case 1027:
    case 1208:  // pulses one tick after each shift's end
      f.body = {0, 0, Run{1}, 1, 0, Run{1}, 1};
      break;
    case 256:
    case 770:  // 3-tick pulses over each shift's last ticks
      f.body = {3, 0, Run{3}, 3, 0, Run{3}, 0};
      break;
    default:  // 1-tick pulses at each shift's last tick
      f.body = {1, 0, Run{1}, 1, 0, Run{1}, 0};
      break;
  }
  f.rowTimes = BitTimingTimes(in);
  WriteFrame(*this, in, v, f);
}

void CWaveformGenerator::GenICN2046(const WaveGenInput& in) {
  const FrameValues v = Values(in, 1);
  FrameConfig f;
  TwoWrites(f, v.a, 11, 12);
  // Each scan begins with a 5-tick head pulse on its first row.
  f.perScan = true;
  f.hasHead = true;
  f.head = {5, 0, Run{5}, 3, 0, Run{3}, 0};
  f.body = {4, 0, Run{4}, 3, 0, Run{3}, 0};
  f.rowTimes = DisplayTimes(in);
  WriteFrame(*this, in, v, f);
}

void CWaveformGenerator::GenICN2047(const WaveGenInput& in) {
  // Both clock edges shift, so every chain takes half the ticks.
  const FrameValues v = Values(in, 2);
  FrameConfig f;
  f.writes = {LatchWrite{Run{v.a - 6, 4}, Run{5}}, PulseOf(v.a, 6), LatchWrite{}};
  f.writeCount = 2;
  f.leadDivisor = v.c;
  f.perScan = true;
  f.hasHead = true;
  f.head = {3, 4, Run{2}, 2, 4, Run{1}, 0};
  f.body = {2, 0, Run{2}, 2, 4, Run{1}, 0};
  f.rowTimes = DisplayTimes(in);
  WriteFrame(*this, in, v, f);
}

void CWaveformGenerator::GenDP3246(const WaveGenInput& in) {
  const bool doubleEdge = in.clock.bDoubleEdge != 0;
  const int32_t div = doubleEdge ? 2 : 1;
  const FrameValues v = Values(in, div);
  const int32_t h = v.c / 2;  // half a tick in fine units
  FrameConfig f;
  f.writes = {doubleEdge ? LatchWrite{Run{v.a - 6}, Run{0, 11 * h}} : PulseOf(v.a, 11),
              PulseOf(v.a, 12 / div), LatchWrite{}};
  f.writeCount = 2;
  // The last row of a scan closes its second plane with a longer pulse than
  // the rows before it.
  f.perScan = true;
  f.hasTail = true;
  if (doubleEdge) {
    const Run firstPulse{0, 3 * h};
    f.body = {2, 0, firstPulse, 4 / div, 0, Run{4 / div}, 0};
    f.tail = {2, 0, firstPulse, 3, 0, Run{0, 5 * h}, 0};
  } else {
    f.body = {3, 0, Run{3}, 4, 0, Run{4}, 0};
    f.tail = {3, 0, Run{3}, 5, 0, Run{5}, 0};
  }
  f.rowTimes = DisplayTimes(in);
  WriteFrame(*this, in, v, f);
}
