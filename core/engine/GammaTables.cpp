/*
 * Fills a display's three colour tables from one of three sources. Colour temperature first
 * becomes a gain per colour, and the work mode decides where each colour's table lies in the
 * output. The chip code then selects the vendor library or the custom tables, and the built-in
 * curve serves when neither applies or the library fails. The vendor library and the curve apply
 * gains and brightness, while custom tables are copied as they are.
 */
#include "core/engine/GammaTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "core/base/DebugLog.h"
#include "core/base/LibrarySettings.h"
#include "core/engine/ChipRows.h"
#include "core/engine/GammaCurve.h"
#include "core/engine/GammaVendorLibrary.h"

namespace {

constexpr int kTableSize = kGammaCurveSize;

// Clamping comes before the cast, so the fraction is cut off only from a value already within 0 to
// 255.
int GainOf(double value) { return static_cast<int>(std::clamp(value, 0.0, 255.0)); }

using ColourTable = std::span<uint16_t, kTableSize>;

struct ColourTables {
  ColourTable red;
  ColourTable green;
  ColourTable blue;
};

// The spans are views into out, so later code writes by colour and needn't know the order. In work
// mode 1 red starts at element 512 and blue at 0.
ColourTables PlaceTables(uint16_t* out) {
  const bool swapped = Settings().workMode == 1;
  auto table = [out](int index) { return ColourTable(out + index * kTableSize, kTableSize); };
  return {table(swapped ? 2 : 0), table(1), table(swapped ? 0 : 2)};
}

// A code without a row takes the custom tables or the own curve.
constexpr ChipValue<GammaSource> kGammaSources[] = {
    {271, GammaSource::VendorLibrary},
    {272, GammaSource::VendorLibrary},
};

// The vendor road: true when the library filled all three tables.
bool BuildVendorTables(StructBoardParam& board, StructDispParam& disp, const StructGammaInfo& info,
                       const GammaGains& gains, const ColourTables& tables,
                       const GammaChipQueries& chip) {
  const GammaVendorLibrary library;
  if (!library.Loaded()) {
    DebugLog("Load gamma lib failed!!!!!!!!\n");
    return false;
  }
  const int frameRate = static_cast<int>(std::ceil(chip.cardFrameRate()));
  // Dividing and multiplying by 60 rounds down to a multiple of 60: 8 scans at 50 frames give 400,
  // passed on as 360.
  const int refresh =
      static_cast<int>(int64_t{chip.refreshMultiple(board, disp)} * frameRate / 60 * 60);
  const ExtendedGammaEntry entry = library.Entry();
  if (!entry) {
    DebugLog("Get ExtendedGamma function address failed!!!!!!!!\n");
    return false;
  }
  // Read after refreshMultiple has run, because the decoders may rewrite register entries of disp.
  const int32_t reg0 = disp.tbl_DriverRegRed[0];
  const double gamma = static_cast<double>(static_cast<float>(info.uGamma) / 10.0f);
  const int colourGains[3] = {gains.red, gains.green, gains.blue};
  const ColourTable colourTables[3] = {tables.red, tables.green, tables.blue};
  bool allDone = true;
  // Brightness 100 with gain 255 makes top exactly 65535, as 100 * 255 is 25500. A negative return
  // skips that colour but still tries the others; the caller's fallback then overwrites all three
  // tables.
  for (int c = 0; c < 3; ++c) {
    // 64-bit so that a brightness above 100 cannot overflow.
    const int top = static_cast<int>(int64_t{disp.uBright} * colourGains[c] * 65535 / 25500);
    std::array<int32_t, kTableSize> values{};
    if (entry(values.data(), 8, top, refresh, (reg0 >> 6) & 3, (reg0 >> 3) & 1, 0, gamma, 0) < 0) {
      allDone = false;
      continue;
    }
    for (int i = 0; i < kTableSize; ++i) colourTables[c][i] = static_cast<uint16_t>(values[i]);
  }
  return allDone;
}

}  // namespace

GammaSource GammaSourceOf(int icType) {
  return ChipColumn(kGammaSources, icType, GammaSource::OwnOrCustom);
}

GammaGains GammaGainsOfTemperature(int kelvin) {
  // Works in hundreds of kelvin, 20 to 99, which keeps the arguments of the logarithms and powers
  // below positive. 2000 K gives red 255, green 136 and blue 13.
  const int h = std::clamp(kelvin, 2000, 9900) / 100;
  double red;
  double green;
  double blue;
  if (h > 66) {
    red = 329.698727446 * std::pow(static_cast<double>(h - 60), -0.1332047592);
    green = 288.1221695283 * std::pow(static_cast<double>(h - 60), -0.0755148492);
    blue = 255.0;
  } else {
    green = 99.4708025861 * std::log(static_cast<double>(h)) - 161.1195681661;
    red = 255.0;
    blue =
        h == 66 ? 255.0 : 138.5177312231 * std::log(static_cast<double>(h - 10)) - 305.0447927307;
  }
  return {GainOf(red), GainOf(green), GainOf(blue)};
}

void BuildGammaTables(StructBoardParam& board, StructDispParam& disp, const StructGammaInfo& info,
                      uint16_t* out, const GammaChipQueries& chip) {
  if (!out) return;
  const GammaGains gains = GammaGainsOfTemperature(disp.uClrTemperature);
  const bool aligned = chip.lsbAligned(board);
  const ColourTables tables = PlaceTables(out);

  if (GammaSourceOf(board.icType) == GammaSource::VendorLibrary) {
    // A vendor chip whose library fails goes on to the built-in curve, even when uGammaType
    // selects custom tables.
    if (BuildVendorTables(board, disp, info, gains, tables, chip)) return;
  } else if (info.uGammaType != 0) {
    std::copy_n(info.tbl_gammaR, kTableSize, tables.red.begin());
    std::copy_n(info.tbl_gammaG, kTableSize, tables.green.begin());
    std::copy_n(info.tbl_gammaB, kTableSize, tables.blue.begin());
    return;
  }

  const int levels = chip.grayLevelCount(board, disp);
  // uGamma holds tenths: 28 means an exponent of 2.8 at contrast 50.
  const float gamma = static_cast<float>(info.uGamma) / 10.0f;
  BuildGammaCurve(gamma, disp.uContrast, gains.red, disp.uBright, levels, aligned, tables.red);
  BuildGammaCurve(gamma, disp.uContrast, gains.green, disp.uBright, levels, aligned, tables.green);
  BuildGammaCurve(gamma, disp.uContrast, gains.blue, disp.uBright, levels, aligned, tables.blue);
}
