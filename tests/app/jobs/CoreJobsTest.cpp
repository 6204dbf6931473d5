// The ring's jobs through the program's binding, the real core and the
// emulated controller: what each job leaves in the emulated cards, and its
// result as the GUI thread reads it. The core's waits (a save erases for
// seconds) run on the test core's virtual clock.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <vector>

#include "app/corelink/DisplayRef.h"
#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RevCardOps.h"
#include "app/jobs/SendableRing.h"
#include "app/settings/AppSettings.h"
#include "tests/app/EmulatedWrapperTest.h"
#include "tests/app/FakeProgramClock.h"
#include "tests/support/emulator/EmulatedSendingCard.h"

namespace {

constexpr uint32_t kParamImage = 0xE000;
constexpr uint32_t kGammaSector = 0x3000;

class CoreJobs : public EmulatedWrapperTest {
 protected:
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    board.SetDefaults();
    disp.SetDefaults();
    display.setHandle(api.createDisplay());
    card = &device.AddReceivingCard(0, 0, 0);
  }

  // Runs one job to its end; its result as the GUI thread has it.
  template <typename Start>
  int run(Start&& start) {
    SendableRing ring(coreRevCardOps(), nullptr);
    EXPECT_TRUE(start(ring));
    EXPECT_EQ(ring.exec(), QDialog::Accepted);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ring.resultArrived());
    return ring.result();
  }
  // Runs one job given as a call of the core binding.
  int runJob(SendableRing::Job job) {
    return run([&](SendableRing& r) { return r.start(std::move(job)); });
  }

  bool blank(uint32_t address, size_t length) const {
    return card->flash.Read(address, length) == std::vector<uint8_t>(length, 0xFF);
  }

  RevCardOps& cards = coreRevCardOps();
  FakeProgramClock clock;
  ScopedProgramClock useClock{clock};
  StructBoardParam board;
  StructDispParam disp;
  DisplayRef display;
  emu::ReceivingCard* card = nullptr;
};

TEST_F(CoreJobs, WriteSaveAndReadBackThroughTheCore) {
  ASSERT_EQ(runJob([&](const SendableRing::Progress& p) {
              return cards.writeRevCardParams_3(&board, &disp, {}, 0, p);
            }),
            0);
  // The control data reached the card's RAM.
  EXPECT_NE(card->ram.Read(0, 19), std::vector<uint8_t>(19, 0));

  ASSERT_TRUE(blank(kParamImage, 4096));
  ASSERT_EQ(runJob([&](const SendableRing::Progress& p) { return cards.saveRevCardParams(p); }), 0);
  EXPECT_FALSE(blank(kParamImage, 4096));
  EXPECT_TRUE(card->flash.writeProtected());

  // The layout comes back from the card after the model changed. It
  // replaces the displays, so the handle taken before is taken again.
  display.setRevNumH(3);
  const unsigned generation = api.displaysGeneration();
  ASSERT_EQ(
      runJob([&](const SendableRing::Progress&) { return cards.readConnInfoFromRev(0, 0, 0); }), 0);
  EXPECT_NE(api.displaysGeneration(), generation);
  EXPECT_EQ(display.displayHandle(), api.getDisplay(0));
  EXPECT_EQ(display.getRevNumH(), 1);
  EXPECT_TRUE(display.revIsActive(0, 0));

  StructBoardParam readBoard{};
  StructDispParam readDisp{};
  ASSERT_EQ(runJob([&](const SendableRing::Progress&) {
              return cards.readDispParamFromRev(0, 0, 0, &readBoard, &readDisp);
            }),
            0);
  EXPECT_EQ(readBoard.icType, board.icType);
  EXPECT_EQ(readBoard.width, board.width);
  EXPECT_EQ(readDisp.nCardWidth, disp.nCardWidth);
  EXPECT_EQ(readDisp.nGray, disp.nGray);
}

TEST_F(CoreJobs, BrightnessAndGammaAreSavedAndThePortOrderSent) {
  ASSERT_TRUE(blank(kGammaSector, 1536));
  ASSERT_EQ(run([](SendableRing& r) { return r.startSaveBrightnessGamma(40, 60, 5000, 22); }), 0);
  EXPECT_FALSE(blank(kGammaSector, 1536));
  EXPECT_TRUE(card->flash.writeProtected());
  int brightness = 0, contrast = 0, temperature = 0;
  display.getDisplayBrightness(&brightness, &contrast, &temperature);
  EXPECT_EQ(std::vector({brightness, contrast, temperature}), std::vector({40, 60, 5000}));

  // Mode 1 sends the sending cards' data only: the receiving card is asked
  // for its work mode at most, never written.
  device.ClearLog();
  EXPECT_EQ(runJob([&](const SendableRing::Progress&) {
              SendTarget oneScreen;
              oneScreen.sendType = 1;
              return cards.changeRevDataPortOrder(&disp, oneScreen);
            }),
            0);
  for (const emu::LoggedFrame& f : device.log()) {
    EXPECT_TRUE(f.frame.object != 3 || f.frame.read) << int(f.frame.command);
  }
}

// The service takes the records the core holds after a write, not its own
// presets.
TEST_F(CoreJobs, TheParameterServiceReloadsWhatTheCoreHolds) {
  board.width = 96;
  board.scanNum = 16;
  disp.nCardWidth = 192;
  ASSERT_EQ(runJob([&](const SendableRing::Progress& p) {
              return cards.writeRevCardParams_3(&board, &disp, {}, 0, p);
            }),
            0);
  ReceiverConfigService service(api, coreRevCardOps());
  ASSERT_EQ(service.boardParam()->width, 128);
  service.reloadFromCore();
  EXPECT_EQ(service.boardParam()->width, 96);
  EXPECT_EQ(service.boardParam()->scanNum, 16);
  EXPECT_EQ(service.dispParam()->nCardWidth, 192);
}

// The rescan reopens the configured device (UDP here, which opens nothing
// until a frame goes) and scans through the transport the program
// registered, which in this test is the emulated controller.
TEST_F(CoreJobs, RescanCountsTheSendingCardsBehindTheTransport) {
  emu::AddEmulatedSendingCard(device, 0, 16);
  emu::AddEmulatedSendingCard(device, 1, 16);
  const AppSettingsData saved = AppSettings::instance().data();
  AppSettings::instance().update([](AppSettingsData& s) {
    s.Connection.Type = 1;
    s.Connection.IP = QStringLiteral("127.0.0.1");
  });
  int count = -1;
  EXPECT_EQ(run([&](SendableRing& r) { return r.startRescan(&count); }), 0);
  AppSettings::instance().setData(saved);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(api.sendingCardCount, 2);
}

}  // namespace
