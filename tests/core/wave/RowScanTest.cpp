// The row-address lines A..E as a card plays them: the generator's channels
// are serialised, decoded and expanded. Expected sequences are written out
// run by run from the decoder timings. The times used throughout:
// line blank 20, light end 12, latch 5, so gapLE = 8, gapLC = 15,
// gapEC = 7; rows of 100 ticks after a lead of 200.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/wave/WaveBuilder.h"
#include "core/wave/WaveformGenerator.h"
#include "tests/support/WaveDecoder.h"

namespace {

constexpr int32_t kLineBlank = 20;
constexpr int32_t kLightEnd = 12;
constexpr int32_t kCrTime = 5;
constexpr int32_t kLead = 200;
constexpr int32_t kRow = 100;

// An expected played sequence; neighbouring runs of one level merge, as
// they do when played.
class Seq {
 public:
  Seq& low(int64_t n) { return at(0, n); }
  Seq& high(int64_t n) { return at(1, n); }
  Seq& at(int32_t level, int64_t n) {
    if (n <= 0) return *this;
    if (!runs_.empty() && runs_.back().level == level)
      runs_.back().length += n;
    else
      runs_.push_back({level, n});
    return *this;
  }
  template <class Unit>
  Seq& times(int64_t n, Unit unit) {
    for (int64_t i = 0; i < n; ++i) unit(*this);
    return *this;
  }
  std::string text() const { return RunsText(runs_); }
  int64_t length() const { return RunsLength(runs_); }

 private:
  std::vector<PlayedRun> runs_;
};

struct Args {
  int32_t lead = kLead;
  int32_t loopLead = 0;
  int32_t mosReg = 0;
  int32_t scanNum = 16;
  int32_t scans = 1;
  int32_t rowTicks = kRow;
  int32_t loopFlag = 0;
};

class RowScan : public ::testing::Test {
 protected:
  void Run(uint16_t decoder, const Args& a) {
    gen.GenerateRowScan(decoder, a.lead, a.loopLead, kLineBlank, kLightEnd, kCrTime, a.mosReg,
                        a.scanNum, a.scans, a.rowTicks, a.loopFlag);
    Decode();
  }
  // The wave data as a card receives it.
  void Decode() {
    std::vector<uint8_t> buffer(16 * 256 * 128);
    uint16_t offsets[16];
    int32_t sizes[16];
    uint8_t loops[16];
    const int32_t length =
        gen.Serialize(buffer.data(), static_cast<int32_t>(buffer.size()), offsets, sizes, loops);
    wave = DecodeWaveData(buffer.data(), length, offsets, sizes, loops);
    ASSERT_TRUE(wave.ok()) << wave.Problems();
  }
  const DecodedChannel& Line(int line) const { return wave.channels[WaveChannel::kRowA + line]; }
  std::string Played(int line) const { return RunsText(Play(Line(line)).Once()); }
  int64_t Length(int line) const { return RunsLength(Play(Line(line)).Once()); }

  CWaveformGenerator gen;
  DecodedWave wave;
};

// --- dispatch -----------------------------------------------------------------

TEST_F(RowScan, UnknownDecodersWriteNothingAndNoDecoderTouchesOtherChannels) {
  const std::vector<uint16_t> known = {0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 15, 16, 32, 33, 34, 128};
  for (uint16_t decoder = 0; decoder <= 130; ++decoder) {
    SCOPED_TRACE(decoder);
    gen = CWaveformGenerator();
    gen.Wave(WaveChannel::kOutputEnable).open().high(50);
    Run(decoder, Args{});
    const bool isKnown = std::find(known.begin(), known.end(), decoder) != known.end();
    EXPECT_EQ(!Line(0).empty(), isKnown);
    if (!isKnown) {
      for (int line = 0; line < 5; ++line) EXPECT_TRUE(Line(line).empty()) << line;
    }
    EXPECT_EQ(RunsText(Play(wave.channels[0]).Once()), "H50");
    for (int ch = 7; ch < 16; ++ch) EXPECT_TRUE(wave.channels[ch].empty()) << ch;
  }
}

TEST_F(RowScan, EachDecoderCodeRunsItsGenerator) {
  using Gen = void (CWaveformGenerator::*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                           int32_t, int32_t, int32_t);
  using GenReg = void (CWaveformGenerator::*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                              int32_t, int32_t, int32_t, int32_t);
  struct Case {
    std::vector<uint16_t> codes;
    Gen plain;
    GenReg withReg;
  };
  const Case cases[] = {
      {{0, 2, 6, 9, 15, 34}, &CWaveformGenerator::RowScanBinary, nullptr},
      {{1, 33, 128}, &CWaveformGenerator::RowScanShift, nullptr},
      {{3}, nullptr, &CWaveformGenerator::RowScanPulseBurst},
      {{7, 32}, &CWaveformGenerator::RowScanGroupOf8, nullptr},
      {{8}, &CWaveformGenerator::RowScanWalkingLine, nullptr},
      {{10}, nullptr, &CWaveformGenerator::RowScanChainConfig},
      {{11}, nullptr, &CWaveformGenerator::RowScanPulseCoded},
      {{16}, nullptr, &CWaveformGenerator::RowScanSerialConfig},
  };
  for (const Case& c : cases) {
    CWaveformGenerator direct;
    if (c.plain)
      (direct.*c.plain)(kLead, 0, kLineBlank, kLightEnd, kCrTime, 12, 2, kRow, 0);
    else
      (direct.*c.withReg)(kLead, 0, kLineBlank, kLightEnd, kCrTime, 0x2D, 12, 2, kRow, 0);
    for (uint16_t code : c.codes) {
      CWaveformGenerator dispatched;
      dispatched.GenerateRowScan(code, kLead, 0, kLineBlank, kLightEnd, kCrTime, 0x2D, 12, 2, kRow,
                                 0);
      EXPECT_EQ(DecodeGenerator(dispatched).channels, DecodeGenerator(direct).channels) << code;
    }
  }
}

// --- binary decoders ----------------------------------------------------------

TEST_F(RowScan, BinaryLinesOfSixRows) {
  Run(0, Args{.scanNum = 6});
  // Each line changes gapLE = 8 ticks before the row boundary.
  EXPECT_EQ(Played(0), "L292 H100 L100 H100 L100 H100");
  EXPECT_EQ(Played(1), "L392 H200 L200");
  EXPECT_EQ(Played(2), "L592 H200");
  EXPECT_TRUE(Line(3).empty());
  EXPECT_TRUE(Line(4).empty());
}

// Line k plays bit k of the row index. With rows of 100 ticks every scan
// fits one segment; with rows of 50000 none does and the scans are written
// out: both must play the same.
TEST_F(RowScan, BinaryLinesCarryTheRowIndexInBothForms) {
  for (int32_t scanNum : {1, 6, 16, 20, 32}) {
    for (int32_t rowTicks : {kRow, 50000}) {
      SCOPED_TRACE(testing::Message() << "scanNum " << scanNum << ", rowTicks " << rowTicks);
      gen = CWaveformGenerator();
      Run(0, Args{.scanNum = scanNum, .scans = 3, .rowTicks = rowTicks});
      for (int k = 0; k < 5; ++k) {
        if (scanNum <= (1 << k)) {
          EXPECT_TRUE(Line(k).empty()) << k;
          continue;
        }
        Seq expected;
        expected.low(kLead - 8).times(3, [&](Seq& s) {
          for (int row = 0; row < scanNum; ++row) s.at((row >> k) & 1, rowTicks);
        });
        EXPECT_EQ(Played(k), expected.text()) << k;
        // The lead-in and one segment repeated per scan, or more.
        if (rowTicks == kRow)
          EXPECT_EQ(Line(k).segments.size(), 2u) << k;
        else
          EXPECT_GT(Line(k).segments.size(), 2u) << k;
      }
    }
  }
}

TEST_F(RowScan, LoopLeadInsAndClosingRuns) {
  const Args looping{.loopLead = 50, .scanNum = 4, .scans = 2, .loopFlag = 1};
  Run(0, looping);
  // The whole lead, then the loop lead-in cut by gapLE and a closing gapLE.
  for (int line : {0, 1}) {
    EXPECT_EQ(Line(line).loopStart, 1);
    EXPECT_EQ(RunsText(Play(Line(line)).lead), "L200");
  }
  EXPECT_EQ(RunsText(Play(Line(0)).loop), "L142 H100 L100 H100 L100 H100 L100 H100 L8");
  EXPECT_EQ(RunsText(Play(Line(1)).loop), "L242 H200 L200 H200 L8");

  // Without loopFlag the same segments, but no loop start and no closing.
  gen = CWaveformGenerator();
  Run(0, Args{.loopLead = 50, .scanNum = 4, .scans = 2});
  EXPECT_EQ(Line(0).loopStart, 0);
  EXPECT_EQ(Played(0), "L342 H100 L100 H100 L100 H100 L100 H100");

  // Group-of-8: A loops from gapLE + 4 before its rows, D from gapLE
  // (D leads A by 4 without a loop lead-in, trails it by 4 with one).
  gen = CWaveformGenerator();
  Run(7, Args{.loopLead = 50, .scanNum = 16, .loopFlag = 1});
  EXPECT_EQ(Line(0).loopStart, 1);
  EXPECT_EQ(Line(3).loopStart, 1);
  EXPECT_EQ(RunsText(Play(Line(3)).loop), "L842 H800 L12");
  Seq a;
  a.low(38).times(16, [](Seq& s) { s.low(4).high(4).low(92); }).low(12);
  EXPECT_EQ(RunsText(Play(Line(0)).loop), a.text());
}

// More than 256 scans (or rows) cannot be one segment's repeat: the wave
// data holds blocks of at most 256 that play every scan once.
TEST_F(RowScan, MoreThan256ScansPlayEveryScan) {
  Run(0, Args{.scanNum = 2, .scans = 300});
  Seq a;
  a.low(kLead - 8).times(300, [](Seq& s) { s.low(kRow).high(kRow); });
  EXPECT_EQ(Played(0), a.text());

  gen = CWaveformGenerator();
  Run(7, Args{.scanNum = 16, .scans = 300});
  Seq d;
  d.low(kLead - 16).times(300, [](Seq& s) { s.low(8 * kRow).high(8 * kRow); });
  EXPECT_EQ(Played(3), d.text());

  gen = CWaveformGenerator();
  Run(1, Args{.scanNum = 2, .scans = 300});  // 600 rows
  Seq shiftA;
  shiftA.low(kLead).times(600, [](Seq& s) { s.low(kRow - 8).high(8); });
  EXPECT_EQ(Played(0), shiftA.text());
  for (const DecodedSegment& segment : Line(0).segments) {
    EXPECT_GE(segment.repeatCount, 1);
    EXPECT_LE(segment.repeatCount, 256);
  }
}

// --- walking line -------------------------------------------------------------

TEST_F(RowScan, WalkingLineLowersOneLinePerRow) {
  // Three slots of 100000 ticks take more than one segment.
  for (int32_t rowTicks : {kRow, 100000}) {
    SCOPED_TRACE(rowTicks);
    gen = CWaveformGenerator();
    Run(8, Args{.lead = 0, .scanNum = 3, .scans = 2, .rowTicks = rowTicks});
    const int64_t r = rowTicks;
    EXPECT_EQ(Played(0), Seq().times(2, [&](Seq& s) { s.low(r).high(2 * r); }).text());
    EXPECT_EQ(Played(1), Seq().times(2, [&](Seq& s) { s.high(r).low(r).high(r); }).text());
    EXPECT_EQ(Played(2), Seq().times(2, [&](Seq& s) { s.high(2 * r).low(r); }).text());
    EXPECT_TRUE(Line(3).empty());
    EXPECT_TRUE(Line(4).empty());
  }
  // Lead 0 opens no lead-in: the scans are the only segment.
  gen = CWaveformGenerator();
  Run(8, Args{.lead = 0, .scanNum = 3, .scans = 2});
  EXPECT_EQ(Line(0).segments.size(), 1u);

  // A lead-in at each line's idle level: A low, the others high.
  gen = CWaveformGenerator();
  Run(8, Args{.scanNum = 5});
  EXPECT_EQ(Played(0), "L292 H400");
  EXPECT_EQ(Played(4), "H592 L100");

  // Beyond five rows the five lines still take turns, a period of five rows.
  gen = CWaveformGenerator();
  Run(8, Args{.scanNum = 8, .scans = 2});
  EXPECT_EQ(Played(1), "H292 L100 H400 L100 H300");
}

// --- shift-type decoders ------------------------------------------------------

TEST_F(RowScan, ShiftDecoderClocksEveryRowAndMarksTheLastRowOfEachScan) {
  Run(1, Args{.scanNum = 4, .scans = 2});
  EXPECT_EQ(Played(0), Seq().low(kLead).times(8, [](Seq& s) { s.low(92).high(8); }).text());
  EXPECT_EQ(Played(1), Seq().low(kLead).times(8, [](Seq& s) { s.low(85).high(15); }).text());
  EXPECT_EQ(Played(2), "H200 L300 H100 L300 H100");
  EXPECT_TRUE(Line(3).empty());
}

TEST_F(RowScan, PulseBurstSendsEightPlusTheLowNibblePulsesPerScan) {
  Run(3, Args{.mosReg = 0x13, .scanNum = 4, .scans = 2});
  // n = 3 + 8 = 11; s = (5 - 22 - 20 + 100) / 2 = 31; t = 400 - 22 - 31.
  Seq b;
  b.low(kLead).times(
      2, [](Seq& s) { s.low(31).times(11, [](Seq& p) { p.low(1).high(1); }).low(347); });
  EXPECT_EQ(Played(1), b.text());
  EXPECT_EQ(Played(0), Seq().low(kLead).times(8, [](Seq& s) { s.low(85).high(7).low(8); }).text());
  EXPECT_EQ(Played(2), "H200 L300 H100 L300 H100");
}

// A lead shorter than the 18 configuration ticks cuts that run only: the
// configuration and the rows are written whole, C keeps its lead.
TEST_F(RowScan, SerialConfigShiftsTheLowByteOfMosRegInItsLeadIn) {
  for (int32_t lead : {kLead, 10}) {
    SCOPED_TRACE(lead);
    gen = CWaveformGenerator();
    Run(16, Args{.lead = lead, .mosReg = 0x1A5, .scanNum = 4});
    Seq a;
    a.low(lead - 18);
    for (int bit : {1, 0, 1, 0, 0, 1, 0, 1}) a.at(bit, 2);
    a.low(2).times(4, [](Seq& s) { s.low(85).high(7).low(8); });
    EXPECT_EQ(Played(0), a.text());
    Seq b;
    b.low(lead - 18).times(8, [](Seq& s) { s.low(1).high(1); }).low(2).low(4 * kRow);
    EXPECT_EQ(Played(1), b.text());
    EXPECT_EQ(Played(2), Seq().high(lead).low(300).high(100).text());
  }
}

// --- group of eight -----------------------------------------------------------

TEST_F(RowScan, GroupOf8PadsTwelveRowsToSixteenClocks) {
  Run(7, Args{.scanNum = 12, .scans = 2});
  // h = gapLE + 4 = 12, pad = 4, m = min(92, 96) = 92.
  Seq a;
  a.low(kLead - 12).times(2, [](Seq& s) {
    s.times(11, [](Seq& row) { row.low(4).high(4).low(92); });
    s.low(4).high(4).low(4).times(4, [](Seq& p) { p.low(1).high(1); }).low(80);
  });
  EXPECT_EQ(Played(0), a.text());
  // B: high on rows 0 and 8 of every scan.
  EXPECT_EQ(Played(1), "L188 H8 L792 H8 L392 H8 L792 H8 L392");
  Seq c;
  c.low(kLead - 12).times(2, [](Seq& s) {
    s.times(11, [](Seq& row) { row.high(8).low(92); });
    s.high(8).low(4).high(88);
  });
  EXPECT_EQ(Played(2), c.text());
  // D: 8 rows low, 4 high, from gapLE + 8 before the rows.
  EXPECT_EQ(Played(3), "L984 H400 L800 H400");
  EXPECT_TRUE(Line(4).empty());
}

TEST_F(RowScan, GroupOf8WithOneRowPlaysOnlyTheLastRowPerScan) {
  Run(7, Args{.scanNum = 1, .scans = 3});
  // The scanNum - 1 ordinary rows are none at all; pad = 7.
  Seq a;
  a.low(kLead - 12).times(3, [](Seq& s) {
    s.low(4).high(4).low(4).times(7, [](Seq& p) { p.low(1).high(1); }).low(74);
  });
  EXPECT_EQ(Played(0), a.text());
  EXPECT_EQ(Played(2),
            Seq().low(kLead - 12).times(3, [](Seq& s) { s.high(8).low(4).high(88); }).text());
  EXPECT_EQ(Length(1), kLead - 12 + 3 * kRow);
  EXPECT_TRUE(Line(3).empty());
}

TEST_F(RowScan, GroupOf8WithoutPadRepeatsOneRow) {
  Run(32, Args{.scanNum = 32});
  EXPECT_EQ(Played(0), Seq().low(188).times(32, [](Seq& s) { s.low(4).high(4).low(92); }).text());
  EXPECT_EQ(Played(2), Seq().low(188).times(32, [](Seq& s) { s.high(8).low(92); }).text());
  EXPECT_EQ(Played(1), Seq().low(188).times(4, [](Seq& s) { s.high(8).low(792); }).text());
  EXPECT_EQ(Played(3), "L984 H800 L800 H800");
  EXPECT_EQ(Played(4), "L1784 H1600");
}

// --- configurable decoders ----------------------------------------------------

// All three lines end together after the configuration: the lead, the rows
// and regLen = 12 x chips + 26 ticks.
TEST_F(RowScan, ChainConfigWritesMosRegOncePerChipAfterTheScans) {
  struct Case {
    int32_t scanNum, scans, mosReg;
  };
  for (const Case& c : {Case{16, 2, 0x2D}, Case{88, 1, 0x31}, Case{128, 1, 0x2A}}) {
    SCOPED_TRACE(c.scanNum);
    gen = CWaveformGenerator();
    Run(10, Args{.mosReg = c.mosReg, .scanNum = c.scanNum, .scans = c.scans});
    const int32_t rows = c.scanNum * c.scans;
    const int32_t chips = (c.scanNum + 7) / 8;
    const int32_t regLen = 12 * chips + 26;
    Seq a;
    a.low(kLead - 15).times(rows, [](Seq& s) { s.high(7).low(93); }).low(15);
    a.times(regLen / 2, [](Seq& s) { s.low(1).high(1); });
    EXPECT_EQ(Played(0), a.text());
    Seq b;
    b.low(kLead - 15).low(rows * kRow).low(23).high(16).low(regLen - 32).high(8);
    EXPECT_EQ(Played(1), b.text());
    Seq data;
    data.low(kLead - 19).times(c.scans, [&](Seq& s) { s.high(kRow).low((c.scanNum - 1) * kRow); });
    data.low(15 + 30).times(chips, [&](Seq& s) {
      for (int bit = 5; bit >= 0; --bit) s.at((c.mosReg >> bit) & 1, 2);
    });
    EXPECT_EQ(Played(2), data.text());
    EXPECT_EQ(Length(0), kLead + rows * kRow + regLen);
    EXPECT_EQ(Length(1), Length(0));
    EXPECT_EQ(Length(2), Length(0));
  }
}

TEST_F(RowScan, PulseCodedSendsMosRegAsRowSlotsOnB) {
  Run(11, Args{.mosReg = 42, .scanNum = 16});
  Seq b;
  b.high(kLead - 17);
  for (int v : {1, 0, 1, 1, 0, 1, 0, 1, 0, 0, 1, 1}) b.high(v ? 4 : 0).low(v ? 96 : 100);
  b.low(4 * kRow).low(17);
  EXPECT_EQ(Played(1), b.text());
  EXPECT_EQ(Played(0), Seq().low(185).times(16, [](Seq& s) { s.high(7).low(93); }).low(15).text());
  EXPECT_EQ(Played(2), "H281 L1519");
  EXPECT_EQ(Length(1), Length(0));
  EXPECT_EQ(Length(2), Length(0));
}

}  // namespace
