/*
 * Turns a GCLK multiple chosen from a list into three fields of word 2 and back. One table of
 * sixteen rows serves the item list, the reading and the writing: decode finds its row by the
 * divider pair, encode by the exact text, and both fall back on the same row. The DCLK matters to
 * encode alone, for the above-50-MHz bit.
 */
#include "chips/icn/ICN1065LPllCodec.h"

using chip_codecs::FieldValue;
using chip_codecs::RatioContext;
using chip_kernels::BitRange;

namespace icn1065l_pll {

namespace {

constexpr int kWord = 2;
constexpr BitRange kMultiplier{7, 3};
constexpr BitRange kDivider{2, 1};
constexpr BitRange kAbove50MHz{0, 0};

// The row of "2": what an unknown divider pair reads as and an unknown text
// writes.
constexpr int kMissRow = 3;

}  // namespace

// kMissRow is an index into this table, so a row inserted before "2" has to move it too.
const std::array<Row, 16>& rows() {
  static const std::array<Row, 16> table = {{
      {"0.5", 1, 2},
      {"1", 1, 1},
      {"1.5", 3, 2},
      {"2", 2, 1},
      {"2.5", 5, 2},
      {"3", 3, 1},
      {"3.5", 7, 2},
      {"4", 4, 1},
      {"4.5", 9, 2},
      {"5", 5, 1},
      {"5.5", 11, 2},
      {"6", 6, 1},
      {"7", 7, 1},
      {"8", 8, 1},
      {"9", 9, 1},
      {"10", 10, 1},
  }};
  return table;
}

QStringList GclkCodec::initialItems() const {
  QStringList list;
  for (const Row& row : rows()) list << QString::fromLatin1(row.text);
  return list;
}

QStringList GclkCodec::items(const RatioContext&) const { return initialItems(); }

QString GclkCodec::decode(const RatioContext& context) const {
  const int32_t word = context.red[kWord];
  int multiplier = chip_kernels::readField(word, kMultiplier);
  if (multiplier == 0) multiplier = 1;
  const int divider = chip_kernels::readField(word, kDivider) == 2 ? 2 : 1;
  // The pair is compared as it stands, not as a ratio: M = 6 with N = 2 is no row and reads "2",
  // not "3".
  for (const Row& row : rows())
    if (row.multiplier == multiplier && row.divider == divider)
      return QString::fromLatin1(row.text);
  return QString::fromLatin1(rows()[kMissRow].text);
}

std::vector<FieldValue> GclkCodec::encode(const QString& text, const RatioContext& context) const {
  // The text must match to the letter: "3.0" is no row and writes M = 2, N = 1, though the bit
  // below still follows the number 3.0.
  const Row* chosen = &rows()[kMissRow];
  for (const Row& row : rows())
    if (text == QLatin1String(row.text)) {
      chosen = &row;
      break;
    }
  // Compared as the read-out shows it, so a GCLK of "50.0" is not above.
  const bool above =
      chip_kernels::gclkText(context.dclkHz, chip_kernels::textToFloat(text)).toDouble() > 50.0;
  return {{kWord, kMultiplier, chosen->multiplier},
          {kWord, kDivider, chosen->divider},
          {kWord, kAbove50MHz, above ? 1 : 0}};
}

const chip_codecs::RatioCodec& codec() {
  static const GclkCodec instance;
  return instance;
}

}  // namespace icn1065l_pll
