// A display's image of receiving-card defaults, which the card block builders
// read by offset.
#pragma once

#include <cstdint>

inline constexpr int kRevDefaultsSize = 304;

struct StructRevDefaults {
  uint8_t bytes[kRevDefaultsSize];

  void SetDefaults();

  bool operator==(const StructRevDefaults&) const = default;
};
