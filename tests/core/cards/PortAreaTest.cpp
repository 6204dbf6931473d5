/*
 * Checks two steps that turn the picture areas of a card's ports into the data the card works
 * from. The first limits and pads a table of areas, moves them to the picture's origin, fills
 * empty ports and returns the bounds of the whole picture. The second takes areas in that relative
 * form, the bounds and a list of image lines, and packs a 32-bit entry for each distinct row that
 * a port shows. Both write into arrays of their caller, the areas in one step and the line masks
 * in the other, so repeated runs here start from fresh arrays.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/cards/PortAreas.h"

namespace {

bool Same(const PortArea& a, const PortArea& b) {
  return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

std::string Show(const PortArea& a) {
  return "(" + std::to_string(a.x0) + "," + std::to_string(a.y0) + ")-(" + std::to_string(a.x1) +
         "," + std::to_string(a.y1) + ")";
}

// Left and top lie beyond right and bottom, so width and height both come out as 0 - 65535 =
// -65535 rather than as zero.
constexpr PortArea kNoCards{0xFFFF, 0xFFFF, 0, 0};

// Too many pixels cost height, not width. In work mode 3 the limit is 0xA0000 / 2 = 327680 pixels,
// and at 4096 columns that leaves 327680 / 4096 = 80 of the 400 rows; without the halving it is
// 160. Widths are rounded up and not down, so a port never loses columns to the alignment.
TEST(PortAreaNormalize, SizesAreLimited) {
  const struct {
    const char* what;
    PortArea in;
    int wide;
    int workMode;
    PortArea out;
  } cases[] = {
      {"10 x 10 grows to the minimum", {0, 0, 10, 10}, 0, 3, {0, 0, 64, 16}},
      {"pixel limit 0xA0000 / 2 in work mode 3", {0, 0, 4096, 400}, 0, 3, {0, 0, 4096, 80}},
      {"pixel limit 0xA0000 outside work mode 3", {0, 0, 4096, 400}, 0, 1, {0, 0, 4096, 160}},
      {"wide limit 0x140000 / 2", {0, 0, 4096, 400}, 1, 3, {0, 0, 4096, 160}},
      {"width 130 aligned to 4", {0, 0, 130, 64}, 0, 3, {0, 0, 132, 64}},
      {"width 130 aligned to 8 in wide mode", {0, 0, 130, 64}, 1, 3, {0, 0, 136, 64}},
  };
  for (const auto& c : cases) {
    // One initialiser fills the first entry and leaves the others zero; the port count of 1 passed
    // below keeps them out of the result.
    PortArea areas[kPortAreaCount] = {c.in};
    PortAreaOptions options;
    options.widePortMode = c.wide;
    options.workMode = c.workMode;
    NormalizePortAreaTable(options, 1, areas, 0);
    EXPECT_TRUE(Same(areas[0], c.out)) << c.what << ": " << Show(areas[0]);
  }
}

TEST(PortAreaNormalize, BoundsFollowTheAreasAndTheRotation) {
  PortArea areas[kPortAreaCount] = {{0, 0, 128, 64}, {128, 0, 256, 64}};
  ImageBounds b = NormalizePortAreaTable({}, 2, areas, 0);
  EXPECT_EQ(b.left, 0);
  EXPECT_EQ(b.top, 0);
  EXPECT_EQ(b.right, 256);
  EXPECT_EQ(b.bottom, 64);
  EXPECT_TRUE(Same(areas[1], {128, 0, 256, 64}));

  PortArea turned[kPortAreaCount] = {{0, 0, 128, 64}, {128, 0, 256, 64}};
  // A quarter turn swaps the extents of the bounds: the 256 x 64 picture comes back 64 wide and
  // 256 high.
  b = NormalizePortAreaTable({}, 2, turned, 90);
  EXPECT_EQ(b.right, 64);
  EXPECT_EQ(b.bottom, 256);

  // An odd width is padded to the next multiple of 4: 130 becomes 132.
  PortArea odd[kPortAreaCount] = {{0, 0, 130, 64}};
  b = NormalizePortAreaTable({}, 1, odd, 0);
  EXPECT_EQ(b.right, 132);
}

// The bounds keep the place within the source picture while the table loses it: the second area
// starts at 228 - 100 = 128 afterwards. Code that needs source positions later has to add the
// bounds' left and top again.
TEST(PortAreaNormalize, AreasMoveToThePictureOrigin) {
  PortArea areas[kPortAreaCount] = {{100, 20, 228, 84}, {228, 20, 356, 84}};
  const ImageBounds b = NormalizePortAreaTable({}, 2, areas, 0);
  EXPECT_EQ(b.left, 100);
  EXPECT_EQ(b.top, 20);
  EXPECT_EQ(b.right, 356);
  EXPECT_EQ(b.bottom, 84);
  EXPECT_TRUE(Same(areas[0], {0, 0, 128, 64})) << Show(areas[0]);
  EXPECT_TRUE(Same(areas[1], {128, 0, 256, 64})) << Show(areas[1]);
}

TEST(PortAreaNormalize, EmptyPortsTakeACopyOfTheLastRealArea) {
  // kNoCards is the sentinel the write path uses for an unused port; its
  // width x height overflows 32 bits, which must not leak into the result.
  PortArea areas[kPortAreaCount] = {kNoCards, {0, 0, 128, 64}, kNoCards, kNoCards};
  // The real area has index 1, yet port 0 ahead of it is filled as well, so carrying the previous
  // entry forward would not be enough.
  const ImageBounds b = NormalizePortAreaTable({}, 4, areas, 0);
  EXPECT_EQ(b.right, 128);
  EXPECT_EQ(b.bottom, 64);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Same(areas[i], {0, 0, 128, 64})) << i << Show(areas[i]);
  // Entries beyond the port count are left alone.
  EXPECT_TRUE(Same(areas[4], {}));
}

// With nothing to copy from, both ports and the bounds fall back to 64 x 16, the same minimum that
// a 10 x 10 area grows to.
TEST(PortAreaNormalize, NoAreaAtAllGivesTheMinimumAtTheOrigin) {
  PortArea areas[kPortAreaCount] = {kNoCards, kNoCards};
  const ImageBounds b = NormalizePortAreaTable({}, 2, areas, 0);
  EXPECT_EQ(b.left, 0);
  EXPECT_EQ(b.top, 0);
  EXPECT_EQ(b.right, 64);
  EXPECT_EQ(b.bottom, 16);
  EXPECT_TRUE(Same(areas[0], {0, 0, 64, 16}));
  EXPECT_TRUE(Same(areas[1], {0, 0, 64, 16}));
}

// The two areas together reach column 6000. The cut applies to the returned bounds; what becomes
// of the second area is not checked here.
TEST(PortAreaNormalize, BoundsAreCutAt4096) {
  PortArea areas[kPortAreaCount] = {{0, 0, 3000, 16}, {3000, 0, 6000, 16}};
  const ImageBounds b = NormalizePortAreaTable({}, 2, areas, 0);
  EXPECT_EQ(b.right, 4096);
}

TEST(PortAreaNormalize, AlignedFormDiffers) {
  // Only the aligned form replaces the zero-width entry; it also leaves the
  // bounds' right unpadded and snaps shifted left edges down to 4 before it
  // pads the widths.
  PortArea plain[kPortAreaCount] = {{0, 0, 130, 64}, {130, 0, 262, 64}, {5, 5, 5, 5}};
  PortArea aligned[kPortAreaCount] = {{0, 0, 130, 64}, {130, 0, 262, 64}, {5, 5, 5, 5}};

  // The union ends at 262, which the plain form pads to 264. The second area keeps its left edge
  // at 130, because its width of 132 is already a multiple of 4.
  const ImageBounds pb = NormalizePortAreaTable({}, 3, plain, 0);
  EXPECT_EQ(pb.right, 264);
  EXPECT_TRUE(Same(plain[1], {130, 0, 262, 64})) << Show(plain[1]);
  EXPECT_TRUE(Same(plain[2], {5, 5, 5, 5})) << Show(plain[2]);

  PortAreaOptions options;
  options.aligned = true;
  AlignedPictureSize size;
  // Traced for the second area: the left edge 130 drops to 128, the width becomes 262 - 128 = 134
  // and is padded to 136, so the right edge lands on 264. Padding before snapping would leave the
  // width at 134. The third entry then receives this finished area, not the original one.
  const ImageBounds ab = NormalizePortAreaTable(options, 3, aligned, 0, &size);
  EXPECT_EQ(ab.right, 262);
  EXPECT_TRUE(Same(aligned[1], {128, 0, 264, 64})) << Show(aligned[1]);
  EXPECT_TRUE(Same(aligned[2], {128, 0, 264, 64})) << Show(aligned[2]);
  EXPECT_EQ(size.imageWidth4, 264);
  EXPECT_EQ(size.pictureWidth, 262);
  EXPECT_EQ(size.pictureHeight, 64);
  EXPECT_EQ(size.frameStride4, 264);

  PortArea turned[kPortAreaCount] = {{0, 0, 130, 62}};
  // After a turn by 270 degrees the bounds are 62 wide and 130 high. The size structure reports
  // the unturned picture again, and its stride is 130 rounded up to 132.
  NormalizePortAreaTable(options, 1, turned, 270, &size);
  EXPECT_EQ(size.pictureWidth, 130);  // the bounds' height after the swap
  EXPECT_EQ(size.pictureHeight, 62);
  EXPECT_EQ(size.frameStride4, 132);
}

// ---- Image look-up table ----

ImageLineEntry Line(int16_t y, uint32_t mask = 0, int16_t tag = 0) {
  // The mask starts at zero by default, so bits found in it after a build were put there by the
  // build.
  ImageLineEntry e;
  e.lineY = y;
  e.portMask = mask;
  e.lineTag = tag;
  return e;
}

// With port p mapped to output p, port 0 shows up as 0x1000 in an entry and port 1 as 0x2000,
// which is what most expected tables below rely on.
LookupTableOptions IdentityMap() {
  LookupTableOptions o;
  for (int p = 0; p < kPortAreaCount; ++p) o.netPortMap[p] = static_cast<uint8_t>(p);
  return o;
}

const int32_t kOrder[kPortAreaCount] = {0, 1, 2, 3, 4, 5, 6, 7};

// Runs a build into a buffer of the largest allowed size and cuts it to what was filled. The
// builder returns bytes, hence the division by 4 for 32-bit entries. The lines are taken by
// non-const reference because their port masks are written during the build.
std::vector<uint32_t> Build(const LookupTableOptions& options, const ImageBounds& bounds,
                            const PortArea* areas, int n, std::vector<ImageLineEntry>& lines,
                            const int32_t* order = kOrder) {
  std::vector<uint32_t> out(kLookupTableMaxEntries);
  const int bytes = BuildImageLookupTable(options, out.data(), bounds, areas, order, n,
                                          lines.data(), static_cast<int>(lines.size()));
  out.resize(static_cast<size_t>(bytes / 4));
  return out;
}

TEST(ImageLookupTable, SharedLinesAppearOnceWithBothOutputs) {
  const PortArea areas[2] = {{0, 0, 128, 4}, {128, 0, 256, 4}};
  std::vector<ImageLineEntry> lines = {Line(0), Line(1), Line(2), Line(3)};
  // Both ports cover rows 0 to 3, but a row already entered for port 0 is not entered again for
  // port 1. For row 1 the entry is (0 x 4096 + 3) x 4096 + 1 = 0x3001.
  const auto table = Build(IdentityMap(), {0, 0, 256, 4}, areas, 2, lines);
  // Entry = (tag x 4096 + outputs) x 4096 + row; outputs 0 and 1 are 0x3.
  EXPECT_EQ(table, (std::vector<uint32_t>{0x3000, 0x3001, 0x3002, 0x3003}));
  for (const auto& l : lines) EXPECT_EQ(l.portMask, 0x3u);
}

TEST(ImageLookupTable, StackedPortsTakeTurnsThroughTheirOutputs) {
  const PortArea areas[2] = {{0, 0, 64, 2}, {0, 2, 64, 4}};
  std::vector<ImageLineEntry> lines = {Line(0), Line(1), Line(2), Line(3)};
  EXPECT_EQ(Build(IdentityMap(), {0, 0, 64, 4}, areas, 2, lines),
            (std::vector<uint32_t>{0x1000, 0x2002, 0x1001, 0x2003}));

  // The output bit is the port's mapped number, not its index.
  LookupTableOptions swapped = IdentityMap();
  // Port 0 now drives output 1, so its rows carry 0x2000, while the order of the rows stays 0, 2,
  // 1, 3.
  swapped.netPortMap[0] = 1;
  swapped.netPortMap[1] = 0;
  std::vector<ImageLineEntry> again = {Line(0), Line(1), Line(2), Line(3)};
  EXPECT_EQ(Build(swapped, {0, 0, 64, 4}, areas, 2, again),
            (std::vector<uint32_t>{0x2000, 0x1002, 0x2001, 0x1003}));

  // The port order decides which port comes first in each round.
  const int32_t reversed[kPortAreaCount] = {1, 0};
  std::vector<ImageLineEntry> third = {Line(0), Line(1), Line(2), Line(3)};
  EXPECT_EQ(Build(IdentityMap(), {0, 0, 64, 4}, areas, 2, third, reversed),
            (std::vector<uint32_t>{0x2002, 0x1000, 0x2003, 0x1001}));
}

TEST(ImageLookupTable, RoundsCoverTheRowSpanOfAPort) {
  // Two distinct rows 0 and 9, three lines (one repeated): the span of 10 rows
  // gives enough rounds to reach the third line.
  const PortArea areas[1] = {{0, 0, 64, 10}};
  // The second line for row 0 adds no entry but still uses up a turn, so counting rounds by the
  // two distinct rows would end before row 9.
  std::vector<ImageLineEntry> lines = {Line(0), Line(0), Line(9)};
  EXPECT_EQ(Build(IdentityMap(), {0, 0, 64, 10}, areas, 1, lines),
            (std::vector<uint32_t>{0x1000, 0x1009}));
}

// Areas come relative to the bounds' top; lines do not. Row 70 of the
// picture (at either place of the bounds) is row 70 from the top, or row 6
// of the port whose area starts at its row 64.
TEST(ImageLookupTable, RowsAreRelativeToTheTopOrToTheirOwnArea) {
  const PortArea areas[2] = {{0, 0, 64, 64}, {0, 64, 64, 80}};
  for (int32_t top : {0, 100}) {
    const ImageBounds bounds{0, top, 64, top + 80};
    const int16_t y = static_cast<int16_t>(top + 70);
    std::vector<ImageLineEntry> lines = {Line(y)};
    EXPECT_EQ(Build(IdentityMap(), bounds, areas, 2, lines), (std::vector<uint32_t>{0x2000 + 70}))
        << top;

    // 63 is no index into this two-port table, yet it resets port 1 just as naming port 1 does: 70
    // - 64 = 6.
    for (uint8_t port : {uint8_t{63}, uint8_t{1}}) {
      LookupTableOptions own = IdentityMap();
      own.resetCoordinates = 1;
      own.resetCoordinatesPort = port;
      std::vector<ImageLineEntry> again = {Line(y)};
      EXPECT_EQ(Build(own, bounds, areas, 2, again), (std::vector<uint32_t>{0x2000 + 6}))
          << int(port) << " " << top;
    }
    // Naming port 0 leaves port 1 counting from the top of the picture, so its row stays 70.
    LookupTableOptions other = IdentityMap();
    other.resetCoordinates = 1;
    other.resetCoordinatesPort = 0;
    std::vector<ImageLineEntry> third = {Line(y)};
    EXPECT_EQ(Build(other, bounds, areas, 2, third), (std::vector<uint32_t>{0x2000 + 70})) << top;
  }
}

TEST(ImageLookupTable, RowsCountFromTheBoundsTopAndTagsFillTheTopByte) {
  const PortArea areas[1] = {{0, 0, 64, 16}};
  std::vector<ImageLineEntry> lines = {Line(100, 0, 2), Line(101, 0, 0)};
  EXPECT_EQ(Build(IdentityMap(), {0, 100, 64, 116}, areas, 1, lines),
            (std::vector<uint32_t>{0x02001000, 0x1001}));
}

TEST(ImageLookupTable, StopsAt4096Entries) {
  const PortArea areas[1] = {{0, 0, 64, 5000}};
  std::vector<ImageLineEntry> lines;
  for (int y = 0; y < 5000; ++y) lines.push_back(Line(static_cast<int16_t>(y)));
  // Row 4095 is also the largest that fits the 12 row bits; row 4096 would carry into the output
  // bits of the entry.
  const auto table = Build(IdentityMap(), {0, 0, 64, 5000}, areas, 1, lines);
  // This has to stop the test on failure, because front and back are undefined on an empty vector.
  ASSERT_EQ(table.size(), 4096u);
  EXPECT_EQ(table.front(), 0x1000u);
  EXPECT_EQ(table.back(), 0x1000u + 4095);
}

TEST(ImageLookupTable, NoLinesGiveAnEmptyTable) {
  const PortArea areas[1] = {{0, 0, 64, 16}};
  // There is a line, but row 40 lies below the 16 rows of the area, so no port claims it and the
  // builder returns 0 bytes.
  std::vector<ImageLineEntry> lines = {Line(40)};
  EXPECT_TRUE(Build(IdentityMap(), {0, 0, 64, 16}, areas, 1, lines).empty());
}

}  // namespace
