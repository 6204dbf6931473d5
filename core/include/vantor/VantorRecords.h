// Records passed by pointer between the program and the core, so their
// exact layout (order, width, signedness, array sizes, natural alignment) is
// ABI. operator== compares fields, never padding.
#pragma once

#include <cstdint>

// There is no constructor, so a plain local of this type holds indeterminate values until
// SetDefaults runs or a whole record is copied in. With natural alignment ch3SigNo sits at byte 18
// and the two 128-byte scan tables fill bytes 19 to 274, so one padding byte precedes
// tbl_LightOrder at 276. Reordering or resizing a field moves everything behind it.
struct StructBoardParam {
  uint16_t width;
  uint8_t scanNum;
  uint8_t breakNum;
  uint8_t connDir;
  uint8_t bColScan;
  uint8_t bDataReverse;
  uint8_t uDataType;
  uint16_t icType;
  uint16_t mosType;
  uint8_t bDoubleClk;
  uint8_t bJump;
  uint8_t bMultiFormat;
  uint8_t uDriverChipCnt;
  uint8_t ch1SigNo;
  uint8_t ch2SigNo;
  uint8_t ch3SigNo;
  uint8_t tbl_ScanOrder[128];
  uint8_t tbl_ScanOrder_B[128];
  uint16_t tbl_LightOrder[1024];
  uint16_t tbl_LightOrder_B[1024];
  uint8_t tbl_JumpOrder[1024];
  uint8_t tbl_JumpOrder_B[1024];
  uint8_t tbl_sig_exchange_left[6];
  uint8_t tbl_sig_exchange_right[6];

  void SetDefaults() {
    width = 128;
    scanNum = 32;
    breakNum = 1;
    connDir = 1;
    bColScan = 0;
    bDataReverse = 0;
    uDataType = 0;
    icType = 256;
    mosType = 0;
    bDoubleClk = 0;
    bJump = 0;
    bMultiFormat = 0;
    uDriverChipCnt = 0;
    ch1SigNo = 0;
    ch2SigNo = 1;
    ch3SigNo = 2;
    // The scan tables start as the identity, entry i holding i, and the largest value, 127, fits
    // their one-byte entries. The light tables below run to 1023 and need uint16_t.
    for (int i = 0; i < 128; ++i) {
      tbl_ScanOrder[i] = static_cast<uint8_t>(i);
      tbl_ScanOrder_B[i] = static_cast<uint8_t>(i);
    }
    for (int i = 0; i < 1024; ++i) {
      tbl_LightOrder[i] = static_cast<uint16_t>(i);
      tbl_LightOrder_B[i] = static_cast<uint16_t>(i);
      tbl_JumpOrder[i] = 0xFF;
      tbl_JumpOrder_B[i] = 0xFF;
    }
    for (int i = 0; i < 6; ++i) {
      tbl_sig_exchange_left[i] = 0;
      tbl_sig_exchange_right[i] = 0;
    }
  }

  // Arrays are compared element by element, so one differing table entry makes two records
  // unequal. DisplayObject relies on this to let cards with equal settings share one stored
  // record.
  bool operator==(const StructBoardParam&) const = default;
};

// Mixed field widths leave gaps here too: the first three int16_t fields end after byte 5, and
// nGray needs 4-byte alignment, so it starts at byte 8.
struct StructDispParam {
  int16_t nCardWidth;
  int16_t nCardHeight;
  int16_t nDegree;
  int32_t nGray;
  uint8_t uMode;
  uint8_t ufresh_num;
  uint8_t uSubframe_num;
  int16_t nFrameBlankTimeUs;
  int32_t nLineBlankLen;
  int32_t nLightEndTime;
  int32_t nCrTime;
  uint8_t uBright;
  uint8_t uContrast;
  uint16_t uClrTemperature;
  uint8_t uDclk;
  uint8_t uGclk;
  uint8_t uPhaseDCLK;
  uint8_t uPhaseDCLK_2;
  uint8_t bDClkCopy;
  uint8_t uDutyCycle;
  uint8_t uGrayOffset;
  int32_t uMosReg;
  uint8_t uSpareByte;
  uint8_t bFadeIn;
  uint8_t uNoSigDisp;
  int16_t dataRate_of_zeroChip;
  int16_t logic_0_time_ns_h;
  int16_t logic_1_time_ns_h;
  uint8_t bDmx512ReverseOdd;
  uint8_t bDmx512ReverseEven;
  uint8_t uCalType;
  int32_t tbl_DriverRegRed[64];
  int32_t tbl_DriverRegGreen[64];
  int32_t tbl_DriverRegBlue[64];
  int16_t portBreakNum;
  int16_t nMaxPortCnt;
  uint8_t bShortRight;
  uint8_t tbl_portNO[128];
  uint8_t tbl_portClk[128];
  uint8_t bIrregular;
  uint8_t nPortCntOfIrregular;
  uint8_t nPortNumH_Irregular;
  int16_t tblPortsCoor[512];

  void SetDefaults() {
    nCardWidth = 128;
    nCardHeight = 128;
    nDegree = 0;
    nGray = 4096;
    uMode = 0;
    ufresh_num = 1;
    uSubframe_num = 16;
    nFrameBlankTimeUs = 250;
    nLineBlankLen = 16;
    nLightEndTime = 12;
    nCrTime = 8;
    uBright = 100;
    uContrast = 50;
    uClrTemperature = 6500;
    uDclk = 7;
    uGclk = 7;
    uPhaseDCLK = 1;
    uPhaseDCLK_2 = 10;
    bDClkCopy = 0;
    uDutyCycle = 2;
    uGrayOffset = 0;
    uMosReg = 0;
    uSpareByte = 0;
    bFadeIn = 1;
    uNoSigDisp = 0;
    dataRate_of_zeroChip = 500;
    logic_0_time_ns_h = 300;
    logic_1_time_ns_h = 900;
    bDmx512ReverseOdd = 0;
    bDmx512ReverseEven = 0;
    uCalType = 0;
    for (int i = 0; i < 64; ++i) {
      tbl_DriverRegRed[i] = 0;
      tbl_DriverRegGreen[i] = 0;
      tbl_DriverRegBlue[i] = 0;
    }
    portBreakNum = 1;
    nMaxPortCnt = 32;
    bShortRight = 0;
    // The port tables are filled to their full length although nMaxPortCnt is 32, because
    // operator== reads all 128 entries and leftovers would make equal settings compare unequal.
    for (int i = 0; i < 128; ++i) {
      tbl_portNO[i] = 0;
      tbl_portClk[i] = 0;
    }
    bIrregular = 0;
    nPortCntOfIrregular = 0;
    nPortNumH_Irregular = 1;
    for (int i = 0; i < 512; ++i) tblPortsCoor[i] = 0;
  }

  bool operator==(const StructDispParam&) const = default;
};

struct StructGammaInfo {
  uint8_t uGamma;
  uint8_t uGammaType;
  uint16_t uGammaCount;
  uint16_t tbl_gammaR[1024];
  uint16_t tbl_gammaG[1024];
  uint16_t tbl_gammaB[1024];

  void SetDefaults() {
    uGamma = 28;
    uGammaType = 0;
    uGammaCount = 256;
    // All 1024 entries are set although uGammaCount is 256, since entries past the count still
    // take part in the comparison.
    for (int i = 0; i < 1024; ++i) {
      tbl_gammaR[i] = 0xFFFF;
      tbl_gammaG[i] = 0xFFFF;
      tbl_gammaB[i] = 0xFFFF;
    }
  }

  bool operator==(const StructGammaInfo&) const = default;
};
