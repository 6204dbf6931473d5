// The input frame rate a sending card measures, read from its FPGA RAM. The
// classes differ only in where the count sits and which version has it.
#pragma once

#include <cstdint>

struct FrameRateSource {
  int versionThreshold;  // version byte from which the 24-bit count is used
  int countOffset;       // RAM offset of the 24-bit little-endian count N
  float multiplier;      // rate = 60000000 / integer part of (N x multiplier)
  int fallbackOffset;    // RAM byte holding the rate on older versions
};

inline constexpr FrameRateSource kEasyFrameRateSource{34, 1, 6.223f, 19};
// Type 2 of the processor class counts whatever its version.
inline constexpr FrameRateSource kProcessorCountFrameRateSource{INT32_MIN, 86, 6.0f, 83};
// Cards that only report the rate as a byte.
inline constexpr FrameRateSource kRateByteFrameRateSource{INT32_MAX, 0, 0.0f, 83};
inline constexpr FrameRateSource kTiledFrameRateSource{54, 26, 6.0f, 19};

// The measured rate in single precision, or current when the RAM holds no
// usable value. A computed rate outside 15..120 (an infinite one from N = 0
// among them) becomes 60; an older version's byte outside 15..120 keeps
// current. ram holds 256 bytes.
float MeasureFrameRate(const FrameRateSource& source, const uint8_t* ram, int versionByte,
                       float current);
