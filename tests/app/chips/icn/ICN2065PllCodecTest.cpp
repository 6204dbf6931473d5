// The GCLK multiples of the PLL whose pre-divider follows the DCLK band:
// the band's list, every divider set read back, every text written.
#include <gtest/gtest.h>

#include <array>

#include "app/corelink/RyxCoreAPI.h"
#include "chips/icn/ICN2065PllCodec.h"

using chip_codecs::FieldValue;
using chip_codecs::RatioContext;
using chip_kernels::BitRange;

namespace {

// Checks the codec that turns a GCLK multiple into three PLL dividers and back, without a panel.
// The multiple is loop / (pre x post), and the DCLK decides the pre-divider: 1 below 8 MHz, 2 from
// there up. The two clocks here stand for those bands. Decoding takes the red words and the clock,
// encoding takes a text and the clock, and both fall back to the band's last item, "10" or "6",
// when nothing in its list fits.
constexpr int kLowHz = 7916666;    // "7.9"
constexpr int kHighHz = 31666666;  // "31.7"

// Register words holding one divider set: pre in bits 0-4 of word 4, loop in bits 0-4 of word 5,
// post code in bits 0-1 of word 6. The values are ORed in unmasked, so they must fit their fields.
struct Red {
  std::array<int32_t, 64> words{};
  // Set bits around the fields, which a decode must not see.
  Red(int pre, int loop, int postCode) {
    words.fill(0x5A5A);
    words[4] = static_cast<int32_t>(0xFFE0 | pre);
    words[5] = static_cast<int32_t>(0xFFE0 | loop);
    words[6] = static_cast<int32_t>(0xFFFC | postCode);
  }
  // The context points into this object's array, so it must not outlive it; a temporary Red lasts
  // until the end of the full expression, which covers the decode call.
  RatioContext at(int hz) const { return {.dclkHz = hz, .red = words.data()}; }
};

// The fields are expected in the order loop, pre, post, and the vector comparison is sensitive to
// it. The parameters start with loop, unlike Red's, which start with pre.
std::vector<FieldValue> dividers(int loop, int pre, int postCode) {
  return {{5, BitRange{4, 0}, loop}, {4, BitRange{4, 0}, pre}, {6, BitRange{1, 0}, postCode}};
}

const auto& codec = icn2065_pll::codec();

TEST(ICN2065PllCodec, EachBandListsItsMultiplesByTheCoresDclk) {
  const QStringList low{"1.75", "2",   "2.5", "3", "3.5", "4", "4.5",
                        "5",    "5.5", "6",   "7", "8",   "9", "10"};
  // Each high multiple is half the low one at the same position, because the pre-divider is 2
  // instead of 1.
  const QStringList high{"0.875", "1",   "1.25", "1.5", "1.75", "2",   "2.5",
                         "3",     "3.5", "4",    "4.5", "5",    "5.5", "6"};
  EXPECT_TRUE(codec.initialItems().isEmpty());
  // Indexes 0-13 of the DCLK list lie at or above 8 MHz; one past the list
  // either way takes the core's 13.2 MHz.
  for (int index = -1; index <= 31; ++index) {
    SCOPED_TRACE(index);
    // Index -1 and index 31 are outside the list and get the 13.2 MHz clock, which is in the high
    // band; indexes 14 to 30 are low.
    const bool high_band = index <= 13 || index == 31;
    EXPECT_EQ(codec.items({.dclkHz = RyxCoreAPI::instance().getClkFreq(index)}),
              high_band ? high : low);
  }
}

TEST(ICN2065PllCodec, EveryDividerSetReadsBackAsTheChipsTableSays) {
  struct Case {
    int loop;
    int post;  // as a divisor
    const char* low;
    const char* high;
  };
  // Quotients missing from the band's list show its last item: loop 9 with post 4 is 2.25 in the
  // low band, so "10", and 1.125 in the high band, so "6".
  const Case cases[] = {
      {7, 4, "1.75", "0.875"}, {7, 2, "3.5", "1.75"},  {7, 1, "7", "3.5"},   {8, 4, "2", "1"},
      {8, 2, "4", "2"},        {8, 1, "8", "4"},       {9, 4, "10", "6"},    {9, 2, "4.5", "6"},
      {9, 1, "9", "4.5"},      {10, 4, "2.5", "1.25"}, {10, 2, "5", "2.5"},  {10, 1, "10", "5"},
      {11, 4, "10", "6"},      {11, 2, "5.5", "6"},    {11, 1, "10", "5.5"}, {12, 4, "3", "1.5"},
      {12, 2, "6", "3"},       {12, 1, "10", "6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "N " << c.loop << " P " << c.post);
    // The field stores a divisor of 4 as code 3, while 1 and 2 are stored as they are.
    const int code = c.post == 4 ? 3 : c.post;
    EXPECT_EQ(codec.decode(Red(1, c.loop, code).at(kLowHz)), QLatin1String(c.low));
    EXPECT_EQ(codec.decode(Red(2, c.loop, code).at(kHighHz)), QLatin1String(c.high));
    // The other band's pre-divider gives the band's last item.
    EXPECT_EQ(codec.decode(Red(2, c.loop, code).at(kLowHz)), QLatin1String("10"));
    // The quotient alone is not enough: pre 1, loop 8 and post 4 give 2, which the high band
    // lists, yet the result is "6" because the pre-divider is not the band's.
    EXPECT_EQ(codec.decode(Red(1, c.loop, code).at(kHighHz)), QLatin1String("6"));
  }
  // No post-divider, a loop divider outside 7-12, zero fields.
  for (const auto& [pre, loop, code] :
       {std::array{1, 8, 0}, std::array{1, 6, 1}, std::array{1, 13, 2}, std::array{0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << pre << " " << loop << " " << code);
    EXPECT_EQ(codec.decode(Red(pre, loop, code).at(kLowHz)), QLatin1String("10"));
    // Doubling turns pre-divider 1 into the high band's 2, so in the first three sets only the
    // loop or post field is at fault; the zero set stays zero.
    EXPECT_EQ(codec.decode(Red(pre * 2, loop, code).at(kHighHz)), QLatin1String("6"));
  }
}

TEST(ICN2065PllCodec, EveryTextWritesItsDividersAndReadsBackToItself) {
  struct Case {
    int hz;
    const char* text;
    int loop;
    int pre;
    int postCode;
  };
  const Case cases[] = {
      {kLowHz, "1.75", 7, 1, 3},
      {kLowHz, "2", 8, 1, 3},
      {kLowHz, "2.5", 10, 1, 3},
      {kLowHz, "3", 12, 1, 3},
      {kLowHz, "3.5", 7, 1, 2},
      {kLowHz, "4", 8, 1, 2},
      {kLowHz, "4.5", 9, 1, 2},
      {kLowHz, "5", 10, 1, 2},
      {kLowHz, "5.5", 11, 1, 2},
      {kLowHz, "6", 12, 1, 2},
      {kLowHz, "7", 7, 1, 1},
      {kLowHz, "8", 8, 1, 1},
      {kLowHz, "9", 9, 1, 1},
      {kLowHz, "10", 10, 1, 1},
      {kHighHz, "0.875", 7, 2, 3},
      {kHighHz, "1", 8, 2, 3},
      {kHighHz, "1.25", 10, 2, 3},
      {kHighHz, "1.5", 12, 2, 3},
      {kHighHz, "1.75", 7, 2, 2},
      {kHighHz, "2", 8, 2, 2},
      {kHighHz, "2.5", 10, 2, 2},
      {kHighHz, "3", 12, 2, 2},
      {kHighHz, "3.5", 7, 2, 1},
      {kHighHz, "4", 8, 2, 1},
      {kHighHz, "4.5", 9, 2, 1},
      {kHighHz, "5", 10, 2, 1},
      {kHighHz, "5.5", 11, 2, 1},
      {kHighHz, "6", 12, 2, 1},
      // Texts the band does not list take its last item's dividers.
      {kLowHz, "", 10, 1, 1},
      {kLowHz, "0.875", 10, 1, 1},
      {kHighHz, "10", 12, 2, 1},
      {kHighHz, "7", 12, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hz << " " << c.text);
    // No red words are passed: the text and the clock alone determine the dividers. An unlisted
    // text still gets its own band's pre-divider, as "7" at the high clock writes 12, 2, 1.
    EXPECT_EQ(codec.encode(QLatin1String(c.text), {.dclkHz = c.hz}),
              dividers(c.loop, c.pre, c.postCode));
    // Texts outside the list are not expected to survive the round trip: "7" in the high band is
    // written as 12 / (2 x 1) and would read back as "6".
    if (*c.text && codec.items({.dclkHz = c.hz}).contains(QLatin1String(c.text))) {
      EXPECT_EQ(codec.decode(Red(c.pre, c.loop, c.postCode).at(c.hz)), QLatin1String(c.text));
    }
  }
}

}  // namespace
