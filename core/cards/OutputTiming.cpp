/*
 * Computes display timings and packs them into the block a card presents to its video source. A
 * timing comes either from the fixed 60 Hz table form or from a calculation for any size and rate,
 * and both feed the same packing code. The order of packing matters: each 128-byte part ends in a
 * checksum over its own bytes, and the CRC comes last because it covers the text and both parts.
 */
#include "core/cards/OutputTiming.h"

#include <cmath>
#include <cstring>
#include <string>

#include "core/cards/SendingCardMath.h"
#include "core/protocol/ByteWriter.h"
#include "core/protocol/FrameCrc.h"

namespace {

struct Size {
  int width;
  int height;
};

constexpr Size k60HzSizes[] = {
    {720, 576},  {800, 600},  {1024, 768}, {1280, 1024}, {1280, 800},  {1280, 768},  {1280, 720},
    {1366, 768}, {1440, 900}, {1600, 900}, {1680, 1050}, {1920, 1200}, {1920, 1080},
};

constexpr uint8_t kHeaderAndIds[] = {
    0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,              // header
    0x44, 0xAC,                                                  // manufacturer "QEL"
    0x05, 0x04,                                                  // product code
    0x15, 0x07, 0x03, 0x00,                                      // serial number
    0x01, 0x21,                                                  // week, year
    0x01, 0x03,                                                  // version, revision
    0x81, 0x1E, 0x17, 0xB4, 0xEA,                                // input, size, gamma, features
    0xC1, 0xE5, 0xA3, 0x57, 0x4E, 0x9C, 0x23, 0x1D, 0x50, 0x54,  // chromaticity
    0x21, 0x08, 0x00,                                            // established timings
};

constexpr uint8_t kNameDescriptor[] = {0x00, 0x00, 0x00, 0xFC, 0x00, 'Q', 'E', 'L', 'S',
                                       ' ',  'D',  'I',  'S',  'P',  'L', 'A', 'Y', 0x00};

constexpr uint8_t kRangeDescriptor[] = {0x00, 0x00, 0x00, 0xFD, 0x00, 0x30, 0x7B, 0x1C, 0xC8,
                                        0x11, 0x00, 0x0A, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};

constexpr uint8_t kCeaData[] = {
    0x02, 0x03, 0x2A, 0xC0,                                // tag, revision, offset, flags
    0x23, 0x09, 0x56, 0x07,                                // audio data block
    0x83, 0x01, 0x00, 0x00,                                // speaker allocation
    0x6D, 0x03, 0x0C, 0x00, 0x10, 0x00, 0x39, 0x78, 0x20,  // vendor-specific block
    0x00, 0x60, 0x01, 0x02, 0x03,                          //
    0x67, 0xD8, 0x5D, 0xC4, 0x01, 0x78, 0x80, 0x03,        // second vendor-specific block
};

uint8_t ChecksumByte(const uint8_t* block, int lengthWithoutChecksum) {
  unsigned sum = 0;
  for (int i = 0; i < lengthWithoutChecksum; ++i) sum += block[i];
  // Makes the whole block sum to 0 modulo 256. A sum ending in 0x34 gives 0xCC; one ending in 0x00
  // gives 256, which the cast turns into 0.
  return static_cast<uint8_t>(256u - (sum & 0xFFu));
}

void FillTimingBlock(int width, int height, const DetailedTiming& timing, uint8_t* block,
                     bool withExtension) {
  // Clearing first supplies the text's terminator and leaves the extension area zero when there is
  // none. The CRC covers that area either way.
  std::memset(block, 0, kTimingBlockSize);
  ByteWriter out(block, kTimingBlockSize);
  const std::string text = std::to_string(width) + "*" + std::to_string(height);
  // Room for 15 characters and the terminator.
  for (size_t i = 0; i < text.size() && i < 15; ++i) {
    // Each character takes 16 bits, so 15 of them and the terminator fill the 32 bytes before the
    // base block.
    out.PutU16(kTimingTextOffset + 2 * i, static_cast<uint8_t>(text[i]));
  }
  BuildIdentificationBlock(timing, withExtension, block + kTimingBaseOffset);
  if (withExtension) BuildCeaExtension(block + kTimingExtensionOffset);
  out.PutU32(kTimingCrcOffset, FrameCrc32(block, kTimingCrcOffset));
}

}  // namespace

bool IsTableTimingSize(int width, int height) {
  for (const Size& s : k60HzSizes) {
    if (s.width == width && s.height == height) return true;
  }
  return false;
}

DetailedTiming TableTiming(int width, int height) {
  DetailedTiming t;
  t.width = width;
  t.height = height;
  t.verticalBlank = 35;
  t.verticalSync = 6;
  // Total pixels per frame times 60, in units of 10 kHz, with the fraction dropped. For 1920x1080:
  // 2080 * 1115 * 60 / 10000 = 13915. The 64-bit product is formed before dividing, to keep
  // precision without overflowing.
  t.pixelClock10kHz =
      static_cast<uint32_t>(static_cast<int64_t>(width + 160) * (height + 35) * 60 / 10000);
  return t;
}

DetailedTiming ComputedTiming(int width, int height, int rate) {
  DetailedTiming t;
  t.width = width;
  t.height = height;
  t.verticalSync = 10;
  const float rateF = static_cast<float>(rate);
  // Microseconds per active line once 460 us of each frame are set aside for vertical blank. The
  // frame period must be longer than 460 us and the height above zero for this to be a usable line
  // time.
  const float lineTime = (1000000.0f / rateF - 460.0f) / static_cast<float>(height);
  // Rounding up keeps the blank at 460 us or more. For 1920x1080 at 60 Hz a line takes about 15.01
  // us, and 460 / 15.01 = 30.65 gives 31 lines.
  t.verticalBlank = FloatToInt32(std::ceil(460.0f / lineTime));
  const float clock = static_cast<float>(height + t.verticalBlank) * rateF *
                      static_cast<float>(width + 160) / 10000.0f;
  t.pixelClock10kHz = static_cast<uint32_t>(FloatToInt32(clock));
  return t;
}

void BuildIdentificationBlock(const DetailedTiming& timing, bool withExtension, uint8_t* out) {
  std::memset(out, 0, kIdentificationBlockSize);
  ByteWriter w(out, kIdentificationBlockSize);
  w.PutBytes(0, kHeaderAndIds, sizeof kHeaderAndIds);
  // The header data is 38 bytes long, so these eight entries follow it directly. 0x0101 marks a
  // standard timing slot as unused.
  for (int slot = 0; slot < 8; ++slot) w.PutU16(38 + 2 * slot, 0x0101);

  // Detailed timing descriptor: 12-bit sizes, blanks and syncs.
  const uint32_t hActive = static_cast<uint32_t>(timing.width) & 0xFFF;
  const uint32_t vActive = static_cast<uint32_t>(timing.height) & 0xFFF;
  const uint32_t vBlank = static_cast<uint32_t>(timing.verticalBlank) & 0xFFF;
  w.PutU16(54, timing.pixelClock10kHz & 0xFFFF);
  w.PutU8(56, hActive & 0xFF);
  // 160 pixels of horizontal blank, the same figure the pixel clock formulas add to the width. It
  // fits in 8 bits, so the low half of byte 58 stays 0.
  w.PutU8(57, 0xA0);
  w.PutU8(58, (hActive >> 8) << 4);
  w.PutU8(59, vActive & 0xFF);
  w.PutU8(60, vBlank & 0xFF);
  // The upper 4 bits of both values share one byte. For 1080 lines (0x438) and a blank of 35
  // (0x023), bytes 59 to 61 become 0x38, 0x23, 0x40.
  w.PutU8(61, ((vActive >> 8) << 4) | (vBlank >> 8));
  w.PutU8(62, 0x30);
  w.PutU8(63, 0x20);
  // Front porch of 3 lines in the high half, sync width in the low half: 6 gives 0x36, 10 gives
  // 0x3A. A sync above 15 would carry into the porch.
  w.PutU8(64, (0x30 + static_cast<uint32_t>(timing.verticalSync)) & 0xFF);
  w.PutU8(65, 0x00);
  w.PutU8(66, 0xCB);
  w.PutU8(67, 0x28);
  w.PutU8(68, 0x11);
  w.PutU8(71, 0x1E);

  // Descriptors are 18 bytes each. The one at 72 to 89 keeps the zeros from the memset.
  w.PutBytes(90, kNameDescriptor, sizeof kNameDescriptor);
  w.PutBytes(108, kRangeDescriptor, sizeof kRangeDescriptor);
  w.PutU8(126, withExtension ? 1 : 0);
  // Must stay last, since it also covers the extension count in byte 126.
  w.PutU8(127, ChecksumByte(out, 127));
}

void BuildCeaExtension(uint8_t* out) {
  std::memset(out, 0, kIdentificationBlockSize);
  std::memcpy(out, kCeaData, sizeof kCeaData);
  out[127] = ChecksumByte(out, 127);
}

bool BuildTimingBlock60(int width, int height, uint8_t* block, bool withExtension) {
  if (!IsTableTimingSize(width, height)) return false;
  FillTimingBlock(width, height, TableTiming(width, height), block, withExtension);
  return true;
}

void BuildTimingBlock(int width, int height, int rate, uint8_t* block, bool withExtension) {
  FillTimingBlock(width, height, ComputedTiming(width, height, rate), block, withExtension);
}
