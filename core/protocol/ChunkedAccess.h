// Arbitrary-length RAM, flash, PSRAM, wave-code and driver-register
// transfers, split into frames. A transfer aborts on the first bad frame
// and returns its code, or 0. Zero length is a no-op. Negative lengths,
// required buffers that are null, or ranges overflowing the address field
// (16 bits for RAM, 24 for flash/PSRAM) return 7 with nothing sent.
#pragma once

#include <cstdint>

#include "core/protocol/FrameLayout.h"

// Told about each piece: the status of its last frame, the amount the
// operation reports for it and the caller's context.
typedef void (*ChunkCallback)(int status, int bytes, void* context);

// Fixed PSRAM areas.
inline constexpr uint32_t kWaveCodeBase = 0x3C0;
inline constexpr uint32_t kWaveCodeStep = 4096;  // per 256-byte chunk
inline constexpr uint32_t kDriverRegBase = 0x1E03C0;
inline constexpr uint32_t kDriverRegStep = 1024;  // per 64-byte chunk
inline constexpr uint32_t kPsramRowSpan = 1024;

// Chunk sizes by the object of the address.
int RamReadChunk(int object);
int FlashWriteChunk(int object);
int FlashReadChunk(int object);

// data null writes zeros.
int WriteRam(const FrameAddress& address, uint32_t ramAddress, const uint8_t* data, int length);
int ReadRam(const FrameAddress& address, uint32_t ramAddress, uint8_t* out, int length);
// One RAM read of at most one chunk, asked once, that also tells a silent
// card from one whose reply came back damaged: replied is set when a reply
// arrived whole, when the reply checks refused it (CRC, preamble), and when
// the transport kept part of one before it failed; a card that sent nothing
// leaves it clear.
int ProbeRam(const FrameAddress& address, uint32_t ramAddress, uint8_t* out, int length,
             bool& replied);
// Full chunks always: the last one is filled up with zeros. The callback
// hears each chunk's own byte count.
int WriteFlash(const FrameAddress& address, uint32_t flashAddress, const uint8_t* data, int length,
               ChunkCallback callback, void* context);
// Each chunk is asked for once more when it fails.
int ReadFlash(const FrameAddress& address, uint32_t flashAddress, uint8_t* out, int length);
// Rows of rowLength bytes at ((bank & 3) << 12 + row) << 10, one row span
// apart, starting at column; within a row the address advances by the bytes
// written divided by divisor. data null writes zeros. The callback hears each
// row's byte count.
int WritePsram(const FrameAddress& address, int bank, int row, int column, const uint8_t* data,
               int length, int divisor, int rowLength, ChunkCallback callback, void* context);
// As WritePsram with bank & 1, 64-byte requests, no divisor, no callback.
int ReadPsram(const FrameAddress& address, int bank, int row, int column, uint8_t* out, int length,
              int rowLength);
// 256-byte chunks from 0x3C0 (bank 1: 0x4003C0), 4096 units apart, the last
// one zero-filled; the callback hears 256 for every chunk.
int WriteWaveCodeData(const FrameAddress& address, int bank, const uint8_t* data, int length,
                      ChunkCallback callback, void* context);
// 64-byte chunks from 0x1E03C0 (phase 1: 0x5E03C0), 1024 units apart.
int WriteDriverRegFrames(const FrameAddress& address, int phase, const uint8_t* data, int length);
