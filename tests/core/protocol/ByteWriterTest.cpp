/*
 * Checks that the byte writer and reader use little-endian order and refuse accesses past their
 * buffer.
 */
#include "core/protocol/ByteWriter.h"

#include <gtest/gtest.h>

namespace {

TEST(ByteWriter, LittleEndianAtOffsetsAndCursor) {
  uint8_t buf[10] = {};
  ByteWriter w(buf, sizeof buf);
  w.PutU32(0, 0x11223344);
  w.PutU16(4, 0xA1B2);
  w.Seek(6);
  // Appending starts where Seek left the cursor: 6 + 1 + 2 = 9.
  w.AppendU8(0x7F);
  w.AppendU16(0x0102);
  EXPECT_TRUE(w.ok());
  const uint8_t expected[10] = {0x44, 0x33, 0x22, 0x11, 0xB2, 0xA1, 0x7F, 0x02, 0x01, 0x00};
  EXPECT_EQ(0, memcmp(buf, expected, sizeof buf));
  EXPECT_EQ(w.position(), 9u);
}

TEST(ByteWriter, OutOfBoundsWritesNothingAndClearsOk) {
  uint8_t buf[6] = {1, 2, 3, 4, 5, 6};
  ByteWriter w(buf, 4);  // the last two bytes are not the writer's
  // Bytes 1 to 4 would be needed and the writer ends at 3; even the three that fit stay untouched.
  w.PutU32(1, 0xFFFFFFFF);
  EXPECT_FALSE(w.ok());
  w.PutBytes(3, "ab", 2);
  w.Fill(5, 0, 1);
  // Offset plus length would wrap round to 1 here.
  w.PutU16(static_cast<size_t>(-1), 0);
  const uint8_t expected[6] = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(0, memcmp(buf, expected, sizeof buf));
}

TEST(ByteReader, ReadsLittleEndianAndRefusesPastTheEnd) {
  const uint8_t buf[5] = {0x78, 0x56, 0x34, 0x12, 0x9A};
  ByteReader r(buf, sizeof buf);
  EXPECT_EQ(r.U32(0), 0x12345678u);
  EXPECT_EQ(r.U24(2), 0x9A1234u);
  EXPECT_TRUE(r.ok());
  // Just one byte is left, so the result is 0.
  EXPECT_EQ(r.U16(4), 0u);
  EXPECT_FALSE(r.ok());
}

}  // namespace
