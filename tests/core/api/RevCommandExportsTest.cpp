/*
 * Drives the receiving-card and pattern exports against an emulated controller and checks both
 * ends: what the caller gets back, and what the emulated card or the frame log holds. Most tests
 * call an export and then look at the last logged frame, or clear the log first and count from
 * zero. Injected transport errors show which of several exchanges decides the result.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/base/LibrarySettings.h"
#include "tests/support/EmulatedCoreTest.h"
#include "vantor/Vantor.h"

namespace {

class RevCommandExportsTest : public EmulatedCoreTest {
 protected:
  void SetUp() override {
    EmulatedCoreTest::SetUp();
    // The card sits at sender 1, net port 40, address 5, screen 3; the calls below must name that
    // place to reach it.
    card = &controller.AddReceivingCard(1, 40, 5, 3);
  }
  emu::ReceivingCard* card = nullptr;
};

TEST_F(RevCommandExportsTest, FlashAndRamRoundTripsWithAcknowledgements) {
  // Both sides have to agree: the library waits for acknowledgements and the emulator sends them.
  Settings().writeAckEnabled = 1;
  controller.acknowledgeWrites = true;
  std::vector<uint8_t> data(700);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i ^ 0x5A);

  ASSERT_EQ(Vantor_RevFlashProtectOff(ctx, 1, 40, 3, 5), 0);
  // Programming NOR flash can only clear bits, so the range is erased before the write, and both
  // happen while protection is off.
  ASSERT_EQ(Vantor_RevFlashErase(ctx, 1, 40, 3, 5, 0x10000, 'B'), 0);
  ASSERT_EQ(Vantor_RevFlashWrite(ctx, 1, 40, 3, 5, 0x10000, data.data(), 700), 0);
  ASSERT_EQ(Vantor_RevFlashProtectOn(ctx, 1, 40, 3, 5), 0);
  std::vector<uint8_t> back(700);
  // 255 stands in place of screen 3 here, and the card still answers.
  ASSERT_EQ(Vantor_RevFlashRead(ctx, 1, 40, 255, 5, 0x10000, back.data(), 700), 0);
  EXPECT_EQ(back, data);
  EXPECT_EQ(card->flash.Read(0x10000, 700), data);
  // Every write waited for its acknowledgement.
  for (const auto& f : controller.log()) {
    if (!f.frame.read) {
      EXPECT_EQ(f.rxLength, 22);
    }
  }

  ASSERT_EQ(Vantor_RevRamWrite(ctx, 1, 40, 5, 0x0200, data.data(), 300), 0);
  ASSERT_EQ(Vantor_RevRamRead(ctx, 1, 40, 5, 0x0200, back.data(), 300), 0);
  // Only the first 300 bytes come from RAM; the rest of the buffer still holds the flash data.
  EXPECT_EQ(std::vector<uint8_t>(back.begin(), back.begin() + 300),
            std::vector<uint8_t>(data.begin(), data.begin() + 300));
}

TEST_F(RevCommandExportsTest, ReadsCarryTheReadFlagAndTheCardAddress) {
  uint8_t buf[4];
  ASSERT_EQ(Vantor_RevRamRead(ctx, 1, 40, 5, 0, buf, 4), 0);
  const auto& f = controller.log().back().frame;
  // Object 3 with 0x80 for a read; the reset below, which is no read, gives 0x03.
  EXPECT_EQ(f.objectByte, 0x83);
  // 40 is 2 x 16 + 8, so the port is split over two bytes: 0x80 | 1 here, and 2 << 6 | 0x3F in the
  // next.
  EXPECT_EQ(f.senderByte, 0x81);  // net port 40: 8 in the high nibble
  EXPECT_EQ(f.screenByte, 0xBF);  // and 2 in bits 6-7; all screens
  EXPECT_EQ(f.cardAddress, 5);
  ASSERT_EQ(Vantor_RevReset(ctx, 1, 40, 3, 5), 0);
  EXPECT_EQ(controller.log().back().frame.objectByte, 0x03);
  EXPECT_EQ(card->resets, 1);
}

TEST_F(RevCommandExportsTest, PsramAndWaveCodeThroughTheExports) {
  std::vector<uint8_t> data(200);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i + 1);
  ASSERT_EQ(Vantor_RevPsramWrite(ctx, 1, 40, 5, 1, 3, 16, data.data(), 200, 100), 0);
  std::vector<uint8_t> back(200);
  ASSERT_EQ(Vantor_RevPsramRead(ctx, 1, 40, 5, 1, 3, 16, back.data(), 200, 100), 0);
  EXPECT_EQ(back, data);

  ASSERT_EQ(Vantor_RevWaveCodeWrite(ctx, 1, 40, 5, 0, data.data(), 200), 0);
  // Looks into the card's memory directly, so a write and a read that were wrong in the same way
  // could not pass.
  EXPECT_EQ(card->psram.Read(0x3C0, 200), data);
  ASSERT_EQ(Vantor_RevWaveCodeEnd(ctx, 1, 40, 5), 0);
  EXPECT_EQ(card->waveCodeEnds, 1);

  // The wave-code read walks rows of 64 from column 0x3C0 of row 0.
  controller.ClearLog();
  ASSERT_EQ(Vantor_RevWaveCodeRead(ctx, 1, 40, 5, 1, back.data(), 100), 0);
  // 100 bytes are 64 + 36, hence two frames. The second address is 0x400 higher, one row on.
  ASSERT_EQ(controller.log().size(), 2u);
  EXPECT_EQ(controller.log()[0].frame.FieldU24(0), 0x4003C0u);
  EXPECT_EQ(controller.log()[1].frame.FieldU24(0), 0x4007C0u);
}

TEST_F(RevCommandExportsTest, RevInfoOfBlankAndProgrammedProductBlocks) {
  char model[32];
  // Leaves no terminator in the buffer, so the string comparison below depends on the call writing
  // one.
  std::memset(model, 'x', sizeof model);
  // Each digit is one byte: the guards on either side stay untouched.
  uint8_t digits[6] = {0xA5, 0xA5, 0xEE, 0xA5, 0xEE, 0xA5};
  ASSERT_EQ(Vantor_GetRevInfo(ctx, 1, 40, 5, model, &digits[2], &digits[4]), 0);
  EXPECT_STREQ(model, "qel7720-L32");
  // Erased flash reads 0xFF, and each half of that byte gives 15.
  EXPECT_EQ(std::vector<uint8_t>(digits, digits + 6),
            std::vector<uint8_t>({0xA5, 0xA5, 15, 0xA5, 15, 0xA5}));
  // Both address broadcasts went out ahead of the product block read.
  EXPECT_EQ(card->addressGenerations, 2);
  const auto& read = controller.log().back().frame;
  EXPECT_EQ(read.command, 17);
  EXPECT_EQ(read.screen, 63);
  EXPECT_EQ(read.FieldU24(0), 0xA000u);

  std::vector<uint8_t> block(128, 0);
  // The first digit is the high half of this byte, 3.
  block[0] = 0x37;
  const char text[] = "model text of exactly 32 bytes!!";
  // The text fills the field to its last byte and leaves no room for a terminator, so it is
  // compared with memcmp.
  std::memcpy(block.data() + 16, text, 32);
  card->flash.raw().Write(0xA000, block);
  std::memset(model, 0, sizeof model);
  uint8_t first = 0;
  ASSERT_EQ(Vantor_GetRevInfo(ctx, 1, 40, 5, model, &first, nullptr), 0);
  EXPECT_EQ(std::memcmp(model, text, 32), 0);
  EXPECT_EQ(first, 3);
  // Each output is optional; with none wanted the call still succeeds.
  EXPECT_EQ(Vantor_GetRevInfo(ctx, 1, 40, 5, nullptr, nullptr, nullptr), 0);
}

TEST_F(RevCommandExportsTest, AddressGenerationReportsTheSecondBroadcast) {
  // Arguments are the frames to let through, the number of failures, the command and the code. The
  // first broadcast fails here, and its error is dropped.
  controller.InjectFault(emu::Fault::TransportError, 0, 1, 1, 1117);
  EXPECT_EQ(Vantor_RevAddrGenerate(ctx), 0);
  // One broadcast passes and the second fails; its code becomes the result.
  controller.InjectFault(emu::Fault::TransportError, 1, 1, 1, 1118);
  EXPECT_EQ(Vantor_RevAddrGenerate(ctx), 1118);
  const auto& f = controller.log().back().frame;
  EXPECT_EQ(f.objectByte, 0x73);
  EXPECT_EQ(f.senderByte, 0xFF);

  char model[32];
  // The same failure inside the information call is passed on to the caller.
  controller.InjectFault(emu::Fault::TransportError, 1, 1, 1, 1118);
  EXPECT_EQ(Vantor_GetRevInfo(ctx, 1, 40, 5, model, nullptr, nullptr), 1118);
}

TEST_F(RevCommandExportsTest, PatternFramesGoToTheSocSendingCard) {
  const uint8_t data[5] = {1, 2, 3, 4, 5};
  // The initial mode drops the SoC card's frames.
  Vantor_SetConfCallback(ctx, &emu::EmulatedController::Transfer, &controller, 0x10);
  // A dropped frame still counts as success, so only the empty log tells the difference.
  EXPECT_EQ(Vantor_PatternCmdGenerate(ctx, data, 5), 0);
  EXPECT_TRUE(controller.log().empty());

  controller.Attach(ctx, 0);
  EXPECT_EQ(Vantor_PatternCmdGenerate(ctx, data, 5), 0);
  ASSERT_EQ(controller.log().size(), 1u);
  const auto& f = controller.log()[0].frame;
  EXPECT_EQ(f.objectByte, 0x08);
  EXPECT_EQ(f.senderByte, 0x00);
  EXPECT_EQ(f.screenByte, 0x00);
  EXPECT_EQ(f.cardAddress, 0x00);
  EXPECT_EQ(f.command, 0x70);
  EXPECT_EQ(f.fields, std::vector<uint8_t>(data, data + 5));
  // 5 data bytes plus 21 of framing.
  EXPECT_EQ(f.bytes.size(), 26u);

  std::vector<uint8_t> big(1260);
  // 1259 data bytes are the limit, a frame of 1280 with its framing; one more is refused.
  EXPECT_EQ(Vantor_PatternCmdGenerate(ctx, big.data(), 1260), VANTOR_INVALID_PARAMETER);
  EXPECT_EQ(Vantor_PatternCmdGenerate(ctx, nullptr, 1), VANTOR_INVALID_PARAMETER);
  EXPECT_EQ(Vantor_PatternCmdGenerate(ctx, big.data(), 1259), 0);
  // The earlier pattern frame and the 1259-byte one; neither refused call sent anything.
  EXPECT_EQ(controller.log().size(), 2u);
}

TEST_F(RevCommandExportsTest, NullHandleGives7WithoutSending) {
  uint8_t buf[4] = {};
  EXPECT_EQ(Vantor_RevAddrGenerate(nullptr), VANTOR_INVALID_PARAMETER);
  EXPECT_EQ(Vantor_RevReset(nullptr, 1, 40, 3, 5), VANTOR_INVALID_PARAMETER);
  EXPECT_EQ(Vantor_RevRamRead(nullptr, 1, 40, 5, 0, buf, 4), VANTOR_INVALID_PARAMETER);
  EXPECT_EQ(Vantor_PatternCmdGenerate(nullptr, buf, 4), VANTOR_INVALID_PARAMETER);
  // Null outputs are allowed with a valid handle, so this result is due to the handle alone.
  EXPECT_EQ(Vantor_GetRevInfo(nullptr, 1, 40, 5, nullptr, nullptr, nullptr),
            VANTOR_INVALID_PARAMETER);
  EXPECT_TRUE(controller.log().empty());
}

}  // namespace
