/*
 * Converts GCLK multiples to the dividers M and N in words 12 and 13 and back. The DCLK picks one
 * of two tables, and items, decode and encode all walk it through forBand, so the list and both
 * conversions agree only while they are given the same DCLK. The fields helper builds the writes
 * of encode, with P fixed at 1.
 */
#include "chips/icn/ICN1065PllCodec.h"

#include <utility>

#include "chips/engine/ChipKernels.h"

using chip_codecs::FieldValue;
using chip_codecs::RatioContext;
using chip_kernels::BitRange;

namespace icn1065 {

namespace {

constexpr int kMWord = 12;
constexpr int kNWord = 13;
constexpr BitRange kDivider{4, 0};
constexpr BitRange kPField{9, 8};
constexpr int kUpperBandHz = 8000000;

// A field holding 0 counts as 1.
int field(const int32_t* red, int word, BitRange bits) {
  const int value = chip_kernels::readField(red[word], bits);
  return value == 0 ? 1 : value;
}

// M and N share one bit range in different words; P sits in the word of N, clear of it.
std::vector<FieldValue> fields(int m, int n) {
  return {{kMWord, kDivider, m}, {kNWord, kDivider, n}, {kNWord, kPField, 1}};
}

// Calls visit on each row of the band's table, in list order, until it
// returns true.
template <typename Visit>
void forBand(int dclkHz, Visit&& visit) {
  if (dclkHz >= kUpperBandHz) {
    for (const PllRow& row : upperRows())
      if (visit(row)) return;
  } else {
    for (const PllRow& row : lowerRows())
      if (visit(row)) return;
  }
}

}  // namespace

const std::array<PllRow, 10>& upperRows() {
  static const std::array<PllRow, 10> rows = {{
      {"0.875", 7, 8},
      {"1.0", 4, 4},
      {"1.25", 5, 4},
      {"1.5", 6, 4},
      {"1.75", 7, 4},
      {"2.0", 4, 2},
      {"2.5", 5, 2},
      {"3.0", 6, 2},
      {"3.5", 7, 2},
      {"4.0", 8, 2},
  }};
  return rows;
}

const std::array<PllRow, 11>& lowerRows() {
  static const std::array<PllRow, 11> rows = {{
      {"1.0", 4, 4},
      {"1.5", 6, 4},
      {"2.0", 4, 2},
      {"2.5", 5, 2},
      {"3.0", 6, 2},
      {"3.5", 7, 2},
      {"4.0", 8, 2},
      {"4.5", 9, 2},
      {"5.0", 10, 2},
      {"5.5", 11, 2},
      {"6.0", 12, 2},
  }};
  return rows;
}

QStringList PllCodec::items(const RatioContext& context) const {
  QStringList list;
  forBand(context.dclkHz, [&list](const PllRow& row) {
    list << QLatin1String(row.text);
    // False keeps forBand going, so the list gets every row of the band.
    return false;
  });
  return list;
}

QString PllCodec::decode(const RatioContext& context) const {
  if (field(context.red, kNWord, kPField) != 1) return {};
  const int m = field(context.red, kMWord, kDivider);
  const int n = field(context.red, kNWord, kDivider);
  QString text;
  forBand(context.dclkHz, [&](const PllRow& row) {
    // The pairs are not reduced, so both numbers must match: 4 / 4 reads "1.0", while 1 / 1 gives
    // no text. The band counts too: 7 / 8 is "0.875" from 8 MHz up and no row below.
    if (row.m != m || row.n != n) return false;
    text = QLatin1String(row.text);
    return true;
  });
  return text;
}

std::vector<FieldValue> PllCodec::encode(const QString& text, const RatioContext& context) const {
  // Compared as floats: every table value is a short binary fraction, so
  // equality is exact; unparsable text becomes 0, which no row carries.
  const float value = chip_kernels::textToFloat(text);
  // Stays 1 / 1 when the band has no such value, as with "0.875" below 8 MHz; decode then shows an
  // empty text for it.
  std::pair<int, int> mn{1, 1};
  forBand(context.dclkHz, [&](const PllRow& row) {
    // Comparing numbers lets "2" find the row "2.0".
    if (chip_kernels::textToFloat(QLatin1String(row.text)) != value) return false;
    mn = {row.m, row.n};
    return true;
  });
  return fields(mn.first, mn.second);
}

const chip_codecs::RatioCodec& pll() {
  static const PllCodec codec;
  return codec;
}

}  // namespace icn1065
