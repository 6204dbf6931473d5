// The parameter and table images: a save and read-back through an emulated
// card's flash, the bytes of a known record, and the rules of the reader
// (frame-rate range, irregular fields, table formats, all or nothing).
#include "core/blocks/ParamImage.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/base/LibrarySettings.h"
#include "core/cards/CardMemoryMap.h"
#include "core/model/DisplayObject.h"
#include "core/protocol/ChunkedAccess.h"
#include "core/settings/RecordFields.h"
#include "tests/support/EmulatedCoreTest.h"

namespace {

// Every entry of every field a value of its own (small and positive).
template <typename Record>
Record Scrambled(std::span<const RecordField> fields, int seed) {
  Record r;
  // Defaults go in first so that a field missing from the list still has a definite value; the
  // round-trip test compares whole records.
  r.SetDefaults();
  int k = seed;
  for (const RecordField& f : fields) {
    // Values run from 1 to 120. As 37 shares no factor with 120, a value comes back only after 120
    // entries, so swapped or shifted neighbours show up. Seed 3 starts at (3 x 37 + 11) mod 120 +
    // 1 = 3.
    for (int i = 0; i < f.count; ++i) SetFieldValue(&r, f, i, (k++ * 37 + 11) % 120 + 1);
  }
  return r;
}

StructBoardParam ScrambledBoard(int multiFormat) {
  auto b = Scrambled<StructBoardParam>(BoardParamFields(), 3);
  // The scrambled value is replaced because this field decides how much of each light order the
  // table image carries.
  b.bMultiFormat = static_cast<uint8_t>(multiFormat);
  return b;
}

StructDispParam ScrambledDisp() {
  auto d = Scrambled<StructDispParam>(DispParamFields(), 5);
  // The two flags get opposite values, so an exchange of their bits is noticed.
  d.bFadeIn = 0;  // stored as single bits
  d.bDClkCopy = 1;
  // Must be set: from an image without it the reader leaves the caller's irregular port fields
  // alone, and the round trip would not compare equal.
  d.bIrregular = 1;
  return d;
}

// One emulated receiving card at address 0, 0, 0, where the reads of these tests look, and a pair
// of default records standing for the caller's.
class ParamImages : public EmulatedCoreTest {
 protected:
  void SetUp() override {
    EmulatedCoreTest::SetUp();
    card = &controller.AddReceivingCard(0, 0, 0);
    card->flash.SetWriteProtected(false);
    board.SetDefaults();
    disp.SetDefaults();
  }

  // Both images of the records in the card's flash, as a save leaves them.
  void Store(const StructBoardParam& b, const StructDispParam& d) {
    // One buffer serves both images in turn, so the parameter image has to be in flash before the
    // table image is built over it.
    uint8_t image[kFlashRecordSize];
    BuildParamImage(b, d, ImageSettings{Settings().srcFrameRate, Settings().lightOrderProcFront},
                    image);
    card->flash.raw().Write(CardFlash::kParamImage, image, sizeof image);
    BuildTableImage(b, image);
    card->flash.raw().Write(CardFlash::kTableImage, image, sizeof image);
  }

  // Borrowed from the controller, which hands it out by reference.
  emu::ReceivingCard* card = nullptr;
  StructBoardParam board;
  StructDispParam disp;
};

TEST_F(ParamImages, SavedRecordsReadBackInEveryFieldTheImagesCarry) {
  for (int multiFormat : {0, 1}) {
    // Erasing both images for each format keeps the second pass from reading back what the first
    // one saved.
    card->flash.raw().Fill(CardFlash::kParamImage, 2 * kFlashRecordSize, 0xFF);
    DisplayObject* d = Vantor_CreateDisplay(ctx);
    StructBoardParam saved = ScrambledBoard(multiFormat);
    const StructDispParam savedDisp = ScrambledDisp();
    *d->boardParams[0] = saved;
    *d->dispParams[0] = savedDisp;
    Settings().srcFrameRate = 75.5f;
    Settings().lightOrderProcFront = 1;
    CardTiming timing;
    ASSERT_EQ(
        SaveParamImageToFlash(*d->Card(0, 0), *d, AddressMode::OneCard, timing, nullptr, nullptr),
        0);
    // The settings move away from the saved 75.5 and 1, so finding those values after the read
    // proves they came from the flash.
    Settings().srcFrameRate = 60.0f;
    Settings().lightOrderProcFront = 0;

    StructBoardParam back;
    StructDispParam backDisp;
    back.SetDefaults();
    backDisp.SetDefaults();
    // The table image has no room for the last four entries. The marker shows that the reader
    // leaves them as the caller had them.
    for (int i = 1020; i < 1024; ++i) back.tbl_JumpOrder_B[i] = 0x5A;
    StructBoardParam expected = saved;
    for (int i = 1020; i < 1024; ++i) expected.tbl_JumpOrder_B[i] = 0x5A;
    // One light order travels whole, or the first halves of both.
    for (int i = multiFormat ? 512 : 0; i < 1024; ++i) {
      // Runs before the read, while back still holds its defaults. With format 0 the whole second
      // light order stays the caller's; with format 1 entries 512 to 1023 of both do, since two
      // halves of 512 two-byte entries fill the same 2048 bytes as one full order.
      expected.tbl_LightOrder_B[i] = back.tbl_LightOrder_B[i];
      if (multiFormat) expected.tbl_LightOrder[i] = back.tbl_LightOrder[i];
    }
    ASSERT_EQ(Vantor_ReadDispParamFromRev(ctx, 0, 0, 0, &back, &backDisp), 0);
    EXPECT_TRUE(back == expected) << "format " << multiFormat;
    EXPECT_TRUE(backDisp == savedDisp) << "format " << multiFormat;
    EXPECT_EQ(Settings().srcFrameRate, 75.5f);
    EXPECT_EQ(Settings().lightOrderProcFront, 1);
    Vantor_DestroyDisplay(ctx, d);
  }
}

TEST_F(ParamImages, ImageBytesOfTheDefaultRecords) {
  uint8_t p[kFlashRecordSize];
  // Each byte of these numbers differs, so the checks below fix the byte order as low byte first.
  disp.nCardWidth = 0x0123;
  disp.nGray = 0x01020304;
  disp.bDClkCopy = 1;
  board.icType = 0x0A0B;
  board.tbl_ScanOrder[1] = 0x44;
  BuildParamImage(board, disp, ImageSettings{60.0f, 7}, p);
  EXPECT_EQ(p[3], 100);  // uBright
  EXPECT_EQ(p[12], 3);   // DCLK copy x 2 + fade-in
  EXPECT_EQ(std::vector<uint8_t>(p + 18, p + 20), (std::vector<uint8_t>{0x23, 0x01}));
  EXPECT_EQ(std::vector<uint8_t>(p + 26, p + 30), (std::vector<uint8_t>{4, 3, 2, 1}));
  // 60.0f is 0x42700000, stored low byte first. The light order setting of 7 is stored as 1, a
  // plain flag.
  EXPECT_EQ(std::vector<uint8_t>(p + 52, p + 57), (std::vector<uint8_t>{0, 0, 0x70, 0x42, 1}));
  EXPECT_EQ(std::vector<uint8_t>(p + 2066, p + 2068), (std::vector<uint8_t>{0x0B, 0x0A}));
  EXPECT_EQ(p[2561], 0x44);
  EXPECT_EQ(p[66], 0);  // unlisted
  // Byte 4091 names the format of the table image; 1 is the current one.
  EXPECT_EQ(p[4091], 1);
  // The CRC covers all bytes before it, the format byte included, and follows them directly.
  const uint32_t crc = static_cast<uint32_t>(crc32(0L, p, kFlashRecordData));
  EXPECT_EQ(std::memcmp(p + kFlashRecordData, &crc, 4), 0);

  uint8_t t[kFlashRecordSize];
  board.tbl_LightOrder[1] = 0x0302;
  board.tbl_JumpOrder_B[1019] = 9;
  BuildTableImage(board, t);
  EXPECT_EQ(std::vector<uint8_t>(t + 2, t + 4), (std::vector<uint8_t>{0x02, 0x03}));
  // The light order takes bytes 0 to 2047, two per entry; the jump order starts at 2048 with its
  // default 0xFF, and the second jump order at 3072.
  EXPECT_EQ(t[2048], 0xFF);
  EXPECT_EQ(t[3072 + 1019], 9);
}

TEST_F(ParamImages, ReaderHoldsTheFrameRateAndKeepsIrregularFieldsOfARegularImage) {
  struct Case {
    float stored, expected;
  };
  // The reader holds the rate to 10..120. NaN compares false with either limit, so a test for
  // "below 10" alone would let it through; it has to end as 10.
  for (const Case& c :
       {Case{5.0f, 10.0f}, Case{300.0f, 120.0f}, Case{50.0f, 50.0f}, Case{std::nanf(""), 10.0f}}) {
    uint8_t p[kFlashRecordSize], t[kFlashRecordSize];
    BuildParamImage(board, disp, ImageSettings{c.stored, 0}, p);
    BuildTableImage(board, t);
    ImageSettings s;
    ASSERT_EQ(ApplyParamImages(p, t, board, disp, s), 0);
    EXPECT_EQ(s.srcFrameRate, c.expected) << c.stored;
  }
  StructDispParam stored = disp;
  stored.bIrregular = 0;
  stored.nPortCntOfIrregular = 9;
  stored.nPortNumH_Irregular = 3;
  stored.tblPortsCoor[5] = 77;
  stored.uBright = 12;
  uint8_t p[kFlashRecordSize], t[kFlashRecordSize];
  BuildParamImage(board, stored, ImageSettings{}, p);
  BuildTableImage(board, t);
  // The caller's irregular values differ from the stored ones (1 against 9, 2 against 3), so the
  // checks can tell which side won. The flag itself and ordinary fields such as the brightness
  // still come from the image.
  disp.bIrregular = 1;
  disp.nPortCntOfIrregular = 1;
  disp.nPortNumH_Irregular = 2;
  ImageSettings s;
  ASSERT_EQ(ApplyParamImages(p, t, board, disp, s), 0);
  EXPECT_EQ(disp.uBright, 12);
  EXPECT_EQ(disp.bIrregular, 0);
  EXPECT_EQ(disp.nPortCntOfIrregular, 1);
  EXPECT_EQ(disp.nPortNumH_Irregular, 2);
  EXPECT_EQ(disp.tblPortsCoor[5], 0);
}

TEST_F(ParamImages, TableFormatsOtherThanTheCurrentOne) {
  // The table image's first 2048 bytes hold 0, 3, 6, ... (mod 256).
  uint8_t p[kFlashRecordSize], t[kFlashRecordSize] = {};
  for (int i = 0; i < 2048; ++i) t[i] = static_cast<uint8_t>(3 * i);
  SealFlashRecord(t);
  for (int format : {0, 2}) {
    StructBoardParam b;
    b.SetDefaults();
    BuildParamImage(b, disp, ImageSettings{}, p);
    p[4091] = static_cast<uint8_t>(format);
    // Changing the format byte breaks the CRC, and an unsealed image would be refused before its
    // format mattered.
    SealFlashRecord(p);
    ImageSettings s;
    ASSERT_EQ(ApplyParamImages(p, t, b, disp, s), 0);
    // Format 0 widens the bytes into the light order; others leave it.
    EXPECT_EQ(b.tbl_LightOrder[700], format == 0 ? static_cast<uint8_t>(2100) : 700) << format;
    EXPECT_EQ(b.tbl_LightOrder_B[700], 700) << format;
    // Byte 700 holds 2100 mod 256 = 52. The second jump order reads from byte 1024 on, so its
    // entry 1023 is byte 2047, which holds 6141 mod 256 = 253.
    EXPECT_EQ(b.tbl_JumpOrder[700], static_cast<uint8_t>(2100)) << format;
    EXPECT_EQ(b.tbl_JumpOrder_B[1023], static_cast<uint8_t>(3 * 2047)) << format;
  }
}

TEST_F(ParamImages, AnyFailureLeavesRecordsAndLibrarySettingsAsTheyWere) {
  // The parameter image is read first, in kFlashRecordSize / chunk reads. Counting from 0, the
  // read with that index is the first one of the table image.
  const int chunk = FlashReadChunk(static_cast<int>(FrameObject::ReceivingCard));
  struct Case {
    const char* what;
    uint32_t damagedAt;  // 0: none
    int failingRead;     // index of the first failing flash read; -1: none
    int result;
  };
  const Case cases[] = {
      {"blank card", 0, -1, 55},
      {"table image CRC", CardFlash::kTableImage + 100, -1, 55},
      {"parameter image CRC", CardFlash::kParamImage + 7, -1, 55},
      {"table image read fails", 0, kFlashRecordSize / chunk, 4321},
  };
  for (const Case& c : cases) {
    // The blank card case stops here: flash full of 0xFF fails the CRC check, which gives 55.
    card->flash.raw().Fill(CardFlash::kParamImage, 2 * kFlashRecordSize, 0xFF);
    if (c.damagedAt != 0 || c.failingRead >= 0) {
      Store(ScrambledBoard(0), ScrambledDisp());
      Settings().srcFrameRate = 33.0f;  // stored with the images
    }
    // A single flipped bit is enough to spoil the CRC of the image it lies in.
    if (c.damagedAt) card->flash.raw().Set(c.damagedAt, card->flash.raw().Get(c.damagedAt) ^ 1);
    controller.ClearFaults();
    if (c.failingRead >= 0) {
      controller.InjectFault(emu::Fault::TransportError, c.failingRead, 2, emu::kFlashRead, 4321);
    }
    Settings().srcFrameRate = 60.0f;
    Settings().lightOrderProcFront = 0;
    StructBoardParam b = board;
    StructDispParam d = disp;
    EXPECT_EQ(Vantor_ReadDispParamFromRev(ctx, 0, 0, 0, &b, &d), c.result) << c.what;
    // In two of the cases the parameter image is good and only the table image fails, so the
    // reader may apply nothing until both have been read and checked.
    EXPECT_TRUE(b == board) << c.what;
    EXPECT_TRUE(d == disp) << c.what;
    EXPECT_EQ(Settings().srcFrameRate, 60.0f) << c.what;
  }
}

TEST_F(ParamImages, ReadWithoutContextSendsNothing) {
  // The missing context is refused with 7 before any traffic, hence the empty log.
  EXPECT_EQ(Vantor_ReadDispParamFromRev(nullptr, 0, 0, 0, &board, &disp), 7);
  EXPECT_TRUE(controller.log().empty());
}

}  // namespace
