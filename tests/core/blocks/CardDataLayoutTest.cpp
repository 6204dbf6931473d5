#include "core/blocks/CardDataLayout.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <numeric>

#include "core/base/DebugLog.h"
#include "core/base/LibrarySettings.h"
#include "core/base/TextCodec.h"
#include "core/model/DisplayList.h"
#include "tests/support/CoreTest.h"

namespace {

struct PortBox {
  int x, y, w, h;
};

class CardDataLayoutTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    display = MakeDisplay(0);
  }

  CCardRecASIC& Card() { return *display->Card(0, 0); }
  StructBoardParam& Board() { return *display->boardParams[0]; }
  StructDispParam& Disp() { return *display->dispParams[0]; }
  StructClockParam& Clock() { return timing.clock; }

  void SetPorts(std::initializer_list<PortBox> ports) {
    Card().ResizePortTable(static_cast<int>(ports.size()));
    int k = 0;
    for (const PortBox& p : ports) {
      StructPortRect& r = Card().tbl_port[k++];
      r.x = static_cast<int16_t>(p.x);
      r.y = static_cast<int16_t>(p.y);
      r.width = static_cast<int16_t>(p.w);
      r.height = static_cast<int16_t>(p.h);
    }
  }

  void MakePwmClock() {
    Clock().bShiftChip = 0;
    Clock().bPwmChip = 1;
    Clock().uChannels = 16;
    Clock().uBitCount = 16;
  }

  StructDataLayout Compute() {
    StructDataLayout L;
    ComputeDataLayout(Card(), *display, Clock(), L);
    return L;
  }

  std::unique_ptr<DisplayObject> display;
  // The clock the layouts are computed under, a new display's unless a test
  // changes it.
  CardTiming timing;
};

// Shift chip 256, data type 0, 128 x 32 scan-32 modules, two ports stacked.
// By hand: chain 16 x ceil(128/16) = 128 outputs; one unit of 128 pixels; one
// line = 1 x ceil(128/16) x 6 = 48 words in one segment; 64 / 32 = 2 port rows
// in one line group (defaults byte 16 is 8); read step 1 x 8 x 6 / 6 = 8.
TEST_F(CardDataLayoutTest, ShiftChipDataTypeZeroGoldenLayout) {
  Board().icType = 256;
  SetPorts({{0, 0, 128, 32}, {0, 32, 128, 32}});
  const StructDataLayout L = Compute();
  EXPECT_EQ(L.L_num_pw, 1);
  EXPECT_EQ(L.nCardWidthFinal, 128);
  EXPECT_EQ(L.nCardHeightFinal, 64);
  EXPECT_EQ(L.nPortWidthMaxFinal, 128);
  EXPECT_EQ(L.nPortHeightFinal, 32);
  EXPECT_EQ(L.pix_unit, 16);
  EXPECT_EQ(L.psram_unit_p, 16);
  EXPECT_EQ(L.psram_unit_c, 6);
  EXPECT_EQ(L.nBuf_w_pix_max, 256);
  EXPECT_EQ(L.pix_num_one_unit_in_img_buf, 128);
  EXPECT_EQ(L.pix_num_in_img_buf, 128);
  EXPECT_EQ(L.xblk_len, 48);
  EXPECT_EQ(L.seg_num, 1);
  EXPECT_EQ(L.seg_len0, 128);
  EXPECT_EQ(L.seg_len1, 128);
  EXPECT_EQ(L.psram_wlen0, 48);
  EXPECT_EQ(L.psram_wlen1, 48);
  EXPECT_EQ(L.nImg_blocks, 1);
  EXPECT_EQ(L.vPort_num_of_img_blocks[0], 2);
  EXPECT_EQ(L.nPort_num_v_psram, 2);
  EXPECT_EQ(L.nPort_num_h_psram, 1);
  EXPECT_EQ(L.v_line_num, 2);
  EXPECT_EQ(L.xy_size, 64);
  EXPECT_EQ(L.rdseg_num_ppuc, 1);
  EXPECT_EQ(L.rdlen, 48);
  EXPECT_EQ(L.pic_len_133m, 8);
}

// Shift chip, data type 4 with the multi-format flag (light order in front),
// 64-wide scan-16 modules, one 64 x 16 port. By hand: no folding (2 mod 16 is
// not 0); unit o = 16 x ceil(12/16) / 3 = 5 -> 16 pixels; line 16 x 1 x 16 =
// 256 units, 16 x 1 x 1 x 6 = 96 words; rdlen 96 / 16 = 6; read step 6 / 2.
TEST_F(CardDataLayoutTest, ShiftChipDataTypeFourInFrontGoldenLayout) {
  Board().icType = 256;
  Board().width = 64;
  Board().scanNum = 16;
  Board().uDataType = 4;
  Board().bMultiFormat = 1;
  SetPorts({{0, 0, 64, 16}});
  ASSERT_TRUE(IsLightOrderFront(Board()));
  const StructDataLayout L = Compute();
  EXPECT_EQ(L.L_num_pw, 1);
  EXPECT_EQ(L.pix_num_one_unit_in_img_buf, 16);
  EXPECT_EQ(L.pix_num_in_img_buf, 256);
  EXPECT_EQ(L.xblk_len, 96);
  EXPECT_EQ(L.seg_num, 1);
  EXPECT_EQ(L.nPortHeightFinal, 16);
  EXPECT_EQ(L.xy_size, 16);
  EXPECT_EQ(L.rdseg_num_ppuc, 1);
  EXPECT_EQ(L.rdlen, 6);
  EXPECT_EQ(L.pic_len_133m, 3);
}

// PWM chip 1700, data type 0, three 128-wide ports across (portBreakNum 3).
// By hand: chain 16 x ceil(64/16) x 2 = 128; unit min(256, 64) = 64; line 3 x
// 128 = 384 units, 6 x 4 x 6 = 144 words; a PSRAM row holds 256 units, so two
// segments: 256 units / 6 x 256 / 16 = 96 words and 128 units / 48 words.
TEST_F(CardDataLayoutTest, PwmChipSplitsALineIntoSegments) {
  MakePwmClock();
  Board().icType = 1700;
  Board().width = 64;
  Board().scanNum = 16;
  Disp().portBreakNum = 3;
  SetPorts({{0, 0, 128, 16}, {128, 0, 128, 16}, {256, 0, 128, 16}});
  const StructDataLayout L = Compute();
  EXPECT_EQ(L.nCardWidthFinal, 384);
  EXPECT_EQ(L.pix_unit, 16);
  EXPECT_EQ(L.psram_unit_p, 1);
  EXPECT_EQ(L.pix_num_one_unit_in_img_buf, 64);
  EXPECT_EQ(L.pix_num_in_img_buf, 384);
  EXPECT_EQ(L.xblk_len, 144);
  EXPECT_EQ(L.seg_num, 2);
  EXPECT_EQ(L.seg_len0, 256);
  EXPECT_EQ(L.psram_wlen0, 96);
  EXPECT_EQ(L.seg_len1, 128);
  EXPECT_EQ(L.psram_wlen1, 48);
  EXPECT_EQ(L.nPort_num_h_psram, 3);
  EXPECT_EQ(L.rdseg_num_ppuc, 3);
  EXPECT_EQ(L.rdlen, 144);
  EXPECT_EQ(L.pic_len_133m, 8);
}

// Single-wire chip 1792 with 8-bit codes, two 256 x 8 ports stacked, scan 1.
// By hand: 32 / 8 = 4 words a pixel, 768 / 4 = 192 pixels a PSRAM row, less
// than a port: one segment of 256 units, (256 mod 192) x 4 words.
TEST_F(CardDataLayoutTest, SingleWireChipGoldenLayout) {
  Clock().bShiftChip = 0;
  Clock().bPwmChip = 0;
  Clock().uCodeBits = 8;
  Board().icType = 1792;
  Board().width = 32;
  Board().scanNum = 1;
  SetPorts({{0, 0, 256, 8}, {0, 8, 256, 8}});
  const StructDataLayout L = Compute();
  EXPECT_EQ(L.pix_unit, 0);
  EXPECT_EQ(L.psram_unit_p, 8);
  EXPECT_EQ(L.psram_unit_c, 32);
  EXPECT_EQ(L.nPix_max_per_line, 192);
  EXPECT_EQ(L.xblk_len, 0);
  EXPECT_EQ(L.seg_num, 1);
  EXPECT_EQ(L.seg_len0, 256);
  EXPECT_EQ(L.psram_wlen0, 256);
  EXPECT_EQ(L.nImg_blocks, 1);
  EXPECT_EQ(L.nPort_num_h_psram, 1);
  EXPECT_EQ(L.nPort_num_v_psram, 16);
  EXPECT_EQ(L.vPort_num_of_img_blocks[0], 16);
  EXPECT_EQ(L.v_line_num, 16);
  EXPECT_EQ(L.rdlen, 32);
  EXPECT_EQ(L.rdseg_num_ppsline, 24);
  EXPECT_EQ(L.rdseg_num_ppuc, 32);
  EXPECT_EQ(L.puc_vintvl, 2);
  EXPECT_EQ(L.rdseg_len, 1024);
  EXPECT_EQ(L.pic_len_133m, 16);
  EXPECT_EQ(L.rdnum_ppsline, 1);
}

TEST_F(CardDataLayoutTest, LineGroupsSplitLargerFirstAndNeverExceed32) {
  Board().icType = 256;
  Board().width = 64;
  Board().scanNum = 8;
  SetPorts({{0, 0, 64, 800}});
  // 100 port rows; eight rows a group (defaults byte 16): 9 x 8 then 4 x 7.
  StructDataLayout L = Compute();
  ASSERT_EQ(L.nImg_blocks, 13);
  for (int k = 0; k < 13; ++k) EXPECT_EQ(L.vPort_num_of_img_blocks[k], k < 9 ? 8 : 7) << k;
  EXPECT_EQ(L.nPort_num_h_psram, 13);

  Board().scanNum = 1;  // 800 port rows would need 100 groups of 8
  L = Compute();
  EXPECT_EQ(L.nImg_blocks, 32);
  EXPECT_EQ(std::accumulate(L.vPort_num_of_img_blocks, L.vPort_num_of_img_blocks + 32, 0), 800);
  EXPECT_EQ(L.vPort_num_of_img_blocks[0], 25);
}

TEST_F(CardDataLayoutTest, ZeroCountsFromFilesNeverDivideByZero) {
  for (int kind = 0; kind < 3; ++kind) {
    for (int dataType : {0, 1, 4, 6}) {
      Clock().bShiftChip = kind == 0;
      Clock().bPwmChip = kind == 1;
      Clock().uChannels = 0;
      Clock().uBitCount = 0;
      Board().width = 0;
      Board().scanNum = 0;
      Board().breakNum = 0;
      Board().uDataType = static_cast<uint8_t>(dataType);
      Disp().portBreakNum = 0;
      Disp().nMaxPortCnt = 0;
      Card().ResizePortTable(1);
      Card().tbl_port[0] = StructPortRect{0, 0, 0, 0, 0, 0};
      StructDataLayout L = Compute();
      EXPECT_GE(L.nImg_blocks, 1) << kind << "/" << dataType;
      EXPECT_LE(L.nImg_blocks, kMaxImageBlocks);
      Card().ResizePortTable(0);
      L = Compute();
      EXPECT_LE(L.nImg_blocks, kMaxImageBlocks);
    }
  }
}

// Geometry far past real modules: widths up to 65535 pixels, every break
// count a byte allows, ports as wide as the record can say. The layout is
// computed without overflow (the sanitizer build traps on one), stays
// within its own bounds and is refused where its extent cannot be carried.
TEST_F(CardDataLayoutTest, ExtremeGeometryIsComputedWithoutOverflowAndRefused) {
  Board().icType = 256;
  Board().bJump = 0;
  for (int kind = 0; kind < 3; ++kind) {
    Clock().bShiftChip = kind == 0;
    Clock().bPwmChip = kind == 1;
    Clock().uChannels = 16;
    Clock().uBitCount = 16;
    for (int dataType : {0, 1, 4}) {
      for (int front : {0, 1}) {
        for (int doubleClock : {0, 1}) {
          for (int width : {1025, 4096, 65535}) {
            for (int breaks : {17, 128, 255}) {
              for (int scans : {1, 255}) {
                for (int portWidth : {1025, 32767, -1}) {
                  for (int across : {1, 32767}) {
                    SCOPED_TRACE(testing::Message()
                                 << "kind " << kind << " type " << dataType << " front " << front
                                 << " x2 " << doubleClock << " width " << width << " breaks "
                                 << breaks << " scans " << scans << " port " << portWidth
                                 << " across " << across);
                    Settings().lightOrderProcFront = front;
                    Board().uDataType = static_cast<uint8_t>(dataType);
                    Board().bDoubleClk = static_cast<uint8_t>(doubleClock);
                    Board().width = static_cast<uint16_t>(width);
                    Board().breakNum = static_cast<uint8_t>(breaks);
                    Board().scanNum = static_cast<uint8_t>(scans);
                    Disp().portBreakNum = static_cast<int16_t>(across);
                    SetPorts({{0, 0, portWidth, 64}});
                    StructDataLayout L;
                    const bool held = ComputeDataLayout(Card(), *display, Clock(), L);
                    EXPECT_GE(L.nImg_blocks, 1);
                    EXPECT_LE(L.nImg_blocks, kMaxImageBlocks);
                    EXPECT_LE(L.xblk_len, 960);
                    // Data type 0 lays the widest ports side by side; the
                    // others follow the ports' span, which a port of
                    // negative width makes negative. Neither has a layout
                    // beyond 16 bits or below 0.
                    if (dataType == 0 ? int64_t{across} * portWidth > INT16_MAX : portWidth < 0) {
                      EXPECT_FALSE(held);
                    }
                  }
                }
              }
            }
          }
        }
      }
    }
  }
  // A real card still has its layout.
  Board().SetDefaults();
  Board().icType = 256;
  Disp().portBreakNum = 1;
  Clock().bShiftChip = 1;
  Clock().bPwmChip = 0;
  SetPorts({{0, 0, 128, 32}, {0, 32, 128, 32}});
  StructDataLayout L;
  EXPECT_TRUE(ComputeDataLayout(Card(), *display, Clock(), L));
}

TEST_F(CardDataLayoutTest, ChainLengthOfACardIsItsLongestPort) {
  Board().icType = 256;  // 128-wide modules, 16 channels: 128 outputs a module
  SetPorts({{0, 0, 128, 32}, {0, 32, 384, 32}});
  EXPECT_EQ(MaxPortChainLength(Card(), Board(), Clock(), true), 256);   // 384 outputs, capped
  EXPECT_EQ(MaxPortChainLength(Card(), Board(), Clock(), false), 240);  // 384 / 16 x 10 clocks
  Card().ResizePortTable(0);
  EXPECT_EQ(MaxPortChainLength(Card(), Board(), Clock(), true), 0);
}

TEST_F(CardDataLayoutTest, DumpWritesTheLayoutByNameOnlyWhileDumpsAreOn) {
  Board().icType = 256;
  SetPorts({{0, 0, 128, 32}, {0, 32, 128, 32}});
  const std::string file = temp.Path() + "/state/QelRyx/dump/" + kDumpLogFile;
  DumpDataLayout(*display, Card(), Clock());
  EXPECT_EQ(TempDir::Read(file), "");

  Settings().revDataToFile = 1;
  DumpDataLayout(*display, Card(), Clock());
  // The golden shift-chip layout above, in the dump's order of names.
  const std::string expected =
      "break_num_final=1\ncol_one_scan_len=0\ndq_page_len_1=0\nL_num_pw=1\n"
      "nBit_width_psram=8\nnBuf_w_pix_max=256\nnCardHeightFinal=64\nnCardWidthFinal=128\n"
      "nImg_blocks=1\nnPix_max_per_line=0\nnPortHeightFinal=32\nnPortWidthMaxFinal=128\n"
      "nPort_num_h_psram=1\nnPort_num_v_psram=2\npic_len_133m=8\npic_len_133m_1=0\n"
      "pix_num_in_img_buf=128\npix_num_one_unit_in_img_buf=128\npix_unit=16\n"
      "psram_unit_c=6\npsram_unit_p=16\npsram_wlen0=48\npsram_wlen1=48\npuc_vintvl=1\n"
      "rdlen=48\nrdlen_1=0\nrdnum_ppsline=1\nrdseg_num_ppuc=1\nrdseg_len=0\n"
      "rdseg_num_ppsline=1\nseg_len0=128\nseg_len1=128\nseg_num=1\n"
      "vPort_num_of_img_blocks[0]=2\nv_line_num=2\nxblk_len=48\nxy_size=64\n";
  EXPECT_EQ(TempDir::Read(file), Utf8ToUtf16LeBytes(expected));
}

TEST(LightOrderFront, ByDataTypeChipClassAndSetting) {
  struct Case {
    int icType, dataType, multiFormat, procFront;
    bool front;
  };
  // 256 is a register shift chip, 1700 a PWM chip.
  const Case cases[] = {
      {256, 0, 0, 0, false},  {256, 0, 0, 1, true},  {1700, 0, 0, 0, true}, {256, 1, 1, 0, false},
      {1700, 1, 0, 0, false}, {1700, 1, 0, 1, true}, {256, 2, 1, 0, true},  {256, 2, 0, 0, false},
      {256, 2, 0, 1, true},   {1700, 4, 0, 0, true},
  };
  for (const Case& c : cases) {
    StructBoardParam b;
    b.SetDefaults();
    b.icType = static_cast<uint16_t>(c.icType);
    b.uDataType = static_cast<uint8_t>(c.dataType);
    b.bMultiFormat = static_cast<uint8_t>(c.multiFormat);
    Settings().lightOrderProcFront = c.procFront;
    EXPECT_EQ(IsLightOrderFront(b), c.front) << c.icType << " type " << c.dataType;
  }
  Settings().lightOrderProcFront = 0;
}

// Every code's alignment stands in its family's chip rows, which ChipFacts
// holds the table to over the whole code range.
TEST(GammaLsbAligned, FalseForTheTopAlignedChipsAndTrueForOthers) {
  const int msb[] = {271,  272,  525,  526,  530,  531,  533,  534,  783,  1048, 1049,
                     1050, 1051, 1052, 1150, 1151, 1300, 1301, 1680, 1700, 1701};
  StructBoardParam b;
  b.SetDefaults();
  for (int code : msb) {
    b.icType = static_cast<uint16_t>(code);
    EXPECT_FALSE(IsGammaLsbAligned(b)) << code;
  }
  for (int code : {270, 1702, 256}) {
    b.icType = static_cast<uint16_t>(code);
    EXPECT_TRUE(IsGammaLsbAligned(b)) << code;
  }
}

}  // namespace
