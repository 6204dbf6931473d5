// The resolution a sending card reports as text: two zero-terminated
// UTF-16LE strings in a fixed data area, "width*height" and the rate.
#pragma once

#include <cstddef>
#include <cstdint>

struct ResolutionText {
  bool hasSize = false;  // the first string is terminated and not empty
  bool hasStar = false;  // it holds width '*' height
  int width = 0;
  int height = 0;
  int rate = 60;  // parsed from the second string if 1-3 chars long, else 60
};

// Parses strictly within size bytes: a string without its terminator inside
// the area counts as missing.
ResolutionText ParseResolutionText(const uint8_t* data, size_t size);
