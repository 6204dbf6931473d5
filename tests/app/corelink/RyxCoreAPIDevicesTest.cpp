// The wrappers that reach cards, through the real core library and the
// emulated controller.
#include <cstring>
#include <vector>

#include "tests/app/EmulatedWrapperTest.h"
#include "tests/support/emulator/EmulatedSendingCard.h"

namespace {

// Runs the card wrappers through the real core and compares what they return with the state of the
// emulated cards. Each card fixture adds its card after the base setup and keeps a pointer to it,
// so a test can plant bytes for a wrapper to read or look at what a wrapper wrote. Protect and
// erase commands run with sendOnly on, while flash data is written and read with it off, so each
// switch has to be undone before the next data call. Injected faults check that error codes reach
// the caller and what happens to the output arguments.
class SendingCardWrappers : public EmulatedWrapperTest {
 protected:
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    card = &emu::AddEmulatedSendingCard(device, 0, 16);  // a two-port card, "P4-N19"
    // The scan has to follow the adding of the card to count it. A failed assertion here also
    // keeps the test body from running.
    ASSERT_EQ(api.scanLedSystem(), 1);
  }
  emu::EmulatedSendingCard* card = nullptr;
};

TEST_F(SendingCardWrappers, ScanKeepsTheCount) {
  EXPECT_EQ(api.sendingCardCount, 1);
  emu::AddEmulatedSendingCard(device, 1, 1);
  // A new scan replaces the count: 2 after the second card, not 1 + 2.
  EXPECT_EQ(api.scanLedSystem(), 2);
  EXPECT_EQ(api.sendingCardCount, 2);
}

TEST_F(SendingCardWrappers, InfoAppendsTheModelOrUnknown) {
  // Each version byte holds two numbers, the major in its high half: 0x23 reads as 2 and 3, 0x41
  // as 4 and 1.
  card->SetVersions(0x23, 0x41);
  QString text = QStringLiteral("Card 1: ");
  uint8_t fpgaMajor = 0, fpgaMinor = 0, mcuMajor = 0, mcuMinor = 0;
  ASSERT_EQ(api.transGetInfo(0, text, &fpgaMajor, &fpgaMinor, &mcuMajor, &mcuMinor), 0);
  EXPECT_EQ(text, "Card 1: P4-N19");
  EXPECT_EQ(fpgaMajor, 2);
  EXPECT_EQ(fpgaMinor, 3);
  EXPECT_EQ(mcuMajor, 4);
  EXPECT_EQ(mcuMinor, 1);

  text = QStringLiteral("Card 6: ");
  // Index 5 has no card, so the code is an error, yet the text still gets its ending after the
  // caller's prefix. The null outputs show that a caller may leave the versions out.
  EXPECT_EQ(api.transGetInfo(5, text, nullptr, nullptr, nullptr, nullptr), VANTOR_NO_SENDING_CARD);
  EXPECT_EQ(text, "Card 6: unknown");

  // A failed exchange gives "unknown" too, never a half-read name.
  device.InjectFault(emu::Fault::TransportError, 0, 10, -1, 1117);
  text.clear();
  EXPECT_EQ(api.transGetInfo(0, text, nullptr, nullptr, nullptr, nullptr), 1117);
  EXPECT_EQ(text, "unknown");
}

TEST_F(SendingCardWrappers, PortCountAndSignedConfiguration) {
  EXPECT_EQ(api.transGetPortCount(0), 2);
  // A missing card gives 0 ports here, not an error code as the other calls do.
  EXPECT_EQ(api.transGetPortCount(5), 0);

  // Words 0xFFFE and 0x8000 are negative values to the sending-card page.
  card->fpgaRam.Set(0, 0xFE);
  card->fpgaRam.Set(1, 0xFF);
  card->fpgaRam.Set(2, 0x34);
  card->fpgaRam.Set(3, 0x12);
  card->fpgaRam.Set(7, 0x80);
  // Starting from 7 shows that the 0 expected in the third word was really written.
  int16_t words[4] = {7, 7, 7, 7};
  ASSERT_EQ(api.transGetConf(0, &words[0], &words[1], &words[2], &words[3]), 0);
  EXPECT_EQ(words[0], -2);
  EXPECT_EQ(words[1], 0x1234);
  EXPECT_EQ(words[2], 0);
  EXPECT_EQ(words[3], -32768);
  EXPECT_EQ(api.transGetConf(3, &words[0], nullptr, nullptr, nullptr), VANTOR_NO_SENDING_CARD);
}

TEST_F(SendingCardWrappers, ResolutionAndFlashReachTheCard) {
  ASSERT_EQ(api.transSetCardResolution(0, 1024, 768, 50), 0);
  int width = 0, height = 0, rate = 0;
  ASSERT_EQ(api.transGetCardResolution(0, &width, &height, &rate), 0);
  EXPECT_EQ(width, 1024);
  EXPECT_EQ(height, 768);
  EXPECT_EQ(rate, 50);

  std::vector<uint8_t> data(64);
  // Times 7, cut to a byte, gives 64 different values, none of them 0xFF. A shifted copy would
  // fail the comparison, and the erase check below cannot pass on data left in place.
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
  sendOnly(true);
  ASSERT_EQ(api.transFlashProtectOff(0), 0);
  EXPECT_FALSE(card->fpgaFlash.writeProtected());
  // This looks at the last logged frame, so it must come before any further call adds to the log.
  EXPECT_EQ(device.log().back().delayMs, 800);
  sendOnly(false);
  ASSERT_EQ(api.transFlashWrite(0, 0x2000, data.data(), 64, 0), 0);
  EXPECT_EQ(card->fpgaFlash.Read(0x2000, 64), data);
  std::vector<uint8_t> back(64);
  ASSERT_EQ(api.transFlashRead(0, 0x2000, back.data(), 64, 0), 0);
  EXPECT_EQ(back, data);
  sendOnly(true);
  ASSERT_EQ(api.transFlashErase(0, 0x2000, ' '), 0);  // a blank kind: one sector
  EXPECT_EQ(card->fpgaFlash.Read(0x2000, 64), std::vector<uint8_t>(64, 0xFF));
  ASSERT_EQ(api.transFlashProtectOn(0), 0);
  EXPECT_TRUE(card->fpgaFlash.writeProtected());
  sendOnly(false);

  ASSERT_EQ(api.transFwUpgradeCtrl(0, 3), 0);
  EXPECT_EQ(card->upgradeControl, 3);
}

class ReceivingCardWrappers : public EmulatedWrapperTest {
 protected:
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    // The card is added with 5 before 3, but the flash and reset wrappers take 3 before 5;
    // getRevInfo takes the 5 and no 3.
    card = &device.AddReceivingCard(1, 40, 5, 3);
  }
  emu::ReceivingCard* card = nullptr;
};

TEST_F(ReceivingCardWrappers, ModelTextIsBoundedToItsField) {
  // Old text and 0xEE show that the outputs are overwritten. Unlike transGetInfo, this wrapper
  // replaces the text instead of appending to it.
  QString model = QStringLiteral("stale");
  uint8_t first = 0xEE, second = 0xEE;
  ASSERT_EQ(api.getRevInfo(1, 40, 5, model, &first, &second), 0);
  EXPECT_EQ(model, "qel7720-L32");  // a blank product block
  EXPECT_EQ(first, 15);
  EXPECT_EQ(second, 15);

  // A model that fills all 32 bytes, followed by more non-zero bytes.
  std::vector<uint8_t> block(128, 'Z');
  // The first number is the high half of this byte, so 0x37 gives 3.
  block[0] = 0x37;
  const char text[] = "model text of exactly 32 bytes!!";
  // Copying 32 bytes leaves out the terminating zero, so a 'Z' follows the text directly. A reader
  // that looked for a zero would run on past the field.
  std::memcpy(block.data() + 16, text, 32);
  card->flash.raw().Write(0xA000, block);
  ASSERT_EQ(api.getRevInfo(1, 40, 5, model, &first, nullptr), 0);
  EXPECT_EQ(model, QString::fromLatin1(text, 32));
  EXPECT_EQ(first, 3);
}

TEST_F(ReceivingCardWrappers, FailedRevInfoKeepsTheModelText) {
  QString model = QStringLiteral("kept");
  uint8_t first = 0xEE;
  // The second address broadcast fails: the product block is never read.
  device.InjectFault(emu::Fault::TransportError, 1, 1, 1, 1118);
  // On failure both outputs stay as they were, where transGetInfo would have written "unknown".
  EXPECT_EQ(api.getRevInfo(1, 40, 5, model, &first, nullptr), 1118);
  EXPECT_EQ(model, "kept");
  EXPECT_EQ(first, 0xEE);
}

TEST_F(ReceivingCardWrappers, FlashRoundTripAndCommands) {
  std::vector<uint8_t> data(64);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i ^ 0x5A);
  sendOnly(true);
  ASSERT_EQ(api.revFlashProtectOff(1, 40, 3, 5), 0);
  EXPECT_FALSE(card->flash.writeProtected());
  sendOnly(false);
  ASSERT_EQ(api.revFlashWrite(1, 40, 3, 5, 0x10000, data.data(), 64), 0);
  EXPECT_EQ(card->flash.Read(0x10000, 64), data);
  std::vector<uint8_t> back(64);
  // The read passes 255 where the other calls pass 3 and still gets this card's bytes.
  ASSERT_EQ(api.revFlashRead(1, 40, 255, 5, 0x10000, back.data(), 64), 0);
  EXPECT_EQ(back, data);
  sendOnly(true);
  ASSERT_EQ(api.revFlashErase(1, 40, 3, 5, 0x10000, ' '), 0);
  EXPECT_EQ(card->flash.Read(0x10000, 64), std::vector<uint8_t>(64, 0xFF));
  ASSERT_EQ(api.revFlashProtectOn(1, 40, 3, 5), 0);
  EXPECT_TRUE(card->flash.writeProtected());
  sendOnly(false);

  ASSERT_EQ(api.revReset(1, 40, 3, 5), 0);
  EXPECT_EQ(card->resets, 1);
  ASSERT_EQ(api.revAddrGenerate(), 0);
  EXPECT_EQ(card->addressGenerations, 2);
}

// The pattern frames of the screen test go to the SoC sending card that the
// program puts in place when it talks to a partner device.
using PatternWrappers = EmulatedWrapperTest;

TEST_F(PatternWrappers, PatternFramesReachAVirtualSocCard) {
  api.addVirtualTransSoc();
  EXPECT_EQ(Vantor_GetTransCardCnt(api.handle()), 1);
  const uint8_t data[5] = {1, 2, 3, 4, 5};
  ASSERT_EQ(api.patternCmdGenerate(data, 5), 0);
  // back() on an empty log is undefined, so the test has to stop here if no frame was sent.
  ASSERT_FALSE(device.log().empty());
  const emu::LoggedFrame& sent = device.log().back();
  EXPECT_EQ(sent.kind, 8);
  EXPECT_EQ(sent.frame.command, 0x70);
  EXPECT_EQ(sent.frame.fields, std::vector<uint8_t>(data, data + 5));
}

// The program shows the transport's own code, so it must come back unchanged.
TEST_F(ReceivingCardWrappers, TransportCodesComeBackUnchanged) {
  device.InjectFault(emu::Fault::TransportError, 0, 1, -1, 1117);
  const int result = api.revReset(1, 40, 3, 5);
  EXPECT_EQ(result, 1117);
  EXPECT_EQ(RyxCoreAPI::errorString(result), "Socket connection failed(1117).");
  // The failed exchange never reached the card, so its reset count stays 0.
  EXPECT_EQ(card->resets, 0);

  uint8_t buffer[8];
  device.InjectFault(emu::Fault::NoAnswer, 0, 10);
  EXPECT_EQ(api.revFlashRead(1, 40, 3, 5, 0, buffer, 8), emu::EmulatedController::kNoAnswerCode);
}

}  // namespace
