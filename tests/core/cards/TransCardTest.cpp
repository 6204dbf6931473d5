/*
 * Runs the sending-card classes against an emulated controller: a test attaches an emulated card,
 * presets its memories, version bytes or replies, and sometimes injects a fault. It then calls
 * CCardTransBase or CCardTransEasy and checks the outputs, the recorded frames and what the
 * emulated card now holds. Single-scenario tests use the fixture's controller, while table-driven
 * ones attach a new local controller for each case, so recorded frames and faults stay within that
 * case. Settings() lies outside those controllers, so a test that depends on it sets it first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/base/DebugLog.h"
#include "core/base/LibrarySettings.h"
#include "core/cards/CardTransBase.h"
#include "core/cards/CardTransEasy.h"
#include "core/cards/SendingCardList.h"
#include "tests/support/EmulatedCoreTest.h"
#include "tests/support/emulator/EmulatedSendingCard.h"
#include "vantor/Vantor.h"

namespace {

using emu::kProductInfo;
using emu::kRamWrite;

// Builds the 32-byte reply area with two bytes per character: the ASCII code in the low byte and
// zero in the high byte. For {"1920*1080", "60"} the nine characters fill bytes 0 to 17, the
// terminator is bytes 18 and 19, and "60" starts at byte 20.
std::vector<uint8_t> Utf16(std::initializer_list<const char*> strings) {
  std::vector<uint8_t> out(32, 0);
  size_t at = 0;
  for (const char* s : strings) {
    // The bound is checked before each write, so text that does not fit is cut off at the end of
    // the area.
    for (; *s && at + 2 <= out.size(); ++s, at += 2) out[at] = static_cast<uint8_t>(*s);
    // Only the position moves here, because the zero-filled buffer already holds the terminator.
    at += 2;  // terminator
  }
  return out;
}

class TransCard : public EmulatedCoreTest {
 protected:
  // Returns a reference so that a test can go on changing the card after it is attached, even
  // between two calls on the same card object.
  emu::EmulatedSendingCard& Device(int type, int index = 0) {
    return emu::AddEmulatedSendingCard(controller, index, type);
  }
};

// ---- Init ----

TEST_F(TransCard, InitSwitchesAcknowledgementsOnThroughTheMcuConfiguration) {
  emu::EmulatedSendingCard& device = Device(16);
  // With 0x01 bit 0 is set and bit 1 clear. Init has to add bit 1 and keep bit 0, which gives the
  // 0x03 checked at the end.
  device.SetMcuConfig(0x01);
  CCardTransEasy card(16, 0);
  card.Init();
  EXPECT_EQ(Settings().writeAckEnabled, 1);
  const auto writes = controller.FramesWithCommand(kRamWrite);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0]->frame.objectByte, 0x72);
  EXPECT_EQ(writes[0]->rxLength, 22);  // the write itself is acknowledged
  EXPECT_EQ(device.mcuRam.Get(0), 0x03);
}

TEST_F(TransCard, InitLeavesAcknowledgementsByTheConfiguration) {
  // Only 0x01 causes a write. 0x03 already has both bits, so acknowledgements are on without one,
  // and 0x00 and 0x02 lack bit 0, so they stay off. A failed write or a failed read of the
  // configuration also ends with them off.
  const struct {
    uint8_t config;
    bool failWrite;
    bool failRead;
    int ack;
    size_t writes;
  } cases[] = {
      {0x03, false, false, 1, 0}, {0x00, false, false, 0, 0}, {0x02, false, false, 0, 0},
      {0x01, true, false, 0, 1},  {0x01, false, true, 0, 0},
  };
  for (const auto& c : cases) {
    emu::EmulatedController local;
    local.Attach(ctx, 0);
    emu::AddEmulatedSendingCard(local, 0, 16).SetMcuConfig(c.config);
    if (c.failWrite) local.InjectFault(emu::Fault::WriteFailure, 0, 1, kRamWrite);
    if (c.failRead) local.InjectFault(emu::Fault::NoAnswer, 0, 5, 8);
    // Starting from 1 makes the rows that expect 0 prove that Init clears the setting and does not
    // merely leave it alone.
    Settings().writeAckEnabled = 1;
    CCardTransEasy card(16, 0);
    card.Init();
    EXPECT_EQ(Settings().writeAckEnabled, c.ack) << int(c.config);
    EXPECT_EQ(local.FramesWithCommand(kRamWrite).size(), c.writes) << int(c.config);
  }
}

TEST_F(TransCard, InitReadsTheLookupTablePlacementForSomeTypes) {
  // With variants 2, 1, 3 and 16 the result is 1 even at version 0x00. In the rows with variants
  // 0, 4 and 5 the version decides: 0x3A, 0x3F and 0x49 give 0, while 0x4A and 0x5B give 1. Types
  // 1 and 16 keep the preset -1 although their variant and version would give 1 elsewhere.
  const struct {
    int type;
    uint8_t variant;
    uint8_t version;
    int expected;
  } cases[] = {
      {17, 2, 0x00, 1},  {18, 1, 0x00, 1}, {193, 3, 0x00, 1}, {194, 16, 0x00, 1},
      {288, 0, 0x4A, 1}, {17, 0, 0x49, 0}, {17, 0, 0x3F, 0},  {17, 4, 0x5B, 1},
      {17, 5, 0x3A, 0},  {1, 2, 0x4A, -1}, {16, 2, 0x4A, -1},
  };
  for (const auto& c : cases) {
    emu::EmulatedController local;
    local.Attach(ctx, 0);
    emu::EmulatedSendingCard& device = emu::AddEmulatedSendingCard(local, 0, c.type);
    device.fpgaInfo[14] = c.variant;
    device.fpgaInfo[8] = c.version;
    CCardTransBase card(c.type, 0);
    card.lookupTableInPsram = -1;  // untouched for the other types
    std::vector<std::string> lines;
    SetDebugSink([&](const std::string& s) { lines.push_back(s); });
    card.Init();
    // The sink refers to lines, which ends with this loop pass, so it has to be removed before
    // then.
    SetDebugSink(nullptr);
    // The line is logged for the untouched types too, with the preset -1 in it.
    EXPECT_EQ(lines,
              std::vector<std::string>{"lookup tbl psram:" + std::to_string(c.expected) + "\n"});
    EXPECT_EQ(card.lookupTableInPsram, c.expected) << c.type << " " << int(c.variant);
    EXPECT_EQ(local.FramesWithCommand(kProductInfo).size(), c.expected < 0 ? 0u : 1u);
  }
}

// ---- GetInfo ----

TEST_F(TransCard, InfoReportsModelAndVersions) {
  emu::EmulatedSendingCard& device = Device(16);
  device.SetVersions(0x21, 0x35);
  CCardTransEasy card(16, 0);
  char model[9];
  // The '#' filling tells written bytes from untouched ones: GetInfo writes exactly eight, zero
  // padding included, and leaves the ninth.
  std::memset(model, '#', sizeof model);
  int32_t type = -1;
  uint8_t fMaj = 0, fMin = 0, mMaj = 0, mMin = 0;
  ASSERT_EQ(card.GetInfo(model, &type, &fMaj, &fMin, &mMaj, &mMin), 0);
  EXPECT_EQ(std::string(model, 8), std::string("P4-N19\0\0", 8));
  EXPECT_EQ(model[8], '#');
  EXPECT_EQ(type, 16);
  // Each version byte holds the major number in its high four bits and the minor in its low four,
  // so 0x21 reads as 2 and 1.
  EXPECT_EQ(fMaj, 2);
  EXPECT_EQ(fMin, 1);
  EXPECT_EQ(mMaj, 3);
  EXPECT_EQ(mMin, 5);
}

TEST_F(TransCard, InfoModelTexts) {
  const struct {
    int type;
    const char* name;  // null: the type's own
    std::string model;
  } cases[] = {
      {259, nullptr, std::string("QMV-08\0\0", 8)},   {256, nullptr, std::string("QMV-02\0\0", 8)},
      {1, nullptr, std::string("P2-13\0\0\0", 8)},    {192, nullptr, std::string("TV-Nexo\0", 8)},
      {1, "ABCDEFGHIJ", std::string("UNKNOWN\0", 8)},
  };
  for (const auto& c : cases) {
    emu::EmulatedController local;
    local.Attach(ctx, 0);
    emu::EmulatedSendingCard& device = emu::AddEmulatedSendingCard(local, 0, c.type);
    if (c.name) device.SetModel(c.name);
    CCardTransBase card(c.type, 0);
    char model[9] = "########";
    ASSERT_EQ(card.GetInfo(model, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(std::string(model, 8), c.model);
    EXPECT_EQ(model[8], '\0');
  }
}

TEST_F(TransCard, RealtimeSendersReportTheMcuVersionFromTheFirstRequest) {
  emu::EmulatedSendingCard& device = Device(129);
  // For type 129 both versions come from one reply, byte 8 for the first pair and byte 9 for the
  // MCU pair, hence the single request expected below.
  device.fpgaInfo[8] = 0x12;
  device.fpgaInfo[9] = 0x47;
  CCardTransBase card(129, 0);
  uint8_t fMaj = 0, mMaj = 0, mMin = 0;
  ASSERT_EQ(card.GetInfo(nullptr, nullptr, &fMaj, nullptr, &mMaj, &mMin), 0);
  EXPECT_EQ(fMaj, 1);
  EXPECT_EQ(mMaj, 4);
  EXPECT_EQ(mMin, 7);
  EXPECT_EQ(controller.FramesWithCommand(kProductInfo).size(), 1u);
}

TEST_F(TransCard, InfoFailureOfTheMcuRequestIsReturned) {
  emu::EmulatedSendingCard& device = Device(16);
  device.SetVersions(0x21, 0x35);
  // The fault lets the first product-info request through and hits the second, which fetches the
  // MCU version.
  controller.InjectFault(emu::Fault::NoAnswer, 1, 2, kProductInfo);
  CCardTransEasy card(16, 0);
  uint8_t fMaj = 0, mMaj = 9;
  EXPECT_EQ(card.GetInfo(nullptr, nullptr, &fMaj, nullptr, &mMaj, nullptr),
            emu::EmulatedController::kNoAnswerCode);
  EXPECT_EQ(fMaj, 2);  // written before the failing request
  EXPECT_EQ(mMaj, 9);
}

// ---- Resolution ----

TEST_F(TransCard, TimingBlockResolutionRoundTrip) {
  // An extensions value of -1 skips the check of byte 158, which would lie beyond the end of a
  // 32-byte block.
  const struct {
    int type;
    int width, height, rate;
    size_t blockBytes;
    int extensions;
  } cases[] = {
      {16, 1920, 1080, 60, 292, 0}, {16, 1024, 768, 50, 292, 0},   {16, 1000, 500, 60, 292, 0},
      {27, 1280, 720, 60, 292, 1},  {288, 3840, 2160, 30, 32, -1},
  };
  for (const auto& c : cases) {
    emu::EmulatedController local;
    local.Attach(ctx, 0);
    emu::EmulatedSendingCard& device = emu::AddEmulatedSendingCard(local, 0, c.type);
    CCardTransBase card(c.type, 0);
    ASSERT_EQ(card.SetCardResolution(c.width, c.height, c.rate), 0);
    ASSERT_EQ(device.timingBlock.size(), c.blockBytes);
    if (c.extensions >= 0) {
      EXPECT_EQ(device.timingBlock[32 + 126], c.extensions);
    }
    int w = 0, h = 0, r = 0;
    ASSERT_EQ(card.GetCardResolution(&w, &h, &r), 0);
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
    EXPECT_EQ(r, c.rate);
  }
}

TEST_F(TransCard, ResolutionTextIsParsedWithinItsArea) {
  std::vector<uint8_t> unterminated(32, 0);
  for (int i = 0; i < 16; ++i) unterminated[2 * i] = '1';
  // An empty rate, or one of four digits, falls back to 60. A size without '*' leaves width and
  // height alone but the rate is still read. An empty size, or sixteen digits with no terminator,
  // leaves all three outputs untouched.
  const struct {
    std::vector<uint8_t> data;
    int w, h, r;
  } cases[] = {
      {Utf16({"1920*1080", "60"}), 1920, 1080, 60},
      {Utf16({"1920*1080", ""}), 1920, 1080, 60},
      {Utf16({"1280*720", "50"}), 1280, 720, 50},
      {Utf16({"8000", "50"}), -1, -1, 50},
      {Utf16({"1920*1080", "1234"}), 1920, 1080, 60},
      {Utf16({"", "50"}), -1, -1, -1},
      {unterminated, -1, -1, -1},
  };
  for (const auto& c : cases) {
    emu::EmulatedController local;
    local.Attach(ctx, 0);
    emu::AddEmulatedSendingCard(local, 0, 16).resolutionReply = c.data;
    CCardTransBase card(16, 0);
    int w = -1, h = -1, r = -1;
    ASSERT_EQ(card.GetCardResolution(&w, &h, &r), 0);
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(r, c.r);
  }
}

TEST_F(TransCard, FailedResolutionReadIsReportedAndChangesNothing) {
  // The reply is a valid one, so outputs still at -1 can only be due to the failed request.
  Device(16).resolutionReply = Utf16({"1920*1080", "60"});
  controller.InjectFault(emu::Fault::NoAnswer, 0, 1, 0x5C);
  CCardTransBase card(16, 0);
  int w = -1, h = -1, r = -1;
  EXPECT_EQ(card.GetCardResolution(&w, &h, &r), emu::EmulatedController::kNoAnswerCode);
  EXPECT_EQ(w, -1);
  EXPECT_EQ(h, -1);
  EXPECT_EQ(r, -1);
}

// ---- Configuration, flags, flash ----

TEST_F(TransCard, ConfigurationWordsAndFlags) {
  emu::EmulatedSendingCard& device = Device(16);
  // The words are stored low byte first: 0x34, 0x12 reads back as 0x1234.
  const uint8_t words[8] = {0x34, 0x12, 0x78, 0x56, 0xBC, 0x9A, 0xF0, 0xDE};
  device.fpgaRam.Write(0, words, sizeof words);
  CCardTransBase card(16, 0);
  card.EnImageData(0);
  uint16_t w0 = 0, w1 = 0, w2 = 0, w3 = 0;
  int32_t enable = -1;
  ASSERT_EQ(card.GetConf(&w0, &w1, &w2, &w3, &enable), 0);
  EXPECT_EQ(w0, 0x1234);
  EXPECT_EQ(w1, 0x5678);
  EXPECT_EQ(w2, 0x9ABC);
  EXPECT_EQ(w3, 0xDEF0);
  EXPECT_EQ(enable, 0);

  // The flag can only be cleared by this call: 1 keeps whatever is there, 0 clears it, and a later
  // 1 does not bring it back.
  card.widePortMode = 1;
  card.UpdatePortAreaFlag(1);
  EXPECT_EQ(card.widePortMode, 1);
  card.UpdatePortAreaFlag(0);
  EXPECT_EQ(card.widePortMode, 0);
  card.UpdatePortAreaFlag(1);
  EXPECT_EQ(card.widePortMode, 0);

  card.frameRate = 50.0f;
  card.ResetFrameRate();
  EXPECT_FLOAT_EQ(card.frameRate, 60.0f);

  EXPECT_EQ(card.GetParamDataSize(0, nullptr, 0, nullptr, 0), 0);
  EXPECT_EQ(card.GetParamDataSize(1, nullptr, 0, nullptr, 0), 0x4200);
  EXPECT_EQ(CCardTransBase(100, 0).GetParamDataSize(1, nullptr, 0, nullptr, 0), 0x3C600);
}

TEST_F(TransCard, EasyMeasuresItsFrameRate) {
  emu::EmulatedSendingCard& device = Device(16);
  CCardTransEasy card(16, 0);

  // At version 0x21 the rate is read directly as one byte. At 0x22 it is worked out from a
  // three-byte count, low byte first: 160708 is 0x0273C4, stored as C4 73 02, and gives about
  // 59.995 Hz.
  device.SetVersions(0x21, 0x10);
  device.fpgaRam.Set(0x100 + 19, 50);
  card.ResetFrameRate();
  EXPECT_FLOAT_EQ(card.frameRate, 50.0f);

  device.SetVersions(0x22, 0x10);
  const uint8_t count[3] = {160708 & 0xFF, (160708 >> 8) & 0xFF, 160708 >> 16};
  device.fpgaRam.Write(0x101, count, 3);
  card.ResetFrameRate();
  EXPECT_FLOAT_EQ(card.frameRate, 60000000.0f / 1000085.0f);

  controller.InjectFault(emu::Fault::NoAnswer, 0, 2, 8);
  // 42 differs from both measured rates and from the base class's 60, so any fallback after the
  // failed read would show.
  card.frameRate = 42.0f;
  card.ResetFrameRate();
  EXPECT_FLOAT_EQ(card.frameRate, 42.0f);
}

}  // namespace
