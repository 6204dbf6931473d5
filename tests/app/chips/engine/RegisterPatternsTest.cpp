// Values scattered over several words and pattern tables, on bare tables:
// both directions, the load rules for patterns no value stands for, and
// words and rows outside the tables.
#include "chips/engine/RegisterPatterns.h"

#include <gtest/gtest.h>

#include "chips/engine/RegisterCodecs.h"

namespace {

using chip_kernels::BitRange;
using chip_kernels::BitRuns;
using register_patterns::PatternMiss;
using register_patterns::PatternRow;
using register_patterns::PatternTable;
using register_patterns::Split;
using register_tables::Table;

// Value bits 0-2 in word 7 bits 5-7, value bits 3-4 in word 8 bits 4-5.
const Split kSplit = {.parts = {{7, BitRange{7, 5}}, {8, BitRange{5, 4}}}, .count = 2};

TEST(RegisterSplit, ValueBitsGoToTheirWordsAndBack) {
  struct Case {
    int value;
    uint32_t word7;
    uint32_t word8;
  };
  // Around the value bits the words hold 0xFFFF001F and 0x0000FFCF.
  const Case cases[] = {
      {0, 0x001F, 0xFFCF},  {1, 0x003F, 0xFFCF},    {7, 0x00FF, 0xFFCF},
      {8, 0x001F, 0xFFDF},  {22, 0x00DF, 0xFFEF},    // 10 110
      {31, 0x00FF, 0xFFFF}, {0x3F, 0x00FF, 0xFFFF},  // a sixth bit has no place
  };
  for (const Case& c : cases) {
    Table table = {};
    table[7] = 0xFFFF001Fu;
    table[8] = 0x0000FFCFu;
    EXPECT_TRUE(register_patterns::writeSplit(table, kSplit, c.value)) << c.value;
    EXPECT_EQ(table[7], c.word7) << c.value;
    EXPECT_EQ(table[8], c.word8) << c.value;
    EXPECT_EQ(register_patterns::readSplit(table, kSplit), static_cast<uint32_t>(c.value & 31))
        << c.value;
  }
  EXPECT_EQ(register_patterns::width(kSplit), 5);
}

TEST(RegisterSplit, NoValueAndWordsOutsideTheTableLeaveEverything) {
  Table table = {};
  table[7] = 0x1234;
  EXPECT_FALSE(register_patterns::writeSplit(table, kSplit, -1));
  EXPECT_EQ(table[7], 0x1234u);

  // The part past the table reads 0 and is never written; the other works.
  const Split outside = {.parts = {{64, BitRange{1, 0}}, {3, BitRange{1, 0}}}, .count = 2};
  table[3] = 0x3;
  EXPECT_EQ(register_patterns::readSplit(table, outside), 0x3u << 2);
  EXPECT_TRUE(register_patterns::writeSplit(table, outside, 0x6));
  EXPECT_EQ(table[3], 0x1u);
  const Split none = {.parts = {{-1, BitRange{1, 0}}}, .count = 1};
  EXPECT_FALSE(register_patterns::writeSplit(table, none, 1));
}

// Three items spread over w4.6 and w3.0; the fourth combination matches none.
const PatternRow kTwoWordRows[] = {{0, {1, 0}}, {1, {0, 0}}, {2, {0, 1}}};
PatternTable twoWords(PatternMiss miss, int missValue = 0) {
  return {.parts = {{4, BitRange{6, 6}}, {3, BitRange{0, 0}}},
          .partCount = 2,
          .rows = chip_desc::listOf(kTwoWordRows),
          .miss = miss,
          .missValue = missValue};
}

TEST(RegisterPattern, EveryRowBothWays) {
  const PatternTable pattern = twoWords(PatternMiss::KeepValue);
  struct Case {
    int value;
    uint32_t word4;
    uint32_t word3;
  };
  const Case cases[] = {{0, 0x0040, 0x0000}, {1, 0x0000, 0x0000}, {2, 0x0000, 0x0001}};
  for (const Case& c : cases) {
    Table table = {};
    table[4] = 0x8000BFBFu;  // bit 6 clear, others set
    table[3] = 0x0000FFFEu;
    EXPECT_TRUE(register_patterns::storePattern(table, pattern, c.value));
    EXPECT_EQ(table[4], 0xBFBFu | c.word4) << c.value;
    EXPECT_EQ(table[3], 0xFFFEu | c.word3) << c.value;
    const register_patterns::Loaded loaded = register_patterns::loadPattern(table, pattern);
    EXPECT_TRUE(loaded.changes);
    EXPECT_EQ(loaded.value, c.value);
  }
}

TEST(RegisterPattern, BitsWithoutARowFollowTheLoadRule) {
  Table table = {};
  table[4] = 0x0040;
  table[3] = 0x0001;  // both bits set: no row
  const register_patterns::Loaded keep =
      register_patterns::loadPattern(table, twoWords(PatternMiss::KeepValue));
  EXPECT_FALSE(keep.changes);
  const register_patterns::Loaded value =
      register_patterns::loadPattern(table, twoWords(PatternMiss::Value, 1));
  EXPECT_TRUE(value.changes);
  EXPECT_EQ(value.value, 1);
  const register_patterns::Loaded none =
      register_patterns::loadPattern(table, twoWords(PatternMiss::NoItem));
  EXPECT_TRUE(none.changes);
  EXPECT_EQ(none.value, -1);
}

// Storing item 0 zeroes all three bits and item n stores n + 3. Loading
// takes bits 4-5 and adds one if bit 6 is 1: patterns 1-3 thus show as
// item 0, yet no item ever stores them.
const PatternRow kCodeRows[] = {{0, {0}}, {1, {4}}, {2, {5}}, {3, {6}}, {4, {7}}};
const PatternRow kCodeAliases[] = {{0, {1}}, {0, {2}}, {0, {3}}};
const PatternTable kCode = {.parts = {{3, BitRange{6, 4}}},
                            .partCount = 1,
                            .rows = chip_desc::listOf(kCodeRows),
                            .alsoLoads = chip_desc::listOf(kCodeAliases)};

TEST(RegisterPattern, AliasesLoadButAreNeverWritten) {
  const int expected[8] = {0, 0, 0, 0, 1, 2, 3, 4};
  for (uint32_t bits = 0; bits < 8; ++bits) {
    Table table = {};
    table[3] = bits << 4 | 0x8F;
    const register_patterns::Loaded loaded = register_patterns::loadPattern(table, kCode);
    EXPECT_TRUE(loaded.changes) << bits;
    EXPECT_EQ(loaded.value, expected[bits]) << bits;
    register_patterns::storePattern(table, kCode, loaded.value);
    EXPECT_EQ(table[3], (bits >= 4 ? bits : 0u) << 4 | 0x8F) << bits;
  }
}

TEST(RegisterPattern, ValuesWithoutARowAndPartsOutsideTheTableWriteNothing) {
  Table table = {};
  table[3] = 0x70;
  for (const int value : {-1, 5, 31}) {
    EXPECT_FALSE(register_patterns::storePattern(table, kCode, value)) << value;
    EXPECT_EQ(table[3], 0x70u) << value;
  }
  // A row's surplus bits never reach beyond its part.
  const PatternRow wide[] = {{0, {0xFF}}};
  const PatternTable narrow = {
      .parts = {{5, BitRange{1, 0}}}, .partCount = 1, .rows = chip_desc::listOf(wide)};
  EXPECT_TRUE(register_patterns::storePattern(table, narrow, 0));
  EXPECT_EQ(table[5], 0x3u);
  EXPECT_EQ(register_patterns::loadPattern(table, narrow).value, 0);

  // A part count past the parts is held to them; a word past the table
  // reads 0, so only a row of zeros can match it, and is never written.
  const PatternRow rows[] = {{0, {1, 0, 0}}, {1, {0, 0, 0}}};
  const PatternTable outside = {.parts = {{5, BitRange{0, 0}}, {70, BitRange{3, 0}}},
                                .partCount = 9,
                                .rows = chip_desc::listOf(rows)};
  table[5] = 1;
  EXPECT_EQ(register_patterns::loadPattern(table, outside).value, 0);
  EXPECT_TRUE(register_patterns::storePattern(table, outside, 1));
  EXPECT_EQ(table[5], 0u);
}

// Two runs of one word decoded together: both bits or none.
TEST(RegisterPattern, RunsOfOneWordCountAsOnePattern) {
  const PatternRow rows[] = {{0, {0}}, {1, {3}}};
  const PatternTable both = {.parts = {{19, BitRuns(BitRange{2, 2}, BitRange{4, 4})}},
                             .partCount = 1,
                             .rows = chip_desc::listOf(rows),
                             .miss = PatternMiss::Value,
                             .missValue = 0};
  const std::pair<uint32_t, int> cases[] = {{0x00, 0}, {0x04, 0}, {0x10, 0}, {0x14, 1}, {0x1F, 1}};
  for (const auto& [word, value] : cases) {
    Table table = {};
    table[19] = word;
    EXPECT_EQ(register_patterns::loadPattern(table, both).value, value) << word;
  }
  Table table = {};
  table[19] = 0x04;
  register_patterns::storePattern(table, both, 0);
  EXPECT_EQ(table[19], 0u);
  register_patterns::storePattern(table, both, 1);
  EXPECT_EQ(table[19], 0x14u);
}

TEST(RegisterCodecs, InvertedNumberIsTheFieldsAllOnesLessTheValue) {
  struct Case {
    int value;
    int width;
    uint32_t bits;
  };
  const Case cases[] = {
      {0, 5, 31},
      {31, 5, 0},
      {10, 5, 21},
      {0, 4, 15},
      {15, 4, 0},
      {6, 4, 9},
      // Held to the field first.
      {40, 5, 0},
      {-1, 5, 31},
      {3, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(register_codecs::invertedNumber(c.value, c.width), c.bits)
        << c.value << " in " << c.width;
  // The same rule reads the bits back.
  for (int v = 0; v < 32; ++v)
    EXPECT_EQ(
        register_codecs::invertedNumber(static_cast<int>(register_codecs::invertedNumber(v, 5)), 5),
        static_cast<uint32_t>(v));
}

}  // namespace
