/*
 * Translates between the texts of the HX8863's ratio and refresh-times boxes and the register bits
 * behind them. Each codec lists the texts on offer, decodes the red table's word into a text, and
 * encodes a text into field values for the caller to write. The ratio codec works from one table
 * of rows selected by clock band, so the same text can mean different bits at another clock.
 * Decoding ignores the mode switch, so a stored value is named even if the current list leaves it
 * out.
 */
#include "chips/hx8863/HX8863Codecs.h"

#include "chips/engine/ChipKernels.h"

using chip_codecs::FieldValue;
using chip_codecs::RatioContext;
using chip_kernels::BitRange;

namespace hx8863 {

namespace {

constexpr int kPllWord = 8;
constexpr BitRange kPreCode{7, 6};
constexpr BitRange kPostCode{5, 4};
constexpr BitRange kLoopCode{3, 1};
// The three-bit loop code holds M less 9, so codes 0 to 7 cover M from 9 to 16; the rows use 10,
// 12 and 16, which are codes 1, 3 and 7.
constexpr int kLoopOffset = 9;

constexpr int kRefreshWord = 4;
constexpr BitRange kRefreshCode{3, 2};

struct RefreshRow {
  const char* text;
  int code;
  // True for a row that is also offered while the mode is off; with the mode on, every row is.
  bool modeOff;
};

// In list order; the code is the field value.
constexpr std::array<RefreshRow, 4> kRefreshRows = {{
    {"1", 0, false},
    {"2", 1, false},
    {"4", 2, true},
    {"8", 3, true},
}};

// The divider a two-bit code stands for: 1, 2, 4 or 8.
int dividerOfCode(int code) { return 1 << code; }

// The code of a divider of 1, 2, 4 or 8; -1 for any other.
int codeOfDivider(int divider) {
  for (int code = 0; code < 4; ++code)
    if (dividerOfCode(code) == divider) return code;
  return -1;
}

}  // namespace

// A boundary belongs to the upper band: 8000000 is Middle and 16000000 is High.
Band bandOf(int dclkHz) {
  if (dclkHz < 8000000) return Band::Low;
  if (dclkHz < 16000000) return Band::Middle;
  return Band::High;
}

// A text occurs once per band, so a search by band and text has at most one hit. Across bands it
// repeats with other dividers: "4" is 16 / (1 x 4), 16 / (2 x 2) or 16 / (4 x 1).
const std::array<PllRow, 16>& pllRows() {
  // Within a band in list order; ratio = M / (N x P).
  static const std::array<PllRow, 16> rows = {{
      {Band::Low, "2.5", 10, 1, 4, true},
      {Band::Low, "4", 16, 1, 4, false},
      {Band::Low, "5", 10, 1, 2, true},
      {Band::Low, "8", 16, 1, 2, false},
      {Band::Low, "10", 10, 1, 1, true},
      {Band::Low, "12", 12, 1, 1, false},
      {Band::Middle, "1.25", 10, 2, 4, true},
      {Band::Middle, "2.5", 10, 2, 2, true},
      {Band::Middle, "4", 16, 2, 2, false},
      {Band::Middle, "5", 10, 2, 1, true},
      {Band::Middle, "6", 12, 2, 1, false},
      {Band::Middle, "8", 16, 2, 1, false},
      {Band::High, "1.25", 10, 4, 2, true},
      {Band::High, "2", 16, 4, 2, false},
      {Band::High, "2.5", 10, 4, 1, true},
      {Band::High, "4", 16, 4, 1, false},
  }};
  return rows;
}

QStringList GclkRatioCodec::items(const RatioContext& context) const {
  const Band band = bandOf(context.dclkHz);
  QStringList list;
  for (const PllRow& row : pllRows())
    if (row.band == band && (context.checked || row.modeOff)) list << QLatin1String(row.text);
  return list;
}

// Pre and post code 1 with loop code 1 give N = 2, P = 2 and M = 10, which is "2.5" in the Middle
// band. The Low and High bands have no such row, so the result there is empty.
QString GclkRatioCodec::decode(const RatioContext& context) const {
  const int32_t word = context.red[kPllWord];
  const int n = dividerOfCode(chip_kernels::readField(word, kPreCode));
  const int p = dividerOfCode(chip_kernels::readField(word, kPostCode));
  const int m = chip_kernels::readField(word, kLoopCode) + kLoopOffset;
  const Band band = bandOf(context.dclkHz);
  for (const PllRow& row : pllRows())
    if (row.band == band && row.m == m && row.n == n && row.p == p) return QLatin1String(row.text);
  return {};
}

std::vector<FieldValue> GclkRatioCodec::encode(const QString& text,
                                               const RatioContext& context) const {
  // Matched numerically ("5" equals "5.0"); text that does not parse gives
  // 0, and no row has 0.
  const float value = chip_kernels::textToFloat(text);
  const Band band = bandOf(context.dclkHz);
  for (const PllRow& row : pllRows()) {
    // Exact float comparison works because both texts go through the same conversion.
    if (row.band != band || chip_kernels::textToFloat(QLatin1String(row.text)) != value) continue;
    // For "6" in the Middle band the codes are 1, 0 and 3. All three go together, as the ratio
    // holds only for the whole set; a text without a row gives no values at all.
    return {{kPllWord, kPreCode, codeOfDivider(row.n)},
            {kPllWord, kPostCode, codeOfDivider(row.p)},
            {kPllWord, kLoopCode, row.m - kLoopOffset}};
  }
  return {};
}

QStringList RefreshTimesCodec::items(const RatioContext& context) const {
  QStringList list;
  for (const RefreshRow& row : kRefreshRows)
    if (context.checked || row.modeOff) list << QLatin1String(row.text);
  return list;
}

QString RefreshTimesCodec::decode(const RatioContext& context) const {
  const int code = chip_kernels::readField(context.red[kRefreshWord], kRefreshCode);
  for (const RefreshRow& row : kRefreshRows)
    if (row.code == code) return QLatin1String(row.text);
  return {};
}

// The mode is not consulted, so "1" and "2" are encoded even when the list does not offer them.
// Unlike the ratio, this yields one value for whatever text comes in: "8" gives code 3, "3" gives
// code 0.
std::vector<FieldValue> RefreshTimesCodec::encode(const QString& text, const RatioContext&) const {
  // Any text but the multiples of codes 1-3 (an empty box included) is
  // code 0.
  const int value = chip_kernels::textToInt(text);
  int code = 0;
  for (const RefreshRow& row : kRefreshRows)
    if (chip_kernels::textToInt(QLatin1String(row.text)) == value) code = row.code;
  return {{kRefreshWord, kRefreshCode, code}};
}

// The codec has no state of its own, so one instance, created on first use, can serve every
// caller.
const chip_codecs::RatioCodec& gclkRatio() {
  static const GclkRatioCodec codec;
  return codec;
}

const chip_codecs::RatioCodec& refreshTimes() {
  static const RefreshTimesCodec codec;
  return codec;
}

}  // namespace hx8863
