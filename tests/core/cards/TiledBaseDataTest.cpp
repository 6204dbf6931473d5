/*
 * Checks byte by byte how image lines become 12-byte line packets and how card, bounds and port
 * areas fill the tiled base block. BuildPsramLinePacket cuts one packet per call from a line;
 * BuildPsramLineTable does this for a list of lines, lets the outputs take turns and adds up
 * OutputStatistics. BuildTiledBaseData works out the line period from such statistics when the
 * lookup table is in PSRAM, so they must hold their totals before the block is built; the tests
 * here fill them by hand.
 */
#include <gtest/gtest.h>

#include <tuple>

#include <vector>

#include "core/cards/CardTransBase.h"
#include "core/cards/PsramLineTable.h"
#include "core/cards/TiledBaseData.h"
#include "tests/support/CoreTest.h"

namespace {

uint32_t U16(const uint8_t* b, size_t at) { return b[at] | b[at + 1] << 8; }
uint32_t U24(const uint8_t* b, size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16; }

LineTableCard IdentityOutputs(int32_t frameStride4) {
  LineTableCard card;
  card.frameStride4 = frameStride4;
  for (int p = 0; p < kPortAreaCount; ++p) card.outputOf[p] = static_cast<uint8_t>(p);
  return card;
}

// portMask has one bit per port, so 0x1 is port 0 and 0x2 is port 1. Fields not set here keep the
// entry's defaults.
ImageLineEntry Line(int16_t x, int16_t y, int16_t width, uint32_t ports) {
  ImageLineEntry e;
  e.lineX = x;
  e.lineY = y;
  e.lineWidth = width;
  e.portMask = ports;
  return e;
}

using PsramLines = CoreTest;

// A 1000-pixel line at pixel address 1002: two pixels of skip, f = 1002, 3
// pieces of 1002 / 3 = 334 rounded up to 336, at (0, 336, 672 + 1000) / 2.
TEST_F(PsramLines, ALineIsCutIntoExactPackets) {
  const LineTableCard card = IdentityOutputs(2000);
  ImageLineEntry line = Line(1002, 0, 1000, 1);
  line.firstLine = 1;
  line.lineInPort = 0x0107;
  line.cardAddress = 0xFF;
  line.displayIndex = 2;
  const PortArea area{0, 0, 1000, 16};
  const ImageBounds bounds{0, 0, 2000, 16};
  // Bytes 0 to 2 are the address in words: 500, 668 and 836. Byte 3 and the low digit of byte 4
  // hold the length, 0x150 = 336. The low digit of byte 6 is the skip of 2, wanted in the first
  // piece alone.
  const std::vector<std::vector<uint8_t>> expected = {
      {0xF4, 0x01, 0x00, 0x50, 0x11, 0x00, 0x32, 0x07, 0x01, 0xFF, 0x02, 0x00},
      {0x9C, 0x02, 0x00, 0x50, 0x11, 0x00, 0x00, 0x07, 0x01, 0xFF, 0x02, 0x00},
      {0x44, 0x03, 0x00, 0x50, 0x11, 0x00, 0x00, 0x07, 0x01, 0xFF, 0x02, 0x00},
  };
  // The first packet reads 336 pixels but delivers 334, because the two skipped ones do not count.
  const int delivered[] = {334, 336, 336};
  for (size_t i = 0; i < expected.size(); ++i) {
    std::vector<uint8_t> packet(kLinePacketBytes);
    EXPECT_EQ(BuildPsramLinePacket(card, packet.data(), bounds, area, 0, line), delivered[i]);
    EXPECT_EQ(packet, expected[i]) << i;
  }
  // 3 x 336 = 1008: skipped and surplus pixels count here, so the figure may pass the line width
  // of 1000.
  EXPECT_EQ(line.consumedCount, 1008);

  // In a table the line makes three packets of its output; a second card
  // line starts with 0x12.
  std::vector<ImageLineEntry> lines = {line, Line(1002, 1, 1000, 1)};
  std::vector<uint8_t> packets(10 * kLinePacketBytes);
  OutputStatistics stats;
  const int32_t slice[4] = {0, 1, 2, 3};
  PortArea areas[kPortAreaCount] = {area};
  // The line copied into the table still says 1008 consumed; the table has to start it afresh, or
  // its three packets would be missing.
  EXPECT_EQ(
      BuildPsramLineTable(card, packets.data(), 10, stats, areas, slice, lines.data(), 2, bounds),
      6 * kLinePacketBytes);
  EXPECT_EQ(stats.packets[0], 6);
  EXPECT_EQ(stats.pixels[0], 2 * (334 + 336 + 336));
  EXPECT_EQ(stats.largest[0], 336);
  EXPECT_EQ(packets[6], 0x32);
  EXPECT_EQ(packets[3 * kLinePacketBytes + 6], 0x12);
  // The row of the second line: (1 x 2000 + 1000) / 2.
  EXPECT_EQ(U24(packets.data(), 3 * kLinePacketBytes), 1500u);
}

// A line's row in the picture store counts from the bounds' top, or with
// its own origin from its port's area, whose rows the bounds' top already
// left out. Row 170 under bounds from row 100, in an area from its row 64:
// row 70, or 6 with its own origin.
TEST_F(PsramLines, RowsCountFromTheBoundsOrFromTheirOwnArea) {
  const PortArea area{0, 64, 64, 80};
  const ImageBounds bounds{0, 100, 64, 180};
  for (const auto& [reset, port, row] :
       {std::tuple{0, 63, 70}, std::tuple{1, 63, 6}, std::tuple{1, 1, 6}, std::tuple{1, 0, 70}}) {
    // The packet is for port 1. A reset holds for it when resetCoordinatesPort is 1 or 63, and not
    // when it is 0; row 170 - 100 = 70 then falls by the area's 64 to 6.
    LineTableCard card = IdentityOutputs(64);
    card.resetCoordinates = reset;
    card.resetCoordinatesPort = static_cast<uint8_t>(port);
    ImageLineEntry line = Line(0, 170, 64, 2);
    std::vector<uint8_t> packet(kLinePacketBytes);
    BuildPsramLinePacket(card, packet.data(), bounds, area, 1, line);
    // The packet's address is in 16-bit words.
    EXPECT_EQ(packet[0] | packet[1] << 8 | packet[2] << 16, row * 64 / 2) << reset << " " << port;
  }
}

TEST_F(PsramLines, OutputsTakeTurnsAndIdleOutputsMirrorTheLastBusyOne) {
  const LineTableCard card = IdentityOutputs(512);
  std::vector<ImageLineEntry> lines = {Line(0, 0, 100, 0x1), Line(0, 1, 100, 0x1),
                                       Line(256, 0, 100, 0x2)};
  std::vector<uint8_t> packets(8 * kLinePacketBytes);
  OutputStatistics stats;
  const int32_t slice[4] = {0, 1, 2, 3};
  PortArea areas[kPortAreaCount] = {{0, 0, 256, 16}, {256, 0, 512, 16}};
  ASSERT_EQ(BuildPsramLineTable(card, packets.data(), 8, stats, areas, slice, lines.data(), 3,
                                ImageBounds{0, 0, 512, 16}),
            3 * kLinePacketBytes);
  // Port 0, port 1, port 0; outputs 2 and 3 show output 1's picture.
  EXPECT_EQ(packets[4] & 0xF0, 0x10);
  // Output o has the bit 0x10 << o, so 0xE0 addresses outputs 1, 2 and 3 with one packet.
  EXPECT_EQ(packets[kLinePacketBytes + 4] & 0xF0, 0xE0);
  EXPECT_EQ(packets[2 * kLinePacketBytes + 4] & 0xF0, 0x10);
  EXPECT_EQ(U24(packets.data(), kLinePacketBytes), 128u);
  EXPECT_EQ(stats.packets[0], 2);
  // Mirrored outputs are counted like busy ones, so outputs 2 and 3 show output 1's load.
  for (int o = 1; o < 4; ++o) {
    EXPECT_EQ(stats.packets[o], 1) << o;
    EXPECT_EQ(stats.pixels[o], 100) << o;
  }
}

TEST_F(PsramLines, OnlyOneBusyOutputFeedsAllFour) {
  // The net-port map of type 17: ports 2 and 3 swap outputs.
  LineTableCard card = IdentityOutputs(256);
  card.outputOf[2] = 3;
  card.outputOf[3] = 2;
  std::vector<ImageLineEntry> lines = {Line(0, 0, 64, 0x2), Line(0, 1, 64, 0x2)};
  std::vector<uint8_t> packets(4 * kLinePacketBytes);
  OutputStatistics stats;
  const int32_t slice[4] = {0, 1, 2, 3};
  PortArea areas[kPortAreaCount] = {{}, {0, 0, 64, 16}};
  ASSERT_EQ(BuildPsramLineTable(card, packets.data(), 4, stats, areas, slice, lines.data(), 2,
                                ImageBounds{0, 0, 64, 16}),
            2 * kLinePacketBytes);
  // Output 1 is the only busy one, and its packets go to output 0 as well: 0xF0 is all four bits.
  EXPECT_EQ(packets[4] & 0xF0, 0xF0);
  EXPECT_EQ(packets[kLinePacketBytes + 4] & 0xF0, 0xF0);
  for (int o = 0; o < 4; ++o) EXPECT_EQ(stats.packets[o], 2) << o;
}

TEST_F(PsramLines, ATableBeyondItsBufferIsRefused) {
  const LineTableCard card = IdentityOutputs(64);
  std::vector<ImageLineEntry> lines(5, Line(0, 0, 64, 0x1));
  std::vector<uint8_t> packets(4 * kLinePacketBytes);
  OutputStatistics stats;
  const int32_t slice[4] = {0, 1, 2, 3};
  PortArea areas[kPortAreaCount] = {{0, 0, 64, 16}};
  // Each line is one packet, so five need 60 bytes and the buffer has 48; exactly four fit.
  EXPECT_EQ(BuildPsramLineTable(card, packets.data(), 4, stats, areas, slice, lines.data(), 5,
                                ImageBounds{0, 0, 64, 16}),
            -1);
  EXPECT_EQ(BuildPsramLineTable(card, packets.data(), 4, stats, areas, slice, lines.data(), 4,
                                ImageBounds{0, 0, 64, 16}),
            4 * kLinePacketBytes);
}

class TiledBlock : public CoreTest {
 protected:
  CCardTransBase card{17, 0};
  uint8_t block[kTiledBlockBytes] = {};
  PortArea areas[kPortAreaCount] = {};
  OutputStatistics stats;
  const int32_t slice[4] = {0, 1, 2, 3};

  bool Build(const ImageBounds& bounds, int rotation = 0, int32_t height = 0, int workMode = 0) {
    // Cleared so that bytes of an earlier Build in the same test cannot satisfy a check; the card,
    // areas and stats are kept.
    std::fill(std::begin(block), std::end(block), 0);
    return BuildTiledBaseData(card, workMode, block, bounds, areas, stats, slice, rotation, height);
  }
};

TEST_F(TiledBlock, PictureStoreSplit) {
  card.imageWidth4 = 1000;
  ASSERT_TRUE(Build({0, 0, 1000, 64}));
  EXPECT_EQ(block[8], 0);
  EXPECT_EQ(U16(block, 9), 959u);
  EXPECT_EQ(U16(block, 11), 999u);
  EXPECT_EQ(U16(block, 16), 500u);
  card.imageWidth4 = 2500;
  ASSERT_TRUE(Build({0, 0, 2500, 64}));
  EXPECT_EQ(block[8], 2);
  EXPECT_EQ(U16(block, 9), 831u);
  // 2500 / 3 rounded up to a multiple of four is 836, and 836 - 1 = 835.
  EXPECT_EQ(U16(block, 11), 835u);
  // The pad of the picture store, shifted by 4 on the PSRAM road.
  card.imageWidth4 = 1000;
  card.lookupTableInPsram = 1;
  // 1000 - 998 = 2 pixels of pad, and 2 << 4 = 0x20.
  ASSERT_TRUE(Build({0, 0, 998, 64}));
  EXPECT_EQ(block[8], 0x20);
}

TEST_F(TiledBlock, TileGridAndRotation) {
  card.frameStride4 = 1080;
  ASSERT_TRUE(Build({0, 0, 1920, 1080}, 90, 1920));
  // Tiles of 180: 1920 needs 11 with 120 left for the last, 1080 needs exactly 6, and 11 x 6 = 66
  // in all. The last two bytes are 1920, low byte first.
  const uint8_t expected[] = {0x09, 0x1C, 66, 11, 6, 180, 120, 180, 0x80, 0x07};
  EXPECT_EQ(std::vector<uint8_t>(block + 197, block + 207),
            std::vector<uint8_t>(std::begin(expected), std::end(expected)));
  EXPECT_EQ(card.tileWidth, 180);
  card.frameStride4 = 0;
  ASSERT_TRUE(Build({0, 0, 1920, 1080}, 0, 1080));
  EXPECT_EQ(block[197], 0x80);
  ASSERT_TRUE(Build({0, 0, 1920, 1080}, 180, 1080));
  EXPECT_EQ(block[197], 0x82);
}

TEST_F(TiledBlock, LookupTableRoadPortsBySegmentsOfFour) {
  // Port 1 on output 1: 961 wide gives exactly three pieces, 320, 320, 321.
  areas[1] = PortArea{0, 0, 961, 16};
  ASSERT_TRUE(Build({0, 0, 961, 16}));
  EXPECT_EQ(U16(block, 31), 961u);
  EXPECT_EQ(block[78], 3);
  EXPECT_EQ(U16(block, 79), 320u);
  EXPECT_EQ(U16(block, 81), 320u);
  // The pixel left over by 961 / 3 goes to the last piece: 961 - 2 x 320 = 321.
  EXPECT_EQ(U16(block, 83), 321u);
  EXPECT_EQ(U16(block, 112), 0u);
  EXPECT_EQ(block[133], 0x01);
  EXPECT_EQ(block[140], 0xFF);
  // Six pieces do not fit the list.
  areas[1] = PortArea{0, 0, 2401, 16};
  EXPECT_FALSE(Build({0, 0, 2401, 16}));
}

// Two outputs: (2083333.375 - 50000 - (1000 x 3 + 10 x 24)) / 10 = 203009
// and (... - (3000 x 3 + 240)) / 10 = 202409; the smaller counts.
TEST_F(TiledBlock, PsramLinePeriodIsTheSmallestOverTheOutputs) {
  card.lookupTableInPsram = 1;
  stats.pixels[0] = 1000;
  stats.packets[0] = 10;
  stats.pixels[1] = 3000;
  stats.packets[1] = 10;
  ASSERT_TRUE(Build({0, 0, 64, 16}));
  EXPECT_EQ(U16(block, 134), 202409u / 8);
  EXPECT_EQ(U16(block, 112), 10u);
  EXPECT_EQ(U16(block, 114), 10u);
  // Output 2 has no packets. It must stay out of the smallest value, since each term is divided by
  // the packet count.
  EXPECT_EQ(U16(block, 116), 0u);
  // Work mode 3 raises a term to the largest packet's own time.
  stats.largest[1] = 100000;
  ASSERT_TRUE(Build({0, 0, 64, 16}, 0, 0, 3));
  // Output 1's term now lies above output 0's 203009, which becomes the smallest; 203009 / 8 =
  // 25376.
  EXPECT_EQ(U16(block, 134), 203009u / 8);
}

}  // namespace
