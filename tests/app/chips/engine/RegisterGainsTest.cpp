// Each chip's gain: slider position to gain bits and back, the percentage
// shown, and the store that leaves a gain nobody moved as the chip had it.
#include "chips/engine/RegisterGains.h"

#include "chips/c8365/C8365Gain.h"
#include "chips/cfd455c/CFD455CGain.h"
#include "chips/dp/DP3153Gain.h"
#include "chips/dp/DP3264Gain.h"
#include "chips/hx8863/HX8863Gain.h"
#include "chips/icn/FM6363Gain.h"

#include <gtest/gtest.h>

namespace {

using register_gains::GainCodec;

// Drives the six gain codecs through tables of cases, so a chip's rule is pinned by numbers and
// not by a second copy of its formula. A row ties a slider position to its bits and its text, and
// one loop checks encode, shownValue and text against it. The later tests cover what such rows
// can't: the other bits of the word, words that no position codes, and storeGain, which has to
// keep a word's gain bits while the slider stands where shownValue put it.
struct GainRow {
  const char* chip;
  const GainCodec& codec;
  // For DP3264 the position is the percentage in tenths, 1500 for 150.0; for the other chips it is
  // a step number.
  int value;
  // The gain bits the position stores into a word of 0, and its text.
  uint32_t bits;
  // Without a percent sign; DP3264 shows one decimal, the other chips two.
  const char* text;
};

TEST(RegisterGains, PositionsStoreTheirBitsReadBackAndShowTheirText) {
  const GainRow rows[] = {
      {"C8365", register_gains::c8365(), 0, 0x00, "21.25"},
      {"C8365", register_gains::c8365(), 1, 0x01, "22.50"},
      {"C8365", register_gains::c8365(), 52, 0x34, "86.25"},
      {"C8365", register_gains::c8365(), 63, 0x3F, "100.00"},
      {"CFD455C", register_gains::cfd455c(), 0, 0x00, "21.25"},
      {"CFD455C", register_gains::cfd455c(), 33, 0x21, "62.50"},
      {"CFD455C", register_gains::cfd455c(), 63, 0x3F, "100.00"},
      {"DP3153", register_gains::dp3153(), 0, 0x19, "20.31"},
      // 28.125 and 190.625 are ties: the text rounds them up.
      {"DP3153", register_gains::dp3153(), 10, 0x23, "28.13"},
      {"DP3153", register_gains::dp3153(), 38, 0x3F, "50.00"},
      {"DP3153", register_gains::dp3153(), 39, 0x60, "51.56"},
      {"DP3153", register_gains::dp3153(), 47, 0x68, "64.06"},
      {"DP3153", register_gains::dp3153(), 70, 0x7F, "100.00"},
      {"DP3153", register_gains::dp3153(), 71, 0xAB, "103.13"},
      {"DP3153", register_gains::dp3153(), 91, 0xBF, "150.00"},
      {"DP3153", register_gains::dp3153(), 92, 0xF0, "153.13"},
      {"DP3153", register_gains::dp3153(), 104, 0xFC, "190.63"},
      {"DP3153", register_gains::dp3153(), 107, 0xFF, "200.00"},
      {"DP3264", register_gains::dp3264(), 2000, 0xFF, "200.0"},
      {"DP3264", register_gains::dp3264(), 1500, 0xBF, "150.0"},
      {"DP3264", register_gains::dp3264(), 1000, 0x7F, "100.0"},
      {"DP3264", register_gains::dp3264(), 500, 0x3F, "50.0"},
      {"FM6363", register_gains::fm6363(), 64, 0x080, "12.50"},
      // 15.625 and 53.125 are ties.
      {"FM6363", register_gains::fm6363(), 80, 0x0A0, "15.63"},
      {"FM6363", register_gains::fm6363(), 255, 0x1FE, "49.80"},
      {"FM6363", register_gains::fm6363(), 256, 0x280, "50.00"},
      {"FM6363", register_gains::fm6363(), 260, 0x288, "53.13"},
      {"FM6363", register_gains::fm6363(), 447, 0x3FE, "199.22"},
      {"HX8863", register_gains::hx8863(), 0, 0x00, "0.00"},
      // The upper range's text counts from 85, its code from 86.
      {"HX8863", register_gains::hx8863(), 127, 0x7F, "66.04"},
      {"HX8863", register_gains::hx8863(), 128, 0xAA, "67.08"},
      {"HX8863", register_gains::hx8863(), 213, 0xFF, "199.68"},
  };
  for (const GainRow& row : rows) {
    const std::string what = std::string(row.chip) + " at " + std::to_string(row.value);
    EXPECT_EQ(row.codec.encode(0, row.value), row.bits) << what;
    // A row needs a position whose code reads back as itself. DP3264 at 200 would not do: it
    // stores 0x19, which decodes to 203.
    EXPECT_EQ(register_gains::shownValue(row.codec, row.bits), row.value) << what;
    EXPECT_EQ(row.codec.text(row.value), QString::fromLatin1(row.text)) << what;
  }
}

// The gain bits are replaced, the rest of bits 0-15 stays and bits 16-31 come out 0.
TEST(RegisterGains, EncodingKeepsTheWordsOtherLowBitsAndClearsTheHighHalf) {
  EXPECT_EQ(register_gains::c8365().encode(0xFFC0u, 63), 0xFFFFu);
  EXPECT_EQ(register_gains::c8365().encode(0xABCD1234u, 0), 0x00001200u);
  EXPECT_EQ(register_gains::cfd455c().encode(0xABCD1234u, 0x3F), 0x0000123Fu);
  EXPECT_EQ(register_gains::dp3153().encode(0xABCD5A00u, 0), 0x00005A19u);
  EXPECT_EQ(register_gains::dp3264().encode(0xFFFF12FFu, 200), 0x00001219u);
  // FM6363 keeps its gain in bits 1-9, so bit 0 and bits 10-15 survive: 0xFC00 + (64 << 1) + 1 =
  // 0xFC81.
  EXPECT_EQ(register_gains::fm6363().encode(0xFFFFFFFFu, 64), 0x0000FC81u);
  EXPECT_EQ(register_gains::hx8863().encode(0x8000A500u, 213), 0x0000A5FFu);
}

TEST(RegisterGains, TextsOutsideTheRangeFollowTheirRules) {
  // Only the six low bits count.
  EXPECT_EQ(register_gains::cfd455c().text(64), QStringLiteral("21.25"));
  // The six low bits of -1 are all ones, which is position 63.
  EXPECT_EQ(register_gains::cfd455c().text(-1), QStringLiteral("100.00"));
  // Positions run from 0 to 107; one step past either end gives the text of position 91.
  EXPECT_EQ(register_gains::dp3153().text(-1), QStringLiteral("150.00"));
  EXPECT_EQ(register_gains::dp3153().text(108), QStringLiteral("150.00"));
  // The smallest DP3264 code reads back between two positions.
  EXPECT_EQ(register_gains::dp3264().decode(0x19), 203);
  EXPECT_EQ(register_gains::dp3264().text(203), QStringLiteral("20.3"));
}

// The slider has to stand somewhere even for a code that it never stores. DP3153 segment 1 starts
// with code 32 at position 39, so its code 0 lies 32 lower, at 7. FM6363 word 0x200 shows the
// first step of the high range, 256.
TEST(RegisterGains, WordsNoPositionCodesAreShownHeldToTheSlider) {
  struct Case {
    const char* what;
    const GainCodec& codec;
    uint32_t word;
    int shown;
  };
  const Case cases[] = {
      {"DP3153 segment 0, code 16", register_gains::dp3153(), 0x10, 0},
      {"DP3153 segment 1, code 0", register_gains::dp3153(), 0x40, 7},
      {"DP3153 only the low byte", register_gains::dp3153(), 0xFF3Fu, 38},
      {"DP3264 byte 0", register_gains::dp3264(), 0x00, 200},
      {"FM6363 low range below 64", register_gains::fm6363(), 0x000, 64},
      {"FM6363 high range below 64 steps", register_gains::fm6363(), 0x200, 256},
      {"FM6363 bits 10-15 ignored", register_gains::fm6363(), 0xFC80u, 64},
      {"HX8863 upper range, code 0", register_gains::hx8863(), 0x80, 86},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(register_gains::shownValue(c.codec, c.word), c.shown) << c.what;
  }
}

// Plain encoding would change codes that no position stands for. DP3153 word 0x0010 shows as 0,
// and encoding 0 would write 0x0019; with the slider still at 0 the word stays 0x0010. One step to
// 1 is a real move and writes 0x001A. Either way bits 16-31 are cleared.
TEST(RegisterGains, AStoreKeepsTheBitsOfAGainNobodyMoved) {
  struct Case {
    const char* what;
    const GainCodec& codec;
    uint32_t word;
    int slider;
    uint32_t stored;
  };
  const Case cases[] = {
      {"C8365 untouched, high half cleared", register_gains::c8365(), 0xABCD1234u, 52, 0x1234u},
      {"C8365 moved", register_gains::c8365(), 0xABCD1234u, 53, 0x00001235u},
      {"DP3153 outside the segments, untouched", register_gains::dp3153(), 0x0010u, 0, 0x0010u},
      {"DP3153 outside the segments, moved", register_gains::dp3153(), 0x0010u, 1, 0x001Au},
      {"DP3153 segment 1 code 0, untouched", register_gains::dp3153(), 0x0040u, 7, 0x0040u},
      {"DP3264 byte 0, untouched", register_gains::dp3264(), 0x1200u, 200, 0x1200u},
      {"DP3264 moved to 200", register_gains::dp3264(), 0x127Fu, 200, 0x1219u},
      {"FM6363 untouched", register_gains::fm6363(), 0x0201u, 256, 0x0201u},
      {"HX8863 upper range code 0, untouched", register_gains::hx8863(), 0x0080u, 86, 0x0080u},
      {"HX8863 moved", register_gains::hx8863(), 0x0080u, 87, 0x0057u},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(register_gains::storeGain(c.codec, c.word, c.slider), c.stored) << c.what;
  }
}

}  // namespace
