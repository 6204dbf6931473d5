/*
 * Drives the sending-card exports of the C API against two emulated cards and checks three things:
 * the returned code, the state left in the card and the frames in the controller's log. The
 * fixture adds both cards, scans so that the context knows them, then empties the log and the
 * sleep record. Each test calls the exports by card index and looks at the emulator directly, so a
 * wrong route shows even when the call returns 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/EmulatedCoreTest.h"
#include "tests/support/emulator/EmulatedSendingCard.h"
#include "vantor/Vantor.h"

namespace {

class SendingCardExports : public EmulatedCoreTest {
 protected:
  void SetUp() override {
    EmulatedCoreTest::SetUp();
    easy = &emu::AddEmulatedSendingCard(controller, 0, 16);
    general = &emu::AddEmulatedSendingCard(controller, 1, 1);
    // The scan has to follow both additions, as its result is the number of cards found. The logs
    // are cleared after it, so the exact frame and sleep counts in the tests cover only their own
    // calls.
    ASSERT_EQ(Vantor_ScanLedSystem(ctx), 2);
    controller.ClearLog();
    clock.ClearSleeps();
  }

  // Non-owning pointers to cards 0 and 1, used to set up or inspect a card without sending a
  // frame.
  emu::EmulatedSendingCard* easy = nullptr;
  emu::EmulatedSendingCard* general = nullptr;
};

TEST_F(SendingCardExports, NullHandleAndUnknownCard) {
  uint8_t buffer[4] = {};
  uint16_t word = 0x5555;
  int value = 0;
  uint8_t ports = 0xEE;
  // Two failures share one loop: a null handle with card 0 gives the parameter error, and a valid
  // handle with card 5 gives the missing-card error, since the scan found only cards 0 and 1.
  for (CoreContext* handle : {static_cast<CoreContext*>(nullptr), ctx}) {
    const int card = handle ? 5 : 0;
    const int expected = handle ? VANTOR_NO_SENDING_CARD : VANTOR_INVALID_PARAMETER;
    EXPECT_EQ(
        Vantor_TransGetInfo(handle, card, nullptr, nullptr, nullptr, nullptr, nullptr, &ports),
        expected);
    EXPECT_EQ(Vantor_TransGetConf(handle, card, &word, nullptr, nullptr, nullptr), expected);
    EXPECT_EQ(Vantor_TransSetCardResolution(handle, card, 1920, 1080, 60), expected);
    EXPECT_EQ(Vantor_TransGetCardResolution(handle, card, &value, &value, &value), expected);
    EXPECT_EQ(Vantor_TransFlashProtectOff(handle, card), expected);
    EXPECT_EQ(Vantor_TransFlashProtectOn(handle, card), expected);
    EXPECT_EQ(Vantor_TransFlashErase(handle, card, 0, ' '), expected);
    EXPECT_EQ(Vantor_TransFlashWrite(handle, card, 0, buffer, 4, 0), expected);
    EXPECT_EQ(Vantor_TransFlashRead(handle, card, 0, buffer, 4, 0), expected);
    EXPECT_EQ(Vantor_TransFwUpgradeCtrl(handle, card, 1), expected);
    EXPECT_EQ(Vantor_TransReset(handle, card), expected);
    EXPECT_EQ(Vantor_TransEnImageData(handle, card, 1), expected);
  }
  // The outputs keep their starting values, so a refused call must not write through its pointers.
  EXPECT_EQ(ports, 0xEE);
  EXPECT_EQ(word, 0x5555);
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(controller.log().empty());
}

TEST_F(SendingCardExports, InfoWithPortCount) {
  // Each version byte holds the major number in its high half and the minor in its low half: 0x23
  // reads back as 2 and 3.
  easy->SetVersions(0x23, 0x41);
  char model[8] = {};
  uint8_t fMaj = 0, fMin = 0, mMaj = 0, mMin = 0, ports = 0;
  ASSERT_EQ(Vantor_TransGetInfo(ctx, 0, model, &fMaj, &fMin, &mMaj, &mMin, &ports), 0);
  EXPECT_EQ(std::string(model, strnlen(model, sizeof model)), "P4-N19");
  EXPECT_EQ(fMaj, 2);
  EXPECT_EQ(fMin, 3);
  EXPECT_EQ(mMaj, 4);
  EXPECT_EQ(mMin, 1);
  EXPECT_EQ(ports, 2);
}

TEST_F(SendingCardExports, ResolutionByCard) {
  ASSERT_EQ(Vantor_TransSetCardResolution(ctx, 0, 1024, 768, 50), 0);
  ASSERT_EQ(Vantor_TransSetCardResolution(ctx, 1, 1280, 720, 60), 0);
  int w = 0, h = 0, r = 0;
  ASSERT_EQ(Vantor_TransGetCardResolution(ctx, 0, &w, &h, &r), 0);
  EXPECT_EQ(std::vector<int>({w, h, r}), std::vector<int>({1024, 768, 50}));
  ASSERT_EQ(Vantor_TransGetCardResolution(ctx, 1, &w, &h, &r), 0);
  EXPECT_EQ(std::vector<int>({w, h, r}), std::vector<int>({1280, 720, 60}));
  // Both cards return their own resolution, but only card 0 received a timing block; card 1 is set
  // by another route.
  EXPECT_EQ(easy->timingBlock.size(), 292u);
  EXPECT_TRUE(general->timingBlock.empty());
}

TEST_F(SendingCardExports, FlashAccessToFpgaAndMcu) {
  std::vector<uint8_t> image(1500);
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 7);
  ASSERT_EQ(Vantor_TransFlashProtectOff(ctx, 0), 0);
  EXPECT_FALSE(easy->fpgaFlash.writeProtected());
  easy->mcuFlash.SetWriteProtected(false);
  // The last argument picks the flash: 1 is the MCU's, 0 the FPGA's.
  ASSERT_EQ(Vantor_TransFlashWrite(ctx, 0, 0x10000, image.data(), 1500, 1), 0);
  ASSERT_EQ(Vantor_TransFlashWrite(ctx, 0, 0x20000, image.data(), 300, 0), 0);
  EXPECT_EQ(easy->mcuFlash.Read(0x10000, 1500), image);
  EXPECT_EQ(easy->fpgaFlash.Read(0x20000, 300),
            std::vector<uint8_t>(image.begin(), image.begin() + 300));
  // The MCU takes 1024-byte chunks, the FPGA 256.
  const auto writes = controller.FramesWithCommand(12);
  // 1500 bytes split into 1024 + 476 and 300 into 256 + 44, two frames each, so index 2 is the
  // first FPGA frame. The field count of a write includes three bytes ahead of the data.
  ASSERT_EQ(writes.size(), 4u);
  EXPECT_EQ(writes[0]->frame.objectByte, 0x02);
  EXPECT_EQ(writes[0]->frame.fields.size(), 3u + 1024);
  EXPECT_EQ(writes[2]->frame.objectByte, 0x01);

  std::vector<uint8_t> back(1500);
  ASSERT_EQ(Vantor_TransFlashRead(ctx, 0, 0x10000, back.data(), 1500, 1), 0);
  EXPECT_EQ(back, image);
  EXPECT_EQ(controller.FramesWithCommand(17).front()->frame.objectByte, 0x82);

  ASSERT_EQ(Vantor_TransFlashProtectOn(ctx, 0), 0);
  EXPECT_TRUE(easy->fpgaFlash.writeProtected());
  // A null buffer with a non-zero length is refused as a bad parameter, even though the flash is
  // write-protected again by now.
  EXPECT_EQ(Vantor_TransFlashWrite(ctx, 0, 0, nullptr, 16, 0), VANTOR_INVALID_PARAMETER);
  EXPECT_EQ(Vantor_TransFlashRead(ctx, 0, 0, nullptr, 16, 0), VANTOR_INVALID_PARAMETER);
}

TEST_F(SendingCardExports, EraseKindsAndTheirWaits) {
  // Protection is lifted on the emulator itself, which keeps the log at exactly the two erase
  // frames expected below.
  easy->fpgaFlash.SetWriteProtected(false);
  const uint8_t data[4] = {1, 2, 3, 4};
  easy->fpgaFlash.Program(0x31000, data, 4);
  ASSERT_EQ(Vantor_TransFlashErase(ctx, 0, 0x31000, ' '), 0);
  EXPECT_EQ(easy->fpgaFlash.Read(0x31000, 1)[0], 0xFF);
  ASSERT_EQ(Vantor_TransFlashErase(ctx, 0, 0x40000, 'B'), 0);
  const auto& sleeps = clock.Sleeps();
  EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 800u), 1);
  EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 1600u), 1);
  ASSERT_EQ(controller.log().size(), 2u);
  // The kind ' ' goes out as command 14 and 'B' as command 13, in call order.
  EXPECT_EQ(controller.log()[0].frame.command, 14);
  EXPECT_EQ(controller.log()[1].frame.command, 13);
}

TEST_F(SendingCardExports, ResetUpgradeControlImageEnableAndConf) {
  ASSERT_EQ(Vantor_TransReset(ctx, 1), 0);
  EXPECT_EQ(general->resets, 1);
  EXPECT_EQ(controller.log().back().frame.objectByte, 0x81);
  EXPECT_EQ(controller.log().back().frame.senderByte, 0x01);

  ASSERT_EQ(Vantor_TransFwUpgradeCtrl(ctx, 0, 0x5A), 0);
  EXPECT_EQ(easy->upgradeControl, 0x5A);
  EXPECT_EQ(controller.log().back().frame.objectByte, 0x02);

  ASSERT_EQ(Vantor_TransEnImageData(ctx, 1, 0), 0);
  EXPECT_EQ(general->fpgaRam.Get(8), 0xA1);

  general->fpgaRam.Set(0, 0xCD);
  general->fpgaRam.Set(1, 0xAB);
  general->fpgaRam.Set(2, 0x34);
  general->fpgaRam.Set(3, 0x12);
  // Words are read low byte first, so 0xCD, 0xAB gives 0xABCD. The starting values differ from the
  // expected ones, and the two null outputs are accepted.
  uint16_t w0 = 1, w1 = 0;
  ASSERT_EQ(Vantor_TransGetConf(ctx, 1, &w0, &w1, nullptr, nullptr), 0);
  EXPECT_EQ(w0, 0xABCD);
  EXPECT_EQ(w1, 0x1234);
}

}  // namespace
