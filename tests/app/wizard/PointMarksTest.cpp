// The point-order marks without a widget: placing, null points, scan lines,
// Undo and Reset, the lit ranges and the board tables they fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "wizard/PointMarks.h"

namespace {

using Cells = std::vector<int>;

// Every cell's value, row-major, with -1 for an empty one.
Cells values(const PointMarks& m) {
  Cells out;
  for (int r = 0; r < m.rows(); ++r)
    for (int c = 0; c < m.columns(); ++c) {
      const int16_t v = m.cell(r, c);
      out.push_back(v == PointMarks::kEmpty ? -1 : v);
    }
  return out;
}

TEST(PointMarks, ParallelDriveRowGroupsAndScanLines) {
  // 16 rows lit, 4 per break: 4 scan lines of 4 row groups; a module 2 wide.
  PointMarks m;
  m.setup(2, 4, 4, 0, 8);
  ASSERT_EQ(m.rows(), 16);
  ASSERT_EQ(m.columns(), 2);
  // The eight points placed on rows 1, 5, 9 and 13 (the first scan line).
  const int placed[8][2] = {{9, 0}, {9, 1}, {1, 0}, {1, 1}, {5, 0}, {5, 1}, {13, 0}, {13, 1}};
  for (const auto& p : placed) EXPECT_EQ(m.mark(p[0], p[1]).size(), 1u);
  EXPECT_FALSE(m.complete());
  // Already marked: ignored, nothing counted.
  EXPECT_TRUE(m.mark(9, 0).empty());
  EXPECT_EQ(m.clicks(), 8);
  // A scan-line mark on a marked row is refused; on row 6 it fills 2, 6, 10, 14.
  EXPECT_TRUE(m.mark(5, 0).empty());
  EXPECT_EQ(m.mark(6, 1).size(), 8u);
  for (int r : {2, 6, 10, 14}) EXPECT_EQ(m.cell(r, 0), 8) << r;
  EXPECT_EQ(m.mark(3, 0).size(), 8u);
  EXPECT_FALSE(m.complete());
  EXPECT_EQ(m.mark(4, 0).size(), 8u);  // rows 0, 4, 8, 12
  EXPECT_TRUE(m.complete());
  EXPECT_TRUE(m.mark(7, 0).empty());

  std::array<uint8_t, 128> scan{};
  scan.fill(0xEE);
  std::array<uint16_t, 1024> light{};
  std::array<uint8_t, 1024> jump{};
  jump.fill(0xFF);
  m.fillBoardTables(scan.data(), light.data(), jump.data());
  // Point 0 lies on row 9 (line 1); the marks 8, 9, 10 lie on rows 6, 3, 0.
  EXPECT_EQ(scan[0], 1);
  EXPECT_EQ(scan[1], 2);
  EXPECT_EQ(scan[2], 3);
  EXPECT_EQ(scan[3], 0);
  EXPECT_EQ(scan[4], 0xEE);
  // In row-major order the points read 2 3 (row 1), 4 5, 0 1, 6 7.
  const uint16_t order[8] = {2, 3, 4, 5, 0, 1, 6, 7};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(light[size_t(i)], order[i]) << i;
  EXPECT_EQ(light[8], 0);
  // No null point: the jump table is left alone.
  EXPECT_EQ(jump[0], 0xFF);
  EXPECT_FALSE(m.hasNullPoints());
}

TEST(PointMarks, NullPointsShiftTheValuesAndMarkTheJumpOrder) {
  PointMarks m;
  m.setup(3, 1, 1, 0, 3);
  ASSERT_TRUE(m.addNull());
  EXPECT_EQ(m.nullMarks(), std::vector<uint16_t>{0});
  m.mark(0, 2);
  EXPECT_EQ(m.cell(0, 2), 0);  // shows "1"
  m.mark(0, 0);
  ASSERT_TRUE(m.complete());
  EXPECT_FALSE(m.addNull()) << "complete";
  std::array<uint16_t, 1024> light{};
  light.fill(0x7777);
  std::array<uint8_t, 1024> jump{};
  m.fillBoardTables(nullptr, light.data(), jump.data());
  EXPECT_EQ(light[0], 1);
  EXPECT_EQ(light[1], 0);
  EXPECT_EQ(light[2], 0x7777);
  EXPECT_EQ(jump[0], 0);
  EXPECT_TRUE(std::all_of(jump.begin() + 1, jump.end(), [](uint8_t v) { return v == 1; }));
}

TEST(PointMarks, NullPointCountsOnlyWhilePointsArePlaced) {
  PointMarks m;
  m.setup(2, 2, 1, 0, 2);
  m.mark(0, 0);
  m.mark(0, 1);
  EXPECT_FALSE(m.addNull()) << "scan-line phase";
  EXPECT_EQ(m.clicks(), 2);
  EXPECT_EQ(m.mark(1, 0).size(), 2u);
  EXPECT_TRUE(m.complete());
}

TEST(PointMarks, UndoTakesBackTheLastMarkOfEachKind) {
  PointMarks m;
  m.setup(2, 2, 1, 0, 3);
  m.mark(0, 0);
  m.addNull();
  EXPECT_TRUE(m.undo().empty()) << "a null point changes no cell";
  EXPECT_EQ(m.nulls(), 0);
  EXPECT_EQ(values(m), (Cells{0, -1, -1, -1}));
  m.addNull();
  m.mark(0, 1);  // value 1
  EXPECT_EQ(m.undo(), (Cells{1}));
  EXPECT_EQ(m.nulls(), 1);
  m.mark(1, 1);  // value 1 again
  EXPECT_EQ(m.mark(1, 0).size(), 0u) << "a scan line over a placed point";
  m.undo();      // the point on (1, 1)
  m.mark(0, 1);  // the last point
  EXPECT_EQ(m.mark(1, 0), (Cells{2, 3}));
  ASSERT_TRUE(m.complete());
  EXPECT_EQ(m.undo(), (Cells{2, 3}));
  EXPECT_FALSE(m.complete());
  m.reset();
  EXPECT_EQ(m.clicks(), 0);
  EXPECT_EQ(m.nulls(), 0);
  EXPECT_EQ(values(m), (Cells{-1, -1, -1, -1}));
  EXPECT_TRUE(m.undo().empty()) << "nothing to take back";
  EXPECT_EQ(m.clicks(), 0);
}

TEST(PointMarks, SerialTypesMarkInterleavedColumns) {
  // 8 columns, 2 scan lines as columns, 1 row group.
  PointMarks m;
  m.setup(8, 2, 1, 6, 4);
  ASSERT_EQ(m.rows(), 1);
  for (int c : {1, 3, 5, 7}) m.mark(0, c);
  EXPECT_EQ(m.mark(0, 2), (Cells{0, 2, 4, 6}));
  EXPECT_TRUE(m.complete());
  std::array<uint8_t, 128> scan{};
  m.fillBoardTables(scan.data(), nullptr, nullptr);
  EXPECT_EQ(scan[0], 1);
  EXPECT_EQ(scan[1], 0);
}

TEST(PointMarks, SingleBusCompletesWithTheLastPoint) {
  PointMarks m;
  m.setup(2, 1, 2, 1, 4);
  ASSERT_EQ(m.rows(), 2);
  m.mark(0, 0), m.mark(0, 1), m.mark(1, 1);
  EXPECT_FALSE(m.complete());
  m.mark(1, 0);
  EXPECT_TRUE(m.complete());
}

TEST(PointMarks, LitRangesBlinkTheNextPointThenTheNextScanLine) {
  PointMarks m;
  m.setup(2, 3, 1, 0, 2);
  const struct {
    int clicks;
    bool blink;
    LitRange first, second;
  } cases[] = {
      {0, false, {0, 0, 0, 1}, {0, 0, 0, 0}}, {0, true, {0, 0, 1, 1}, {0, 0, 0, 0}},
      {1, true, {0, 0, 2, 1}, {0, 0, 0, 0}},  {2, false, {0, 0, 2, 1}, {0, 1, 2, 1}},
      {2, true, {0, 0, 2, 1}, {0, 1, 2, 2}},  {3, true, {0, 0, 2, 1}, {0, 1, 2, 3}},
  };
  const int targets[3][2] = {{0, 0}, {0, 1}, {1, 0}};
  for (const auto& c : cases) {
    while (m.clicks() < c.clicks) m.mark(targets[m.clicks()][0], targets[m.clicks()][1]);
    LitRange a, b;
    m.litRanges(c.blink, a, b);
    EXPECT_EQ((std::array<int, 4>{a.x0, a.y0, a.x1, a.y1}),
              (std::array<int, 4>{c.first.x0, c.first.y0, c.first.x1, c.first.y1}))
        << c.clicks << c.blink;
    EXPECT_EQ((std::array<int, 4>{b.x0, b.y0, b.x1, b.y1}),
              (std::array<int, 4>{c.second.x0, c.second.y0, c.second.x1, c.second.y1}))
        << c.clicks << c.blink;
  }
}

TEST(PointMarks, TableWritesStopAtTheBoardsTables) {
  // A row of 1100 points is longer than the 1024-entry tables: the writes
  // stop at the tables' ends, also for a null point placed past them.
  PointMarks m;
  m.setup(1100, 1, 1, 1, 1100);
  for (int c = 0; c < 1025; ++c) m.mark(0, c);
  m.addNull();  // raw index 1025
  std::vector<uint16_t> light(1024 + 8, 0xABCD);
  std::vector<uint8_t> jump(1024 + 8, 0xAB);
  m.fillBoardTables(nullptr, light.data(), jump.data());
  EXPECT_EQ(light[1023], 1023);
  EXPECT_EQ(light[1024], 0xABCD);
  EXPECT_EQ(jump[1023], 1);
  EXPECT_EQ(jump[1024], 0xAB);
}

}  // namespace
