// The DB8023 pulse protocol, the single-wire and serial-code framings and the
// 18-channel register chips. Lengths that mix record fields are formed in 64
// bits and held to int32 (Sat); loops over record values end on a saturated
// channel or a segment that cannot be opened.
#include <algorithm>
#include <cstdint>

#include "core/engine/ClockTable.h"
#include "core/engine/EngineMath.h"
#include "core/wave/WaveBuilder.h"
#include "core/wave/WaveformGenerator.h"

namespace {

// Turns one WaveGenInput into level runs on the latch, window, pulse and output-enable channels,
// with one generator method per chip protocol. A method writes its channels side by side, so the
// runs have to add up to the same ticks wherever edges are to meet, and a lead of one or two ticks
// set up early is carried through the later segments. The single-wire methods share
// SingleWireReset and SingleWireData for their lengths, and GenGW6606 and GenChip1850 draw their
// bits through CodeLine. GenDB8023 instead measures one channel as it grows and fills the others
// up to it. GenChannel18 also drives the row lines, through GenerateRowScan.
constexpr int kPulseA = 11;
constexpr int kPulseB = 12;
// GenDB8023 writes this channel on every call, GenChannel18 only when both the board and the
// system option ask for the jump.
constexpr int kJumpCopy = 14;

// Ticks of a channel's segments each counted once (repeats ignored).
int32_t SpanOnce(const CWaveformChannel& channel) {
  int64_t total = 0;
  for (const WaveSegment& s : channel.segments()) total += s.Length(0, 1);
  return Sat(total);
}

// Ticks of the last segment counted once; 0 without segments.
int32_t LastOnce(const CWaveformChannel& channel) {
  return channel.empty() ? 0 : channel.segments().back().Length(0, 1);
}

// The least k >= 1 with k x period >= minimum (a zero period counts as 1 ns).
int32_t LeastClocks(int64_t period, int64_t minimum) {
  const int64_t p = std::max<int64_t>(period, 1);
  // Ceiling division: a 12 ns period and a 200 ns minimum give (200 + 11) / 12 = 17 clocks, or 204
  // ns.
  return Sat(std::max<int64_t>(1, (minimum + p - 1) / p));
}

// Single-wire reset gap in ticks: 280 us at the slot clock of the code.
int32_t SingleWireReset(const WaveGenInput& input) {
  const int64_t f =
      NearestClock(int64_t{input.disp.dataRate_of_zeroChip} * input.clock.uCodeSlots * 1000);
  // f counts as Hz here, so 280 us is f x 28 / 100000 ticks; a 10 MHz slot clock gives 2800.
  return Sat(f * 28 / 100000);
}

// Length in ticks of a frame's data once every bit is slot-coded.
int32_t SingleWireData(const WaveGenInput& input) {
  // The leading int64_t{3} widens the whole product before Sat narrows it. With 8 code bits, 100
  // chain ticks and 4 slots the result is 3 x 8 x 100 x 4 = 9600.
  return Sat(int64_t{3} * input.clock.uCodeBits * input.dataChainTicks * input.clock.uCodeSlots);
}

// How many of the first `slots` slots are high: slot i reads pattern bit
// i mod 32, and a 16-bit pattern has nothing above bit 15.
int32_t HighSlots(uint16_t pattern, int32_t slots) {
  int32_t n = 0;
  // Past slot 31 the pattern starts over: pattern 0x0007 gives 3 for 8 slots, but 6 for 40, since
  // slots 32..34 read bits 0..2 again. Widening to 32 bits keeps the shifts by 16..31 defined.
  for (int32_t i = 0; i < slots; ++i) n += (uint32_t{pattern} >> (i % 32)) & 1U;
  return n;
}

// Code bits on one line: a bit v is high z[v] slots, then low for the rest.
class CodeLine {
 public:
  // Only the number of high slots matters, not where the pattern has them. Members are initialised
  // in declaration order, so slots_ has to stay ahead of high_, which reads it. The builder is
  // held by reference and must outlive this object.
  CodeLine(WaveBuilder& line, const StructClockParam& clock)
      : line_(line),
        slots_(clock.uCodeSlots),
        high_{HighSlots(clock.uCode0Pattern, slots_), HighSlots(clock.uCode1Pattern, slots_)} {}

  // Either value takes exactly slots_ ticks in total, which lets callers advance the other
  // channels by a plain multiple of the slot count.
  void Bit(int value) {
    const int32_t z = high_[value != 0 ? 1 : 0];
    line_.high(z).low(slots_ - z);
  }
  // The `count` low bits of `word`, most significant first.
  void Word(uint32_t word, int count) {
    // A count of 32 is the largest that keeps the shift within the word.
    for (int b = count - 1; b >= 0; --b) Bit(static_cast<int>((word >> b) & 1U));
  }

 private:
  WaveBuilder& line_;
  int32_t slots_;
  int32_t high_[2];
};

// `ticks` at `level` over fresh segments of repeat 1, one per pass, until all
// are placed, no segment can be opened any more or a pass places nothing.
void FillOverSegments(CWaveformChannel& channel, int32_t ticks, int32_t level) {
  // AppendCycles hands back the ticks that did not fit, and the next pass puts them in a new
  // segment. Zero ticks open no segment at all; the break stops a pass without progress from
  // looping for good.
  while (ticks > 0 && channel.OpenSegment(1) == 1) {
    const int32_t left = channel.AppendCycles(ticks, level, 0, 1, 0);
    if (left >= ticks) break;
    ticks = left;
  }
}

}  // namespace

void CWaveformGenerator::GenDB8023(const WaveGenInput& input) {
  const StructClockParam& clk = input.clock;
  // The clock period in ns, rounded down. The real period is never shorter, so the clock counts
  // taken from it still meet the 200 and 300 ns minimums.
  const int64_t period = (int64_t{clk.uDclkLow} + clk.uDclkHigh) * 1000000000 / 158333333;
  const int32_t a = LeastClocks(period, 200);
  const int32_t t = LeastClocks(period, 300);
  const int32_t e = t + a;
  const int32_t f = t + 16;
  const int32_t c = input.chainUnits;
  const int32_t cd = Sat(int64_t{clk.uClocksPerChip} * input.chainUnits);

  CWaveformChannel& chL = Channel(WaveChannel::kLatch);
  CWaveformChannel& chK = Channel(WaveChannel::kClockWindow);
  CWaveformChannel& chW = Channel(WaveChannel::kDataWindow);
  CWaveformChannel& chG = Channel(WaveChannel::kRegisterWindow);
  WaveBuilder L(chL);
  WaveBuilder K(chK);
  WaveBuilder W(chW);
  WaveBuilder G(chG);
  // Both lines grow by the same amount in an item and in a gap.
  auto item = [&](int32_t p) {
    L.high(e + p).low(16);
    K.low(a).high(p).low(f);
  };
  auto gap = [&] {
    L.high(e).low(16);
    K.low(e + 16);
  };
  auto openAll = [&](int32_t r) {
    L.open(r);
    K.open(r);
    G.open(r);
    W.open(r);
  };
  // K is the ruler for the other three channels. Counting repeats once is enough because segments
  // opened together get the same repeat count, so only the differences within one pass matter.
  auto lenK = [&] { return SpanOnce(chK); };

  L.open().low(768);
  K.open().low(768);
  item(6);
  gap();
  item(1);
  item(1);
  // G stops two ticks short of K on purpose: its next high run then begins two ticks before K's.
  G.open().low(lenK() - 2);
  W.open().low(lenK());

  openAll(4);
  for (int i = 0; i < 3; ++i) {
    K.high(cd - 2).low(a + 16).high(2);
    // Catches up with K, including the two ticks held back. The low run below leaves G two ticks
    // short again, so a pass of this segment is equally long on G and K and the lead survives all
    // four repeats.
    G.high(lenK() - SpanOnce(chG));
    K.low(f);
    L.low(cd + 14).high(e + 2).low(16);
    G.low(lenK() - SpanOnce(chG) - 2);
    W.low(lenK() - SpanOnce(chW));
  }
  item(3);
  G.low(lenK() - SpanOnce(chG) - 2);
  W.low(lenK() - SpanOnce(chW));

  openAll(1);
  gap();
  item(1);
  // G still lags K's length by two ticks here, so both edges of this high run come two ticks
  // before those of K's run of 2c - 4 plus 16, which is equally long.
  G.low(LastOnce(chK)).high(Sat(int64_t{2} * c + 12));
  K.high(Sat(int64_t{2} * c - 4)).low(16);
  L.low(lenK() - SpanOnce(chL));
  item(4);
  // The difference is the length of item(4), so G stays high through that item.
  G.high(LastOnce(chK) - LastOnce(chG));
  gap();
  // From here the data window takes over the two-tick lead that G had.
  W.low(lenK() - SpanOnce(chW) - 2);

  for (int i = 0; i < 4; ++i) {
    L.open(16);
    K.open(16);
    W.open(16);
    K.high(Sat(int64_t{3} * c - 2)).low(a + 16);
    // W regains its two ticks and falls as K's two-tick pulse begins. The later low run of f ticks
    // makes W's pass 3c + e + 32, the same as on K and L.
    W.high(lenK() - SpanOnce(chW));
    K.high(2).low(f);
    L.low(Sat(int64_t{3} * c + 14)).high(e + 2).low(16);
    W.low(lenK() - SpanOnce(chW) - 2);
    L.open();
    K.open();
    W.open();
    // W must grow by just the item's length here. Filling it up to lenK() would use up the
    // two-tick lead before the next pass of the loop.
    const int32_t k0 = lenK();
    item(3);
    W.low(lenK() - k0);
  }

  // Both copies wait until K and L are complete, so that they take in the whole sequence.
  chK.CopyTo(Channel(kJumpCopy), -2);
  chL.CopyTo(Channel(WaveChannel::kOutputEnable), 0);
}

void CWaveformGenerator::GenSingleWireA(const WaveGenInput& input) {
  const int32_t reset = SingleWireReset(input);
  const int32_t data = SingleWireData(input);
  const int32_t reg = Sat(int64_t{input.regChainTicks} * input.clock.uCodeSlots);
  CWaveformChannel& window = Channel(WaveChannel::kDataWindow);
  CWaveformChannel& regWindow = Channel(WaveChannel::kRegisterWindow);
  WaveBuilder(window).open().low(reset);
  WaveBuilder(regWindow).open().low(reset);
  if (data > 0) {
    FillOverSegments(window, data, 1);
    FillOverSegments(regWindow, data, 0);
  }
  WaveBuilder(regWindow).open().high(reg);
  // Covers the register run and the closing reset in one, so both windows come to reset + data +
  // reg + reset ticks.
  WaveBuilder(window).open().low(Sat(int64_t{reg} + reset));
  WaveBuilder(regWindow).open().low(reset);
}

void CWaveformGenerator::GenSK9818(const WaveGenInput& input) {
  const int32_t reset = SingleWireReset(input);
  const int32_t data = SingleWireData(input);
  const int32_t reg = Sat(int64_t{input.regChainTicks} * input.clock.uCodeSlots);
  WaveBuilder regWindow = Wave(WaveChannel::kRegisterWindow);
  WaveBuilder window = Wave(WaveChannel::kDataWindow);
  regWindow.open().low(reset);
  window.open().low(reset);
  // The data may outgrow one segment, so this run is allowed to open further ones; the second
  // window does the same and both stay equally long.
  regWindow.open().withAutoOpen([&](WaveBuilder& b) { b.low(data); });
  window.open().withAutoOpen([&](WaveBuilder& b) { b.high(data); });
  regWindow.open().high(reg);
  window.open().low(reg);
}

void CWaveformGenerator::GenGW6606(const WaveGenInput& input) {
  const int32_t reset = SingleWireReset(input);
  const int32_t data = SingleWireData(input);
  const int32_t s = input.clock.uCodeSlots;
  const int32_t cc =
      Sat(int64_t{input.regChainTicks} * input.dataChainTicks * input.clock.uCodeSlots);
  WaveBuilder reg = Wave(WaveChannel::kRegisterWindow);
  WaveBuilder window = Wave(WaveChannel::kDataWindow);
  WaveBuilder frame = Wave(kPulseA);
  WaveBuilder line = Wave(kPulseB);
  CodeLine code(line, input.clock);
  // One four-bit group on the code line, framed high on channel 11.
  auto group = [&](uint32_t bits) {
    code.Word(bits, 4);
    frame.high(4 * s);
    window.low(4 * s);
  };

  reg.open();
  window.open();
  frame.open();
  line.open();
  frame.high(reset);
  line.low(reset);
  // The extra tick puts both windows one tick behind the frame and code lines. It is added only
  // once: the second reset below has no + 1, because the delay is still in place.
  window.low(reset + 1);
  reg.low(reset + 1);
  // The groups 0x0 and 0x2 come before the register window, 0x0 and 0x0 before the data window.
  // group() does not touch reg, so reg is advanced by hand here.
  group(0x0);
  reg.low(4 * s);
  group(0x2);
  reg.low(4 * s);

  reg.open().withAutoOpen([&](WaveBuilder& b) { b.high(cc); });
  window.open().withAutoOpen([&](WaveBuilder& b) { b.low(cc); });
  frame.open().withAutoOpen([&](WaveBuilder& b) { b.low(cc); });
  line.open().withAutoOpen([&](WaveBuilder& b) { b.low(cc); });
  // One more code bit ends the phase, and each of the four channels moves on by the same s ticks.
  code.Bit(0);
  frame.high(s);
  window.low(s);
  reg.low(s);

  window.open();
  frame.open();
  line.open();
  frame.high(reset);
  line.low(reset);
  window.low(reset);
  group(0x0);
  group(0x0);

  window.open().withAutoOpen([&](WaveBuilder& b) { b.high(data); });
  frame.open().withAutoOpen([&](WaveBuilder& b) { b.low(data); });
  line.open().withAutoOpen([&](WaveBuilder& b) { b.low(data); });
  code.Bit(0);
  frame.high(s);
  window.low(s);
}

void CWaveformGenerator::GenChip1850(const WaveGenInput& input) {
  static constexpr uint16_t kConfig[12] = {0x0000, 0xEFFE, 0xEFFE, 0x0000, 0xFEEF, 0xFEAA,
                                           0x0000, 0x0000, 0x0080, 0x0000, 0x0000, 0x0000};
  const int32_t reset = SingleWireReset(input);
  const int32_t data = SingleWireData(input);
  const int32_t s = input.clock.uCodeSlots;
  WaveBuilder window = Wave(WaveChannel::kDataWindow);
  WaveBuilder frame = Wave(kPulseA);
  WaveBuilder line = Wave(kPulseB);
  window.autoOpen(true);
  frame.autoOpen(true);
  line.autoOpen(true);
  CodeLine code(line, input.clock);

  frame.open();
  line.open();
  for (int k = 0; k < 4; ++k) {
    frame.low(reset);
    line.low(reset);
    // Spans exactly the 32 code bits that follow; the 48 x s run further down does the same for
    // three 16-bit words.
    frame.high(32 * s);
    code.Word(static_cast<uint32_t>(input.disp.tbl_DriverRegRed[k]), 32);
  }
  // Taken before the next reset is written: the window has had no runs yet and has to make up all
  // four register frames at once, plus one tick so that it opens just after the data phase begins
  // on the other lines.
  const int32_t before = frame.length();
  window.open().low(Sat(int64_t{before} + reset + 1));
  frame.open().low(reset);
  line.open().low(reset);
  window.open().high(data);
  frame.open().low(data);
  line.open().low(data);
  frame.open();
  line.open();
  for (int g = 0; g < 4; ++g) {
    frame.low(reset);
    line.low(reset);
    frame.high(48 * s);
    for (int w = 0; w < 3; ++w) code.Word(kConfig[3 * g + w], 16);
  }
}

void CWaveformGenerator::GenICN2110(const WaveGenInput& input) {
  const int32_t w = input.clock.uClocksPerChip;
  const int32_t divisor = input.clock.uChainDivisor;
  // Each repeat stands for `divisor` chain ticks: 64 ticks with a divider of 4 give 16 repeats of
  // two 112-tick strobe periods.
  const int32_t n = DivOr1(input.dataChainTicks, divisor);
  WaveBuilder window = Wave(WaveChannel::kDataWindow);
  WaveBuilder reg = Wave(WaveChannel::kRegisterWindow);
  WaveBuilder strobe = Wave(kPulseA);
  WaveBuilder enable = Wave(kPulseB);
  window.open();
  reg.open();
  strobe.open();
  enable.open();
  strobe.low(16).high(144);
  enable.low(16).high(128).low(16);
  // Strobe and enable stand at 160 ticks here, so the register window opens one tick after the
  // strobe falls. The later run of 15 + w takes that tick back, and strobe, enable and window all
  // meet at 176 + w.
  window.low(161);
  reg.low(161).high(w);
  strobe.low(w).high(16);
  enable.low(w + 16);
  window.low(15 + w);

  strobe.open(n);
  enable.open(n);
  window.open(n);
  // A divider of 4 puts two strobes in each repeated segment.
  for (int i = 0; i < (divisor == 4 ? 2 : 1); ++i) {
    strobe.low(96).high(16);
    enable.low(112);
    window.high(96).low(16);
  }
  strobe.open().high(145);
  enable.open().high(145);
  window.open().low(145);
}

void CWaveformGenerator::GenChannel18(const WaveGenInput& input) {
  const StructDispParam& disp = input.disp;
  const StructBitTiming& timing = input.timing;
  const int32_t R = input.regChainTicks;
  const int32_t h = input.dataChainTicks;
  const bool jump = input.board.bJump != 0 && input.sysJumpOption != 0;
  const int32_t m = input.clock.uDclkLow + input.clock.uDclkHigh;
  // The cap keeps k at 127 or below and the slice indices 2k and 2k + 1 at 255 or below.
  const int32_t subframes = std::min<int32_t>(disp.uSubframe_num, 128);
  const int32_t scanNum = input.board.scanNum;
  // With the clock option set the segments loop, so a single refresh is written out instead of
  // ufresh_num of them.
  const int32_t reps = input.sysClockOption != 0 ? 1 : disp.ufresh_num;
  const int32_t lines = Sat(int64_t{subframes} * scanNum * reps);
  const int32_t q = timing.tbl_sliceCount[0];
  const int32_t t0 = timing.tbl_subframeTime[0];
  // With two slices the halves fill the subframe exactly, and the remainder of an odd time falls
  // to d2: t0 = 1001, q = 2 and h = 100 give d1 = 400 and d2 = 401, and 2 x 100 + 801 = 1001.
  const int32_t d1 = Sat(int64_t{DivOr1(t0, q)} - h);
  const int32_t d2 = Sat(int64_t{t0} - int64_t{q} * h - d1);

  WaveBuilder latch = Wave(WaveChannel::kLatch);
  WaveBuilder reg = Wave(WaveChannel::kRegisterWindow);
  WaveBuilder clock = Wave(WaveChannel::kClockWindow);
  WaveBuilder window = Wave(WaveChannel::kDataWindow);
  WaveBuilder pulseA = Wave(kPulseA);
  WaveBuilder pulseB = Wave(kPulseB);
  WaveBuilder copy = Wave(kJumpCopy);
  // n pulses of one tick, each followed by one tick low.
  auto blips = [](WaveBuilder& b, int n) {
    for (int i = 0; i < n; ++i) b.high(1).low(1);
  };

  latch.open();
  reg.open();
  clock.open();
  pulseA.open();
  pulseB.open();
  if (jump) copy.open();
  // Pulse A is high over ticks 768..786, and the seven blips on B start at 771 and so lie inside
  // it. Both channels come to 851 ticks, two fewer than the latch, and keep that lead.
  pulseA.low(768).high(19).low(64);
  pulseB.low(771);
  blips(pulseB, 7);
  pulseB.low(66);
  latch.low(770).high(19).low(64);

  const int32_t l0 = latch.length();
  clock.low(l0).high(R).low(12);
  // Two ticks less than the clock's low run, so the register window opens and closes two ticks
  // ahead of the clock window.
  reg.low(l0 - 2).high(R);
  latch.low(R - 1).high(12).low(1);
  pulseA.low(R - 1).high(12).low(1);
  pulseB.low(Sat(int64_t{R} + 3));
  blips(pulseB, 3);
  pulseB.low(3);
  if (jump) Channel(WaveChannel::kRegisterWindow).CopyTo(Channel(kJumpCopy), 0);

  window.open().low(clock.length());
  const int32_t lead = latch.length();

  for (WaveBuilder* b : {&latch, &reg, &clock, &window, &pulseA, &pulseB}) {
    // The data window was level with the clock until now; 510 instead of 512 gives it the same
    // two-tick lead.
    b->openLoop(input.sysClockOption).low(b == &window ? 510 : 512);
  }
  if (jump) copy.openLoop(input.sysClockOption).low(512);

  // Two half-lines of h + X ticks on every channel: X = D1, then X = D2.
  auto half = [&](int32_t x) {
    clock.high(h).low(x);
    window.high(h).low(x);
    // The 12-tick pulse starts on the last tick of the data, and the three blips on B fall inside
    // it. Each channel adds up to h + x, which takes an x of at least 11 for the closing low runs.
    pulseA.low(h - 1).high(12).low(x - 11);
    pulseB.low(Sat(int64_t{h} + 3));
    blips(pulseB, 3);
    pulseB.low(x - 9);
    latch.low(h - 1).high(12).low(x - 11);
  };
  for (WaveBuilder* b : {&latch, &window, &clock, &pulseA, &pulseB}) b->open(lines);
  if (jump) copy.open(lines);
  half(d1);
  half(d2);

  WaveBuilder oe = OutputEnableWave(input.clock);
  oe.open().idle(lead);
  // 512 ticks of loop lead-in, h of data and 12 to get past the latch pulse: light starts only
  // after the first half-line is latched. The row scan below gets the same value, so rows and
  // light stay in step.
  oe.openLoop(input.sysClockOption).idle(Sat(int64_t{h} + 524));
  // Bit slices index a 16-entry weight table whatever the record holds.
  auto weight = [&](int slice) {
    return timing.tbl_bitWeight[std::min<int>(timing.tbl_sliceBit[slice], 15)];
  };
  oe.times(reps, [&](WaveBuilder& b) {
    for (int32_t k = 0; k < subframes && !b.channel().Saturated(); ++k) {
      // One segment per subframe, repeated for each row.
      b.open(scanNum);
      const int32_t A = weight(2 * k);
      const int32_t B = weight(2 * k + 1);
      const int64_t v = int64_t{timing.tbl_subframeTime[k]} - disp.nLineBlankLen;
      if (input.sysPwmWeightOption != 0) {
        b.litFine(A).idle(Sat(v - CeilDiv(A, m) - CeilDiv(B, m))).litFine(B);
      } else {
        // The two slices sit at either end of the lit time and the idle run takes up the rest: a
        // time of 1000, a blank of 100 and weights 8 and 4 leave 888 idle, and 8 + 888 + 4 + 100 =
        // 1000.
        b.lit(A).idle(Sat(v - A - B)).lit(B);
      }
      b.idle(disp.nLineBlankLen);
    }
  });

  // The row length is the time of subframe 0 for all scans, in line with the half-lines above,
  // which are also cut from t0.
  GenerateRowScan(input.board.mosType, lead, Sat(int64_t{h} + 524), disp.nLineBlankLen,
                  disp.nLightEndTime, disp.nCrTime, disp.uMosReg, scanNum,
                  Sat(int64_t{subframes} * reps), t0, input.sysClockOption);
}
