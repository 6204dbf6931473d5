// The gamma tables of a card as the write path builds them: the chip's grey
// levels and refresh count from its register decoders, its gamma alignment
// and the card's frame rate.
#pragma once

#include <cstdint>

#include "core/engine/GammaTables.h"
#include "vantor/VantorRecords.h"

// The queries the gamma builder asks, answered by the library's own decoders
// for a card running at frameRate.
GammaChipQueries CardGammaQueries(float frameRate);

// BuildGammaTables with CardGammaQueries.
void BuildGammaTables(StructBoardParam& board, StructDispParam& disp, const StructGammaInfo& info,
                      uint16_t* out, float frameRate);
