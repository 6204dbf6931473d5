#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "core/cards/OutputTiming.h"
#include "tests/support/emulator/EmulatorCrc.h"

namespace {

// The fixed bytes of the base identification block, with the detailed timing
// descriptor (54-71) and the checksum (127) left for each case to fill.
std::vector<uint8_t> FixedBaseBlock() {
  std::vector<uint8_t> b(128, 0);
  const uint8_t head[] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x44, 0xAC,
                          0x05, 0x04, 0x15, 0x07, 0x03, 0x00, 0x01, 0x21, 0x01, 0x03,
                          0x81, 0x1E, 0x17, 0xB4, 0xEA, 0xC1, 0xE5, 0xA3, 0x57, 0x4E,
                          0x9C, 0x23, 0x1D, 0x50, 0x54, 0x21, 0x08, 0x00};
  std::copy(std::begin(head), std::end(head), b.begin());
  for (int i = 38; i < 54; ++i) b[i] = 0x01;
  const uint8_t name[] = {0x00, 0x00, 0x00, 0xFC, 0x00, 'Q', 'E', 'L', 'S',
                          ' ',  'D',  'I',  'S',  'P',  'L', 'A', 'Y', 0x00};
  std::copy(std::begin(name), std::end(name), b.begin() + 90);
  const uint8_t range[] = {0x00, 0x00, 0x00, 0xFD, 0x00, 0x30, 0x7B, 0x1C, 0xC8,
                           0x11, 0x00, 0x0A, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
  std::copy(std::begin(range), std::end(range), b.begin() + 108);
  return b;
}

using Descriptor = std::array<uint8_t, 18>;

void PutDescriptor(std::vector<uint8_t>& b, const Descriptor& dtd) {
  std::copy(dtd.begin(), dtd.end(), b.begin() + 54);
}

void SetChecksum(std::vector<uint8_t>& b) {
  unsigned sum = 0;
  for (int i = 0; i < 127; ++i) sum += b[i];
  b[127] = static_cast<uint8_t>((256 - sum % 256) % 256);
}

// The CRC-32 of a message followed by its own CRC (low byte first) is this
// constant residue, whatever the message.
constexpr uint32_t kCrc32Residue = 0x2144DF1C;
uint32_t Crc32(const uint8_t* data, size_t n) { return emu::Crc32(data, n); }

// A block whose every byte is a sentinel, so that a byte the builder leaves
// unwritten shows as 0xA5 instead of passing for a zero it was meant to write.
using TimingBlock = std::array<uint8_t, kTimingBlockSize>;
constexpr uint8_t kSentinel = 0xA5;
TimingBlock SentinelBlock() {
  TimingBlock b;
  b.fill(kSentinel);
  return b;
}

std::vector<uint8_t> Bytes(const TimingBlock& b, int from, int to) {
  return std::vector<uint8_t>(b.begin() + from, b.begin() + to);
}

std::vector<uint8_t> Utf16Text(const char* text) {
  std::vector<uint8_t> out(32, 0);
  for (int i = 0; text[i]; ++i) out[2 * i] = static_cast<uint8_t>(text[i]);
  return out;
}

TEST(OutputTimingBlock, TableForm1920x1080At60) {
  TimingBlock filled = SentinelBlock();
  uint8_t* block = filled.data();
  ASSERT_TRUE(BuildTimingBlock60(1920, 1080, block, false));

  EXPECT_EQ(std::vector<uint8_t>(block, block + 32), Utf16Text("1920*1080"));

  // Pixel clock (2080 x 1115 x 60) / 10000 = 13915 = 0x365B; H active 1920 =
  // 0x780, H blank 160; V active 1080 = 0x438, V blank 35; sync width 6.
  std::vector<uint8_t> base = FixedBaseBlock();
  PutDescriptor(base, {0x5B, 0x36, 0x80, 0xA0, 0x70, 0x38, 0x23, 0x40, 0x30, 0x20, 0x36, 0x00, 0xCB,
                       0x28, 0x11, 0x00, 0x00, 0x1E});
  SetChecksum(base);
  EXPECT_EQ(std::vector<uint8_t>(block + 32, block + 160), base);
  EXPECT_EQ(std::vector<uint8_t>(block + 160, block + 288), std::vector<uint8_t>(128, 0));
  EXPECT_EQ(Crc32(block, kTimingBlockSize), kCrc32Residue);
}

TEST(OutputTimingBlock, TableFormCoversOnlyTheListedSizes) {
  TimingBlock filled = SentinelBlock();
  uint8_t* block = filled.data();
  ASSERT_TRUE(BuildTimingBlock60(1024, 768, block, false));
  // (1184 x 803 x 60) / 10000 = 5704 = 0x1648.
  EXPECT_EQ(block[32 + 54], 0x48);
  EXPECT_EQ(block[32 + 55], 0x16);
  EXPECT_EQ(block[32 + 60], 35);

  // A size outside the table leaves the block as it was.
  filled = SentinelBlock();
  EXPECT_FALSE(BuildTimingBlock60(1000, 500, block, false));
  EXPECT_FALSE(BuildTimingBlock60(1920, 1081, block, false));
  EXPECT_EQ(filled, SentinelBlock());
}

TEST(OutputTimingBlock, ComputedForm1024x768At50) {
  TimingBlock filled = SentinelBlock();
  uint8_t* block = filled.data();
  BuildTimingBlock(1024, 768, 50, block, false);
  EXPECT_EQ(std::vector<uint8_t>(block, block + 32), Utf16Text("1024*768"));
  // t = (20000 - 460) / 768 = 25.44 us, V = ceiling(460 / t) = 19; pixel
  // clock (787 x 50 x 1184) / 10000 = 4659.04 -> 4659 = 0x1233; sync 10.
  std::vector<uint8_t> base = FixedBaseBlock();
  PutDescriptor(base, {0x33, 0x12, 0x00, 0xA0, 0x40, 0x00, 0x13, 0x30, 0x30, 0x20, 0x3A, 0x00, 0xCB,
                       0x28, 0x11, 0x00, 0x00, 0x1E});
  SetChecksum(base);
  EXPECT_EQ(std::vector<uint8_t>(block + 32, block + 160), base);
  EXPECT_EQ(Crc32(block, kTimingBlockSize), kCrc32Residue);
}

TEST(OutputTimingBlock, ExtensionForTheCeaModel) {
  TimingBlock filled = SentinelBlock();
  uint8_t* block = filled.data();
  ASSERT_TRUE(BuildTimingBlock60(1920, 1080, block, true));
  EXPECT_EQ(block[32 + 126], 1);
  unsigned sum = 0;
  for (int i = 32; i < 160; ++i) sum += block[i];
  EXPECT_EQ(sum % 256, 0u);

  std::vector<uint8_t> cea(128, 0);
  const uint8_t data[] = {0x02, 0x03, 0x2A, 0xC0, 0x23, 0x09, 0x56, 0x07, 0x83, 0x01, 0x00, 0x00,
                          0x6D, 0x03, 0x0C, 0x00, 0x10, 0x00, 0x39, 0x78, 0x20, 0x00, 0x60, 0x01,
                          0x02, 0x03, 0x67, 0xD8, 0x5D, 0xC4, 0x01, 0x78, 0x80, 0x03};
  std::copy(std::begin(data), std::end(data), cea.begin());
  SetChecksum(cea);
  EXPECT_EQ(std::vector<uint8_t>(block + 160, block + 288), cea);
  EXPECT_EQ(Crc32(block, kTimingBlockSize), kCrc32Residue);
}

// Every byte of the computed form, from a block full of the sentinel: the
// text's unused characters and the absent extension are zeros, the CRC
// covers them, and sizes wider than twelve bits keep only their low twelve.
TEST(OutputTimingBlock, ComputedFormWritesEveryByteAndWideSizesKeepTwelveBits) {
  // t = (16666.67 - 460) / 500 = 32.41 us, V = ceiling(460 / t) = 15;
  // pixel clock (515 x 60 x 1160) / 10000 = 3584.4 -> 3584 = 0x0E00.
  constexpr Descriptor k1000x500 = {0x00, 0x0E, 0xE8, 0xA0, 0x30, 0xF4, 0x0F, 0x10, 0x30,
                                    0x20, 0x3A, 0x00, 0xCB, 0x28, 0x11, 0x00, 0x00, 0x1E};
  // One line more: V = 15 still, clock (516 x 60 x 1160) / 10000 = 3591.
  constexpr Descriptor k1000x501 = {0x07, 0x0E, 0xE8, 0xA0, 0x30, 0xF5, 0x0F, 0x10, 0x30,
                                    0x20, 0x3A, 0x00, 0xCB, 0x28, 0x11, 0x00, 0x00, 0x1E};
  // 4097 = 0x1001 keeps 0x001; V = ceiling(460 / 162.07) = 3; clock
  // (103 x 60 x 4257) / 10000 = 2630.8 -> 2630 = 0x0A46.
  constexpr Descriptor k4097x100 = {0x46, 0x0A, 0x01, 0xA0, 0x00, 0x64, 0x03, 0x00, 0x30,
                                    0x20, 0x3A, 0x00, 0xCB, 0x28, 0x11, 0x00, 0x00, 0x1E};
  const struct {
    int width, height;
    const char* text;
    const Descriptor& descriptor;
  } cases[] = {
      {1000, 500, "1000*500", k1000x500},
      {1000, 501, "1000*501", k1000x501},
      {4097, 100, "4097*100", k4097x100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TimingBlock block = SentinelBlock();
    BuildTimingBlock(c.width, c.height, 60, block.data(), false);

    EXPECT_EQ(Bytes(block, 0, 32), Utf16Text(c.text));
    std::vector<uint8_t> base = FixedBaseBlock();
    PutDescriptor(base, c.descriptor);
    SetChecksum(base);
    EXPECT_EQ(Bytes(block, 32, 160), base);
    EXPECT_EQ(Bytes(block, 160, 288), std::vector<uint8_t>(128, 0));
    const uint32_t crc = Crc32(block.data(), 288);
    const std::vector<uint8_t> crcBytes = {
        static_cast<uint8_t>(crc), static_cast<uint8_t>(crc >> 8), static_cast<uint8_t>(crc >> 16),
        static_cast<uint8_t>(crc >> 24)};
    EXPECT_EQ(Bytes(block, 288, 292), crcBytes);
  }
}

}  // namespace
