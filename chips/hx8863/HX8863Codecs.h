// The HX8863 family's two mode-dependent lists. Its PLL makes the GCLK as
// M / (N x P) times the DCLK, with the pre-divider N fixed by the DCLK band
// (low under 8 MHz, middle under 16 MHz, high above); the dividers live in
// word 8 as codes: N in bits 7-6, P in bits 5-4 (1, 2, 4, 8 as 0 .. 3), M - 9
// in bits 3-1. The refresh-times multiple is a code in word 4 bits 3-2. The
// High-Frequency Mode (the panel's check box) offers more of both.
#pragma once

#include <array>

#include "chips/engine/RatioCodec.h"

namespace hx8863 {

enum class Band { Low, Middle, High };

Band bandOf(int dclkHz);

struct PllRow {
  Band band;
  const char* text;
  int m;
  int n;
  int p;
  // Offered with the mode off as well as on.
  bool modeOff;
};

const std::array<PllRow, 16>& pllRows();

// The ratio list of the band and mode; the text the red word 8 stands for
// in the band (none for a code set of no row); the codes of a text of the
// band's rows (none for a text of no row, so word 8 keeps its bits).
class GclkRatioCodec : public chip_codecs::RatioCodec {
 public:
  QStringList items(const chip_codecs::RatioContext& context) const override;
  QString decode(const chip_codecs::RatioContext& context) const override;
  std::vector<chip_codecs::FieldValue> encode(
      const QString& text, const chip_codecs::RatioContext& context) const override;
};

// Refresh times: which are offered in each mode, what the red code means,
// and which code a text stores ("2", "4", "8"; anything else stores 0).
class RefreshTimesCodec : public chip_codecs::RatioCodec {
 public:
  QStringList items(const chip_codecs::RatioContext& context) const override;
  QString decode(const chip_codecs::RatioContext& context) const override;
  std::vector<chip_codecs::FieldValue> encode(
      const QString& text, const chip_codecs::RatioContext& context) const override;
};

const chip_codecs::RatioCodec& gclkRatio();
const chip_codecs::RatioCodec& refreshTimes();

}  // namespace hx8863
