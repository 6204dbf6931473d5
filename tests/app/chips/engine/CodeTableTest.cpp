// The code tables both description formats share: which item a loaded code
// selects and which code a saved item writes, with each table's rules for
// the codes and items it lacks.
#include <gtest/gtest.h>

#include "chips/engine/ChipDescription.h"

namespace {

using chip_desc::CodeTable;
using chip_desc::listOf;

const int kDivisions[] = {255, 128, 64, 32};
// A panel's table: an unknown code shows item 0, a box without an item
// saves the first code.
const CodeTable kWithMisses = {.codes = listOf(kDivisions), .loadMiss = 0, .saveMiss = 255};
// An editor's table as most are written: no item, and the bits kept.
const CodeTable kPlain = {.codes = listOf(kDivisions)};

TEST(ChipDescriptionCodeTable, LoadsAndSavesThroughTheTableAndItsMisses) {
  const struct {
    const CodeTable* table;
    int code;
    int item;
  } loads[] = {
      {&kWithMisses, 255, 0}, {&kWithMisses, 32, 3}, {&kWithMisses, 16, 0},
      {&kPlain, 64, 2},       {&kPlain, 16, -1},
  };
  for (const auto& c : loads) EXPECT_EQ(chip_desc::itemOfCode(*c.table, c.code), c.item) << c.code;

  const struct {
    const CodeTable* table;
    int item;
    int code;
  } saves[] = {
      {&kWithMisses, 1, 128}, {&kWithMisses, -1, 255}, {&kWithMisses, 4, 255},
      {&kPlain, 3, 32},       {&kPlain, -1, -1},       {&kPlain, 4, -1},
  };
  for (const auto& c : saves) EXPECT_EQ(chip_desc::codeOfItem(*c.table, c.item), c.code) << c.item;

  EXPECT_TRUE(chip_desc::carries(kPlain, 128));
  EXPECT_FALSE(chip_desc::carries(kPlain, 0));
}

}  // namespace
