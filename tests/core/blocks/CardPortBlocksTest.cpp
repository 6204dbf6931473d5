#include "core/blocks/CardPortBlocks.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/base/LibrarySettings.h"
#include "core/model/DisplayList.h"
#include "tests/support/CoreTest.h"

namespace {

std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
  std::vector<uint8_t> out;
  for (int v : values) out.push_back(static_cast<uint8_t>(v));
  return out;
}

uint16_t Word(const uint8_t* block, int i) {
  return static_cast<uint16_t>(block[2 * i] | block[2 * i + 1] << 8);
}

class CardPortBlocksTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    display = MakeDisplay(0);
    Board().icType = 256;  // a register shift chip with the default clock record
  }

  CCardRecASIC& Card() { return *display->Card(0, 0); }
  StructBoardParam& Board() { return *display->boardParams[0]; }
  StructDispParam& Disp() { return *display->dispParams[0]; }

  void AddPort(int x, int y, int w, int h, int portNo) {
    Card().tbl_port.push_back(StructPortRect{static_cast<uint8_t>(portNo), 0,
                                             static_cast<int16_t>(x), static_cast<int16_t>(y),
                                             static_cast<int16_t>(w), static_cast<int16_t>(h)});
    Card().portNum = static_cast<int16_t>(Card().tbl_port.size());
  }
  void NoPorts() { Card().ResizePortTable(0); }

  std::unique_ptr<DisplayObject> display;
  // The timing the blocks are built from, a new display's unless a test
  // changes it.
  CardTiming timing;
};

TEST_F(CardPortBlocksTest, BufWriteOfACardWithoutPortsIsUnused) {
  NoPorts();
  uint8_t block[kBufWriteBlockSize];
  BuildBufWriteData(Card(), block, *display, timing);
  EXPECT_EQ(std::vector<uint8_t>(block, block + kBufWriteBlockSize),
            std::vector<uint8_t>(kBufWriteBlockSize, 0xFF));
}

TEST_F(CardPortBlocksTest, BufWriteDataTypeZeroGivesThreeOutputsAPort) {
  // 16 ports in work mode 3 read table B: port 3 is output 8, port 20 is
  // beyond the table and gives output 0.
  Disp().nMaxPortCnt = 16;
  Settings().workMode = 3;
  for (int portNo : {3, 20}) {
    NoPorts();
    AddPort(0, 0, 128, 32, portNo);
    uint8_t block[kBufWriteBlockSize];
    BuildBufWriteData(Card(), block, *display, timing);
    const int out = portNo == 3 ? 8 : 0;
    EXPECT_EQ(std::vector<uint8_t>(block, block + 4),
              Bytes({3 * out, 3 * out + 1, 3 * out + 2, 0xFF}));
    EXPECT_EQ(block[127], 0xFF);
  }
}

TEST_F(CardPortBlocksTest, BufWriteDataTypeZeroHoldsAtMost42Slots) {
  // 64 one-line ports of 32 pixels stacked, port number j on line j: eight
  // line groups of eight lines (defaults byte 16), so the map is 8 x 8 and
  // port j lands in row j mod 8, column j / 8. Output = port number (32 ports).
  Board().width = 32;
  Board().scanNum = 1;
  NoPorts();
  for (int j = 0; j < 64; ++j) AddPort(0, j, 32, 1, j);
  uint8_t block[kBufWriteBlockSize];
  BuildBufWriteData(Card(), block, *display, timing);
  auto portOfSlot = [](int s) { return (s % 8) * 8 + s / 8; };
  for (int s = 0; s < 42; ++s) {
    const int j = portOfSlot(s);
    EXPECT_EQ(std::vector<uint8_t>(block + 3 * s, block + 3 * s + 3),
              Bytes({3 * j, 3 * j + 1, 3 * j + 2}))
        << "slot " << s;
  }
  EXPECT_EQ(block[126], 0xFF);
  EXPECT_EQ(block[127], 0xFF);
}

TEST_F(CardPortBlocksTest, BufWriteOtherDataTypesTakeOneByteASlot) {
  // Data type 1 at scan 1 folds eight 64-pixel groups into one output line
  // (8 x 64 < 1025), so the four one-line ports share one line group of
  // eight columns: port y lands in column y. Output = port number.
  Board().width = 64;
  Board().scanNum = 1;
  Board().uDataType = 1;
  NoPorts();
  for (int y = 0; y < 4; ++y) AddPort(0, y, 64, 1, 10 + y);
  uint8_t block[kBufWriteBlockSize];
  BuildBufWriteData(Card(), block, *display, timing);
  EXPECT_EQ(std::vector<uint8_t>(block, block + 9),
            Bytes({10, 11, 12, 13, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(CardPortBlocksTest, PsramAddressesOfOtherDataTypesStepBy16) {
  // Scan 16 does not fold: four 16-line ports are four port rows.
  Board().width = 64;
  Board().scanNum = 16;
  Board().uDataType = 1;
  NoPorts();
  for (int j = 0; j < 4; ++j) AddPort(0, 16 * j, 64, 16, j);
  uint8_t addr[kPsramAddrBlockSize];
  int count = 0;
  BuildPsramAddrData(Card(), addr, *display, timing, &count);
  ASSERT_EQ(count, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Word(addr, i), 16 * i);
}

TEST_F(CardPortBlocksTest, PsramAddressesByChipKind) {
  NoPorts();
  AddPort(0, 0, 128, 32, 0);
  AddPort(0, 32, 128, 32, 1);
  uint8_t block[kPsramAddrBlockSize];
  int count = -1;
  // Shift chip, data type 0: two port rows, scanNum 32 x 16 apart.
  BuildPsramAddrData(Card(), block, *display, timing, &count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Word(block, 0), 0);
  EXPECT_EQ(Word(block, 1), 512);
  EXPECT_EQ(Word(block, 2), 0);

  // Single-wire chip of the data-layout example: a PSRAM row holds less than
  // a port, so sixteen lines puc_vintvl (2) apart.
  timing.clock.bShiftChip = 0;
  timing.clock.bPwmChip = 0;
  timing.clock.uCodeBits = 8;
  Board().icType = 1792;
  Board().width = 32;
  Board().scanNum = 1;
  NoPorts();
  AddPort(0, 0, 256, 8, 0);
  AddPort(0, 8, 256, 8, 1);
  BuildPsramAddrData(Card(), block, *display, timing, &count);
  ASSERT_EQ(count, 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Word(block, i), 2 * i) << i;
  BuildPsramAddrData(Card(), block, *display, timing, nullptr);
  EXPECT_EQ(Word(block, 15), 30);
}

TEST_F(CardPortBlocksTest, ScanOrderDataTypeZeroReversed) {
  NoPorts();
  AddPort(0, 0, 128, 32, 0);
  for (int i = 0; i < 32; ++i) Board().tbl_ScanOrder[i] = static_cast<uint8_t>((5 * i) % 32);
  Board().bDataReverse = 1;
  uint8_t block[kScanOrderBlockSize];
  BuildScanOrderData(Card(), block, *display, timing);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(Word(block, i), 16 * ((5 * (31 - i)) % 32)) << i;
  EXPECT_EQ(Word(block, 32), 0);
  EXPECT_EQ(Word(block, 64), 0);  // table B is not written
}

TEST_F(CardPortBlocksTest, ScanOrderOtherDataTypesFillBothTables) {
  // Data type 1, not in front: f = ceil(1 x 64 / 16) = 4; one unit is
  // 64 / 16 = 4 pixels.
  Board().width = 64;
  Board().scanNum = 16;
  Board().uDataType = 1;
  NoPorts();
  AddPort(0, 0, 64, 16, 0);
  for (int i = 0; i < 16; ++i) Board().tbl_ScanOrder_B[i] = static_cast<uint8_t>(15 - i);
  uint8_t block[kScanOrderBlockSize];
  BuildScanOrderData(Card(), block, *display, timing);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(Word(block, i), 4 * i);
    EXPECT_EQ(Word(block, 64 + i), 4 * i);
  }
  Board().bMultiFormat = 1;
  BuildScanOrderData(Card(), block, *display, timing);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Word(block, 64 + i), 4 * 4 * (15 - i)) << i;
}

TEST_F(CardPortBlocksTest, ScanOrderNeverPassesItsTables) {
  Board().scanNum = 100;
  NoPorts();
  AddPort(0, 0, 128, 100, 0);
  uint8_t block[kScanOrderBlockSize];
  BuildScanOrderData(Card(), block, *display, timing);
  EXPECT_EQ(Word(block, 63), 16 * 63);
  for (int i = 64; i < 128; ++i) EXPECT_EQ(Word(block, i), 0) << i;
}

TEST_F(CardPortBlocksTest, FixedScanOrderFollowsTheCardAddress) {
  uint8_t block[kScanOrderBlockSize];
  Card().cardAddress = 7;
  BuildFixedScanOrderData(Card(), block);
  EXPECT_EQ(std::vector<uint16_t>(
                {Word(block, 0), Word(block, 1), Word(block, 2), Word(block, 3), Word(block, 4)}),
            std::vector<uint16_t>({0, 24, 48, 72, 0}));
  Card().cardAddress = 15;  // 15 / 7 = 2, even
  BuildFixedScanOrderData(Card(), block);
  EXPECT_EQ(Word(block, 0), 72);
  EXPECT_EQ(Word(block, 3), 0);
}

TEST_F(CardPortBlocksTest, BitOrderIdentityForInOrderChips) {
  uint8_t block[kBitOrderBlockSize];
  for (int code : {1, 274, 1700, 1233}) {
    Board().icType = static_cast<uint16_t>(code);
    BuildBitOrderData(Card(), *display, timing, block);
    EXPECT_EQ(std::vector<uint8_t>(block, block + 9),
              Bytes({0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE, 0xFF}))
        << code;
  }
}

TEST_F(CardPortBlocksTest, BitOrderPacksTheSliceBitsLowNibbleFirst) {
  StructBitTiming& t = timing.bitTiming;
  Disp().uSubframe_num = 2;
  t.tbl_sliceCount[0] = 3;
  t.tbl_sliceCount[1] = 2;
  const uint8_t bits[5] = {1, 2, 3, 4, 5};
  for (int i = 0; i < 5; ++i) t.tbl_sliceBit[i] = bits[i];
  uint8_t block[kBitOrderBlockSize];
  BuildBitOrderData(Card(), *display, timing, block);
  EXPECT_EQ(std::vector<uint8_t>(block, block + 4), Bytes({0x21, 0x43, 0x05, 0xFF}));

  // Counts beyond the block's 256 nibbles stop at its end.
  Disp().uSubframe_num = 3;
  for (int j = 0; j < 3; ++j) t.tbl_sliceCount[j] = 100;
  for (int i = 0; i < 256; ++i) t.tbl_sliceBit[i] = static_cast<uint8_t>(i % 16);
  BuildBitOrderData(Card(), *display, timing, block);
  EXPECT_EQ(block[0], 0x10);
  EXPECT_EQ(block[127], 0xFE);
}

}  // namespace
