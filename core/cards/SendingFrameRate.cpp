/*
 * Picks a frame rate out of a card's RAM, from a tick count or a plain rate byte as the version
 * decides.
 */
#include "core/cards/SendingFrameRate.h"

#include <cmath>

#include "core/protocol/ByteWriter.h"

float MeasureFrameRate(const FrameRateSource& source, const uint8_t* ram, int versionByte,
                       float current) {
  ByteReader in(ram, 256);
  if (versionByte >= source.versionThreshold) {
    const uint32_t count = in.U24(static_cast<size_t>(source.countOffset));
    const float ticks = std::trunc(static_cast<float>(count) * source.multiplier);
    // N = 200000 with multiplier 6 gives 1200000 ticks, hence a rate of 50.
    const float rate = 60000000.0f / ticks;
    return (rate < 15.0f || rate > 120.0f || std::isnan(rate)) ? 60.0f : rate;
  }
  const uint32_t byte = in.U8(static_cast<size_t>(source.fallbackOffset));
  return (byte >= 15 && byte <= 120) ? static_cast<float>(byte) : current;
}
