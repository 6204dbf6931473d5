// The HX8863 family's PLL ratios by DCLK band and mode, kept as divider
// codes in word 8, and its refresh-times multiple kept as a code in word 4.
#include <gtest/gtest.h>

#include <array>

#include "app/corelink/RyxCoreAPI.h"
#include "chips/hx8863/HX8863Codecs.h"

using chip_codecs::FieldValue;
using chip_codecs::RatioContext;
using chip_kernels::BitRange;

namespace {

// One sample frequency inside each band. The limits themselves, 8000000 and 16000000, are tested
// from both sides in ListsFollowTheBandAndTheMode.
constexpr int kLowHz = 7916666;      // "7.9"
constexpr int kMiddleHz = 13194444;  // "13.2"
constexpr int kHighHz = 31666666;    // "31.7"

// The text alone does not identify a row. "2.5" is in all three bands with different codes: 10 /
// (1 x 4) in the low, 10 / (2 x 2) in the middle and 10 / (4 x 1) in the high one.
struct Ratio {
  int hz;
  const char* text;
  int preCode;
  int postCode;
  int loopCode;
};

// The chip's table: M / (N x P), N 1, 2, 4 by band; codes of N and P are
// 1 -> 0, 2 -> 1, 4 -> 2; the loop code is M - 9.
const Ratio kRatios[] = {
    {kLowHz, "2.5", 0, 2, 1},     {kLowHz, "4", 0, 2, 7},      {kLowHz, "5", 0, 1, 1},
    {kLowHz, "8", 0, 1, 7},       {kLowHz, "10", 0, 0, 1},     {kLowHz, "12", 0, 0, 3},
    {kMiddleHz, "1.25", 1, 2, 1}, {kMiddleHz, "2.5", 1, 1, 1}, {kMiddleHz, "4", 1, 1, 7},
    {kMiddleHz, "5", 1, 0, 1},    {kMiddleHz, "6", 1, 0, 3},   {kMiddleHz, "8", 1, 0, 7},
    {kHighHz, "1.25", 2, 1, 1},   {kHighHz, "2", 2, 1, 7},     {kHighHz, "2.5", 2, 0, 1},
    {kHighHz, "4", 2, 0, 7},
};

// Vectors compare element by element, so the codec must return the fields in this order:
// pre-divider, post-divider, loop.
std::vector<FieldValue> pllFields(int preCode, int postCode, int loopCode) {
  return {
      {8, BitRange{7, 6}, preCode}, {8, BitRange{5, 4}, postCode}, {8, BitRange{3, 1}, loopCode}};
}

// A red table whose word 8 holds the codes among set bits 15-8 and 0, and
// whose word 4 holds a refresh code among set bits.
struct Red {
  std::array<int32_t, 64> words{};
  // The filler 0x7FFF has ones in bits 7-6, a pre-divider code that no row uses, so a ratio read
  // from a wrong word decodes to nothing. The mask 0xFE keeps the caller's codes off bit 0 and the
  // high byte: word8(2, 0, 7) is 0x8E and is stored as 0xA58F.
  explicit Red(int word8, int refreshCode = 0) {
    words.fill(0x7FFF);
    words[8] = 0xA501 | (word8 & 0xFE);
    // 0xFFF3 leaves just bits 3-2 clear for the code, so code 2 gives 0xFFFB. A code above 3 would
    // be lost among the set bits.
    words[4] = static_cast<int32_t>(0xFFF3u | static_cast<uint32_t>(refreshCode << 2));
  }
  // The context points into this object's words, so the Red must outlive it. A temporary Red lasts
  // until the end of the full expression, which covers a decode call in the same statement but not
  // a context kept for later.
  RatioContext at(int hz, bool mode = false) const {
    return {.dclkHz = hz, .checked = mode, .red = words.data()};
  }
};

// Codes are not masked, so each must fit its field: 0-3 for the dividers, 0-7 for the loop.
int word8(int preCode, int postCode, int loopCode) {
  return (preCode << 6) | (postCode << 4) | (loopCode << 1);
}

QStringList texts(std::initializer_list<const char*> list) {
  QStringList out;
  for (const char* text : list) out << QLatin1String(text);
  return out;
}

TEST(HX8863Codecs, EveryRatioOfEveryBandEncodesToItsCodesAndDecodesBack) {
  const auto& codec = hx8863::gclkRatio();
  for (const Ratio& r : kRatios) {
    SCOPED_TRACE(testing::Message() << r.hz << " " << r.text);
    // The mode narrows the offered list only. "4" in the low band is not offered with the mode
    // off, yet must still encode and decode.
    for (const bool mode : {false, true}) {
      EXPECT_EQ(codec.encode(QLatin1String(r.text), {.dclkHz = r.hz, .checked = mode}),
                pllFields(r.preCode, r.postCode, r.loopCode));
      EXPECT_EQ(codec.decode(Red(word8(r.preCode, r.postCode, r.loopCode)).at(r.hz, mode)),
                QLatin1String(r.text));
    }
  }
}

// The cases sit on both sides of each limit, and 0 Hz counts as the low band. The order of the
// items is compared too.
TEST(HX8863Codecs, ListsFollowTheBandAndTheMode) {
  struct Case {
    int hz;
    QStringList off;
    QStringList on;
  };
  const Case cases[] = {
      {kLowHz, texts({"2.5", "5", "10"}), texts({"2.5", "4", "5", "8", "10", "12"})},
      {7999999, texts({"2.5", "5", "10"}), texts({"2.5", "4", "5", "8", "10", "12"})},
      {0, texts({"2.5", "5", "10"}), texts({"2.5", "4", "5", "8", "10", "12"})},
      {8000000, texts({"1.25", "2.5", "5"}), texts({"1.25", "2.5", "4", "5", "6", "8"})},
      {15999999, texts({"1.25", "2.5", "5"}), texts({"1.25", "2.5", "4", "5", "6", "8"})},
      {16000000, texts({"1.25", "2.5"}), texts({"1.25", "2", "2.5", "4"})},
      {kHighHz, texts({"1.25", "2.5"}), texts({"1.25", "2", "2.5", "4"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hz);
    EXPECT_EQ(hx8863::gclkRatio().items({.dclkHz = c.hz, .checked = false}), c.off);
    EXPECT_EQ(hx8863::gclkRatio().items({.dclkHz = c.hz, .checked = true}), c.on);
  }
  EXPECT_TRUE(hx8863::gclkRatio().initialItems().isEmpty());
}

TEST(HX8863Codecs, TheBandOfEachDclkIndexComesFromTheCoresFrequency) {
  RyxCoreAPI& core = RyxCoreAPI::instance();
  // Frequency falls as the index rises: 0-4 are high, 5-13 middle and 14-30 low.
  for (int index = 0; index <= 30; ++index) {
    SCOPED_TRACE(index);
    const hx8863::Band expected = index <= 4    ? hx8863::Band::High
                                  : index <= 13 ? hx8863::Band::Middle
                                                : hx8863::Band::Low;
    EXPECT_EQ(hx8863::bandOf(core.getClkFreq(index)), expected);
  }
  // A stored index past the list ("no item" saved as 255) is "13.2".
  EXPECT_EQ(hx8863::bandOf(core.getClkFreq(-1)), hx8863::Band::Middle);
  EXPECT_EQ(hx8863::bandOf(core.getClkFreq(31)), hx8863::Band::Middle);
  EXPECT_EQ(hx8863::bandOf(core.getClkFreq(255)), hx8863::Band::Middle);
}

// A QString() compares equal to any empty string, so this checks for empty text, not for a null
// string.
TEST(HX8863Codecs, CodeSetsOfNoRowOfTheBandDecodeToNothing) {
  struct Case {
    int hz;
    int word;
  };
  const Case cases[] = {
      // Pre- or post-divider code 3.
      {kLowHz, word8(3, 0, 1)},
      {kMiddleHz, word8(1, 3, 1)},
      // Loop codes other than 1, 3 and 7.
      {kLowHz, word8(0, 0, 0)},
      {kLowHz, word8(0, 0, 2)},
      {kMiddleHz, word8(1, 0, 5)},
      // Another band's pre-divider.
      {kLowHz, word8(1, 0, 1)},
      {kHighHz, word8(1, 0, 1)},
      // A pair the band does not list: 12 / (4 x 1).
      {kHighHz, word8(2, 0, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hz << " " << c.word);
    for (const bool mode : {false, true})
      EXPECT_EQ(hx8863::gclkRatio().decode(Red(c.word).at(c.hz, mode)), QString());
  }
  // Only the low byte counts: bits 15-8 and 0 set around a valid code set.
  Red red(word8(2, 0, 7));
  // Turns 0xA58F into 0xFF8F. The low byte still holds codes 2, 0 and 7, which is 16 / (4 x 1) =
  // 4.
  red.words[8] |= 0x7F01;
  EXPECT_EQ(hx8863::gclkRatio().decode(red.at(kHighHz)), QLatin1String("4"));
}

// "10", "1.25" and "2" are rows of other bands, so the search must stay within the band of the
// given frequency. An empty result means there is no field to write.
TEST(HX8863Codecs, ATextOfNoRowOfTheBandEncodesNothing) {
  struct Case {
    int hz;
    const char* text;
  };
  const Case cases[] = {{kHighHz, "10"}, {kLowHz, "1.25"}, {kMiddleHz, "2"},
                        {kLowHz, ""},    {kLowHz, "abc"},  {kMiddleHz, "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(hx8863::gclkRatio().encode(QLatin1String(c.text), {.dclkHz = c.hz}).empty());
  }
  // By value: "5.0" is the row of "5".
  EXPECT_EQ(hx8863::gclkRatio().encode(QStringLiteral("5.0"), {.dclkHz = kMiddleHz}),
            pllFields(1, 0, 1));
}

// The multiple is 1 shifted left by the code. With the mode off the list lacks "1" and "2", but
// codes 0 and 1 still decode to them.
TEST(HX8863Codecs, RefreshTimesByModeAndCode) {
  const auto& codec = hx8863::refreshTimes();
  EXPECT_EQ(codec.items({.checked = false}), texts({"4", "8"}));
  EXPECT_EQ(codec.items({.checked = true}), texts({"1", "2", "4", "8"}));
  EXPECT_TRUE(codec.initialItems().isEmpty());
  const char* byCode[] = {"1", "2", "4", "8"};
  for (int code = 0; code < 4; ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(codec.decode(Red(0, code).at(kLowHz)), QLatin1String(byCode[code]));
    EXPECT_EQ(codec.encode(QLatin1String(byCode[code]), {}),
              (std::vector<FieldValue>{{4, BitRange{3, 2}, code}}));
  }
  // Unlike the ratio, an unknown text still yields a field here, with code 0, the code of "1".
  for (const char* other : {"", "16", "3", "x"}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(codec.encode(QLatin1String(other), {}),
              (std::vector<FieldValue>{{4, BitRange{3, 2}, 0}}));
  }
}

}  // namespace
