// The 16 GCLK multiples kept as M and N in word 2, with the bit that says
// whether the GCLK runs above 50 MHz.
#include <gtest/gtest.h>

#include <array>

#include "chips/icn/ICN1065LPllCodec.h"

using chip_codecs::FieldValue;
using chip_codecs::RatioContext;
using chip_kernels::BitRange;

namespace {

struct Multiple {
  const char* text;
  int m;
  int n;
};

// In list order, as the chip's table gives them.
const Multiple kMultiples[] = {
    {"0.5", 1, 2}, {"1", 1, 1}, {"1.5", 3, 2}, {"2", 2, 1},   {"2.5", 5, 2},  {"3", 3, 1},
    {"3.5", 7, 2}, {"4", 4, 1}, {"4.5", 9, 2}, {"5", 5, 1},   {"5.5", 11, 2}, {"6", 6, 1},
    {"7", 7, 1},   {"8", 8, 1}, {"9", 9, 1},   {"10", 10, 1},
};

// The red table with word 2 holding low, its bits above 7 set so a decode
// must ignore them.
struct Red {
  std::array<int32_t, 64> words{};
  explicit Red(int low) {
    words.fill(0x5A5A);
    words[2] = static_cast<int32_t>(0xA500 | low);
  }
  RatioContext context(int hz = 10000000) const { return {.dclkHz = hz, .red = words.data()}; }
};

// Word 2's low byte after the encode's fields are laid over 0.
int lowByte(const std::vector<FieldValue>& fields) {
  int32_t word = 0;
  for (const FieldValue& f : fields) {
    EXPECT_EQ(f.word, 2);
    word = chip_kernels::writeField(word, f.bits, f.value, chip_kernels::WriteForm::Masked16);
  }
  return word;
}

TEST(ICN1065LPllCodec, EveryMultipleEncodesToItsByteAndReadsBackToItsOwnText) {
  const auto& codec = icn1065l_pll::codec();
  QStringList texts;
  for (const Multiple& m : kMultiples) {
    SCOPED_TRACE(m.text);
    texts << QLatin1String(m.text);
    const QString text = QLatin1String(m.text);
    // 1 MHz keeps every multiple at or below 50 MHz; 200 MHz puts them all
    // above.
    const int plain = m.m * 8 + m.n * 2;
    EXPECT_EQ(lowByte(codec.encode(text, Red(0).context(1000000))), plain);
    EXPECT_EQ(lowByte(codec.encode(text, Red(0).context(200000000))), plain + 1);
    EXPECT_EQ(codec.decode(Red(plain).context()), text);
    EXPECT_EQ(codec.decode(Red(plain + 1).context()), text) << "the GCLK bit plays no part";
  }
  EXPECT_EQ(codec.initialItems(), texts);
  EXPECT_EQ(codec.items(Red(0).context(1000000)), texts);
  EXPECT_EQ(codec.items(Red(0).context(31666666)), texts);
  // The table's own examples.
  EXPECT_EQ(lowByte(codec.encode(QStringLiteral("0.5"), Red(0).context(1000000))), 12);
  EXPECT_EQ(lowByte(codec.encode(QStringLiteral("10"), Red(0).context(100000000))), 83);
}

TEST(ICN1065LPllCodec, UnknownPairsReadAsTwoAndZeroOrOddFieldsCountAsOne) {
  const auto& codec = icn1065l_pll::codec();
  struct Case {
    int m;
    int nCode;
    const char* text;
  };
  const Case cases[] = {
      {12, 1, "2"}, {31, 1, "2"}, {13, 2, "2"}, {2, 2, "2"},  {4, 2, "2"}, {6, 2, "2"},
      {8, 2, "2"},  {10, 2, "2"}, {11, 1, "2"}, {11, 0, "2"}, {0, 1, "1"}, {0, 2, "0.5"},
      {0, 0, "1"},  {0, 3, "1"},  {5, 0, "5"},  {5, 3, "5"},  {9, 3, "9"}, {9, 2, "4.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "M " << c.m << " N code " << c.nCode);
    EXPECT_EQ(codec.decode(Red(c.m * 8 + c.nCode * 2).context()), QLatin1String(c.text));
  }
}

TEST(ICN1065LPllCodec, ATextOfNoRowWritesTwoAndTheGclkBitComparesTheShownText) {
  const auto& codec = icn1065l_pll::codec();
  // A box without an item has an empty text: the dividers of "2", GCLK 0.
  EXPECT_EQ(lowByte(codec.encode(QString(), Red(0).context(100000000))), 2 * 8 + 1 * 2);
  EXPECT_EQ(lowByte(codec.encode(QStringLiteral("2.0"), Red(0).context(1000000))), 2 * 8 + 1 * 2);
  struct Case {
    int hz;
    const char* text;
    int bit;
  };
  const Case cases[] = {
      // 50.0 is not above 50.
      {10000000, "5", 0},
      {10000000, "5.5", 1},
      // 49.99 MHz shows as "50.0".
      {9999000, "5", 0},
      {10020000, "5", 1},
      // 31,666,666 Hz ("31.7") x 2 = 63.3; 13,194,444 Hz ("13.2") x 3.5 = 46.2.
      {31666666, "2", 1},
      {13194444, "3.5", 0},
      {13194444, "4", 1},
      {0, "10", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hz << " x " << c.text);
    EXPECT_EQ(lowByte(codec.encode(QLatin1String(c.text), Red(0).context(c.hz))) & 1, c.bit);
  }
}

}  // namespace
