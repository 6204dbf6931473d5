// Per-pixel correction images cut into each card's share (WriteDemuraData,
// SaveDemuraData), and the port count a card model name implies.
#pragma once

#include <cstdint>
#include <vector>

#include "core/engine/CardTiming.h"
#include "core/protocol/FrameLayout.h"

class CCardRecASIC;
class DisplayObject;

// Cuts this card's share out of a correction image that spans the display
// (imageWidth pixels per row), reorders it into the card's read layout under
// its timing and writes it to PSRAM. A null image only computes the size,
// which is stored in *size when size is given.
int WriteDemuraData(const CCardRecASIC& card, DisplayObject& display, const CardTiming& timing,
                    int imageWidth, const uint8_t* image, AddressMode mode, int* size);
// The same part, not rearranged, to the card's flash.
int SaveDemuraData(const CCardRecASIC& card, DisplayObject& display, int imageWidth,
                   const uint8_t* image, AddressMode mode);

// How a correction type lays out the card's part: bytes per colour, pixels
// per group, and where the part sits in PSRAM.
struct CorrectionLayout {
  int colourBytes = 0;  // s; 0: the type writes nothing
  int groupPixels = 1;  // g
  int psramColumn = 0;
  int psramRowLength = 0;
};
CorrectionLayout CorrectionLayoutOf(int calType);

// Whether the card reads a correction image of the given mode as the caller
// lays it out: a card whose record asks for no correction takes none of it;
// any other must read pixels of the size the mode gives them, or its share
// would be cut from the wrong bytes, past the caller's buffer.
bool CardReadsCorrectionMode(const CCardRecASIC& card, const DisplayObject& display, int mode);

// The bytes SaveDemuraData stores for the card: its module-aligned span in
// whole groups; 0 for a record without correction.
int64_t SavedCorrectionBytes(const CCardRecASIC& card, const DisplayObject& display);

// The pixels (3 x s bytes each, in sequence) in the grouped layout: per
// group of g pixels first colour 0 of each, then colour 1, then colour 2.
// The result is padded to whole groups.
std::vector<uint8_t> GroupCorrectionPixels(const std::vector<uint8_t>& pixels, int pixelCount,
                                           const CorrectionLayout& layout);

// Reads the card's product block and sets ports to 32, 16 or 8 when its
// model name is one of the known ones (any other name leaves ports alone).
// A failed read returns its code and leaves ports alone; otherwise 0.
int ReadCardPortCount(int sendingCard, int netPort, int screen, int cardAddress, int& ports);
