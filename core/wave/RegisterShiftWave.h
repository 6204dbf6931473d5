// What sets one register-shift chip's wave apart from the others of its
// family, by chip code.
#pragma once

#include <cstdint>

// The latch widths that end the two register writes of latch mode 2; a code
// without a row takes 11 and 12.
struct TwoWriteWidths {
  int32_t first;
  int32_t second;
};
TwoWriteWidths TwoWriteWidthsOf(int icType);
