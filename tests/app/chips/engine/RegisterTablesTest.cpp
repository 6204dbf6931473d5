// The editors' working words: the copy of the record's tables, fields over
// several bit runs, and the advanced page's text of a word and its parse.
#include "chips/engine/RegisterTables.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "chips/engine/ChipKernels.h"
#include "vantor/VantorRecords.h"

namespace {

using chip_kernels::BitRange;
using chip_kernels::BitRuns;
using register_tables::Colour;
using register_tables::WorkingTables;

// Mixes values a 16-bit or signed copy would spoil: bit 31 in red, bits above 15 in green,
// negative numbers in blue. The words go out through copiedFrom and back through copyInto, so a
// loss in either direction shows.
TEST(RegisterTables, CopyMovesEveryWordOfEveryColourBitForBit) {
  StructDispParam disp{};
  for (int i = 0; i < 64; ++i) {
    // Bit 31 set in every red word, words above 0xFFFF in green.
    disp.tbl_DriverRegRed[i] = static_cast<int32_t>(0x80000000u | static_cast<uint32_t>(i));
    disp.tbl_DriverRegGreen[i] = 0x10000 * (i + 1) + 0x2A;
    // Negative from index 1 on. The working tables hold the same bits as unsigned, so -1 at index
    // 1 must read 0xFFFFFFFF.
    disp.tbl_DriverRegBlue[i] = -i;
  }
  WorkingTables tables = WorkingTables::copiedFrom(disp);
  EXPECT_EQ(tables.of(Colour::Red)[0], 0x80000000u);
  EXPECT_EQ(tables.of(Colour::Red)[63], 0x8000003Fu);
  EXPECT_EQ(tables.of(Colour::Green)[1], 0x0002002Au);
  EXPECT_EQ(tables.of(Colour::Blue)[1], 0xFFFFFFFFu);

  // One word is changed between the two copies, so the way back must deliver the edited table and
  // not merely the values it was filled from.
  tables.of(Colour::Green)[5] = 0x1234;
  // Starts zeroed and not as a copy of disp, so a non-zero word that copyInto skipped would be
  // caught.
  StructDispParam back{};
  tables.copyInto(back);
  for (int i = 0; i < 64; ++i) {
    EXPECT_EQ(back.tbl_DriverRegRed[i], disp.tbl_DriverRegRed[i]) << i;
    EXPECT_EQ(back.tbl_DriverRegBlue[i], disp.tbl_DriverRegBlue[i]) << i;
    if (i != 5) {
      EXPECT_EQ(back.tbl_DriverRegGreen[i], disp.tbl_DriverRegGreen[i]) << i;
    }
  }
  EXPECT_EQ(back.tbl_DriverRegGreen[5], 0x1234);
}

// The value's bits are dealt out to the runs in the order listed, lowest bits first. In the first
// row 0x3F gives 0xF to bits 3-0 and the remaining 0b11 to bits 9-8, which makes 0x30F, while the
// word's upper 0xFFFF is dropped.
TEST(RegisterFields, RunsJoinLowRunFirstAndWritesKeepOnlyTheLowHalf) {
  struct Case {
    const char* what;
    uint32_t word;
    BitRuns field;
    uint32_t value;
    uint32_t expected;
  };
  // The order of the runs counts, not their position. In the last row 0x5 is 0b101: bit 0 gets 1,
  // bit 15 gets 0 and bit 8 gets 1, hence 0x0101. In the third, 0x7F is cut to 0b111 and lands in
  // bits 1, 0 and 5 as 0x23.
  const Case cases[] = {
      {"two runs, low nibble then bits 8-9", 0xFFFF0000u, {{3, 0}, {9, 8}}, 0x3F, 0x0000030Fu},
      {"two runs cleared, others kept", 0x0000FFFFu, {{3, 0}, {9, 8}}, 0, 0x0000FCF0u},
      {"value cut to the width of three bits", 0, {{1, 0}, {5, 5}}, 0x7F, 0x00000023u},
      {"one run in the middle", 0x8000A5A5u, {{7, 4}}, 0x3, 0x0000A535u},
      {"three runs", 0, {{0, 0}, {15, 15}, {8, 8}}, 0x5, 0x00000101u},
  };
  for (const Case& c : cases) {
    const uint32_t written = chip_kernels::writeField(c.word, c.field, c.value);
    EXPECT_EQ(written, c.expected) << c.what;
    // Reading back gives the value cut to the field's total width, so 0x7F in a three-bit field
    // comes back as 7.
    EXPECT_EQ(chip_kernels::readField(written, c.field), c.value & ((1u << c.field.width()) - 1u))
        << c.what;
  }
  // Reading ignores a sign and bits above the runs.
  EXPECT_EQ(chip_kernels::readField(0xFFFFFFFFu, BitRuns{{15, 15}, {0, 0}}), 3u);
}

// A value of -1 stands for a control with no current item. The write is then refused as a whole,
// so even the upper half stays, which a real write clears.
TEST(RegisterFields, AValueWithoutItemLeavesTheWholeWord) {
  uint32_t word = 0xABCD1234u;
  EXPECT_FALSE(chip_kernels::writeFieldIfShown(word, BitRuns{{3, 2}}, -1));
  EXPECT_EQ(word, 0xABCD1234u);
  EXPECT_TRUE(chip_kernels::writeFieldIfShown(word, BitRuns{{3, 2}}, 2));
  // The low nibble 4 is 0b0100; putting 2 into bits 3-2 makes it 0b1000, so 0x1234 becomes 0x1238
  // and 0xABCD goes.
  EXPECT_EQ(word, 0x00001238u);
}

TEST(RegisterFields, TableFieldsStayInsideTheTable) {
  register_tables::Table table = {};
  table[63] = 0xFFFF0001u;
  EXPECT_EQ(register_tables::readField(table, 63, BitRuns{{0, 0}}), 1u);
  // One index below the table, the first one past its end and one far beyond. Reading gives 0 and
  // writing returns false.
  for (const int outside : {-1, 64, 1000}) {
    EXPECT_EQ(register_tables::readField(table, outside, BitRuns{{0, 0}}), 0u) << outside;
    EXPECT_FALSE(register_tables::writeField(table, outside, BitRuns{{3, 0}}, 5)) << outside;
  }
  EXPECT_TRUE(register_tables::writeField(table, 63, BitRuns{{3, 0}}, 5));
  EXPECT_EQ(table[63], 0x00000005u);
  // Word 63 is the only one left non-zero, so none of the refused writes landed elsewhere in the
  // table.
  EXPECT_EQ(std::count(table.begin(), table.end(), 0u), 63);
}

// Bits 5-4 hold 1 in red, 2 in green and 0 in blue, so a reading of 1 can only come from red.
TEST(RegisterFields, ASharedControlReadsRedAndWritesAllThree) {
  WorkingTables tables;
  tables.red[10] = 0x0010;
  tables.green[10] = 0xFF20;
  tables.blue[10] = 0x12340000u;
  const chip_desc::Register energy{.word = 10, .bits = BitRange{5, 4}};
  EXPECT_EQ(register_tables::readShared(tables, 10, energy.bits), 1u);
  EXPECT_TRUE(register_tables::writeShared(tables, energy, 3));
  EXPECT_EQ(tables.red[10], 0x0030u);
  // Each colour keeps its own other low bits: green's 0xFF20 becomes 0xFF30 and is not overwritten
  // with red's word. Blue loses its upper 0x1234, as in any masked write.
  EXPECT_EQ(tables.green[10], 0xFF30u);
  EXPECT_EQ(tables.blue[10], 0x0030u);
  // No current item: all three keep their words.
  EXPECT_FALSE(register_tables::writeShared(tables, energy, -1));
  EXPECT_EQ(tables.green[10], 0xFF30u);
}

// A description's register field writes in its form into its word and its
// further word; a word outside the table holds nothing back.
TEST(RegisterFields, ARegisterWritesItsWordsInItsForm) {
  using chip_kernels::WriteForm;
  struct Case {
    const char* what;
    chip_desc::Register reg;
    int value;
    bool wrote;
    uint32_t word3;
    uint32_t word5;
  };
  // Word 3 starts as 0x12340030. Value 2 in bits 3-2 adds 8, giving 0x0038 masked or 0x12340038
  // with KeepHigh. When the value is -1 or the first word is 64, the further word 5 is left alone
  // too.
  const Case cases[] = {
      {"masked", {.word = 3, .bits = BitRange{3, 2}}, 2, true, 0x0038u, 0xABCD0000u},
      {"keep-high",
       {.word = 3, .bits = BitRange{3, 2}, .form = WriteForm::KeepHigh},
       2,
       true,
       0x12340038u,
       0xABCD0000u},
      {"further word",
       {.word = 3, .bits = BitRange{3, 2}, .form = WriteForm::KeepHigh, .alsoWord = 5},
       1,
       true,
       0x12340034u,
       0xABCD0004u},
      {"no item",
       {.word = 3, .bits = BitRange{3, 2}, .alsoWord = 5},
       -1,
       false,
       0x12340030u,
       0xABCD0000u},
      {"word outside",
       {.word = 64, .bits = BitRange{3, 2}, .alsoWord = 5},
       1,
       false,
       0x12340030u,
       0xABCD0000u},
  };
  for (const Case& c : cases) {
    register_tables::Table table = {};
    table[3] = 0x12340030u;
    table[5] = 0xABCD0000u;
    EXPECT_EQ(register_tables::writeRegister(table, c.reg, c.value), c.wrote) << c.what;
    EXPECT_EQ(table[3], c.word3) << c.what;
    EXPECT_EQ(table[5], c.word5) << c.what;
  }
}

// Short words are padded to four digits and longer ones grow up to eight. Bit 31 counts as a digit
// and not as a sign.
TEST(RegisterWordText, ShowsUnsignedUpperCaseHexOfAtLeastFourDigits) {
  const std::pair<uint32_t, const char*> cases[] = {
      {0x3F, "0x003F"},
      {0, "0x0000"},
      {0xA5C3, "0xA5C3"},
      {0x12345, "0x12345"},
      {0x80000000u, "0x80000000"},
      {0xFFFFFFFFu, "0xFFFFFFFF"},
  };
  for (const auto& [word, text] : cases) {
    EXPECT_EQ(register_tables::wordText(word), QString::fromLatin1(text)) << text;
  }
}

// Text that is no 32-bit hex number still gives a value, namely 0. Blanks around the number are
// dropped, but a sign or a blank after the prefix spoils it.
TEST(RegisterWordText, ParsesHexWithOrWithoutPrefixAndAnythingElseAsZero) {
  const std::pair<const char*, uint32_t> cases[] = {
      {"0xab12", 0xAB12},
      {"0xAB12", 0xAB12},
      {"0x", 0},
      {"0", 0},
      {"0x1", 1},
      {"  0x00FF  ", 0xFF},
      {"ffff", 0xFFFF},
      {"0X1F", 0x1F},
      {"0xFFFFFFFF", 0xFFFFFFFFu},
      {"0x80000000", 0x80000000u},
      {"0x100000000", 0},
      {"0xG1", 0},
      {"-1", 0},
      {"0x+1", 0},
      {"0x 12", 0},
      {"   ", 0},
  };
  for (const auto& [text, word] : cases) {
    const std::optional<uint32_t> parsed =
        register_tables::parseWordText(QString::fromLatin1(text));
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(*parsed, word) << text;
  }
  // A null QString is the one input here with no value at all; a string of blanks counts as 0.
  EXPECT_FALSE(register_tables::parseWordText(QString()).has_value());
}

TEST(RegisterWordText, EveryWordSurvivesItsText) {
  // Chosen around the edges where the text changes length or a sign could creep in: 0xFFFF and
  // 0x10000, 0x7FFFFFFF and 0x80000000.
  const uint32_t words[] = {0,          1,           0xFFFF,      0x10000,
                            0x7FFFFFFF, 0x80000000u, 0xDEADBEEFu, 0xFFFFFFFFu};
  for (const uint32_t word : words) {
    EXPECT_EQ(register_tables::parseWordText(register_tables::wordText(word)), word) << word;
  }
}

}  // namespace
