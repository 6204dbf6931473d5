/*
 * Builds the two-port base-data block and sends it to the FPGA's RAM or flash, and picks the input
 * resolution by loading a receiver script. Both parameter writes go through BuildGeneralBlock,
 * which normalises the port rectangles in place before the block is built from them. The flash
 * writers share one sequence: protection off, erase, write, then FinishFlashSave, which must run
 * once protection has been touched. The image mode byte depends on widePortMode, which
 * UpdatePortAreaFlag clears.
 */
#include "core/cards/CardTransGeneral.h"

#include <cstring>
#include <vector>

#include "core/base/DebugLog.h"
#include "core/base/LibrarySettings.h"
#include "core/cards/GeneralReceiverScripts.h"
#include "core/cards/SendingBaseData.h"
#include "core/protocol/ByteWriter.h"
#include "core/protocol/ChunkedAccess.h"
#include "core/protocol/FixedCommands.h"

namespace {

constexpr int kGeneralPorts = 2;
constexpr uint32_t kScriptRamAddress = 0x100;
// The block and the script lie 0x1000 bytes apart in flash, so an erase for one must not reach
// further than 4 KiB or it takes the other with it.
constexpr uint32_t kBaseDataFlashAddress = 0x700000;
constexpr uint32_t kScriptFlashAddress = 0x701000;
constexpr uint32_t kImageModeRamAddress = 8;

// For the dump only: the lines a General card would fetch, round r giving
// each port's r-th line as one word, port bits 12-15 over a 12-bit row.
std::vector<uint8_t> DumpLineList(const ImageBounds& bounds, const PortArea* rects,
                                  const ImageLineEntry* lines, int lineCount) {
  std::vector<std::vector<const ImageLineEntry*>> perPort(kGeneralPorts);
  for (int p = 0; p < kGeneralPorts; ++p) {
    for (int i = 0; i < lineCount; ++i) {
      const int32_t y = lines[i].lineY - bounds.top;
      // Rows count from the top of the picture, and y1 is exclusive. A line inside both ports'
      // ranges is listed for both.
      if (y >= rects[p].y0 && y < rects[p].y1) perPort[p].push_back(&lines[i]);
    }
  }
  std::vector<uint8_t> bytes;
  for (size_t r = 0;; ++r) {
    bool any = false;
    for (int p = 0; p < kGeneralPorts; ++p) {
      if (r >= perPort[p].size()) continue;
      any = true;
      const uint32_t row = static_cast<uint32_t>(perPort[p][r]->lineY - bounds.top) & 0x0FFF;
      // Port 1 with row 5 gives 0x2000 | 5 = 0x2005, stored low byte first as 05 20.
      const uint32_t value = (1u << (12 + p)) | row;
      bytes.push_back(static_cast<uint8_t>(value));
      bytes.push_back(static_cast<uint8_t>(value >> 8));
    }
    // The rounds end once both ports have run out; a shorter port just drops out of the later
    // rounds.
    if (!any) break;
  }
  return bytes;
}

}  // namespace

bool CCardTransGeneral::BuildBaseData(uint8_t* block, int portCount, const ImageBounds& bounds,
                                      const PortArea* rects) {
  return BuildGeneralBaseData(*this, Settings().workMode, block, portCount, bounds, rects);
}

bool CCardTransGeneral::BuildGeneralBlock(uint8_t* block, PortArea* rects, ImageLineEntry* lines,
                                          int lineCount, int16_t rotation) {
  // Must come first: the block and the dump both use the normalised rectangles and the bounds
  // returned here. The image lines serve the dump alone and do not affect the block.
  const ImageBounds bounds = NormalizePortAreas(*this, kGeneralPorts, rects, rotation);
  if (!BuildBaseData(block, kGeneralPorts, bounds, rects)) return false;
  if (Settings().revDataToFile) {
    DumpHexToLog("\nbase data\n", block, kBaseDataBlockSize);
    const std::vector<uint8_t> list = DumpLineList(bounds, rects, lines, lineCount);
    DumpHexToLog("img lut data\n", list.data(), static_cast<int>(list.size()));
  }
  return true;
}

int CCardTransGeneral::WriteParamToRam(PortArea* rects, ImageLineEntry* lines, int lineCount,
                                       int16_t rotation, ChunkCallback, void*) {
  uint8_t block[kBaseDataBlockSize] = {};
  if (!BuildGeneralBlock(block, rects, lines, lineCount, rotation)) {
    return VANTOR_INVALID_PARAMETER;
  }
  return WriteRam(OwnAddress(FrameObject::SendingFpga, false), 0, block, kBaseDataBlockSize);
}

int CCardTransGeneral::SaveParamToFlash(PortArea* rects, ImageLineEntry* lines, int lineCount,
                                        int16_t rotation, ChunkCallback callback, void* context) {
  uint8_t block[kBaseDataBlockSize] = {};
  // A layout that does not fit ends the save before protection is lifted, and without a call to
  // the callback.
  if (!BuildGeneralBlock(block, rects, lines, lineCount, rotation)) {
    return VANTOR_INVALID_PARAMETER;
  }
  const FrameAddress fpga = OwnAddress(FrameObject::SendingFpga, false);
  int result = FlashProtectOff();
  if (result == 0) result = EraseFlash(fpga, kBaseDataFlashAddress, ' ', true);
  if (result == 0) {
    result = WriteFlash(fpga, kBaseDataFlashAddress, block, kBaseDataBlockSize, nullptr, nullptr);
  }
  // Reported once, whether the save worked or not. A failure to restore protection comes later, so
  // it shows in the return value alone.
  if (callback) callback(result, kBaseDataBlockSize, context);
  return FinishFlashSave(result);
}

int CCardTransGeneral::GetParamDataSize(int forSave, const PortArea*, int16_t,
                                        const ImageLineEntry*, int) const {
  // Matches the byte count SaveParamToFlash reports. The RAM write never calls its callback, hence
  // 0.
  return forSave ? kBaseDataBlockSize : 0;
}

int CCardTransGeneral::SetCardResolution(int width, int height, int) {
  const uint8_t* script = GeneralReceiverScript(width, height);
  if (!script) return VANTOR_INVALID_PARAMETER;
  const FrameAddress fpga = OwnAddress(FrameObject::SendingFpga, false);
  int result = WriteRam(fpga, kScriptRamAddress, script, kReceiverScriptSize);
  // Protection is still on here, so a plain return is enough; after FlashProtectOff the way out
  // has to be FinishFlashSave.
  if (result != 0) return result;
  result = FlashProtectOff();
  if (result == 0) result = EraseFlash(fpga, kScriptFlashAddress, ' ', true);
  if (result == 0) {
    result = WriteFlash(fpga, kScriptFlashAddress, script, kReceiverScriptSize, nullptr, nullptr);
  }
  return FinishFlashSave(result);
}

int CCardTransGeneral::GetCardResolution(int* width, int* height, int* rate) {
  // Set before the read, so the caller gets 60 even when the read fails.
  if (rate) *rate = 60;
  uint8_t stored[kReceiverScriptSize] = {};
  const int result = ReadFlash(OwnAddress(FrameObject::SendingFpga, true), kScriptFlashAddress,
                               stored, kReceiverScriptSize);
  if (result != 0) return result;
  for (int i = 0; i < kReceiverScriptCount; ++i) {
    // The card stores the script, not the size, so the size is found by comparing scripts. Script
    // i and size i must stay in the same order. With no match the result is still 0 and width and
    // height stay untouched, so callers should preset them.
    if (std::memcmp(stored, GeneralReceiverScriptAt(i), kReceiverScriptSize) == 0) {
      if (width) *width = ReceiverScriptSizes()[i].width;
      if (height) *height = ReceiverScriptSizes()[i].height;
      break;
    }
  }
  return 0;
}

int CCardTransGeneral::EnImageData(int enable) {
  imageEnable = enable;
  uint8_t mode = widePortMode ? 0x31 : 0x21;
  // Bit 7 switches the picture off: 0x21 becomes 0xA1, and 0x31 becomes 0xB1 in wide port mode.
  // imageEnable is already updated, even if the write then fails.
  if (enable == 0) mode |= 0x80;
  return WriteRam(OwnAddress(FrameObject::SendingFpga, false), kImageModeRamAddress, &mode, 1);
}

int CCardTransGeneral::UpdatePortAreaFlag(int) {
  widePortMode = 0;
  return 0;
}
