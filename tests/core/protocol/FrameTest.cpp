/*
 * Pins frames to their exact bytes on the wire, and addresses to the four bytes that name their
 * target. A Frame takes an address and a command, then data fields in wire order; Finish adds the
 * pad and the CRC and reports whether it all fitted, so its result is checked before the bytes
 * are. The CRC is held to a known value and to the emulator's own implementation. FillFrameAddress
 * consults a sending-card lookup set for the whole process, which the address table installs and
 * removes around each call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/protocol/Frame.h"
#include "core/protocol/FrameCrc.h"
#include "core/protocol/FrameLayout.h"
#include "core/protocol/SendingCardLookup.h"
#include "tests/support/emulator/EmulatorCrc.h"

namespace {

std::vector<uint8_t> Bytes(const Frame& f) { return {f.data(), f.data() + f.size()}; }

TEST(FrameCrc, StandardCheckValueAndEveryAlignment) {
  const uint8_t check[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  // 0xCBF43926 is the well-known CRC-32 of the digits 1 to 9, so a mistake shared with the
  // emulator's CRC would still show here.
  EXPECT_EQ(FrameCrc32(check, sizeof check), 0xCBF43926u);
  EXPECT_EQ(FrameCrc32(nullptr, 0), 0u);

  std::vector<uint8_t> data(300);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 37 + 11);
  for (size_t start = 0; start < 9; ++start) {
    // The lengths lie around 8 and 16, where a loop over whole words hands over to single bytes.
    // The longest fits the buffer at the last start: 8 + 291 = 299 of 300.
    for (size_t n : {0u, 1u, 7u, 8u, 9u, 15u, 16u, 17u, 255u, 291u}) {
      EXPECT_EQ(FrameCrc32(data.data() + start, n), emu::Crc32(data.data() + start, n))
          << start << "+" << n;
    }
  }
  EXPECT_EQ(FrameCrc32Update(FrameCrc32(data.data(), 100), data.data() + 100, 200),
            FrameCrc32(data.data(), 300));
}

TEST(Frame, ResetFrameIsPaddedAndTheCrcCoversThePad) {
  // The header ends after 17 bytes, an odd number, so a zero pad follows at byte 17 and the CRC
  // starts at 18. The length field stays 0 because it does not count the pad.
  Frame f(FrameAddress{}, FrameCommand::Reset);
  ASSERT_TRUE(f.Finish());
  const std::vector<uint8_t> expected = {0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0xD5,
                                         0x55, 0xAA, 0x03, 0xFF, 0xFF, 0xFF, 0x00, 0x00,
                                         0x00, 0x00, 0x9B, 0x0C, 0x24, 0xFF};
  EXPECT_EQ(Bytes(f), expected);
}

TEST(Frame, AcknowledgementLayout) {
  Frame f(FrameAddress::Make(0x00, 0x00, 0xC0, 0x00), FrameCommand::Ack);
  ASSERT_TRUE(f.Finish());
  const std::vector<uint8_t> expected = {0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0xD5,
                                         0x55, 0xAA, 0x00, 0x00, 0xC0, 0x00, 0x05, 0x00,
                                         0x00, 0x00, 0x8E, 0xC3, 0x0B, 0xEB};
  EXPECT_EQ(Bytes(f), expected);
  EXPECT_EQ(f.size(), kAckLength);
}

TEST(Frame, EvenFlashReadRequestGetsNoPad) {
  Frame f(FrameAddress::Make(0x83, 0x31, 0x3F, 0x02), FrameCommand::FlashRead);
  // Fields go low byte first: 0xA000 becomes 00 A0 00 and 128 becomes 80 00. 17 + 5 = 22 is
  // already even, so the CRC follows at once.
  f.U24(0xA000).U16(128);
  ASSERT_TRUE(f.Finish());
  const std::vector<uint8_t> expected = {0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0xD5, 0x55,
                                         0xAA, 0x83, 0x31, 0x3F, 0x02, 0x11, 0x05, 0x00, 0x00,
                                         0xA0, 0x00, 0x80, 0x00, 0x50, 0x93, 0x2A, 0x86};
  EXPECT_EQ(Bytes(f), expected);
}

TEST(Frame, LengthFieldQuirksOfUpgradeControlAndPsramRead) {
  Frame upgrade(FrameAddress::Make(0x01, 0x00, 0x00, 0x00), FrameCommand::SendingUpgradeControl);
  upgrade.U8(0x5A);
  ASSERT_TRUE(upgrade.Finish());
  EXPECT_EQ(upgrade.size(), 22);  // 18 bytes, no pad, CRC
  // The length field says 0 although one data byte follows.
  EXPECT_EQ(upgrade.data()[15], 0);
  EXPECT_EQ(upgrade.data()[17], 0x5A);

  Frame psram(FrameAddress{}, FrameCommand::PsramRead);
  psram.U24(0x3C0).U16(64);
  ASSERT_TRUE(psram.Finish());
  EXPECT_EQ(psram.size(), 26);
  // Five data bytes were added, 3 of address and 2 of count, yet the field says 4; the size of 26
  // = 17 + 5 + 4 shows that all five are sent.
  EXPECT_EQ(psram.data()[15], 4);
}

TEST(Frame, FullestFrameFitsAndOneMoreByteIsRefused) {
  Frame full(FrameAddress{}, FrameCommand::SocPattern);
  full.Zeros(kFrameMaxData);
  ASSERT_TRUE(full.Finish());
  EXPECT_EQ(full.size(), 1280);
  EXPECT_EQ(full.data()[15] | full.data()[16] << 8, 1259);

  Frame over(FrameAddress{}, FrameCommand::SocPattern);
  // 17 + 1260 = 1277 needs a pad and the CRC, 1282 bytes in all, which is past 1280. The overflow
  // is reported by Finish, so its result must not be ignored.
  over.Zeros(kFrameMaxData + 1);
  EXPECT_FALSE(over.Finish());
}

TEST(FrameCrc, AppendRefusesWhatDoesNotFit) {
  uint8_t buf[24] = {};
  int length = 21;  // odd: needs a pad and the CRC, 26 bytes
  EXPECT_FALSE(AppendFrameCrc(buf, length, sizeof buf));
  // A refusal leaves the caller's length as it was; on success it is advanced past the CRC, here
  // from 20 to 24, which fills the buffer exactly.
  EXPECT_EQ(length, 21);
  length = 20;
  EXPECT_TRUE(AppendFrameCrc(buf, length, sizeof buf));
  EXPECT_EQ(length, 24);
}

// A sending-card list with one card of id 1 that maps net port p to p + 32
// and reports port group 13 (of which only the low three bits count).
class OneMappingCard final : public SendingCardLookup {
 public:
  bool HasSendingCard(int id) const override { return id == 1; }
  int MapNetPort(int, int netPort) const override {
    askedPort = netPort;
    return netPort + 32;
  }
  // 13 is 1101 in binary and its low three bits are 5. They go to bits 4 to 6 of the object byte,
  // so a read of object 3 gives 0x80 + 0x50 + 0x03 = 0xD3.
  int GetPortGroupBits(int, int) const override { return 13; }
  // Mutable because MapNetPort is const; -1 means that no port was asked for.
  mutable int askedPort = -1;
};

struct AddressCase {
  const char* name;
  bool withCard;
  uint8_t sendingCard;
  int netPort;
  uint8_t card;
  uint8_t screen;
  bool read;
  AddressMode mode;
  std::array<uint8_t, 4> expected;  // object, sender, screen, card
};

// For one card, the low four bits of the net port go above the sending card in the sender byte,
// and the next two go above the screen. Port 40 is 2 * 16 + 8, so with card 3 and screen 1 the
// bytes are 0x83 and 0x81. The wider modes fill the parts they do not select with ones.
TEST(FillFrameAddress, TableOfModes) {
  const AddressCase cases[] = {
      {"one card, no card in the list",
       false,
       2,
       5,
       9,
       4,
       false,
       AddressMode::OneCard,
       {0x03, 0x52, 0x04, 0x09}},
      {"one card, read, all screens",
       false,
       0,
       0,
       0,
       255,
       true,
       AddressMode::OneCard,
       {0x83, 0x00, 0x3F, 0x00}},
      {"net port 40 splits over sender and screen",
       false,
       3,
       40,
       7,
       1,
       false,
       AddressMode::OneCard,
       {0x03, 0x83, 0x81, 0x07}},
      {"net port 63, card 15: every card",
       false,
       15,
       63,
       255,
       63,
       false,
       AddressMode::OneCard,
       {0x03, 0xFF, 0xFF, 0xFF}},
      {"mapped port and port group of the card",
       true,
       1,
       5,
       2,
       3,
       true,
       AddressMode::OneCard,
       {0xD3, 0x51, 0x83, 0x02}},
      {"one screen", false, 4, 6, 9, 255, false, AddressMode::OneScreen, {0x73, 0xFF, 0xFF, 0xFF}},
      {"one screen, read",
       true,
       1,
       5,
       9,
       2,
       true,
       AddressMode::OneScreen,
       {0xF3, 0xFF, 0xC2, 0xFF}},
      {"all cards keeps the read flag",
       false,
       4,
       6,
       9,
       2,
       true,
       AddressMode::AllCards,
       {0xF3, 0xFF, 0xFF, 0xFF}},
      {"one address on every port",
       false,
       2,
       6,
       9,
       255,
       false,
       AddressMode::SenderAllPorts,
       {0x73, 0xF2, 0xFF, 0x09}},
  };
  for (const AddressCase& c : cases) {
    OneMappingCard lookup;
    SetSendingCardLookup(c.withCard ? &lookup : nullptr);
    // None of these four start values is expected in its place, so a byte left unwritten fails the
    // comparison.
    FrameAddress a = FrameAddress::Make(0x00, 0x11, 0x22, 0x33);
    a.bytes[0] = 0x12;  // the sync bytes are the caller's
    FillFrameAddress(a, c.sendingCard, c.netPort, c.card, c.screen, c.read, c.mode);
    // The lookup dies with this pass of the loop, so its pointer must be taken out first; later
    // tests also count on an empty list.
    SetSendingCardLookup(nullptr);
    EXPECT_EQ(a.bytes[0], 0x12) << c.name;
    EXPECT_EQ(a.bytes[1], 0xAA) << c.name;
    const std::array<uint8_t, 4> got{a.bytes[2], a.bytes[3], a.bytes[4], a.bytes[5]};
    EXPECT_EQ(got, c.expected) << c.name;
    if (c.withCard && c.mode == AddressMode::OneCard) {
      // The lookup must be asked with the caller's port, 5, and not with the mapped one, 37.
      EXPECT_EQ(lookup.askedPort, c.netPort) << c.name;
    }
  }
}

}  // namespace
