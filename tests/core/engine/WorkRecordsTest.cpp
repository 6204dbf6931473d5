/*
 * Checks that SetDefaults gives a clock record its fixed starting values and that Clear zeroes a
 * timing record.
 */
#include <gtest/gtest.h>

#include "core/engine/BitTiming.h"
#include "core/engine/ClockParam.h"

namespace {

TEST(ClockParam, DefaultsOfANewDisplay) {
  StructClockParam c;
  c.SetDefaults();
  EXPECT_EQ(c.bShiftChip, 1);
  EXPECT_EQ(c.bPwmChip, 0);
  EXPECT_EQ(c.uDclkLow, 6);
  EXPECT_EQ(c.uBitCount, 16);
  EXPECT_EQ(c.uChannels, 16);
  EXPECT_EQ(c.uLatchMode, 13);
  EXPECT_EQ(c.uCode1Pattern, 4095);
  EXPECT_EQ(c.tbl_optM[2], 239);
  EXPECT_EQ(c.tbl_optM[6], 153);
  EXPECT_EQ(c.uSignalMask, 0x6481);
  EXPECT_EQ(c.uSignalMask3, 1024);
  EXPECT_EQ(c.uOptN, 3088);
  EXPECT_EQ(c.uOptO, 12);
}

TEST(BitTiming, ClearZeroesEveryField) {
  StructBitTiming t;
  t.nUnit = 5;
  // Entry 255 is set and then read on its own, so a Clear that stopped short of it would show even
  // if the comparison missed the table.
  t.tbl_sliceBit[255] = 9;
  t.Clear();
  EXPECT_EQ(t, StructBitTiming{});
  EXPECT_EQ(t.tbl_sliceBit[255], 0);
}

}  // namespace
