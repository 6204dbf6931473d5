// What the driver-chip exports know of a chip beyond the engine's tables.
#pragma once

#include <cstdint>

// How the bit count export reads a chip's grey level count, by chip code:
// as it is, or raised to the first of 4096, 8192, .. 32768 above it, else to
// 65536. A code without a row takes the count as it is.
enum class GrayCountSteps : uint8_t { AsCounted, PowersOfTwoFrom4096 };
GrayCountSteps GrayCountStepsOf(int icType);
