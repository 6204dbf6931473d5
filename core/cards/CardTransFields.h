// The settings the library keeps per sending card, in declaration order with
// the constructor's values. CCardTransBase holds them; the block builders
// read them without needing a card object that talks.
#pragma once

#include <cstdint>

#include "core/cards/SendingCardSegments.h"

struct CardTransFields {
  int32_t type = 0;
  uint8_t id = 0;                // low 4 bits go into byte 11 of every frame
  float frameRate = 60.0f;       // Hz; read by the receiving cards' timing
  int32_t baseDataWordA = 20;    // clamped to 20..200 when a block is built
  int32_t baseDataWordB = 128;   // clamped to 128..512 when a block is built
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
