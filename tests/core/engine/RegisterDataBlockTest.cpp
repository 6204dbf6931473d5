/*
 * Checks, chip code by chip code, the byte block that BuildDriverRegData packs from the red, green
 * and blue register tables, and the changes it makes to those tables on the way. A test sets board
 * and display fields, calls Build, then reads the buffer back as 16-bit words. Build changes only
 * the chip code itself and resets nothing, so within a test each build starts from the tables,
 * scan count and signal numbers left by the steps before it. Several tests build twice to show
 * that packing already adjusted tables changes nothing more.
 */
#include "core/engine/RegisterDataBlock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/DebugLog.h"
#include "core/engine/ChipCatalogue.h"
#include "tests/support/CoreTest.h"

namespace {

constexpr int kBuffer = 4096;

class RegisterDataBlockTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    board.SetDefaults();
    disp.SetDefaults();
    // The filler is not zero, so a byte the builder never touched can be told from one it cleared.
    buf.assign(kBuffer, 0xEE);
  }

  // Red entry k = 0x1000 + k, green 0x2000 + k, blue 0x3000 + k.
  void MarkedTables() {
    for (int k = 0; k < 64; ++k) {
      disp.tbl_DriverRegRed[k] = 0x1000 + k;
      disp.tbl_DriverRegGreen[k] = 0x2000 + k;
      disp.tbl_DriverRegBlue[k] = 0x3000 + k;
    }
  }

  // Returns the length of the block in bytes, or 0 when none is written. A size below kBuffer
  // offers the builder only the front of buf, so a write past that size lands in the filler and
  // can be seen.
  int Build(int code, int size = kBuffer) {
    board.icType = static_cast<uint16_t>(code);
    return BuildDriverRegData(board, disp, buf.data(), size, 60.0f);
  }

  // Words are stored low byte first: the bytes B8 10 read as 0x10B8.
  uint16_t Word(int i) const { return static_cast<uint16_t>(buf[2 * i] | buf[2 * i + 1] << 8); }
  std::vector<uint16_t> Words(int first, int n) const {
    std::vector<uint16_t> out;
    for (int i = 0; i < n; ++i) out.push_back(Word(first + i));
    return out;
  }

  StructBoardParam board;
  StructDispParam disp;
  std::vector<uint8_t> buf;
};

TEST_F(RegisterDataBlockTest, BlockLengthByChipCode) {
  const std::pair<int, int> lengths[] = {
      {0, 6},      {1, 448},    {256, 12},    {258, 12},    {260, 12},    {261, 704},
      {271, 30},   {273, 30},   {274, 1536},  {275, 1344},  {276, 1344},  {277, 1344},
      {280, 1024}, {281, 1024}, {282, 1344},  {283, 704},   {513, 6},     {516, 6},
      {525, 6},    {526, 18},   {530, 18},    {531, 36},    {533, 18},    {534, 1024},
      {770, 18},   {779, 12},   {781, 1536},  {782, 30},    {783, 30},    {1025, 6},
      {1026, 6},   {1027, 12},  {1031, 6},    {1048, 24},   {1049, 24},   {1050, 12},
      {1051, 42},  {1052, 42},  {1053, 1088}, {1054, 1024}, {1055, 1024}, {1056, 1088},
      {1150, 30},  {1151, 18},  {1220, 1344}, {1230, 832},  {1233, 832},  {1300, 704},
      {1301, 960}, {1537, 18},  {1664, 6},    {1680, 12},   {1700, 24},   {1701, 30},
      {1702, 36},  {1795, 6},   {1797, 2},    {1850, 16},   {250, 0},     {257, 0},
      {259, 0},    {310, 0},    {780, 0},     {1280, 0},    {1536, 0},    {1792, 0},
      {1798, 0},   {9999, 0},
  };
  for (auto [code, bytes] : lengths) {
    // Build can rewrite register entries, so each code starts from fresh tables.
    disp.SetDefaults();
    EXPECT_EQ(Build(code), bytes) << code;
  }
}

TEST_F(RegisterDataBlockTest, DefaultRegistersOfChipZero) {
  board.icType = 0;
  // The defaults depend on the chip code, so icType has to be set before this call.
  SetDefaultDriverRegisters(board, disp, 60.0f);
  ASSERT_EQ(Build(0), 6);
  EXPECT_EQ(std::vector<uint8_t>(buf.begin(), buf.begin() + 8),
            std::vector<uint8_t>({0xB8, 0x10, 0xB8, 0x10, 0xB8, 0x10, 0, 0}));
}

TEST_F(RegisterDataBlockTest, PairedFramesCarryTwoRegistersBetweenMarkers) {
  MarkedTables();
  ASSERT_EQ(Build(1), 448);
  // 448 bytes are 7 frames of 32 words, and frame f carries registers 2f and 2f + 1: frame 3 holds
  // 0x1006, 0x2006, 0x3006 and then 0x1007, 0x2007, 0x3007.
  for (int f = 0; f < 7; ++f) {
    const int w = f * 32;
    const int a = 2 * f, b = 2 * f + 1;
    std::vector<uint16_t> expected = {0x00AA,
                                      0x00AA,
                                      0x00AA,
                                      0x01AA,
                                      0x01AA,
                                      0x01AA,
                                      static_cast<uint16_t>(0x1000 + a),
                                      static_cast<uint16_t>(0x2000 + a),
                                      static_cast<uint16_t>(0x3000 + a),
                                      static_cast<uint16_t>(0x1000 + b),
                                      static_cast<uint16_t>(0x2000 + b),
                                      static_cast<uint16_t>(0x3000 + b),
                                      0x0055,
                                      0x0055,
                                      0x0055,
                                      0x0155,
                                      0x0155,
                                      0x0155};
    expected.resize(32, 0);
    EXPECT_EQ(Words(w, 32), expected) << "frame " << f;
  }
  EXPECT_EQ(Word(224), 0);  // cleared beyond the block
}

TEST_F(RegisterDataBlockTest, SingleFramesAndSignalSlots) {
  MarkedTables();
  ASSERT_EQ(Build(1220), 1344);
  // 1344 bytes are 21 frames of 64 bytes, and frame f carries register f alone. Frames 0 and 1 are
  // not compared.
  for (int f = 2; f < 21; ++f) {
    std::vector<uint16_t> expected = {static_cast<uint16_t>(0x1000 + f),
                                      static_cast<uint16_t>(0x2000 + f),
                                      static_cast<uint16_t>(0x3000 + f)};
    expected.resize(32, 0);
    EXPECT_EQ(Words(32 * f, 32), expected) << f;
  }
  // Signals (2, 0, 1) put blue in slot 1: each register reads blue, red, green.
  board.ch1SigNo = 2;
  board.ch2SigNo = 0;
  board.ch3SigNo = 1;
  ASSERT_EQ(Build(1048), 24);
  EXPECT_EQ(Words(9, 3), std::vector<uint16_t>({0x3003, 0x1003, 0x2003}));
}

TEST_F(RegisterDataBlockTest, Chip274PreparesScanAndRefreshFieldsExactly) {
  board.icType = 274;
  board.scanNum = 8;
  SetDefaultDriverRegisters(board, disp, 60.0f);
  disp.tbl_DriverRegRed[46] = 0x4E4E;
  const int32_t before3 = disp.tbl_DriverRegRed[3];
  ASSERT_EQ(Build(274), 1536);
  const std::vector<uint8_t> first(buf.begin(), buf.begin() + 1536);
  for (const int32_t* t :
       {disp.tbl_DriverRegRed, disp.tbl_DriverRegGreen, disp.tbl_DriverRegBlue}) {
    EXPECT_EQ(t[2] & 0xFF, 7);  // s - 1
  }
  // At 60 Hz the default registers give about 152 scans a frame at 1/8 scan,
  // beyond the 7-bit field: it holds its largest count and the bits above it
  // stay as they were.
  EXPECT_EQ(disp.tbl_DriverRegRed[3] & 0x7F, 0x7F);
  EXPECT_EQ(disp.tbl_DriverRegRed[3] & 0xFF80, before3 & 0xFF80);
  // Frame 23: register 46 in words 6-8, then 0x0155 in words 9-11.
  EXPECT_EQ(Word(23 * 32 + 6), 0x4E4E);
  EXPECT_EQ(Words(23 * 32 + 9, 3), std::vector<uint16_t>({0x0155, 0x0155, 0x0155}));

  // The second build starts from the entries the first one rewrote and must give the same bytes,
  // so the fields have to be replaced, not added to.
  ASSERT_EQ(Build(274), 1536);
  EXPECT_EQ(std::vector<uint8_t>(buf.begin(), buf.begin() + 1536), first);

  board.scanNum = 32;
  disp.tbl_DriverRegRed[2] = 0x12345;
  Build(274);
  EXPECT_EQ(disp.tbl_DriverRegRed[2], 0x231F);  // bits above 15 cleared, low byte 0x1F
}

TEST_F(RegisterDataBlockTest, ScanFieldsHoldTheirLargestValueAndNeverBorrow) {
  struct Case {
    int code;
    uint32_t mask;  // bits the scan field takes in entry 0
    int shift;
  };
  const Case cases[] = {{281, 0x3F, 0},   {1054, 0x3F, 0},   {1700, 0x7C0, 6},
                        {1701, 0xFC0, 6}, {1150, 0xFE00, 9}, {1151, 0xFC00, 10}};
  for (const Case& c : cases) {
    // The two ends of the range: s - 1 would be -1 for 0, which must give a field of 0 without
    // borrowing from the bits above, and 199 for 200, more than even the widest field here, 127 at
    // most, can hold.
    for (int s : {0, 200}) {
      disp.SetDefaults();
      for (int32_t* t : {disp.tbl_DriverRegRed, disp.tbl_DriverRegGreen, disp.tbl_DriverRegBlue}) {
        t[0] = 0xA5A5;
      }
      board.scanNum = static_cast<uint8_t>(s);
      Build(c.code);
      const uint32_t e = static_cast<uint32_t>(disp.tbl_DriverRegGreen[0]);
      // For 1700 the bits of 0xA5A5 outside 0x7C0 are 0xA025, so the entry must become 0xA025 for
      // s = 0 and 0xA7E5 for s = 200.
      EXPECT_EQ(e & ~c.mask & 0xFFFF, 0xA5A5u & ~c.mask & 0xFFFF) << c.code << " s " << s;
      EXPECT_EQ((e & c.mask) >> c.shift, s == 0 ? 0u : c.mask >> c.shift) << c.code;
      EXPECT_EQ(e >> 16, 0u) << c.code;
      std::vector<uint8_t> once(buf.begin(), buf.begin() + 64);
      Build(c.code);
      EXPECT_EQ(std::vector<uint8_t>(buf.begin(), buf.begin() + 64), once) << c.code;
    }
  }
}

TEST_F(RegisterDataBlockTest, Chip261SetsGreenScanBitsAndChecksumsEachFrame) {
  board.scanNum = 32;
  // The scan count joins this value as 31 << 8 = 0x1F00, and the 0x02 already there has to
  // survive.
  disp.tbl_DriverRegGreen[0] = 0x0002;
  std::vector<std::string> lines;
  SetDebugSink([&](const std::string& s) { lines.push_back(s); });
  ASSERT_EQ(Build(261), 704);
  SetDebugSink(nullptr);
  EXPECT_EQ(disp.tbl_DriverRegGreen[0], 0x1F02);
  // Frame 0: g = 0x1F02, x = (0x1F02 ^ 0x1F0 ^ 0x1F ^ 0x1) & 0xF = 0xC.
  EXPECT_EQ(Words(0, 4), std::vector<uint16_t>({0x0000, 0x1F02, 0xC000, 0}));
  // Frame 5 with empty tables: x = 5, word 2 = 5 << 8 | 5 << 12.
  EXPECT_EQ(Words(5 * 32, 3), std::vector<uint16_t>({0, 0, 0x5500}));
  // One line is logged per frame, 704 / 64 = 11, and the first shows the three words of frame 0 in
  // hex.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "reg 0: 00001f02c000\n");
  Build(261);
  EXPECT_EQ(disp.tbl_DriverRegGreen[0], 0x1F02);
}

TEST_F(RegisterDataBlockTest, Chip283SetsThePllBitInEveryTable) {
  board.icType = 283;
  SetDefaultDriverRegisters(board, disp, 60.0f);
  for (int32_t* t : {disp.tbl_DriverRegRed, disp.tbl_DriverRegGreen, disp.tbl_DriverRegBlue}) {
    // Bit 0 is cleared first, so that finding it set afterwards can only be the work of Build.
    t[2] &= ~1;
  }
  ASSERT_EQ(Build(283), 704);
  for (int32_t* t : {disp.tbl_DriverRegRed, disp.tbl_DriverRegGreen, disp.tbl_DriverRegBlue}) {
    EXPECT_EQ(t[2] & 1, 1);
  }
}

TEST_F(RegisterDataBlockTest, FixedAndSpecialLayouts) {
  MarkedTables();
  board.ch1SigNo = 2;
  ASSERT_EQ(Build(534), 1024);
  EXPECT_EQ(Words(0, 3), std::vector<uint16_t>({0xAF9B, 0xAF9B, 0xAF97}));
  EXPECT_EQ(Words(11 * 32, 4), std::vector<uint16_t>({0x000C, 0x041C, 0x080C, 0}));
  EXPECT_EQ(Words(14 * 32, 3), std::vector<uint16_t>({0, 0, 0}));
  board.ch1SigNo = 0;

  disp.tbl_DriverRegRed[0] = 0x01;
  disp.tbl_DriverRegGreen[0] = 0x02;
  disp.tbl_DriverRegBlue[0] = 0x04;
  ASSERT_EQ(Build(1537), 18);
  // Three equal groups, each with the low bytes of blue, green and red moved into the high byte:
  // 0x04 becomes 0x0400.
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(Words(3 * n, 3), std::vector<uint16_t>({0x0400, 0x0200, 0x0100}));
  }
  board.uDataType = 1;
  ASSERT_EQ(Build(1537), 6);
  board.bDoubleClk = 1;
  ASSERT_EQ(Build(1537), 6);
  // Each bit is doubled: blue 0x04, which is bit 2, becomes bits 4 and 5, or 0x30; green 0x02
  // becomes 0x0C and red 0x01 becomes 0x03.
  EXPECT_EQ(Words(0, 4), std::vector<uint16_t>({0x0030, 0x000C, 0x0003, 0}));

  disp.tbl_DriverRegRed[0] = static_cast<int32_t>(0xEFFEEFFEu);
  disp.tbl_DriverRegRed[1] = 0x00012345;
  ASSERT_EQ(Build(1850), 16);
  // A 32-bit entry takes two words, high half first: 0x00012345 gives 0x0001 and 0x2345.
  EXPECT_EQ(Words(0, 4), std::vector<uint16_t>({0xEFFE, 0xEFFE, 0x0001, 0x2345}));

  // 1795: low byte x 4, kept to 8 bits, in the high byte.
  disp.tbl_DriverRegRed[0] = 0x1C5;  // 0xC5 x 4 = 0x314 -> 0x14
  ASSERT_EQ(Build(1795), 6);
  // Green 0x02 and blue 0x04 are still the values set for 1537 above, so they give 0x08 and 0x10
  // in the high byte.
  EXPECT_EQ(Words(0, 3), std::vector<uint16_t>({0x1400, 0x0800, 0x1000}));

  // 1797 reads the colours directly, whatever the signal numbers say.
  disp.tbl_DriverRegRed[0] = 0x15;
  disp.tbl_DriverRegGreen[0] = 0x0A;
  disp.tbl_DriverRegBlue[0] = 0x1F;
  board.ch1SigNo = board.ch2SigNo = board.ch3SigNo = 1;
  ASSERT_EQ(Build(1797), 2);
  // Five bits a colour with bit 0 left clear: 0x5000 | 0x0540 | 0x003E = 0x557E.
  EXPECT_EQ(Word(0), 0x0A << 11 | 0x15 << 6 | 0x1F << 1);
}

TEST_F(RegisterDataBlockTest, Chip1702SetsItsGreyModeBitsAndKeepsTheRest) {
  board.scanNum = 16;
  for (int32_t* t : {disp.tbl_DriverRegRed, disp.tbl_DriverRegGreen, disp.tbl_DriverRegBlue}) {
    t[1] = 0xFFE0;
  }
  ASSERT_EQ(Build(1702, 256), 36);
  for (int32_t* t : {disp.tbl_DriverRegRed, disp.tbl_DriverRegGreen, disp.tbl_DriverRegBlue}) {
    EXPECT_EQ(t[0] & 0xFC0, 15 << 6);
    // The mask 0x13 leaves out bits 0, 1 and 4: bit 4 starts clear and has to come back set, while
    // the two low bits are not checked.
    EXPECT_EQ(t[1] & ~0x13, 0xFFE0 & ~0x13);
    EXPECT_EQ(t[1] & 0x10, 0x10);
  }
}

TEST_F(RegisterDataBlockTest, NoRowOrNoRoomWritesNothingButTheClearing) {
  ASSERT_EQ(Build(259, 100), 0);
  // The clearing covers exactly the size passed in: byte 99 is 0 and byte 100 keeps its filler.
  EXPECT_EQ(std::vector<uint8_t>(buf.begin(), buf.begin() + 100), std::vector<uint8_t>(100, 0));
  EXPECT_EQ(buf[100], 0xEE);

  MarkedTables();
  board.scanNum = 8;
  const StructDispParam before = disp;
  buf.assign(kBuffer, 0xEE);
  // 274 needs 1536 bytes. With only 1000 the tables must stay as they were: red entry 2 remains
  // 0x1002, where a full build at 8 scans would make it 0x1007.
  EXPECT_EQ(Build(274, 1000), 0);
  EXPECT_EQ(std::vector<uint8_t>(buf.begin(), buf.begin() + 1000), std::vector<uint8_t>(1000, 0));
  EXPECT_EQ(buf[1000], 0xEE);
  EXPECT_EQ(disp.tbl_DriverRegRed[2], before.tbl_DriverRegRed[2]);
  // A null buffer gives 0 even though the size would be enough.
  EXPECT_EQ(BuildDriverRegData(board, disp, nullptr, 4096, 60.0f), 0);
}

}  // namespace
