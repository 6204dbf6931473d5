// The 24 GCLK multiples kept as PLL dividers, read back two ways: by the
// ratio the dividers give, and by the divider pair alone.
#include <gtest/gtest.h>

#include <array>

#include "chips/sm/PllMultipleCodecs.h"

using chip_codecs::FieldValue;
using chip_codecs::RatioContext;
using chip_kernels::BitRange;

namespace {

struct Multiple {
  const char* twoDecimals;
  const char* oneDecimal;
  int pre;
  int loop;
};

// Row by row as the chip's table gives them.
const Multiple kMultiples[] = {
    {"0.50", "0.5", 2, 1},   {"0.75", "0.75", 4, 3},  {"1.00", "1.0", 1, 1},
    {"1.25", "1.25", 4, 5},  {"1.50", "1.5", 2, 3},   {"1.75", "1.75", 4, 7},
    {"2.00", "2.0", 1, 2},   {"2.25", "2.25", 4, 9},  {"2.50", "2.5", 2, 5},
    {"2.75", "2.75", 4, 11}, {"3.00", "3.0", 1, 3},   {"3.25", "3.25", 4, 13},
    {"3.50", "3.5", 2, 7},   {"3.75", "3.75", 4, 15}, {"4.00", "4.0", 1, 4},
    {"4.25", "4.25", 4, 17}, {"4.50", "4.5", 2, 9},   {"5.00", "5.0", 1, 5},
    {"5.50", "5.5", 2, 11},  {"6.00", "6.0", 1, 6},   {"7.00", "7.0", 1, 7},
    {"8.00", "8.0", 1, 8},   {"9.00", "9.0", 1, 9},   {"10.00", "10.0", 1, 10},
};

std::vector<FieldValue> dividers(int pre, int loop, int postCode) {
  return {{4, BitRange{4, 0}, pre}, {5, BitRange{4, 0}, loop}, {6, BitRange{1, 0}, postCode}};
}

// Red words holding the fields (and set bits around them, which a decode
// must not see).
struct Red {
  std::array<int32_t, 64> words{};
  Red(int pre, int loop, int postCode) {
    words.fill(0x5A5A);
    words[4] = static_cast<int32_t>(0xFFE0 | pre);
    words[5] = static_cast<int32_t>(0xFFE0 | loop);
    words[6] = static_cast<int32_t>(0xFFFC | postCode);
  }
  RatioContext context() const { return {.dclkHz = 31666666, .red = words.data()}; }
};

TEST(PllMultipleCodecs, EveryMultipleEncodesToItsDividersAndReadsBackToItsOwnText) {
  const auto& byRatio = pll_multiples::byRatio();
  const auto& byPair = pll_multiples::byPair();
  QStringList twoDecimals;
  QStringList oneDecimal;
  for (const Multiple& m : kMultiples) {
    SCOPED_TRACE(m.twoDecimals);
    twoDecimals << QLatin1String(m.twoDecimals);
    oneDecimal << QLatin1String(m.oneDecimal);
    // Bands play no part: the lowest and highest DCLK give the same.
    for (const int hz : {3044871, 31666666}) {
      const RatioContext any{.dclkHz = hz};
      EXPECT_EQ(byRatio.encode(QLatin1String(m.twoDecimals), any), dividers(m.pre, m.loop, 0));
      EXPECT_EQ(byPair.encode(QLatin1String(m.oneDecimal), any), dividers(m.pre, m.loop, 1));
    }
    EXPECT_EQ(byRatio.decode(Red(m.pre, m.loop, 0).context()), QLatin1String(m.twoDecimals));
    EXPECT_EQ(byPair.decode(Red(m.pre, m.loop, 1).context()), QLatin1String(m.oneDecimal));
  }
  EXPECT_EQ(byRatio.initialItems(), twoDecimals);
  EXPECT_EQ(byRatio.items({}), twoDecimals);
  EXPECT_EQ(byPair.initialItems(), oneDecimal);
  EXPECT_EQ(byPair.items({}), oneDecimal);
}

TEST(PllMultipleCodecs, DividersReadBackByRatioAgainstByPair) {
  struct Case {
    int pre;
    int loop;
    int postCode;
    const char* byRatio;
    const char* byPair;
  };
  const Case cases[] = {
      // Zero fields count as 1.
      {0, 0, 0, "1.00", "1.0"},
      {0, 3, 0, "3.00", "3.0"},
      {2, 0, 0, "0.50", "0.5"},
      // Post-divider codes 0 and 1 divide by 1.
      {4, 3, 1, "0.75", "0.75"},
      // Post-dividers 2 and 4: a ratio of the list, but never a pair.
      {1, 3, 2, "1.50", "1.0"},
      {1, 4, 3, "1.00", "1.0"},
      {1, 10, 2, "5.00", "1.0"},
      // Pairs outside the table with a listed ratio.
      {2, 4, 0, "2.00", "1.0"},
      {2, 2, 1, "1.00", "1.0"},
      {4, 4, 0, "1.00", "1.0"},
      // Ratios no item shows.
      {3, 1, 0, "0.33", "1.0"},
      {31, 31, 3, "0.25", "1.0"},
      {1, 31, 0, "31.00", "1.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pre << " " << c.loop << " " << c.postCode);
    const Red red(c.pre, c.loop, c.postCode);
    EXPECT_EQ(pll_multiples::byRatio().decode(red.context()), QLatin1String(c.byRatio));
    EXPECT_EQ(pll_multiples::byPair().decode(red.context()), QLatin1String(c.byPair));
  }
}

TEST(PllMultipleCodecs, ATextOfNoRowWritesNothingByRatioAndTheSecondRowByPair) {
  for (const char* text : {"", "0.5", "1.0", "0.33", "10", "abc"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(pll_multiples::byRatio().encode(QLatin1String(text), {}).empty());
  }
  for (const char* text : {"", "0.50", "1.00", "10"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(pll_multiples::byPair().encode(QLatin1String(text), {}), dividers(4, 3, 1));
  }
}

}  // namespace
