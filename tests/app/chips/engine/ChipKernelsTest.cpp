// The panels' shared arithmetic: register fields, the DCLK texts against the
// core's clock table, the DCLK band and the GCLK texts in single precision.
#include "chips/engine/ChipKernels.h"

#include <gtest/gtest.h>

#include "app/corelink/RyxCoreAPI.h"

namespace {

using chip_kernels::BitRange;
using chip_kernels::BitRuns;
using chip_kernels::WriteForm;

// One write: the word before, the field as high and low bit inclusive, the value, and the whole
// 32-bit word expected after, so a stray change outside the field fails too.
struct WriteCase {
  const char* what;
  uint32_t word;
  BitRange bits;
  int value;
  WriteForm form;
  uint32_t expected;
};

// For the first row, bits 13-12 of 0xFFFF are cleared to give 0xCFFF, then 1 shifted up by 12 is
// put in, giving 0xDFFF. A value too wide is cut to the field: 7 in bits 7-6 keeps 3 and gives
// 0xC0. WholeWord neither shifts nor masks, so 2 stays 2 although the field is one bit.
TEST(ChipKernels, WriteChangesOnlyTheFieldAndTheFormDecidesTheHighHalf) {
  const WriteCase cases[] = {
      {"two bits in the middle", 0x0000FFFF, {13, 12}, 1, WriteForm::Masked16, 0x0000DFFF},
      {"low nibble, others kept", 0x000012A5, {3, 0}, 0xC, WriteForm::Masked16, 0x000012AC},
      {"value wider than the field", 0x00000000, {7, 6}, 0x7, WriteForm::Masked16, 0x000000C0},
      {"masked write clears 16-31", 0xABCD0F0F, {2, 2}, 1, WriteForm::Masked16, 0x00000F0F},
      {"keep-high write keeps 16-31", 0xABCD0F0F, {2, 2}, 1, WriteForm::KeepHigh, 0xABCD0F0F},
      {"keep-high clears the field", 0xFFFFFFFF, {10, 10}, 0, WriteForm::KeepHigh, 0xFFFFFBFF},
      {"top register bit", 0x00000000, {15, 15}, 1, WriteForm::Masked16, 0x00008000},
      {"whole word", 0xFFFF1234, {0, 0}, 2, WriteForm::WholeWord, 0x00000002},
  };
  for (const WriteCase& c : cases) {
    // The signed overload runs first; the cast back to unsigned lets words with bit 31 set, such
    // as 0xABCD0F0F, compare bit for bit.
    const auto result = static_cast<uint32_t>(
        chip_kernels::writeField(static_cast<int32_t>(c.word), c.bits, c.value, c.form));
    EXPECT_EQ(result, c.expected) << c.what;
    // A register field of one run writes what its bit range writes.
    EXPECT_EQ(
        chip_kernels::writeField(c.word, BitRuns(c.bits), static_cast<uint32_t>(c.value), c.form),
        c.expected)
        << c.what;
  }
}

TEST(ChipKernels, RunsWriteInEachForm) {
  struct Case {
    const char* what;
    uint32_t word;
    BitRuns bits;
    uint32_t value;
    WriteForm form;
    uint32_t expected;
  };
  // The first run takes the value's lowest bits and the next run the bits above them. 5 is binary
  // 101, so 01 goes to bits 1-0 and the remaining 1 to bit 5, giving 0x21; the mask of both runs
  // is 0x23.
  const BitRuns split{{1, 0}, {5, 5}};
  const Case cases[] = {
      {"masked: both runs, 16-31 cleared", 0xABCD0000u, split, 0x7, WriteForm::Masked16, 0x23u},
      {"masked: other low bits kept", 0x0000FFFFu, split, 0x0, WriteForm::Masked16, 0xFFDCu},
      {"keep-high: 16-31 kept", 0xABCD0000u, split, 0x5, WriteForm::KeepHigh, 0xABCD0021u},
      {"whole word", 0xABCD1234u, split, 0x5, WriteForm::WholeWord, 0x5u},
  };
  for (const Case& c : cases)
    EXPECT_EQ(chip_kernels::writeField(c.word, c.bits, c.value, c.form), c.expected) << c.what;

  // A signed record word and an unsigned copy take the same bits; a box
  // without an item writes neither.
  int32_t record = static_cast<int32_t>(0xABCD0000u);
  uint32_t copy = 0xABCD0000u;
  // -1 is the index of a Qt combo box with no current item. Written as a value it would fill the
  // field with ones and give 0xABCD0023, so the call must refuse it and return false.
  EXPECT_FALSE(chip_kernels::writeFieldIfShown(record, split, -1, WriteForm::KeepHigh));
  EXPECT_FALSE(chip_kernels::writeFieldIfShown(copy, split, -1, WriteForm::KeepHigh));
  EXPECT_EQ(static_cast<uint32_t>(record), 0xABCD0000u);
  EXPECT_EQ(copy, 0xABCD0000u);
  EXPECT_TRUE(chip_kernels::writeFieldIfShown(record, split, 5, WriteForm::KeepHigh));
  EXPECT_TRUE(chip_kernels::writeFieldIfShown(copy, split, 5, WriteForm::KeepHigh));
  EXPECT_EQ(static_cast<uint32_t>(record), 0xABCD0021u);
  EXPECT_EQ(copy, 0xABCD0021u);
}

// 0xCF has 11 in bits 7-6 and 1111 in bits 3-0, hence 3 and 15.
TEST(ChipKernels, ReadShiftsTheFieldDownWithoutSign) {
  EXPECT_EQ(chip_kernels::readField(0x000000CF, {7, 6}), 3);
  EXPECT_EQ(chip_kernels::readField(0x000000CF, {3, 0}), 15);
  EXPECT_EQ(chip_kernels::readField(0x00002000, {13, 12}), 2);
  // A negative entry reads its bits, not a sign-extended value.
  EXPECT_EQ(chip_kernels::readField(static_cast<int32_t>(0x80008000u), {15, 14}), 2);
  // With all 32 bits set, the full 16-bit field must read as 65535, not as -1.
  EXPECT_EQ(chip_kernels::readField(-1, {15, 0}), 0xFFFF);
}

// Bits 3-2 of 0x1234 hold 1; writing 2 turns the low nibble from 4 to 8. The return value tells
// the caller whether anything was written.
TEST(ChipKernels, ABoxWithoutCurrentItemWritesNothing) {
  int32_t word = 0x1234;
  EXPECT_FALSE(chip_kernels::writeFieldIfShown(word, {3, 2}, -1, WriteForm::Masked16));
  EXPECT_EQ(word, 0x1234);
  EXPECT_TRUE(chip_kernels::writeFieldIfShown(word, {3, 2}, 2, WriteForm::Masked16));
  EXPECT_EQ(word, 0x1238);
}

TEST(ChipKernels, DclkTextsAreTheCoreClocksInMegahertz) {
  const QStringList& texts = chip_kernels::dclkTexts();
  // The size must hold before the loop, which indexes the list up to 30.
  ASSERT_EQ(texts.size(), 31);
  RyxCoreAPI& api = RyxCoreAPI::instance();
  for (int index = 0; index < 31; ++index) {
    const int hz = api.getClkFreq(index);
    // Dividing by 1e6 keeps the fraction that an integer division would drop: 31,666,666 Hz
    // becomes 31.7.
    EXPECT_EQ(texts[index], QString::number(hz / 1e6, 'f', 1)) << "index " << index;
    // Indexes 0 to 13 are the fast clocks.
    EXPECT_EQ(chip_kernels::inHighDclkBand(hz), index <= 13) << "index " << index;
  }
  EXPECT_EQ(texts.first(), QStringLiteral("31.7"));
  EXPECT_EQ(texts.last(), QStringLiteral("3.0"));
}

// Zero hertz falls in the low band like any other value under the limit.
TEST(ChipKernels, BandBoundaryIsEightMegahertzInclusive) {
  EXPECT_TRUE(chip_kernels::inHighDclkBand(8000000));
  EXPECT_FALSE(chip_kernels::inHighDclkBand(7999999));
  EXPECT_FALSE(chip_kernels::inHighDclkBand(0));
}

TEST(ChipKernels, GclkTextsInSinglePrecision) {
  struct Case {
    int hz;
    float factor;
    const char* text;
  };
  // The 0.75 row also depends on float rounding: the exact product is 23.7499995 MHz, which would
  // show 23.7, but the nearest float is 23.75 and shows 23.8.
  const Case cases[] = {
      {31666666, 1.0f, "31.7"},
      {13194444, 2.0f, "26.4"},
      // 19,791,666 Hz x 6 is 118.749996 MHz: in double it shows 118.7, but
      // the single-precision product rounds up to 118.75 and shows 118.8.
      {19791666, 6.0f, "118.8"},
      {31666666, 0.75f, "23.8"},
      {0, 4.0f, "0.0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(chip_kernels::gclkText(c.hz, c.factor), QLatin1String(c.text)) << c.hz;
}

// The arguments are hertz, a multiplier and a divisor: 13,194,444 x 4 / 2 is 26,388,888 Hz, shown
// as 26.4. The largest product here, 506,666,656, still fits a signed 32-bit integer.
TEST(ChipKernels, GclkTextFromAnIntegerProduct) {
  EXPECT_EQ(chip_kernels::gclkTextByProduct(31666666, 16, 1), QStringLiteral("506.7"));
  EXPECT_EQ(chip_kernels::gclkTextByProduct(13194444, 4, 2), QStringLiteral("26.4"));
  EXPECT_EQ(chip_kernels::gclkTextByProduct(31666666, 16, 4), QStringLiteral("126.7"));
}

// Text that does not parse as a whole gives 0: 2.5 is not cut to 2 as an integer, and a decimal
// comma is refused whatever the user's locale.
TEST(ChipKernels, TextsToNumbersInTheCLocale) {
  EXPECT_EQ(chip_kernels::textToInt(QStringLiteral("16384")), 16384);
  EXPECT_EQ(chip_kernels::textToInt(QStringLiteral("")), 0);
  EXPECT_EQ(chip_kernels::textToInt(QStringLiteral("2.5")), 0);
  EXPECT_FLOAT_EQ(chip_kernels::textToFloat(QStringLiteral("2.5")), 2.5f);
  EXPECT_FLOAT_EQ(chip_kernels::textToFloat(QStringLiteral("2,5")), 0.0f);
  EXPECT_FLOAT_EQ(chip_kernels::textToFloat(QStringLiteral("x")), 0.0f);
}

}  // namespace
