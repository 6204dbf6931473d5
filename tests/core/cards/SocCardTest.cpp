/*
 * Exercises the card classes CCardTransSoc, CCardTransVT_C3TV and CCardTransQMV directly, without
 * a scan, against one emulated card. A test calls a card method and then compares the return
 * value, the frames in the log and what the emulated device stored. Card methods also change the
 * shared Settings(), so write acknowledgement and transfer mode are checked there. Several methods
 * return 0 without sending a frame, which the checks on the log and on the device's stored data
 * make visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/LibrarySettings.h"
#include "core/cards/CardTransQMV.h"
#include "core/cards/CardTransSoc.h"
#include "tests/support/EmulatedCoreTest.h"
#include "tests/support/emulator/EmulatedSendingCardsII.h"
#include "vantor/Vantor.h"

namespace {

using emu::kRamRead;
using emu::kRamWrite;

uint32_t U16(const std::vector<uint8_t>& b, size_t at) { return b[at] | b[at + 1] << 8; }

struct Reported {
  std::vector<std::pair<int, int>> calls;
  // Static so that it fits a plain function pointer; the context must point to a Reported that
  // outlives the call.
  static void Callback(int status, int bytes, void* context) {
    static_cast<Reported*>(context)->calls.emplace_back(status, bytes);
  }
};

using SocCard = EmulatedCoreTest;

TEST_F(SocCard, InitFollowsTheSocConfiguration) {
  emu::EmulatedSubSenderCard& device = emu::AddEmulatedSubSenderCard(controller, 0, 100, 1);
  CCardTransSoc card(100, 0);
  device.socRam.Set(0, 0x01);
  card.Init();
  EXPECT_EQ(Settings().writeAckEnabled, 1);
  // Init adds 0x02 to the byte it read and keeps 0x01, so 0x01 becomes 0x03.
  EXPECT_EQ(device.socRam.Get(0), 0x03);
  ASSERT_EQ(Sent(kRamWrite).size(), 1u);
  EXPECT_EQ(Sent(kRamWrite)[0]->frame.objectByte, 0x08);
  EXPECT_EQ(Sent(kRamRead)[0]->frame.objectByte, 0x88);

  controller.ClearLog();
  card.Init();  // 0x03: already on, nothing written
  EXPECT_EQ(Settings().writeAckEnabled, 1);
  EXPECT_TRUE(Sent(kRamWrite).empty());

  // Ten lost frames cover the read and its repeats. Without an answer Init turns acknowledgement
  // off, even though the call before had set it to 1.
  controller.InjectFault(emu::Fault::NoAnswer, 0, 10, kRamRead);
  card.Init();
  EXPECT_EQ(Settings().writeAckEnabled, 0);
}

TEST_F(SocCard, LevelTableFrames) {
  emu::EmulatedSubSenderCard& device = emu::AddEmulatedSubSenderCard(controller, 0, 100, 1);
  CCardTransSoc card(100, 0);
  std::vector<uint8_t> data(280);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
  Reported reported;
  ASSERT_EQ(card.WriteLevelTable(data.data(), 280, 100, 5, &Reported::Callback, &reported), 0);
  const std::vector<const emu::LoggedFrame*> frames = Sent(emu::kSocLevelTable);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0]->frame.objectByte, 0x08);
  // 280 data bytes plus two leading bytes, which carry the arguments 100 and 5.
  EXPECT_EQ(frames[0]->frame.lengthField, 282);
  std::vector<uint8_t> fields = {0x64, 0x05};
  fields.insert(fields.end(), data.begin(), data.end());
  ASSERT_EQ(device.levelTables.size(), 1u);
  EXPECT_EQ(device.levelTables[0], fields);
  // Short tables report the same amount; tables beyond one frame's 382
  // bytes are refused unsent.
  ASSERT_EQ(card.WriteLevelTable(data.data(), 2, 0, 0, &Reported::Callback, &reported), 0);
  std::vector<uint8_t> tooLong(383);
  EXPECT_EQ(card.WriteLevelTable(tooLong.data(), 383, 0, 0, &Reported::Callback, &reported),
            VANTOR_INVALID_PARAMETER);
  EXPECT_EQ(device.levelTables.size(), 2u);
  // The amount is a full frame's 382 + 2 = 384 bytes for tables of 280, 2 and 383 bytes alike; the
  // refused table still calls back, with status 7.
  const std::vector<std::pair<int, int>> calls = {{0, 384}, {0, 384}, {7, 384}};
  EXPECT_EQ(reported.calls, calls);
}

TEST_F(SocCard, OutputWindowAndExtendedConfiguration) {
  emu::EmulatedSubSenderCard& device = emu::AddEmulatedSubSenderCard(controller, 0, 100, 1);
  CCardTransSoc soc(100, 0);
  ASSERT_EQ(soc.SetOutputWindow(59.94f, 16, 8, 1920, 1080, 16, 2, 1), 0);
  // 59.94 is cut to 59 (0x3B). Then come 1920 as 0x80, 0x07 and 1080 as 0x38, 0x04, low byte
  // first; the small arguments 1, 16 and 2 as single bytes; and 16 and 8 as 16-bit numbers. Four
  // zero bytes fill the field up to 16.
  const std::vector<uint8_t> expected = {0x3B, 0x80, 0x07, 0x38, 0x04, 0x01, 0x10, 0x02,
                                         0x10, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(device.outputWindow, expected);
  EXPECT_EQ(Sent(emu::kSocOutputWindow)[0]->frame.objectByte, 0x08);
  // Cleared so that the second comparison can pass only if the VT card sends the window too.
  device.outputWindow.clear();
  CCardTransVT_C3TV vt(128, 0);
  ASSERT_EQ(vt.SetOutputWindow(59.94f, 16, 8, 1920, 1080, 16, 2, 1), 0);
  EXPECT_EQ(device.outputWindow, expected);

  const uint8_t block[5] = {5, 4, 3, 2, 1};
  ASSERT_EQ(soc.WriteExtConfig(block, 5), 0);
  EXPECT_EQ(device.extConfig, std::vector<uint8_t>(block, block + 5));
  EXPECT_EQ(vt.WriteExtConfig(block, 5), 0);
  // The VT card answers 0 without sending, so the one frame is the SoC card's.
  EXPECT_EQ(Sent(emu::kSocExtConfig).size(), 1u);
}

TEST_F(SocCard, ParametersAndFrameRate) {
  emu::AddEmulatedSubSenderCard(controller, 0, 100, 1);
  Settings().srcFrameRate = 50.0f;
  CCardTransSoc soc(100, 0);
  soc.ResetFrameRate();
  EXPECT_FLOAT_EQ(soc.frameRate, 50.0f);
  PortArea rects[kPortAreaCount] = {{0, 0, 64, 16}};
  EXPECT_EQ(soc.WriteParamToRam(rects, nullptr, 0, 0, nullptr, nullptr), 0);
  EXPECT_EQ(soc.SaveParamToFlash(rects, nullptr, 0, 0, nullptr, nullptr), 0);
  EXPECT_EQ(soc.SendRawCommand(nullptr, 0), 0);
  EXPECT_TRUE(controller.log().empty());
  // The size is 247296 bytes, although the calls above sent no parameters.
  EXPECT_EQ(soc.GetParamDataSize(1, rects, 0, nullptr, 0), 0x3C600);
}

TEST_F(SocCard, VtInfoReachesTheCardInTransferModeThree) {
  emu::EmulatedSubSenderCard& device = emu::AddEmulatedSubSenderCard(controller, 0, 128, 1);
  device.plain().fpgaInfo[8] = 0x12;
  // Each half byte is one version number: 0x12, 0x34 is read as 1, 2, 3, 4.
  device.plain().fpgaInfo[9] = 0x34;
  CCardTransVT_C3TV card(128, 0);
  Settings().transferMode = 3;
  char model[8] = {};
  int32_t type = 0;
  uint8_t v[4] = {};
  ASSERT_EQ(card.GetInfo(model, &type, &v[0], &v[1], &v[2], &v[3]), 0);
  EXPECT_EQ(std::string(model, 6), "VT-C33");
  EXPECT_EQ(type, 128);
  EXPECT_EQ(std::vector<uint8_t>(v, v + 4), (std::vector<uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(Settings().transferMode, 3);
  EXPECT_EQ(Sent(emu::kProductInfo).size(), 1u);
  // A failed request gives the mode back all the same.
  controller.InjectFault(emu::Fault::NoAnswer, 0, 10);
  EXPECT_NE(card.GetInfo(model, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(Settings().transferMode, 3);
  card.Init();
  EXPECT_EQ(Settings().writeAckEnabled, 1);
}

TEST_F(SocCard, VtRawCommandsUpToOneFrame) {
  emu::EmulatedSubSenderCard& device = emu::AddEmulatedSubSenderCard(controller, 0, 128, 1);
  CCardTransVT_C3TV card(128, 0);
  std::vector<uint8_t> data(1260, 0x5A);
  ASSERT_EQ(card.SendRawCommand(data.data(), 1259), 0);
  ASSERT_EQ(device.rawCommands.size(), 1u);
  EXPECT_EQ(device.rawCommands[0], std::vector<uint8_t>(1259, 0x5A));
  EXPECT_EQ(Sent(emu::kSocRawCommand)[0]->frame.lengthField, 1259);
  // 1259 bytes is the most one frame takes here; 1260 is refused before anything is sent, so the
  // device still has one command.
  EXPECT_EQ(card.SendRawCommand(data.data(), 1260), VANTOR_INVALID_PARAMETER);
  EXPECT_EQ(device.rawCommands.size(), 1u);
  // The VT card accepts a level table and drops it: 0 is returned, nothing arrives and the
  // callback may be null.
  EXPECT_EQ(card.WriteLevelTable(data.data(), 10, 0, 0, nullptr, nullptr), 0);
  EXPECT_TRUE(device.levelTables.empty());
}

TEST_F(SocCard, QmvBlockPlacesPortsFromFourOnAtTheirOwnBase) {
  emu::EmulatedSubSenderCard& device = emu::AddEmulatedSubSenderCard(controller, 0, 259, 1);
  CCardTransQMV card(259, 0);
  PortArea rects[kPortAreaCount] = {};
  rects[0] = PortArea{0, 0, 128, 64};
  rects[4] = PortArea{128, 0, 256, 64};
  ASSERT_EQ(card.WriteParamToRam(rects, nullptr, 0, 0, nullptr, nullptr), 0);
  int bytes = 0;
  for (const emu::LoggedFrame* f : Sent(kRamWrite)) {
    EXPECT_EQ(f->frame.objectByte, 0x01);
    bytes += static_cast<int>(f->frame.fields.size()) - 2;
  }
  // Port 4's record lies beyond byte 256, so 512 bytes are sent; the four-port type in the next
  // test sends 256.
  EXPECT_EQ(bytes, 512);
  const std::vector<uint8_t> b = device.Ram(0).Read(0, 512);
  EXPECT_EQ(U16(b, 4), 256u);
  EXPECT_EQ(U16(b, 6), 64u);
  EXPECT_EQ(U16(b, 54), 128u);   // port 0 width
  EXPECT_EQ(U16(b, 352), 128u);  // port 4 x
  EXPECT_EQ(U16(b, 356), 128u);  // port 4 width
  EXPECT_EQ(U16(b, 82), 0u);     // no segment lists
}

TEST_F(SocCard, QmvKeepsWidthsAndCutsByThePixelLimit) {
  emu::EmulatedSubSenderCard& device = emu::AddEmulatedSubSenderCard(controller, 0, 257, 1);
  CCardTransQMV card(257, 0);
  PortArea rects[kPortAreaCount] = {{10, 5, 140, 4005}};
  ASSERT_EQ(card.WriteParamToRam(rects, nullptr, 0, 0, nullptr, nullptr), 0);
  const std::vector<uint8_t> b = device.Ram(0).Read(0, 256);
  EXPECT_EQ(U16(b, 0), 10u);
  EXPECT_EQ(U16(b, 4), 130u);
  // The area is 130 by 4000, or 520000 pixels, above the limit of 327680. The width stays and the
  // height falls to 327680 / 130 = 2520.
  EXPECT_EQ(U16(b, 6), 327680u / 130);
  EXPECT_EQ(U16(b, 50), 0u);  // moved to the bounds' corner
  EXPECT_EQ(U16(b, 54), 130u);
  int bytes = 0;
  for (const emu::LoggedFrame* f : Sent(kRamWrite)) bytes += f->frame.fields.size() - 2;
  EXPECT_EQ(bytes, 256);
  EXPECT_EQ(card.GetParamDataSize(1, rects, 0, nullptr, 0), 0);
  controller.ClearLog();
  EXPECT_EQ(card.SaveParamToFlash(rects, nullptr, 0, 0, nullptr, nullptr), 0);
  EXPECT_TRUE(controller.log().empty());
}

TEST_F(SocCard, QmvFrameRateFromItsRateByte) {
  emu::EmulatedSubSenderCard& device = emu::AddEmulatedSubSenderCard(controller, 0, 257, 1);
  CCardTransQMV card(257, 0);
  device.Ram(0).Set(0x100 + 83, 75);
  card.ResetFrameRate();
  EXPECT_FLOAT_EQ(card.frameRate, 75.0f);
  // 14 is not taken as a rate, so the 75 read before stays.
  device.Ram(0).Set(0x100 + 83, 14);
  card.ResetFrameRate();
  EXPECT_FLOAT_EQ(card.frameRate, 75.0f);
  controller.InjectFault(emu::Fault::NoAnswer, 0, 10);
  // The byte now holds 30, but the read fails and the old rate stays.
  device.Ram(0).Set(0x100 + 83, 30);
  card.ResetFrameRate();
  EXPECT_FLOAT_EQ(card.frameRate, 75.0f);
}

}  // namespace
