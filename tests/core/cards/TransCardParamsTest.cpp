/*
 * Checks how the Easy, General and base sending cards turn port areas and picture lines into a
 * parameter block and a line table, and where these go in RAM and flash. Many tests take
 * TwoPortLayout as input and the ExpectTwoPort helpers hold its answer worked out by hand, so a
 * change to the layout must be carried into the helpers. CommandsAndAddresses reduces the
 * controller log to a list of steps. A flash save runs protect off, erase, write, protect on, and
 * must end with protect on even after an error. Loops over types, scripts or faults attach a local
 * controller per pass, so that log and memory start afresh.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/base/DebugLog.h"
#include "core/base/LibrarySettings.h"
#include "core/base/TextCodec.h"
#include "core/cards/CardTransBase.h"
#include "core/cards/CardTransEasy.h"
#include "core/cards/CardTransGeneral.h"
#include "core/cards/GeneralReceiverScripts.h"
#include "tests/support/EmulatedCoreTest.h"
#include "tests/support/emulator/EmulatedSendingCard.h"
#include "vantor/Vantor.h"

namespace {

using emu::kEraseSector;
using emu::kFlashWrite;
using emu::kProtectOff;
using emu::kProtectOn;
using emu::kRamWrite;
// Left and top lie beyond right and bottom, so such an area covers no pixel and cannot widen
// bounds that are taken as a minimum and a maximum.
constexpr PortArea kNoCards{0xFFFF, 0xFFFF, 0, 0};

uint32_t U16(const std::vector<uint8_t>& b, size_t at) { return b[at] | b[at + 1] << 8; }
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  // The top byte is cast before the shift: promoted to int, a value of 0x80 or more shifted by 24
  // would not fit into the positive range.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// Keeps one entry per reported step, in order, so that a test can check the status and the size
// that came with it. Its address goes in as the context pointer.
struct Reported {
  std::vector<std::pair<int, int>> calls;
  static void Callback(int status, int bytes, void* context) {
    static_cast<Reported*>(context)->calls.emplace_back(status, bytes);
  }
};

// Two ports side by side, 128 x 4 each (grown to 128 x 16), and four
// picture lines that both ports need.
struct TwoPortLayout {
  PortArea rects[kPortAreaCount] = {{0, 0, 128, 4}, {128, 0, 256, 4}};
  std::vector<ImageLineEntry> lines;
  TwoPortLayout() {
    for (int16_t y = 0; y < 4; ++y) {
      ImageLineEntry e;
      e.lineY = y;
      e.portMask = 0x3;
      lines.push_back(e);
    }
    for (int i = 2; i < kPortAreaCount; ++i) rects[i] = kNoCards;
  }
  int count() const { return static_cast<int>(lines.size()); }
};

class TransCardParams : public EmulatedCoreTest {
 protected:
  std::vector<std::pair<int, uint32_t>> CommandsAndAddresses() const {
    std::vector<std::pair<int, uint32_t>> out;
    for (const emu::LoggedFrame& f : controller.log()) {
      const uint8_t c = f.frame.command;
      // The commands tested first carry a 24-bit address and the RAM write a 16-bit one, so
      // reading the wrong width would mix up address and data. Other commands, such as protect on
      // and off, are listed with address 0.
      const uint32_t address = (c == kFlashWrite || c == kEraseSector || c == 13)
                                   ? f.frame.FieldU24(0)
                                   : (c == kRamWrite ? f.frame.FieldU16(0) : 0);
      out.emplace_back(c, address);
    }
    return out;
  }
};

// The Easy block of the two-port layout, derived by hand: bounds 0, 0,
// 256 x 16; each port one 128-pixel segment; line period (2083333.375 -
// 50000 - (2048 x 3 + 16 x 24)) / 16 = 126675, stored / 8.
void ExpectTwoPortEasyBlock(const std::vector<uint8_t>& b) {
  EXPECT_EQ(U16(b, 4), 256u);
  EXPECT_EQ(U16(b, 6), 16u);
  EXPECT_EQ(b[8], 0);
  EXPECT_EQ(U16(b, 9), 2047u);
  EXPECT_EQ(U16(b, 11), 255u);
  EXPECT_EQ(U16(b, 16), 128u);
  // Port records of 8 bytes start at byte 19 and hold x, y, width and height. Port 1 is therefore
  // at 27, and its height is the grown 16, not the 4 of the input.
  EXPECT_EQ(U16(b, 27), 128u);  // port 1 x
  EXPECT_EQ(U16(b, 31), 128u);  // port 1 width
  EXPECT_EQ(U16(b, 33), 16u);   // port 1 height
  // The segment count of port 0, followed by the width of its segment at 68. The count of port 1
  // comes 11 bytes later, at 78.
  EXPECT_EQ(b[67], 1);
  EXPECT_EQ(U16(b, 68), 128u);
  EXPECT_EQ(b[78], 1);
  // Both divisions drop the fraction: 2026805.375 / 16 becomes 126675, and that / 8 becomes 15834.
  EXPECT_EQ(U16(b, 134), 126675u / 8);
  EXPECT_EQ(b[140], 0xFF);
}

// Both ports take every line: outputs 0 and 1 (0x3 << 12) and the row.
void ExpectTwoPortTable(const std::vector<uint8_t>& t) {
  // An entry has 4 bytes, low byte first: row 2 is 0x3002, stored as 02 30 00 00.
  for (uint32_t row = 0; row < 4; ++row) EXPECT_EQ(U32(t, 4 * row), 0x3000u + row);
}

TEST_F(TransCardParams, EasyWritesBaseDataAndTableToRam) {
  emu::EmulatedSendingCard& device = emu::AddEmulatedSendingCard(controller, 0, 16);
  CCardTransEasy card(16, 0);
  TwoPortLayout layout;
  ASSERT_EQ(
      card.WriteParamToRam(layout.rects, layout.lines.data(), layout.count(), 0, nullptr, nullptr),
      0);
  const std::vector<std::pair<int, uint32_t>> expected = {{kRamWrite, 0}, {kRamWrite, 0x1800}};
  EXPECT_EQ(CommandsAndAddresses(), expected);
  // The two extra bytes are the 16-bit RAM address in front of the data. The table after it is 4
  // lines of 4 bytes.
  EXPECT_EQ(controller.log()[0].frame.fields.size(), 2u + 256);
  EXPECT_EQ(controller.log()[1].frame.fields.size(), 2u + 16);
  ExpectTwoPortEasyBlock(device.fpgaRam.Read(0, 256));
  ExpectTwoPortTable(device.fpgaRam.Read(0x1800, 16));
}

TEST_F(TransCardParams, RamWriteDumpsBlockAndTableWhenAsked) {
  emu::AddEmulatedSendingCard(controller, 0, 16);
  Settings().revDataToFile = 1;
  CCardTransEasy card(16, 0);
  TwoPortLayout layout;
  ASSERT_EQ(
      card.WriteParamToRam(layout.rects, layout.lines.data(), layout.count(), 0, nullptr, nullptr),
      0);
  // The file is UTF-16LE text, so the expected strings are converted before the search. The
  // numbers are dumped bytewise: the width 256 is 0x0100 and appears as 00 01, the height 16 as 10
  // 00.
  const std::string dump = TempDir::Read(temp.Path() + "/state/QelRyx/dump/" + kDumpLogFile);
  // Bounds 0, 0, 256 x 16; the first table entry 0x3000, low byte first.
  const std::string block = Utf8ToUtf16LeBytes("\nbase data\n00 00 00 00 00 01 10 00   ");
  const std::string table = Utf8ToUtf16LeBytes("img lut data\n00 30 00 00 01 30 00 00   ");
  EXPECT_NE(dump.find(block), std::string::npos);
  EXPECT_NE(dump.find(table), std::string::npos);
}

// The larger block goes out as two frames of 256 bytes, at 0 and 256. The table keeps its place at
// 0x1800, clear of both.
TEST_F(TransCardParams, CardsWithMoreThanFourPortsWrite512Bytes) {
  emu::AddEmulatedSendingCard(controller, 0, 25);
  CCardTransBase card(25, 0);
  TwoPortLayout layout;
  ASSERT_EQ(
      card.WriteParamToRam(layout.rects, layout.lines.data(), layout.count(), 0, nullptr, nullptr),
      0);
  const std::vector<std::pair<int, uint32_t>> expected = {
      {kRamWrite, 0}, {kRamWrite, 256}, {kRamWrite, 0x1800}};
  EXPECT_EQ(CommandsAndAddresses(), expected);
}

// The flash copy of the block is longer than the one in RAM: two writes of 256 bytes. Both table
// sectors are erased although four lines need just 16 bytes, since rows of an older, longer table
// could otherwise remain behind the new ones.
TEST_F(TransCardParams, EasySavesToFlashAndReadsBack) {
  emu::EmulatedSendingCard& device = emu::AddEmulatedSendingCard(controller, 0, 16);
  CCardTransEasy card(16, 0);
  TwoPortLayout layout;
  Reported reported;
  ASSERT_EQ(card.SaveParamToFlash(layout.rects, layout.lines.data(), layout.count(), 0,
                                  &Reported::Callback, &reported),
            0);
  const std::vector<std::pair<int, uint32_t>> expected = {
      {kProtectOff, 0},        {kEraseSector, 0x200000}, {kFlashWrite, 0x200000},
      {kFlashWrite, 0x200100}, {kEraseSector, 0x203000}, {kEraseSector, 0x204000},
      {kFlashWrite, 0x203000}, {kProtectOn, 0},
  };
  EXPECT_EQ(CommandsAndAddresses(), expected);
  // The table step reports 0x4000 for a table of 16 bytes, so the figure serves as a measure of
  // progress and not as a count of the data sent.
  EXPECT_EQ(reported.calls, (std::vector<std::pair<int, int>>{{0, 512}, {0, 0x4000}}));
  ExpectTwoPortEasyBlock(device.fpgaFlash.Read(0x200000, 256));
  ExpectTwoPortTable(device.fpgaFlash.Read(0x203000, 16));
  EXPECT_TRUE(device.fpgaFlash.writeProtected());
}

TEST_F(TransCardParams, ALargeTableIsSavedOverErasedSectorsOnly) {
  emu::EmulatedSendingCard& device = emu::AddEmulatedSendingCard(controller, 0, 16);
  CCardTransEasy card(16, 0);
  // One port of 3000 rows: 3000 entries, 12000 bytes from 0x203000, past the
  // two sectors the table's place holds.
  auto save = [&](int16_t firstRow) {
    PortArea rects[kPortAreaCount] = {{0, 0, 64, 3000}, {0, 0, 64, 3000}};
    std::vector<ImageLineEntry> lines(3000);
    // Moving the rows by one makes the second table differ from the first in each entry. A flash
    // write can clear bits but not set them, so a sector that was not erased would keep a mixture
    // of both tables.
    for (int i = 0; i < 3000; ++i) lines[i].lineY = static_cast<int16_t>(firstRow + i);
    return card.SaveParamToFlash(rects, lines.data(), 3000, 0, nullptr, nullptr);
  };
  ASSERT_EQ(save(0), 0);
  controller.ClearLog();
  ASSERT_EQ(save(1), 0);
  std::vector<uint32_t> erased;
  for (const emu::LoggedFrame* f : controller.FramesWithCommand(kEraseSector)) {
    erased.push_back(f->frame.FieldU24(0));
  }
  // 12000 bytes from 0x203000 reach up to 0x205EDF, so a third sector has to be erased besides the
  // two that are erased for a small table.
  EXPECT_EQ(erased, (std::vector<uint32_t>{0x200000, 0x203000, 0x204000, 0x205000}));
  // The second save's rows 1..2999 read back, also in the third sector.
  const std::vector<uint8_t> table = device.fpgaFlash.Read(0x203000, 12000);
  int wrong = 0;
  // The last line asks for row 3000, which is outside the area, so 2999 entries are compared. Rows
  // stay below 0x1000 and do not run into the output bits 0x3000. Counting the mismatches gives
  // one failure message instead of thousands.
  for (uint32_t i = 0; i < 2999; ++i) wrong += U32(table, 4 * i) != 0x3000u + i + 1;
  EXPECT_EQ(wrong, 0);
}

TEST_F(TransCardParams, HighFlashRegionForSomeTypes) {
  // These types keep their block at 0xC00000, where type 16 uses 0x200000. The number of erases is
  // the same as in the Easy save: one sector for the block and two for the table.
  for (int type : {17, 288}) {
    emu::EmulatedController local;
    local.Attach(ctx, 0);
    emu::AddEmulatedSendingCard(local, 0, type);
    CCardTransBase card(type, 0);
    TwoPortLayout layout;
    ASSERT_EQ(card.SaveParamToFlash(layout.rects, layout.lines.data(), layout.count(), 0, nullptr,
                                    nullptr),
              0);
    const auto erases = local.FramesWithCommand(kEraseSector);
    ASSERT_EQ(erases.size(), 3u);
    EXPECT_EQ(erases[0]->frame.FieldU24(0), 0xC00000u) << type;
  }
}

TEST_F(TransCardParams, FailedSaveStopsReportsAndProtectsTheFlashAgain) {
  emu::EmulatedSendingCard& device = emu::AddEmulatedSendingCard(controller, 0, 16);
  // The first erase fails, so no write follows. Both steps are still reported, with the error code
  // and their full sizes 512 and 0x4000, so a callback has to look at the status before it counts
  // the bytes.
  controller.InjectFault(emu::Fault::WriteFailure, 0, 1, kEraseSector);
  CCardTransEasy card(16, 0);
  TwoPortLayout layout;
  Reported reported;
  EXPECT_EQ(card.SaveParamToFlash(layout.rects, layout.lines.data(), layout.count(), 0,
                                  &Reported::Callback, &reported),
            emu::EmulatedController::kWriteErrorCode);
  const std::vector<std::pair<int, uint32_t>> expected = {
      {kProtectOff, 0}, {kEraseSector, 0x200000}, {kProtectOn, 0}};
  EXPECT_EQ(CommandsAndAddresses(), expected);
  const int code = emu::EmulatedController::kWriteErrorCode;
  EXPECT_EQ(reported.calls, (std::vector<std::pair<int, int>>{{code, 512}, {code, 0x4000}}));
  EXPECT_TRUE(device.fpgaFlash.writeProtected());
}

TEST_F(TransCardParams, APortTooWideForItsSegmentListIsRefusedBeforeSending) {
  emu::AddEmulatedSendingCard(controller, 0, 16);
  CCardTransEasy card(16, 0);
  TwoPortLayout layout;
  // One port that is too wide refuses the whole layout, although port 1 is still good. The RAM and
  // the flash route are both tried before the log is checked, so neither of them may send a frame,
  // not even a protect-off.
  layout.rects[0] = PortArea{0, 0, 2404, 16};
  EXPECT_EQ(
      card.WriteParamToRam(layout.rects, layout.lines.data(), layout.count(), 0, nullptr, nullptr),
      VANTOR_INVALID_PARAMETER);
  EXPECT_EQ(
      card.SaveParamToFlash(layout.rects, layout.lines.data(), layout.count(), 0, nullptr, nullptr),
      VANTOR_INVALID_PARAMETER);
  EXPECT_TRUE(controller.log().empty());
}

TEST_F(TransCardParams, PortLayoutShowsTheSamePictureOnEveryPort) {
  emu::EmulatedSendingCard& device = emu::AddEmulatedSendingCard(controller, 0, 16);
  CCardTransEasy card(16, 0);
  card.imageEnable = 0;
  std::vector<ImageLineEntry> lines(1);
  lines[0].lineY = 3;
  // Each port gets the area 0, 0, 256 x 16, so ports 0 and 1 both start at x 0 instead of sharing
  // the width. The call also changes the card object: it turns imageEnable back on and sets the
  // two reset fields.
  ASSERT_EQ(card.WritePortLayout(256, 16, lines.data(), 1), 0);
  EXPECT_EQ(card.imageEnable, 1);
  EXPECT_EQ(card.resetCoordinates, 1);
  EXPECT_EQ(card.resetCoordinatesPort, 63);
  const std::vector<uint8_t> b = device.fpgaRam.Read(0, 256);
  for (size_t port = 0; port < 2; ++port) {
    EXPECT_EQ(U16(b, 19 + 8 * port), 0u);
    EXPECT_EQ(U16(b, 23 + 8 * port), 256u);
  }
  // One line needed by both ports, row 3 of their own area.
  EXPECT_EQ(U32(device.fpgaRam.Read(0x1800, 4), 0), 0x3003u);
}

// ---- General card ----

TEST_F(TransCardParams, GeneralResolutionThroughItsReceiverScripts) {
  // A fresh controller and card for each script make sure that the size read back cannot come from
  // the previous pass.
  for (int i = 0; i < kReceiverScriptCount; ++i) {
    const ReceiverScriptSize size = ReceiverScriptSizes()[i];
    emu::EmulatedController local;
    local.Attach(ctx, 0);
    emu::EmulatedSendingCard& device = emu::AddEmulatedSendingCard(local, 0, 1);
    CCardTransGeneral card(1, 0);
    ASSERT_EQ(card.SetCardResolution(size.width, size.height, 50), 0);
    EXPECT_TRUE(device.fpgaFlash.writeProtected());
    // The script is kept twice: in RAM at 0x100 and in flash at 0x701000. The flash copy lies one
    // 4 KiB sector above the parameters at 0x700000, so erasing those leaves it intact.
    EXPECT_EQ(device.fpgaRam.Read(0x100, 512), device.fpgaFlash.Read(0x701000, 512));
    int w = 0, h = 0, r = 0;
    ASSERT_EQ(card.GetCardResolution(&w, &h, &r), 0);
    EXPECT_EQ(w, size.width);
    EXPECT_EQ(h, size.height);
    // 50 was requested, yet 60 is read back: the rate argument does not show in what this card
    // reports.
    EXPECT_EQ(r, 60);
  }
}

TEST_F(TransCardParams, GeneralScriptsLoadAnIdentificationBlock) {
  const uint8_t* script = GeneralReceiverScript(1920, 1080);
  ASSERT_NE(script, nullptr);
  // Three set-up records, then 128 writes to register 3 of page 0x70.
  uint8_t block[128];
  unsigned sum = 0;
  for (int i = 0; i < 128; ++i) {
    // A record is value, register, page. The three set-up records fill bytes 0 to 8, so the values
    // are taken from script[9], script[12] and so on up to script[390].
    const uint8_t* record = script + 3 * (3 + i);
    EXPECT_EQ(record[1], 3);
    EXPECT_EQ(record[2], 0x70);
    block[i] = record[0];
    sum += record[0];
  }
  EXPECT_EQ(block[0], 0x00);
  EXPECT_EQ(block[1], 0xFF);
  EXPECT_EQ(block[56], 0x80);  // 1920 & 0xFF
  // As in an EDID block, the 128 bytes must add up to a multiple of 256. Changing one of them
  // means that the checksum at the end has to change too.
  EXPECT_EQ(sum % 256, 0u);
  // The 131 records take 393 of the 512 bytes. Of what follows, the last five bytes are checked
  // for the filler 0xFF.
  for (int i = 507; i < 512; ++i) EXPECT_EQ(script[i], 0xFF);
  EXPECT_EQ(GeneralReceiverScript(1000, 500), nullptr);
}

TEST_F(TransCardParams, GeneralRefusesSizesWithoutAScriptAndReportsOnlyTheRate) {
  emu::AddEmulatedSendingCard(controller, 0, 1);
  CCardTransGeneral card(1, 0);
  EXPECT_EQ(card.SetCardResolution(1000, 500, 60), VANTOR_INVALID_PARAMETER);
  EXPECT_TRUE(controller.log().empty());
  int w = -1, h = -1, r = -1;
  // Width and height keep their old values while the call returns 0, so a caller has to preset
  // them to notice that the size is unknown.
  ASSERT_EQ(card.GetCardResolution(&w, &h, &r), 0);  // erased flash: no script
  EXPECT_EQ(w, -1);
  EXPECT_EQ(h, -1);
  EXPECT_EQ(r, 60);
}

TEST_F(TransCardParams, GeneralScriptWriteFailureStopsBeforeTheFlash) {
  emu::AddEmulatedSendingCard(controller, 0, 1);
  controller.InjectFault(emu::Fault::WriteFailure, 0, 1, kRamWrite);
  CCardTransGeneral card(1, 0);
  EXPECT_EQ(card.SetCardResolution(1920, 1080, 60), emu::EmulatedController::kWriteErrorCode);
  // The failed RAM write is the one frame in the log: no further piece of the script was sent, and
  // the flash was not even unprotected.
  EXPECT_EQ(controller.log().size(), 1u);
}

TEST_F(TransCardParams, GeneralFlashFailuresStillProtectTheFlash) {
  // Four passes: a failing erase and a failing write, each tried with the resolution and with the
  // parameters. In each of them the error comes back to the caller and protect on is still the
  // last frame.
  for (uint8_t failing : {kEraseSector, kFlashWrite}) {
    for (bool save : {false, true}) {
      emu::EmulatedController local;
      local.Attach(ctx, 0);
      emu::EmulatedSendingCard& device = emu::AddEmulatedSendingCard(local, 0, 1);
      local.InjectFault(emu::Fault::WriteFailure, 0, 1, failing);
      CCardTransGeneral card(1, 0);
      TwoPortLayout layout;
      const int result = save ? card.SaveParamToFlash(layout.rects, layout.lines.data(),
                                                      layout.count(), 0, nullptr, nullptr)
                              : card.SetCardResolution(1920, 1080, 60);
      EXPECT_EQ(result, emu::EmulatedController::kWriteErrorCode) << int(failing) << save;
      EXPECT_EQ(local.log().back().frame.command, kProtectOn);
      EXPECT_TRUE(device.fpgaFlash.writeProtected());
    }
  }
}

// Bit 7 of byte 8 is set while the image is off: 0xA1 against 0x21. Wide port mode adds 0x10,
// which gives 0x31. Setting the field widePortMode is not enough by itself; the test calls
// EnImageData again to bring it into RAM.
TEST_F(TransCardParams, GeneralImageEnableByte) {
  emu::EmulatedSendingCard& device = emu::AddEmulatedSendingCard(controller, 0, 1);
  CCardTransGeneral card(1, 0);
  ASSERT_EQ(card.EnImageData(0), 0);
  EXPECT_EQ(device.fpgaRam.Get(8), 0xA1);
  EXPECT_EQ(card.imageEnable, 0);
  ASSERT_EQ(card.EnImageData(1), 0);
  EXPECT_EQ(device.fpgaRam.Get(8), 0x21);
  card.widePortMode = 1;
  ASSERT_EQ(card.EnImageData(1), 0);
  EXPECT_EQ(device.fpgaRam.Get(8), 0x31);
  card.UpdatePortAreaFlag(1);
  EXPECT_EQ(card.widePortMode, 0);
}

TEST_F(TransCardParams, GeneralParamsGoToRamAndToItsFlashPlace) {
  emu::EmulatedSendingCard& device = emu::AddEmulatedSendingCard(controller, 0, 1);
  CCardTransGeneral card(1, 0);
  // With 0 as first argument the size is that of a RAM write, which counts as 0 bytes, and with 1
  // that of a flash save. The 256 equals the single call reported by the save below. Null areas
  // and lines are accepted.
  EXPECT_EQ(card.GetParamDataSize(0, nullptr, 0, nullptr, 0), 0);
  EXPECT_EQ(card.GetParamDataSize(1, nullptr, 0, nullptr, 0), 256);

  TwoPortLayout layout;
  ASSERT_EQ(
      card.WriteParamToRam(layout.rects, layout.lines.data(), layout.count(), 0, nullptr, nullptr),
      0);
  EXPECT_EQ(CommandsAndAddresses(), (std::vector<std::pair<int, uint32_t>>{{kRamWrite, 0}}));
  const std::vector<uint8_t> ram = device.fpgaRam.Read(0, 256);
  EXPECT_EQ(U16(ram, 4), 256u);
  EXPECT_EQ(ram[8], 0x21);
  // Port records start at byte 9 in this block, not at 19 as in the Easy block. Four of them, 8
  // bytes each, end just before byte 41, where the segment count of port 0 stands.
  EXPECT_EQ(U16(ram, 9 + 8), 128u);  // port 1 x
  EXPECT_EQ(ram[41], 1);
  EXPECT_EQ(U16(ram, 85), 126675u / 8);

  controller.ClearLog();
  TwoPortLayout again;
  Reported reported;
  ASSERT_EQ(card.SaveParamToFlash(again.rects, again.lines.data(), again.count(), 0,
                                  &Reported::Callback, &reported),
            0);
  const std::vector<std::pair<int, uint32_t>> expected = {
      {kProtectOff, 0}, {kEraseSector, 0x700000}, {kFlashWrite, 0x700000}, {kProtectOn, 0}};
  EXPECT_EQ(CommandsAndAddresses(), expected);
  EXPECT_EQ(reported.calls, (std::vector<std::pair<int, int>>{{0, 256}}));
  // Flash receives the same 256 bytes as RAM, in a single write. The General card sends no line
  // table on either route, so one erased sector is enough.
  EXPECT_EQ(device.fpgaFlash.Read(0x700000, 256), ram);
  EXPECT_TRUE(device.fpgaFlash.writeProtected());
}

}  // namespace
