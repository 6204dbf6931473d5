// One table for a PLL family whatever the DCLK: 24 multiples, 0.5 up to 10,
// each as a pre-divider P (word 4 bits 4-0) and a loop divider L (word 5
// bits 4-0); word 6 bits 1-0 hold the post-divider code. Two chips
// share the table and differ in how they read it back.
#pragma once

#include <array>

#include "chips/engine/RatioCodec.h"

namespace pll_multiples {

struct Row {
  // The multiple as the two-decimal list shows it, and as the one-decimal
  // list shows it (two decimals for the quarters).
  const char* twoDecimals;
  const char* oneDecimal;
  int pre;
  int loop;
};

const std::array<Row, 24>& rows();

// Reads the multiple back as L / (P x post-divider), shown with two
// decimals, so any divider set of a listed ratio selects it. A text of no
// row writes nothing.
class ByRatioCodec : public chip_codecs::RatioCodec {
 public:
  QStringList initialItems() const override;
  QStringList items(const chip_codecs::RatioContext& context) const override;
  QString decode(const chip_codecs::RatioContext& context) const override;
  std::vector<chip_codecs::FieldValue> encode(
      const QString& text, const chip_codecs::RatioContext& context) const override;
};

// Reads the multiple back only from a divider pair of the table with a
// post-divider of 1, everything else as "1.0"; a text of no row writes the
// dividers of "0.75". The post-divider code written is 1.
class ByPairCodec : public chip_codecs::RatioCodec {
 public:
  QStringList initialItems() const override;
  QStringList items(const chip_codecs::RatioContext& context) const override;
  QString decode(const chip_codecs::RatioContext& context) const override;
  std::vector<chip_codecs::FieldValue> encode(
      const QString& text, const chip_codecs::RatioContext& context) const override;
};

const chip_codecs::RatioCodec& byRatio();
const chip_codecs::RatioCodec& byPair();

}  // namespace pll_multiples
