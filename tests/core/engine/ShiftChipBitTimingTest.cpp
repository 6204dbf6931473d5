/*
 * Checks the bit timing worked out for shift chips and the slice tables behind it. A timing test
 * edits disp or Settings() first, calls Run with a chip type, then reads timing, width, height,
 * lsb and ratio; before a second Run it calls Reset, because records and results are shared
 * fixture state. The table tests skip the fixture and ask ShiftChipLayout and RegisterShiftPairs
 * directly. They compare some tables entry by entry and sweep many more for rules, such as that no
 * bit of the depth goes unshown.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/base/LibrarySettings.h"
#include "core/engine/BitTimingComputation.h"
#include "core/engine/ChipCatalogue.h"
#include "core/engine/ClockComputation.h"
#include "core/engine/ShiftChipLayouts.h"
#include "tests/support/TimingRecordsTest.h"

namespace {

// The default records at 60 Hz: DCLK divider 12, frame 219907 cycles, frame
// blank 3291, shortest pulse ceil(200 x 158.33 / 12 / 1000) = 3 cycles, and a
// chain of 128 outputs shifted in 128 cycles.
class ShiftTimingTest : public TimingRecordsTest {
 protected:
  // Hides the two-argument Run of the base class, so the tests name a chip type alone and the
  // second argument is false throughout.
  void Run(int icType) { TimingRecordsTest::Run(icType, false); }
};

TEST_F(ShiftTimingTest, PlainShiftChipOnTheDefaultRecords) {
  Run(128);
  // 48 units per sub-frame set: (219907 - 256 - 3291 - 32 x 16 x 16) / (1 + 32 x 48).
  EXPECT_EQ(timing.nUnit, 135);
  // w = 1, 2, 4, 8, 16, 32, 32, 32, 64, 64, 128, 128; (135 - 3) x w x 12 / 128.
  const int32_t weights[12] = {12, 24, 49, 99, 198, 396, 396, 396, 792, 792, 1584, 1584};
  // A bit's w times its slices over the 16 sub-frames is 2^b: bit 6 has 32 x 2, bit 9 has 64 x 8,
  // bit 11 has 128 x 16. Quotients are cut, not rounded: 132 x 4 x 12 / 128 = 49.5 gives 49.
  for (int b = 0; b < 12; ++b) EXPECT_EQ(timing.tbl_bitWeight[b], weights[b]) << b;
  for (int b = 12; b < 16; ++b) EXPECT_EQ(timing.tbl_bitWeight[b], 0) << b;
  for (int s = 0; s < 16; ++s) {
    EXPECT_EQ(timing.tbl_sliceCount[s], 3) << s;
    // Three slices of nUnit plus a fixed 16, so 421 here.
    EXPECT_EQ(timing.tbl_subframeTime[s], 3 * 135 + 16) << s;
  }
  EXPECT_EQ(width, 133);
  EXPECT_EQ(height, 1024);
  EXPECT_EQ(lsb, 72);
  // 32 x sum(R[b] x weight[b]) / (219907 x 12) = 32 x 50674 / 2638884.
  EXPECT_NEAR(ratio, 0.61449f, 1e-4f);
}

TEST_F(ShiftTimingTest, WeightUnitOptionScalesWeightsAndRatio) {
  // Has to be set before Run, which works the weights out. With 0 the factor 12 drops out of them:
  // w = 32 gives 33 instead of 396.
  Settings().sysPwmWeightOption = 0;
  Run(128);
  // Weights in DCLK cycles: 132 x w / 128; the shortest pulse in base ticks
  // is still 6 x 1 x 12.
  const int32_t weights[12] = {1, 2, 4, 8, 16, 33, 33, 33, 66, 66, 132, 132};
  for (int b = 0; b < 12; ++b) EXPECT_EQ(timing.tbl_bitWeight[b], weights[b]) << b;
  // The same 72 as with the default option, although bit 0 now weighs 1 instead of 12.
  EXPECT_EQ(lsb, 72);
  // 12 x 32 x 4222 / (219907 x 12).
  EXPECT_NEAR(ratio, 32.0f * 4222 / 219907, 1e-5f);
}

TEST_F(ShiftTimingTest, RegisterShiftChipOnTheDefaultRecords) {
  Run(258);
  // latch 2 x (128 + 64); (219907 - 256 - 384 - 3291) / (1 + 2 x 32 x 16).
  EXPECT_EQ(timing.nUnit, 210);
  EXPECT_EQ(width, 208);
  EXPECT_EQ(height, 1024);
  // A = 272 (bits 10 + 6 and 9 + 5); (2 x 210 - 3 - 16) x w x 12 / 272.
  EXPECT_EQ(timing.tbl_bitWeight[0], 17);
  // Bit 11 is shown in 8 of the 16 sub-frames, so its w is 2048 / 8 = 256, and 401 x 256 x 12 /
  // 272 is cut to 4528.
  EXPECT_EQ(timing.tbl_bitWeight[11], 4528);
  EXPECT_EQ(lsb, 102);
  for (int s = 0; s < 16; ++s) {
    EXPECT_EQ(timing.tbl_sliceCount[s], 2);
    // Two slices of 210 with no 16 added, unlike the plain shift chip.
    EXPECT_EQ(timing.tbl_subframeTime[s], 420);
  }
  // The pairs lie flat, two entries per sub-frame: entries 0 and 1 are the first pair (11, 0), and
  // entry 15 is the second bit of the eighth pair (8, 7).
  EXPECT_EQ(timing.tbl_sliceBit[0], 11);
  EXPECT_EQ(timing.tbl_sliceBit[1], 0);
  EXPECT_EQ(timing.tbl_sliceBit[15], 7);
}

TEST_F(ShiftTimingTest, RegisterShiftWithoutATableShowsNothing) {
  for (int s : {12, 60}) {
    Reset();
    disp.uSubframe_num = static_cast<uint8_t>(s);
    Run(256);
    // No pair table exists for 12 or 60 sub-frames, so no bit gets a weight. The slice counts are
    // still filled, and ratio is 0 rather than the -1 seen when there is no timing at all.
    for (int b = 0; b < 16; ++b) EXPECT_EQ(timing.tbl_bitWeight[b], 0) << s;
    EXPECT_EQ(lsb, 0);
    EXPECT_EQ(ratio, 0.0f);
    EXPECT_EQ(timing.tbl_sliceCount[s - 1], 2);
  }
}

TEST_F(ShiftTimingTest, DefaultLayoutForOtherSubframeCounts) {
  // There is no case for 6, so the default layout of 4 sub-frames with 7 slices is taken.
  // Sub-frames 4 and 5 stay empty but still last the fixed 16; entry 6 lies past the count and
  // stays 0.
  disp.uSubframe_num = 6;
  Run(128);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(timing.tbl_sliceCount[s], 7) << s;
  EXPECT_EQ(timing.tbl_sliceCount[4], 0);
  EXPECT_EQ(timing.tbl_subframeTime[4], 16);
  EXPECT_EQ(timing.tbl_subframeTime[5], 16);
  EXPECT_EQ(timing.tbl_subframeTime[6], 0);
  // Three sub-frames of the four-sub-frame layout leave bit 3 unshown.
  Reset();
  disp.uSubframe_num = 3;
  Run(128);
  // Bit 3 stands only in the fourth sub-frame of that layout, while bit 2 stands in the third and
  // keeps its weight.
  EXPECT_EQ(timing.tbl_bitWeight[3], 0);
  EXPECT_GT(timing.tbl_bitWeight[2], 0);
}

TEST_F(ShiftTimingTest, SubframeCountsBeyondTheTablesAndZero) {
  // 200 sub-frames are held to the 128 the tables have room for.
  disp.uSubframe_num = 200;
  Run(256);
  // Entry 127 is the last one 128 sub-frames can fill.
  EXPECT_EQ(timing.tbl_sliceCount[127], 2);
  EXPECT_GT(timing.tbl_bitWeight[11], 0);
  Reset();
  disp.uSubframe_num = 255;
  Run(128);
  EXPECT_GT(timing.nUnit, 0);
  // No sub-frame, or no refresh: no timing and no output.
  for (auto field : {&StructDispParam::uSubframe_num, &StructDispParam::ufresh_num}) {
    Reset();
    disp.*field = 0;
    Run(128);
    StructBitTiming cleared{};  // only the copied display times remain
    cleared.nLineBlankLen = 16;
    cleared.nLightEndTime = 12;
    cleared.nCrTime = 8;
    EXPECT_EQ(timing, cleared);
    EXPECT_EQ(width, -1);
    EXPECT_EQ(ratio, -1.0f);
  }
}

// Slice counts the layouts must have: (S, slices per sub-frame) per (depth, uMode) cell,
// the default layout last as (sub-frames, slices).
struct CellCase {
  int bits, mode;
  std::vector<std::pair<int, int>> cases;
  std::pair<int, int> defaults;
};

// One cell for each depth from 10 to 16 bits and each uMode from 0 to 3. An empty case list means
// the default alone is checked. One sub-frame with as many slices as bits, such as {1, 12} at 12
// bits, must show every bit once.
const std::vector<CellCase>& RequiredCells() {
  static const std::vector<CellCase> cells = {
      {10, 0, {{1, 10}, {2, 8}, {8, 5}, {16, 3}, {24, 2}}, {4, 6}},
      {10, 1, {{1, 10}, {2, 9}, {8, 7}, {16, 6}, {24, 4}}, {4, 8}},
      {10, 2, {{9, 4}, {12, 3}}, {4, 9}},
      {10, 3, {}, {1, 10}},
      {11, 0, {{1, 11}, {2, 8}, {8, 5}, {16, 3}, {24, 2}}, {4, 6}},
      {11, 1, {{1, 11}, {2, 9}, {8, 7}, {16, 6}, {32, 3}}, {4, 6}},
      {11, 2, {{8, 9}, {12, 6}}, {6, 12}},
      {11, 3, {}, {1, 11}},
      {12, 0, {{1, 12}, {2, 9}, {8, 5}, {16, 3}, {24, 2}}, {4, 7}},
      {12, 1, {{1, 12}, {2, 10}, {8, 7}, {16, 6}, {32, 3}}, {4, 8}},
      {12, 2, {{8, 9}, {12, 6}}, {6, 12}},
      {12, 3, {}, {1, 12}},
      {13, 0, {{1, 13}, {2, 10}, {8, 6}, {16, 4}, {20, 4}}, {4, 8}},
      {13, 1, {{1, 13}, {2, 11}, {8, 8}, {16, 7}, {32, 4}}, {4, 9}},
      {13, 2, {{8, 9}, {12, 6}}, {6, 12}},
      {13, 3, {}, {1, 13}},
      {14, 0, {{1, 14}, {2, 10}, {8, 6}, {16, 4}, {20, 4}}, {4, 8}},
      {14, 1, {{1, 14}, {2, 11}, {8, 8}, {16, 7}, {32, 4}}, {4, 9}},
      {14, 2, {{8, 9}, {12, 6}}, {6, 12}},
      {14, 3, {{8, 9}, {12, 6}}, {6, 12}},
      {15, 0, {{1, 15}, {2, 11}, {8, 6}, {16, 4}, {20, 4}}, {4, 8}},
      {15, 1, {{1, 15}, {2, 11}, {8, 8}, {16, 7}, {32, 4}}, {4, 9}},
      {15, 2, {{8, 9}, {12, 6}}, {6, 12}},
      {15, 3, {{8, 9}, {12, 6}}, {6, 12}},
      {16, 0, {{1, 16}, {2, 11}, {8, 6}, {16, 4}, {20, 4}}, {4, 8}},
      {16, 1, {{1, 16}, {2, 12}, {8, 8}, {16, 7}, {32, 4}}, {4, 10}},
      {16, 2, {{13, 6}}, {6, 13}},
      {16, 3, {{13, 6}}, {6, 13}},
  };
  return cells;
}

std::vector<int> UnitsPerBit(const SliceLayout& layout, int subframes) {
  std::vector<int> r(16, 0);
  // Stops at the shorter of the two lengths, so sub-frames that a layout holds beyond S are not
  // counted. at() throws on a bit above 15 instead of writing outside the array.
  for (int s = 0; s < subframes && s < int(layout.size()); ++s) {
    for (const LayoutSlice& slice : layout[s]) r.at(slice.bit) += slice.repeat;
  }
  return r;
}

TEST(ShiftChipLayouts, InvariantsOverEveryCell) {
  constexpr int kDefault = 0;
  for (const CellCase& cell : RequiredCells()) {
    SCOPED_TRACE(testing::Message() << cell.bits << " bits, uMode " << cell.mode);
    std::map<int, std::vector<int>> units;  // by S, kDefault for the default
    auto check = [&](int s, int subframes, int slices) {
      SCOPED_TRACE(testing::Message() << "S " << s);
      const SliceLayout& layout = ShiftChipLayout(cell.bits, cell.mode, s);
      // 11 bits uMode 1 with S = 8 carries counts for 16 sub-frames.
      const int held = (cell.bits == 11 && cell.mode == 1 && s == 8) ? 16 : subframes;
      // A failed assertion leaves just this lambda, before layout[k] is read and before units[s]
      // is stored, so the comparison further down skips that layout.
      ASSERT_EQ(int(layout.size()), held);
      for (int k = 0; k < held; ++k) {
        EXPECT_EQ(int(layout[k].size()), slices) << "sub-frame " << k;
        for (const LayoutSlice& slice : layout[k]) EXPECT_GE(slice.repeat, 1);
      }
      const std::vector<int> r = UnitsPerBit(layout, subframes);
      for (int b = 0; b < 16; ++b) {
        if (b < cell.bits) {
          EXPECT_GE(r[b], 1) << "bit " << b << " not shown";
        } else {
          EXPECT_EQ(r[b], 0) << "bit " << b << " beyond the depth";
        }
      }
      units[s] = r;
    };
    for (auto [s, slices] : cell.cases) check(s, s, slices);
    check(kDefault, cell.defaults.first, cell.defaults.second);
    // Same units within the cell, except the three exceptional layouts.
    const std::vector<int>* reference = nullptr;
    // The map is sorted, so the default under key 0 comes first and serves as reference unless it
    // is an exception; at 11 bits uMode 1 it is, and S = 1 takes over.
    for (const auto& [s, r] : units) {
      // From 14 bits on, uMode 3 is looked up as uMode 2 in the exception test; the required cells
      // of the two modes are the same there.
      const int mode = cell.mode == 3 && cell.bits >= 14 ? 2 : cell.mode;
      if (IsShiftLayoutException(cell.bits, mode, s)) continue;
      if (!reference) reference = &r;
      EXPECT_EQ(r, *reference) << "S " << s;
    }
  }
  EXPECT_TRUE(IsShiftLayoutException(11, 1, kDefault));
  EXPECT_TRUE(IsShiftLayoutException(13, 0, 16));
  EXPECT_TRUE(IsShiftLayoutException(15, 0, kDefault));
  // The listed exceptions must really differ. If a table were changed to match its cell, its
  // exception would have to go too.
  EXPECT_NE(UnitsPerBit(ShiftChipLayout(13, 0, 16), 16), UnitsPerBit(ShiftChipLayout(13, 0, 8), 8));
  EXPECT_NE(UnitsPerBit(ShiftChipLayout(11, 1, 0), 4), UnitsPerBit(ShiftChipLayout(11, 1, 2), 2));
}

std::vector<std::vector<std::pair<int, int>>> Rows(const SliceLayout& layout) {
  std::vector<std::vector<std::pair<int, int>>> out;
  for (const auto& sub : layout) {
    out.emplace_back();
    // Keeps slice order and repeats, so the tests below also fail when slices merely change
    // places.
    for (const LayoutSlice& s : sub) out.back().push_back({s.bit, s.repeat});
  }
  return out;
}

TEST(ShiftChipLayouts, FixedRowsVerbatim) {
  using Row = std::vector<std::pair<int, int>>;
  EXPECT_EQ(
      Rows(ShiftChipLayout(10, 0, 1)),
      (std::vector<Row>{
          {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 8}, {7, 8}, {8, 8}, {9, 16}}}));
  const int second[16] = {9, 10, 9, 10, 9, 10, 9, 10, 9, 10, 9, 10, 9, 10, 9, 10};
  const int first[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 6, 7, 8, 7, 8, 7, 8};
  std::vector<Row> rows12;
  // Bits 0 to 5 come once, 6 twice, 7 and 8 four times, 9 and 10 eight times and 11 sixteen times:
  // 48 slices in all.
  for (int s = 0; s < 16; ++s) rows12.push_back({{first[s], 1}, {second[s], 1}, {11, 1}});
  EXPECT_EQ(Rows(ShiftChipLayout(12, 0, 16)), rows12);
  std::vector<Row> default12;
  const int low[4][2] = {{0, 4}, {1, 6}, {2, 5}, {3, 6}};
  for (auto& l : low) {
    // Repeats make up for the fewer sub-frames: bit 11 gets 4 x 4 = 16 units, as many as in the
    // layout for 16.
    default12.push_back({{l[0], 1}, {l[1], 1}, {7, 1}, {8, 1}, {9, 2}, {10, 2}, {11, 4}});
  }
  EXPECT_EQ(Rows(ShiftChipLayout(12, 0, 0)), default12);
  EXPECT_EQ(Rows(ShiftChipLayout(12, 0, 5)), default12);  // S without a case
  std::vector<Row> rows16;
  for (int s = 0; s < 12; ++s) rows16.push_back({{s, 1}, {s % 2 ? 13 : 12, 1}, {14, 1}, {15, 2}});
  // The last four rows leave the pattern to fill up the units: bit 10 reaches 2 and bit 11 reaches
  // 4, while 12 and 13 go on alternating.
  rows16.push_back({{11, 1}, {12, 1}, {14, 1}, {15, 2}});
  rows16.push_back({{10, 1}, {13, 1}, {14, 1}, {15, 2}});
  rows16.push_back({{11, 1}, {12, 1}, {14, 1}, {15, 2}});
  rows16.push_back({{11, 1}, {13, 1}, {14, 1}, {15, 2}});
  EXPECT_EQ(Rows(ShiftChipLayout(16, 0, 16)), rows16);
}

TEST(RegisterShiftPairs, FixedTablesAndEveryBitShown) {
  using Pairs = std::vector<std::pair<uint8_t, uint8_t>>;
  ASSERT_NE(RegisterShiftPairs(13, 8), nullptr);
  EXPECT_EQ(*RegisterShiftPairs(13, 8),
            (Pairs{{12, 0}, {11, 1}, {10, 2}, {9, 3}, {8, 4}, {7, 5}, {12, 6}, {11, 10}}));
  const Pairs p12 = {{11, 0}, {10, 6}, {11, 3}, {9, 5}, {11, 2}, {10, 6}, {11, 4}, {8, 7},
                     {11, 1}, {10, 6}, {11, 3}, {9, 5}, {11, 2}, {10, 6}, {11, 4}, {8, 7}};
  EXPECT_EQ(*RegisterShiftPairs(12, 16), p12);
  const Pairs p16 = {{15, 0}, {14, 8}, {15, 4}, {13, 10}, {15, 2}, {14, 9}, {15, 6}, {12, 11},
                     {15, 1}, {14, 8}, {15, 5}, {13, 10}, {15, 3}, {14, 9}, {15, 7}, {12, 11}};
  EXPECT_EQ(*RegisterShiftPairs(16, 16), p16);
  const Pairs p13 = {{12, 0}, {11, 5}, {12, 3}, {10, 7}, {12, 2}, {11, 6}, {12, 4}, {9, 8},
                     {12, 1}, {11, 5}, {12, 3}, {10, 7}, {12, 2}, {11, 6}, {12, 4}, {9, 8}};
  EXPECT_EQ(*RegisterShiftPairs(13, 16), p13);

  for (int bits = 12; bits <= 16; ++bits) {
    for (int s : {8, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 64, 80, 128}) {
      const auto* table = RegisterShiftPairs(bits, s);
      // Eight sub-frames have tables up to 14 bits; for 15 and 16 bits the lookup must return
      // null.
      if (s == 8 && bits > 14) {
        EXPECT_EQ(table, nullptr) << bits;
        continue;
      }
      ASSERT_NE(table, nullptr) << bits << " " << s;
      ASSERT_EQ(int(table->size()), s);
      std::vector<bool> shown(bits, false);
      for (auto [a, b] : *table) {
        // Both bounds are asserted before the bits index shown, which has one entry per bit of the
        // depth.
        ASSERT_LT(a, bits);
        ASSERT_LT(b, bits);
        shown[a] = shown[b] = true;
      }
      for (int b = 0; b < bits; ++b) EXPECT_TRUE(shown[b]) << bits << " " << s << " bit " << b;
    }
  }
  EXPECT_EQ(RegisterShiftPairs(12, 12), nullptr);
  EXPECT_EQ(RegisterShiftPairs(12, 60), nullptr);
}

}  // namespace
