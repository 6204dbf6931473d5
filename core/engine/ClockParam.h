// Per-display clock state: integer dividers of the 158,333,333 Hz source and
// chip-specific constants consumed by the control-data and wave builders.
// A clock computation updates it in place and leaves untouched any field
// none of its steps sets.
#pragma once

#include <cstdint>

struct StructClockParam {
  uint8_t bShiftChip;
  uint8_t bPwmChip;
  uint8_t uOptA;
  uint8_t bDoubleEdge;
  uint8_t uOptB;
  uint8_t uOptC;
  uint8_t bSerialColour;
  uint8_t uDclkLow;
  uint8_t uDclkHigh;
  uint8_t uGclkLow;
  uint8_t uGclkHigh;
  uint8_t tbl_optD[5];
  uint8_t uBitCount;
  uint8_t uChipsPerLine;
  uint8_t uChannels;
  uint8_t uOptE;
  uint8_t uClocksPerChip;
  uint8_t uOptF;
  uint8_t uLatchCount;
  uint8_t uLatchMode;
  uint8_t uColourPasses;
  uint8_t bSingleWire;
  uint8_t uCodeSlots;
  uint16_t uCode0Pattern;
  uint16_t uCode1Pattern;
  uint8_t uOptG;
  uint8_t uCodeBits;
  uint8_t uChainDivisor;
  uint8_t uOptH;
  uint8_t uOptI;
  uint8_t uOptJ;
  uint16_t uOptK;
  uint16_t uOptL;
  uint8_t tbl_optM[8];
  uint16_t uSignalMask;
  uint16_t uSignalMaskExt;
  uint16_t uSignalMask2;
  uint16_t uSignalMask3;
  uint16_t uOptN;
  uint8_t uOptO;

  // The clock record every newly created display starts with.
  void SetDefaults() {
    *this = StructClockParam{};
    bShiftChip = 1;
    uOptA = 1;
    uDclkLow = 6;
    uDclkHigh = 6;
    uGclkLow = 6;
    uGclkHigh = 6;
    uBitCount = 16;
    uChipsPerLine = 1;
    uChannels = 16;
    uClocksPerChip = 10;
    uLatchCount = 1;
    uLatchMode = 13;
    uCodeSlots = 16;
    uCode0Pattern = 15;
    uCode1Pattern = 4095;
    uCodeBits = 8;
    uChainDivisor = 4;
    uOptJ = 6;
    const uint8_t optM[8] = {71, 0, 239, 0, 2, 0, 153, 0};
    for (int i = 0; i < 8; ++i) tbl_optM[i] = optM[i];
    uSignalMask = 0x6481;
    uSignalMask3 = 1024;
    uOptN = 3088;
    uOptO = 12;
  }

  bool operator==(const StructClockParam&) const = default;
};
