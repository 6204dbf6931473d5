// The pattern pages' records, byte for byte as the window library reads
// them: every expected row is written out by hand from the record layouts
// (little-endian, padding zero), not computed from the builders.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "screentest/PatternBuilders.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The tests fill a settings struct, pass it to its builder and compare the resulting record with a
// literal row of bytes. This helper copies the whole object, padding included, so a moved field, a
// changed size or an uncleared padding byte fails the comparison. It relies on the records being
// plain data that memcpy may copy. Two more tests cover what feeds the builders: the packing of
// colour texts into numbers and the list of checked colours.
template <typename Record>
Bytes bytesOf(const Record& record) {
  Bytes bytes(sizeof(Record));
  std::memcpy(bytes.data(), &record, sizeof(Record));
  return bytes;
}

// A text of eight digits has its alpha first, and the alpha is dropped. In #12345678 the 12 goes,
// red is 34, green 56 and blue 78, and with red in the low byte that makes 0x00785634. A text that
// is no colour gives 0.
TEST(PatternBuilders, ColourTextsPackAsRedGreenBlueFromTheLowByte) {
  const std::vector<std::pair<const char*, uint32_t>> cases = {
      {"#FF0000", 0x000000FF},   {"#00FF00", 0x0000FF00},   {"#0000FF", 0x00FF0000},
      {"#ffff0000", 0x000000FF}, {"#ff0000ff", 0x00FF0000}, {"#12345678", 0x00785634},
      {"#808080", 0x00808080},   {"not a colour", 0},       {"", 0}};
  for (const auto& [text, packed] : cases) EXPECT_EQ(packPatternColor(text), packed) << text;
}

// Codes 0, 1 and 2 put the level into the red, green or blue byte. Codes outside that range, such
// as 7 and -1 here, are treated like 3 and fill all three.
TEST(PatternBuilders, MonochromeByChannelAndLevel) {
  struct Case {
    const char* name;
    int color, value;
    bool hideValue;
    Bytes bytes;
  };
  // x, y, width 256, height 64, then colour, grayValue, showValue + padding,
  // two reserved words.
  const Bytes head = {0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x01, 0, 0, 0x40, 0, 0, 0};
  const Bytes tail = {0, 0, 0, 0, 0, 0, 0, 0};
  // Each row holds the twelve bytes in the middle of the record: four of colour, four of
  // grayValue, then showValue with its padding. showValue is the inverse of the stored HideValue,
  // so hiding gives 0.
  const std::vector<Case> cases = {
      {"red 128", 0, 128, false, {0x80, 0, 0, 0, 0x80, 0, 0, 0, 1, 0, 0, 0}},
      {"green 255", 1, 255, false, {0, 0xFF, 0, 0, 0xFF, 0, 0, 0, 1, 0, 0, 0}},
      {"blue 128", 2, 128, false, {0, 0, 0x80, 0, 0x80, 0, 0, 0, 1, 0, 0, 0}},
      {"white 128", 3, 128, false, {0x80, 0x80, 0x80, 0, 0x80, 0, 0, 0, 1, 0, 0, 0}},
      {"code 7 is white, value hidden", 7, 1, true, {1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"code -1 is white", -1, 0, false, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
      // 300 = 0x12C: the colour takes its low byte, grayValue the whole.
      {"a stored 300 in blue", 2, 300, false, {0, 0, 0x2C, 0, 0x2C, 0x01, 0, 0, 1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    GrayPattern gray;
    gray.Color = c.color, gray.Value = c.value, gray.HideValue = c.hideValue;
    // The expected record is 16 + 12 + 8 = 36 bytes. The vectors compare by length as well, so a
    // record that grew or shrank fails even when the named fields are right.
    Bytes expected = head;
    expected.insert(expected.end(), c.bytes.begin(), c.bytes.end());
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(bytesOf(buildMonochrome(gray, 256, 64)), expected) << c.name;
  }
}

// The settings and the case list name left before right, but the record has right in byte 2 and
// left in byte 3. The rows with a single oblique line would catch a swap, which the defaults, with
// both on, would not.
TEST(PatternBuilders, GridLineKeepsRightObliqueBeforeLeftAndTheColourAtItsIndex) {
  struct Case {
    const char* name;
    bool horizontal, vertical, left, right;
    QStringList colors;
    int colorIndex, offset;
    Bytes bytes;
  };
  const QStringList defaults = {"#FF0000", "#00FF00", "#0000FF", "#FFFFFF"};
  // After the four flags come line width, distance, offset and colour, four bytes each. In the
  // second row, 5 is the offset and index 1 picks green, so the last four bytes are 0, 0xFF, 0, 0.
  // An empty list and an index past its end both give colour 0 and do not read outside the list.
  const std::vector<Case> cases = {
      {"defaults", true, true, true, true, defaults, 0, 0, {1, 1, 1, 1, 1, 0, 0,    0, 8, 0,
                                                            0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0}},
      {"left oblique only", false, false, true, false, defaults, 1, 5, {0, 0, 0, 1,    1, 0, 0,
                                                                        0, 8, 0, 0,    0, 5, 0,
                                                                        0, 0, 0, 0xFF, 0, 0}},
      {"right oblique only, a picked blue",
       false,
       false,
       false,
       true,
       {"#ff0000ff"},
       0,
       8,
       {0, 0, 1, 0, 1, 0, 0, 0, 8, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0xFF, 0}},
      {"no colour", true, false, false, false, {}, 0, 3, {1, 0, 0, 0, 1, 0, 0, 0, 8, 0,
                                                          0, 0, 3, 0, 0, 0, 0, 0, 0, 0}},
      {"an index past the list", false, true, false, false, {"#FFFFFF"}, 2, 0, {0, 1, 0, 0, 1, 0, 0,
                                                                                0, 8, 0, 0, 0, 0, 0,
                                                                                0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    GridPattern grid;
    grid.IsHorizontal = c.horizontal, grid.IsVertical = c.vertical;
    grid.IsLeftInclin = c.left, grid.IsRightInclin = c.right;
    EXPECT_EQ(bytesOf(buildGridLine(grid, c.colors, c.colorIndex, c.offset)), c.bytes) << c.name;
  }
  GridPattern wide;
  // Values wider than the defaults show the byte order and that nothing is cut: the distance 256
  // is 0x100, written 0, 1, 0, 0. The offset -1 passes through as four 0xFF bytes, and the empty
  // list gives colour 0.
  wide.LineWidth = 16, wide.GridDistance = 256;
  EXPECT_EQ(bytesOf(buildGridLine(wide, {}, 0, -1)),
            (Bytes{1, 1, 1, 1, 16, 0, 0, 0, 0, 1, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
}

// The record has four colour flags, then height, length, number of colours, offset and gray count.
// The length is the stretch times 256, and the number of colours is the sum of the flags.
TEST(PatternBuilders, StripesCountTheirColoursAndStretchBy256) {
  struct Case {
    const char* name;
    bool red, green, blue, white;
    int height, stretch, grayNum, offset;
    Bytes bytes;
  };
  // In the second row height 512 is 0, 2, 0, 0, the length is 4 x 256 = 1024, written 0, 4, 0, 0,
  // and two colours are on. The offset -1023 is 0xFFFFFC01, so its low byte 0x01 comes first. The
  // gray count 100 is passed on unchanged.
  const std::vector<Case> cases = {
      {"defaults", true, true, true, true, 16, 1, 256, 0, {1, 1, 1, 1, 16, 0, 0, 0, 0, 1, 0, 0,
                                                           4, 0, 0, 0, 0,  0, 0, 0, 0, 1, 0, 0}},
      {"red and white, stretch 4, a gray count off the list",
       true,
       false,
       false,
       true,
       512,
       4,
       100,
       -1023,
       {1, 0, 0, 1, 0, 2, 0, 0, 0, 4, 0, 0, 2, 0, 0, 0, 0x01, 0xFC, 0xFF, 0xFF, 100, 0, 0, 0}},
      {"no colour", false, false, false, false, 1, 2, 16, -1, {0,    0,    0,  0, 1,    0,
                                                               0,    0,    0,  2, 0,    0,
                                                               0,    0,    0,  0, 0xFF, 0xFF,
                                                               0xFF, 0xFF, 16, 0, 0,    0}},
      // 20000000 x 256 exceeds the int range: the length stops at its top.
      {"a huge stored stretch",
       false,
       true,
       false,
       false,
       16,
       20000000,
       256,
       0,
       {0, 1, 0, 0, 16, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    VittaPattern vitta;
    vitta.IsRed = c.red, vitta.IsGreen = c.green, vitta.IsBlue = c.blue, vitta.IsWhite = c.white;
    vitta.Height = c.height, vitta.StretchNum = c.stretch, vitta.GrayNum = c.grayNum;
    EXPECT_EQ(bytesOf(buildVitta(vitta, c.offset)), c.bytes) << c.name;
  }
}

// The colour does not come from the settings: the same white follows each mode. The mode is copied
// without a bound, so 5 arrives as 5, which is what the page sends when it loads such a stored
// value.
TEST(PatternBuilders, TheLatticeIsWhiteInTheStoredMode) {
  for (const auto& [mode, bytes] :
       std::vector<std::pair<int, Bytes>>{{0, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0}},
                                          {1, {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0}},
                                          {5, {5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0}}}) {
    BlurPattern blur;
    blur.ShowMode = mode;
    EXPECT_EQ(bytesOf(buildBlur(blur)), bytes) << mode;
  }
}

// The first four bytes are the phase. Byte 4 is ShowGrid, byte 7 the right oblique line and byte 8
// the left one. The offset starts at byte 16, ShowColor at byte 20 and the packed colour at byte
// 24.
TEST(PatternBuilders, AgeingCarriesPhaseFlagsOffsetAndTheShownColour) {
  struct Case {
    const char* name;
    bool left, right, showGrid, showColor;
    int phase;
    QStringList colors;
    int colorIndex, offset;
    Bytes bytes;
  };
  // The first row has both obliques on and could not reveal a swap, so the second turns only the
  // right one off. The two blue rows differ in text, eight digits against six, and must give equal
  // bytes. The last row has white in its list but asks for index 1, past the end, so the colour is
  // 0.
  const std::vector<Case> cases = {
      {"the grid, defaults", true, true, true, true, 1, {"#FF0000"}, 0, 3, {1,    0, 0, 0, 1, 1,
                                                                            1,    1, 1, 0, 0, 0,
                                                                            16,   0, 0, 0, 3, 0,
                                                                            0,    0, 1, 0, 0, 0,
                                                                            0xFF, 0, 0, 0}},
      {"left on and right off: byte 7 is 0, byte 8 is 1",
       true,
       false,
       true,
       true,
       1,
       {},
       0,
       0,
       {1, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"a picked blue",
       false,
       true,
       false,
       true,
       2,
       {"#FF0000", "#ff0000ff"},
       1,
       0,
       {2, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0xFF, 0}},
      {"the same blue in six digits",
       false,
       true,
       false,
       true,
       2,
       {"#0000FF"},
       0,
       0,
       {2, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0xFF, 0}},
      {"a text that is no colour", false, false, true, false, 2, {"#GG0000"}, 0, 0, {2, 0, 0,  0, 1,
                                                                                     1, 1, 0,  0, 0,
                                                                                     0, 0, 16, 0, 0,
                                                                                     0, 0, 0,  0, 0,
                                                                                     0, 0, 0,  0, 0,
                                                                                     0, 0, 0}},
      {"nothing, with an index past the list",
       false,
       false,
       false,
       false,
       0,
       {"#FFFFFF"},
       1,
       0,
       {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  // The fields not set here keep the defaults of AgeingPattern, which is why bytes 5 and 6 are 1
  // and byte 12 is 16 in each row.
  for (const Case& c : cases) {
    AgeingPattern ageing;
    ageing.IsLeftInclin = c.left, ageing.IsRightInclin = c.right;
    ageing.ShowGrid = c.showGrid, ageing.ShowColor = c.showColor;
    EXPECT_EQ(bytesOf(buildAgeing(ageing, c.phase, c.colors, c.colorIndex, c.offset)), c.bytes)
        << c.name;
  }
}

// The result holds the texts of the checked slots in the order the pointers are given, so eight
// slots give seven texts here. A position in the list therefore counts checked colours and not
// slots: the fifth slot is found at index 3.
TEST(PatternBuilders, CheckedColoursKeepTheirSlotOrder) {
  AgeingPattern a;  // the fourth slot is the only one unchecked
  EXPECT_EQ(
      checkedColorValues({&a.FirstColor, &a.SecondColor, &a.ThirdColor, &a.FourthColor,
                          &a.FifthColor, &a.SixthColor, &a.SeventhColor, &a.EighthColor}),
      (QStringList{"#FF0000", "#00FF00", "#0000FF", "#FFFFFF", "#00FFFF", "#FF00FF", "#000000"}));
  // With the first slot off too, both slots passed are unchecked, and the result is an empty list.
  a.FirstColor.IsChecked = false;
  EXPECT_EQ(checkedColorValues({&a.FirstColor, &a.FourthColor}), QStringList{});
}

}  // namespace
