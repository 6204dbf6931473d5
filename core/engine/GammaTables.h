// A display's gamma: 768 unsigned 16-bit levels, 256 for each colour, one
// colour after the other. In work mode 1 the order is blue, green, red; any
// other mode sends red, green, blue.
#pragma once

#include <cstdint>
#include <functional>

#include "vantor/VantorRecords.h"

// Colour gains 0-255 from a colour temperature in kelvin (held to 2000-9900).
struct GammaGains {
  int red;
  int green;
  int blue;
};
GammaGains GammaGainsOfTemperature(int kelvin);

// What the gamma builder asks of the chip decoders, the card layer and the
// write path. Each is asked only on the road that needs it: the decoders may
// rewrite register entries of the display record for some chips.
struct GammaChipQueries {
  // How many grey levels the chip can show in one frame (a count, not bits).
  std::function<int(StructBoardParam&, StructDispParam&)> grayLevelCount;
  // Complete scans per frame.
  std::function<int(StructBoardParam&, StructDispParam&)> refreshMultiple;
  // Whether the chip takes its levels in the low bits of 16.
  std::function<bool(const StructBoardParam&)> lsbAligned;
  // The frame rate of the card the tables are for.
  std::function<float()> cardFrameRate;
};

// Where a chip's gamma levels come from, by chip code: the vendor library
// for the few chips that take it, else the custom tables or the own curve.
enum class GammaSource : uint8_t { OwnOrCustom, VendorLibrary };
GammaSource GammaSourceOf(int icType);

// Produces the three 256-entry colour tables in out. Source, in order of
// preference: the external library for a chip of the vendor source (only if
// it loads and all three colours succeed), the custom tables when
// uGammaType != 0 on other chips, and otherwise the built-in curve.
// out == nullptr is a no-op.
void BuildGammaTables(StructBoardParam& board, StructDispParam& disp, const StructGammaInfo& info,
                      uint16_t* out, const GammaChipQueries& chip);
