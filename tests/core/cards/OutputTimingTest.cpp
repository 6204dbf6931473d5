#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cards/OutputTiming.h"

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

void PutDescriptor(std::vector<uint8_t>& b, std::initializer_list<uint8_t> dtd) {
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
uint32_t Crc32(const uint8_t* data, size_t n) {
  uint32_t crc = 0xFFFFFFFF;
  for (size_t i = 0; i < n; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
  }
  return ~crc;
}

std::vector<uint8_t> Utf16Text(const char* text) {
  std::vector<uint8_t> out(32, 0);
  for (int i = 0; text[i]; ++i) out[2 * i] = static_cast<uint8_t>(text[i]);
  return out;
}

TEST(OutputTimingBlock, TableForm1920x1080At60) {
  uint8_t block[kTimingBlockSize];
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
  uint8_t block[kTimingBlockSize];
  ASSERT_TRUE(BuildTimingBlock60(1024, 768, block, false));
  // (1184 x 803 x 60) / 10000 = 5704 = 0x1648.
  EXPECT_EQ(block[32 + 54], 0x48);
  EXPECT_EQ(block[32 + 55], 0x16);
  EXPECT_EQ(block[32 + 60], 35);
  EXPECT_FALSE(BuildTimingBlock60(1000, 500, block, false));
  EXPECT_FALSE(BuildTimingBlock60(1920, 1081, block, false));
}

TEST(OutputTimingBlock, ComputedForm1024x768At50) {
  uint8_t block[kTimingBlockSize];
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
  uint8_t block[kTimingBlockSize];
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

TEST(OutputTimingBlock, SameInputSameBlockAndWideSizesKeepTwelveBits) {
  uint8_t a[kTimingBlockSize], b[kTimingBlockSize];
  BuildTimingBlock(1000, 500, 60, a, false);
  BuildTimingBlock(1000, 500, 60, b, false);
  EXPECT_EQ(std::vector<uint8_t>(a, a + kTimingBlockSize),
            std::vector<uint8_t>(b, b + kTimingBlockSize));
  BuildTimingBlock(1000, 501, 60, b, false);
  EXPECT_NE(a[32 + 127], b[32 + 127]);

  BuildTimingBlock(4097, 100, 60, a, false);
  EXPECT_EQ(a[32 + 56], 0x01);
  EXPECT_EQ(a[32 + 58] >> 4, 0);
}

}  // namespace
