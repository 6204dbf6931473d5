/*
 * Checks the sending cards that can split their net ports over sub-senders, CCardTrans_P4N1X and
 * CCardTransTovani, against emulated hardware. A typical test attaches an emulated card to the
 * fixture's controller, calls a card object and then compares what it left behind: frames in the
 * controller log, bytes in the emulated RAM, flash or PSRAM, and the calls collected by Reported.
 * The object byte of a frame tells which sub-sender it addressed, so lists of these bytes prove
 * both routing and order. The log keeps growing until ClearLog, so an expected list also covers
 * the earlier calls of the same test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/base/DebugLog.h"
#include "core/base/LibrarySettings.h"
#include "core/base/TextCodec.h"
#include "core/cards/CardTransP4N1X.h"
#include "core/cards/CardTransTovani.h"
#include "tests/support/EmulatedCoreTest.h"
#include "tests/support/emulator/EmulatedSendingCardsII.h"
#include "vantor/Vantor.h"

namespace {

using emu::kEraseBlock;
using emu::kEraseSector;
using emu::kFlashWrite;
using emu::kProtectOff;
using emu::kProtectOn;
using emu::kRamWrite;

// Low byte first: {0xF4, 0x01} gives 0x01F4 = 500. The vector must hold at least at + 2 bytes.
uint32_t U16(const std::vector<uint8_t>& b, size_t at) { return b[at] | b[at + 1] << 8; }

ImageLineEntry Line(int16_t y, int16_t width, uint32_t ports) {
  ImageLineEntry e;
  e.lineY = y;
  e.lineWidth = width;
  e.portMask = ports;
  return e;
}

// Passed as the context pointer together with Callback, so it must outlive the call that reports
// to it. The status is stored but not looked at, so total also adds the bytes given with a failed
// step.
struct Reported {
  std::vector<std::pair<int, int>> calls;
  int total = 0;
  static void Callback(int status, int bytes, void* context) {
    auto* self = static_cast<Reported*>(context);
    self->calls.emplace_back(status, bytes);
    self->total += bytes;
  }
};

class TiledCard : public EmulatedCoreTest {
 protected:
  // Ports 0..7 side by side, 100 pixels each, 64 rows.
  static void EightPorts(PortArea* rects) {
    // The right edge is exclusive: port 3 runs from 300 to 400 and is 100 wide. Port 7 ends at
    // 800, the picture width expected in the blocks.
    for (int p = 0; p < 8; ++p) rects[p] = PortArea{100 * p, 0, 100 * p + 100, 64};
  }
  // The object bytes of the frames with this command, in order.
  std::vector<uint8_t> ObjectsOf(uint8_t command) const {
    std::vector<uint8_t> out;
    for (const emu::LoggedFrame* f : Sent(command)) out.push_back(f->frame.objectByte);
    return out;
  }
};

// The two lookups belong together: the group bits choose the sub-sender and the mapped port
// chooses the output on it. For type 18, net port 0 is output 2 of group 1 and net port 4 is
// output 1 of group 0. Among ports 0 to 7 of that type no output is used twice within a group.
TEST_F(TiledCard, NetPortMapsAndPortGroups) {
  const struct {
    int type;
    uint8_t outputs[9];  // ports 0..8
    uint8_t groups[9];
  } cases[] = {
      {18, {2, 3, 2, 3, 1, 0, 0, 1, 8}, {1, 1, 0, 0, 0, 0, 1, 1, 0}},
      {17, {0, 1, 3, 2, 4, 5, 6, 7, 8}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {288, {0, 1, 3, 2, 4, 5, 6, 7, 8}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {194, {0, 1, 2, 3, 0, 1, 2, 3, 8}, {0, 0, 0, 0, 1, 1, 1, 1, 1}},
      {193, {0, 1, 2, 3, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    std::unique_ptr<CCardTransBase> card;
    // Types 193 and 194 are built as Tovani cards. Only 194 has a second group: net port 5 is
    // output 1 of group 1 there, while 193 maps ports 4 to 8 to output 0 of group 0.
    if (c.type == 193 || c.type == 194) {
      card = std::make_unique<CCardTransTovani>(c.type, 0);
    } else {
      card = std::make_unique<CCardTrans_P4N1X>(c.type, 0);
    }
    for (int p = 0; p < 9; ++p) {
      EXPECT_EQ(card->MapNetPort(p), c.outputs[p]) << c.type << " port " << p;
      EXPECT_EQ(card->GetPortGroupBits(p), c.groups[p]) << c.type << " port " << p;
    }
  }
}

// Type 18: sub-sender 0 (0x01) serves net ports 2, 3, 4, 5 on outputs 2, 3,
// 1, 0; sub-sender 1 (0x11) net ports 0, 1, 6, 7 on outputs 2, 3, 0, 1.
TEST_F(TiledCard, TwoSubSendersGetTheirOwnBlocksInTurn) {
  emu::EmulatedSubSenderCard& device = emu::AddEmulatedSubSenderCard(controller, 0, 18, 2);
  CCardTrans_P4N1X card(18, 0);
  PortArea rects[kPortAreaCount] = {};
  EightPorts(rects);
  Reported reported;
  ASSERT_EQ(card.WriteParamToRam(rects, nullptr, 0, 0, &Reported::Callback, &reported), 0);
  const std::vector<uint8_t> objects = ObjectsOf(kRamWrite);
  ASSERT_FALSE(objects.empty());
  EXPECT_EQ(objects.front(), 0x01);
  EXPECT_EQ(objects.back(), 0x11);
  // Sorted, with 0x01 at the front and 0x11 at the back, means that the first sub-sender gets all
  // its data before the second gets its first frame. Alternating between them would break the
  // sort.
  EXPECT_TRUE(std::is_sorted(objects.begin(), objects.end()));
  const std::vector<uint8_t> first = device.Ram(0).Read(0, 256);
  const std::vector<uint8_t> second = device.Ram(1).Read(0, 256);
  const uint32_t firstX[4] = {500, 400, 200, 300};  // outputs 0..3
  const uint32_t secondX[4] = {600, 700, 0, 100};
  for (size_t o = 0; o < 4; ++o) {
    // Port records start at byte 19 and take 8 bytes each, with x first and the width 4 bytes
    // later. Output 0 of the first sub-sender carries net port 5, so its x is 500.
    EXPECT_EQ(U16(first, 19 + 8 * o), firstX[o]) << o;
    EXPECT_EQ(U16(second, 19 + 8 * o), secondX[o]) << o;
    EXPECT_EQ(U16(first, 23 + 8 * o), 100u) << o;
  }
  // The width of the whole picture, 8 x 100, not the 400 pixels that this sub-sender's own four
  // ports cover.
  EXPECT_EQ(U16(first, 4), 800u);
  // No lines: per sub-sender an empty table and the rotation data.
  const std::vector<std::pair<int, int>> calls = {{0, 0}, {0, 512}, {0, 0}, {0, 512}};
  EXPECT_EQ(reported.calls, calls);
}

// For type 18 one call becomes one frame per sub-sender, so both flashes end up with the same
// data. A read fetches from both, through 0x81 and 0x91, and compares the copies.
TEST_F(TiledCard, FlashWorkOfTypeEighteenReachesBothSubSenders) {
  emu::EmulatedSubSenderCard& device = emu::AddEmulatedSubSenderCard(controller, 0, 18, 2);
  CCardTrans_P4N1X card(18, 0);
  const uint8_t data[4] = {1, 2, 3, 4};
  ASSERT_EQ(card.FlashProtectOff(), 0);
  ASSERT_EQ(card.FlashErase(0x300000, ' '), 0);
  ASSERT_EQ(card.FlashWrite(0x300000, data, 4, 0), 0);
  ASSERT_EQ(card.FlashProtectOn(), 0);
  for (uint8_t command : {kProtectOff, kEraseSector, kFlashWrite, kProtectOn}) {
    EXPECT_EQ(ObjectsOf(command), (std::vector<uint8_t>{0x01, 0x11})) << int(command);
  }
  EXPECT_EQ(device.Flash(1).Read(0x300000, 4), std::vector<uint8_t>(data, data + 4));
  uint8_t back[4] = {};
  EXPECT_EQ(card.FlashRead(0x300000, back, 4, 0), 0);
  EXPECT_EQ(ObjectsOf(emu::kFlashRead), (std::vector<uint8_t>{0x81, 0x91}));
  // A copy that differs fails the verification.
  device.flashReadDiffersOn = 1;
  EXPECT_EQ(card.FlashRead(0x300000, back, 4, 0), VANTOR_SENDING_FLASH_VERIFY);
  // The mismatch does not blank the caller's buffer: it still holds 1, the first byte written.
  EXPECT_EQ(back[0], 1);
  // The MCU has no second pass.
  controller.ClearLog();
  // The last argument 1 selects the MCU, which is read through 0x82 alone. flashReadDiffersOn is
  // still 1, so the result 0 shows that no second copy was compared.
  EXPECT_EQ(card.FlashRead(0, back, 4, 1), 0);
  EXPECT_EQ(ObjectsOf(emu::kFlashRead), (std::vector<uint8_t>{0x82}));
}

// Writing differs from type 18: a single frame to 0x71 fills both flashes, so nothing is repeated
// per sub-sender. Reading still takes two frames, because a copy that differs shows only when each
// one is read.
TEST_F(TiledCard, TovaniFlashGoesToEveryGroupAndIsVerifiedOnTheSecond) {
  emu::EmulatedSubSenderCard& device = emu::AddEmulatedSubSenderCard(controller, 0, 192, 2);
  CCardTransTovani card(194, 0);
  const uint8_t data[4] = {9, 8, 7, 6};
  ASSERT_EQ(card.FlashProtectOff(), 0);
  ASSERT_EQ(card.FlashErase(0x300000, ' '), 0);
  ASSERT_EQ(card.FlashWrite(0x300000, data, 4, 0), 0);
  ASSERT_EQ(card.FlashWrite(0x300000, data, 4, 1), 0);
  // The last argument of FlashWrite picks the object: 0 gives 0x71 and 1 gives 0x72, one frame
  // each.
  EXPECT_EQ(ObjectsOf(kFlashWrite), (std::vector<uint8_t>{0x71, 0x72}));
  EXPECT_EQ(ObjectsOf(kEraseSector), (std::vector<uint8_t>{0x71}));
  EXPECT_EQ(device.Flash(0).Read(0x300000, 4), device.Flash(1).Read(0x300000, 4));
  uint8_t back[4] = {};
  EXPECT_EQ(card.FlashRead(0x300000, back, 4, 0), 0);
  EXPECT_EQ(ObjectsOf(emu::kFlashRead), (std::vector<uint8_t>{0x81, 0x91}));
  device.flashReadDiffersOn = 1;
  EXPECT_EQ(card.FlashRead(0x300000, back, 4, 0), VANTOR_SENDING_FLASH_VERIFY);
  // Unlike on the type 18 card, a read with last argument 1 is compared with the second copy too,
  // so it fails in the same way.
  EXPECT_EQ(card.FlashRead(0x300000, back, 4, 1), VANTOR_SENDING_FLASH_VERIFY);
  ASSERT_EQ(card.FwUpgradeCtrl(3), 0);
  EXPECT_EQ(ObjectsOf(emu::kUpgradeControl), (std::vector<uint8_t>{0x72}));
  EXPECT_EQ(device.plain().upgradeControl, 3);
}

// The name follows from the type given to the constructor: the emulated card calls itself "Other",
// yet the answer is ZBQ. The versions do come from the card.
TEST_F(TiledCard, InfoNamesTheTypeNotTheCard) {
  emu::EmulatedSubSenderCard& device = emu::AddEmulatedSubSenderCard(controller, 0, 288, 1);
  device.plain().SetModel("Other");
  device.plain().SetVersions(0x36, 0x21);
  CCardTrans_P4N1X zbq(288, 0);
  // Filled with x so that comparing all eight bytes proves the rest of the buffer is zeroed, not
  // just that a terminator follows the name.
  char model[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
  int32_t type = -1;
  uint8_t fMajor = 0, fMinor = 0, mMajor = 0, mMinor = 0;
  ASSERT_EQ(zbq.GetInfo(model, &type, &fMajor, &fMinor, &mMajor, &mMinor), 0);
  EXPECT_EQ(std::string(model, 8), std::string("ZBQ\0\0\0\0\0", 8));
  EXPECT_EQ(type, 288);
  // Version bytes are split into nibbles: 0x36 is major 3, minor 6.
  EXPECT_EQ(fMajor, 3);
  EXPECT_EQ(fMinor, 6);
  EXPECT_EQ(mMajor, 2);
  EXPECT_EQ(mMinor, 1);
  CCardTrans_P4N1X other(193, 0);
  // This class has no name for type 193, so it answers "unknown" and type 0, and the call still
  // succeeds. The version pointers may be null.
  ASSERT_EQ(other.GetInfo(model, &type, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(std::string(model, 8), std::string("unknown\0", 8));
  EXPECT_EQ(type, 0);
}

// The first version byte decides the source: 0x36 uses the three-byte count at 0x100 + 26, low
// byte first, and 0x35 the rate byte at 0x100 + 19. The rate is 10000000 / N: the bytes 0B 8B 02
// are N = 166667, which gives about 59.9999 Hz.
TEST_F(TiledCard, FrameRateFromTheCountOrTheRateByte) {
  emu::EmulatedSubSenderCard& device = emu::AddEmulatedSubSenderCard(controller, 0, 17, 1);
  emu::EmulatedSendingCard& plain = device.plain();
  CCardTrans_P4N1X card(17, 0);
  const struct {
    uint8_t version;
    uint8_t count[3];
    uint8_t rateByte;
    float start;
    float expected;
  } cases[] = {
      {0x36, {0x40, 0x42, 0x0F}, 0, 30.0f, 60.0f},  // N = 1000000: 10 Hz, out of range
      {0x36, {0x0B, 0x8B, 0x02}, 0, 30.0f, 60000000.0f / 1000002.0f},
      {0x36, {0, 0, 0}, 0, 30.0f, 60.0f},
      {0x35, {0x0B, 0x8B, 0x02}, 50, 30.0f, 50.0f},
      {0x35, {0, 0, 0}, 121, 30.0f, 30.0f},
  };
  for (const auto& c : cases) {
    plain.SetVersions(c.version, 0);
    plain.fpgaRam.Write(0x100 + 26, c.count, 3);
    plain.fpgaRam.Set(0x100 + 19, c.rateByte);
    // Starting at 30 tells the two fallbacks apart: a count that is zero or out of range sets 60,
    // while the rate byte 121 leaves the old value in place.
    card.frameRate = c.start;
    card.ResetFrameRate();
    EXPECT_FLOAT_EQ(card.frameRate, c.expected) << int(c.version) << " " << int(c.rateByte);
  }
}

TEST_F(TiledCard, TovaniReportsItsInputResolution) {
  emu::EmulatedSubSenderCard& device = emu::AddEmulatedSubSenderCard(controller, 0, 192, 2);
  emu::EmulatedSendingCard& plain = device.plain();
  plain.SetVersions(0x35, 0);
  const uint8_t size[4] = {0x80, 0x07, 0x38, 0x04};  // 1920 x 1080
  plain.fpgaRam.Write(0x100 + 22, size, 4);
  plain.fpgaRam.Set(0x100 + 19, 50);
  CCardTransTovani card(194, 0);
  int width = -1, height = -1, rate = -1;
  ASSERT_EQ(card.GetCardResolution(&width, &height, &rate), 0);
  EXPECT_EQ(width, 1920);
  EXPECT_EQ(height, 1080);
  EXPECT_EQ(rate, 50);
  // Values out of range are handled differently per field: the width 4000 is reported as 0, but
  // the rate byte 10 leaves the caller's 42 untouched. The call returns 0 all the same, so its
  // result does not reveal either case.
  const uint8_t wide[2] = {0xA0, 0x0F};  // 4000
  plain.fpgaRam.Write(0x100 + 22, wide, 2);
  plain.fpgaRam.Set(0x100 + 19, 10);
  rate = 42;
  ASSERT_EQ(card.GetCardResolution(&width, &height, &rate), 0);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(rate, 42);
  plain.SetVersions(0x36, 0);
  // Version 0x36 switches from the rate byte to the count, as in ResetFrameRate. Null pointers for
  // width and height are accepted.
  ASSERT_EQ(card.GetCardResolution(nullptr, nullptr, &rate), 0);
  EXPECT_EQ(rate, 60);  // a zero count
}

TEST_F(TiledCard, ParamDataSizeCountsEveryTable) {
  {
    // Type 17: 4096 lines in its look-up table.
    CCardTrans_P4N1X card(17, 0);
    PortArea rects[kPortAreaCount] = {{0, 0, 64, 4096}};
    std::vector<ImageLineEntry> lines;
    for (int16_t y = 0; y < 4096; ++y) lines.push_back(Line(y, 64, 0));
    // A line costs 4 bytes in this table, 4096 x 4 = 16384, on top of the fixed 768.
    EXPECT_EQ(card.GetParamDataSize(1, rects, 0, lines.data(), 4096), 768 + 16384);
    EXPECT_EQ(rects[0].y1, 4096);  // the caller's areas stay as they were
    EXPECT_EQ(lines[0].portMask, 0u);
  }
  {
    // Type 194: two tables in PSRAM, 120 and 240 packets long.
    CCardTransTovani card(194, 0);
    card.lookupTableInPsram = 1;
    PortArea rects[kPortAreaCount] = {};
    EightPorts(rects);
    std::vector<ImageLineEntry> lines;
    for (int16_t i = 0; i < 120; ++i) lines.push_back(Line(i % 64, 100, 0x01));
    for (int16_t i = 0; i < 240; ++i) lines.push_back(Line(i % 64, 100, 0x10));
    // A PSRAM packet has 12 bytes. Mask 0x01 is net port 0 in group 0 and 0x10 is net port 4 in
    // group 1, so the tables take 120 x 12 = 1440 and 240 x 12 = 2880 bytes. The 1536 is twice the
    // 768 of the card above.
    EXPECT_EQ(card.GetParamDataSize(0, rects, 0, lines.data(), 360), 1536 + 1440 + 2880);
  }
}

// One sub-sender whose PSRAM table is 5834 packets (70008 bytes): one 64 KiB
// block and two sectors are erased before the table is written.
TEST_F(TiledCard, PsramTableSaveErasesBlocksThenSectors) {
  emu::EmulatedSubSenderCard& device = emu::AddEmulatedSubSenderCard(controller, 0, 17, 1);
  CCardTrans_P4N1X card(17, 0);
  card.lookupTableInPsram = 1;
  PortArea rects[kPortAreaCount] = {{0, 0, 100, 64}};
  std::vector<ImageLineEntry> lines;
  for (int i = 0; i < 5834; ++i) lines.push_back(Line(static_cast<int16_t>(i % 64), 100, 0x1));
  Reported reported;
  ASSERT_EQ(card.SaveParamToFlash(rects, lines.data(), 5834, 0, &Reported::Callback, &reported), 0);
  std::vector<std::pair<int, uint32_t>> erases;
  for (const emu::LoggedFrame& f : controller.log()) {
    if (f.frame.command == kEraseSector || f.frame.command == kEraseBlock) {
      erases.emplace_back(f.frame.command, f.frame.FieldU24(0));
    }
  }
  // The table starts at 0x210000. The block erase covers 65536 of its 70008 bytes, and the
  // remaining 4472 need two 4 KiB sectors, 0x220000 and 0x221000. The small parts at 0x200000 and
  // 0x202000 take one sector each, before and after the table.
  const std::vector<std::pair<int, uint32_t>> expected = {
      {kEraseSector, 0x200000}, {kEraseBlock, 0x210000},  {kEraseSector, 0x220000},
      {kEraseSector, 0x221000}, {kEraseSector, 0x202000},
  };
  EXPECT_EQ(erases, expected);
  EXPECT_EQ(reported.total, 768 + 70008);
  // The announced size and the reported bytes must agree, or a progress display built on them
  // would stop short of its end or run past it.
  EXPECT_EQ(reported.total, card.GetParamDataSize(1, rects, 0, lines.data(), 5834));
  EXPECT_EQ(controller.log().back().frame.command, kProtectOn);
  // The first packet: address 0, 100 pixels, all four outputs (only
  // output 0 has lines), the first piece of its line.
  const std::vector<uint8_t> first = {0, 0, 0, 100, 0xF0, 0, 0x10, 0, 0, 0, 0, 0};
  EXPECT_EQ(device.Flash(0).Read(0x210000, 12), first);

  // The RAM write puts the same table into PSRAM banks 2 and 3.
  ASSERT_EQ(card.WriteParamToRam(rects, lines.data(), 5834, 0, nullptr, nullptr), 0);
  // Bank n starts at n << 22, so bank 3 lies at 0xC00000.
  EXPECT_EQ(device.PsramBytes(0, 2u << 22, 12), first);
  EXPECT_EQ(device.PsramBytes(0, 3u << 22, 12), first);
  EXPECT_EQ(device.PsramBytes(0, 3u << 22, 70008), device.Flash(0).Read(0x210000, 70008));
}

TEST_F(TiledCard, LayoutsTheBlocksCannotHoldAreRefusedBeforeSending) {
  emu::AddEmulatedSubSenderCard(controller, 0, 17, 1);
  CCardTrans_P4N1X card(17, 0);
  {
    // A line table beyond its 25000 packets.
    card.lookupTableInPsram = 1;
    PortArea rects[kPortAreaCount] = {{0, 0, 100, 64}};
    // A line makes one packet here, so 25001 lines are one too many.
    std::vector<ImageLineEntry> lines(25001, Line(0, 100, 0x1));
    EXPECT_EQ(card.WriteParamToRam(rects, lines.data(), 25001, 0, nullptr, nullptr),
              VANTOR_INVALID_PARAMETER);
  }
  {
    // A port of six segments on the look-up-table road.
    card.lookupTableInPsram = 0;
    PortArea rects[kPortAreaCount] = {{0, 0, 2404, 64}};
    EXPECT_EQ(card.SaveParamToFlash(rects, nullptr, 0, 0, nullptr, nullptr),
              VANTOR_INVALID_PARAMETER);
  }
  {
    // More tiles than the rotation data holds: 4096 x 1080 makes 23 x 6 of
    // 180 pixels (wide ports, so that 512 x 1080 stays within a port).
    card.widePortMode = 1;
    PortArea rects[kPortAreaCount] = {};
    // Tiles are rounded up: 4096 / 180 is 22.8 and gives 23 columns, 1080 / 180 gives 6 rows,
    // together 138 tiles.
    for (int p = 0; p < 8; ++p) rects[p] = PortArea{512 * p, 0, 512 * p + 512, 1080};
    EXPECT_EQ(card.WriteParamToRam(rects, nullptr, 0, 0, nullptr, nullptr),
              VANTOR_INVALID_PARAMETER);
  }
  // One check covers all three layouts: they are refused before the first frame, so not even a
  // protect-off went out.
  EXPECT_TRUE(controller.log().empty());
}

TEST_F(TiledCard, FailedSaveStopsAndProtectsAgain) {
  emu::EmulatedSubSenderCard& device = emu::AddEmulatedSubSenderCard(controller, 0, 18, 2);
  CCardTrans_P4N1X card(18, 0);
  PortArea rects[kPortAreaCount] = {};
  EightPorts(rects);
  // With type 18 a good save writes to two sub-senders. The single write frame shows that the save
  // stops at the error, and protection is then restored on both, also on the one that received no
  // data.
  controller.InjectFault(emu::Fault::WriteFailure, 0, 1, kFlashWrite);
  EXPECT_EQ(card.SaveParamToFlash(rects, nullptr, 0, 0, nullptr, nullptr),
            emu::EmulatedController::kWriteErrorCode);
  EXPECT_EQ(Sent(kFlashWrite).size(), 1u);
  EXPECT_TRUE(device.Flash(0).writeProtected());
  EXPECT_TRUE(device.Flash(1).writeProtected());
}

TEST_F(TiledCard, ExtendedConfigurationOnlyForTypeZbq) {
  emu::AddEmulatedSubSenderCard(controller, 0, 288, 1);
  const uint8_t block[6] = {1, 2, 3, 4, 5, 6};
  CCardTrans_P4N1X plain(17, 0);
  // For type 17 the call returns 0 without sending, so a result of 0 does not prove that the block
  // reached a card.
  EXPECT_EQ(plain.WriteExtConfig(block, 6), 0);
  EXPECT_TRUE(controller.log().empty());
  CCardTrans_P4N1X zbq(288, 0);
  ASSERT_EQ(zbq.WriteExtConfig(block, 6), 0);
  ASSERT_EQ(Sent(emu::kSocExtConfig).size(), 1u);
  EXPECT_EQ(Sent(emu::kSocExtConfig)[0]->frame.objectByte, 0x02);
  // The payload is the caller's block as it is, with no address or length in front.
  EXPECT_EQ(Sent(emu::kSocExtConfig)[0]->frame.fields, std::vector<uint8_t>(block, block + 6));
  zbq.lookupTableInPsram = 1;
  EXPECT_EQ(zbq.GetLookupTableFlag(), 1);
}

TEST_F(TiledCard, FailedRamWriteStopsReportsAndStillDumps) {
  emu::AddEmulatedSubSenderCard(controller, 0, 18, 2);
  Settings().revDataToFile = 1;
  CCardTrans_P4N1X card(18, 0);
  PortArea rects[kPortAreaCount] = {};
  EightPorts(rects);
  controller.InjectFault(emu::Fault::WriteFailure, 0, 1, kRamWrite);
  Reported reported;
  EXPECT_EQ(card.WriteParamToRam(rects, nullptr, 0, 0, &Reported::Callback, &reported),
            emu::EmulatedController::kWriteErrorCode);
  // The table step saw the failure; nothing went to the second sub-sender.
  const std::vector<std::pair<int, int>> calls = {{emu::EmulatedController::kWriteErrorCode, 0}};
  EXPECT_EQ(reported.calls, calls);
  for (const emu::LoggedFrame& f : controller.log()) EXPECT_EQ(f.frame.portGroup, 0);
  // The dump is UTF-16LE text, so the titles are converted before the search. All three are found
  // although sending failed, so the dump must not be made to depend on a successful transfer.
  const std::string dump = TempDir::Read(temp.Path() + "/state/QelRyx/dump/" + kDumpLogFile);
  for (const char* title : {"\nbase data\n", "img lut data\n", "rotation data\n"}) {
    EXPECT_NE(dump.find(Utf8ToUtf16LeBytes(title)), std::string::npos) << title;
  }
}

}  // namespace
