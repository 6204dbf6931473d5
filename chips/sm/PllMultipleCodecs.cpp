#include "chips/sm/PllMultipleCodecs.h"

using chip_codecs::FieldValue;
using chip_codecs::RatioContext;
using chip_kernels::BitRange;

namespace pll_multiples {

namespace {

constexpr int kPreWord = 4;
constexpr int kLoopWord = 5;
constexpr int kPostWord = 6;
constexpr BitRange kDivider{4, 0};
constexpr BitRange kPostCode{1, 0};

// The row a pair the one-decimal list reads back to when no row holds it.
constexpr int kPairMissRow = 2;
// The row a one-decimal save falls back to without a text of the list.
constexpr int kPairSaveMissRow = 1;

// A divider field holding 0 counts as 1.
int divider(const int32_t* red, int word) {
  const int value = chip_kernels::readField(red[word], kDivider);
  return value == 0 ? 1 : value;
}

// The divisor a post-divider code stands for (0 and 1 alike mean none).
int postDivider(const int32_t* red) {
  switch (chip_kernels::readField(red[kPostWord], kPostCode)) {
    case 2:
      return 2;
    case 3:
      return 4;
    default:
      return 1;
  }
}

std::vector<FieldValue> dividers(const Row& row, int postCode) {
  return {{kPreWord, kDivider, row.pre},
          {kLoopWord, kDivider, row.loop},
          {kPostWord, kPostCode, postCode}};
}

QStringList texts(const char* Row::*column) {
  QStringList list;
  for (const Row& row : rows()) list << QString::fromLatin1(row.*column);
  return list;
}

}  // namespace

const std::array<Row, 24>& rows() {
  // Whole multiples need no pre-division, halves P = 2, quarters P = 4, and
  // L is then the multiple times P.
  static const std::array<Row, 24> table = {{
      {"0.50", "0.5", 2, 1},   {"0.75", "0.75", 4, 3},  {"1.00", "1.0", 1, 1},
      {"1.25", "1.25", 4, 5},  {"1.50", "1.5", 2, 3},   {"1.75", "1.75", 4, 7},
      {"2.00", "2.0", 1, 2},   {"2.25", "2.25", 4, 9},  {"2.50", "2.5", 2, 5},
      {"2.75", "2.75", 4, 11}, {"3.00", "3.0", 1, 3},   {"3.25", "3.25", 4, 13},
      {"3.50", "3.5", 2, 7},   {"3.75", "3.75", 4, 15}, {"4.00", "4.0", 1, 4},
      {"4.25", "4.25", 4, 17}, {"4.50", "4.5", 2, 9},   {"5.00", "5.0", 1, 5},
      {"5.50", "5.5", 2, 11},  {"6.00", "6.0", 1, 6},   {"7.00", "7.0", 1, 7},
      {"8.00", "8.0", 1, 8},   {"9.00", "9.0", 1, 9},   {"10.00", "10.0", 1, 10},
  }};
  return table;
}

QStringList ByRatioCodec::initialItems() const { return texts(&Row::twoDecimals); }

QStringList ByRatioCodec::items(const RatioContext&) const { return initialItems(); }

QString ByRatioCodec::decode(const RatioContext& context) const {
  const float ratio = static_cast<float>(divider(context.red, kLoopWord)) /
                      static_cast<float>(postDivider(context.red) * divider(context.red, kPreWord));
  return QString::number(ratio, 'f', 2);
}

std::vector<FieldValue> ByRatioCodec::encode(const QString& text, const RatioContext&) const {
  for (const Row& row : rows())
    if (text == QLatin1String(row.twoDecimals)) return dividers(row, 0);
  return {};
}

QStringList ByPairCodec::initialItems() const {
  // One list for every panel that shows it.
  static const QStringList list = texts(&Row::oneDecimal);
  return list;
}

QStringList ByPairCodec::items(const RatioContext&) const { return initialItems(); }

QString ByPairCodec::decode(const RatioContext& context) const {
  const int pre = divider(context.red, kPreWord);
  const int loop = divider(context.red, kLoopWord);
  if (postDivider(context.red) == 1)
    for (const Row& row : rows())
      if (row.pre == pre && row.loop == loop) return QString::fromLatin1(row.oneDecimal);
  return QString::fromLatin1(rows()[kPairMissRow].oneDecimal);
}

std::vector<FieldValue> ByPairCodec::encode(const QString& text, const RatioContext&) const {
  for (const Row& row : rows())
    if (text == QLatin1String(row.oneDecimal)) return dividers(row, 1);
  return dividers(rows()[kPairSaveMissRow], 1);
}

const chip_codecs::RatioCodec& byRatio() {
  static const ByRatioCodec codec;
  return codec;
}

const chip_codecs::RatioCodec& byPair() {
  static const ByPairCodec codec;
  return codec;
}

}  // namespace pll_multiples
