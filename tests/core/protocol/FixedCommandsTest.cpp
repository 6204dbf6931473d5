/*
 * Sends the fixed device commands through the library to an emulated controller and checks both
 * ends: the frame the controller logged and what it did to the emulated cards. The fixture puts
 * two receiving cards on one port, so a command addressed to one of them can be shown to leave the
 * other alone. The controller's log and the clock's slept total both add up over a test, so a case
 * either clears them or counts on from the earlier commands. Faults are queued with InjectFault
 * before the command that is to meet them.
 */
#include "core/protocol/FixedCommands.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/base/LibrarySettings.h"
#include "core/protocol/Transaction.h"
#include "tests/support/EmulatedCoreTest.h"
#include "tests/support/emulator/EmulatorCrc.h"
#include "vantor/Vantor.h"

namespace {

// Addresses a card on port 0 of sending card 0, on all screens and without the read flag, so two
// such addresses differ in the card number alone.
FrameAddress Card(uint8_t card) {
  FrameAddress a;
  FillFrameAddress(a, 0, 0, card, kAllScreens, false, AddressMode::OneCard);
  return a;
}

class FixedCommandsTest : public EmulatedCoreTest {
 protected:
  void SetUp() override {
    EmulatedCoreTest::SetUp();
    // The pointers are used for the whole test, even after a later AddReceivingCard on another
    // sending card, so adding cards must not move those already there.
    c0 = &controller.AddReceivingCard(0, 0, 0);
    c1 = &controller.AddReceivingCard(0, 0, 1);
  }
  emu::ReceivingCard* c0 = nullptr;
  emu::ReceivingCard* c1 = nullptr;
};

TEST_F(FixedCommandsTest, FlashEraseKindPicksCommandAndWait) {
  const struct {
    int kind;
    bool wait;
    uint8_t command;
    uint64_t waitedMs;
  } cases[] = {
      {' ', true, 14, 800}, {'B', true, 13, 1600}, {0, true, 13, 1600}, {' ', false, 14, 4}};
  for (const auto& c : cases) {
    // Both totals run on from case to case: uncleared, the second case would find two log entries
    // and 800 + 1600 = 2400 ms.
    clock.ClearSleeps();
    controller.ClearLog();
    ASSERT_EQ(EraseFlash(Card(1), 0x12345, c.kind, c.wait), 0);
    ASSERT_EQ(controller.log().size(), 1u);
    EXPECT_EQ(controller.log()[0].frame.command, c.command);
    EXPECT_EQ(controller.log()[0].frame.FieldU24(0), 0x12345u);
    // The erase time takes the place of the 4 ms that follow a plain write and is not added to it,
    // hence 800 and not 804. Without the wait the 4 ms remain.
    EXPECT_EQ(clock.TotalSleptMs(), c.waitedMs) << c.kind;
  }
}

TEST_F(FixedCommandsTest, EraseAndProtectionActOnTheAddressedCardOnly) {
  // Erased flash reads 0xFF, so zeros from 0x4000 to 0x4FFF make an erase visible; reading 0x4FFF
  // below shows that it reached the last of these 4096 bytes.
  for (auto* c : {c0, c1}) c->flash.raw().Fill(0x4000, 0x1000, 0x00);
  EXPECT_EQ(FlashProtectOff(Card(1)), 0);
  EXPECT_EQ(clock.TotalSleptMs(), 800u);
  EXPECT_FALSE(c1->flash.writeProtected());
  EXPECT_TRUE(c0->flash.writeProtected());
  EraseFlash(Card(1), 0x4000, ' ', true);
  EraseFlash(Card(0), 0x4000, ' ', true);  // still protected: ignored
  EXPECT_EQ(c1->flash.Read(0x4FFF, 1)[0], 0xFF);
  EXPECT_EQ(c0->flash.Read(0x4000, 1)[0], 0x00);
  EXPECT_EQ(FlashProtectOn(Card(1)), 0);
  EXPECT_TRUE(c1->flash.writeProtected());
}

TEST_F(FixedCommandsTest, ResetAndAddressGeneration) {
  EXPECT_EQ(SendResetCommand(Card(0)), 0);
  EXPECT_EQ(c0->resets, 1);
  EXPECT_EQ(c1->resets, 0);
  EXPECT_EQ(controller.log()[0].frame.bytes.size(), 22u);

  // Address generation always goes to all screens and cards of its target.
  FrameAddress a = FrameAddress::Make(kBroadcastObjectByte, 0xFF, 0xC1, 0x01);
  EXPECT_EQ(SendGenAddrCommand(a), 0);
  // The command widens the address in the caller's own object, turning 0xC1 and 0x01 into 0xFF.
  EXPECT_EQ(a.screenByte(), 0xFF);
  EXPECT_EQ(a.cardAddress(), 0xFF);
  EXPECT_EQ(c0->addressGenerations, 1);
  EXPECT_EQ(c1->addressGenerations, 1);
  EXPECT_EQ(controller.log().back().frame.fields, (std::vector<uint8_t>{0, 0}));
}

TEST_F(FixedCommandsTest, ProductInfoIsAskedTwiceAtMost) {
  c1->productInfo = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  controller.InjectFault(emu::Fault::NoAnswer);
  uint8_t out[16] = {};
  ASSERT_EQ(ReadProductInfo(Card(1), out), 0);
  EXPECT_EQ(std::vector<uint8_t>(out, out + 16), c1->productInfo);
  EXPECT_EQ(controller.log().size(), 2u);
  // 16 data bytes plus the 21 around them in a reply: 8 of preamble, 9 of header and 4 of CRC.
  EXPECT_EQ(controller.log()[1].rxLength, 37);

  // Two bad answers use up both attempts, so the error reaches the caller and the log grows from 2
  // entries to 4.
  controller.InjectFault(emu::Fault::BadPreamble, 0, 2);
  EXPECT_EQ(ReadProductInfo(Card(1), out), VANTOR_COMM_DATA_ERROR);
  EXPECT_EQ(controller.log().size(), 4u);
}

TEST_F(FixedCommandsTest, BroadcastControlBlockReachesEveryCardThenWaits) {
  controller.AddReceivingCard(3, 17, 9, 2);
  for (auto& sc : controller.sendingCards()) {
    for (auto& port : sc.ports) {
      // 0xEE differs from each expected byte, so the zeros must have come from the frame as well.
      for (auto& card : port.chain) card.ram.Fill(0, 19, 0xEE);
    }
  }
  ASSERT_EQ(BroadcastCtrlBlock(), 0);
  std::vector<uint8_t> expected(19, 0);
  expected[15] = 0x40;
  expected[16] = 0x7F;
  expected[17] = 0x1F;
  for (auto* card : {c0, c1, controller.FindCard(3, 17, 9)})
    EXPECT_EQ(card->ram.Read(0, 19), expected);
  const auto& f = controller.log()[0].frame;
  EXPECT_EQ(f.objectByte, 0x73);
  EXPECT_EQ(f.bytes.size(), 42u);
  EXPECT_EQ(clock.TotalSleptMs(), 4u + 100u);

  clock.ClearSleeps();
  controller.InjectFault(emu::Fault::TransportError, 0, 1, -1, 1117);
  EXPECT_EQ(BroadcastCtrlBlock(), 1117);
  EXPECT_EQ(clock.TotalSleptMs(), 4u);  // no 100 ms after a failure
}

TEST_F(FixedCommandsTest, SendingCardBlocks) {
  const FrameAddress fpga = FrameAddress::Make(0x01, 0x00, 0x00, 0x00);
  // 1259 data bytes are the most a frame holds: with 17 bytes before them and 4 of CRC it is 1280
  // long.
  std::vector<uint8_t> block(1259, 0x5A);
  EXPECT_EQ(SendTimingBlock(fpga, block.data(), 1259), 0);
  EXPECT_EQ(controller.log().back().frame.bytes.size(), 1280u);
  EXPECT_EQ(controller.log().back().frame.command, 0x5B);
  EXPECT_EQ(SendExtConfig(fpga, block.data(), 7), 0);
  EXPECT_EQ(controller.log().back().frame.command, 0x71);
  EXPECT_EQ(controller.log().back().frame.lengthField, 7);
  const uint8_t window[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  EXPECT_EQ(SendOutputWindow(fpga, window), 0);
  EXPECT_EQ(controller.log().back().frame.fields, std::vector<uint8_t>(window, window + 16));
  EXPECT_EQ(SendUpgradeControl(fpga, 0xA5), 0);
  EXPECT_EQ(controller.log().back().frame.bytes.size(), 22u);
  EXPECT_EQ(controller.log().back().frame.fields, (std::vector<uint8_t>{0xA5}));

  const size_t sent = controller.log().size();
  // The buffer now really has 1260 bytes, so the refusal below rests on the length argument alone.
  block.push_back(0);
  EXPECT_EQ(SendTimingBlock(fpga, block.data(), 1260), VANTOR_INVALID_PARAMETER);
  EXPECT_EQ(SendExtConfig(fpga, block.data(), -1), VANTOR_INVALID_PARAMETER);
  EXPECT_EQ(SendExtConfig(fpga, nullptr, 3), VANTOR_INVALID_PARAMETER);
  EXPECT_EQ(controller.log().size(), sent);
}

TEST_F(FixedCommandsTest, CollectingBuildersBuildWithoutSending) {
  uint8_t out[1280] = {};
  const uint8_t regs[3] = {0xAA, 0xBB, 0xCC};
  ASSERT_EQ(BuildDriverRegFrame(Card(1), regs, 3, out), kDriverRegFrameLength);
  EXPECT_EQ(out[14], 10);
  // 3 address bytes and 64 register bytes; the registers not given count too and go out as zeros,
  // as byte 23 shows.
  EXPECT_EQ(out[15], 67);
  EXPECT_EQ(out[16], 0);
  EXPECT_EQ(out[17], 0xC0);  // 0x1E03C0, low byte first
  EXPECT_EQ(out[18], 0x03);
  EXPECT_EQ(out[19], 0x1E);
  EXPECT_EQ(out[20], 0xAA);
  EXPECT_EQ(out[22], 0xCC);
  EXPECT_EQ(out[23], 0x00);
  // The data end at 17 + 67 = 84 and the CRC leaves out the 8 preamble bytes, so it covers 76. The
  // top byte is cast before its shift because 0x80 or more moved up by 24 does not fit an int.
  EXPECT_EQ(emu::Crc32(out + 8, 76),
            out[84] | out[85] << 8 | out[86] << 16 | uint32_t(out[87]) << 24);

  uint8_t block[256];
  for (int i = 0; i < 256; ++i) block[i] = static_cast<uint8_t>(i);
  ASSERT_EQ(BuildRamWriteFrame(Card(1), 0x1234, block, out), kRamWriteFrameLength);
  EXPECT_EQ(out[14], 7);
  // Two address bytes and the 256 of the block.
  EXPECT_EQ(out[15] | out[16] << 8, 258);
  EXPECT_EQ(out[17], 0x34);
  EXPECT_EQ(out[18], 0x12);
  EXPECT_EQ(out[19 + 255], 255);
  EXPECT_TRUE(controller.log().empty());

  // A collected frame is a valid frame to the device.
  EXPECT_EQ(TransactFrame(Card(1), out, kRamWriteFrameLength, nullptr, 0, 0), 0);
  // Byte i of the block is i, so offset 200 must hold 200.
  EXPECT_EQ(c1->ram.Read(0x1234 + 200, 1)[0], 200);
}

}  // namespace
