// Row-address waveforms: lines A..E (channels 2..6) drive the module's row
// decoder. Every decoder shape is written as runs on a WaveBuilder; shapes
// that several decoders share (lead-ins, the scan marker on C, the binary
// address lines) are one function each.
#include <algorithm>
#include <cstdint>

#include "core/engine/EngineMath.h"
#include "core/wave/WaveBuilder.h"
#include "core/wave/WaveformGenerator.h"

namespace {

constexpr int kLineCount = 5;

// The arguments every decoder shape reads, with the three gaps between the
// row-end times derived once (held to int32 for records out of range).
struct RowScan {
  int32_t lead;
  int32_t loopLead;
  int32_t gapLE;  // line blank less light end
  int32_t gapLC;  // line blank less the latch (cr) time
  int32_t gapEC;  // light end less the latch time
  int32_t scanNum;
  int32_t scans;
  int32_t rows;  // scanNum x scans
  int32_t rowTicks;
  int32_t loopFlag;

  RowScan(int32_t lead_, int32_t loopLead_, int32_t lineBlank, int32_t lightEnd, int32_t crTime,
          int32_t scanNum_, int32_t scans_, int32_t rowTicks_, int32_t loopFlag_)
      : lead(lead_),
        loopLead(loopLead_),
        gapLE(Sat(int64_t{lineBlank} - lightEnd)),
        gapLC(Sat(int64_t{lineBlank} - crTime)),
        gapEC(Sat(int64_t{lightEnd} - crTime)),
        scanNum(scanNum_),
        scans(scans_),
        rows(Sat(int64_t{scanNum_} * scans_)),
        rowTicks(rowTicks_),
        loopFlag(loopFlag_) {}

  // Ticks of n rows.
  int32_t Rows(int64_t n) const { return Sat(n * rowTicks); }
  bool HasLoopLead() const { return loopLead > 0; }
};

int32_t Minus(int32_t a, int64_t b) { return Sat(a - b); }

WaveBuilder Line(CWaveformGenerator& gen, int line) { return gen.Wave(WaveChannel::kRowA + line); }

// The lead-in segment: `level` for the lead less `cut`, or for the whole
// lead when a loop lead-in follows.
void Lead(WaveBuilder& b, const RowScan& rs, int32_t level, int32_t cut) {
  b.open().at(level, rs.HasLoopLead() ? rs.lead : Minus(rs.lead, cut));
}

// The loop lead-in segment, only when there is a loop lead.
void LoopLead(WaveBuilder& b, const RowScan& rs, int32_t level, int32_t cut) {
  if (rs.HasLoopLead()) b.openLoop(rs.loopFlag).at(level, Minus(rs.loopLead, cut));
}

void LeadIn(WaveBuilder& b, const RowScan& rs, int32_t level, int32_t cut, int32_t loopCut) {
  Lead(b, rs, level, cut);
  LoopLead(b, rs, level, loopCut);
}

// The run that closes a looping waveform, in a segment of its own.
void Closing(WaveBuilder& b, const RowScan& rs, int32_t level, int32_t ticks) {
  if (rs.loopFlag > 0) b.open().at(level, ticks);
}

// C of the shift-type decoders: one row high per scan, on the scan's first
// or last row.
void ScanMarker(CWaveformGenerator& gen, const RowScan& rs, bool firstRow) {
  WaveBuilder c = Line(gen, 2);
  const int32_t others = rs.Rows(int64_t{rs.scanNum} - 1);
  c.scanRepeat(rs.scans, [&](WaveBuilder& b) {
    if (firstRow)
      b.high(rs.rowTicks).low(others);
    else
      b.low(others).high(rs.rowTicks);
  });
}

// A, B and C of the shift-type decoders: A and B low, C high through the
// lead, then the loop lead-ins low on all three. A configuration written
// on A and B at the end of their lead (`config`, of `configTicks`) is
// taken off their low run.
template <class Config>
void ShiftLeadIns(CWaveformGenerator& gen, const RowScan& rs, int32_t configTicks,
                  Config&& config) {
  WaveBuilder a = Line(gen, 0);
  WaveBuilder b = Line(gen, 1);
  WaveBuilder c = Line(gen, 2);
  a.open().low(Minus(rs.lead, configTicks));
  b.open().low(Minus(rs.lead, configTicks));
  c.open().high(rs.lead);
  config(a, b);
  for (WaveBuilder* line : {&a, &b, &c}) LoopLead(*line, rs, 0, 0);
}

void ShiftLeadIns(CWaveformGenerator& gen, const RowScan& rs) {
  ShiftLeadIns(gen, rs, 0, [](WaveBuilder&, WaveBuilder&) {});
}

// A row that ends with the line high for the last `tail` ticks.
auto HighTail(const RowScan& rs, int32_t tail) {
  return [&rs, tail](WaveBuilder& b) { b.low(Minus(rs.rowTicks, tail)).high(tail); };
}

// A of the pulse-burst and serial decoders: high from the latch time to the
// light end of each row.
void LatchToLightEndRows(CWaveformGenerator& gen, const RowScan& rs) {
  WaveBuilder a = Line(gen, 0);
  a.rowBlocks(rs.rows, [&](WaveBuilder& b) {
    b.low(Minus(rs.rowTicks, rs.gapLC)).high(rs.gapEC).low(rs.gapLE);
  });
}

// A of the configurable decoders: high for gapEC at the start of each row,
// then low through the latch gap that follows the rows.
void RowStartRows(CWaveformGenerator& gen, const RowScan& rs) {
  WaveBuilder a = Line(gen, 0);
  a.rowBlocks(rs.rows, [&](WaveBuilder& b) { b.high(rs.gapEC).low(Minus(rs.rowTicks, rs.gapEC)); });
  a.open().low(rs.gapLC);
}

// One scan of a binary address line of half-period p rows: low p rows,
// high p rows, ..., the rows left over ending it.
void SquareScan(WaveBuilder& b, const RowScan& rs, int32_t p) {
  if (rs.rowTicks < 1) return;  // no run would place a tick
  int32_t r = rs.scanNum;
  for (; r >= 2 * p; r -= 2 * p) b.low(rs.Rows(p)).high(rs.Rows(p));
  if (r > p)
    b.low(rs.Rows(p)).high(rs.Rows(r - p));
  else
    b.low(rs.Rows(r));
}

// Address line k (bit k of the row index, p = 2^k rows per level). The
// lead-in is cut by `cut` (the loop lead-in by `loopCut`); a looping wave
// closes with `closing` ticks low.
void BinaryLine(CWaveformGenerator& gen, const RowScan& rs, int k, int32_t cut, int32_t loopCut,
                int32_t closing) {
  const int32_t p = int32_t{1} << k;
  WaveBuilder line = Line(gen, k);
  LeadIn(line, rs, 0, cut, loopCut);
  if (gen.SquareWaveFits(rs.scanNum, rs.rowTicks, p)) {
    line.rowBlocks(rs.scans, [&](WaveBuilder& b) { SquareScan(b, rs, p); });
  } else if (k < 3) {
    // Written out run by run; A starts a segment of its own, B and C go on
    // in the lead-in's.
    if (k == 0) line.open();
    line.withAutoOpen([&](WaveBuilder& b) {
      b.times(rs.scans, [&](WaveBuilder& s) {
        for (int32_t row = 0; row < rs.scanNum && !s.channel().Saturated(); row += p)
          s.at((row / p) & 1, rs.Rows(std::min(p, rs.scanNum - row)));
      });
    });
  } else {
    // One segment per level, holding one row repeated: D covers at most
    // four levels (32 rows), E two.
    const int32_t levels = std::min(CeilDiv(rs.scanNum, p), 32 / p);
    const int32_t last = rs.scanNum % p == 0 ? p : rs.scanNum % p;
    line.times(rs.scans, [&](WaveBuilder& b) {
      for (int32_t i = 0; i < levels; ++i) b.open(i + 1 < levels ? p : last).at(i & 1, rs.rowTicks);
    });
  }
  Closing(line, rs, 0, closing);
}

}  // namespace

void CWaveformGenerator::GenerateRowScan(uint16_t decoderType, int32_t lead, int32_t loopLead,
                                         int32_t lineBlank, int32_t lightEnd, int32_t crTime,
                                         int32_t mosReg, int32_t scanNum, int32_t scans,
                                         int32_t rowTicks, int32_t loopFlag) {
  switch (decoderType) {
    case 0:
    case 2:
    case 6:
    case 9:
    case 15:
    case 34:
      RowScanBinary(lead, loopLead, lineBlank, lightEnd, crTime, scanNum, scans, rowTicks,
                    loopFlag);
      break;
    case 1:
    case 33:
    case 128:
      RowScanShift(lead, loopLead, lineBlank, lightEnd, crTime, scanNum, scans, rowTicks, loopFlag);
      break;
    case 3:
      RowScanPulseBurst(lead, loopLead, lineBlank, lightEnd, crTime, mosReg, scanNum, scans,
                        rowTicks, loopFlag);
      break;
    case 7:
    case 32:
      RowScanGroupOf8(lead, loopLead, lineBlank, lightEnd, crTime, scanNum, scans, rowTicks,
                      loopFlag);
      break;
    case 8:
      RowScanWalkingLine(lead, loopLead, lineBlank, lightEnd, crTime, scanNum, scans, rowTicks,
                         loopFlag);
      break;
    case 10:
      RowScanChainConfig(lead, loopLead, lineBlank, lightEnd, crTime, mosReg, scanNum, scans,
                         rowTicks, loopFlag);
      break;
    case 11:
      RowScanPulseCoded(lead, loopLead, lineBlank, lightEnd, crTime, mosReg, scanNum, scans,
                        rowTicks, loopFlag);
      break;
    case 16:
      RowScanSerialConfig(lead, loopLead, lineBlank, lightEnd, crTime, mosReg, scanNum, scans,
                          rowTicks, loopFlag);
      break;
    default:  // no address waveform known for this decoder (5 among them)
      break;
  }
}

void CWaveformGenerator::RowScanBinary(int32_t lead, int32_t loopLead, int32_t lineBlank,
                                       int32_t lightEnd, int32_t crTime, int32_t scanNum,
                                       int32_t scans, int32_t rowTicks, int32_t loopFlag) {
  const RowScan rs(lead, loopLead, lineBlank, lightEnd, crTime, scanNum, scans, rowTicks, loopFlag);
  // A line is needed only when the scan has a row with its bit set.
  for (int k = 0; k < kLineCount && scanNum > (1 << k); ++k)
    BinaryLine(*this, rs, k, rs.gapLE, rs.gapLE, rs.gapLE);
}

void CWaveformGenerator::RowScanWalkingLine(int32_t lead, int32_t loopLead, int32_t lineBlank,
                                            int32_t lightEnd, int32_t crTime, int32_t scanNum,
                                            int32_t scans, int32_t rowTicks, int32_t loopFlag) {
  const RowScan rs(lead, loopLead, lineBlank, lightEnd, crTime, scanNum, scans, rowTicks, loopFlag);
  // One line per row of a period of at most five rows; line i is low in
  // row i. Before and after the periods A rests low, the others high.
  const int32_t slots = std::min(scanNum, kLineCount);
  for (int i = 0; i < std::max(slots, 1); ++i) {
    WaveBuilder line = Line(*this, i);
    const int32_t idle = i == 0 ? 0 : 1;
    if (lead > 0) Lead(line, rs, idle, rs.gapLE);
    LoopLead(line, rs, idle, rs.gapLE);
    line.scanRepeat(scans, [&](WaveBuilder& b) {
      for (int slot = 0; slot < slots; ++slot) b.at(slot == i ? 0 : 1, rowTicks);
    });
    Closing(line, rs, idle, rs.gapLE);
  }
}

void CWaveformGenerator::RowScanShift(int32_t lead, int32_t loopLead, int32_t lineBlank,
                                      int32_t lightEnd, int32_t crTime, int32_t scanNum,
                                      int32_t scans, int32_t rowTicks, int32_t loopFlag) {
  const RowScan rs(lead, loopLead, lineBlank, lightEnd, crTime, scanNum, scans, rowTicks, loopFlag);
  ShiftLeadIns(*this, rs);
  Line(*this, 0).rowBlocks(rs.rows, HighTail(rs, rs.gapLE));
  Line(*this, 1).rowBlocks(rs.rows, HighTail(rs, rs.gapLC));
  ScanMarker(*this, rs, false);
}

void CWaveformGenerator::RowScanPulseBurst(int32_t lead, int32_t loopLead, int32_t lineBlank,
                                           int32_t lightEnd, int32_t crTime, int32_t mosReg,
                                           int32_t scanNum, int32_t scans, int32_t rowTicks,
                                           int32_t loopFlag) {
  const RowScan rs(lead, loopLead, lineBlank, lightEnd, crTime, scanNum, scans, rowTicks, loopFlag);
  ShiftLeadIns(*this, rs);
  LatchToLightEndRows(*this, rs);
  // B: a burst of 8..23 one-tick clocks per scan, placed about the middle
  // of the first row's blank.
  const int32_t pulses = (mosReg & 15) + 8;
  const int32_t before = Sat((int64_t{crTime} - 2 * pulses - lineBlank + rowTicks) / 2);
  const int32_t after = Sat(int64_t{rs.Rows(scanNum)} - 2 * pulses - before);
  Line(*this, 1).scanRepeat(scans, [&](WaveBuilder& b) {
    b.low(before).times(pulses, [](WaveBuilder& p) { p.low(1).high(1); }).low(after);
  });
  ScanMarker(*this, rs, false);
}

void CWaveformGenerator::RowScanSerialConfig(int32_t lead, int32_t loopLead, int32_t lineBlank,
                                             int32_t lightEnd, int32_t crTime, int32_t mosReg,
                                             int32_t scanNum, int32_t scans, int32_t rowTicks,
                                             int32_t loopFlag) {
  const RowScan rs(lead, loopLead, lineBlank, lightEnd, crTime, scanNum, scans, rowTicks, loopFlag);
  // The low byte of mosReg, bit 7 first, as data on A clocked by B; both end
  // their lead-in with C.
  ShiftLeadIns(*this, rs, 18, [mosReg](WaveBuilder& data, WaveBuilder& clock) {
    for (int bit = 7; bit >= 0; --bit) {
      data.at((mosReg >> bit) & 1, 2);
      clock.low(1).high(1);
    }
    data.low(2);
    clock.low(2);
  });
  LatchToLightEndRows(*this, rs);
  Line(*this, 1).rowBlocks(rs.rows, [&](WaveBuilder& row) { row.low(rowTicks); });
  ScanMarker(*this, rs, false);
}

void CWaveformGenerator::RowScanGroupOf8(int32_t lead, int32_t loopLead, int32_t lineBlank,
                                         int32_t lightEnd, int32_t crTime, int32_t scanNum,
                                         int32_t scans, int32_t rowTicks, int32_t loopFlag) {
  const RowScan rs(lead, loopLead, lineBlank, lightEnd, crTime, scanNum, scans, rowTicks, loopFlag);
  const int32_t h = Sat(int64_t{rs.gapLE} + 4);
  const int32_t g = scanNum % 8;
  // Pad the scan with clocks so the decoder ends on a row count divisible
  // by eight.
  const int32_t pad = g != 0 ? 8 - g : 0;
  WaveBuilder a = Line(*this, 0);
  WaveBuilder b = Line(*this, 1);
  WaveBuilder c = Line(*this, 2);
  for (WaveBuilder* line : {&a, &b, &c}) LeadIn(*line, rs, 0, h, h);

  // A clocks the decoder once a row, C marks the row's first 8 ticks.
  const int32_t rest = Minus(rowTicks, 8);
  const auto clockRow = [&](WaveBuilder& row) { row.low(4).high(4).low(rest); };
  const auto markRow = [&](WaveBuilder& row) { row.high(8).low(rest); };
  if (pad == 0) {
    a.rowBlocks(rs.rows, clockRow);
    c.rowBlocks(rs.rows, markRow);
  } else {
    const int32_t m = std::min(rest, 96);
    const int32_t lastRowHead = Minus(rowTicks, int64_t{m} + 4);
    a.times(scans, [&](WaveBuilder& line) {
      line.rowBlocks(Minus(scanNum, 1), clockRow);
      line.rowBlocks(1, [&](WaveBuilder& row) {
        row.low(4).high(4).low(lastRowHead);
        row.times(pad, [](WaveBuilder& p) { p.low(1).high(1); });
        row.low(Minus(m, 2 * int64_t{pad} + 4));
      });
    });
    c.times(scans, [&](WaveBuilder& line) {
      line.rowBlocks(Minus(scanNum, 1), markRow);
      line.rowBlocks(1, [&](WaveBuilder& row) { row.high(8).low(lastRowHead).high(Minus(m, 4)); });
    });
  }
  Closing(a, rs, 0, h);
  Closing(c, rs, 0, h);

  // B pulses once every eight rows.
  b.rowBlocks(scans, [&](WaveBuilder& scan) {
    if (scanNum < 9) {
      scan.high(8).low(Minus(rs.Rows(scanNum), 8));
      return;
    }
    scan.times(scanNum / 8, [&](WaveBuilder& group) { group.high(8).low(Minus(rs.Rows(8), 8)); });
    if (g != 0) scan.high(8).low(Minus(rs.Rows(g), 8));
  });
  Closing(b, rs, 0, h);

  // D and E select the group, as the binary decoder's lines of bits 3 and 4.
  for (int k = 3; k < kLineCount && scanNum > (1 << k); ++k)
    BinaryLine(*this, rs, k, Sat(int64_t{rs.gapLE} + 8), rs.gapLE, h);
}

void CWaveformGenerator::RowScanChainConfig(int32_t lead, int32_t loopLead, int32_t lineBlank,
                                            int32_t lightEnd, int32_t crTime, int32_t mosReg,
                                            int32_t scanNum, int32_t scans, int32_t rowTicks,
                                            int32_t loopFlag) {
  const RowScan rs(lead, loopLead, lineBlank, lightEnd, crTime, scanNum, scans, rowTicks, loopFlag);
  // One decoder chip per 8 rows; the configuration after the scans shifts
  // 12 ticks per chip plus 26 of framing.
  const int32_t chips = CeilDiv(scanNum, 8);
  const int32_t regLen = Sat(12 * int64_t{chips} + 26);
  WaveBuilder a = Line(*this, 0);
  WaveBuilder b = Line(*this, 1);
  WaveBuilder c = Line(*this, 2);
  LeadIn(a, rs, 0, rs.gapLC, rs.gapLC);
  LeadIn(b, rs, 0, rs.gapLC, rs.gapLC);
  LeadIn(c, rs, 0, Sat(int64_t{rs.gapLC} + 4), Sat(int64_t{rs.gapLC} + 4));
  RowStartRows(*this, rs);
  b.rowBlocks(rs.rows, [&](WaveBuilder& row) { row.low(rowTicks); });
  ScanMarker(*this, rs, true);

  // The configuration: A clocks, B frames, C carries the low six bits of
  // mosReg once per chip. All three end on the same tick.
  const auto clock = [](WaveBuilder& p) { p.low(1).high(1); };
  if (chips < 4)
    a.open().times(regLen / 2, clock);
  else
    clock(a.open(regLen / 2));
  b.open().low(Sat(int64_t{rs.gapLC} + 8)).high(16).low(Minus(regLen, 32)).high(8);
  c.open().low(Sat(int64_t{rs.gapLC} + 30));
  // With more than ten chips the bits outgrow one segment and go on in
  // further ones.
  c.withAutoOpen([&](WaveBuilder& data) {
    data.times(chips, [&](WaveBuilder& chip) {
      for (int bit = 5; bit >= 0; --bit) chip.at((mosReg >> bit) & 1, 2);
    });
  });
}

void CWaveformGenerator::RowScanPulseCoded(int32_t lead, int32_t loopLead, int32_t lineBlank,
                                           int32_t lightEnd, int32_t crTime, int32_t mosReg,
                                           int32_t scanNum, int32_t scans, int32_t rowTicks,
                                           int32_t loopFlag) {
  const RowScan rs(lead, loopLead, lineBlank, lightEnd, crTime, scanNum, scans, rowTicks, loopFlag);
  WaveBuilder a = Line(*this, 0);
  WaveBuilder b = Line(*this, 1);
  WaveBuilder c = Line(*this, 2);
  LeadIn(a, rs, 0, rs.gapLC, rs.gapLC);
  LeadIn(b, rs, 1, Sat(int64_t{rs.gapLC} + 2), Sat(int64_t{rs.gapLC} + 2));
  LeadIn(c, rs, 1, Sat(int64_t{rs.gapLC} + 4), Sat(int64_t{rs.gapLC} + 4));
  RowStartRows(*this, rs);

  // B: the configuration as a code of twelve row slots, a 4-tick pulse at
  // a slot's start for each 1; the bits 5..0 of mosReg in slots 3..8.
  constexpr int kEmpty = -1;
  const auto bit = [mosReg](int n) { return (mosReg >> n) & 1; };
  const int slots[12] = {1,      kEmpty, 1,      bit(5), bit(4), bit(3),
                         bit(2), bit(1), bit(0), kEmpty, 1,      1};
  b.open();
  for (const int slot : slots) {
    if (slot == kEmpty)
      b.low(rowTicks);
    else
      b.at(slot, 4).low(Minus(rowTicks, 4));
  }
  b.withAutoOpen([&](WaveBuilder& rest) {
    rest.low(rs.Rows(int64_t{rs.rows} - 12)).low(Sat(int64_t{rs.gapLC} + 2));
  });

  ScanMarker(*this, rs, true);
  c.open().low(Sat(int64_t{rs.gapLC} + 4));
}
