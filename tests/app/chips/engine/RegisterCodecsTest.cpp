// The coded register fields: inverted check boxes, the split gamma code, the
// coupling coefficient as a table and as a count of clock periods, and the
// switch-with-list fields.
#include "chips/engine/RegisterCodecs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chips/engine/PanelFigures.h"

namespace {

using register_codecs::SwitchListCodec;

TEST(RegisterCodecs, CheckBoxBitPlainAndInverted) {
  EXPECT_EQ(register_codecs::checkBit(true, false), 1u);
  EXPECT_EQ(register_codecs::checkBit(false, false), 0u);
  EXPECT_EQ(register_codecs::checkBit(true, true), 0u);
  EXPECT_EQ(register_codecs::checkBit(false, true), 1u);
  EXPECT_TRUE(register_codecs::isChecked(1, false));
  EXPECT_FALSE(register_codecs::isChecked(1, true));
  EXPECT_TRUE(register_codecs::isChecked(0, true));
}

TEST(RegisterCodecs, GammaLevelSplitsIntoEighthsAndRemainder) {
  const std::pair<int, uint32_t> cases[] = {
      {0, 0x00},  {1, 0x90},  {5, 0xD0},  {7, 0xF0},  {8, 0x08},
      {13, 0xD8}, {16, 0x09}, {17, 0x99}, {31, 0xFA}, {32, 0x0B},
  };
  for (const auto& [level, code] : cases) {
    EXPECT_EQ(register_codecs::gammaCode(level), code) << level;
  }
  for (int level = 0; level <= 32; ++level) {
    const uint32_t code = register_codecs::gammaCode(level);
    EXPECT_EQ(register_codecs::gammaLevel(code), level) << level;
    EXPECT_EQ(register_codecs::gammaLevelFlagged(code), level) << level;
  }
}

TEST(RegisterCodecs, GammaDecodersDifferOnlyInTheRemainderFlag) {
  struct Case {
    uint32_t byte;
    int level;
    int flagged;
  };
  const Case cases[] = {
      // Remainder without its flag: counted by one decoder only.
      {0x50, 5, 0},
      {0x5A, 8 * 3 + 5, 8 * 3},
      // Eighths without their flag bit 3 count for neither.
      {0x07, 0, 0},
      {0x0F, 64, 64},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(register_codecs::gammaLevel(c.byte), c.level) << c.byte;
    EXPECT_EQ(register_codecs::gammaLevelFlagged(c.byte), c.flagged) << c.byte;
  }
}

TEST(RegisterCodecs, CouplingCoefficientTableBothWays) {
  const std::pair<int, int> table[] = {
      {5, 6},   {6, 8},   {7, 9},   {8, 11},  {9, 12},  {10, 14}, {11, 15}, {12, 17},
      {13, 18}, {14, 20}, {15, 21}, {16, 23}, {17, 24}, {18, 26}, {19, 27}, {20, 29},
  };
  for (const auto& [tenths, code] : table) {
    EXPECT_EQ(register_codecs::coefficientCode(tenths), code) << tenths;
    EXPECT_EQ(register_codecs::coefficientTenths(code), tenths) << code;
    // The spin box's value as it holds it, one decimal in double.
    EXPECT_EQ(register_codecs::tenthsOf(tenths / 10.0), tenths) << tenths;
  }
  for (const int outside : {-1, 0, 4, 21, 100}) {
    EXPECT_EQ(register_codecs::coefficientCode(outside), 6) << outside;
  }
  for (const int unknown : {0, 7, 10, 30, 31}) {
    EXPECT_EQ(register_codecs::coefficientTenths(unknown), 5) << unknown;
  }
}

TEST(RegisterCodecs, ClockCountIsWorkedInIntegersAndHeldToFiveBits) {
  struct Case {
    const char* what;
    int tenths;
    int megahertz;
    int factor;
    std::optional<int> count;
  };
  const Case cases[] = {
      // 0.7 x 0.4 x 25 - 1 = 6 exactly; in single precision it fell to 5.
      {"0.7 at 25 MHz", 7, 25, 0, 6},        {"0.5 at 31 MHz", 5, 31, 0, 5},
      {"factor 3 multiplies", 7, 25, 2, 20}, {"above 31 held", 20, 31, 7, 31},
      {"below 0 held", 5, 1, 0, 0},          {"no clock, no count", 7, 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(register_codecs::clockCount(c.tenths, c.megahertz, c.factor), c.count) << c.what;
  }
}

TEST(RegisterCodecs, ClockCoefficientStoreAndLoadOfWordFour) {
  // d = 2 in bits 0-2, count 30 in bits 3-7, 0x12 above, bits 16-31 set.
  const uint32_t word = 0xABCD12F2u;
  EXPECT_EQ(register_codecs::storeClockCoefficient(word, 0.7, 25), 0x000012A2u);
  EXPECT_EQ(register_codecs::storeClockCoefficient(word, 0.7, 0), 0x000012F2u);
  EXPECT_FLOAT_EQ(register_codecs::loadClockCoefficient(0x12A2u, 25), 0.7f);
  EXPECT_FLOAT_EQ(register_codecs::loadClockCoefficient(6u << 3, 25), 0.7f);
  // (30 + 1) / (3 x 10): the box holds it to 2.0 itself.
  EXPECT_FLOAT_EQ(register_codecs::loadClockCoefficient(word, 25), static_cast<float>(31 / 30.0));
  EXPECT_FLOAT_EQ(register_codecs::loadClockCoefficient(word, 0), 0.5f);
}

// What a store of any tenth of the box's range writes loads as a tenth that
// stores the same count again, at every clock factor and at clocks of the
// DCLK list (13, 22 and 31 MHz) where a count's least coefficient is seldom
// a tenth: an untouched box never changes the chip's count.
TEST(RegisterCodecs, AnUntouchedClockCoefficientKeepsItsCount) {
  for (int megahertz : {13, 22, 25, 31}) {
    for (uint32_t factor = 0; factor < 8; ++factor) {
      for (int tenths = 5; tenths <= 20; ++tenths) {
        const uint32_t stored =
            register_codecs::storeClockCoefficient(factor, tenths / 10.0, megahertz);
        const float shown = register_codecs::loadClockCoefficient(stored, megahertz);
        // The box shows one decimal.
        const double boxed = std::round(double(shown) * 10.0) / 10.0;
        EXPECT_EQ(register_codecs::storeClockCoefficient(stored, boxed, megahertz), stored)
            << megahertz << " MHz, d " << factor << ", " << tenths << " tenths";
      }
    }
  }
  // 1.4 at 13 MHz stores count 6 (0x30), which shows as 1.4 again.
  EXPECT_FLOAT_EQ(register_codecs::loadClockCoefficient(6u << 3, 13), 1.4f);
}

class OneClock : public PanelFigures {
 public:
  int clkFreq(int dclkIndex) override { return dclkIndex == 3 ? 25000000 : 999999; }
};

TEST(RegisterCodecs, ClockInWholeMegahertzFromTheReplaceableFigures) {
  EXPECT_EQ(register_codecs::wholeMegahertz(31700000), 31);
  EXPECT_EQ(register_codecs::wholeMegahertz(1000000), 1);
  EXPECT_EQ(register_codecs::wholeMegahertz(999999), 0);
  EXPECT_EQ(register_codecs::wholeMegahertz(-5), 0);
  OneClock clock;
  ScopedPanelFigures scope(clock);
  EXPECT_EQ(register_codecs::dclkWholeMegahertz(3), 25);
  EXPECT_EQ(register_codecs::dclkWholeMegahertz(4), 0);
}

TEST(RegisterCodecs, SwitchWithListSharesOneCode) {
  const SwitchListCodec energy{1, false};
  const SwitchListCodec refresh{2, true};
  EXPECT_FALSE(register_codecs::switchListOf(energy, 0).checked);
  EXPECT_EQ(register_codecs::switchListOf(energy, 3).index, 2);
  EXPECT_TRUE(register_codecs::switchListOf(refresh, 1).checked);
  EXPECT_EQ(register_codecs::switchListOf(refresh, 1).index, -1);

  EXPECT_EQ(register_codecs::switchListCode(energy, false, 2), 0u);
  EXPECT_EQ(register_codecs::switchListCode(energy, true, 2), 3u);
  EXPECT_EQ(register_codecs::switchListCode(energy, true, -1), std::nullopt);
  EXPECT_EQ(register_codecs::switchListCode(refresh, true, 1), 3u);
  // A refresh code of 1 loads as no item and is written again as 1.
  EXPECT_EQ(register_codecs::switchListCode(refresh, true, -1), 1u);
  EXPECT_EQ(register_codecs::switchListCode(refresh, false, -1), 0u);
}

}  // namespace
