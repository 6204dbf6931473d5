// Everything the library remembers about one sending card, each with the
// value a new card starts from. CCardTransBase holds them; the block builders
// read them without needing a card object that talks.
#pragma once

#include <cstdint>

#include "core/cards/SendingCardSegments.h"

struct CardTransFields {
  int32_t type = 0;
  uint8_t id = 0;                // frames carry only its low nibble, in byte 11
  float frameRate = 60.0f;       // in Hz; the receiving cards' timing uses it
  int32_t baseDataWordA = 20;    // held within 20..200 in a built block
  int32_t baseDataWordB = 128;   // held within 128..512 in a built block
  int32_t resetCoordinates = 0;  // selected ports take their picture from their own origin
  int32_t imageEnable = 1;
  int32_t widePortMode = 0;  // larger ports, widths aligned to 8
  int32_t lookupTableInPsram = 0;
  uint8_t resetCoordinatesPort = 0;  // 63: every port
  uint8_t optionCode = 0;            // 3 bits, bits 4-6 of the flag byte
  int32_t optionFlag0 = 1;
  int32_t optionFlag1 = 0;
  int32_t optionFlag2 = 0;
  int32_t optionFlag3 = 0;
  int32_t imageWidth4 = 0;
  int32_t frameStride4 = 0;
  int32_t tileWidth = 180;
  int32_t tileHeight = 180;

  PortBlockCard PortBlockSettings() const {
    return PortBlockCard{widePortMode, resetCoordinates, resetCoordinatesPort};
  }
};
