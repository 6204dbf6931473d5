// A PLL whose multiple is P / (M x N), with P (loop) in word 3 bits 4-0, M
// (pre) in word 2 bits 4-0 and N (post, as a code) in word 4 bits 1-0. Which multiples are offered,
// and how each splits into P, M and N, depend on the DCLK band and on the chip's Enhancement flag
// (kept in word 35 bit 0). Two chips share the procedure with tables of their own.
#pragma once

#include <vector>

#include "chips/engine/RatioCodec.h"

namespace enhanced_pll {

struct Dividers {
  int p = 1;
  int m = 1;
  int n = 1;
};

struct Row {
  const char* text;
  Dividers dividers;
};

// One band under one Enhancement state: its multiples in list order, and
// the dividers of a text it lacks.
struct Table {
  std::vector<Row> rows;
  Dividers fallback;
};

struct ParameterSet {
  Table lowOff;
  Table lowOn;
  Table highOff;
  Table highOn;
};

// The fields as the red table holds them and the dividers they stand for.
struct ReadBack {
  int rawP = 0;
  int rawM = 0;
  int rawN = 0;
  Dividers used;
};

ReadBack readBack(const int32_t* red);

// Lists by the band and the Enhancement flag as stored; reads the fields
// back as P / (M x N) in six significant digits; writes the row of the
// band and the Enhancement check box, or that table's fallback.
class EnhancedPllCodec : public chip_codecs::RatioCodec {
 public:
  explicit EnhancedPllCodec(const ParameterSet& set) : set(set) {}

  QStringList items(const chip_codecs::RatioContext& context) const override;
  QString decode(const chip_codecs::RatioContext& context) const override;
  std::vector<chip_codecs::FieldValue> encode(
      const QString& text, const chip_codecs::RatioContext& context) const override;

 private:
  const Table& table(int dclkHz, bool enhanced) const;

  const ParameterSet& set;
};

// The ICN1065S chip's tables: one list per band, either Enhancement state.
const chip_codecs::RatioCodec& icn1065s();
// The ICN2153S chip's tables: the upper band lists fewer multiples while
// Enhancement is stored on.
const chip_codecs::RatioCodec& icn2153s();

}  // namespace enhanced_pll
