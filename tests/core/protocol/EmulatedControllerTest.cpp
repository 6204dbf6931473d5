// The emulated controller on its own, fed with frames built by hand here, so
// that the library's tests through it rest on a device that is right.
#include "tests/support/emulator/EmulatedController.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/HandBuiltFrames.h"
#include "tests/support/emulator/EmulatorCrc.h"

namespace {

using emu::EmulatedController;
using emu::Fault;

using frames::Request;

// Passes a request to the emulator as the transport would. Byte 10 follows the ten lead-in bytes;
// its low four bits are the object, without the read bit 0x80. The reply buffer is zeroed on each
// call, so an old reply cannot pass for a new one.
int Send(EmulatedController& e, const std::vector<uint8_t>& tx, std::vector<uint8_t>* rx = nullptr,
         int rxLength = 0) {
  if (rx) rx->assign(static_cast<size_t>(rxLength), 0);
  return e.Exchange(tx.data(), static_cast<int>(tx.size()), rx ? rx->data() : nullptr, rxLength,
                    tx[10] & 0x0F, 0);
}

TEST(NorFlash, ProgramsClearBitsErasesSetWholeUnitsProtectionIgnores) {
  emu::NorFlash flash;
  const uint8_t a[2] = {0xF0, 0x3C};
  EXPECT_FALSE(flash.Program(0x1000, a, 2));  // protected from power-up
  EXPECT_EQ(flash.Read(0x1000, 1)[0], 0xFF);

  flash.SetWriteProtected(false);
  flash.Program(0x1000, a, 2);
  const uint8_t b[2] = {0x0F, 0xFF};
  flash.Program(0x1000, b, 2);
  // Programming can only clear bits: F0 then 0F leaves F0 & 0F = 00, and FF over 3C leaves 3C.
  EXPECT_EQ(flash.Read(0x1000, 2), (std::vector<uint8_t>{0x00, 0x3C}));

  flash.raw().Fill(0x0FFF, 0x1002, 0x00);  // one byte either side of sector 0x1000
  // An address inside a sector selects all of it: 0x1ABC erases 0x1000 to 0x1FFF, and the zeros at
  // 0x0FFF and 0x2000 must stay.
  flash.EraseSector(0x1ABC);
  EXPECT_EQ(flash.Read(0x0FFF, 2), (std::vector<uint8_t>{0x00, 0xFF}));
  EXPECT_EQ(flash.Read(0x1FFF, 2), (std::vector<uint8_t>{0xFF, 0x00}));

  flash.raw().Fill(0x20000, 0x10000, 0x00);
  // The same holds for a 64 KiB block, named here by its last byte.
  flash.EraseBlock(0x2FFFF);
  EXPECT_EQ(flash.Read(0x20000, 1)[0], 0xFF);
  EXPECT_EQ(flash.Read(0x2FFFF, 1)[0], 0xFF);

  flash.SetWriteProtected(true);
  flash.raw().Set(0x5000, 0x00);
  EXPECT_FALSE(flash.EraseSector(0x5000));
  EXPECT_EQ(flash.Read(0x5000, 1)[0], 0x00);
}

TEST(EmulatedController, AddressSelectsCards) {
  EmulatedController e;
  // Sending card 0: port 0 cards 0 and 1 (screen 0), port 40 card 0 (screen 1).
  // Sending card 1: port 0 card 0 (screen 1).
  e.AddReceivingCard(0, 0, 0, 0);
  e.AddReceivingCard(0, 0, 1, 0);
  e.AddReceivingCard(0, 40, 0, 1);
  e.AddReceivingCard(1, 0, 0, 1);
  auto id = [&](emu::ReceivingCard* c) {
    if (c == e.FindCard(0, 0, 0)) return "0/0/0";
    if (c == e.FindCard(0, 0, 1)) return "0/0/1";
    if (c == e.FindCard(0, 40, 0)) return "0/40/0";
    return "1/0/0";
  };
  // The sender byte has the sending card in its low four bits and the low part of the port above
  // it; the screen byte has the top two port bits and six bits of screen. A field with all its
  // bits set matches everything. So F0, FF, 00 means card 0 on every port of sending card 0, while
  // FF, C1, FF means whatever shows screen 1.
  const struct {
    const char* name;
    uint8_t sender, screen, card;
    std::set<std::string> expected;
  } cases[] = {
      {"one card", 0x00, 0x00, 0x01, {"0/0/1"}},
      {"one card on port 40", 0x80, 0x81, 0x00, {"0/40/0"}},
      {"wrong screen", 0x00, 0x01, 0x01, {}},
      {"all screens of one port", 0x00, 0x3F, 0x00, {"0/0/0"}},
      {"one screen everywhere", 0xFF, 0xC1, 0xFF, {"0/40/0", "1/0/0"}},
      {"every card", 0xFF, 0xFF, 0xFF, {"0/0/0", "0/0/1", "0/40/0", "1/0/0"}},
      {"address 0 on every port of card 0", 0xF0, 0xFF, 0x00, {"0/0/0", "0/40/0"}},
  };
  for (const auto& c : cases) {
    const std::vector<uint8_t> tx = Request(0x03, c.sender, c.screen, c.card, 0, {});
    Send(e, tx);
    std::set<std::string> got;
    for (emu::ReceivingCard* card : e.Select(e.log().back().frame)) got.insert(id(card));
    EXPECT_EQ(got, c.expected) << c.name;
  }
}

TEST(EmulatedController, WritesLandInMemoryAndReadsAnswerWithAReply) {
  EmulatedController e;
  emu::ReceivingCard& card = e.AddReceivingCard(0, 0, 2);
  EXPECT_EQ(Send(e, Request(0x03, 0x00, 0x3F, 0x02, 7, {0x34, 0x12, 0xAB, 0xCD})), 0);
  EXPECT_EQ(card.ram.Read(0x1234, 2), (std::vector<uint8_t>{0xAB, 0xCD}));

  std::vector<uint8_t> rx;
  // A reply is 17 bytes of head, the data and 4 bytes of CRC, so 2 data bytes need a buffer of 23
  // and start at index 17.
  EXPECT_EQ(Send(e, Request(0x83, 0x00, 0x3F, 0x02, 8, {0x34, 0x12, 0x02, 0x00}), &rx, 23), 0);
  ASSERT_EQ(rx.size(), 23u);
  EXPECT_EQ(std::vector<uint8_t>(rx.begin(), rx.begin() + 8),
            (std::vector<uint8_t>{0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0xD5}));
  EXPECT_EQ(rx[17], 0xAB);
  EXPECT_EQ(rx[18], 0xCD);
  const uint32_t crc = rx[19] | rx[20] << 8 | rx[21] << 16 | uint32_t(rx[22]) << 24;
  // The CRC covers the 11 bytes from index 8 to 18; the eight preamble bytes stay outside it.
  EXPECT_EQ(crc, emu::Crc32(rx.data() + 8, 11));

  // No card at that address: the read is not answered.
  EXPECT_EQ(Send(e, Request(0x83, 0x00, 0x3F, 0x07, 8, {0, 0, 2, 0}), &rx, 23),
            EmulatedController::kNoAnswerCode);

  // Acknowledgements when asked.
  e.acknowledgeWrites = true;
  EXPECT_EQ(Send(e, Request(0x03, 0x00, 0x3F, 0x02, 0, {}), &rx, 22), 0);
  EXPECT_EQ(rx, emu::MakeAck());
  EXPECT_EQ(card.resets, 1);
}

TEST(EmulatedController, FlagsMalformedRequests) {
  EmulatedController e;
  // Turned off so that the bad requests below can be examined through their malformed flags.
  e.failOnMalformed = false;
  e.AddReceivingCard(0, 0, 0);
  std::vector<std::vector<uint8_t>> bad;
  bad.push_back(Request(0x03, 0, 0, 0, 0, {}));
  bad.back()[20] ^= 1;  // CRC
  bad.push_back(Request(0x03, 0, 0, 0, 0, {}));
  bad.back()[3] = 0x54;                                                      // preamble
  bad.push_back(Request(0x03, 0, 0, 0, 7, {0, 0, 1, 2}, 3));                 // length field
  // A flash write must carry a full 256 data bytes after its 3 address bytes, so 100 are too few.
  bad.push_back(Request(0x03, 0, 0, 0, 12, std::vector<uint8_t>(3 + 100)));  // short chunk
  bad.push_back(Request(0x03, 0, 0, 0, 17, {0, 0, 0, 4}));  // flash read without size
  for (const auto& tx : bad) Send(e, tx);
  ASSERT_EQ(e.log().size(), bad.size());
  // Has to run before the two valid requests below join the log, as it expects each entry to be
  // bad.
  for (const auto& entry : e.log()) EXPECT_TRUE(entry.malformed);
  // The two commands whose length field is one short of what they carry.
  std::vector<uint8_t> rx;
  Send(e, Request(0x83, 0, 0x3F, 0, 23, {0xC0, 0x03, 0, 64, 0}, 4), &rx, 85);
  Send(e, Request(0x01, 0, 0, 0, 0x5D, {0x5A}, 0));
  EXPECT_FALSE(e.log()[bad.size()].malformed);
  EXPECT_FALSE(e.log()[bad.size() + 1].malformed);
}

TEST(EmulatedController, FaultsAreInjectedInOrderAndRunOut) {
  EmulatedController e;
  emu::ReceivingCard& card = e.AddReceivingCard(0, 0, 0);
  card.ram.Write(0, {1, 2});
  const std::vector<uint8_t> read = Request(0x83, 0, 0x3F, 0, 8, {0, 0, 2, 0});
  std::vector<uint8_t> rx;

  // Skips one exchange and then acts once, so the three reads give answer, silence, answer.
  e.InjectFault(Fault::NoAnswer, /*skip=*/1);
  EXPECT_EQ(Send(e, read, &rx, 23), 0);
  EXPECT_EQ(Send(e, read, &rx, 23), EmulatedController::kNoAnswerCode);
  EXPECT_EQ(Send(e, read, &rx, 23), 0);

  e.InjectFault(Fault::BadCrc);
  // The exchange itself still returns 0: damaged bytes are delivered as they are, and checking
  // them is left to the caller.
  EXPECT_EQ(Send(e, read, &rx, 23), 0);
  EXPECT_NE(rx[19] | rx[20] << 8 | rx[21] << 16 | uint32_t(rx[22]) << 24,
            emu::Crc32(rx.data() + 8, 11));

  e.InjectFault(Fault::BadPreamble);
  EXPECT_EQ(Send(e, read, &rx, 23), 0);
  EXPECT_EQ(rx[0], 0x54);

  e.InjectFault(Fault::ShortReply);
  EXPECT_EQ(Send(e, read, &rx, 23), EmulatedController::kReadErrorCode);

  // Fails the next exchange with the given code, whatever its command, as -1 sets no command
  // filter.
  e.InjectFault(Fault::TransportError, 0, 1, -1, 1117);
  EXPECT_EQ(Send(e, read, &rx, 23), 1117);

  // A failed write changes nothing; a fault for another command waits.
  e.InjectFault(Fault::WriteFailure, 0, 1, 7);
  // The fault waits for command 7, so this read passes and does not use it up.
  EXPECT_EQ(Send(e, read, &rx, 23), 0);
  EXPECT_EQ(Send(e, Request(0x03, 0, 0x3F, 0, 7, {0, 0, 9, 9})),
            EmulatedController::kWriteErrorCode);
  EXPECT_EQ(card.ram.Read(0, 2), (std::vector<uint8_t>{1, 2}));

  // A late reply answers the next read of the same length.
  card.ram.Write(0, {5, 5});
  // The reply made while RAM held 5, 5 is kept back and given to the next read, which sees 5
  // although RAM already holds 6.
  e.InjectFault(Fault::LateAnswer);
  EXPECT_EQ(Send(e, read, &rx, 23), EmulatedController::kNoAnswerCode);
  card.ram.Write(0, {6, 6});
  EXPECT_EQ(Send(e, read, &rx, 23), 0);
  EXPECT_EQ(rx[17], 5);
}

}  // namespace
