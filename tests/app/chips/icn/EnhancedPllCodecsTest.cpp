// The P / (M x N) PLL of two chips: each band's multiples under either
// Enhancement state, written as loop, pre- and post-divider fields and read
// back to the same text; the fallbacks; the lists by band and stored flag.
#include <gtest/gtest.h>

#include <array>

#include "app/corelink/RyxCoreAPI.h"
#include "chips/icn/EnhancedPllCodecs.h"

using chip_codecs::FieldValue;
using chip_codecs::RatioContext;
using chip_kernels::BitRange;

namespace {

// One clock on either side of the 8,000,000 Hz band border.
constexpr int kHigh = 10000000;
constexpr int kLow = 5000000;

// The multiple is p / (m x n). Here n is the divider itself, 1, 2 or 4, not the code stored for
// it.
struct Pmn {
  int p, m, n;
};

// One list text with its dividers for Enhancement off and on. "1.75" is 7 / (1 x 4) when off and 7
// / (4 x 1) when on; the filled-in on halves all have n = 1.
struct Entry {
  const char* text;
  Pmn off;
  Pmn on;
};

// As the chips' tables give them, band by band.
const Entry kIcn1065sLow[] = {
    {"1.75", {7, 1, 4}, {7, 4, 1}}, {"2", {8, 1, 4}, {4, 2, 1}},    {"2.5", {10, 1, 4}, {5, 2, 1}},
    {"3", {12, 1, 4}, {6, 2, 1}},   {"3.5", {7, 1, 2}, {7, 2, 1}},  {"4", {8, 1, 2}, {8, 2, 1}},
    {"4.5", {9, 1, 2}, {9, 2, 1}},  {"5", {10, 1, 2}, {10, 2, 1}},  {"5.5", {11, 1, 2}, {11, 2, 1}},
    {"6", {12, 1, 2}, {12, 2, 1}},  {"7", {7, 1, 1}, {7, 1, 1}},    {"8", {8, 1, 1}, {8, 1, 1}},
    {"9", {9, 1, 1}, {9, 1, 1}},    {"10", {10, 1, 1}, {10, 1, 1}},
};
// With Enhancement off, m is 2 throughout this band and 1 throughout the lower one.
const Entry kIcn1065sHigh[] = {
    {"0.875", {7, 2, 4}, {7, 8, 1}}, {"1", {8, 2, 4}, {4, 4, 1}},
    {"1.25", {10, 2, 4}, {5, 4, 1}}, {"1.5", {12, 2, 4}, {6, 4, 1}},
    {"1.75", {7, 2, 2}, {7, 4, 1}},  {"2", {8, 2, 2}, {4, 2, 1}},
    {"2.5", {10, 2, 2}, {5, 2, 1}},  {"3", {12, 2, 2}, {6, 2, 1}},
    {"3.5", {7, 2, 1}, {7, 2, 1}},   {"4", {8, 2, 1}, {8, 2, 1}},
    {"4.5", {9, 2, 1}, {9, 2, 1}},   {"5", {10, 2, 1}, {10, 2, 1}},
    {"5.5", {11, 2, 1}, {11, 2, 1}},
};
// Differs from the first chip's lower table only in its first row, "1.5" in place of "1.75".
const Entry kIcn2153sLow[] = {
    {"1.5", {6, 1, 4}, {6, 4, 1}}, {"2", {8, 1, 4}, {4, 2, 1}},    {"2.5", {10, 1, 4}, {5, 2, 1}},
    {"3", {12, 1, 4}, {6, 2, 1}},  {"3.5", {7, 1, 2}, {7, 2, 1}},  {"4", {8, 1, 2}, {8, 2, 1}},
    {"4.5", {9, 1, 2}, {9, 2, 1}}, {"5", {10, 1, 2}, {10, 2, 1}},  {"5.5", {11, 1, 2}, {11, 2, 1}},
    {"6", {12, 1, 2}, {12, 2, 1}}, {"7", {7, 1, 1}, {7, 1, 1}},    {"8", {8, 1, 1}, {8, 1, 1}},
    {"9", {9, 1, 1}, {9, 1, 1}},   {"10", {10, 1, 1}, {10, 1, 1}},
};
// The upper band of the second chip has one table per state.
const Entry kIcn2153sHighOff[] = {
    {"1", {8, 2, 4}, {}}, {"2", {8, 2, 2}, {}},  {"3", {12, 2, 2}, {}},
    {"4", {8, 2, 1}, {}}, {"5", {10, 2, 1}, {}}, {"5.5", {11, 2, 1}, {}},
};
// The off halves are left empty, so this table may only be checked with Enhancement on. It has no
// "5".
const Entry kIcn2153sHighOn[] = {
    {"1", {}, {1, 1, 1}}, {"2", {}, {2, 1, 1}},    {"3", {}, {3, 1, 1}},
    {"4", {}, {4, 1, 1}}, {"5.5", {}, {11, 2, 1}},
};

// The red words of a context; bits around the fields set.
struct Red {
  std::array<int32_t, 64> words{};
  // Bit 0 of 0x5A5A is clear, so the stored flag in word 35 reads as off until storeFlag sets it.
  Red() { words.fill(0x5A5A); }
  // Fills the bits above each field with ones, so a reader that forgets to mask gets a wrong
  // number: p = 7 is stored as 0xFFE7. p and m must fit in 0 to 31 and nCode in 0 to 3, or they
  // would alter those bits.
  void store(int p, int m, int nCode) {
    words[3] = static_cast<int32_t>(0xFFE0 | p);
    words[2] = static_cast<int32_t>(0xFFE0 | m);
    words[4] = static_cast<int32_t>(0xFFFC | nCode);
  }
  // Off is 0x7FFE rather than 0, so a test of the whole word instead of bit 0 would take it for
  // on.
  void storeFlag(bool on) { words[35] = on ? 1 : 0x7FFE; }
  // The context points into words, so this object must outlive it.
  RatioContext context(int hz, bool checked = false) const {
    return {.dclkHz = hz, .checked = checked, .red = words.data()};
  }
};

// Divider 4 is code 3, 2 is code 2 and 1 is code 1. Code 0 also reads back as 1 but is not
// written.
int code(int n) { return n == 4 ? 3 : n == 2 ? 2 : 1; }

// The comparison is by order too: loop, pre-divider, post-divider. {7, 1, 4} becomes 7 in word 3,
// 1 in word 2 and 3 in word 4.
std::vector<FieldValue> fields(Pmn d) {
  return {{3, BitRange{4, 0}, d.p}, {2, BitRange{4, 0}, d.m}, {4, BitRange{1, 0}, code(d.n)}};
}

template <size_t N>
QStringList textsOf(const Entry (&entries)[N]) {
  // Keeps the table's order, so the list checks cover order as well as content.
  QStringList texts;
  for (const Entry& e : entries) texts << QLatin1String(e.text);
  return texts;
}

// Every row of one band and state writes its dividers, and they read back
// to the row's text; a text the table lacks writes fallback.
template <size_t N>
void expectTable(const chip_codecs::RatioCodec& codec, const Entry (&entries)[N], int hz,
                 bool enhanced, Pmn fallback) {
  for (const Entry& e : entries) {
    SCOPED_TRACE(testing::Message() << e.text << (enhanced ? " on" : " off") << " at " << hz);
    const Pmn d = enhanced ? e.on : e.off;
    Red red;
    // The stored flag is off in this fresh context, so the enhanced dividers can only come from
    // the checked argument.
    EXPECT_EQ(codec.encode(QLatin1String(e.text), red.context(hz, enhanced)), fields(d));
    // Checks the table above rather than the codec: 7 / (2 x 4) must equal "0.875".
    EXPECT_FLOAT_EQ(static_cast<float>(d.p) / static_cast<float>(d.m * d.n),
                    QString::fromLatin1(e.text).toFloat());
    red.store(d.p, d.m, code(d.n));
    // The read-back depends on neither band nor flag.
    EXPECT_EQ(codec.decode(red.context(hz, enhanced)), QLatin1String(e.text));
    EXPECT_EQ(codec.decode(red.context(hz == kHigh ? kLow : kHigh, !enhanced)),
              QLatin1String(e.text));
  }
  Red red;
  // "2.0" misses although "2" is listed, because rows are matched by text and not by value.
  for (const char* miss : {"", "12", "2.0", "0.5"})
    EXPECT_EQ(codec.encode(QLatin1String(miss), red.context(hz, enhanced)), fields(fallback))
        << miss << (enhanced ? " on" : " off") << " at " << hz;
}

TEST(EnhancedPllCodecs, EveryRowOfEveryTableWritesItsDividersAndReadsBack) {
  const auto& icn1065s = enhanced_pll::icn1065s();
  // The fallback passed in each of these calls is the first row of its table for that state.
  expectTable(icn1065s, kIcn1065sLow, kLow, false, {7, 1, 4});
  expectTable(icn1065s, kIcn1065sLow, kLow, true, {7, 4, 1});
  expectTable(icn1065s, kIcn1065sHigh, kHigh, false, {7, 2, 4});
  expectTable(icn1065s, kIcn1065sHigh, kHigh, true, {7, 8, 1});
  const auto& icn2153s = enhanced_pll::icn2153s();
  expectTable(icn2153s, kIcn2153sLow, kLow, false, {6, 1, 4});
  expectTable(icn2153s, kIcn2153sLow, kLow, true, {6, 4, 1});
  expectTable(icn2153s, kIcn2153sHighOff, kHigh, false, {8, 2, 4});
  expectTable(icn2153s, kIcn2153sHighOn, kHigh, true, {1, 1, 1});
  // "5" is only in the plain upper table of the second chip.
  Red red;
  // The text falls back to the first row, "1", and not to the nearest multiple, "4" or "5.5".
  EXPECT_EQ(icn2153s.encode(QStringLiteral("5"), red.context(kHigh, true)), fields({1, 1, 1}));
}

TEST(EnhancedPllCodecs, ListsFollowTheBandAndTheStoredFlagNotTheCheckBox) {
  const auto& icn1065s = enhanced_pll::icn1065s();
  const auto& icn2153s = enhanced_pll::icn2153s();
  for (const bool stored : {false, true}) {
    for (const bool checked : {false, true}) {
      SCOPED_TRACE(testing::Message() << "stored " << stored << " checked " << checked);
      Red red;
      red.storeFlag(stored);
      EXPECT_EQ(icn1065s.items(red.context(kLow, checked)), textsOf(kIcn1065sLow));
      EXPECT_EQ(icn1065s.items(red.context(kHigh, checked)), textsOf(kIcn1065sHigh));
      EXPECT_EQ(icn2153s.items(red.context(kLow, checked)), textsOf(kIcn2153sLow));
      // The only list here that changes with the flag; "checked" must make no difference even when
      // it disagrees with the stored bit.
      EXPECT_EQ(icn2153s.items(red.context(kHigh, checked)),
                stored ? textsOf(kIcn2153sHighOn) : textsOf(kIcn2153sHighOff));
    }
  }
  // Without a context there is no band, so nothing can be listed yet.
  EXPECT_TRUE(icn1065s.initialItems().isEmpty());
  EXPECT_TRUE(icn2153s.initialItems().isEmpty());
}

TEST(EnhancedPllCodecs, TheBandBoundaryLiesBetweenTheListsIndexes13And14) {
  const auto& codec = enhanced_pll::icn1065s();
  // The clocks come from the core's own table, so a change there that moves an entry across the
  // border fails here.
  RyxCoreAPI& core = RyxCoreAPI::instance();
  Red red;
  for (int index = -1; index <= 31; ++index) {
    SCOPED_TRACE(index);
    // Beyond the list the core answers with 13,194,444 Hz: the upper band.
    const bool upper = index <= 13 || index == 31;
    EXPECT_EQ(codec.items(red.context(core.getClkFreq(index))),
              upper ? textsOf(kIcn1065sHigh) : textsOf(kIcn1065sLow));
  }
  // The border itself belongs to the upper band, and a clock of 0 counts as lower.
  EXPECT_EQ(codec.items(red.context(8000000)), textsOf(kIcn1065sHigh));
  EXPECT_EQ(codec.items(red.context(7999999)), textsOf(kIcn1065sLow));
  EXPECT_EQ(codec.items(red.context(0)), textsOf(kIcn1065sLow));
}

TEST(EnhancedPllCodecs, ReadBackCountsSmallDividersAsOneAndShowsSixDigits) {
  struct Case {
    int p, m, nCode;
    const char* text;
    int usedP, usedM, usedN;
  };
  // The text is computed, not looked up: 13 / (1 x 1) gives "13", which no table holds. P = 0
  // counts as 1, so {0, 2, 0} is 1 / (2 x 1) = "0.5", and 13 / 3 is cut to "4.33333".
  const Case cases[] = {
      {0, 0, 0, "1", 1, 1, 1},        {1, 1, 1, "1", 1, 1, 1},     {0, 2, 0, "0.5", 1, 2, 1},
      {7, 0, 3, "1.75", 7, 1, 4},     {7, 8, 1, "0.875", 7, 8, 1}, {8, 4, 0, "2", 8, 4, 1},
      {11, 2, 1, "5.5", 11, 2, 1},    {13, 1, 1, "13", 13, 1, 1},  {13, 3, 0, "4.33333", 13, 3, 1},
      {31, 31, 3, "0.25", 31, 31, 4}, {10, 1, 2, "5", 10, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p << " " << c.m << " " << c.nCode);
    Red red;
    red.store(c.p, c.m, c.nCode);
    EXPECT_EQ(enhanced_pll::icn2153s().decode(red.context(kHigh)), QLatin1String(c.text));
    const enhanced_pll::ReadBack back = enhanced_pll::readBack(red.words.data());
    // The raw values stay as stored, zeros included; only the used ones are raised to 1.
    EXPECT_EQ(back.rawP, c.p);
    EXPECT_EQ(back.rawM, c.m);
    EXPECT_EQ(back.rawN, c.nCode);
    EXPECT_EQ(back.used.p, c.usedP);
    EXPECT_EQ(back.used.m, c.usedM);
    // The used n is the divider, not the code: code 3 becomes 4, and code 0 becomes 1.
    EXPECT_EQ(back.used.n, c.usedN);
  }
}

}  // namespace
