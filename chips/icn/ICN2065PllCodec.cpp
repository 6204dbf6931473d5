/*
 * Translates between a multiple shown as text and the three divider fields that produce it. The
 * context's DCLK picks one of two bands, and listing, decoding and encoding all make that same
 * choice, so the texts offered are the ones the other two recognise. Decoding compares the stored
 * dividers with the band's table, encoding looks the text up in it, and both fall back to its last
 * row.
 */
#include "chips/icn/ICN2065PllCodec.h"

#include <array>

using chip_codecs::FieldValue;
using chip_codecs::RatioContext;
using chip_kernels::BitRange;

namespace icn2065_pll {

namespace {

struct Multiple {
  const char* text;
  int loop;
  // What the post-divider divides by (1, 2 or 4).
  int post;
};

struct Band {
  int pre;
  // A list shorter than 14 would leave null texts at the end, where the fallback looks.
  std::array<Multiple, 14> multiples;
};

const Band kLow = {1,
                   {{{"1.75", 7, 4},
                     {"2", 8, 4},
                     {"2.5", 10, 4},
                     {"3", 12, 4},
                     {"3.5", 7, 2},
                     {"4", 8, 2},
                     {"4.5", 9, 2},
                     {"5", 10, 2},
                     {"5.5", 11, 2},
                     {"6", 12, 2},
                     {"7", 7, 1},
                     {"8", 8, 1},
                     {"9", 9, 1},
                     {"10", 10, 1}}}};

// The pre-divider of 2 halves each result: 7 / (2 x 4) is 0.875, and loop 7 with post 2, which is
// 3.5 in the low band, is 1.75 here.
const Band kHigh = {2,
                    {{{"0.875", 7, 4},
                      {"1", 8, 4},
                      {"1.25", 10, 4},
                      {"1.5", 12, 4},
                      {"1.75", 7, 2},
                      {"2", 8, 2},
                      {"2.5", 10, 2},
                      {"3", 12, 2},
                      {"3.5", 7, 1},
                      {"4", 8, 1},
                      {"4.5", 9, 1},
                      {"5", 10, 1},
                      {"5.5", 11, 1},
                      {"6", 12, 1}}}};

constexpr int kPreWord = 4;
constexpr int kLoopWord = 5;
constexpr int kPostWord = 6;
constexpr BitRange kDivider{4, 0};
constexpr BitRange kPostCode{1, 0};

const Band& bandOf(int dclkHz) { return chip_kernels::inHighDclkBand(dclkHz) ? kHigh : kLow; }

// Code 1, 2, 3 divide by 1, 2, 4; code 0 divides by nothing (0).
int postOfCode(int code) { return code == 0 ? 0 : 1 << (code - 1); }

// Inverse of postOfCode for the dividers in the tables: 1 and 2 are their own codes, 4 becomes 3.
int codeOfPost(int post) { return post == 4 ? 3 : post; }

}  // namespace

QStringList Codec::items(const RatioContext& context) const {
  QStringList texts;
  for (const Multiple& multiple : bandOf(context.dclkHz).multiples)
    texts << QString::fromLatin1(multiple.text);
  return texts;
}

// Reads red's words only. The other band's pre-divider or a post code of 0 matches no row, so the
// last text is returned: 10 in the low band, 6 in the high one.
QString Codec::decode(const RatioContext& context) const {
  const Band& band = bandOf(context.dclkHz);
  const int pre = chip_kernels::readField(context.red[kPreWord], kDivider);
  const int loop = chip_kernels::readField(context.red[kLoopWord], kDivider);
  const int post = postOfCode(chip_kernels::readField(context.red[kPostWord], kPostCode));
  // Each listed multiple has one divider set, so matching the set is
  // matching the ratio N / (M x P) against the band's list.
  if (pre == band.pre)
    for (const Multiple& multiple : band.multiples)
      if (multiple.loop == loop && multiple.post == post) return QString::fromLatin1(multiple.text);
  return QString::fromLatin1(band.multiples.back().text);
}

// The pre-divider is returned with every choice, so one left over from the other band is replaced.
// In the high band "2.5" gives loop 10, pre 2 and post code 2.
std::vector<FieldValue> Codec::encode(const QString& text, const RatioContext& context) const {
  const Band& band = bandOf(context.dclkHz);
  const Multiple* chosen = &band.multiples.back();
  for (const Multiple& multiple : band.multiples)
    if (text == QLatin1String(multiple.text)) {
      chosen = &multiple;
      break;
    }
  return {{kLoopWord, kDivider, chosen->loop},
          {kPreWord, kDivider, band.pre},
          {kPostWord, kPostCode, codeOfPost(chosen->post)}};
}

const chip_codecs::RatioCodec& codec() {
  static const Codec instance;
  return instance;
}

}  // namespace icn2065_pll
