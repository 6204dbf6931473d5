// Builders of the fixed-layout frames: each composes one frame and sends it
// through TransactFrame with the delay the command needs, returning its
// result, unless it only builds.
#pragma once

#include <cstdint>

#include "core/protocol/FrameLayout.h"

// The erase kind that selects a 4 KiB sector; any other kind erases a block.
inline constexpr int kEraseKindSector = ' ';
inline constexpr int kEraseSectorWaitMs = 800;
inline constexpr int kEraseBlockWaitMs = 1600;
inline constexpr int kFlashProtectWaitMs = 800;
inline constexpr int kCtrlBlockWaitMs = 100;
inline constexpr int kProductInfoSize = 16;
inline constexpr int kOutputWindowSize = 16;
// Lengths of the frames the collecting builders return.
inline constexpr int kDriverRegFrameLength = 88;
inline constexpr int kRamWriteFrameLength = 280;

int SendResetCommand(const FrameAddress& address);
// Sets the screen and card bytes of the caller's address to 0xFF first.
int SendGenAddrCommand(FrameAddress& address);
// Tries twice; on success copies the 16 reply data bytes to out.
int ReadProductInfo(const FrameAddress& address, uint8_t out[kProductInfoSize]);
// A blank kind erases a sector (command 14); anything else a block (13).
// With wait the flash gets its erase time after the frame: a sector takes
// 800 ms, a block 1600 ms.
int EraseFlash(const FrameAddress& address, uint32_t flashAddress, int kind, bool wait);
int FlashProtectOff(const FrameAddress& address);
int FlashProtectOn(const FrameAddress& address);
int SendWaveCodeEnd(const FrameAddress& address);
// Sending-card blocks of at most 1259 bytes; 7 for a longer or negative
// length, or no data for a length above 0.
int SendTimingBlock(const FrameAddress& address, const uint8_t* data, int length);
int SendExtConfig(const FrameAddress& address, const uint8_t* data, int length);
int SendUpgradeControl(const FrameAddress& address, uint8_t value);
int SendOutputWindow(const FrameAddress& address, const uint8_t block[kOutputWindowSize]);
// The 19-byte control block to RAM 0 of every receiving card, then 100 ms.
int BroadcastCtrlBlock();

// These only encode a frame into out, which must hold the returned length.
// Driver-register frame: 64 payload bytes for PSRAM 0x1E03C0, taken from
// data up to its length and zero-filled (entirely zero if data is null).
int BuildDriverRegFrame(const FrameAddress& address, const uint8_t* data, int length, uint8_t* out);
// One 256-byte RAM write.
int BuildRamWriteFrame(const FrameAddress& address, uint32_t ramAddress, const uint8_t block[256],
                       uint8_t* out);
