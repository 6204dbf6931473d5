#include "core/blocks/ControlDataBlock.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>

#include "core/base/LibrarySettings.h"
#include "core/blocks/CardBlockCache.h"
#include "core/blocks/CardWaveData.h"
#include "core/model/DisplayList.h"
#include "tests/support/CoreTest.h"

namespace {

using Block = std::array<uint8_t, kControlDataBufferSize>;

// Gives the card ports of the given widths side by side, each 32 lines high.
void PortsAcross(CCardRecASIC& card, std::initializer_list<int> widths) {
  card.ResizePortTable(static_cast<int>(widths.size()));
  int x = 0, k = 0;
  for (int w : widths) {
    StructPortRect& port = card.tbl_port[k++];
    port.x = static_cast<int16_t>(x);
    port.width = static_cast<int16_t>(w);
    x += w;
  }
}

// Two ports of w x 32, one above the other.
void PortsStacked(CCardRecASIC& card, int w) {
  card.ResizePortTable(2);
  for (int k = 0; k < 2; ++k) {
    card.tbl_port[k].width = static_cast<int16_t>(w);
    card.tbl_port[k].y = static_cast<int16_t>(32 * k);
  }
}

uint16_t U16(const Block& b, int at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

// One grid display of one row: chip 256, 128 x 32 scan-32 modules, the
// default clock record and no wave data written (the default block offsets).
class ControlDataBlockTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Settings().writeWaveData = 0;
    display = displays.Add();
    Card(0).state = kCardActive;
    PortsStacked(Card(0), 128);
  }

  CCardRecASIC& Card(int column) { return *display->Card(0, column); }
  StructBoardParam& Board() { return *display->boardParams[0]; }
  StructDispParam& Disp() { return *display->dispParams[0]; }
  StructClockParam& Clock() { return timing.clock; }

  Block Build(int column = 0) {
    Block b{};
    BuildControlData(Card(column), b.data(), *display, displays,
                     ControlWaveLayout(nullptr, *display, Card(column), timing), timing);
    return b;
  }

  DisplayList displays;
  DisplayObject* display = nullptr;
  // The card's timing: a new display's clock and no bit timing, unless a
  // test changes them.
  CardTiming timing;
};

// Derived by hand from the table of the block, not from the code: the card is
// the second of two 128-wide cards on port 0 (x0 128, y0 0; span 128 x 64) of
// a display at (16, 8). Its data layout is the hand-derived one of the
// layout test for these ports: xy_size 64, one segment of 128 units and 48
// words, read length 48, read step 8, 2 line groups, 128-pixel units, chain
// 128. Clock record: defaults with a DCLK split of 18 low / 35 high and
// uOptK 0x1234, uOptL 0x56; 9 slices in sub-frame 0; some image bytes
// changed so that each copied byte is told apart.
TEST_F(ControlDataBlockTest, GoldenBlockOfATypicalBoard) {
  display->left = 16;
  display->top = 8;
  display->SetColumnCount(2, kTargetCurrent);
  Card(1).state = kCardActive;
  Card(1).cardAddress = 5;
  PortsStacked(Card(1), 128);
  uint8_t* R = display->revDefaults.bytes;
  R[72] = 0xA1, R[73] = 0xA2, R[76] = 0xA3, R[77] = 0xA4;
  for (int i = 0; i < 9; ++i) R[80 + i] = static_cast<uint8_t>(0xB0 + i);
  R[89] = 0x03, R[5] = 0x10, R[98] = 0xC5;
  Clock().uDclkLow = 18;
  Clock().uDclkHigh = 35;
  Clock().uOptK = 0x1234;
  Clock().uOptL = 0x0056;
  timing.bitTiming.tbl_sliceCount[0] = 9;

  const Block b = Build(1);
  const uint8_t expected[kControlDataSize] = {
      // 0..15: image bytes; flags ((0 x 2 + 1) x 2 + 0) x 8 + 1, light order not in front
      0xA1, 0xA2, 0xA1, 0xA3, 0xA4, 0xA3, 0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8,
      0x91,
      // 16..21: 0x7F, 16 + 30, screen 0, card address 5, image byte 98, 0
      0x7F, 0x2E, 0x00, 0x05, 0xC5, 0x00,
      // 22..37: x0 128, y0 0, right 255, bottom 63, in the display 144, 8, 271, 71
      0x80, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x3F, 0x00, 0x90, 0x00, 0x08, 0x00, 0x0F, 0x01, 0x47,
      0x00,
      // 38..47: xy_size - 1; one piece of 128; 0; shift 2 + type 0; (32 + 16) x 2 - 2
      0x3F, 0x00, 0x7F, 0x00, 0x7F, 0x2F, 0x00, 0x00, 0x03, 0x5E,
      // 48..56: 47 words; signal codes 2, 1, 0 at bits 2, 4, 6; segment 128 units, 48 words
      0x2F, 0x18, 0x2F, 0x00, 0x2F, 0x00, 0x00, 0x7F, 0x7F,
      // 57..71: width 127; unit 15; read 47; read step -1; groups 2; scan 31; slices 9; step 8
      0x7F, 0x0F, 0x2F, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x0F, 0x1F, 0x08, 0x07,
      // 72..80: DCLK 34 / 17, GCLK 5 / 5, their bits 4..5; uOptK, uOptL; latch mode 13
      0x21, 0x55, 0x09, 0x34, 0x12, 0x56, 0x00, 0x00, 0x30,
      // 81..112: default block offsets
      0x00, 0x00, 0x00, 0x01, 0xC0, 0x00, 0xC0, 0x01, 0x00, 0x02, 0x80, 0x02, 0x00, 0x03, 0x80,
      0x03, 0x00, 0x04, 0x80, 0x04, 0x00, 0x05, 0x80, 0x05, 0x00, 0x06, 0x80, 0x06, 0x00, 0x07,
      0x80, 0x07,
      // 113..124: 16 slots; patterns 15, 4095; chain 127; 8 chips; 16 channels; 10 clocks
      0x1E, 0x0F, 0x00, 0xFF, 0x0F, 0x7F, 0x07, 0x0F, 0x09, 0x00, 0x00, 0x00,
      // 125..145: tbl_optM; uOptJ 6; masks 0x6481, 0, 0; phases 1, 10; mask 3; unit 128
      0x47, 0x00, 0xEF, 0x00, 0x02, 0x00, 0x99, 0x00, 0x05, 0x81, 0x64, 0x00, 0x00, 0x00, 0x00,
      0x01, 0x0A, 0x00, 0x04, 0x00, 0x7F,
      // 146..161: no loop counts; 162..164: the fixed tail
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x63, 0x00, 0x64};
  for (int i = 0; i < kControlDataSize; ++i) EXPECT_EQ(b[i], expected[i]) << "byte " << i;
  for (int i = kControlDataSize; i < kControlDataBufferSize; ++i) ASSERT_EQ(b[i], 0) << i;
  EXPECT_EQ(display->carriedChipsPerLine, 8);  // ceil(1 x 128 / 16)
}

TEST_F(ControlDataBlockTest, LinePiecesByCardWidth) {
  struct Case {
    int width;
    uint8_t b40, b41, b42, b43;
  };
  // 600: two pieces of 300; 481: two of 240, the last piece 1 wide; a card
  // without width still counts as one piece of width 0, whose "minus one"
  // wraps.
  const Case cases[] = {
      {256, 255, 0, 255, 47}, {600, 43, 3, 43, 111}, {0, 255, 3, 255, 47}, {481, 239, 0, 0, 111}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    PortsAcross(Card(0), {c.width});
    const Block b = Build();
    EXPECT_EQ(b[40], c.b40);
    EXPECT_EQ(b[41], c.b41);
    EXPECT_EQ(b[42], c.b42);
    EXPECT_EQ(b[43], c.b43);
  }
}

TEST_F(ControlDataBlockTest, SignalCodesFollowTheWorkModeAndTheChipKind) {
  Board().ch1SigNo = 0;
  Board().ch2SigNo = 1;
  Board().ch3SigNo = 7;  // any other number
  struct Case {
    int workMode;
    uint16_t icType;
    uint8_t codes;  // bits 2..7 of byte 49
  };
  const Case cases[] = {
      {1, 256, 0x90},   // 0, 1, 2 at bits 2, 4, 6
      {3, 256, 0x18},   // 2, 1, 0
      {1, 1700, 0x18},  // PWM: the first code at bits 6..7, the third at 2..3
      {3, 1700, 0x90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.workMode << " " << c.icType);
    Settings().workMode = c.workMode;
    Board().icType = c.icType;
    EXPECT_EQ(Build()[49] & 0xFC, c.codes);
  }
}

TEST_F(ControlDataBlockTest, LocalOriginPutsThePictureAtZero) {
  display->left = 30;
  display->top = 40;
  display->SetColumnCount(2, kTargetCurrent);
  Card(1).state = kCardActive;
  PortsStacked(Card(1), 128);
  ASSERT_EQ(U16(Build(1), 22), 128);
  Card(1).useLocalOrigin = 1;
  const Block b = Build(1);
  for (int i = 22; i <= 25; ++i) EXPECT_EQ(b[i], 0) << i;
  EXPECT_EQ(U16(b, 30), 30);
  EXPECT_EQ(U16(b, 32), 40);
}

// A single-wire card names the chips per line the display carries from its
// last shift or PWM card, and leaves the count as it was.
TEST_F(ControlDataBlockTest, SingleWireChipKeepsItsChipsPerLine) {
  Clock().bShiftChip = 0;
  Clock().bPwmChip = 0;
  Clock().bSingleWire = 1;
  display->carriedChipsPerLine = 77;
  Board().breakNum = 3;
  Disp().bDmx512ReverseEven = 1;
  Block b = Build();
  EXPECT_EQ(b[118], 191);
  EXPECT_EQ(b[45], 2 + 64);
  EXPECT_EQ(b[119], 76);
  EXPECT_EQ(display->carriedChipsPerLine, 77);
  Disp().bDmx512ReverseEven = 0;
  Disp().bDmx512ReverseOdd = 1;
  EXPECT_EQ(Build()[45], 2 + 128);

  Clock().bShiftChip = 1;  // a shift chip has no break count in byte 45
  Board().breakNum = 1;
  b = Build();
  EXPECT_EQ(b[45], 0);
  EXPECT_EQ(b[118], 127);
}

TEST_F(ControlDataBlockTest, WaveLayoutIsTheDefaultOrTheGenerated) {
  const uint16_t offsets[kWaveCodeBlocks] = {0x000, 0x100, 0x0C0, 0x1C0, 0x200, 0x280,
                                             0x300, 0x380, 0x400, 0x480, 0x500, 0x580,
                                             0x600, 0x680, 0x700, 0x780};
  Block b = Build();
  for (int i = 0; i < kWaveCodeBlocks; ++i) {
    EXPECT_EQ(U16(b, 81 + 2 * i), offsets[i]) << i;
    EXPECT_EQ(b[146 + i], 0) << i;
  }
  EXPECT_EQ(b[162], 0x63);
  EXPECT_EQ(b[163], 0x00);
  EXPECT_EQ(b[164], 0x64);

  // With wave data written the generator's own layout goes in, each loop
  // count less one.
  Settings().writeWaveData = 1;
  WaveCodeLayout w{};
  const int length =
      BuildWaveData(Card(0), *display, timing, nullptr, w.blockOffsets, w.blockSizes, w.loopCounts);
  EXPECT_GE(length, 0);
  b = Build();
  for (int i = 0; i < kWaveCodeBlocks; ++i) {
    EXPECT_EQ(U16(b, 81 + 2 * i), w.blockOffsets[i]) << i;
    EXPECT_EQ(b[146 + i], w.loopCounts[i] == 0 ? 0 : w.loopCounts[i] - 1) << i;
  }
}

// With double clock a chain of v = 2 x 241 = 482 outputs overflows byte 118:
// y = 482 mod 256 - 1 = 225 goes into bytes 112 (y x 8 + high byte of the
// last offset 0x780) and 113 (bits 5..7 of y).
TEST_F(ControlDataBlockTest, LongChainSpillsIntoTheLastOffsetBytes) {
  Clock().uChannels = 1;
  Board().width = 241;
  PortsAcross(Card(0), {241});
  Block b = Build();
  EXPECT_EQ(b[118], 240);
  EXPECT_EQ(b[112], 0x07);
  EXPECT_EQ(b[113], 0x1E);

  Board().bDoubleClk = 1;
  b = Build();
  EXPECT_EQ(b[118], 255);
  EXPECT_EQ(b[112], static_cast<uint8_t>(225 * 8 + 7));
  EXPECT_EQ(b[113], 0x1E | 0xE0);
}

// Ports 100 and 60 wide side by side: a card of 160 with the offset of the
// uneven port in bits 3..7 of bytes 23 and 25, the width difference 40 in
// those of bytes 27 and 29.
TEST_F(ControlDataBlockTest, UnevenPortsAcrossMarkTheWindowBytes) {
  Disp().portBreakNum = 2;
  PortsAcross(Card(0), {100, 60});
  struct Case {
    uint8_t connDir;
    int offset;
  };
  for (const Case& c : {Case{1, 160 - 60}, Case{0, 160}}) {
    SCOPED_TRACE(c.connDir);
    Board().connDir = c.connDir;
    const Block b = Build();
    EXPECT_EQ(b[22], 0);
    EXPECT_EQ(b[23], (c.offset & 31) << 3);
    EXPECT_EQ(b[25], ((c.offset >> 5) & 31) << 3);
    EXPECT_EQ(b[26], 159);
    EXPECT_EQ(b[27], (40 & 15) << 3);
    EXPECT_EQ(b[29], (40 >> 4) << 3);
  }
  // More ports across than the card has: nothing to compare, bytes plain.
  Disp().portBreakNum = 5;
  const Block b = Build();
  EXPECT_EQ(b[23], 0);
  EXPECT_EQ(b[27], 0);
}

TEST_F(ControlDataBlockTest, ChipsPerLineRulesAndZeroDivisors) {
  PortsAcross(Card(0), {128});
  struct Case {
    const char* what;
    uint16_t icType;
    uint8_t dataType, scanNum, channels, jump, chipCount;
    uint8_t expected;
  };
  const Case cases[] = {
      {"data type 0", 256, 0, 32, 16, 0, 0, 8},             // ceil(128 / 16)
      {"data type 2", 256, 2, 32, 16, 0, 0, 1},             // ceil(128 x 3 / 32 / 16)
      {"chip 261", 261, 0, 32, 16, 0, 0, 24},               // ceil(3 x 128 / 16)
      {"jump", 256, 0, 32, 16, 1, 5, 5},                    // 5 x (128 / 128)
      {"no channels", 256, 0, 32, 0, 0, 0, 128},            // the count taken as 1
      {"no scans", 256, 2, 0, 16, 0, 0, 24},                // 384 / 1 / 16
      {"chip 261, no channels", 261, 0, 32, 0, 0, 0, 128},  // 384 in a byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board().icType = c.icType;
    Board().uDataType = c.dataType;
    Board().scanNum = c.scanNum;
    Board().bJump = c.jump;
    Board().uDriverChipCnt = c.chipCount;
    Clock().uChannels = c.channels;
    const Block b = Build();
    EXPECT_EQ(display->carriedChipsPerLine, c.expected);
    EXPECT_EQ(b[119], static_cast<uint8_t>(c.expected - 1));
  }
}

}  // namespace
