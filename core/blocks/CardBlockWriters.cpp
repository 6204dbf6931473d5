// Every writer follows the same steps: fetch the block from the memo or
// build it, skip if its write flag is off, set the address for the chosen
// AddressMode, send it through the chunked transfers, dump it when dumping
// is enabled, and report its share of progress.
#include <filesystem>
#include <string>

#include "core/base/Clock.h"
#include "core/base/DebugLog.h"
#include "core/base/LibrarySettings.h"
#include "core/base/SystemPaths.h"
#include "core/blocks/CardBlockCache.h"
#include "core/blocks/CardBlockWriters.h"
#include "core/blocks/CardDataLayout.h"
#include "core/blocks/CardPortBlocks.h"
#include "core/blocks/CardRecTransfers.h"
#include "core/blocks/ControlDataBlock.h"
#include "core/blocks/GammaTablesForCard.h"
#include "core/blocks/RoadProgress.h"
#include "core/cards/CardAddress.h"
#include "core/cards/CardMemoryMap.h"
#include "core/cards/CardRecASIC.h"
#include "core/model/DisplayList.h"
#include "core/protocol/FixedCommands.h"

namespace {

// The simulation copy of the driver-register text, beside the dump log.
constexpr const char* kSimuPsramFile = "psram_initial_file0.txt";
constexpr int kLightOrderShortBytes = 256;
constexpr int kLightOrderHalf = 1024;
constexpr uint16_t kFixedScanOrderChip = 1280;
constexpr uint8_t kFixedScanOrderRamDataType = 9;
constexpr int kDriverRegWords = 32;  // 16-bit words of one 64-byte frame

// Takes the block from the context's memo if it has one, else builds it into scratch. The result
// may refer to scratch, so each caller declares scratch in the scope where it uses the block. A
// build through the memo also replaces timing with the one just prepared.
const GroupBlock& BlockOf(const CCardRecASIC& card, DisplayObject& display, ParamGroup group,
                          CardTiming& timing, RoadProgress* context, GroupBlock& scratch) {
  return GroupBlockOf(context ? context->blockCache : nullptr, display, card, group, timing,
                      scratch);
}

const DisplayList& RoadDisplays(const RoadProgress* context) {
  // A static empty list lets the function return a reference even without a context.
  static const DisplayList kNone;
  return context && context->roadDisplays ? *context->roadDisplays : kNone;
}

void Report(ChunkCallback callback, int status, int bytes, RoadProgress* context) {
  if (callback) callback(status, bytes, context);
}

void DumpBoth(const char* title, const uint8_t* data, int length) {
  DumpHexToLog(title, data, length);
  DumpSimuBits(title, data, length);
}

// One frame at the card's frame rate, the time its controller needs to take
// new control data; a rate below 1 counts as 1 so that it never divides by 0.
uint32_t OneFrameMs(float rate) {
  // The fraction is dropped: 60 gives 16 ms. A rate of 0.5 or NaN fails the comparison and gives
  // 1000 ms.
  return static_cast<uint32_t>(1000.0 / (rate >= 1.0f ? rate : 1.0f));
}

// For this chip the flash always gets the fixed scan order, while the RAM gets it only with the
// one data type; every other chip takes the built order.
bool FixedScanOrder(const StructBoardParam& board, bool forFlash) {
  return board.icType == kFixedScanOrderChip &&
         (forFlash || board.uDataType == kFixedScanOrderRamDataType);
}

// A block of the memo (or one a caller made) to RAM, dumped under title.
int SendRamBlock(const CCardRecASIC& card, AddressMode mode, uint32_t ramAddress,
                 const uint8_t* data, int length, const char* title) {
  // The dump follows whatever the write returned, so the log shows the data of a failed write too.
  const int rc = WriteRam(CardFrameAddress(card, mode, false), ramAddress, data, length);
  DumpBoth(title, data, length);
  return rc;
}

int SaveBlock(const CCardRecASIC& card, AddressMode mode, uint32_t flashAddress,
              const uint8_t* data, int length, ChunkCallback callback, RoadProgress* context) {
  return WriteFlash(CardFrameAddress(card, mode, false), flashAddress, data, length, callback,
                    context);
}

// The light order as the card takes it: the 1024 low bytes of its entries,
// then the 1024 high bytes.
void SplitLightOrder(const GroupBlock& block, uint8_t (&out)[2 * kLightOrderHalf]) {
  // The block must hold all 2048 bytes. Entry 5 with value 0x0123 lies in bytes 10 and 11 as 23 01
  // and ends up as 0x23 in out[5] and 0x01 in out[1029].
  for (int i = 0; i < kLightOrderHalf; ++i) {
    out[i] = block.bytes[2 * i];
    out[kLightOrderHalf + i] = block.bytes[2 * i + 1];
  }
}

// The group's block (its first length bytes) to RAM, dumped under title.
int WriteGroupToRam(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                    CardTiming& timing, ParamGroup group, uint32_t ramAddress, int length,
                    const char* title, RoadProgress* context) {
  GroupBlock scratch;
  const GroupBlock& b = BlockOf(card, display, group, timing, context, scratch);
  // The length is the caller's, not the block's own, so the block must hold at least that many
  // bytes.
  return SendRamBlock(card, mode, ramAddress, b.bytes.data(), length, title);
}

// The group's block (its first length bytes) to flash.
int SaveGroup(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
              CardTiming& timing, ParamGroup group, uint32_t flashAddress, int length,
              ChunkCallback callback, RoadProgress* context) {
  GroupBlock scratch;
  const GroupBlock& b = BlockOf(card, display, group, timing, context, scratch);
  return SaveBlock(card, mode, flashAddress, b.bytes.data(), length, callback, context);
}

// The driver-register data as the dump text shows it: each 64-byte frame
// under its PSRAM address, one 16-bit word a line.
std::string DriverRegText(const uint8_t* data, int length) {
  std::string text;
  // Rounded up, so a part-filled last frame is shown whole: 130 bytes make 3 frames.
  const int frames = (length + static_cast<int>(CardPsram::kDriverRegFrame) - 1) /
                     static_cast<int>(CardPsram::kDriverRegFrame);
  for (int f = 0; f < frames; ++f) {
    text += FormatText("@%06x  \n", f * CardPsram::kDriverRegStep + CardPsram::kDriverRegPhase0);
    for (int k = 0; k < kDriverRegWords; ++k) {
      const int at = f * static_cast<int>(CardPsram::kDriverRegFrame) + 2 * k;
      // The bound is the size of the builder's buffer, not length, so data must point to a full
      // kDriverRegBufferSize buffer; the last frame is filled up from the bytes behind length. The
      // bytes 34 12 print as 1234.
      const unsigned word = at + 1 < kDriverRegBufferSize ? data[at] | data[at + 1] << 8 : 0;
      text += FormatText("%04x  \n", word);
    }
    text += "\r\n";
  }
  return text;
}

void DumpDriverRegText(const uint8_t* data, int length) {
  // This switch governs both outputs; the simulation copy needs simuDataToFile on top of it.
  if (!Settings().revDataToFile) return;
  const std::string text = DriverRegText(data, length);
  AppendDumpText(kDumpLogFile, text);
  if (!Settings().simuDataToFile) return;
  const std::string dir = DumpDir(false);
  std::error_code ec;
  // The text is added only to a simulation file that already exists. Passing the error code makes
  // a failed look-up count as absent instead of throwing.
  if (!dir.empty() && std::filesystem::exists(dir + "/" + kSimuPsramFile, ec)) {
    AppendDumpText(kSimuPsramFile, "//2:driver IC reg\n" + text);
  }
}

void DumpWaveBlocks(const GroupBlock& wave) {
  if (!Settings().revDataToFile) return;
  // Blocks lie one after another in the buffer, so the cursor finds their bytes and blockOffsets
  // serves only the title. With sizes 100, 0, 50 and a length of 120, the first dump shows 100
  // bytes, the second block is skipped and the third shows the remaining 20.
  int cursor = 0;
  for (int i = 0; i < kWaveCodeBlocks; ++i) {
    const int size = wave.blockSizes[i];
    if (size <= 0) continue;
    const int n = std::min(size, wave.length - cursor);
    // The data has run out, so later blocks have nothing left to show.
    if (n <= 0) break;
    const std::string title = FormatText("bm_%d, 0x%.5x:\n", i, wave.blockOffsets[i]);
    DumpHexToLog(title.c_str(), wave.bytes.data() + cursor, n);
    cursor += n;
  }
}

}  // namespace

// Sends the port colour masks first and the control block only if they got through; a failure
// there also leaves out the dumps. Progress is reported in each case, with the full block size
// even when the switch is off.
int WriteCtrlDataToRam(const CCardRecASIC& card, DisplayObject& display, AddressMode mode, int bank,
                       CardTiming& timing, ChunkCallback callback, RoadProgress* context) {
  int rc = 0;
  if (Settings().writeCtrlData) {
    rc = WritePortColorMasks(card, display, mode);
    if (rc == 0) {
      uint8_t block[CardFlash::kCtrlDataSize] = {};
      // Fetched before the control block is built, because the block records where the wave code
      // lies and because fetching it may update timing, which BuildControlData then uses.
      const WaveCodeLayout wave =
          ControlWaveLayout(context ? context->blockCache : nullptr, display, card, timing);
      BuildControlData(card, block, display, RoadDisplays(context), wave, timing);
      // Any bank other than 1 selects bank 0.
      const uint32_t address = bank == 1 ? CardRam::kCtrlDataBank1 : CardRam::kCtrlDataBank0;
      rc = WriteRam(CardFrameAddress(card, mode, false), address, block, CardRam::kCtrlDataSize);
      // The clock is read after the write has returned, so the wait covers a whole frame from then
      // on. Bank 0 and failed writes do not wait.
      if (rc == 0 && bank == 1) WaitSinceMs(GetClock().NowMs(), OneFrameMs(timing.frameRate));
      // The card has no further tables of its own to show; the two are kept
      // blank so that the dump keeps the layout readers expect.
      static const uint8_t kBlankTable[CardFlash::kCtrlDataSize] = {};
      DumpHexToLog("----------ctrl data----------\n", block, sizeof block);
      DumpHexToLog("----------special reg----------\n", kBlankTable, sizeof kBlankTable);
      DumpHexToLog("----------otp data----------\n", kBlankTable, sizeof kBlankTable);
    }
  }
  Report(callback, rc, CardFlash::kCtrlDataSize, context);
  return rc;
}

int WriteBufWriteDataToRam(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                           CardTiming& timing, ChunkCallback callback, RoadProgress* context) {
  int rc = 0;
  if (Settings().writeBufWrite) {
    rc = WriteGroupToRam(card, display, mode, timing, ParamGroup::BufWrite, CardRam::kBufWrite,
                         kBufWriteBlockSize, "----------buf write data----------\n", context);
  }
  // With the switch off this still reports the full size with status 0.
  Report(callback, rc, kBufWriteBlockSize, context);
  return rc;
}

int WritePsramAddrDataToRam(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                            CardTiming& timing, ChunkCallback callback, RoadProgress* context) {
  int rc = 0;
  if (Settings().writePsramAddr) {
    rc = WriteGroupToRam(card, display, mode, timing, ParamGroup::PsramAddr, CardRam::kPsramAddr,
                         kPsramAddrBlockSize, "----------psram addr data----------\n", context);
  }
  // The status is that of the write, or 0 if the switch is off, always with the block's full size.
  Report(callback, rc, kPsramAddrBlockSize, context);
  return rc;
}

// The callback is not used here; progress goes straight to the context, and without a context it
// is dropped.
int WriteScanOrderToRam(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                        CardTiming& timing, ChunkCallback, RoadProgress* context) {
  int rc = 0;
  if (Settings().writeScanOrder) {
    const char* title = "----------scan order data----------\n";
    // The fixed order is built on the stack and goes past the memo, so no scan order block is
    // built or looked up for such a card.
    if (FixedScanOrder(display.BoardParamOf(card), false)) {
      uint8_t fixed[kScanOrderBlockSize];
      BuildFixedScanOrderData(card, fixed);
      rc = SendRamBlock(card, mode, CardRam::kScanOrder, fixed, kScanOrderBlockSize, title);
    } else {
      rc = WriteGroupToRam(card, display, mode, timing, ParamGroup::ScanOrder, CardRam::kScanOrder,
                           kScanOrderBlockSize, title, context);
    }
  }
  if (context) context->AddProgress(rc, kScanOrderBlockSize);
  return rc;
}

int WriteBitOrderToRam(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                       CardTiming& timing, ChunkCallback, RoadProgress* context) {
  int rc = 0;
  if (Settings().writeBitOrder) {
    rc = WriteGroupToRam(card, display, mode, timing, ParamGroup::BitOrder, CardRam::kBitOrder,
                         kBitOrderBlockSize, "----------bit order data----------\n", context);
  }
  // Counted on the context directly, as for the scan order, not through the callback.
  if (context) context->AddProgress(rc, kBitOrderBlockSize);
  return rc;
}

int WriteGammaToRam(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                    CardTiming& timing, ChunkCallback callback, RoadProgress* context) {
  int rc = 0;
  if (Settings().writeGamma) {
    GroupBlock scratch;
    // The pointer stays valid to the end of this scope, since the block lives in the memo or in
    // scratch above.
    const uint8_t* g =
        BlockOf(card, display, ParamGroup::Gamma, timing, context, scratch).bytes.data();
    const FrameAddress address = CardFrameAddress(card, mode, false);
    // 1536 / 3 = 512 bytes, or 256 levels of 16 bits, for each colour: red starts at 0, green at
    // 512, blue at 1024.
    constexpr int kColour = kGammaBlockBytes / 3;
    const uint32_t colourAddress[3] = {CardRam::kGammaRed, CardRam::kGammaGreen,
                                       CardRam::kGammaBlue};
    // A failed colour ends the loop, so the colours after it are not sent; the dumps below still
    // show all three.
    for (int c = 0; c < 3 && rc == 0; ++c) {
      rc = WriteRam(address, colourAddress[c], g + c * kColour, kColour);
    }
    DumpHexToLog("----------Gamma data----------\n", g, kGammaBlockBytes);
    DumpHexToLog("----------Gamma data red----------\n", g, kColour);
    DumpHexToLog("----------Gamma data green----------\n", g + kColour, kColour);
    DumpHexToLog("----------Gamma data blue----------\n", g + 2 * kColour, kColour);
  }
  Report(callback, rc, kGammaBlockBytes, context);
  return rc;
}

// Chooses between a short and a long form. Up to 256 positions in the longest chain, or with data
// type 1 at any chain length, only the first 256 low bytes are sent; otherwise all 1024 low and
// 1024 high bytes are. With the switch off it returns before anything is built or reported.
int WriteLightOrderToRam(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                         CardTiming& timing, ChunkCallback callback, RoadProgress* context) {
  if (!Settings().writeLightOrder) return 0;
  GroupBlock scratch;
  const GroupBlock& b = BlockOf(card, display, ParamGroup::LightOrder, timing, context, scratch);
  uint8_t split[2 * kLightOrderHalf];
  // Both halves are split even for the short form, which then uses just the start of the low half.
  SplitLightOrder(b, split);
  const StructBoardParam& board = display.BoardParamOf(card);
  const FrameAddress address = CardFrameAddress(card, mode, false);
  const char* title = "----------light order data----------\n";
  const int chain = MaxPortChainLength(card, board, timing.clock, true);
  int rc = 0;
  if (chain <= kLightOrderShortBytes || board.uDataType == 1) {
    // Outside front processing the 256 bytes go out in one write and are reported once.
    if (!IsLightOrderFront(board)) {
      rc = WriteRam(address, CardRam::kLightOrder, split, kLightOrderShortBytes);
      Report(callback, rc, kLightOrderShortBytes, context);
    } else {
      // Processed in front, the card takes its order byte by byte.
      for (int i = 0; i < kLightOrderShortBytes; ++i) {
        rc = WriteRam(address, CardRam::kLightOrder + i, split + i, 1);
        if (rc != 0) break;
        Report(callback, 0, kLightOrderShortBytes, context);
      }
    }
    DumpHexToLog(title, split, kLightOrderShortBytes);
    return rc;
  }
  // The low and high bytes have separate addresses in the card's RAM, so they take two writes; the
  // high half is sent only after the low half succeeded.
  rc = WriteRam(address, CardRam::kLightOrder, split, kLightOrderHalf);
  if (rc == 0)
    rc = WriteRam(address, CardRam::kLightOrderHigh, split + kLightOrderHalf, kLightOrderHalf);
  DumpHexToLog(title, split, sizeof split);
  return rc;
}

// Writes the same frames twice, once for each of the two values of the second argument, the second
// time only if the first succeeded. An empty block sends nothing but is still reported as a
// success.
int WriteDriverRegToPsram(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                          CardTiming& timing, ChunkCallback callback, RoadProgress* context) {
  int rc = 0;
  if (Settings().writeDriverReg) {
    GroupBlock scratch;
    const GroupBlock& b = BlockOf(card, display, ParamGroup::DriverReg, timing, context, scratch);
    if (b.length > 0) {
      const FrameAddress address = CardFrameAddress(card, mode, false);
      rc = WriteDriverRegFrames(address, 0, b.bytes.data(), b.length);
      if (rc == 0) rc = WriteDriverRegFrames(address, 1, b.bytes.data(), b.length);
      // The text dump reads past b.length to fill the last frame, which works because this block
      // keeps its whole buffer.
      DumpDriverRegText(b.bytes.data(), b.length);
    }
  }
  // The reported size is the fixed maximum, not the block's actual length.
  Report(callback, rc, CardFlash::kDriverRegMaxSize, context);
  return rc;
}

// Progress runs through ChunkProgress with the context, whatever callback is passed.
int WriteWaveCode(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                  CardTiming& timing, ChunkCallback, RoadProgress* context) {
  if (!Settings().writeWaveData) return 0;
  GroupBlock scratch;
  const GroupBlock& wave = BlockOf(card, display, ParamGroup::WaveCode, timing, context, scratch);
  // No wave code is no error: the caller gets 0, the same as after a successful write.
  if (wave.length <= 0) return 0;
  const FrameAddress address = CardFrameAddress(card, mode, false);
  int rc = WriteWaveCodeData(address, 0, wave.bytes.data(), wave.length, ChunkProgress, context);
  // A second copy goes out only at exactly 32 ports and only if the first one succeeded; its
  // chunks are passed to ChunkProgress as well.
  if (rc == 0 && display.DispParamOf(card).nMaxPortCnt == 32) {
    rc = WriteWaveCodeData(address, 1, wave.bytes.data(), wave.length, ChunkProgress, context);
  }
  DumpWaveBlocks(wave);
  return rc;
}

// Builds the control block just as the RAM writer does, but sends no port colour masks. A return
// of 0 covers both a completed save and a switched-off one, here and in the other save functions.
int SaveCtrlDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                        CardTiming& timing, ChunkCallback, RoadProgress* context) {
  if (!Settings().writeCtrlData) return 0;
  uint8_t block[CardFlash::kCtrlDataSize] = {};
  const WaveCodeLayout wave =
      ControlWaveLayout(context ? context->blockCache : nullptr, display, card, timing);
  BuildControlData(card, block, display, RoadDisplays(context), wave, timing);
  // No callback and no context are handed on, so this save adds nothing to the progress.
  return SaveBlock(card, mode, CardFlash::kCtrlData, block, CardFlash::kCtrlDataSize, nullptr,
                   nullptr);
}

int SaveScanOrderDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                             CardTiming& timing, ChunkCallback, RoadProgress* context) {
  if (!Settings().writeScanOrder) return 0;
  // The flash variant of the test depends on the chip alone, so a card can hold the fixed order in
  // flash while its RAM was given the built one.
  if (FixedScanOrder(display.BoardParamOf(card), true)) {
    uint8_t fixed[kScanOrderBlockSize];
    BuildFixedScanOrderData(card, fixed);
    return SaveBlock(card, mode, CardFlash::kScanOrder, fixed, kScanOrderBlockSize, ChunkProgress,
                     context);
  }
  return SaveGroup(card, display, mode, timing, ParamGroup::ScanOrder, CardFlash::kScanOrder,
                   kScanOrderBlockSize, ChunkProgress, context);
}

// The caller's callback is handed on here, where the other group saves put ChunkProgress in its
// place.
int SaveGammaDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                         CardTiming& timing, ChunkCallback callback, RoadProgress* context) {
  if (!Settings().writeGamma) return 0;
  return SaveGroup(card, display, mode, timing, ParamGroup::Gamma, CardFlash::kGamma,
                   CardFlash::kGammaSize, callback, context);
}

int SaveBufWriteDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                            CardTiming& timing, ChunkCallback, RoadProgress* context) {
  if (!Settings().writeBufWrite) return 0;
  // The number of bytes saved comes from the flash layout, so the built block must be at least
  // that long.
  return SaveGroup(card, display, mode, timing, ParamGroup::BufWrite, CardFlash::kBufWrite,
                   CardFlash::kBufWriteSize, ChunkProgress, context);
}

int SaveBitOrderDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                            CardTiming& timing, ChunkCallback, RoadProgress* context) {
  if (!Settings().writeBitOrder) return 0;
  // The length again follows the flash layout, not the block's own length field.
  return SaveGroup(card, display, mode, timing, ParamGroup::BitOrder, CardFlash::kBitOrder,
                   CardFlash::kBitOrderSize, ChunkProgress, context);
}

int SavePsramAddrDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                             CardTiming& timing, ChunkCallback, RoadProgress* context) {
  if (!Settings().writePsramAddr) return 0;
  // A build on this path may bring timing up to date for the caller, as with every block fetched
  // through the memo.
  return SaveGroup(card, display, mode, timing, ParamGroup::PsramAddr, CardFlash::kPsramAddr,
                   CardFlash::kPsramAddrSize, ChunkProgress, context);
}

int SaveLightOrderDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                              CardTiming& timing, ChunkCallback, RoadProgress* context) {
  if (!Settings().writeLightOrder) return 0;
  GroupBlock scratch;
  const GroupBlock& b = BlockOf(card, display, ParamGroup::LightOrder, timing, context, scratch);
  // SplitLightOrder takes a reference to an array of exactly 2048 bytes, so this compiles only
  // while kLightOrderSize has that value.
  uint8_t split[CardFlash::kLightOrderSize];
  SplitLightOrder(b, split);
  // The flash gets both halves in one piece, however short the card's chains are.
  return SaveBlock(card, mode, CardFlash::kLightOrder, split, CardFlash::kLightOrderSize,
                   ChunkProgress, context);
}

int SaveDriverRegDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                             CardTiming& timing, ChunkCallback, RoadProgress* context) {
  if (!Settings().writeDriverReg) return 0;
  GroupBlock scratch;
  const GroupBlock& b = BlockOf(card, display, ParamGroup::DriverReg, timing, context, scratch);
  // The flash area holds 2048 bytes; a longer block does not go there.
  if (b.length <= 0 || b.length > static_cast<int>(CardFlash::kDriverRegMaxSize)) return 0;
  return SaveBlock(card, mode, CardFlash::kDriverReg, b.bytes.data(), b.length, ChunkProgress,
                   context);
}

int SaveWaveDataToFlash(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                        CardTiming& timing, ChunkCallback, RoadProgress* context) {
  if (!Settings().writeWaveData) return 0;
  GroupBlock scratch;
  const GroupBlock& wave = BlockOf(card, display, ParamGroup::WaveCode, timing, context, scratch);
  if (wave.length <= 0) return 0;
  // Only the serialised length is written, so flash behind it is not touched by this call.
  return SaveBlock(card, mode, CardFlash::kWaveData, wave.bytes.data(), wave.length, ChunkProgress,
                   context);
}

// Builds the RAM write frame for one sixth of the gamma table at trial brightness settings, and
// neither sends it nor changes the display. The result is what BuildRamWriteFrame returns, and out
// must have room for the whole frame.
int BuildBrightnessFrame(const CCardRecASIC& card, const DisplayObject& display, int brightness,
                         int contrast, int colourTemperature, int part, float frameRate,
                         uint8_t* out) {
  struct Part {
    int offset;
    uint32_t ramAddress;
  };
  // Offsets are bytes in the 1536-byte table, 256 to a part. Part 3 starts at byte 768, which is
  // level 384, the upper half of green.
  static constexpr Part kParts[6] = {
      {0, CardRam::kGammaRed},     {256, CardRam::kGammaRed + CardRam::kGammaHalf},
      {512, CardRam::kGammaGreen}, {768, CardRam::kGammaGreen + CardRam::kGammaHalf},
      {1024, CardRam::kGammaBlue}, {1280, CardRam::kGammaBlue + CardRam::kGammaHalf},
  };
  // Working copies, because BuildGammaTables may adjust fields of the records it is given and the
  // display's own must stay as they are.
  StructBoardParam board = display.BoardParamOf(card);
  StructDispParam disp = display.DispParamOf(card);
  // The casts keep only the low bits, so a brightness of 256 would become 0; callers must pass
  // values that fit the fields.
  disp.uBright = static_cast<uint8_t>(brightness);
  disp.uContrast = static_cast<uint8_t>(contrast);
  disp.uClrTemperature = static_cast<uint16_t>(colourTemperature);
  uint16_t levels[kGammaBlockBytes / 2] = {};
  BuildGammaTables(board, disp, display.gammaInfo, levels, frameRate);
  // Any number outside 1 to 5, such as 7 or -1, selects part 0, the lower half of red.
  const Part& p = kParts[part >= 1 && part <= 5 ? part : 0];
  uint8_t block[256];
  for (int i = 0; i < 128; ++i) {
    // The byte offset is halved because levels holds 16-bit values: part 5 reads levels 640 to
    // 767, the end of the table.
    const uint16_t level = levels[p.offset / 2 + i];
    block[2 * i] = static_cast<uint8_t>(level & 0xFF);
    block[2 * i + 1] = static_cast<uint8_t>(level >> 8);
  }
  return BuildRamWriteFrame(CardFrameAddress(card, AddressMode::OneScreen, false), p.ramAddress,
                            block, out);
}
