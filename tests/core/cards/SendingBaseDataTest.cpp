/*
 * Checks how the base data of sending cards is derived from port areas. Wide ports are cut into at
 * most five segments; the segment counts feed the line period, and both end up in a 256-byte block
 * whose layout depends on the card family. The first tests take the cutting, the list writer and
 * the period formula separately, the later ones build whole blocks and compare them by byte
 * offset. The last test covers the frame rate, which the period formula takes as an input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cards/SendingBaseData.h"
#include "core/cards/SendingCardSegments.h"
#include "core/cards/SendingFrameRate.h"

namespace {

uint32_t U16(const uint8_t* b, int at) { return b[at] | b[at + 1] << 8; }

// The count comes first: width divided by 480, or by 960 in wide mode, rounded up. For 1000 that
// is 3 pieces; 1000 / 3 = 333 rounds up to 352, and the last piece takes the remaining 296. Width
// 0 gives no pieces and still succeeds.
TEST(SendingSegments, PortsCutIntoTheCountTheyAnnounce) {
  const struct {
    int width;
    int wide;
    int rounding;
    std::vector<int> widths;
  } cases[] = {
      {1000, 0, 32, {352, 352, 296}},
      {1000, 1, 32, {512, 488}},
      {480, 0, 32, {480}},
      {2400, 0, 32, {480, 480, 480, 480, 480}},
      // width / count is already a multiple of 32 but leaves a remainder:
      // the remainder joins the last piece instead of making one more.
      {641, 0, 32, {320, 321}},
      {961, 1, 32, {480, 481}},
      {2401, 1, 32, {800, 800, 801}},
      {961, 0, 4, {320, 320, 321}},
      {0, 0, 32, {}},
  };
  for (const auto& c : cases) {
    PortSegments s;
    ASSERT_TRUE(CutPortSegments(c.width, c.wide, c.rounding, &s)) << c.width;
    EXPECT_EQ(s.count, static_cast<int>(c.widths.size())) << c.width;
    EXPECT_EQ(std::vector<int>(s.widths, s.widths + s.count), c.widths) << c.width;
  }
}

// The limits are 5 x 480 = 2400 and, in wide mode, 5 x 960 = 4800; one pixel more needs a sixth
// piece.
TEST(SendingSegments, MoreThanFivePiecesAreRefused) {
  PortSegments s;
  EXPECT_FALSE(CutPortSegments(2401, 0, 32, &s));
  EXPECT_FALSE(CutPortSegments(4096, 0, 32, &s));
  EXPECT_TRUE(CutPortSegments(4800, 1, 32, &s));
  EXPECT_FALSE(CutPortSegments(4801, 1, 32, &s));
}

TEST(SendingSegments, ListBytesStayInTheirSlot) {
  uint8_t block[64];
  // The filler makes untouched bytes visible, which zeros would hide.
  std::fill(std::begin(block), std::end(block), 0xEE);
  ByteWriter out(block, sizeof block);
  PortBlockLayout layout;
  layout.recordBase = 0;
  // Two port records of 8 bytes fill offsets 0 to 15, so the lists can start at 16. Each list slot
  // is 1 + 5 x 2 = 11 bytes long, whatever its count.
  layout.segmentBase = 16;
  const PortArea areas[2] = {{0, 0, 2400, 16}, {0, 0, 1000, 16}};
  ASSERT_TRUE(WritePortRecordsAndSegments(out, layout, PortBlockCard{}, areas, 0, 2));
  EXPECT_EQ(block[16], 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(U16(block, 17 + 2 * i), 480u);
  EXPECT_EQ(block[27], 3);  // the second port's list starts right after
  EXPECT_EQ(U16(block, 28), 352u);
  EXPECT_EQ(U16(block, 32), 296u);
  EXPECT_EQ(block[34], 0xEE);  // unused widths of a slot are not touched

  const PortArea tooWide[1] = {{0, 0, 2401, 16}};
  uint8_t untouched[64] = {};
  ByteWriter none(untouched, sizeof untouched);
  // The refusal comes before the first byte is written, so the port record is missing as well and
  // the block stays as it was.
  EXPECT_FALSE(WritePortRecordsAndSegments(none, layout, PortBlockCard{}, tooWide, 0, 1));
  EXPECT_EQ(std::vector<uint8_t>(untouched, untouched + 64), std::vector<uint8_t>(64, 0));
}

// A is the port's pixel count and R its rows times its pieces. In the first case 100000 x 3 + 300
// x 24 = 307200 is taken off, and the division by 300 is cut down to 5753. The minimum in work
// mode 3 depends on the longest line piece, not on the number of rows.
TEST(SendingLinePeriod, FormulaAndWorkModeThreeMinimum) {
  const struct {
    PortArea area;
    int workMode;
    int32_t period;
  } cases[] = {
      // A = 100000, R = 300 (3 pieces), (2083333.375 - 50000 - 307200) / 300.
      {{0, 0, 1000, 100}, 3, 5753},
      // A = 480000, R = 1000: 569; work mode 3 raises it to 480 x 3 + 24.
      {{0, 0, 480, 1000}, 3, 1464},
      {{0, 0, 480, 1000}, 0, 569},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ComputeLinePeriod({}, PortBlockCard{}, 60.0f, c.workMode, &c.area, 1), c.period)
        << c.area.x1 << "x" << c.area.y1 << " mode " << c.workMode;
  }
  // Wide mode: m = 2, one 960-pixel piece: A x 3 / 2 = 1440000, R = 1000.
  PortBlockCard wide;
  wide.widePortMode = 1;
  const PortArea area{0, 0, 960, 1000};
  EXPECT_EQ(ComputeLinePeriod({}, wide, 60.0f, 1, &area, 1), 569);
  EXPECT_EQ(ComputeLinePeriod({}, wide, 60.0f, 3, &area, 1), 960 * 3 / 2 + 24);
}

struct EasyCase {
  int width;
  uint8_t byte8;
  uint32_t word9;
  uint32_t word11;
  uint32_t word16;
};

// The width is first rounded up to 4: 1002 becomes 1004, stored as 1003 and, halved, as 502. Above
// 2048 it is split in two: 2100 / 2 = 1050 drops to 1048 for the first part, and 1052 remain for
// the second, both stored less one. In byte 8, bit 0 marks the split and bit 3 a width that needed
// rounding. Offset 4 keeps the unrounded width.
TEST(EasyBaseData, PictureWidthFields) {
  const EasyCase cases[] = {
      {1000, 0x00, 2047, 999, 500},   {1002, 0x08, 2047, 1003, 502},
      {2048, 0x00, 2047, 2047, 1024}, {2050, 0x09, 1023, 1027, 1026},
      {2056, 0x01, 1027, 1027, 1028}, {2100, 0x01, 1047, 1051, 1050},
  };
  for (const auto& c : cases) {
    CardTransFields card;
    uint8_t block[kBaseDataBlockSize] = {};
    const PortArea areas[2] = {{0, 0, 1000, 64}, {0, 0, 1000, 64}};
    ASSERT_TRUE(BuildEasyBaseData(card, 3, block, 2, {0, 0, c.width, 64}, areas));
    EXPECT_EQ(block[8], c.byte8) << c.width;
    EXPECT_EQ(U16(block, 9), c.word9) << c.width;
    EXPECT_EQ(U16(block, 11), c.word11) << c.width;
    EXPECT_EQ(U16(block, 16), c.word16) << c.width;
    EXPECT_EQ(U16(block, 4), static_cast<uint32_t>(c.width));
  }
}

TEST(EasyBaseData, PortsWordsFlagsAndFixedTail) {
  CardTransFields card;
  // Both words lie outside their range on purpose: 5 is raised to 20 and 1000 is cut to 512. The
  // corrected values are also written back to the card, so a build changes its argument.
  card.baseDataWordA = 5;
  card.baseDataWordB = 1000;
  card.optionFlag2 = 1;
  card.optionCode = 5;
  card.resetCoordinates = 1;
  card.resetCoordinatesPort = 1;
  uint8_t block[kBaseDataBlockSize] = {};
  const PortArea areas[2] = {{0, 0, 1000, 100}, {1000, 0, 1480, 100}};
  ASSERT_TRUE(BuildEasyBaseData(card, 3, block, 2, {10, 20, 1490, 120}, areas));

  EXPECT_EQ(U16(block, 0), 10u);
  EXPECT_EQ(U16(block, 2), 20u);
  EXPECT_EQ(U16(block, 6), 100u);
  // Port 0 at its own position; port 1 takes the origin of its own area.
  EXPECT_EQ(U16(block, 19), 0u);
  EXPECT_EQ(U16(block, 23), 1000u);
  EXPECT_EQ(U16(block, 25), 100u);
  EXPECT_EQ(U16(block, 27), 0u);
  EXPECT_EQ(U16(block, 31), 480u);
  EXPECT_EQ(block[67], 3);
  // Port records start at 19 and lists at 67, which leaves room for six ports; the list of port 1
  // follows at 67 + 11 = 78.
  EXPECT_EQ(U16(block, 68), 352u);
  EXPECT_EQ(block[78], 1);
  EXPECT_EQ(U16(block, 79), 480u);

  EXPECT_EQ(block[133], 0x55);  // flag0 | flag2 << 2 | 5 << 4
  // The shorter period of the two ports counts. Port 0 needs 5753 and the narrower port 1 would
  // allow far more, so 5753 / 8 = 719 is stored.
  EXPECT_EQ(U16(block, 134), 5753u / 8);
  EXPECT_EQ(U16(block, 136), 20u);
  EXPECT_EQ(U16(block, 138), 512u);
  EXPECT_EQ(card.baseDataWordA, 20);
  EXPECT_EQ(card.baseDataWordB, 512);
  const uint8_t tail[] = {0xFF, 0xFF, 0x13, 0x19, 0x00, 0x19, 0x00, 0x00, 0x00, 0x00, 0x4C,
                          0xC8, 0x31, 0x63, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x31,
                          0x00, 0x63, 0x47, 0xF0, 0xC0, 0x2C, 0x00, 0x00, 0x00, 0x10, 0x00,
                          0x04, 0x03, 0x02, 0x01, 0x08, 0x07, 0x06, 0x05, 0x0C, 0x0B, 0x0A,
                          0x09, 0x10, 0x0F, 0x0E, 0x0D, 0x00, 0x14, 0x00};
  EXPECT_EQ(std::vector<uint8_t>(block + 140, block + 192),
            std::vector<uint8_t>(std::begin(tail), std::end(tail)));
  EXPECT_EQ(std::vector<uint8_t>(block + 192, block + 256), std::vector<uint8_t>(64, 0));
}

TEST(EasyBaseData, APortTooWideForItsListIsRefused) {
  CardTransFields card;
  uint8_t block[kBaseDataBlockSize] = {};
  // 2404 is a multiple of 4 but needs six pieces of at most 480, and one such port is enough to
  // refuse the whole block.
  const PortArea areas[2] = {{0, 0, 2404, 16}, {0, 0, 64, 16}};
  EXPECT_FALSE(BuildEasyBaseData(card, 3, block, 2, {0, 0, 2404, 16}, areas));
}

TEST(GeneralBaseData, ModeByteAndLayout) {
  // The mode byte starts from 0x21; a disabled image adds 0x80 and wide mode adds 0x10, so both
  // together give 0xB1.
  const struct {
    int imageEnable;
    int wide;
    uint8_t mode;
  } modes[] = {{1, 0, 0x21}, {0, 0, 0xA1}, {1, 1, 0x31}, {0, 1, 0xB1}};
  for (const auto& m : modes) {
    CardTransFields card;
    card.imageEnable = m.imageEnable;
    card.widePortMode = m.wide;
    uint8_t block[kBaseDataBlockSize] = {};
    const PortArea areas[2] = {{0, 0, 1000, 100}, {0, 100, 480, 200}};
    ASSERT_TRUE(BuildGeneralBaseData(card, 3, block, 2, {0, 0, 1000, 200}, areas));
    EXPECT_EQ(block[8], m.mode);
  }
  CardTransFields card;
  uint8_t block[kBaseDataBlockSize] = {};
  const PortArea areas[2] = {{0, 0, 1000, 100}, {0, 100, 480, 200}};
  ASSERT_TRUE(BuildGeneralBaseData(card, 3, block, 2, {0, 0, 1000, 200}, areas));
  EXPECT_EQ(U16(block, 6), 200u);
  // This layout has room for four ports: records from 9, lists from 41 and the line period at 41 +
  // 4 x 11 = 85. Unused slots stay zero.
  EXPECT_EQ(U16(block, 9 + 8 + 2), 100u);  // port 1 y
  EXPECT_EQ(U16(block, 9 + 8 + 4), 480u);
  EXPECT_EQ(block[41], 3);
  EXPECT_EQ(block[52], 1);
  EXPECT_EQ(U16(block, 85), 5753u / 8);
  EXPECT_EQ(U16(block, 87), 20u);
  EXPECT_EQ(U16(block, 89), 128u);
  EXPECT_EQ(std::vector<uint8_t>(block + 91, block + 256), std::vector<uint8_t>(165, 0));
}

TEST(EasyFrameRate, MeasuredFromTheCountOrTheRateByte) {
  uint8_t ram[256] = {};
  ram[19] = 50;
  // With 0x21 the rate is read directly from byte 19. Values out of range, here 10 and 121, keep
  // the rate passed in last.
  EXPECT_FLOAT_EQ(MeasureFrameRate(kEasyFrameRateSource, ram, 0x21, 60.0f), 50.0f);
  ram[19] = 10;
  EXPECT_FLOAT_EQ(MeasureFrameRate(kEasyFrameRateSource, ram, 0x21, 55.0f), 55.0f);
  ram[19] = 121;
  EXPECT_FLOAT_EQ(MeasureFrameRate(kEasyFrameRateSource, ram, 0x21, 55.0f), 55.0f);

  // N = 160708: 160708 x 6.223 = 1000085.9, integer part 1000085.
  ram[1] = 160708 & 0xFF;
  ram[2] = (160708 >> 8) & 0xFF;
  ram[3] = 160708 >> 16;
  // With 0x22 the three-byte count is used and byte 19 is ignored, although it still holds 121.
  // The product is cut to an integer before the division.
  EXPECT_FLOAT_EQ(MeasureFrameRate(kEasyFrameRateSource, ram, 0x22, 30.0f),
                  60000000.0f / 1000085.0f);
  // N = 0 divides by zero (infinity) and falls back to 60; so does a rate
  // outside 15..120.
  ram[1] = ram[2] = ram[3] = 0;
  EXPECT_FLOAT_EQ(MeasureFrameRate(kEasyFrameRateSource, ram, 0x22, 30.0f), 60.0f);
  ram[1] = 0xE8;  // N = 1000: 9641 Hz
  ram[2] = 0x03;
  // Here the passed 30 is not kept, in contrast to the rate byte: an implausible count gives 60.
  EXPECT_FLOAT_EQ(MeasureFrameRate(kEasyFrameRateSource, ram, 0x22, 30.0f), 60.0f);
}

}  // namespace
