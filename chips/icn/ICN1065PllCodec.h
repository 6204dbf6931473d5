// The ICN1065 GCLK ratio M / N: M sits in word 12 bits 4-0, N in word 13
// bits 4-0, and word 13 bits 9-8 (P) always hold 1. A DCLK of 8 MHz and above offers one list of
// divisions, a slower DCLK another, each with dividers of its own.
#pragma once

#include <array>

#include "chips/engine/RatioCodec.h"

namespace icn1065 {

struct PllRow {
  const char* text;
  int m;
  int n;
};

const std::array<PllRow, 10>& upperRows();
const std::array<PllRow, 11>& lowerRows();

// Decodes with the table of the band (fields of 0 counting as 1, a P other
// than 1 or a pair of no row giving no text); encodes a text by its float
// value, a text of no row as M = N = P = 1.
class PllCodec : public chip_codecs::RatioCodec {
 public:
  QStringList items(const chip_codecs::RatioContext& context) const override;
  QString decode(const chip_codecs::RatioContext& context) const override;
  std::vector<chip_codecs::FieldValue> encode(
      const QString& text, const chip_codecs::RatioContext& context) const override;
};

const chip_codecs::RatioCodec& pll();

}  // namespace icn1065
