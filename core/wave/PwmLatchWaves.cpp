// Waveforms of PWM driver chips that store a frame and light it by a
// grey-scale clock of their own. The card only shifts into them (commands, configuration
// registers, one bit-plane line after another) and tells the chip what each
// shift was by the width of the latch pulse that ends it. The output enable
// gives one pulse per row and the row lines follow it.
//
// Two frames serve the ten generators, each chip being a configuration:
// - latch-command chips (GenPwmCommon, GenICN2076, GenChip1): a command
//   preamble, uLatchMode register writes that all end in one pulse width, the
//   bit-plane lines; the row lines start when the preamble ends;
// - register-table chips (GenSM16369 and the five after it): every register
//   has a pulse width of its own from the chip's table, a clock window runs
//   beside every shift, and the output enable starts after the latch lead
//   converted from DCLK to GCLK cycles (or, for C8365, after a lead lengthened
//   by its GCLK ratio).
#include "core/wave/PwmLatchWaves.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/engine/ChipRows.h"
#include "core/engine/ClockTable.h"
#include "core/engine/EngineMath.h"
#include "core/engine/RegisterDecoders.h"
#include "core/wave/WaveBuilder.h"
#include "core/wave/WaveformGenerator.h"

namespace {

constexpr int32_t kQuiet = 768;           // quiet start of the latch
constexpr int32_t kGap = 64;              // low time after each shift's pulse
constexpr int32_t kWindowLead = 2;        // the register and data windows rise this much early
constexpr int32_t kCommand = 14;          // command pulse before a table register's shift
constexpr std::size_t kMaxRegisters = 7;  // the longest register table

int32_t Minus(int32_t a, int32_t b) { return Sat(int64_t(a) - b); }
int32_t Plus(int32_t a, int32_t b) { return Sat(int64_t(a) + b); }

// One run of a fixed sequence; a fine run counts fine units.
struct Run {
  int32_t level = 0;
  int32_t amount = 0;
  bool fine = false;
};

void Put(WaveBuilder& b, const Run& r) {
  if (r.fine) {
    b.fine(r.level, r.amount);
  } else {
    b.at(r.level, r.amount);
  }
}

// The geometry shared by both frames.
struct Frame {
  int32_t unit = 0;  // U: ticks of one bit-plane line
  int32_t row = 0;   // T: ticks of one row
  int32_t lines = 0;
  int32_t rows = 0;
};

Frame FrameOf(const WaveGenInput& in) {
  Frame f;
  f.unit = in.timing.nUnit;
  f.row = in.timing.tbl_subframeTime[0];
  f.lines = int32_t(in.clock.uBitCount) * in.board.scanNum;
  f.rows = int32_t(in.board.scanNum) * in.disp.uSubframe_num;
  return f;
}

// Output enable with one pulse per row: low for oeLead, the first row high
// for `first`, every later row high for `later`; every row lasts T.
void WriteRowPulses(CWaveformGenerator& gen, const Frame& f, int32_t oeLead, int32_t first,
                    int32_t later) {
  WaveBuilder oe = gen.Wave(WaveChannel::kOutputEnable);
  oe.open().low(oeLead).high(first).low(Minus(f.row, first));
  oe.rowBlocks(f.rows - 1, [&](WaveBuilder& b) { b.high(later).low(Minus(f.row, later)); });
}

void WriteRowLines(CWaveformGenerator& gen, const WaveGenInput& in, const Frame& f, int32_t lead) {
  const StructBitTiming& t = in.timing;
  gen.GenerateRowScan(in.board.mosType, lead, 0, t.nLineBlankLen, t.nLightEndTime, t.nCrTime,
                      in.disp.uMosReg, in.board.scanNum, in.disp.uSubframe_num, f.row, 0);
}

// --- Latch-command chips ----------------------------------------------------

// Chips whose command preamble carries the mark pulse.
constexpr ChipValue<bool> kPreambleMarkChips[] = {
    {274, true}, {275, true}, {276, true},  {277, true},  {282, true},
    {283, true}, {781, true}, {1300, true}, {1301, true},
};

// Chips whose first row is lit otherwise than the common 12 ticks.
constexpr ChipValue<int32_t> kFirstRowOnTimes[] = {
    {1053, 10}, {1054, 10}, {1055, 10}, {1056, 10}, {1300, 4}, {1301, 4},
};
constexpr int32_t kCommonFirstRowOn = 12;

struct LatchCommandChip {
  std::vector<Run> preamble;  // the latch's command sequence
  int32_t writeEarly = 5;     // the register pulse rises this far before the shift ends
  Run writePulse{1, 5};
  Run linePulse{1, 1};
  int32_t oeLeadShift = 0;              // the output enable's lead against the latch's
  int32_t firstOn = kCommonFirstRowOn;  // on-time of the first row
  int32_t laterOn = 4;                  // on-time of every later row
  int32_t chainDivisor = 1;             // both clock edges shift: chains take half the ticks
  int32_t fineClock = 1;                // fine units per tick of the fine runs
  int32_t leadDivisor = 1;              // how the latch's fine runs count when it is measured
};

void WriteLatchCommandFrame(CWaveformGenerator& gen, const WaveGenInput& in,
                            const LatchCommandChip& chip) {
  const Frame f = FrameOf(in);
  const int32_t r = DivOr1(in.regChainTicks, chip.chainDivisor);
  const int32_t d = DivOr1(in.dataChainTicks, chip.chainDivisor);
  WaveBuilder latch = gen.Wave(WaveChannel::kLatch, 0, 1, chip.fineClock);
  WaveBuilder reg = gen.Wave(WaveChannel::kRegisterWindow);
  WaveBuilder data = gen.Wave(WaveChannel::kDataWindow);
  latch.open();
  reg.open();
  data.open();

  for (const Run& run : chip.preamble) Put(latch, run);
  const int32_t lead = latch.channel().Length(chip.leadDivisor);

  // Register writes, all in the lead-in segments.
  reg.low(Minus(lead, kWindowLead));
  for (int32_t i = 0; i < in.clock.uLatchMode; ++i) {
    reg.high(r).low(kGap);
    latch.low(Minus(r, chip.writeEarly));
    Put(latch, chip.writePulse);
    latch.low(kGap);
  }
  data.low(Minus(latch.channel().Length(chip.leadDivisor), kWindowLead));

  // One shift per bit-plane line, ended by the line pulse.
  latch.rowBlocks(f.lines, [&](WaveBuilder& b) {
    b.low(Minus(f.unit, 1));
    Put(b, chip.linePulse);
  });
  data.rowBlocks(f.lines, [&](WaveBuilder& b) { b.low(Minus(f.unit, d)).high(d); });

  WriteRowPulses(gen, f, Plus(lead, chip.oeLeadShift), chip.firstOn, chip.laterOn);
  WriteRowLines(gen, in, f, lead);
}

std::vector<Run> CommandPreamble(bool withMark) {
  std::vector<Run> p{{0, kQuiet}, {1, 3}};
  if (withMark) p.insert(p.end(), {{0, kGap}, {1, 11}});
  p.insert(p.end(), {{0, kGap}, {1, 14}, {0, kGap}});
  return p;
}

// --- Register-table chips ---------------------------------------------------

enum class OeLeadRule {
  ScaledLead,   // lead x dclkDiv / gclkDiv
  ScaledLatch,  // the same of the latch's length after the register writes
  GclkExtra,    // lead, longer by what a slow GCLK needs beyond 64 ticks
};

enum class RowForm {
  FirstLonger,      // the first row lit firstExtra ticks longer than B0
  Even,             // every row lit B0
  InvertedLowLast,  // rows low for B0 and high for the rest, a last row all low
};

struct RegisterTableChip {
  std::array<int32_t, kMaxRegisters> widths{};  // latch pulse of each register, in order
  int32_t widthCount = 0;
  std::vector<Run> preamble;  // latch and clock window
  // Each register shift is preceded by a command pulse (latch and clock
  // window high 14, then 64 low; the register window 78 low).
  bool command = true;
  // true: a single segment repeated once per register write; false: each
  // register write gets its own lead-in segment.
  bool repeated = true;
  // After each fall the clock window pulses high for one tick, one tick late.
  bool clockMarks = false;
  // The shift windows end a line high (and the latch pulses at its end)
  // instead of starting it high.
  bool shiftAtLineEnd = false;
  bool clockWindowInLines = true;
  OeLeadRule oeLead = OeLeadRule::ScaledLatch;
  RowForm rowForm = RowForm::FirstLonger;
  int32_t firstExtra = 3;
};

std::vector<Run> TablePreamble() { return {{0, kQuiet}, {1, 3}, {0, kGap}}; }

// A low run of the clock window, with its mark where the chip has one.
void ClockLow(WaveBuilder& b, const RegisterTableChip& chip, int32_t ticks) {
  if (chip.clockMarks) {
    b.low(1).high(1).low(Minus(ticks, 2));
  } else {
    b.low(ticks);
  }
}

// The latch and the clock window play the same preamble; on the clock window
// a low after a high carries the mark.
void WritePreamble(WaveBuilder& latch, WaveBuilder& clock, const RegisterTableChip& chip) {
  int32_t previous = 0;
  for (const Run& run : chip.preamble) {
    Put(latch, run);
    if (run.level == 0 && previous == 1) {
      ClockLow(clock, chip, run.amount);
    } else {
      Put(clock, run);
    }
    previous = run.level;
  }
}

void WriteRegisterTableFrame(CWaveformGenerator& gen, const WaveGenInput& in,
                             const RegisterTableChip& chip) {
  const Frame f = FrameOf(in);
  const int32_t r = in.regChainTicks;
  const int32_t d = in.dataChainTicks;
  WaveBuilder latch = gen.Wave(WaveChannel::kLatch);
  WaveBuilder reg = gen.Wave(WaveChannel::kRegisterWindow);
  WaveBuilder clock = gen.Wave(WaveChannel::kClockWindow);
  WaveBuilder data = gen.Wave(WaveChannel::kDataWindow);
  latch.open();
  reg.open();
  clock.open();
  data.open();

  WritePreamble(latch, clock, chip);
  const int32_t lead = latch.length();
  reg.low(Minus(lead, kWindowLead));

  // The register count also indexes the width table.
  const int32_t writes = std::min<int32_t>(in.clock.uLatchMode, chip.widthCount);
  auto regWindow = [&](WaveBuilder& b) {
    if (chip.command) b.low(kCommand + kGap);
    b.high(r).low(kGap);
  };
  auto clockWindow = [&](WaveBuilder& b) {
    if (chip.command) ClockLow(b.high(kCommand), chip, kGap);
    ClockLow(b.high(r), chip, kGap);
  };
  auto latchWrite = [&](int32_t width) {
    if (chip.command) latch.high(kCommand).low(kGap);
    latch.low(Minus(r, width)).high(width).low(kGap);
  };
  if (chip.repeated) {
    reg.rowBlocks(writes, regWindow);
    clock.rowBlocks(writes, clockWindow);
    for (int32_t i = 0; i < writes; ++i) latchWrite(chip.widths[size_t(i)]);
  } else {
    for (int32_t i = 0; i < writes; ++i) {
      regWindow(reg);
      clockWindow(clock);
      latchWrite(chip.widths[size_t(i)]);
    }
  }
  const int32_t written = latch.length();
  data.low(Minus(written, kWindowLead));

  int32_t oeLead = lead;
  const int32_t dclkDiv = DividerByteOfIndex(in.disp.uDclk);
  const int32_t gclkDiv = DividerByteOfIndex(in.disp.uGclk);
  switch (chip.oeLead) {
    case OeLeadRule::ScaledLead:
      oeLead = Sat(Div64Or1(int64_t(lead) * dclkDiv, gclkDiv));
      break;
    case OeLeadRule::ScaledLatch:
      oeLead = Sat(Div64Or1(int64_t(written) * dclkDiv, gclkDiv));
      break;
    case OeLeadRule::GclkExtra: {
      // GCLK cycles of 40 DCLK ticks, in single precision.
      const int32_t c = TruncToInt(40.0f / GetGclkDivider(in.board, in.disp));
      if (c > kGap) oeLead = Plus(lead, c - kGap);
      break;
    }
  }

  // A bit-plane line shifts once, and the latch fires on the shift's final
  // tick.
  const int32_t rest = Minus(f.unit, d);
  if (chip.shiftAtLineEnd) {
    auto window = [&](WaveBuilder& b) { b.low(rest).high(d); };
    latch.rowBlocks(f.lines, [&](WaveBuilder& b) { b.low(Minus(f.unit, 1)).high(1); });
    data.rowBlocks(f.lines, window);
    if (chip.clockWindowInLines) clock.rowBlocks(f.lines, window);
  } else {
    latch.rowBlocks(f.lines, [&](WaveBuilder& b) { b.low(Minus(d, 1)).high(1).low(rest); });
    data.rowBlocks(f.lines, [&](WaveBuilder& b) { b.high(d).low(rest); });
    if (chip.clockWindowInLines)
      clock.rowBlocks(f.lines, [&](WaveBuilder& b) { ClockLow(b.high(d), chip, rest); });
  }

  const int32_t b0 = in.timing.tbl_bitWeight[0];
  switch (chip.rowForm) {
    case RowForm::FirstLonger:
      WriteRowPulses(gen, f, oeLead, Plus(b0, chip.firstExtra), b0);
      break;
    case RowForm::Even: {
      WaveBuilder oe = gen.Wave(WaveChannel::kOutputEnable);
      oe.open().low(oeLead);
      oe.rowBlocks(f.rows, [&](WaveBuilder& b) { b.high(b0).low(Minus(f.row, b0)); });
      break;
    }
    case RowForm::InvertedLowLast: {
      WaveBuilder oe = gen.Wave(WaveChannel::kOutputEnable);
      oe.open().low(oeLead);
      oe.rowBlocks(f.rows - 1, [&](WaveBuilder& b) { b.low(b0).high(Minus(f.row, b0)); });
      oe.open().low(f.row);
      break;
    }
  }
  WriteRowLines(gen, in, f, oeLead);
}

template <std::size_t N>
void SetWidths(RegisterTableChip& chip, const int32_t (&widths)[N]) {
  static_assert(N <= kMaxRegisters);
  std::copy(widths, widths + N, chip.widths.begin());
  chip.widthCount = int32_t(N);
}

}  // namespace

bool HasPreambleMark(int icType) { return ChipColumn(kPreambleMarkChips, icType, false); }

int32_t FirstRowOnOf(int icType) { return ChipColumn(kFirstRowOnTimes, icType, kCommonFirstRowOn); }

// --- Latch-command chips ----------------------------------------------------

void CWaveformGenerator::GenPwmCommon(const WaveGenInput& in) {
  LatchCommandChip chip;
  chip.preamble = CommandPreamble(HasPreambleMark(in.board.icType));
  chip.firstOn = FirstRowOnOf(in.board.icType);
  WriteLatchCommandFrame(*this, in, chip);
}

void CWaveformGenerator::GenChip1(const WaveGenInput& in) {
  LatchCommandChip chip;
  chip.preamble = CommandPreamble(true);
  chip.oeLeadShift = -4;
  WriteLatchCommandFrame(*this, in, chip);
}

void CWaveformGenerator::GenICN2076(const WaveGenInput& in) {
  // The latch edges sit on half DCLK periods, placed in base-clock cycles.
  const int32_t m = int32_t(in.clock.uDclkLow) + in.clock.uDclkHigh;
  const int32_t h = m / 2;
  const int32_t d = in.clock.bDoubleEdge != 0 ? 2 : 1;
  LatchCommandChip chip;
  chip.preamble = {{0, kQuiet},       {1, 3 * h, true},  {0, kGap}, {1, 11 * h, true},
                   {0, 65 * h, true}, {1, 13 * h, true}, {0, kGap}};
  chip.writeEarly = 2;
  chip.writePulse = {1, 5 * h, true};
  chip.linePulse = {1, h, true};
  chip.firstOn = 12 / d;
  chip.laterOn = 4 / d;
  chip.chainDivisor = d;
  chip.fineClock = m;
  chip.leadDivisor = m;
  WriteLatchCommandFrame(*this, in, chip);
}

// --- Register-table chips ---------------------------------------------------

void CWaveformGenerator::GenSM16369(const WaveGenInput& in) {
  RegisterTableChip chip;
  SetWidths(chip, {4, 8, 16, 12, 6, 15, 11});
  chip.preamble = TablePreamble();
  chip.clockMarks = true;
  chip.oeLead = OeLeadRule::ScaledLead;
  WriteRegisterTableFrame(*this, in, chip);
}

void CWaveformGenerator::GenSUM2030(const WaveGenInput& in) {
  RegisterTableChip chip;
  SetWidths(chip, {10, 8, 12, 22});
  chip.preamble = TablePreamble();
  WriteRegisterTableFrame(*this, in, chip);
}

void CWaveformGenerator::GenChip1700(const WaveGenInput& in) {
  RegisterTableChip chip;
  SetWidths(chip, {10, 8, 12, 22});
  chip.preamble = {{0, kQuiet}, {1, 17}, {0, kGap}, {0, kQuiet}, {1, 3}, {0, kGap}};
  chip.firstExtra = 6;
  WriteRegisterTableFrame(*this, in, chip);
}

void CWaveformGenerator::GenCFD455C(const WaveGenInput& in) {
  RegisterTableChip chip;
  SetWidths(chip, {22, 22, 10, 8, 12});
  chip.preamble = TablePreamble();
  chip.oeLead = OeLeadRule::ScaledLead;
  // The first row is lit 16 ticks longer and gives them back in its low
  // time, so that it lasts T like every other row and stays in step with the
  // row lines (a low of T - B0 - 6 would stretch it by 10 ticks).
  chip.firstExtra = 16;
  WriteRegisterTableFrame(*this, in, chip);
}

void CWaveformGenerator::GenC8365(const WaveGenInput& in) {
  RegisterTableChip chip;
  SetWidths(chip, {8, 10, 12, 18, 20, 22});
  chip.preamble = TablePreamble();
  chip.clockWindowInLines = false;
  chip.oeLead = OeLeadRule::GclkExtra;
  chip.rowForm = RowForm::InvertedLowLast;
  WriteRegisterTableFrame(*this, in, chip);
}

void CWaveformGenerator::GenRT5967(const WaveGenInput& in) {
  RegisterTableChip chip;
  SetWidths(chip, {4, 8, 16, 10, 12});
  chip.preamble = {{0, kQuiet}, {1, 2}, {0, kGap}, {1, kCommand}, {0, kGap}};
  chip.command = false;
  chip.repeated = false;
  chip.shiftAtLineEnd = true;
  chip.rowForm = RowForm::Even;
  WriteRegisterTableFrame(*this, in, chip);
}

void CWaveformGenerator::GenRT5965(const WaveGenInput& in) {
  RegisterTableChip chip;
  SetWidths(chip, {4, 8, 16});
  chip.preamble = {{0, kQuiet}, {1, 2}, {0, kGap}};
  chip.repeated = false;
  chip.shiftAtLineEnd = true;
  chip.rowForm = RowForm::Even;
  WriteRegisterTableFrame(*this, in, chip);
}
