/*
 * Exercises the processor card from the geometry of its ports down to the bytes that reach an
 * emulated device. The fixture tests attach an emulated card to the controller, call the card
 * object, then compare the device's RAM or flash and the log of sent frames with values worked out
 * by hand. The plain tests need no device: they check the window fitting, the rotation table and
 * the scaler filter taps on their own. The same blocks go either to RAM or to flash, and the flash
 * path adds erasing, write protection and progress reports.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/base/DebugLog.h"
#include "core/base/LibrarySettings.h"
#include "core/base/TextCodec.h"
#include "core/cards/CardTransProcessor.h"
#include "core/cards/RotationData.h"
#include "core/cards/ScalerCoefficients.h"
#include "tests/support/EmulatedCoreTest.h"
#include "tests/support/emulator/EmulatedSendingCard.h"
#include "vantor/Vantor.h"

namespace {

using emu::kEraseSector;
using emu::kFlashWrite;
using emu::kProtectOff;
using emu::kProtectOn;
using emu::kRamWrite;

// These helpers read low byte first and do not check the length, so the caller must have fetched
// enough bytes.
uint32_t U16(const std::vector<uint8_t>& b, size_t at) { return b[at] | b[at + 1] << 8; }
uint32_t U24(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16;
}
// The top byte is widened to unsigned before the shift, since a value of 0x80 or more shifted by
// 24 would not fit a signed int. It takes a pointer so that it serves plain arrays as well as
// vectors.
uint32_t U32(const uint8_t* b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// Records the progress calls in order. The context pointer is the object itself, so it has to
// outlive the call it is passed to.
struct Reported {
  std::vector<std::pair<int, int>> calls;
  static void Callback(int status, int bytes, void* context) {
    static_cast<Reported*>(context)->calls.emplace_back(status, bytes);
  }
};

// Two ports of 960 x 540 side by side; the other entries empty.
struct TwoPorts {
  // Each run gets its own instance because the card code takes the table writable and may snap or
  // pad the entries in place.
  PortArea rects[kPortAreaCount] = {{0, 0, 960, 540}, {960, 0, 1920, 540}};
};

using ProcessorCard = EmulatedCoreTest;

TEST(ProcessorWindow, FitsThePictureIntoTheScalerWindow) {
  CCardTransProcessor card(2, 0);
  {
    TwoPorts layout;
    // Four ports are passed but two are empty; they must not widen the bounds beyond the 1920 x
    // 540 of the real ones.
    const ScalerWindow w = FitScalerWindow(card, 4, layout.rects, 0);
    EXPECT_EQ(w.bounds.left, 0);
    EXPECT_EQ(w.bounds.right, 1920);
    EXPECT_EQ(w.bounds.bottom, 540);
    EXPECT_EQ(w.fitWidth, 1920);
    EXPECT_EQ(w.fitHeight, 540);
  }
  {
    // Wider than the window: cut at 1920.
    PortArea rects[kPortAreaCount] = {{0, 0, 1250, 540}, {1250, 0, 2500, 540}};
    EXPECT_EQ(FitScalerWindow(card, 4, rects, 0).fitWidth, 1920);
  }
  {
    // Turned: 540 wide and 1920 high, the height limited to 1080.
    TwoPorts layout;
    // The 1920 x 540 picture turns into 540 x 1920 and is then cut to 1080 rows. The rotated size
    // is the fitted size with its sides swapped back, 1080 x 540, so the cut shows up there as a
    // width.
    const ScalerWindow w = FitScalerWindow(card, 4, layout.rects, 90);
    EXPECT_EQ(w.bounds.right, 540);
    EXPECT_EQ(w.bounds.bottom, 1080);
    EXPECT_EQ(w.fitWidth, 540);
    EXPECT_EQ(w.fitHeight, 1080);
    EXPECT_EQ(w.rotatedWidth, 1080);
    EXPECT_EQ(w.rotatedHeight, 540);
  }
  {
    // A scaler window offsets the bounds; in wide mode the areas snap their
    // left edge down to 4 and pad their width to 8.
    card.scalerOutX = 100;
    card.scalerOutY = 10;
    PortArea rects[kPortAreaCount] = {{0, 0, 100, 64}, {102, 0, 298, 64}};
    // The second area snaps from 102 to 100, and its width 298 - 100 = 198 is padded to 200,
    // giving a right edge of 300. The bounds ignore that padding: 100 + 298 = 398. The areas stay
    // relative to the picture, without the window offset.
    const ScalerWindow w = FitScalerWindow(card, 4, rects, 0);
    EXPECT_EQ(w.bounds.left, 100);
    EXPECT_EQ(w.bounds.top, 10);
    EXPECT_EQ(w.bounds.right, 398);
    EXPECT_EQ(rects[1].x0, 100);
    EXPECT_EQ(rects[1].x1, 300);
  }
}

// The two-port block, derived by hand: o = 1920 x 540 = 1036800 pixels =
// 4050 units of 256; G = 1920 mod 512 = 384; t = 1927 / 8 x 4 = 960; 8 x 3
// tiles; each port one wide segment of 960 stored as 480; line period
// (2083333.375 - 50000 - (518400 x 3 / 2 + 540 x 24)) / 540 = 2301.
TEST_F(ProcessorCard, TwoPortBlockBytes) {
  emu::EmulatedSendingCard& device = emu::AddEmulatedSendingCard(controller, 0, 2);
  CCardTransProcessor card(2, 0);
  TwoPorts layout;
  // The first line keeps its default row; with the second at row 1, the table has an entry for
  // each of the first two rows.
  std::vector<ImageLineEntry> lines(2);
  lines[1].lineY = 1;
  ASSERT_EQ(card.WriteParamToRam(layout.rects, lines.data(), 2, 0, nullptr, nullptr), 0);
  const std::vector<uint8_t> b = device.fpgaRam.Read(0, 256);
  // Most two-byte numbers here are stored low byte first, such as 0x80 0x07 for 1920, but the unit
  // count 4050 = 0x0FD2 is stored high byte first. The tile rows come from 540 / 240 rounded up to
  // 3, which with 1920 / 240 = 8 columns makes 24 tiles.
  const std::vector<uint8_t> head = {
      0x00, 0x00, 0x00, 0x00, 0x80, 0x07, 0x1C, 0x02,  // bounds, 1920 x 540
      0x0F, 0xD2, 0x02, 0xFF, 0xFF, 0x04,              // units, 255, scaler bits
      0x7F, 0x07, 0x00, 0x00, 0x01,                    // W' - 1, step 1.0
      0x00, 0x00, 0x00, 0x00, 0x1B, 0x02, 0x00, 0x00,  // H' - 1
      0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,        // step 1.0
      0x2B, 0xFF, 0x7F, 0xC0, 0x03, 0x0C, 0xC0,        // columns, stride, rotation
      24,   8,    3,    240,  240,  64,                // tiles
      0x1C, 0x02, 0x01,                                // rh, wide mode
  };
  EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 50), head);
  // Port records take 8 bytes each from offset 50 on: x, y, width and height. Port 1 therefore
  // starts at 58.
  EXPECT_EQ(U16(b, 58), 960u);  // port 1 x
  EXPECT_EQ(U16(b, 62), 960u);  // port 1 width
  EXPECT_EQ(U16(b, 64), 540u);  // port 1 height
  EXPECT_EQ(b[82], 40);
  // A segment list is one count byte and room for five 16-bit widths, 11 bytes in all, so the list
  // of port 1 follows at 83 + 11 = 94. Four such lists end right before the option byte at 127.
  EXPECT_EQ(b[83], 1);
  EXPECT_EQ(U16(b, 84), 480u);
  EXPECT_EQ(b[94], 1);
  EXPECT_EQ(b[127], 0x01);
  // The line period is stored in steps of 8, so 2301 becomes 287 and the remainder is lost.
  EXPECT_EQ(U16(b, 128), 2301u / 8);
  EXPECT_EQ(U16(b, 130), 20u);
  EXPECT_EQ(U16(b, 132), 128u);
  EXPECT_EQ(U32(b.data(), 134), 0x1913FFFFu);
  EXPECT_EQ(b[141], 0xEE);
  // Rotation data: tile (row 1, column 0) starts 240 rows of 1920 down.
  const std::vector<uint8_t> r = device.fpgaRam.Read(0x1000, 512);
  // Starts count in units of two pixels: the second tile begins at pixel 240 and is stored as 120.
  // With 8 tiles to a row, row 1 begins at entry 8, which is byte 32.
  EXPECT_EQ(U32(r.data(), 4), 120u);
  EXPECT_EQ(U32(r.data(), 32), 1920u * 240 / 2);
  EXPECT_EQ(U32(r.data(), 96), 0u);  // 24 entries only
  // The writes: 256 bytes of base data, the look-up table, rotation data.
  std::vector<uint32_t> starts;
  int blockBytes = 0;
  // The first two field bytes of a RAM frame hold the address, so they are taken off the payload
  // count. Only the three known start addresses go into the list, which keeps the follow-up frames
  // of a block out of the order check.
  for (const emu::LoggedFrame* f : Sent(kRamWrite)) {
    const uint32_t at = f->frame.FieldU16(0);
    if (at < 0x1000) blockBytes += static_cast<int>(f->frame.fields.size()) - 2;
    if (at == 0 || at == 0x1800 || at == 0x1000) starts.push_back(at);
  }
  EXPECT_EQ(blockBytes, 256);
  EXPECT_EQ(starts, (std::vector<uint32_t>{0, 0x1800, 0x1000}));
  // Both ports take both lines: outputs 0 and 1 and the row.
  EXPECT_EQ(U32(device.fpgaRam.Read(0x1804, 4).data(), 0), 0x3001u);
}

TEST_F(ProcessorCard, SixPortCardWritesTheLargerBlock) {
  emu::EmulatedSendingCard& device = emu::AddEmulatedSendingCard(controller, 0, 25);
  CCardTransProcessor card(25, 0);
  card.resetCoordinates = 1;
  // With 63 the reset reaches port 1 too, although its area starts at column 320.
  card.resetCoordinatesPort = 63;
  PortArea rects[kPortAreaCount] = {};
  for (int i = 0; i < 6; ++i) rects[i] = PortArea{320 * i, 0, 320 * i + 320, 540};
  ASSERT_EQ(card.WriteParamToRam(rects, nullptr, 0, 0, nullptr, nullptr), 0);
  int blockBytes = 0;
  for (const emu::LoggedFrame* f : Sent(kRamWrite)) {
    if (f->frame.FieldU16(0) < 0x1000) blockBytes += static_cast<int>(f->frame.fields.size()) - 2;
  }
  EXPECT_EQ(blockBytes, 512);
  const std::vector<uint8_t> b = device.fpgaRam.Read(0, 512);
  EXPECT_EQ(U16(b, 58), 0u);  // port 1 at its own origin
  // Ports 4 and 5 keep their place whatever the reset rule says.
  EXPECT_EQ(U16(b, 352), 1280u);
  EXPECT_EQ(U16(b, 356), 320u);
  EXPECT_EQ(U16(b, 360), 1600u);
  EXPECT_EQ(b[368], 1);
  EXPECT_EQ(U16(b, 369), 160u);
  EXPECT_EQ(b[379], 1);
}

// In wide mode a segment holds at most 960 pixels, so five carry 4800 and 5000 is too much. The
// empty log shows that the check comes before the first frame: a refused save has neither lifted
// the write protection nor erased a sector.
TEST_F(ProcessorCard, PortBeyondFiveSegmentsIsRefusedBeforeSending) {
  emu::AddEmulatedSendingCard(controller, 0, 2);
  CCardTransProcessor card(2, 0);
  PortArea rects[kPortAreaCount] = {{0, 0, 5000, 64}};
  EXPECT_EQ(card.WriteParamToRam(rects, nullptr, 0, 0, nullptr, nullptr), VANTOR_INVALID_PARAMETER);
  PortArea again[kPortAreaCount] = {{0, 0, 5000, 64}};
  EXPECT_EQ(card.SaveParamToFlash(again, nullptr, 0, 0, nullptr, nullptr),
            VANTOR_INVALID_PARAMETER);
  EXPECT_TRUE(controller.log().empty());
}

TEST_F(ProcessorCard, SaveSequenceAndAmounts) {
  emu::EmulatedSendingCard& device = emu::AddEmulatedSendingCard(controller, 0, 2);
  CCardTransProcessor card(2, 0);
  TwoPorts layout;
  Reported reported;
  ASSERT_EQ(card.SaveParamToFlash(layout.rects, nullptr, 0, 0, &Reported::Callback, &reported), 0);
  std::vector<uint32_t> erased;
  for (const emu::LoggedFrame* f : Sent(kEraseSector)) erased.push_back(f->frame.FieldU24(0));
  // The sectors are not erased in address order, so code that relies on the sequence must not
  // assume rising addresses.
  const std::vector<uint32_t> expected = {0xC00000, 0xC03000, 0xC04000, 0xC02000, 0xC01000};
  EXPECT_EQ(erased, expected);
  // The look-up table counts with its full 0x4000 bytes, which is 4096 entries of 4 bytes,
  // although no lines were passed. The four amounts add up to 18432, the total that
  // GetParamDataSize announces, so a progress display ends exactly at its maximum.
  const std::vector<std::pair<int, int>> calls = {{0, 512}, {0, 0x4000}, {0, 512}, {0, 1024}};
  EXPECT_EQ(reported.calls, calls);
  int total = 0;
  for (const auto& c : reported.calls) total += c.second;
  EXPECT_EQ(total, card.GetParamDataSize(1, nullptr, 0, nullptr, 0));
  EXPECT_EQ(card.GetParamDataSize(0, nullptr, 0, nullptr, 0), 0);
  // Lifting the protection must be the first frame and restoring it the last, so that all erasing
  // and writing falls between them.
  EXPECT_EQ(controller.log().front().frame.command, kProtectOff);
  EXPECT_EQ(controller.log().back().frame.command, kProtectOn);
  EXPECT_TRUE(device.fpgaFlash.writeProtected());
  EXPECT_EQ(U16(device.fpgaFlash.Read(0xC00000, 8), 4), 1920u);
  // The identity phase of the first scaler set: tap 4 = 4096.
  EXPECT_EQ(U24(device.fpgaFlash.Read(0xC01008, 4), 0), 0x1000u);
}

TEST_F(ProcessorCard, FailedSaveReportsTheFailureAndProtectsAgain) {
  emu::EmulatedSendingCard& device = emu::AddEmulatedSendingCard(controller, 0, 2);
  controller.InjectFault(emu::Fault::WriteFailure, 0, 1, kFlashWrite);
  CCardTransProcessor card(2, 0);
  TwoPorts layout;
  Reported reported;
  // After the first failed flash write no further one is sent, but the remaining pieces are still
  // reported so that a caller counting bytes reaches the total. Protection is restored on this
  // path as well; leaving early would keep the flash writable.
  EXPECT_EQ(card.SaveParamToFlash(layout.rects, nullptr, 0, 0, &Reported::Callback, &reported),
            emu::EmulatedController::kWriteErrorCode);
  // Every piece is still reported, with the failure.
  ASSERT_EQ(reported.calls.size(), 4u);
  for (const auto& c : reported.calls) EXPECT_EQ(c.first, emu::EmulatedController::kWriteErrorCode);
  EXPECT_EQ(Sent(kFlashWrite).size(), 1u);
  EXPECT_EQ(controller.log().back().frame.command, kProtectOn);
  EXPECT_TRUE(device.fpgaFlash.writeProtected());
}

TEST_F(ProcessorCard, FrameRateByType) {
  emu::EmulatedSendingCard& device = emu::AddEmulatedSendingCard(controller, 0, 2);
  CCardTransProcessor counting(2, 0);
  // Low byte first this is 0x028B0B = 166667. The rate follows as 60000000 / (166667 x 6), just
  // under 60.
  const uint8_t n166667[3] = {0x0B, 0x8B, 0x02};
  device.fpgaRam.Write(0x100 + 86, n166667, 3);
  counting.ResetFrameRate();
  EXPECT_FLOAT_EQ(counting.frameRate, 60000000.0f / 1000002.0f);
  const uint8_t zero[3] = {0, 0, 0};
  device.fpgaRam.Write(0x100 + 86, zero, 3);
  // The 30 is set so that the result can be told apart from a kept value: a count of zero gives 60
  // and discards the earlier rate.
  counting.frameRate = 30.0f;
  counting.ResetFrameRate();
  EXPECT_FLOAT_EQ(counting.frameRate, 60.0f);

  // The type given to the card object selects the decoding, here one byte holding the rate itself.
  // Unlike a zero count, a byte out of range, such as 121, leaves the last rate in place.
  CCardTransProcessor byByte(25, 0);
  device.fpgaRam.Set(0x100 + 83, 50);
  byByte.ResetFrameRate();
  EXPECT_FLOAT_EQ(byByte.frameRate, 50.0f);
  device.fpgaRam.Set(0x100 + 83, 121);
  byByte.ResetFrameRate();
  EXPECT_FLOAT_EQ(byByte.frameRate, 50.0f);
}

TEST_F(ProcessorCard, ConfigurationTakesTheOptionBits) {
  emu::EmulatedSendingCard& device = emu::AddEmulatedSendingCard(controller, 0, 2);
  device.fpgaRam.Set(0, 0x34);
  device.fpgaRam.Set(127, 0x56);  // bits 1 and 2 set, code 5
  CCardTransProcessor card(2, 0);
  uint16_t w0 = 0;
  // Output pointers that are not wanted may be null. The option bits end up in the card object
  // even so: 0x56 is 0101 0110 in binary, so the upper four bits give 5.
  ASSERT_EQ(card.GetConf(&w0, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(w0, 0x34);
  EXPECT_EQ(card.optionFlag1, 1);
  EXPECT_EQ(card.optionFlag2, 1);
  EXPECT_EQ(card.optionCode, 5);
}

// A 480 x 480 picture of four 240-pixel tiles, output 480 x 480 (pitch 480):
// each rotation's tile starts, in two-pixel units, derived from its table.
TEST(RotationData, TileStartsForTheFourRotations) {
  // The four tiles in reading order: top left 0, top right 240 / 2 = 120, bottom left 57600,
  // bottom right 57720. At 90 degrees the first output tile is read from b, the top right one.
  const uint32_t a = 0, b = 120, c = 480 * 240 / 2, d = (240 + 480 * 240) / 2;
  const struct {
    int rotation;
    uint32_t entries[4];
  } cases[] = {{0, {a, b, c, d}}, {90, {b, d, a, c}}, {180, {d, c, b, a}}, {270, {c, a, d, b}}};
  for (const auto& k : cases) {
    uint8_t out[kRotationDataBytes];
    ASSERT_TRUE(BuildRotationData(k.rotation, 480, 480, 480, 480, 240, 240, out));
    for (int e = 0; e < 4; ++e) EXPECT_EQ(U32(out, 4 * e), k.entries[e]) << k.rotation << " " << e;
    EXPECT_EQ(U32(out, 16), 0u);
  }
}

TEST(RotationData, RowPitchIsRoundedToEight) {
  uint8_t out[kRotationDataBytes];
  // The picture is one tile wide, so entry 1 is already the second tile row. A pitch of 1000 is a
  // multiple of 8 and stays; 1001 goes up to 1008.
  ASSERT_TRUE(BuildRotationData(0, 240, 480, 1000, 480, 240, 240, out));
  EXPECT_EQ(U32(out, 4), 1000u * 240 / 2);
  ASSERT_TRUE(BuildRotationData(0, 240, 480, 1001, 480, 240, 240, out));
  EXPECT_EQ(U32(out, 4), 1008u * 240 / 2);
}

TEST(RotationData, MoreTilesThanTheBlockHoldsAreRefused) {
  // 4096 x 1080 in 180-pixel tiles: 23 x 6 = 138 entries.
  uint8_t out[kRotationDataBytes];
  // The marker proves that a refused build still clears the block, so the caller is not left with
  // old entries in it.
  out[0] = 0xAA;
  EXPECT_FALSE(BuildRotationData(0, 4096, 1080, 4096, 1080, 180, 180, out));
  EXPECT_EQ(out[0], 0);
  // 16 x 8 tiles fill the block exactly.
  EXPECT_TRUE(BuildRotationData(0, 16 * 180, 8 * 180, 2880, 1440, 180, 180, out));
  // The block holds 512 / 4 = 128 entries, and byte 508 is the last of them: tile column 15 in row
  // 7.
  EXPECT_EQ(U32(out, 508), (15 * 180 + 2880u * 7 * 180) / 2);
}

TEST(ScalerCoefficients, PackingOfTheTellingRows) {
  uint8_t out[kScalerCoefficientBytes];
  // Each word holds two taps, the earlier one in the low half. Horizontal phases take 32 bytes
  // each and fill the first 512; vertical phases follow with 16 bytes each, so vertical phase 8
  // starts at 512 + 8 x 16 = 640.
  BuildScalerCoefficients(1.0f, 1.0f, out);
  // Horizontal phase 0: only tap 4, in the third word.
  EXPECT_EQ(U32(out, 0), 0u);
  EXPECT_EQ(U32(out, 8), 4096u);
  // The symmetric middle phase: its taps, packed two 14-bit values to a word
  // (0x3FFF is -1, 0x3E9A is -358, 0x0941 is 2369).
  const uint32_t phase8[8] = {0x3FFF0000, 0x3E9A0026, 0x09410941, 0x00263E9A, 0x3FFF, 0, 0, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(U32(out, 256 + 4 * i), phase8[i]) << i;
  // Vertical phase 8: 0, -44, 2092, 2092, -44.
  EXPECT_EQ(U32(out, 640), 0x3FD40000u);
  EXPECT_EQ(U32(out, 644), 0x082C082Cu);
  EXPECT_EQ(U32(out, 648), 0x3FD4u);
  EXPECT_EQ(U32(out, 652), 0u);

  BuildScalerCoefficients(4.0f, 3.5f, out);
  EXPECT_EQ(U32(out, 0), 0x00050000u);    // 0, 5
  EXPECT_EQ(U32(out, 4), 0x03EF00B9u);    // 185, 1007
  EXPECT_EQ(U32(out, 512), 0x02960003u);  // 3, 662
  // Sixteen vertical phases end at 512 + 256 = 768, and the rest of the block has to stay zero.
  for (int i = 768; i < kScalerCoefficientBytes; ++i) ASSERT_EQ(out[i], 0) << i;
}

// Every set is an interpolation filter: each phase's taps add up to 4096,
// and phases 0 and 8 are symmetric.
TEST(ScalerCoefficients, EverySetIsAnInterpolationFilter) {
  // Undoes the 14-bit two's complement: from 0x2000 on a value is negative, so 0x3FFF becomes
  // 16383 - 16384 = -1.
  auto tap = [](uint32_t bits) {
    return bits >= 0x2000 ? static_cast<int>(bits) - 0x4000 : static_cast<int>(bits);
  };
  for (float ratio : {1.0f, 1.5f, 2.0f, 3.0f, 4.0f}) {
    uint8_t out[kScalerCoefficientBytes];
    BuildScalerCoefficients(ratio, ratio, out);
    for (int phase = 0; phase < 16; ++phase) {
      int h[9];
      for (int pair = 0; pair < 4; ++pair) {
        const uint32_t word = U32(out, 32 * phase + 4 * pair);
        h[2 * pair] = tap(word & 0xFFFF);
        h[2 * pair + 1] = tap(word >> 16);
      }
      // Nine horizontal taps do not divide into pairs, so the last one stands alone in the fifth
      // word; the fifth vertical tap does the same in the third.
      h[8] = tap(U32(out, 32 * phase + 16));
      int v[5];
      for (int pair = 0; pair < 2; ++pair) {
        const uint32_t word = U32(out, 512 + 16 * phase + 4 * pair);
        v[2 * pair] = tap(word & 0xFFFF);
        v[2 * pair + 1] = tap(word >> 16);
      }
      v[4] = tap(U32(out, 512 + 16 * phase + 8));
      int hs = 0, vs = 0;
      for (int t : h) hs += t;
      for (int t : v) vs += t;
      // A sum of 4096 is a gain of 1, which keeps flat areas at their level. A tap changed by hand
      // needs another one changed to balance it.
      EXPECT_EQ(hs, 4096) << ratio << " " << phase;
      EXPECT_EQ(vs, 4096) << ratio << " " << phase;
      if (phase == 0) {
        for (int k = 0; k < 4; ++k) EXPECT_EQ(h[k], h[8 - k]) << ratio;
        EXPECT_EQ(v[0], v[4]) << ratio;
        EXPECT_EQ(v[1], v[3]) << ratio;
      }
      // Phase 8 lies halfway between two samples, so the mirror axis moves between taps 4 and 5 (2
      // and 3 vertically). The first tap has no partner then and is left out of the comparison.
      if (phase == 8) {
        for (int k = 1; k < 5; ++k) EXPECT_EQ(h[k], h[9 - k]) << ratio;
        EXPECT_EQ(v[1], v[4]) << ratio;
        EXPECT_EQ(v[2], v[3]) << ratio;
      }
    }
  }
}

TEST_F(ProcessorCard, RamWriteDumpsItsFourBlocks) {
  emu::AddEmulatedSendingCard(controller, 0, 2);
  Settings().revDataToFile = 1;
  CCardTransProcessor card(2, 0);
  TwoPorts layout;
  ASSERT_EQ(card.WriteParamToRam(layout.rects, nullptr, 0, 0, nullptr, nullptr), 0);
  const std::string dump = TempDir::Read(temp.Path() + "/state/QelRyx/dump/" + kDumpLogFile);
  size_t at = 0;
  for (const char* title :
       {"\nbase data\n", "img lut data\n", "scaler data\n", "rotation data\n"}) {
    // Each search starts at the previous hit, so the titles must appear in this order and not just
    // somewhere in the dump.
    const size_t found = dump.find(Utf8ToUtf16LeBytes(title), at);
    ASSERT_NE(found, std::string::npos) << title;
    at = found;
  }
}

}  // namespace
