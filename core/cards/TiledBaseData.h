// The 256-byte base-data block of the tiled sending cards: picture bounds,
// the split of the picture store, the ports (look-up-table road) or the
// line-table packet counts (PSRAM road), the line period and the tile grid
// of the rotation stage.
#pragma once

#include <cstdint>

#include "core/cards/CardTransBase.h"
#include "core/cards/PsramLineTable.h"

inline constexpr int kTiledBlockBytes = 256;

// Fills the zeroed block for the four net ports of slice and sets the card's
// tile size to 180. False when a port needs more than five segments.
bool BuildTiledBaseData(CCardTransBase& card, int workMode, uint8_t* block,
                        const ImageBounds& bounds, const PortArea* areas,
                        const OutputStatistics& statistics, const int32_t* slice, int rotation,
                        int32_t pictureHeight);

// The PSRAM road's line period: the smallest over the outputs with packets.
int32_t PsramLinePeriod(const CardTransFields& card, int workMode,
                        const OutputStatistics& statistics);
