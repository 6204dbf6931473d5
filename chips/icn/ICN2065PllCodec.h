// A PLL whose pre-divider M (word 4 bits 4-0) the DCLK band decides: 1 under
// 8 MHz, 2 at and above, with the loop divider
// N (word 5 bits 4-0) and the post-divider code (word 6 bits 1-0: 1, 2 or 3
// dividing by 1, 2 or 4; 0 is none). Each band offers 14 multiples; its last
// one stands for every divider set and every text it does not list.
#pragma once

#include "chips/engine/RatioCodec.h"

namespace icn2065_pll {

class Codec : public chip_codecs::RatioCodec {
 public:
  QStringList items(const chip_codecs::RatioContext& context) const override;
  QString decode(const chip_codecs::RatioContext& context) const override;
  std::vector<chip_codecs::FieldValue> encode(
      const QString& text, const chip_codecs::RatioContext& context) const override;
};

const chip_codecs::RatioCodec& codec();

}  // namespace icn2065_pll
