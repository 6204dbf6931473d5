// The ICN1065's GCLK divisions by DCLK band, kept as M in word 12 and N and
// P in word 13.
#include <gtest/gtest.h>

#include <array>

#include "app/corelink/RyxCoreAPI.h"
#include "chips/icn/ICN1065PllCodec.h"

using chip_codecs::FieldValue;
using chip_codecs::RatioContext;
using chip_kernels::BitRange;

namespace {

constexpr int kUpperHz = 8796296;  // "8.8"
constexpr int kLowerHz = 7916666;  // "7.9"

struct Division {
  const char* text;
  int m;
  int n;
};

// The chip's two tables, as its datasheet lists them.
const Division kUpper[] = {{"0.875", 7, 8}, {"1.0", 4, 4}, {"1.25", 5, 4}, {"1.5", 6, 4},
                           {"1.75", 7, 4},  {"2.0", 4, 2}, {"2.5", 5, 2},  {"3.0", 6, 2},
                           {"3.5", 7, 2},   {"4.0", 8, 2}};
const Division kLower[] = {{"1.0", 4, 4},  {"1.5", 6, 4},  {"2.0", 4, 2}, {"2.5", 5, 2},
                           {"3.0", 6, 2},  {"3.5", 7, 2},  {"4.0", 8, 2}, {"4.5", 9, 2},
                           {"5.0", 10, 2}, {"5.5", 11, 2}, {"6.0", 12, 2}};

std::vector<FieldValue> fields(int m, int n) {
  return {{12, BitRange{4, 0}, m}, {13, BitRange{4, 0}, n}, {13, BitRange{9, 8}, 1}};
}

// Red words 12 and 13 holding the fields among set bits that a decode
// must not see.
struct Red {
  std::array<int32_t, 64> words{};
  Red(int m, int n, int p) {
    words.fill(0x7FFF);
    words[12] = static_cast<int32_t>(0x7FE0 | m);
    words[13] = static_cast<int32_t>(0x7CE0 | (p << 8) | n);
  }
  RatioContext at(int hz) const { return {.dclkHz = hz, .red = words.data()}; }
};

template <size_t N>
QStringList textsOf(const Division (&table)[N]) {
  QStringList list;
  for (const Division& d : table) list << QLatin1String(d.text);
  return list;
}

TEST(ICN1065PllCodec, EveryDivisionOfBothBandsEncodesToItsDividersAndDecodesBack) {
  const auto& codec = icn1065::pll();
  const auto check = [&](int hz, const Division& d) {
    SCOPED_TRACE(testing::Message() << hz << " " << d.text);
    EXPECT_EQ(codec.encode(QLatin1String(d.text), {.dclkHz = hz}), fields(d.m, d.n));
    EXPECT_EQ(codec.decode(Red(d.m, d.n, 1).at(hz)), QLatin1String(d.text));
  };
  for (const Division& d : kUpper) check(kUpperHz, d);
  for (const Division& d : kLower) check(kLowerHz, d);
}

TEST(ICN1065PllCodec, TheListFollowsTheBandOfTheCoresFrequency) {
  const auto& codec = icn1065::pll();
  for (const int hz : {8000000, kUpperHz, 31666666})
    EXPECT_EQ(codec.items({.dclkHz = hz}), textsOf(kUpper)) << hz;
  for (const int hz : {7999999, kLowerHz, 0})
    EXPECT_EQ(codec.items({.dclkHz = hz}), textsOf(kLower)) << hz;
  RyxCoreAPI& core = RyxCoreAPI::instance();
  for (int index = 0; index <= 30; ++index)
    EXPECT_EQ(codec.items({.dclkHz = core.getClkFreq(index)}),
              index <= 13 ? textsOf(kUpper) : textsOf(kLower))
        << index;
  // A stored index past the list is "13.2", upper.
  EXPECT_EQ(codec.items({.dclkHz = core.getClkFreq(255)}), textsOf(kUpper));
}

TEST(ICN1065PllCodec, FieldsOfNoRowDecodeToNothing) {
  struct Case {
    int hz;
    int m;
    int n;
    int p;
    const char* text;  // "" for none
  };
  const Case cases[] = {
      // Zero fields count as 1: M = N = 1 is no row; P = 0 is P = 1.
      {kUpperHz, 0, 0, 0, ""},
      {kLowerHz, 0, 0, 0, ""},
      {kUpperHz, 4, 2, 0, "2.0"},
      {kLowerHz, 12, 2, 0, "6.0"},
      // P must be 1.
      {kUpperHz, 4, 2, 2, ""},
      {kLowerHz, 4, 2, 3, ""},
      // Pairs of the other band only.
      {kLowerHz, 7, 8, 1, ""},
      {kUpperHz, 12, 2, 1, ""},
      // Pairs of neither.
      {kUpperHz, 8, 4, 1, ""},
      {kUpperHz, 31, 31, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hz << " " << c.m << " " << c.n << " " << c.p);
    EXPECT_EQ(icn1065::pll().decode(Red(c.m, c.n, c.p).at(c.hz)), QLatin1String(c.text));
  }
}

TEST(ICN1065PllCodec, ATextOfNoRowOfTheBandEncodesOnes) {
  struct Case {
    int hz;
    const char* text;
  };
  const Case cases[] = {
      {kLowerHz, "0.875"}, {kLowerHz, "1.25"}, {kUpperHz, "6.0"},
      {kUpperHz, ""},      {kUpperHz, "x"},    {kUpperHz, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(icn1065::pll().encode(QLatin1String(c.text), {.dclkHz = c.hz}), fields(1, 1));
  }
  // Compared as numbers: "2" is the row of "2.0".
  EXPECT_EQ(icn1065::pll().encode(QStringLiteral("2"), {.dclkHz = kLowerHz}), fields(4, 2));
}

}  // namespace
