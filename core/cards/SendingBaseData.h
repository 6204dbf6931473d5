// The base-data blocks of the Easy and General sending cards and the pieces
// of them that the other classes share (words and flag byte).
#pragma once

#include <cstdint>

#include "core/cards/CardTransFields.h"
#include "core/cards/PortAreas.h"

inline constexpr int kBaseDataBlockSize = 256;

// Clamps baseDataWordA to 20..200 and baseDataWordB to 128..512, storing the
// limited values back.
void ClampBaseDataWords(CardTransFields& card);

// The flag byte: optionFlag0..optionFlag3 in bits 0-3, optionCode from bit 4.
uint8_t BaseDataFlagByte(const CardTransFields& card);

// Fill a 256-byte block (the caller has zeroed it). False, with the block
// unusable, when a port needs more than five segments.
bool BuildEasyBaseData(CardTransFields& card, int workMode, uint8_t* block, int portCount,
                       const ImageBounds& bounds, const PortArea* areas);
bool BuildGeneralBaseData(CardTransFields& card, int workMode, uint8_t* block, int portCount,
                          const ImageBounds& bounds, const PortArea* areas);
