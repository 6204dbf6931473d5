// The command codes (byte 14 of a request) as the emulated cards know them.
// The emulator and the tests name them here, written down apart from the
// library's own command table, so that a wrong code on either side shows as
// a mismatch instead of agreeing with itself.
#pragma once

#include <cstdint>

namespace emu {

// Receiving cards (and, for the flash commands, the sending cards' own flash).
inline constexpr uint8_t kReset = 0;
inline constexpr uint8_t kGenAddr = 1;
inline constexpr uint8_t kProductInfo = 2;
inline constexpr uint8_t kRamWrite = 7;
inline constexpr uint8_t kRamRead = 8;
inline constexpr uint8_t kPsramWrite = 10;
inline constexpr uint8_t kFlashWrite = 12;
inline constexpr uint8_t kEraseBlock = 13;
inline constexpr uint8_t kEraseSector = 14;
inline constexpr uint8_t kProtectOn = 15;
inline constexpr uint8_t kProtectOff = 16;
inline constexpr uint8_t kFlashRead = 17;
inline constexpr uint8_t kWaveCodeEnd = 21;
inline constexpr uint8_t kPsramRead = 23;

// Sending cards.
inline constexpr uint8_t kTimingBlock = 0x5B;
inline constexpr uint8_t kResolutionRead = 0x5C;
inline constexpr uint8_t kUpgradeControl = 0x5D;
// The upgrade control value that puts the MCU into its upgrade state.
inline constexpr int kMcuEnterUpgrade = 1;

}  // namespace emu
