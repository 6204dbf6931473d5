// The display-wide exports through the emulated controller: which cards their
// frames reach, what the cards hold afterwards, and the records they leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/api/CoreContext.h"
#include "core/base/LibrarySettings.h"
#include "core/blocks/CardBlockCache.h"
#include "core/blocks/CardWaveData.h"
#include "core/cards/CardMemoryMap.h"
#include "core/cards/SendingCardList.h"
#include "core/model/DisplayObject.h"
#include "tests/support/CardGrid.h"
#include "tests/support/EmulatedCoreTest.h"
#include "tests/support/HandBuiltFrames.h"
#include "tests/support/ProgressReports.h"

namespace {

class DisplayWide : public EmulatedCoreTest {
 protected:
  void SetUp() override {
    EmulatedCoreTest::SetUp();
    AddVirtualSocCard();
    // No card is asked for its work mode or port count.
    Vantor_AutoDecideCtrl(ctx, 0, 0);
  }

  // A rows x columns grid of active cards on port 0 of sending card 0, each
  // with an emulated card of its screen: card (r, c) gets ID and address
  // r * columns + c.
  DisplayObject* Grid(int rows, int columns) {
    DisplayObject* d =
        AddActiveGrid(ctx, rows, columns, RowMajor(columns), [](int, int) { return 0; });
    d->ForEachCard(CardFilter::Active, [](CCardRecASIC& card) { card.cardAddress = card.ID; });
    AddEmulatedCards(controller, *d);
    return d;
  }

  emu::ReceivingCard& Emulated(const DisplayObject& d, const CCardRecASIC& card) {
    for (emu::ReceivingCard& e : controller.FindSendingCard(0)->Port(0).chain) {
      if (e.screen == d.index && e.address == card.cardAddress) return e;
    }
    ADD_FAILURE() << "no emulated card";
    return controller.AddReceivingCard(0, 0, 0xEE);
  }

  std::vector<uint8_t> Gamma(DisplayObject& d) {
    const CardTiming timing = PrepareTiming(*d.Card(0, 0), d, ctx->lastPreparedCardRate);
    return BuildGroupBlock(d, *d.Card(0, 0), ParamGroup::Gamma, timing).bytes;
  }

  // Every frame of the log to receiving cards.
  std::vector<const emu::LoggedFrame*> CardFrames() const {
    std::vector<const emu::LoggedFrame*> out;
    for (const emu::LoggedFrame& f : controller.log()) {
      if (f.frame.object == 3) out.push_back(&f);
    }
    return out;
  }

  // Bytes the RAM writes put into [from, from + length).
  int RamBytesWritten(uint32_t from, uint32_t length) const {
    int n = 0;
    for (const emu::LoggedFrame* f : Sent(emu::kRamWrite)) {
      const uint32_t at = f->frame.FieldU16(0);
      if (at >= from && at < from + length) n += static_cast<int>(f->frame.fields.size()) - 2;
    }
    return n;
  }

  std::vector<ProgressReport> reports;
};

TEST_F(DisplayWide, BrightnessIsClampedIntoEveryRecordAndSentOnceToTheScreen) {
  DisplayObject* d = Grid(1, 2);
  StructDispParam second = *d->dispParams[0];
  second.nCardWidth = 100;
  d->Card(0, 1)->uDispParamIndex = static_cast<uint8_t>(d->AddDispParam(second, false));
  ASSERT_EQ(d->DispParamCount(), 2);
  ASSERT_EQ(Vantor_SetDisplayBrightness(d, 150, -5, 12000), 0);
  for (const auto& disp : d->dispParams) {
    EXPECT_EQ(disp->uBright, 100);
    EXPECT_EQ(disp->uContrast, 0);
    EXPECT_EQ(disp->uClrTemperature, 9900);
  }
  int b = 0, c = 0, t = 0;
  Vantor_GetDisplayBrightness(d, &b, &c, &t);
  EXPECT_EQ(std::vector({b, c, t}), std::vector({100, 0, 9900}));
  // One 512-byte table per colour, to the screen's cards at once.
  EXPECT_EQ(RamBytesWritten(CardRam::kGammaRed, 512), 512);
  EXPECT_EQ(RamBytesWritten(CardRam::kGammaGreen, 512), 512);
  EXPECT_EQ(RamBytesWritten(CardRam::kGammaBlue, 512), 512);
  for (const emu::LoggedFrame* f : CardFrames()) {
    EXPECT_EQ(f->frame.objectByte, 0x73);
    EXPECT_EQ(f->frame.senderByte, 0xFF);
    EXPECT_EQ(f->frame.screenByte, 0xC0);
    EXPECT_EQ(f->frame.cardAddress, 0xFF);
  }
  const std::vector<uint8_t> gamma = Gamma(*d);
  for (int col = 0; col < 2; ++col) {
    EXPECT_EQ(Emulated(*d, *d->Card(0, col)).ram.Read(CardRam::kGammaBlue, 512),
              std::vector(gamma.begin() + 1024, gamma.end()));
  }
}

TEST_F(DisplayWide, OperationsOnTheSecondDisplayReachOnlyItsScreen) {
  DisplayObject* first = Grid(1, 1);
  DisplayObject* second = Grid(1, 1);
  ASSERT_EQ(second->index, 1);
  const uint16_t table[256] = {1, 2, 3};
  struct Case {
    const char* name;
    std::function<int(DisplayObject*)> run;
  };
  const std::vector<Case> cases = {
      {"brightness", [](DisplayObject* d) { return Vantor_SetDisplayBrightness(d, 40, 60, 5000); }},
      {"gamma", [](DisplayObject* d) { return Vantor_SetDisplayGamma(d, 22); }},
      {"custom gamma",
       [&](DisplayObject* d) { return Vantor_SetDisplayGammaCustom(d, table, table, table, 3); }},
      {"off", [](DisplayObject* d) { return Vantor_DisplayOff(d, 1, 0); }},
      {"off by gamma", [](DisplayObject* d) { return Vantor_DisplayOff(d, 1, 1); }},
      {"on by gamma", [](DisplayObject* d) { return Vantor_DisplayOff(d, 0, 1); }},
      {"save brightness",
       [](DisplayObject* d) { return Vantor_SaveDisplayBrightness(d, 30, 50, 6500); }},
      {"save gamma", [](DisplayObject* d) { return Vantor_SaveDisplayGamma(d, 26); }},
  };
  for (const Case& c : cases) {
    controller.ClearLog();
    ASSERT_EQ(c.run(second), 0) << c.name;
    ASSERT_FALSE(CardFrames().empty()) << c.name;
    for (const emu::LoggedFrame* f : CardFrames()) EXPECT_EQ(f->frame.screenByte, 0xC1) << c.name;
  }
  // What the cards hold: the second display's saved gamma (its custom
  // tables kept by the save) in its card only; both flashes protected.
  EXPECT_EQ(second->gammaInfo.uGammaType, 1);
  emu::ReceivingCard& one = Emulated(*first, *first->Card(0, 0));
  emu::ReceivingCard& two = Emulated(*second, *second->Card(0, 0));
  const std::vector<uint8_t> gamma = Gamma(*second);
  EXPECT_EQ(two.flash.Read(CardFlash::kGamma, CardFlash::kGammaSize), gamma);
  EXPECT_EQ(one.flash.Read(CardFlash::kGamma, 16), std::vector<uint8_t>(16, 0xFF));
  EXPECT_EQ(one.ram.Read(CardRam::kGammaRed, 16), std::vector<uint8_t>(16, 0));
  EXPECT_TRUE(one.flash.writeProtected());
  EXPECT_TRUE(two.flash.writeProtected());

  // A null display walks both screens, each once.
  controller.ClearLog();
  ASSERT_EQ(Vantor_SetDisplayBrightness(nullptr, 10, 50, 6500), 0);
  int perScreen[2] = {};
  for (const emu::LoggedFrame* f : Sent(emu::kRamWrite)) {
    if (f->frame.FieldU16(0) == CardRam::kGammaRed) ++perScreen[f->frame.screenByte & 1];
  }
  EXPECT_EQ(perScreen[0], perScreen[1]);
  EXPECT_GT(perScreen[0], 0);
  EXPECT_EQ(first->dispParams[0]->uBright, 10);
  EXPECT_EQ(second->dispParams[0]->uBright, 10);
}

// The RAM write of the control word (address 0x2492, then the word, both low
// byte first) to every card of a screen.
std::vector<uint8_t> ControlWordFrame(uint8_t screen, uint16_t word) {
  return frames::Request(
      0x73, 0xFF, static_cast<uint8_t>(0xC0 | screen), 0xFF, emu::kRamWrite,
      {0x92, 0x24, static_cast<uint8_t>(word & 0xFF), static_cast<uint8_t>(word >> 8)});
}

TEST_F(DisplayWide, DisplayOffWritesTheControlWordFrame) {
  Grid(1, 1);
  DisplayObject* second = Grid(1, 1);
  struct Case {
    int off;
    uint16_t word;
  };
  for (const Case& c : {Case{1, 0x1800}, Case{0, 0x1FFE}}) {
    controller.ClearLog();
    ASSERT_EQ(Vantor_DisplayOff(second, c.off, 0), 0);
    ASSERT_EQ(controller.log().size(), 1u);
    EXPECT_EQ(controller.log()[0].frame.bytes, ControlWordFrame(1, c.word)) << "off " << c.off;
  }
  // Blanking by gamma clears the three tables, unless gamma writes are off.
  emu::ReceivingCard& card = Emulated(*second, *second->Card(0, 0));
  card.ram.Write(CardRam::kGammaGreen, std::vector<uint8_t>(512, 0xAB));
  ASSERT_EQ(Vantor_DisplayOff(second, 1, 1), 0);
  EXPECT_EQ(card.ram.Read(CardRam::kGammaGreen, 512), std::vector<uint8_t>(512, 0));
  Settings().writeGamma = 0;
  controller.ClearLog();
  EXPECT_EQ(Vantor_DisplayOff(second, 1, 1), 0);
  EXPECT_TRUE(controller.log().empty());
}

TEST_F(DisplayWide, ChannelsOfADisplayWithoutActiveCardsGoToTheBuiltInDisplay) {
  DisplayObject* d = Grid(1, 1);
  Vantor_RevEnterInit(d, 0, 0);
  controller.ClearLog();
  ASSERT_EQ(Vantor_SetDisplayChannelColor(d, 2, 0, 1), 0);
  DisplayObject& builtIn = ctx->displays.smartSettingDisplay;
  for (const DisplayObject* shown : {d, &builtIn}) {
    EXPECT_EQ(shown->boardParams[0]->ch1SigNo, 2);
    EXPECT_EQ(shown->boardParams[0]->ch2SigNo, 0);
    EXPECT_EQ(shown->boardParams[0]->ch3SigNo, 1);
  }
  // The two signal bytes of the control data, then the driver registers.
  std::vector<const emu::LoggedFrame*> signals;
  for (const emu::LoggedFrame* f : Sent(emu::kRamWrite)) {
    if (f->frame.FieldU16(0) == 0x30) signals.push_back(f);
  }
  ASSERT_EQ(signals.size(), 1u);
  EXPECT_EQ(signals[0]->frame.fields.size(), 2u + 2u);
  EXPECT_EQ(signals[0]->frame.objectByte, 0x73);
  EXPECT_FALSE(Sent(emu::kPsramWrite).empty());
  // The built-in display has its card: a display of cards needs no stand-in.
  Vantor_RevEnterActive(d, 0, 0);
  controller.ClearLog();
  ASSERT_EQ(Vantor_SetDisplayChannelColor(d, 0, 1, 2), 0);
  EXPECT_EQ(builtIn.boardParams[0]->ch1SigNo, 2);
  EXPECT_EQ(d->boardParams[0]->ch1SigNo, 0);
}

TEST_F(DisplayWide, DriverRegistersGoToEveryRecordAndEveryCard) {
  DisplayObject* d = Grid(1, 2);
  d->dispParams.push_back(std::make_unique<StructDispParam>(*d->dispParams[0]));
  StructBoardParam board;
  board.SetDefaults();  // chip 256: two registers a colour
  StructDispParam disp;
  disp.SetDefaults();
  disp.tbl_DriverRegRed[0] = 0x1101;
  disp.tbl_DriverRegGreen[0] = 0x2202;
  disp.tbl_DriverRegBlue[0] = 0x3303;
  disp.tbl_DriverRegRed[1] = 0x4404;
  disp.tbl_DriverRegGreen[1] = 0x5505;
  disp.tbl_DriverRegBlue[1] = 0x6606;
  ASSERT_EQ(Vantor_WriteDriverReg(ctx, &board, &disp), 0);
  for (const auto& record : d->dispParams) {
    EXPECT_EQ(record->tbl_DriverRegRed[1], 0x4404);
    EXPECT_EQ(record->tbl_DriverRegBlue[0], 0x3303);
  }
  // Red, green, blue of register 0, then of register 1, in both phases.
  const std::vector<uint8_t> words = {0x01, 0x11, 0x02, 0x22, 0x03, 0x33,
                                      0x04, 0x44, 0x05, 0x55, 0x06, 0x66};
  for (int c = 0; c < 2; ++c) {
    const emu::ReceivingCard& card = Emulated(*d, *d->Card(0, c));
    EXPECT_EQ(card.psram.Read(CardPsram::kDriverRegPhase0, 12), words) << c;
    EXPECT_EQ(card.psram.Read(CardPsram::kDriverRegPhase1, 12), words) << c;
  }
  for (const emu::LoggedFrame* f : CardFrames()) {
    EXPECT_EQ(f->frame.objectByte, 0x73);
    EXPECT_EQ(f->frame.screenByte, 0xFF);
  }
  EXPECT_EQ(Vantor_WriteDriverReg(nullptr, &board, &disp), 7);
}

TEST_F(DisplayWide, DataPortOrderModes) {
  DisplayObject* d = Grid(1, 2);
  StructDispParam disp = *d->dispParams[0];
  disp.tbl_portNO[0] = 3;
  // Mode 1: only the sending card hears of it.
  ASSERT_EQ(Vantor_ChangeRevDataPortOrder(ctx, &disp, 1, 0, 0, nullptr, 0), 0);
  EXPECT_FALSE(controller.log().empty());
  EXPECT_TRUE(CardFrames().empty());
  EXPECT_EQ(d->dispParams[0]->tbl_portNO[0], 0);

  // A listed card (sending card 0, port 0, screen 0, ID 1) takes the
  // record and gets the port blocks alone; its sender resets that port.
  controller.ClearLog();
  FindSendingCard(0)->resetCoordinates = 0;
  FindSendingCard(0)->resetCoordinatesPort = 63;
  const int32_t entry = 0x00000001;
  ASSERT_EQ(Vantor_ChangeRevDataPortOrder(ctx, &disp, 2, 0, 0, &entry, 1), 0);
  EXPECT_EQ(d->DispParamOf(*d->Card(0, 1)).tbl_portNO[0], 3);
  EXPECT_EQ(d->DispParamOf(*d->Card(0, 0)).tbl_portNO[0], 0);
  EXPECT_EQ(d->resetCoordinates, 1);
  EXPECT_EQ(FindSendingCard(0)->resetCoordinates, 1);
  EXPECT_EQ(FindSendingCard(0)->resetCoordinatesPort, 0);
  ASSERT_FALSE(CardFrames().empty());
  for (const emu::LoggedFrame* f : CardFrames()) EXPECT_EQ(f->frame.cardAddress, 1);

  // Mode 0: every record takes the order, sent once to the screen.
  controller.ClearLog();
  ASSERT_EQ(Vantor_ChangeRevDataPortOrder(ctx, &disp, 0, 0, 0, nullptr, 0), 0);
  EXPECT_EQ(d->DispParamOf(*d->Card(0, 0)).tbl_portNO[0], 3);
  EXPECT_EQ(FindSendingCard(0)->resetCoordinatesPort, 63);
  EXPECT_EQ(RamBytesWritten(CardRam::kBufWrite, 128), 128);
  EXPECT_EQ(RamBytesWritten(CardRam::kPsramAddr, 256), 256);
  for (const emu::LoggedFrame* f : CardFrames()) EXPECT_EQ(f->frame.screenByte, 0xC0);
  EXPECT_EQ(Vantor_ChangeRevDataPortOrder(nullptr, &disp, 0, 0, 0, nullptr, 0), 7);
}

TEST_F(DisplayWide, CorrectionSaveErasesWhatTheImageNeedsAndReportsEachCard) {
  DisplayObject* d = Grid(2, 2);
  d->ForEachCard(CardFilter::Active, [](CCardRecASIC& card) {
    card.portNum = 1;
    card.tbl_port = {StructPortRect{0, 0, 0, 0, 128, 64}};
  });
  // 256 x 128 pixels of 9 bytes, each byte telling its place.
  std::vector<uint8_t> image(256 * 128 * 9);
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 7 + i / 251);
  ASSERT_EQ(Vantor_DisplayDemuraDataSave(d, 2, image.data(), RecordProgress, &reports), 0);
  // 9 x 128 x 64 = 73728 bytes: two 64 KiB blocks.
  std::vector<uint32_t> blocks;
  for (const emu::LoggedFrame* f : Sent(emu::kEraseBlock)) blocks.push_back(f->frame.FieldU24(0));
  EXPECT_EQ(blocks, std::vector<uint32_t>({0x300000, 0x310000}));
  ASSERT_EQ(Sent(emu::kEraseSector).size(), 1u);
  EXPECT_EQ(Sent(emu::kEraseSector)[0]->frame.FieldU24(0), 0x1000u);
  ASSERT_EQ(reports.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(reports[i].status, 0);
    EXPECT_EQ(reports[i].percent, 25 * i);
  }
  EXPECT_EQ(d->dispParams[0]->uCalType, 2);
  // Pixels in pairs, colour by colour: the first six bytes of card (0, 1)
  // are colour 0 of pixels (128, 0) and (129, 0).
  const emu::ReceivingCard& card = Emulated(*d, *d->Card(0, 1));
  const size_t p0 = 128 * 9, p1 = 129 * 9;
  EXPECT_EQ(card.flash.Read(CardFlash::kCorrectionData, 6),
            std::vector<uint8_t>({image[p0], image[p0 + 1], image[p0 + 2], image[p1], image[p1 + 1],
                                  image[p1 + 2]}));
  EXPECT_TRUE(card.flash.writeProtected());
  EXPECT_EQ(Sent(emu::kProtectOn).size(), 1u);

  // Without an active card nothing is sent.
  DisplayObject* empty = Grid(1, 1);
  Vantor_RevEnterInit(empty, 0, 0);
  controller.ClearLog();
  EXPECT_EQ(Vantor_DisplayDemuraDataSave(empty, 2, image.data(), nullptr, nullptr), 51);
  EXPECT_TRUE(controller.log().empty());
}

// A card stores its module-aligned span in whole groups, which can reach
// into a block its plain span does not. Every block they reach is erased
// first, or the old bytes there would stay.
TEST_F(DisplayWide, CorrectionSaveErasesEveryBlockItWrites) {
  const struct {
    const char* what;
    int16_t width, height;  // the card's one port
    std::vector<uint32_t> blocks;
    // The first bytes of the last block. Pixels are stored in groups of six,
    // 18 bytes: colour 0 of each pixel, then colour 1, then colour 2.
    std::vector<uint8_t> lastBlockStart;
  } cases[] = {
      // 128 x 200 stored pixels of 3 bytes, padded to 25,602 pixels: 76,806
      // bytes, where the plain 100 x 200 span would need one block. The
      // second block starts inside whole groups of the card's pixels.
      {"the module alignment", 100, 200, {0x300000, 0x310000}, std::vector<uint8_t>(16, 0x5A)},
      // 65,536 pixels of 3 bytes fill three blocks exactly; padded to 65,538
      // pixels they end 6 bytes into a fourth: colour 2 of the last group,
      // four of the card's pixels, then two of the padding.
      {"the padding to whole groups",
       256,
       256,
       {0x300000, 0x310000, 0x320000, 0x330000},
       {0x5A, 0x5A, 0x5A, 0x5A, 0x00, 0x00}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    controller.ClearLog();
    DisplayObject* d = Grid(1, 1);
    CCardRecASIC& card = *d->Card(0, 0);
    card.portNum = 1;
    card.tbl_port = {StructPortRect{0, 0, 0, 0, c.width, c.height}};
    ASSERT_EQ(d->BoardParamOf(card).width, 128);
    const int stored = (c.width + 127) / 128 * 128;
    emu::ReceivingCard& emulated = Emulated(*d, card);
    // Old bytes where the save stores, cleared bits that only an erase sets
    // again.
    emulated.flash.raw().Fill(CardFlash::kCorrectionData, 0x50000, 0x00);
    std::vector<uint8_t> image(static_cast<size_t>(stored) * c.height * 3, 0x5A);
    ASSERT_EQ(Vantor_DisplayDemuraDataSave(d, 1, image.data(), nullptr, nullptr), 0);
    std::vector<uint32_t> blocks;
    for (const emu::LoggedFrame* f : Sent(emu::kEraseBlock)) blocks.push_back(f->frame.FieldU24(0));
    EXPECT_EQ(blocks, c.blocks);
    const uint32_t last = c.blocks.back() - c.blocks.front();
    EXPECT_EQ(emulated.flash.Read(CardFlash::kCorrectionData + last, c.lastBlockStart.size()),
              c.lastBlockStart);
  }
}

// The image holds pixels of the size its mode gives them. A card whose
// display record asks for the other correction type would cut its share from
// other bytes, past the image's end: it is refused, and nothing of the image
// reaches it.
TEST_F(DisplayWide, ACardOfAnotherCorrectionTypeIsRefusedTheImage) {
  DisplayObject* d = Grid(1, 2);
  d->ForEachCard(CardFilter::Active, [](CCardRecASIC& card) {
    card.portNum = 1;
    card.tbl_port = {StructPortRect{0, 0, 0, 0, 128, 64}};
  });
  auto other = std::make_unique<StructDispParam>(*d->dispParams[0]);
  other->uCalType = 2;
  d->dispParams.push_back(std::move(other));
  d->Card(0, 1)->uDispParamIndex = 1;
  // Mode 1: three bytes a pixel, as many as the save's rows of the two
  // cards' 128-pixel spans need (the write's rows are no wider).
  ASSERT_LE(d->GetDisplayWidth(), 256);
  std::vector<uint8_t> image(256 * 64 * 3, 0x33);
  EXPECT_EQ(Vantor_DisplayDemuraDataWrite(d, 1, image.data()), 7);
  EXPECT_EQ(Vantor_DisplayDemuraDataSave(d, 1, image.data(), RecordProgress, &reports), 7);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].status, 0);
  EXPECT_EQ(reports[1].status, 7);
  EXPECT_EQ(Emulated(*d, *d->Card(0, 1)).flash.Read(CardFlash::kCorrectionData, 4),
            std::vector<uint8_t>(4, 0xFF));
  // The same card reads an image of its own type.
  d->dispParams[1]->uCalType = 1;
  EXPECT_EQ(Vantor_DisplayDemuraDataWrite(d, 1, image.data()), 0);
}

TEST_F(DisplayWide, SavedGammaSwitchesProtectionBackOnAfterAFailure) {
  DisplayObject* d = Grid(1, 1);
  emu::ReceivingCard& card = Emulated(*d, *d->Card(0, 0));
  // A failed switch-off too: the cards may have heard it.
  for (const uint8_t failing : {emu::kEraseSector, emu::kFlashWrite, emu::kProtectOff}) {
    controller.ClearLog();
    controller.InjectFault(emu::Fault::TransportError, 0, 1, failing, 4321);
    EXPECT_EQ(Vantor_SaveDisplayGamma(d, 30), 4321) << int(failing);
    EXPECT_EQ(Sent(emu::kProtectOn).size(), 1u) << int(failing);
    EXPECT_TRUE(card.flash.writeProtected()) << int(failing);
  }
}

TEST_F(DisplayWide, SavedBrightnessAndGammaLeaveNoCardWritableWhateverAcknowledgementIsLost) {
  Grid(1, 2);
  Grid(1, 1);
  DisplayObject* first = Vantor_GetDisplay(ctx, 0);
  Settings().writeAckEnabled = 1;
  controller.acknowledgeWrites = true;
  struct Case {
    const char* name;
    std::function<int()> save;
  };
  const Case cases[] = {
      {"brightness of one display",
       [&] { return Vantor_SaveDisplayBrightness(first, 30, 50, 6500); }},
      {"gamma of every display", [] { return Vantor_SaveDisplayGamma(nullptr, 26); }},
  };
  for (const Case& c : cases) {
    controller.ClearLog();
    ASSERT_EQ(c.save(), 0) << c.name;
    const size_t frames = controller.log().size();
    ASSERT_EQ(controller.log().front().frame.command, emu::kProtectOff) << c.name;
    for (size_t lost = 0; lost < frames; ++lost) {
      SCOPED_TRACE(std::string(c.name) + ", acknowledgement lost at frame " + std::to_string(lost));
      controller.ClearLog();
      // The frame reaches the cards; only its acknowledgement goes missing.
      controller.InjectFault(emu::Fault::NoAnswer, static_cast<int>(lost));
      EXPECT_EQ(c.save(), emu::EmulatedController::kNoAnswerCode);
      // Each screen whose protection went off is asked once to put it back.
      int off[2] = {}, on[2] = {};
      for (const emu::LoggedFrame& f : controller.log()) {
        if (f.frame.command == emu::kProtectOff) ++off[f.frame.screen];
        if (f.frame.command == emu::kProtectOn) ++on[f.frame.screen];
      }
      for (int screen = 0; screen < 2; ++screen) {
        EXPECT_LE(off[screen], 1) << "screen " << screen;
        EXPECT_EQ(on[screen], off[screen]) << "screen " << screen;
      }
      for (const emu::ReceivingCard& card : controller.FindSendingCard(0)->Port(0).chain) {
        EXPECT_TRUE(card.flash.writeProtected()) << "card " << int(card.address);
      }
    }
  }
}

TEST_F(DisplayWide, CustomGammaAndItsReadingStayWithinTheTables) {
  DisplayObject* d = Grid(1, 1);
  std::vector<uint16_t> source(5000);
  for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint16_t>(i + 1);
  struct Case {
    int count;
    int stored;  // entries taken from the source
  };
  for (const Case& c : {Case{10, 10}, Case{5000, 1024}, Case{65536 + 7, 7}}) {
    std::fill(std::begin(d->gammaInfo.tbl_gammaG), std::end(d->gammaInfo.tbl_gammaG), 0);
    ASSERT_EQ(Vantor_SetDisplayGammaCustom(d, nullptr, source.data(), nullptr, c.count), 0);
    EXPECT_EQ(d->gammaInfo.tbl_gammaG[c.stored - 1], c.stored) << c.count;
    if (c.stored < 1024) {
      EXPECT_EQ(d->gammaInfo.tbl_gammaG[c.stored], 0) << c.count;
    }
    EXPECT_EQ(d->gammaInfo.tbl_gammaR[0], 0xFFFF) << "a null table keeps its colour";
  }
  EXPECT_EQ(d->gammaInfo.uGammaType, 1);
  EXPECT_EQ(d->gammaInfo.uGammaCount, 256);

  // A stored count beyond the computed tables reads back as 256 entries.
  d->gammaInfo.uGammaCount = 1000;
  std::vector<uint16_t> red(300, 0xBEEF);
  int type = -1, gamma = -1;
  uint16_t count = 0;
  Vantor_GetDisplayGamma(d, &type, &gamma, red.data(), nullptr, nullptr, &count);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(count, 256);
  EXPECT_EQ(red[256], 0xBEEF);
  EXPECT_EQ(red[255], Gamma(*d)[510] | Gamma(*d)[511] << 8);
  d->gammaInfo.uGammaCount = 12;
  Vantor_GetDisplayGamma(d, nullptr, nullptr, red.data(), nullptr, nullptr, &count);
  EXPECT_EQ(count, 12);

  // The computed curve: the clamped value and all 256 entries.
  ASSERT_EQ(Vantor_SetDisplayGamma(d, 5), 0);
  Vantor_GetDisplayGamma(d, &type, &gamma, nullptr, nullptr, nullptr, &count);
  EXPECT_EQ(std::vector({type, gamma, int(count)}), std::vector({0, 10, 256}));
}

}  // namespace
