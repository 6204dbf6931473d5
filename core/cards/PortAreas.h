// Sending-card port rectangles, the accepted picture bounds, and the image
// look-up table, which lists picture lines in fetch order together with
// the outputs each line feeds.
#pragma once

#include <cstdint>

#include "core/cards/ImageLineEntry.h"

inline constexpr int kPortAreaCount = 32;
inline constexpr int kLookupTableMaxEntries = 4096;

// A half-open box: x1 and y1 lie just outside it, so an area whose x1 does
// not exceed x0 (or y1 y0) covers nothing.
struct PortArea {
  int32_t x0 = 0;
  int32_t y0 = 0;
  int32_t x1 = 0;
  int32_t y1 = 0;
};

struct ImageBounds {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

// How the normalisation treats the areas; the defaults are the plain form.
struct PortAreaOptions {
  int widePortMode = 0;  // raises the pixel limit; widths snap to 8, not 4
  int workMode = 3;      // work mode 3 halves the pixel limit
  // Aligned form: zero-sized entries are replaced as well, right is not
  // rounded, and moved left edges are rounded down to a multiple of 4.
  bool aligned = false;
  // Without shaping the bounds are the areas' extent as found: no turn for
  // the rotation, no 4096 cap and no rounding of the right edge.
  bool shapeBounds = true;
  // Snap moved left edges down to 4 pixels (implied by the aligned form).
  bool alignLeftEdges = false;
  // Widths rounded up to the unit of the port-area mode.
  bool roundWidths = true;
};

// What the aligned form reports beyond the bounds.
struct AlignedPictureSize {
  int32_t pictureWidth = 0;
  int32_t pictureHeight = 0;
  int32_t imageWidth4 = 0;
  int32_t frameStride4 = 0;
};

// Normalises areas[0..n) in place and returns the picture bounds. rotation
// is in degrees; for 90 and 270 the returned width and height are swapped.
ImageBounds NormalizePortAreaTable(const PortAreaOptions& options, int n, PortArea* areas,
                                   int16_t rotation, AlignedPictureSize* aligned = nullptr);

// Pixel limit of one port area.
int32_t PortAreaPixelLimit(int widePortMode, int workMode);

// What the look-up table needs of the card.
struct LookupTableOptions {
  int resetCoordinates = 0;
  uint8_t resetCoordinatesPort = 0;         // 63: every port
  uint8_t netPortMap[kPortAreaCount] = {};  // output number of each port index
};

// Builds the table into out (room for kLookupTableMaxEntries) and returns its
// length in bytes. Sets in each line's portMask the bit of every port whose
// area holds the line's row.
int BuildImageLookupTable(const LookupTableOptions& options, uint32_t* out,
                          const ImageBounds& bounds, const PortArea* areas,
                          const int32_t* portOrder, int n, ImageLineEntry* lines, int lineCount);
