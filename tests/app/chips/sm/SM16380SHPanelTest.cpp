// The SM16380SH panel: its own division, row-scan grayscale and subframe
// lists and codes, both ways. What it shares with the SM16169SH panel (the
// focus rule, names, read-outs, language change) is tested there over both.
#include <gtest/gtest.h>

#include "chips/sm/SmChips.h"
#include "tests/app/chips/PanelFixture.h"

using namespace panel_test;

namespace {

const Factory kSM16380SH = factory<SM16380SHDisplay>();

class SM16380SHPanel : public PanelTest {
 protected:
  // The core reads the division back from word 5 for this chip only.
  void SetUp() override {
    PanelTest::SetUp();
    service.boardParam()->icType = 1055;
  }
};

TEST_F(SM16380SHPanel, EachFieldReachesItsBitsAloneAndLoadsBack) {
  const FieldCase cases[] = {
      {"sm16380sh", kSM16380SH, "cbbDCLKRate", nullptr, 25, "uDclk", 0, 0, 25, 0},
      {"sm16380sh", kSM16380SH, "cbbDCLKPhase", nullptr, 0, "uPhaseDCLK", 0, 0, 0, 0},
      {"sm16380sh", kSM16380SH, "sbLineBlank", nullptr, 128, "nLineBlankLen", 0, 0, 128, 0},
      {"sm16380sh", kSM16380SH, "sbLineBreakTime", nullptr, 2, "nCrTime", 0, 0, 2, 0},
      {"sm16380sh", kSM16380SH, "sbLightEnd", nullptr, 255, "nLightEndTime", 0, 0, 255, 0},
      // Division "1" .. "8" are codes 0 .. 7 in word 5 bits 7-5.
      {"sm16380sh", kSM16380SH, "cbbGCLKDivision", "8", 0, nullptr, 5, 0x00E0, 7, 3},
      {"sm16380sh", kSM16380SH, "cbbGCLKDivision", "5", 0, nullptr, 5, 0x00E0, 4, 3},
      {"sm16380sh", kSM16380SH, "cbbGCLKDivision", "1", 0, nullptr, 5, 0x00E0, 0, 3},
      {"sm16380sh", kSM16380SH, "cbbGrayScaleOfRow", "64", 0, nullptr, 5, 0x0018, 0, 3},
      {"sm16380sh", kSM16380SH, "cbbGrayScaleOfRow", "512", 0, nullptr, 5, 0x0018, 3, 3},
      // Subframe "32", "64", "128" are 10, 00, 11 in word 1 bits 7-6.
      {"sm16380sh", kSM16380SH, "cbbSubFrameRate", "32", 0, nullptr, 1, 0x00C0, 2, 3},
      {"sm16380sh", kSM16380SH, "cbbSubFrameRate", "64", 0, nullptr, 1, 0x00C0, 0, 3},
      {"sm16380sh", kSM16380SH, "cbbSubFrameRate", "128", 0, nullptr, 1, 0x00C0, 3, 3},
  };
  for (const FieldCase& c : cases) roundTrip(c);
}

TEST_F(SM16380SHPanel, SubframeCodesLoadAndSaveBack) {
  struct Case {
    int code;
    const char* item;
    int saved;
  };
  // Code 1 has no item: it shows "64" and is saved as 0.
  const Case cases[] = {{2, "32", 2}, {0, "64", 0}, {3, "128", 3}, {1, "64", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    fillPattern();
    disp().tbl_DriverRegRed[1] = 0x7F3F | (c.code << 6);
    disp().tbl_DriverRegBlue[1] = 0;
    SM16380SHDisplay panel;
    panel.setService(&service);
    EXPECT_EQ(combo(panel, "cbbSubFrameRate")->currentText(), QLatin1String(c.item));
    panel.saveParam();
    EXPECT_EQ(disp().tbl_DriverRegRed[1], 0x7F3F | (c.saved << 6));
    EXPECT_EQ(disp().tbl_DriverRegBlue[1], c.saved << 6);
  }
}

TEST_F(SM16380SHPanel, WordFiveSelectsDivisionAndRowGrayscale) {
  struct Case {
    int word5;
    const char* division;
    const char* rowGrayscale;
    const char* gclk;
  };
  // DCLK index 0 is 158,333,333 Hz / 5; the division multiplies it.
  const Case cases[] = {
      {7 << 5, "8", "64", "253.3"},
      {(3 << 3), "1", "512", "31.7"},
      {(2 << 5) | (1 << 3), "3", "128", "95.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.division);
    disp().uDclk = 0;
    disp().tbl_DriverRegRed[5] = c.word5;
    SM16380SHDisplay panel;
    panel.setService(&service);
    EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String(c.division));
    EXPECT_EQ(combo(panel, "cbbGrayScaleOfRow")->currentText(), QLatin1String(c.rowGrayscale));
    EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), QStringList{QLatin1String(c.gclk)});
  }
}

}  // namespace
