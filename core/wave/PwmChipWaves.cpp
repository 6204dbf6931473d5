// Wave code for PWM drivers, which buffer grey data and do their own
// lighting. After programming the registers the card shifts in each data
// plane and ends it with a brief latch, so no per-bit OE pattern exists.
// Channel 0 carries a per-row pulse or the grey-scale clock, and the latch
// length at the end of a register shift selects the target register.
//
// Three groups share one generator each:
// - the command-and-latch-width chips (ICN2053 kind and the MBI/SM chips that
//   follow its scheme), configured per chip by a table of differences;
// - the ICN1063/ICN1065 two-block forms A and B, which differ per chip only in
//   how channel 0 is counted (grey-scale clock periods or data clocks);
// - MBI5268 and DP3153, each a frame of its own.
#include "core/wave/PwmChipWaves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/base/LibrarySettings.h"
#include "core/engine/ChipRows.h"
#include "core/engine/ClockTable.h"
#include "core/engine/EngineMath.h"
#include "core/engine/RegisterDecoders.h"
#include "core/wave/WaveBuilder.h"
#include "core/wave/WaveformGenerator.h"

namespace {

constexpr int kLatch = WaveChannel::kLatch;
constexpr int kData = WaveChannel::kDataWindow;
constexpr int kClock = WaveChannel::kClockWindow;
constexpr int kReg = WaveChannel::kRegisterWindow;
constexpr int kRowPulse = WaveChannel::kOutputEnable;
constexpr int kPulse8 = 8;  // second row-pulse line of the MBI chips

constexpr int32_t kLeadTicks = 768;  // quiet start of the latch
constexpr int32_t kCmdGap = 64;      // low time after a command or a write

int32_t Sub(int64_t a, int64_t b) { return Sat(a - b); }

// Fine units per tick: base-clock cycles in a DCLK period (at least 1).
int32_t FineClock(const WaveGenInput& in) {
  return std::max<int32_t>(1, int32_t(in.clock.uDclkLow) + in.clock.uDclkHigh);
}

// DCLK and GCLK divider bytes of the display.
int32_t DclkDivider(const WaveGenInput& in) { return DividerByteOfIndex(in.disp.uDclk); }
int32_t GclkDivider(const WaveGenInput& in) { return DividerByteOfIndex(in.disp.uGclk); }

// A value scaled from one clock to the other: a x num / den, in that order.
int32_t Rescale(int32_t a, int32_t num, int32_t den) {
  return Sat(Div64Or1(int64_t(a) * num, den));
}

// Single-precision ceil(numerator / divider / 1000), at least 1; a zero
// divider counts as 1.
int32_t CeilThousandths(float numerator, int32_t divider) {
  const float q = numerator / static_cast<float>(OrOne(divider)) / 1000.0f;
  return std::max<int32_t>(1, CeilToInt(q));
}

// cmd n: a high run of n ticks and the gap after it.
void Cmd(WaveBuilder& b, int32_t n) { b.high(n).low(kCmdGap); }
// edge n: n ticks high closed by a one-tick dip and one more high tick, so
// the clock sees an additional edge.
void Edge(WaveBuilder& b, int32_t n) { b.high(n).low(1).high(1); }

void RowScanWithBitTiming(CWaveformGenerator& gen, const WaveGenInput& in, int32_t lead,
                          int32_t scans, int32_t rowTicks) {
  const StructBitTiming& t = in.timing;
  gen.GenerateRowScan(in.board.mosType, lead, 0, t.nLineBlankLen, t.nLightEndTime, t.nCrTime,
                      in.disp.uMosReg, in.board.scanNum, scans, rowTicks, 0);
}

// --- command-and-latch-width chips ------------------------------------------

enum class ClockWrite {
  kCommandThenShift,  // a 14-tick command, then the register shift and a gap
  kShiftOnly,         // the register shift and a gap, no command
  kEdges,             // two edge pulses (command, then shift), each with a 62 gap
};

enum class DataRow {
  kPlain,    // window high for the last B ticks, latch on the last tick
  kSM16169,  // window high for the first B ticks, latch at the shift's end
  kSM16259,  // window high B ticks ending 2 before the row's end
};

enum class Pulse8 { kNone, kLow, kMBI5153, kMBI5253 };

struct LatchWidthChip {
  std::array<int32_t, 3> commands{};  // the opening commands
  int commandCount = 0;
  bool clockEdges = false;  // channel 10 opens with edge n, low 62
  bool clockWindow = true;  // channel 10 is written at all
  ClockWrite clockWrite = ClockWrite::kCommandThenShift;
  int32_t registerGap = 78;      // register window's low before each shift
  bool latchCommand = true;      // a cmd 14 before each latch write
  bool leadAfterWrites = false;  // channel 0's lead includes the writes
  DataRow dataRow = DataRow::kPlain;
  int32_t firstRowExtra = 0;  // the first row pulse is this much longer
  Pulse8 pulse8 = Pulse8::kNone;
  std::array<int32_t, 6> widths{};
  int widthCount = 0;
};

LatchWidthChip ChipICN2053() {
  LatchWidthChip c;
  c.commands = {14, 12, 3};
  c.commandCount = 3;
  c.widths = {4, 6, 8, 10, 2};
  c.widthCount = 5;
  return c;
}

// Chips whose first row pulse is longer than the others.
constexpr ChipValue<int32_t> kFirstRowExtras[] = {
    {782, 4},
};

LatchWidthChip ChipICN2163(uint16_t icType) {
  LatchWidthChip c = ChipICN2053();
  c.clockWindow = false;
  c.firstRowExtra = FirstRowExtraOf(icType);
  return c;
}

LatchWidthChip ChipMBI5030() {
  LatchWidthChip c;
  c.commands = {2};
  c.commandCount = 1;
  c.clockWrite = ClockWrite::kShiftOnly;
  c.registerGap = 0;
  c.latchCommand = false;
  c.leadAfterWrites = true;
  c.pulse8 = Pulse8::kLow;
  c.widths = {11};
  c.widthCount = 1;
  return c;
}

LatchWidthChip ChipMBI5153() {
  LatchWidthChip c;
  c.commands = {2};
  c.commandCount = 1;
  c.pulse8 = Pulse8::kMBI5153;
  c.widths = {4, 8, 16};
  c.widthCount = 3;
  return c;
}

LatchWidthChip ChipMBI5253() {
  LatchWidthChip c = ChipMBI5153();
  c.pulse8 = Pulse8::kMBI5253;
  c.widths = {4, 8, 16, 18, 13, 15};
  c.widthCount = 6;
  return c;
}

LatchWidthChip ChipSM16169() {
  LatchWidthChip c;
  c.commands = {2};
  c.commandCount = 1;
  c.clockEdges = true;
  c.clockWrite = ClockWrite::kEdges;
  c.dataRow = DataRow::kSM16169;
  c.widths = {4, 8};
  c.widthCount = 2;
  return c;
}

LatchWidthChip ChipSM16259() {
  LatchWidthChip c = ChipSM16169();
  c.commands = {3};
  c.leadAfterWrites = true;
  c.dataRow = DataRow::kSM16259;
  c.firstRowExtra = 3;
  c.widths = {4, 8, 16, 12};
  c.widthCount = 4;
  return c;
}

void WriteLatchWidthChip(CWaveformGenerator& gen, const WaveGenInput& in, const LatchWidthChip& c) {
  const int32_t a = in.regChainTicks;
  const int32_t b = in.dataChainTicks;
  const int32_t u = in.timing.nUnit;
  const int32_t t0 = in.timing.tbl_subframeTime[0];
  const int32_t w0 = in.timing.tbl_bitWeight[0];
  const int32_t rows = in.board.scanNum;
  const int32_t dataRows = int32_t(in.clock.uBitCount) * rows;
  const int32_t pulses = rows * int32_t(in.disp.uSubframe_num);
  // The write count is also an index into the width table: held to it.
  const int writes = std::min<int>(in.clock.uLatchMode, c.widthCount);

  WaveBuilder latch = gen.Wave(kLatch);
  WaveBuilder reg = gen.Wave(kReg);
  WaveBuilder data = gen.Wave(kData);
  WaveBuilder clock = gen.Wave(kClock);
  latch.open().low(kLeadTicks);
  reg.open();
  data.open();
  if (c.clockWindow) clock.open().low(kLeadTicks);
  for (int i = 0; i < c.commandCount; ++i) {
    const int32_t n = c.commands[size_t(i)];
    Cmd(latch, n);
    if (!c.clockWindow) continue;
    if (c.clockEdges) {
      Edge(clock, n);
      clock.low(kCmdGap - 2);
    } else {
      Cmd(clock, n);
    }
  }
  const int32_t opening = latch.length();
  reg.low(opening - 2);

  // Register writes: one repeated segment on the windows, written out on the
  // latch since each write has its own width.
  reg.open(writes).low(c.registerGap).high(a).low(kCmdGap);
  if (c.clockWindow) {
    clock.open(writes);
    switch (c.clockWrite) {
      case ClockWrite::kCommandThenShift:
        Cmd(clock, 14);
        clock.high(a).low(kCmdGap);
        break;
      case ClockWrite::kShiftOnly:
        clock.high(a).low(kCmdGap);
        break;
      case ClockWrite::kEdges:
        Edge(clock, 14);
        clock.low(kCmdGap - 2);
        Edge(clock, a);
        clock.low(kCmdGap - 2);
        break;
    }
  }
  for (int k = 0; k < writes; ++k) {
    const int32_t width = c.widths[size_t(k)];
    if (c.latchCommand) Cmd(latch, 14);
    latch.low(Sub(a, width)).high(width).low(kCmdGap);
  }
  const int32_t lead = c.leadAfterWrites ? latch.length() : opening;
  const int32_t d = DclkDivider(in);
  const int32_t g = GclkDivider(in);
  const int32_t rowLead = Rescale(lead, d, g);

  data.low(latch.length() - 2);
  // Every channel spends U ticks on each data row, so they stay aligned row
  // for row; a row carries a single shift and a single latch.
  switch (c.dataRow) {
    case DataRow::kPlain:
      data.rowBlocks(dataRows, [&](WaveBuilder& w) { w.low(Sub(u, b)).high(b); });
      if (c.clockWindow)
        clock.rowBlocks(dataRows, [&](WaveBuilder& w) { w.low(Sub(u, b)).high(b); });
      latch.rowBlocks(dataRows, [&](WaveBuilder& w) { w.low(Sub(u, 1)).high(1); });
      break;
    case DataRow::kSM16169:
      data.rowBlocks(dataRows, [&](WaveBuilder& w) { w.high(b).low(Sub(u, b)); });
      if (c.clockWindow) {
        clock.rowBlocks(dataRows, [&](WaveBuilder& w) {
          Edge(w, b);
          w.low(Sub(Sub(u, b), 2));
        });
      }
      latch.rowBlocks(dataRows, [&](WaveBuilder& w) { w.low(Sub(b, 1)).high(1).low(Sub(u, b)); });
      break;
    case DataRow::kSM16259:
      data.rowBlocks(dataRows, [&](WaveBuilder& w) { w.low(Sub(Sub(u, b), 2)).high(b).low(2); });
      if (c.clockWindow) {
        clock.rowBlocks(dataRows, [&](WaveBuilder& w) {
          w.low(Sub(Sub(u, b), 2));
          Edge(w, b);
        });
      }
      latch.rowBlocks(dataRows, [&](WaveBuilder& w) { w.low(Sub(u, 3)).high(1).low(2); });
      break;
  }

  // Channel 0: one pulse per row, T0 ticks each.
  WaveBuilder pulse = gen.Wave(kRowPulse);
  pulse.open().low(rowLead);
  int32_t plainPulses = pulses;
  if (c.firstRowExtra != 0) {
    pulse.high(Sat(int64_t(w0) + c.firstRowExtra)).low(Sub(Sub(t0, w0), c.firstRowExtra));
    plainPulses = pulses - 1;
  }
  pulse.rowBlocks(plainPulses, [&](WaveBuilder& w) { w.high(w0).low(Sub(t0, w0)); });

  if (c.pulse8 != Pulse8::kNone) {
    const int32_t f2 = std::max<int32_t>(CeilThousandths(47500.0f, g), 2);
    WaveBuilder second = gen.Wave(kPulse8);
    second.open().low(rowLead);
    second.rowBlocks(pulses, [&](WaveBuilder& w) {
      switch (c.pulse8) {
        case Pulse8::kMBI5153:
          w.low(Sub(w0, 1)).high(f2 + 1).low(Sub(Sub(t0, f2), w0));
          break;
        case Pulse8::kMBI5253:
          w.low(w0).high(f2).low(Sub(Sub(t0, f2), w0));
          break;
        default:
          w.low(w0).low(Sub(t0, w0));
          break;
      }
    });
  }
  RowScanWithBitTiming(gen, in, rowLead, in.disp.uSubframe_num, t0);
}

// --- ICN1063 / ICN1065 two-block forms --------------------------------------

// What sets the ICN1063 forms apart: channel 0 is counted in grey-scale clock
// periods (its lead rescaled by d / g) and opens with a 6-tick pulse.
struct TwoBlockChip {
  bool gclkCounted = false;
};

// The two-block forms' frame numbers. The frame follows the source picture's
// rate, not the card's.
struct TwoBlockValues {
  int32_t a = 0, b = 0, u = 0, rows = 0, t0 = 0, w0 = 0, m = 0, d = 0, g = 0;
  int32_t ft = 0;  // frame in data clocks
  int32_t fg = 0;  // frame in grey-scale clocks
};

int32_t FrameOf(int32_t divider) {
  const float frame = 158333330.0f / Settings().srcFrameRate / static_cast<float>(OrOne(divider));
  return TruncToInt(frame);
}

TwoBlockValues TwoBlockOf(const WaveGenInput& in) {
  TwoBlockValues v;
  v.a = in.regChainTicks;
  v.b = in.dataChainTicks;
  v.u = in.timing.nUnit;
  v.rows = in.board.scanNum;
  v.t0 = in.timing.tbl_subframeTime[0];
  v.w0 = in.timing.tbl_bitWeight[0];
  StructDispParam disp = in.disp;
  v.m = GetRefreshMultiple(in.board, disp, in.frameRate);
  v.d = DclkDivider(in);
  v.g = GclkDivider(in);
  v.ft = FrameOf(v.d);
  v.fg = FrameOf(v.g);
  return v;
}

// Rows of one pulse each on channel 0 after its lead: high `pulse`, low to
// the row period.
void RowPulses(WaveBuilder& ch0, int32_t rows, int32_t pulse, int32_t period) {
  ch0.rowBlocks(rows, [&](WaveBuilder& w) { w.high(pulse).low(Sub(period, pulse)); });
}

// One block of `planes` plane slots per row, R rows, on channels 7 and 1.
void PlaneBlock(WaveBuilder& data, WaveBuilder& latch, const TwoBlockValues& v, int planes,
                bool formA) {
  data.rowBlocks(v.rows, [&](WaveBuilder& w) {
    for (int i = 0; i < planes; ++i) {
      if (formA) w.low(Sub(v.u, v.b));
      w.high(v.b);
    }
  });
  latch.rowBlocks(v.rows, [&](WaveBuilder& w) {
    for (int i = 0; i < planes; ++i) w.low(Sub(formA ? v.u : v.b, 1)).high(1);
  });
}

// The register write: the window high for A ticks ending 2 before the latch's
// end, where the latch closes with a 5-tick pulse.
void RegisterWindow(CWaveformGenerator& gen, const TwoBlockValues& v, int32_t latchLength) {
  WaveBuilder reg = gen.Wave(kReg);
  reg.open().withAutoOpen([&](WaveBuilder& w) { w.low(Sub(Sub(latchLength, v.a), 2)); });
  reg.open().high(v.a);
}

void WriteTwoBlockA(CWaveformGenerator& gen, const WaveGenInput& in, const TwoBlockChip& chip) {
  const TwoBlockValues v = TwoBlockOf(in);
  WaveBuilder latch = gen.Wave(kLatch);
  WaveBuilder data = gen.Wave(kData);
  latch.open().low(kLeadTicks).high(8).low(kCmdGap);
  const int32_t lead = latch.length();

  WaveBuilder ch0 = gen.Wave(kRowPulse);
  const int32_t rows = Sat(int64_t(v.m) * v.rows);
  int32_t scanLead = lead;
  ch0.open();
  if (chip.gclkCounted) {
    const int32_t leadG = Rescale(lead, v.d, v.g);
    ch0.low(leadG).high(6);
    RowPulses(ch0, rows, v.w0, v.t0);
    scanLead = Sat(int64_t(leadG) + 6);
  } else {
    ch0.low(lead);
    RowPulses(ch0, rows, 4, v.t0);
  }
  RowScanWithBitTiming(gen, in, scanLead, v.m, v.t0);

  data.open().low(lead - 2);
  PlaneBlock(data, latch, v, 6, true);

  // The rest of the frame idles, then the register write.
  const int64_t blank = Div64Or1(int64_t(in.disp.nFrameBlankTimeUs) * 158, v.d);
  const int32_t idle = Sat(int64_t(v.ft) - latch.length() - int64_t(8) * v.u * v.rows - blank);
  latch.open().withAutoOpen([&](WaveBuilder& w) { w.low(idle); });
  latch.open().high(3).low(kCmdGap).high(14).low(kCmdGap);
  latch.high(11).low(kCmdGap).high(14).low(Sat(int64_t(v.a) + 59)).high(5);
  RegisterWindow(gen, v, latch.length());
  data.open().withAutoOpen([&](WaveBuilder& w) { w.lowTo(latch.length() - 2); });
  PlaneBlock(data, latch, v, 8, true);
}

void WriteTwoBlockB(CWaveformGenerator& gen, const WaveGenInput& in, const TwoBlockChip& chip) {
  const TwoBlockValues v = TwoBlockOf(in);
  WaveBuilder latch = gen.Wave(kLatch);
  WaveBuilder data = gen.Wave(kData);
  auto windowToLatch = [&] {
    data.open().withAutoOpen([&](WaveBuilder& w) { w.lowTo(latch.length() - 2); });
  };
  latch.open().low(kCmdGap).high(3).low(16);
  windowToLatch();
  PlaneBlock(data, latch, v, 8, false);
  latch.open().low(16).high(8).low(32);
  const int32_t firstPart = latch.length();
  windowToLatch();
  PlaneBlock(data, latch, v, 6, false);
  latch.open().low(16).high(14).low(16).high(11).low(16).high(14).low(Sat(int64_t(v.a) + 11));
  latch.high(5);
  RegisterWindow(gen, v, latch.length());

  // Rows of channel 0 within what the frame leaves after the data.
  const int32_t f = CeilThousandths(7916666.5f, chip.gclkCounted ? v.g : v.d);
  const int32_t lead = chip.gclkCounted ? Rescale(firstPart, v.d, v.g) : firstPart;
  const int32_t budget = Sub(Sub(chip.gclkCounted ? v.fg : v.ft, f), lead);
  const int32_t rows = std::min(Sat(int64_t(v.m) * v.rows), DivOr1(budget, v.t0));
  int32_t period = v.t0;
  if (rows > 0) period = std::max(period, budget / rows);

  WaveBuilder ch0 = gen.Wave(kRowPulse);
  ch0.open().low(lead);
  if (chip.gclkCounted) {
    ch0.high(6);
    RowPulses(ch0, rows, v.w0, period);
  } else {
    RowPulses(ch0, rows, 4, period);
  }
  RowScanWithBitTiming(gen, in, chip.gclkCounted ? Sat(int64_t(lead) + 6) : lead, v.m, period);
}

}  // namespace

int32_t FirstRowExtraOf(int icType) { return ChipColumn(kFirstRowExtras, icType, 0); }

// MBI5268: 16 register writes, each its own segment marked as an end; then the
// data planes with a quiet latch, and the grey-scale clock on channel 0.
void CWaveformGenerator::GenMBI5268(const WaveGenInput& in) {
  static constexpr std::array<int32_t, 16> kCodes = {4,  8,  16, 18, 13, 15, 6,  23,
                                                     24, 25, 26, 27, 28, 29, 30, 31};
  const int32_t c = FineClock(in);
  const int32_t h = c / 2;
  const int32_t edges = in.clock.bDoubleEdge != 0 ? 2 : 1;
  const int32_t a = in.regChainTicks / edges;
  const int32_t b = in.dataChainTicks / edges;
  const int32_t rows = in.board.scanNum;
  WaveBuilder latch = Wave(kLatch, 0, 1, c);
  WaveBuilder reg = Wave(kReg);
  for (const int32_t v : kCodes) {
    const int32_t w = v / 2;
    latch.open().low(kLeadTicks).high(1).low(8).high(7);
    // Odd codes hold the latch half a tick longer, placed in fine units.
    if (v % 2 != 0) {
      latch.fine(0, Sat((2 * (int64_t(a) - w) + 15) * h));
    } else {
      latch.low(Sat(int64_t(a) - w + 8));
    }
    latch.high(w).low(8);
    reg.openEnd().low(790).high(a).low(8);
  }
  const int32_t lead = Sat(int64_t(a) + 798);
  const int32_t display = Sat(int64_t(in.frameTicks) - in.frameBlankTicks - lead);
  const int32_t planes = int32_t(in.clock.uChannels) * rows;
  const int32_t q = DivOr1(display, planes);

  WaveBuilder data = Wave(kData);
  data.open().low(lead);
  data.rowBlocks(planes, [&](WaveBuilder& w) { w.low(Sub(q, b)).high(b); });
  latch.rowBlocks(planes, [&](WaveBuilder& w) { w.fine(0, Sat((2 * int64_t(q) - 1) * h)); });

  const int64_t gclkPeriod = int32_t(in.clock.uGclkLow) + in.clock.uGclkHigh;
  const int32_t g = Sat(Div64Or1(Div64Or1(int64_t(c) * display, gclkPeriod), int64_t(rows) * 64));
  WaveBuilder clock = Wave(kRowPulse);
  clock.open().low(lead);
  clock.times(64, [&](WaveBuilder& w) { w.open(rows / 2).high(g).low(g); });
  GenerateRowScan(in.board.mosType, lead, 0, in.disp.nLineBlankLen, in.disp.nLightEndTime,
                  in.disp.nCrTime, in.disp.uMosReg, rows, 64, g, 0);
}

// DP3153: opening pulses, uLatchMode register writes, data planes of one
// unit each, and one pulse per row on channel 0 (the first one longer).
void CWaveformGenerator::GenDP3153(const WaveGenInput& in) {
  const int32_t c = FineClock(in);
  const bool doubleEdge = in.clock.bDoubleEdge != 0;
  const int32_t edges = doubleEdge ? 2 : 1;
  const int32_t a = in.regChainTicks / edges;
  const int32_t b = in.dataChainTicks / edges;
  const int32_t u = in.timing.nUnit;
  const int32_t rows = in.board.scanNum;
  const int32_t s = in.timing.tbl_subframeTime[0];
  // y ticks in fine units of half a tick's resolution, truncated.
  auto halfTicks = [&](int32_t y) { return TruncToInt(y * (c / 2.0)); };

  WaveBuilder latch = Wave(kLatch, 0, 1, c);
  WaveBuilder reg = Wave(kReg);
  WaveBuilder data = Wave(kData);
  latch.open();
  reg.open();
  data.open();
  latch.low(kLeadTicks);
  int32_t lead = 0;
  if (doubleEdge) {
    latch.high(2).low(32).fine(1, halfTicks(3)).low(32);
    lead = latch.channel().Length(c);
    latch.high(7).low(32);
  } else {
    latch.fine(1, halfTicks(15)).low(32).high(3).low(32);
    lead = latch.channel().Length(c);
    latch.high(14).low(32);
  }
  reg.low(latch.channel().Length(c) - 2);
  latch.times(in.clock.uLatchMode, [&](WaveBuilder& w) {
    reg.high(a).low(kCmdGap);
    if (doubleEdge) {
      w.low(Sub(a, 3)).fine(1, halfTicks(5));
    } else {
      w.low(Sub(a, 5)).high(5);
    }
    w.low(kCmdGap);
  });
  data.low(latch.channel().Length(c) - 2);

  const int32_t planes = rows * int32_t(in.clock.uBitCount);
  data.rowBlocks(planes, [&](WaveBuilder& w) { w.low(Sub(u, b)).high(b); });
  latch.rowBlocks(planes, [&](WaveBuilder& w) {
    w.low(Sub(u, 1));
    if (doubleEdge) {
      w.fine(1, halfTicks(1));
    } else {
      w.high(1);
    }
  });

  WaveBuilder pulse = Wave(kRowPulse);
  pulse.open().low(lead).high(12).low(Sub(s, 12));
  const int32_t others = rows * int32_t(in.disp.uSubframe_num) - 1;
  pulse.rowBlocks(others, [&](WaveBuilder& w) { w.high(4).low(Sub(s, 4)); });
  RowScanWithBitTiming(*this, in, lead, in.disp.uSubframe_num, s);
}

void CWaveformGenerator::GenICN2053(const WaveGenInput& in) {
  WriteLatchWidthChip(*this, in, ChipICN2053());
}

void CWaveformGenerator::GenICN2163(const WaveGenInput& in) {
  WriteLatchWidthChip(*this, in, ChipICN2163(in.board.icType));
}

void CWaveformGenerator::GenMBI5030(const WaveGenInput& in) {
  WriteLatchWidthChip(*this, in, ChipMBI5030());
}

void CWaveformGenerator::GenMBI5153(const WaveGenInput& in) {
  WriteLatchWidthChip(*this, in, ChipMBI5153());
}

void CWaveformGenerator::GenMBI5253(const WaveGenInput& in) {
  WriteLatchWidthChip(*this, in, ChipMBI5253());
}

void CWaveformGenerator::GenSM16169(const WaveGenInput& in) {
  WriteLatchWidthChip(*this, in, ChipSM16169());
}

void CWaveformGenerator::GenSM16259(const WaveGenInput& in) {
  WriteLatchWidthChip(*this, in, ChipSM16259());
}

void CWaveformGenerator::GenICN1063A(const WaveGenInput& in) {
  WriteTwoBlockA(*this, in, TwoBlockChip{true});
}

void CWaveformGenerator::GenICN1065A(const WaveGenInput& in) {
  WriteTwoBlockA(*this, in, TwoBlockChip{false});
}

void CWaveformGenerator::GenICN1063B(const WaveGenInput& in) {
  WriteTwoBlockB(*this, in, TwoBlockChip{true});
}

void CWaveformGenerator::GenICN1065B(const WaveGenInput& in) {
  WriteTwoBlockB(*this, in, TwoBlockChip{false});
}
