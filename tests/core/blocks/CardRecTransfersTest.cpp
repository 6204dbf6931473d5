/*
 * Runs the card transfer functions against an emulated controller and checks what reaches the
 * emulated cards' flash and RAM, or the caller's outputs. Two receiving cards sit on the same
 * sending card and port and differ only in address, 5 and 6, so a transfer meant for one can be
 * shown to leave the other alone. The display's card record carries the first one's address and is
 * what most of the calls go through.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/base/LibrarySettings.h"
#include "core/blocks/CardRecTransfers.h"
#include "core/cards/CardMemoryMap.h"
#include "core/cards/CardRecASIC.h"
#include "core/model/DisplayObject.h"
#include "tests/support/EmulatedCoreTest.h"

namespace {

class CardTransfers : public EmulatedCoreTest {
 protected:
  void SetUp() override {
    EmulatedCoreTest::SetUp();
    target = &controller.AddReceivingCard(0, 1, 5, 2);
    bystander = &controller.AddReceivingCard(0, 1, 6, 2);
    display = Vantor_CreateDisplay(ctx);
    Vantor_SetRevNumV(display, 1);
    Vantor_SetRevNumH(display, 1);
    card = display->Card(0, 0);
    // These four values must equal the arguments that created the target; with address 6 the
    // one-card transfers would go to the bystander.
    card->transCardID = 0;
    card->netPort = 1;
    card->cardAddress = 5;
    card->uScreenID = 2;
  }

  emu::ReceivingCard* target = nullptr;
  emu::ReceivingCard* bystander = nullptr;
  DisplayObject* display = nullptr;
  CCardRecASIC* card = nullptr;
};

TEST_F(CardTransfers, ProductBlockGivesVersionNibblesAndModel) {
  // The first byte holds both version numbers: 0x4B splits into high nibble 4 and low nibble 11.
  // The model text starts at byte 16.
  uint8_t block[48] = {0x4B};
  std::memcpy(block + 16, "RC-A8 receiver", 14);
  target->flash.SetWriteProtected(false);
  ASSERT_TRUE(target->flash.Program(CardFlash::kProductInfo, block, sizeof block));

  char model[33];
  // Filled with non-zero bytes so that the string comparison passes only if the reader ends the
  // text itself.
  std::memset(model, 'x', sizeof model);
  int high = -1, low = -1;
  ASSERT_EQ(ReadCardProductInfo(*card, model, &high, &low), 0);
  EXPECT_EQ(high, 4);
  EXPECT_EQ(low, 11);
  EXPECT_STREQ(model, "RC-A8 receiver");
}

TEST_F(CardTransfers, BlankProductBlockNamesTheDefaultModel) {
  char model[33] = {};
  // Nothing was programmed into the flash here, and both version outputs are left out as null.
  ASSERT_EQ(ReadCardProductInfo(*card, model, nullptr, nullptr), 0);
  EXPECT_STREQ(model, "qel7720-L32");
}

TEST_F(CardTransfers, FailedProductReadLeavesOutputsUntouched) {
  controller.InjectFault(emu::Fault::NoAnswer, 0, 2);  // the request and its one retry
  char model[4] = "abc";
  int high = 42;
  EXPECT_NE(ReadCardProductInfo(*card, model, &high, nullptr), 0);
  EXPECT_STREQ(model, "abc");
  EXPECT_EQ(high, 42);
}

TEST_F(CardTransfers, PortColorMasksReachOnlyTheAddressedCard) {
  Settings().workMode = 1;
  display->DispParamOf(*card).nMaxPortCnt = 16;  // selects the 16-port tables
  card->ResizePortTable(2);
  card->tbl_port[0].portNo = 0;   // output 1 in work mode 1
  card->tbl_port[1].portNo = 13;  // output 21
  ASSERT_EQ(WritePortColorMasks(*card, *display, AddressMode::OneCard), 0);
  // Each mask is four bytes, low byte first, with one bit per output: output 1 gives 0x02 in byte
  // 0, output 21 gives bit 5 of byte 2, 0x20. The same mask stands three times.
  const std::vector<uint8_t> expected = {0x02, 0, 0x20, 0, 0x02, 0, 0x20, 0, 0x02, 0, 0x20, 0};
  EXPECT_EQ(target->ram.Read(CardRam::kPortColorMasks, 12), expected);
  EXPECT_EQ(bystander->ram.Read(CardRam::kPortColorMasks, 12), std::vector<uint8_t>(12, 0));
}

TEST_F(CardTransfers, ControlWordOnAndOff) {
  ASSERT_EQ(WriteRamWord(*card, 1, AddressMode::AllCards), 0);
  EXPECT_EQ(target->ram.Read(CardRam::kControlWord, 2), (std::vector<uint8_t>{0x00, 0x18}));
  EXPECT_EQ(bystander->ram.Read(CardRam::kControlWord, 2), (std::vector<uint8_t>{0x00, 0x18}));
  // Only the target is switched off, so the bystander must keep the word from the write to all
  // cards.
  ASSERT_EQ(WriteRamWord(*card, 0, AddressMode::OneCard), 0);
  EXPECT_EQ(target->ram.Read(CardRam::kControlWord, 2), (std::vector<uint8_t>{0xFE, 0x1F}));
  EXPECT_EQ(bystander->ram.Read(CardRam::kControlWord, 2), (std::vector<uint8_t>{0x00, 0x18}));
}

TEST_F(CardTransfers, EraseCardFlashSectorOrBlock) {
  const uint8_t data[4] = {1, 2, 3, 4};
  for (emu::ReceivingCard* c : {target, bystander}) {
    c->flash.SetWriteProtected(false);
    ASSERT_TRUE(c->flash.Program(0xE000, data, 4));
    ASSERT_TRUE(c->flash.Program(0x20000, data, 4));
  }
  // The screen ID, 2, comes before the card address, 5, the reverse of the order in
  // AddReceivingCard.
  ASSERT_EQ(EraseCardFlash(0, 1, 2, 5, AddressMode::OneCard, 0xE000, ' ', true), 0);
  EXPECT_EQ(target->flash.Read(0xE000, 4), std::vector<uint8_t>(4, 0xFF));
  EXPECT_EQ(bystander->flash.Read(0xE000, 4), (std::vector<uint8_t>{1, 2, 3, 4}));
  EXPECT_GE(clock.TotalSleptMs(), 800u);

  // These numbers match neither emulated card, yet both are erased: in all-cards mode they do not
  // narrow the selection.
  ASSERT_EQ(EraseCardFlash(15, 63, 63, 255, AddressMode::AllCards, 0x20000, 'B', true), 0);
  EXPECT_EQ(target->flash.Read(0x20000, 4), std::vector<uint8_t>(4, 0xFF));
  EXPECT_EQ(bystander->flash.Read(0x20000, 4), std::vector<uint8_t>(4, 0xFF));
}

}  // namespace
