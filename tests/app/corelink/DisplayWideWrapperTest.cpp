// The live display-wide wrappers over the real core: each call reaches the
// emulated card of the display's screen.
#include <gtest/gtest.h>

#include <vector>

#include "app/corelink/DisplayRef.h"
#include "tests/app/EmulatedWrapperTest.h"

namespace {

constexpr uint32_t kGammaRedRam = 0x0800;
constexpr uint32_t kChannelRam = 0x0030;
constexpr uint32_t kDriverRegPhase0 = 0x1E03C0;
constexpr uint32_t kDriverRegPhase1 = 0x5E03C0;
constexpr int kRamFrameData = 256;
// The data follows the 17-byte head and the 16-bit RAM address.
constexpr int kRamFrameDataOffset = 17 + 2;

class DisplayWideWrappers : public EmulatedWrapperTest {
 protected:
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    display.setHandle(api.createDisplay());
    card = &device.AddReceivingCard(0, 0, 0);
  }

  // The red table's first quarter as the card holds it.
  std::vector<uint8_t> redQuarter() const { return card->ram.Read(kGammaRedRam, kRamFrameData); }

  // What the core would send for the first sixth of the tables at these
  // values: the data of its RAM-write frame.
  std::vector<uint8_t> expectedQuarter(int brightness, int contrast, int temperature) {
    uint8_t frame[280] = {};
    const int length = api.run([&] {
      return Vantor_GenBrightnessData(display.displayHandle(), brightness, contrast, temperature, 0,
                                      frame);
    });
    EXPECT_EQ(length, 280);
    const uint8_t* data = frame + kRamFrameDataOffset;
    return std::vector<uint8_t>(data, data + kRamFrameData);
  }

  DisplayRef display;
  emu::ReceivingCard* card = nullptr;
};

TEST_F(DisplayWideWrappers, BrightnessAndGammaChangeTheCardsTablesAtOnce) {
  ASSERT_EQ(display.setDisplayBrightness(30, 70, 4000), 0);
  EXPECT_EQ(redQuarter(), expectedQuarter(30, 70, 4000));
  int values[3] = {};
  display.getDisplayBrightness(&values[0], &values[1], &values[2]);
  EXPECT_EQ(std::vector(values, values + 3), std::vector({30, 70, 4000}));

  const std::vector<uint8_t> before = redQuarter();
  ASSERT_EQ(display.setDisplayGamma(35), 0);
  EXPECT_NE(redQuarter(), before);
  int type = -1, gamma = 0;
  display.getDisplayGamma(&type, &gamma, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(gamma, 35);

  // A custom curve of 256 entries a colour: a ramp that the card then holds.
  std::vector<uint16_t> ramp(DisplayRef::kGammaTableEntries);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<uint16_t>(i * 16);
  ASSERT_EQ(display.setDisplayGammaCustom(ramp.data(), ramp.data(), ramp.data()), 0);
  std::vector<uint16_t> red(256), green(256), blue(256);
  uint16_t count = 0;
  display.getDisplayGamma(&type, &gamma, red.data(), green.data(), blue.data(), &count);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(count, 256);
  EXPECT_EQ(redQuarter(), expectedQuarter(30, 70, 4000));
  EXPECT_NE(redQuarter(), before);
}

TEST_F(DisplayWideWrappers, ChannelColourReachesEveryDisplaysCards) {
  // Two channel assignments leave different channel bytes in the card.
  ASSERT_EQ(api.setDisplayChannelColorAll(0, 1, 2), 0);
  const std::vector<uint8_t> first = card->ram.Read(kChannelRam, 2);
  ASSERT_EQ(api.setDisplayChannelColorAll(2, 1, 0), 0);
  EXPECT_NE(card->ram.Read(kChannelRam, 2), first);
  StructBoardParam board{};
  api.getBoardParam(0, &board);
  EXPECT_EQ(std::vector({board.ch1SigNo, board.ch2SigNo, board.ch3SigNo}),
            std::vector<uint8_t>({2, 1, 0}));
}

TEST_F(DisplayWideWrappers, DriverRegistersGoToEveryDisplayAndBothPhases) {
  StructBoardParam board{};
  StructDispParam disp{};
  api.getBoardParam(0, &board);
  api.getDispParam(0, &disp);
  for (int i = 0; i < 64; ++i) {
    disp.tbl_DriverRegRed[i] = 0x5A00 + i;
    disp.tbl_DriverRegGreen[i] = 0x3C00 + i;
    disp.tbl_DriverRegBlue[i] = 0x0F00 + i;
  }
  ASSERT_EQ(api.writeDriverReg(&board, &disp), 0);
  StructDispParam held{};
  api.getDispParam(0, &held);
  EXPECT_EQ(held.tbl_DriverRegGreen[5], 0x3C05);
  const std::vector<uint8_t> phase0 = card->psram.Read(kDriverRegPhase0, 64);
  EXPECT_NE(phase0, std::vector<uint8_t>(64, 0));
  EXPECT_FALSE(card->psram.Read(kDriverRegPhase1, 64) == std::vector<uint8_t>(64, 0));
}

}  // namespace
