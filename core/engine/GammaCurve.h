// Built-in per-colour gamma: maps each of the 256 input levels to a driver
// level, given gamma, contrast, colour gain, brightness and the number of
// grey levels the chip supports.
#pragma once

#include <cstdint>
#include <span>

// Inputs of a curve: one output level for each 8-bit input level.
inline constexpr int kGammaCurveSize = 256;

// Quantiser of the built-in curve. Values <= 0.5 give 0 and values >= 2^bits
// clamp to 2^bits - 1; in between it takes floor(x) and sets the lowest bit
// if the fraction is over one half. For bits > 16 the output caps at 0xFFFF.
uint16_t QuantizeLevel(float value, int bits);

// The exponent of the curve, (contrast - 50) x (gamma - 1) / 50 + gamma, in
// single precision.
float GammaCurveExponent(float gamma, int contrast);

// Fills out[256] with the own curve. levelCount is the chip's grey level
// count: below 256 the levels are plainly quantised and held below it; from
// 256 on, the steps between inputs never shrink and are repeated where the
// curve would reach the top level too early. Counts above 65536 are treated as 65536, the most a
// 16-bit table holds. When aligned is false the levels are moved to the top bits of 16.
void BuildGammaCurve(float gamma, int contrast, int gain, int brightness, int levelCount,
                     bool aligned, std::span<uint16_t, kGammaCurveSize> out);
