// The card block writers, their memo, the progress rule and the correction
// data, each through the emulated controller where it sends.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/api/WriteRoad.h"
#include "core/base/LibrarySettings.h"
#include "core/blocks/CardBlockCache.h"
#include "core/blocks/CardBlockWriters.h"
#include "core/blocks/CardWaveData.h"
#include "core/blocks/CorrectionData.h"
#include "core/blocks/GammaTablesForCard.h"
#include "core/blocks/RoadProgress.h"
#include "core/cards/CardMemoryMap.h"
#include "core/cards/CardRecASIC.h"
#include "core/model/DisplayObject.h"
#include "core/protocol/FixedCommands.h"
#include "tests/support/EmulatedCoreTest.h"

namespace {

// The chunk callback stores into this pair as well, and there percent holds a byte amount instead
// of a percentage.
struct Heard {
  int status;
  int percent;
};

// The cast is unchecked, so the user pointer given to StartProgress has to be the address of a
// std::vector<Heard> that outlives the reporting.
void Listen(int status, int percent, void* user) {
  static_cast<std::vector<Heard>*>(user)->push_back({status, percent});
}

// Starting alone makes the first report, which is why one entry stands after the first 5 units.
// Further reports need more than total / 200 units since the last one: for 1000 that is more than
// 5, so the sixth unit triggers the second entry.
TEST(RoadProgressRule, ReportsPastAHalfPercentAndHundredAtTheTotal) {
  std::vector<Heard> heard;
  RoadProgress p;
  p.StartProgress(Listen, &heard);
  p.progressTotal = 1000;
  p.AddProgress(0, 5);  // exactly 1000 / 200: not past it
  EXPECT_EQ(heard.size(), 1u);
  p.AddProgress(0, 1);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard.back().percent, 0);  // 6 of 1000, truncated
  // 6 + 494 = 500 of 1000, which is 50 percent, and the status passed in travels unchanged to the
  // listener.
  p.AddProgress(3, 494);
  EXPECT_EQ(heard.back().status, 3);
  EXPECT_EQ(heard.back().percent, 50);
  p.AddProgress(0, 500);
  EXPECT_EQ(heard.back().percent, 100);
  p.AddProgress(0, 1);
  EXPECT_EQ(heard.back().percent, 100);  // at or past the total every time
  p.ReportFinalProgress(9);
  EXPECT_EQ(heard.back().status, 9);
}

// 30,000,000 x 100 is 3,000,000,000, past the largest signed 32-bit value of 2,147,483,647. A
// percentage worked out by multiplying first in an int would overflow here, while the right answer
// is 60.
TEST(RoadProgressRule, LargeTotalsKeepTheirPercentage) {
  std::vector<Heard> heard;
  RoadProgress p;
  p.StartProgress(Listen, &heard);
  p.progressTotal = 50'000'000;
  p.AddProgress(0, 30'000'000);
  EXPECT_EQ(heard.back().percent, 60);
  RoadProgress silent;
  silent.progressTotal = 10;
  silent.AddProgress(0, 5);  // no listener: nothing counted
  EXPECT_EQ(silent.progressDone, 0);
}

// The display's card and the emulated receiving card share port 1, address 7 and screen 2, so what
// a writer sends to the one can be read back from the RAM, PSRAM or flash of the other. The timing
// is a snapshot of the records as SetUp left them: a test that changes a record the timing depends
// on has to call PrepareTiming again before it writes.
class CardWriters : public EmulatedCoreTest {
 protected:
  void SetUp() override {
    EmulatedCoreTest::SetUp();
    display = Vantor_CreateDisplay(ctx);
    card = display->Card(0, 0);
    card->netPort = 1;
    card->cardAddress = 7;
    card->uScreenID = 2;
    target = &controller.AddReceivingCard(0, 1, 7, 2);
    chunks.clear();
    context.StartProgress(Listen, &heard);
    // With a total of 2^30 a report needs more than 5,368,709 units, far above what these tests
    // write. The count in progressDone still grows and can be checked by itself.
    context.progressTotal = 1 << 30;
    timing = PrepareTiming(*card, *display, ctx->lastPreparedCardRate);
  }

  // What the chunk callback heard, in the order heard.
  static inline std::vector<Heard> chunks;
  // A static function has no fixture object to write to, so the entries go to the static vector.
  // That vector outlives a single test, hence the clear in SetUp.
  static void Chunk(int status, int bytes, void*) { chunks.push_back({status, bytes}); }

  std::vector<const emu::LoggedFrame*> RamWrites() const { return Sent(emu::kRamWrite); }

  DisplayObject* display = nullptr;
  CCardRecASIC* card = nullptr;
  emu::ReceivingCard* target = nullptr;
  RoadProgress context;
  CardTiming timing;
  std::vector<Heard> heard;
};

// The second request for the gamma block is answered from the memo, so gamma and the buffer write
// block make two builds from three requests. Changing the brightness needs no call to the cache:
// the next request notices the changed record and builds a third time.
TEST_F(CardWriters, MemoBuildsEachBlockOnceUntilTheRecordsChange) {
  CardBlockCache cache(ctx->lastPreparedCardRate);
  // The bytes are copied out, so the later request for the same block cannot alter what the
  // comparison below uses.
  const std::vector<uint8_t> first = cache.Get(*display, *card, ParamGroup::Gamma).bytes;
  cache.Get(*display, *card, ParamGroup::Gamma);
  cache.Get(*display, *card, ParamGroup::BufWrite);
  EXPECT_EQ(cache.builds(), 2);
  display->dispParams[0]->uBright = 20;
  const std::vector<uint8_t> dimmer = cache.Get(*display, *card, ParamGroup::Gamma).bytes;
  EXPECT_EQ(cache.builds(), 3);
  EXPECT_NE(first, dimmer);
  // The direct build needs a timing taken after the brightness change and from the same prepared
  // rate the cache was given, otherwise the two blocks would not be comparable.
  timing = PrepareTiming(*card, *display, ctx->lastPreparedCardRate);
  EXPECT_EQ(dimmer, BuildGroupBlock(*display, *card, ParamGroup::Gamma, timing).bytes);
}

// Two counters are told apart here: builds() counts the blocks made for cards, waveBuilds() the
// wave codes worked out for them. Two cards of equal input give 2 and 1.
TEST_F(CardWriters, CardsWithEqualWaveInputShareOneWaveCode) {
  Vantor_SetRevNumH(display, 3);
  for (int c = 0; c < 3; ++c) Vantor_RevEnterActive(display, 0, c);
  display->SetCardSize(0, 2, 384, 64);
  CardBlockCache cache(ctx->lastPreparedCardRate);
  // The lambda returns a copy of the bytes, so results from before and after a record change can
  // be held side by side.
  auto wave = [&](int column) {
    return cache.Get(*display, *display->Card(0, column), ParamGroup::WaveCode).bytes;
  };
  const std::vector<uint8_t> first = wave(0);
  EXPECT_EQ(wave(1), first);
  EXPECT_EQ(cache.waveBuilds(), 1);
  EXPECT_EQ(cache.builds(), 2);
  // A wider card drives longer chains: its wave code is its own, and the
  // same as the card alone would get.
  const std::vector<uint8_t> wide = wave(2);
  EXPECT_EQ(cache.waveBuilds(), 2);
  EXPECT_NE(wide, first);
  // This local timing hides the fixture's member of the same name, because the member was prepared
  // for the card in column 0 and not for the wider one.
  const CardTiming timing =
      PrepareTiming(*display->Card(0, 2), *display, ctx->lastPreparedCardRate);
  EXPECT_EQ(wide,
            BuildGroupBlock(*display, *display->Card(0, 2), ParamGroup::WaveCode, timing).bytes);
  // Changed records make a new one for every card that uses them.
  display->dispParams[0]->uDclk = static_cast<uint8_t>(display->dispParams[0]->uDclk + 2);
  // The first card asked after the change pays for the new wave code, the third in all. The second
  // card then shares it, so the counter stays at 3.
  const std::vector<uint8_t> slower = wave(0);
  EXPECT_EQ(cache.waveBuilds(), 3);
  EXPECT_EQ(wave(1), slower);
  EXPECT_EQ(cache.waveBuilds(), 3);
  EXPECT_NE(slower, first);
}

TEST_F(CardWriters, GammaGoesRedGreenBlueAndStopsAtTheFirstFailure) {
  // Each colour goes in two 256-byte frames: the third frame is green's.
  controller.InjectFault(emu::Fault::TransportError, 2, 1, emu::kRamWrite, 55);
  EXPECT_EQ(WriteGammaToRam(*card, *display, AddressMode::OneCard, timing, Chunk, &context), 55);
  const auto frames = RamWrites();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0]->frame.FieldU16(0), CardRam::kGammaRed);
  EXPECT_EQ(frames[1]->frame.FieldU16(0), CardRam::kGammaRed + CardRam::kGammaHalf);
  EXPECT_EQ(frames[2]->frame.FieldU16(0), CardRam::kGammaGreen);
  // The callback hears one call for the whole table and not one per frame. Its amount is the full
  // 3 x 512 = 1536 bytes even though the write broke off in the third frame, so the status has to
  // be read along with it.
  ASSERT_EQ(chunks.size(), 1u);
  EXPECT_EQ(chunks[0].status, 55);
  EXPECT_EQ(chunks[0].percent, 1536);
  const std::vector<uint8_t> gamma =
      BuildGroupBlock(*display, *card, ParamGroup::Gamma, timing).bytes;
  // The two frames before the failure did arrive: the 512 bytes of red are in the card's RAM while
  // green is missing. A failed write is not rolled back.
  EXPECT_EQ(target->ram.Read(CardRam::kGammaRed, 512),
            std::vector(gamma.begin(), gamma.begin() + 512));
}

// All nine switches are set to 0. Eight of the ten calls pass Chunk, yet five amounts are
// expected, so some of the disabled writers say nothing through it. The list is compared in order,
// which ties it to the order of the calls above.
TEST_F(CardWriters, DisabledWritersSendNothingButReportTheirAmount) {
  Vantor_DataWriteCtrl(ctx, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(WriteCtrlDataToRam(*card, *display, AddressMode::OneCard, 1, timing, Chunk, &context),
            0);
  EXPECT_EQ(WriteBufWriteDataToRam(*card, *display, AddressMode::OneCard, timing, Chunk, &context),
            0);
  EXPECT_EQ(WritePsramAddrDataToRam(*card, *display, AddressMode::OneCard, timing, Chunk, &context),
            0);
  EXPECT_EQ(WriteGammaToRam(*card, *display, AddressMode::OneCard, timing, Chunk, &context), 0);
  EXPECT_EQ(WriteDriverRegToPsram(*card, *display, AddressMode::OneCard, timing, Chunk, &context),
            0);
  EXPECT_EQ(WriteLightOrderToRam(*card, *display, AddressMode::OneCard, timing, Chunk, &context),
            0);
  EXPECT_EQ(WriteWaveCode(*card, *display, AddressMode::OneCard, timing, Chunk, &context), 0);
  EXPECT_EQ(WriteScanOrderToRam(*card, *display, AddressMode::OneCard, timing, nullptr, &context),
            0);
  EXPECT_EQ(WriteBitOrderToRam(*card, *display, AddressMode::OneCard, timing, nullptr, &context),
            0);
  EXPECT_EQ(SaveGammaDataToFlash(*card, *display, AddressMode::OneCard, timing, Chunk, &context),
            0);
  EXPECT_TRUE(controller.log().empty());
  std::vector<int> amounts;
  for (const Heard& c : chunks) amounts.push_back(c.percent);
  EXPECT_EQ(amounts, (std::vector<int>{256, 128, 256, 1536, 2048}));
  // These two writers add their amounts to the progress although they send nothing, while the
  // calls that were given Chunk leave progressDone alone.
  EXPECT_EQ(context.progressDone, 256 + 128);  // scan order and bit order
}

// The wait is 1000 / rate in milliseconds with the fraction dropped: 1000 / 50 = 20, and 1000 / 60
// = 16.67 becomes 16.
TEST_F(CardWriters, ControlDataInBankOneWaitsOneFrameOfTheCardsRate) {
  struct Case {
    float rate;
    int bank;
    uint32_t lastWait;
  };
  for (const Case& c : {Case{50.0f, 1, 20}, Case{60.0f, 1, 16}}) {
    // The rate has to be in the settings before PrepareTiming runs, since the writer takes it from
    // the timing it is handed.
    Settings().srcFrameRate = c.rate;  // no sending card: the source rate
    timing = PrepareTiming(*card, *display, ctx->lastPreparedCardRate);
    ASSERT_EQ(WriteCtrlDataToRam(*card, *display, AddressMode::OneCard, c.bank, timing, nullptr,
                                 &context),
              0);
    EXPECT_EQ(clock.Sleeps().back(), c.lastWait) << c.rate;
  }
  // Without this the last sleep could still be the 16 ms of the loop. The check below also relies
  // on the bank 0 write sleeping at least once, as back() needs an entry.
  clock.ClearSleeps();
  ASSERT_EQ(WriteCtrlDataToRam(*card, *display, AddressMode::OneCard, 0, timing, nullptr, &context),
            0);
  EXPECT_NE(clock.Sleeps().back(), 16u);
  const auto frames = RamWrites();
  EXPECT_EQ(frames.back()->frame.FieldU16(0), 0);
  // A RAM write carries two address bytes before its data, so 2 + 165 fields mean 165 bytes of
  // control data. The port colour masks go out in the frame just before it.
  EXPECT_EQ(frames.back()->frame.fields.size(), 2u + 165u);
  EXPECT_EQ(frames[frames.size() - 2]->frame.FieldU16(0), CardRam::kPortColorMasks);
}

// The setting lightOrderProcFront picks the way the same 256 bytes travel: at 0 in one frame with
// one chunk report, at 1 in 256 frames of one byte with a report after each.
TEST_F(CardWriters, LightOrderShortFormOneWriteOrByteByByte) {
  display->boardParams[0]->uDataType = 1;
  Settings().lightOrderProcFront = 0;
  ASSERT_EQ(WriteLightOrderToRam(*card, *display, AddressMode::OneCard, timing, Chunk, &context),
            0);
  ASSERT_EQ(RamWrites().size(), 1u);
  EXPECT_EQ(RamWrites()[0]->frame.fields.size(), 2u + 256u);
  ASSERT_EQ(chunks.size(), 1u);
  EXPECT_EQ(chunks[0].percent, 256);

  // Log and chunks are emptied so that the counts of 256 below belong to the second form alone.
  controller.ClearLog();
  chunks.clear();
  Settings().lightOrderProcFront = 1;
  ASSERT_EQ(WriteLightOrderToRam(*card, *display, AddressMode::OneCard, timing, Chunk, &context),
            0);
  const auto bytes = RamWrites();
  ASSERT_EQ(bytes.size(), 256u);
  EXPECT_EQ(bytes[0]->frame.FieldU16(0), CardRam::kLightOrder);
  EXPECT_EQ(bytes[255]->frame.FieldU16(0), CardRam::kLightOrder + 255);
  // Two address bytes and a single data byte.
  EXPECT_EQ(bytes[255]->frame.fields.size(), 3u);
  EXPECT_EQ(chunks.size(), 256u);
  const std::vector<uint8_t> order =
      BuildGroupBlock(*display, *card, ParamGroup::LightOrder, timing).bytes;
  // The built block holds 16-bit entries with the low byte first, and the short form keeps one
  // byte per entry. RAM byte 3 is therefore block byte 2 x 3 = 6.
  EXPECT_EQ(target->ram.Get(CardRam::kLightOrder + 3), order[6]);  // low byte of entry 3
}

TEST_F(CardWriters, FixedScanOrderGoesToFlashAlwaysAndToRamOnlyForDataType9) {
  display->boardParams[0]->icType = 1280;
  display->boardParams[0]->uDataType = 0;
  // The emulated flash can refuse writes, so its protection comes off before the save that is read
  // back.
  target->flash.SetWriteProtected(false);
  // The chip type and data type were changed above, which makes the timing from SetUp out of date.
  timing = PrepareTiming(*card, *display, ctx->lastPreparedCardRate);
  ASSERT_EQ(
      SaveScanOrderDataToFlash(*card, *display, AddressMode::OneCard, timing, nullptr, &context),
      0);
  // Card address 7: 7 / 7 is odd.
  EXPECT_EQ(target->flash.Read(CardFlash::kScanOrder, 8),
            (std::vector<uint8_t>{0, 0, 24, 0, 48, 0, 72, 0}));
  ASSERT_EQ(WriteScanOrderToRam(*card, *display, AddressMode::OneCard, timing, nullptr, &context),
            0);
  // At data type 0 the RAM holds the block built for the ScanOrder group, compared over its full
  // 256 bytes.
  EXPECT_EQ(target->ram.Read(CardRam::kScanOrder, 256),
            BuildGroupBlock(*display, *card, ParamGroup::ScanOrder, timing).bytes);
}

// The gamma table has 768 levels of two bytes, or six parts of 128 levels. Part 5 starts at level
// 5 x 128 = 640, the second half of blue. Part 9 is out of range and yields part 0, not 9 % 6 = 3.
TEST_F(CardWriters, BrightnessFrameAddressesTheScreenAndPicksItsPart) {
  uint8_t frame[kRamWriteFrameLength + 8] = {};
  const int length = BuildBrightnessFrame(*card, *display, 40, 50, 6500, 9, 60.0f, frame);
  ASSERT_EQ(length, kRamWriteFrameLength);
  EXPECT_EQ(frame[10], 0x73);
  EXPECT_EQ(frame[11], 0xFF);
  // This is 0xC2, made from the card's screen ID 2. The card's own address 7 appears in none of
  // bytes 10 to 13.
  EXPECT_EQ(frame[12], 0xC0 | 2);
  EXPECT_EQ(frame[13], 0xFF);
  // The RAM address sits in bytes 17 and 18, low byte first, and the table data starts at byte 19.
  EXPECT_EQ(frame[17] | frame[18] << 8, CardRam::kGammaRed);
  uint8_t fifth[kRamWriteFrameLength + 8] = {};
  BuildBrightnessFrame(*card, *display, 40, 50, 6500, 5, 60.0f, fifth);
  EXPECT_EQ(fifth[17] | fifth[18] << 8, CardRam::kGammaBlue + CardRam::kGammaHalf);
  // The table bytes come from a copy at the asked brightness.
  StructDispParam dim = *display->dispParams[0];
  dim.uBright = 40;
  StructBoardParam b = *display->boardParams[0];
  uint16_t levels[768];
  BuildGammaTables(b, dim, display->gammaInfo, levels, 60.0f);
  EXPECT_EQ(frame[19] | frame[20] << 8, levels[0]);
  EXPECT_EQ(fifth[19] | fifth[20] << 8, levels[640]);
  // The asked brightness of 40 must not leak into the record, which still has its 100.
  EXPECT_EQ(display->dispParams[0]->uBright, 100);
}

TEST_F(CardWriters, CorrectionDataSizeAndBanks) {
  card->widthUser = 100;
  card->heightUser = 50;
  StructDispParam& disp = *display->dispParams[0];
  disp.uCalType = 1;
  disp.nMaxPortCnt = 16;
  Settings().lightOrderProcFront = 0;
  display->boardParams[0]->uDataType = 1;  // not processed in front
  int size = 0;
  // Without an image the call just works out the size: it succeeds, fills size and sends nothing.
  ASSERT_EQ(WriteDemuraData(*card, *display, timing, 100, nullptr, AddressMode::OneCard, &size), 0);
  // 100 x 50 pixels of 3 bytes make 15000, so the size is 12 more than the pixel bytes. With 32
  // ports below it doubles to 2 x 15012 = 30024.
  EXPECT_EQ(size, 15012);
  EXPECT_TRUE(controller.log().empty());
  disp.nMaxPortCnt = 32;
  std::vector<uint8_t> image(100 * 50 * 3, 0x5A);
  ASSERT_EQ(
      WriteDemuraData(*card, *display, timing, 100, image.data(), AddressMode::OneCard, &size), 0);
  EXPECT_EQ(size, 30024);
  EXPECT_EQ(target->psram.Get(CardPsram::kCorrectionColumnA), 0x5A);
  // With more than 16 ports allowed the data goes out twice, the second copy 2^22 = 4,194,304
  // higher in PSRAM. The uniform fill of 0x5A makes both checks independent of pixel order.
  EXPECT_EQ(target->psram.Get((1u << 22) + CardPsram::kCorrectionColumnA), 0x5A);
  // A card reaching past the image's right edge reads nothing.
  EXPECT_EQ(WriteDemuraData(*card, *display, timing, 99, image.data(), AddressMode::OneCard, &size),
            7);
  // Calibration type 0 turns correction off: the write and the save both return success without
  // sending a frame.
  disp.uCalType = 0;
  controller.ClearLog();
  EXPECT_EQ(
      WriteDemuraData(*card, *display, timing, 100, image.data(), AddressMode::OneCard, &size), 0);
  EXPECT_EQ(SaveDemuraData(*card, *display, 100, image.data(), AddressMode::OneCard), 0);
  EXPECT_TRUE(controller.log().empty());
}

TEST_F(CardWriters, CorrectionCutOutTurnsWithTheRecord) {
  // A 3 x 2 image whose pixels carry their number in colour 0 (s = 3).
  card->widthUser = 3;
  card->heightUser = 2;
  StructDispParam& disp = *display->dispParams[0];
  disp.uCalType = 2;
  disp.nMaxPortCnt = 16;
  display->boardParams[0]->uDataType = 1;
  Settings().lightOrderProcFront = 0;
  // A pixel takes 9 bytes here, three colours of three bytes. Numbers start at 1, so a pixel that
  // was not written cannot pass for pixel 0.
  std::vector<uint8_t> image(6 * 9, 0);
  for (int p = 0; p < 6; ++p) image[p * 9] = static_cast<uint8_t>(p + 1);
  struct Case {
    int degree;
    std::vector<int> order;  // image pixel of region pixel i
  };
  // The image rows are 0 1 2 and 3 4 5. At 90 degrees the region is two wide and three high and
  // reads each image column from the bottom up: 3 0, 4 1, 5 2. At 270 it starts at the right
  // column and reads downwards: 2 5, 1 4, 0 3.
  for (const Case& c : {Case{0, {0, 1, 2, 3, 4, 5}}, Case{180, {5, 4, 3, 2, 1, 0}},
                        Case{90, {3, 0, 4, 1, 5, 2}}, Case{270, {2, 5, 1, 4, 0, 3}}}) {
    disp.nDegree = static_cast<int16_t>(c.degree);
    ASSERT_EQ(
        WriteDemuraData(*card, *display, timing, 3, image.data(), AddressMode::OneCard, nullptr),
        0);
    // Grouped by two pixels of 9 bytes: pixel k's colour 0 at (k - k % 2) * 9 + (k % 2) * 3.
    for (int k = 0; k < 6; ++k) {
      // Pixel 3 shows the pairing: (3 - 1) x 9 + 1 x 3 = 21, so its colour 0 lies 3 bytes after
      // that of pixel 2 at 18, not 9 bytes after it.
      EXPECT_EQ(target->psram.Get(CardPsram::kCorrectionColumnB + (k - k % 2) * 9 + (k % 2) * 3),
                c.order[k] + 1)
          << c.degree << " pixel " << k;
    }
  }
}

// The model text decides the count, and the number after the letter is not enough: plain L32 gives
// 4, the value ports starts with, while L32-1 gives 32.
TEST_F(CardWriters, PortCountFollowsTheModelName) {
  struct Case {
    const char* model;
    int ports;
  };
  target->flash.SetWriteProtected(false);
  for (const Case& c : {Case{"qel7720-L16-2", 16}, Case{"qel7720-R08", 8}, Case{"qel7720-L32", 4},
                        Case{"qel7720-L32-1", 32}}) {
    // The names differ in length and are written without their terminator. The zero fill ends the
    // text and removes the tail of the longer name before it.
    target->flash.raw().Fill(CardFlash::kProductInfo, 128, 0);
    target->flash.raw().Write(CardFlash::kProductInfo + 16,
                              reinterpret_cast<const uint8_t*>(c.model), std::strlen(c.model));
    int ports = 4;
    EXPECT_EQ(ReadCardPortCount(0, 1, 2, 7, ports), 0);
    EXPECT_EQ(ports, c.ports) << c.model;
  }
  // The fault is tied to no single command and strikes twice from the first frame on. The read
  // returns its status 31 and leaves the caller's port count as it was.
  controller.InjectFault(emu::Fault::TransportError, 0, 2, -1, 31);
  int ports = 4;
  EXPECT_EQ(ReadCardPortCount(0, 1, 2, 7, ports), 31);
  EXPECT_EQ(ports, 4);
}

TEST_F(CardWriters, ExtendedConfigurationBlockLayout) {
  Settings().srcFrameRate = 59.94f;
  StructBoardParam& b = *display->boardParams[0];
  StructDispParam& d = *display->dispParams[0];
  b.icType = 0x1234;
  b.scanNum = 16;
  d.nFrameBlankTimeUs = 300;
  d.nLineBlankLen = 0x01020304;
  d.tbl_DriverRegRed[0] = 0x11223344;
  d.tbl_DriverRegBlue[63] = 0x55667788;
  uint8_t block[kExtConfigSize];
  BuildExtConfigBlock(*ctx, block);
  EXPECT_EQ(std::vector(block, block + 4), (std::vector<uint8_t>{0x95, 0xF9, 0x6F, 0x09}));
  // The frame rate is stored in tenths: 59.94 becomes 599. Values of several bytes have their low
  // byte first throughout the block.
  EXPECT_EQ(block[4] | block[5] << 8, 599);
  EXPECT_EQ(block[6] | block[7] << 8, 0x1234);
  EXPECT_EQ(block[8], 16);
  EXPECT_EQ(block[9], display->gammaInfo.uGamma);
  EXPECT_EQ(block[10], d.uBright);
  EXPECT_EQ(block[21] | block[22] << 8, 300);
  EXPECT_EQ(std::vector(block + 23, block + 27), (std::vector<uint8_t>{4, 3, 2, 1}));
  EXPECT_EQ(std::vector(block + 38, block + 42), (std::vector<uint8_t>{0x44, 0x33, 0x22, 0x11}));
  // The register tables start at byte 38 with 64 entries of four bytes per colour. The last blue
  // entry is number 2 x 64 + 63 = 191, and 38 + 191 x 4 = 802.
  EXPECT_EQ(std::vector(block + 802, block + 806), (std::vector<uint8_t>{0x88, 0x77, 0x66, 0x55}));
}

TEST_F(CardWriters, DriverRegisterPairLeavesTheRecordAlone) {
  StructDispParam& d = *display->dispParams[0];
  display->boardParams[0]->icType = 1702;
  d.tbl_DriverRegRed[1] = 0x12340000;
  // A full copy of the record lets the comparison catch a change to any field that its equality
  // covers, not just the registers.
  const StructDispParam before = d;
  uint8_t raw[1024];
  const int length = BuildDriverRegPair(*display, *card, raw, sizeof raw, kUnpreparedFrameRate);
  EXPECT_TRUE(d == before);
  EXPECT_EQ(std::vector(raw, raw + 3), (std::vector<uint8_t>{0x03, 0x02, 0x32}));
  const int first = raw[3] | raw[4] << 8;
  // The buffer holds three leading bytes, then twice a two-byte length followed by its frame. The
  // second length thus starts at 3 + 2 + first, and the total is both frames plus 3 + 2 + 2 = 7
  // bytes.
  const int second = raw[5 + first] | raw[6 + first] << 8;
  EXPECT_EQ(first, kDriverRegFrameLength);
  EXPECT_EQ(second, kDriverRegFrameLength);
  EXPECT_EQ(length, first + second + 7);
}

}  // namespace
