// The coefficient block of the processor cards' input scaler: one set of
// horizontal and one of vertical interpolation taps, chosen by the ratios.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int kScalerCoefficientBytes = 1024;
inline constexpr size_t kScalerPhases = 16;

// Fills out (kScalerCoefficientBytes). Ratios above 4 take the set for 4.
void BuildScalerCoefficients(float horizontalRatio, float verticalRatio, uint8_t* out);
