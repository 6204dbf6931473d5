// The frame CRC is the CRC-32 that zlib's crc32() computes, chaining
// included; the emulator's one-table CRC is held to the same values.
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <vector>

#include "core/protocol/FrameCrc.h"
#include "tests/support/emulator/EmulatorCrc.h"

namespace {

uint32_t ZlibCrc(uint32_t crc, const uint8_t* bytes, size_t length) {
  return static_cast<uint32_t>(crc32(crc, bytes, static_cast<uInt>(length)));
}

TEST(FrameCrc, AgreesWithZlibOnVariedBuffersAndInPieces) {
  std::mt19937 random(0x5EED);
  std::vector<uint8_t> data(20000);
  for (uint8_t& byte : data) byte = static_cast<uint8_t>(random());

  // Every length up to a few kilobytes at each of the first eight offsets
  // (all the alignments a word-wise or vector loop cares about), then long
  // buffers of random length and offset.
  struct Piece {
    size_t start;
    size_t length;
  };
  std::vector<Piece> pieces;
  for (size_t start = 0; start < 8; ++start) {
    for (size_t length = 0; length <= 2500; ++length) pieces.push_back({start, length});
  }
  for (int i = 0; i < 1996; ++i) {
    const size_t length = random() % 16385;
    pieces.push_back({random() % (data.size() - length + 1), length});
  }

  for (const Piece& p : pieces) {
    const uint8_t* bytes = data.data() + p.start;
    const uint32_t expected = ZlibCrc(0, bytes, p.length);
    ASSERT_EQ(FrameCrc32(bytes, p.length), expected) << p.start << "+" << p.length;
    ASSERT_EQ(emu::Crc32(bytes, p.length), expected) << p.start << "+" << p.length;

    // Continued over three pieces (either of which may be empty) the CRC is
    // that of the whole, and each running value is zlib's.
    const size_t cut1 = p.length ? random() % (p.length + 1) : 0;
    const size_t cut2 = cut1 + (p.length - cut1 ? random() % (p.length - cut1 + 1) : 0);
    uint32_t running = FrameCrc32(bytes, cut1);
    ASSERT_EQ(running, ZlibCrc(0, bytes, cut1));
    running = FrameCrc32Update(running, bytes + cut1, cut2 - cut1);
    ASSERT_EQ(running, ZlibCrc(ZlibCrc(0, bytes, cut1), bytes + cut1, cut2 - cut1));
    running = FrameCrc32Update(running, bytes + cut2, p.length - cut2);
    ASSERT_EQ(running, expected) << p.start << "+" << p.length << " cut " << cut1 << "," << cut2;
  }
}

TEST(FrameCrc, EmptyContinuationKeepsTheRunningValue) {
  const uint8_t bytes[] = {0x55, 0xAA, 0x03};
  const uint32_t running = FrameCrc32(bytes, sizeof bytes);
  EXPECT_EQ(FrameCrc32Update(running, nullptr, 0), running);
  EXPECT_EQ(FrameCrc32Update(running, bytes, 0), running);
  EXPECT_EQ(FrameCrc32(nullptr, 0), ZlibCrc(0, nullptr, 0));
}

}  // namespace
