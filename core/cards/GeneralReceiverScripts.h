// The twelve fixed scripts a General sending card's video receiver loads, one
// per input size: 169 records of (value, register, device page) and five 0xFF
// bytes. Each programs the receiver's identification block and timing.
#pragma once

#include <cstdint>

inline constexpr int kReceiverScriptSize = 512;
inline constexpr int kReceiverScriptCount = 12;

struct ReceiverScriptSize {
  int width;
  int height;
};

// The sizes in the order the card's flash is compared against them.
const ReceiverScriptSize* ReceiverScriptSizes();

// The script for an input size, or null when the card has none for it.
const uint8_t* GeneralReceiverScript(int width, int height);

// The script by index 0 .. kReceiverScriptCount - 1.
const uint8_t* GeneralReceiverScriptAt(int index);
