// The 16 GCLK multiples of a PLL that keeps its multiplier M in word 2
// bits 7-3 and its divider N in bits 2-1 (the multiple is M / N), with
// bit 0 of the same word telling the chip whether the GCLK runs above
// 50 MHz. The list does not depend on the DCLK.
#pragma once

#include <array>

#include "chips/engine/RatioCodec.h"

namespace icn1065l_pll {

struct Row {
  const char* text;
  int multiplier;
  int divider;
};

const std::array<Row, 16>& rows();

// Reads M (0 counting as 1) and N (2, anything else counting as 1) back to
// the row holding both, "2" when none does. A text of no row writes the
// dividers of "2"; the above-50-MHz bit always follows the GCLK that the
// DCLK saved and the text shown give.
class GclkCodec : public chip_codecs::RatioCodec {
 public:
  QStringList initialItems() const override;
  QStringList items(const chip_codecs::RatioContext& context) const override;
  QString decode(const chip_codecs::RatioContext& context) const override;
  std::vector<chip_codecs::FieldValue> encode(
      const QString& text, const chip_codecs::RatioContext& context) const override;
};

const chip_codecs::RatioCodec& codec();

}  // namespace icn1065l_pll
