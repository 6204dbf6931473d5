/*
 * Builds a base-data block, a line table and rotation data for each sub-sender and writes them to
 * RAM or flash. BuildImages normalises the areas once, fills a shared Layout, then prepares the
 * images of all sub-senders before the first frame goes out. WriteParamToRam and SaveParamToFlash
 * then send those images one sub-sender at a time and stop at the first error. The
 * lookupTableInPsram flag picks the line table's format and its destination, so building and
 * sending must see the same value. GetParamDataSize repeats the layout and table steps on copies
 * to count the bytes.
 */
#include "core/cards/CardTransTiled.h"

#include <algorithm>
#include <cstring>

#include "core/base/DebugLog.h"
#include "core/base/LibrarySettings.h"
#include "core/cards/RotationData.h"
#include "core/cards/SendingFrameRate.h"
#include "core/cards/TiledBaseData.h"
#include "core/protocol/ChunkedAccess.h"
#include "core/protocol/FixedCommands.h"

namespace {

constexpr uint32_t kFrameRateRamAddress = 0x100;
constexpr uint32_t kRotationRamAddress = 0x1000;
constexpr uint32_t kLookupTableRamAddress = 0x1800;
constexpr uint32_t kBlockFlash = 0x200000;
constexpr uint32_t kRotationFlash = 0x202000;
constexpr uint32_t kLookupTableFlash = 0x203000;
constexpr uint32_t kLookupTableMinSpan = 0x2000;
constexpr uint32_t kLineTableFlash = 0x210000;
constexpr uint32_t kFlashSector = 0x1000;
constexpr uint32_t kFlashBlock = 0x10000;
constexpr int kPsramLineTableRowBytes = 2048;
// Both banks receive the same line table.
constexpr int kPsramLineTableBanks[2] = {2, 3};
constexpr int kPortsPerSubSender = 4;
constexpr int kBytesPerSubSender = kTiledBlockBytes + kRotationDataBytes;

void Report(ChunkCallback callback, int status, int bytes, void* context) {
  if (callback) callback(status, bytes, context);
}

}  // namespace

// What one sub-sender is sent. The arrays start zeroed, and statistics passes from the PSRAM line
// table builder to the base-data builder.
struct CCardTransTiled::SubSenderImage {
  uint8_t block[kTiledBlockBytes] = {};
  std::vector<uint8_t> table;
  uint8_t rotation[kRotationDataBytes] = {};
  OutputStatistics statistics;
};

// Results of the normalisation that the sub-senders have in common.
struct CCardTransTiled::Layout {
  ImageBounds bounds;
  int32_t pictureWidth = 0;
  int32_t pictureHeight = 0;
  int32_t frameStride4 = 0;
  // Port order, cut into runs of four: sub-sender 1 uses entries 4 to 7.
  int32_t order[kPortAreaCount] = {};
};

CCardTransTiled::CCardTransTiled(int32_t cardType, uint8_t cardId, TiledFamily family)
    : CCardTransBase(cardType, cardId), family_(family) {}

int CCardTransTiled::SubSenderCount() const {
  const TiledSenderRow* row = TiledSenderRowOfType(type);
  // A type without a row counts as a single sub-sender.
  return row ? row->subSenders : 1;
}

int CCardTransTiled::NetPortCount() const {
  return family_ == TiledFamily::P4N1X || type == kSenderTovani8 ? 8 : 4;
}

FrameAddress CCardTransTiled::GroupAddress(int group, FrameObject object, bool read) const {
  // The group sits in bits 4 to 6 above the object number, so group 2 with object 1 gives 0x21
  // before the read flag. The mask keeps three bits, so group 8 would wrap to 0.
  const uint8_t objectByte = static_cast<uint8_t>((read ? kReadFlag : 0) | (group & 7) << 4 |
                                                  static_cast<uint8_t>(object));
  return FrameAddress::Make(objectByte, static_cast<uint8_t>(id & 0x0F), 0, 0);
}

FrameAddress CCardTransTiled::SubSenderAddress(int s, bool read) const {
  return GroupAddress(s, FrameObject::SendingFpga, read);
}

int CCardTransTiled::VerifyOnGroupOne(FrameObject object, uint32_t flashAddress,
                                      const uint8_t* first, int length) {
  // An empty range counts as identical and is not read.
  if (length <= 0) return 0;
  std::vector<uint8_t> copy(static_cast<size_t>(length));
  const int result = ReadFlash(GroupAddress(1, object, true), flashAddress, copy.data(), length);
  if (result != 0) return result;
  return std::equal(copy.begin(), copy.end(), first) ? 0 : VANTOR_SENDING_FLASH_VERIFY;
}

int CCardTransTiled::GetInfo(char* model, int32_t* typeOut, uint8_t* fpgaMajor, uint8_t* fpgaMinor,
                             uint8_t* mcuMajor, uint8_t* mcuMinor) {
  uint8_t info[kProductInfoBytes] = {};
  int result = ReadProductInfo(OwnAddress(FrameObject::SendingFpga, true), info);
  // The outputs are filled step by step: when the later MCU read fails, the FPGA version, model
  // and type have already been written.
  if (result != 0) return result;
  if (fpgaMajor) *fpgaMajor = info[8] >> 4;
  if (fpgaMinor) *fpgaMinor = info[8] & 0x0F;
  const TiledSenderRow* row = TiledSenderRowOfType(type);
  // The type must have a row and that row must belong to this card's family; otherwise the model
  // is "unknown" and the type 0.
  const bool known = row && row->family == family_;
  if (model) {
    // Zeroing first pads a short name. A name that fills all kModelTextBytes has no terminator.
    std::memset(model, 0, kModelTextBytes);
    if (known) {
      std::memcpy(model, row->modelText, strnlen(row->modelText, kModelTextBytes));
    } else {
      // The literal is eight bytes long with its terminator, so kModelTextBytes must not exceed
      // eight.
      std::memcpy(model, "unknown", kModelTextBytes);
    }
  }
  if (typeOut) *typeOut = known ? type : 0;
  uint8_t mcuInfo[kProductInfoBytes] = {};
  result = ReadProductInfo(OwnAddress(FrameObject::SendingMcu, true), mcuInfo);
  if (result != 0) return result;
  if (mcuMajor) *mcuMajor = mcuInfo[8] >> 4;
  if (mcuMinor) *mcuMinor = mcuInfo[8] & 0x0F;
  return 0;
}

int CCardTransTiled::ReadRateSource(uint8_t* ram, int* version) {
  // The caller's buffer must hold 256 bytes.
  int result = ReadRam(OwnAddress(FrameObject::SendingFpga, true), kFrameRateRamAddress, ram, 256);
  if (result != 0) return result;
  uint8_t major = 0, minor = 0;
  // GetInfo reads the MCU even though its version is not wanted here, so an MCU read error also
  // fails this method.
  result = GetInfo(nullptr, nullptr, &major, &minor, nullptr, nullptr);
  // Version 2.3 becomes 35. On an error the caller's value is left alone.
  if (result == 0) *version = major * 16 + minor;
  return result;
}

void CCardTransTiled::ResetFrameRate() {
  uint8_t ram[256] = {};
  int version = 0;
  // When either read fails, the previous frameRate stays.
  if (ReadRateSource(ram, &version) != 0) return;
  frameRate = MeasureFrameRate(kTiledFrameRateSource, ram, version, frameRate);
}

uint8_t CCardTransTiled::MapNetPort(int port) const {
  const TiledSenderRow* row = TiledSenderRowOfType(type);
  if (!row) return CCardTransBase::MapNetPort(port);
  if (port >= 0 && port < 8) return row->netPortMap[port];
  // Ports above 7 lie beyond the map and go either to output 0 or to their own number, as the row
  // says.
  return row->highPortsToZero && port > 7 ? 0 : static_cast<uint8_t>(port);
}

uint8_t CCardTransTiled::GetPortGroupBits(int port) const {
  const TiledSenderRow* row = TiledSenderRowOfType(type);
  if (!row) return CCardTransBase::GetPortGroupBits(port);
  // One bit per port: with a mask of 0xF0, port 5 gives 1 and port 3 gives 0.
  if (port >= 0 && port < 8) return (row->groupOnePorts >> port) & 1;
  return row->groupOneAbove7 && port > 7 ? 1 : 0;
}

LineTableCard CCardTransTiled::LineTableSettings(int32_t frameStride4) const {
  LineTableCard settings;
  settings.widePortMode = widePortMode;
  settings.resetCoordinates = resetCoordinates;
  settings.resetCoordinatesPort = resetCoordinatesPort;
  settings.frameStride4 = frameStride4;
  for (int p = 0; p < kPortAreaCount; ++p) settings.outputOf[p] = MapNetPort(p);
  return settings;
}

bool CCardTransTiled::BuildLineTable(const Layout& layout, int s, SubSenderImage& image,
                                     PortArea* rects, ImageLineEntry* lines, int lineCount) const {
  const int subSenders = SubSenderCount();
  // The look-up variant builds only this sub-sender's own four ports and never borrows from
  // another; it also leaves image.statistics at its defaults.
  if (!lookupTableInPsram) {
    std::vector<uint32_t> table(kLookupTableMaxEntries);
    const int bytes = BuildCardLookupTable(*this, table.data(), layout.bounds, rects,
                                           layout.order + kPortsPerSubSender * s,
                                           kPortsPerSubSender, lines, lineCount);
    image.table = LookupTableBytes(table.data(), bytes);
    return true;
  }
  const LineTableCard settings = LineTableSettings(layout.frameStride4);
  std::vector<uint8_t> packets(static_cast<size_t>(kLinePacketCapacity) * kLinePacketBytes);
  // A sub-sender without lines shows those of the first other one with some.
  int bytes = 0;
  for (int i = 0; i < subSenders && (i == 0 || bytes == 0); ++i) {
    // The own slice is tried first, then the others in ascending order without repeating it: for s
    // = 2 of four the order is 2, 0, 1, 3.
    const int slice = i == 0 ? s : (i <= s ? i - 1 : i);
    bytes = BuildPsramLineTable(settings, packets.data(), kLinePacketCapacity, image.statistics,
                                rects, layout.order + kPortsPerSubSender * slice, lines, lineCount,
                                layout.bounds);
    // A negative count means the packets did not fit. Zero from every slice is no error and leaves
    // an empty table.
    if (bytes < 0) return false;
  }
  image.table.assign(packets.begin(), packets.begin() + bytes);
  return true;
}

bool CCardTransTiled::BuildImages(std::vector<SubSenderImage>& images, Layout& layout,
                                  PortArea* rects, ImageLineEntry* lines, int lineCount,
                                  int16_t rotation) {
  layout.bounds =
      NormalizePortAreasAligned(*this, NetPortCount(), rects, rotation, &layout.pictureWidth,
                                &layout.pictureHeight, layout.order);
  // Taken after the normalisation, which is handed the card itself; GetParamDataSize keeps the
  // same order with its scratch card.
  layout.frameStride4 = frameStride4;
  images.resize(static_cast<size_t>(SubSenderCount()));
  const int32_t w = layout.bounds.right - layout.bounds.left;
  const int32_t h = layout.bounds.bottom - layout.bounds.top;
  for (size_t s = 0; s < images.size(); ++s) {
    SubSenderImage& image = images[s];
    const int index = static_cast<int>(s);
    // The line table has to come first, because in the PSRAM variant it fills the statistics that
    // the base data takes in.
    if (!BuildLineTable(layout, index, image, rects, lines, lineCount)) return false;
    if (!BuildTiledBaseData(*this, Settings().workMode, image.block, layout.bounds, rects,
                            image.statistics, layout.order + kPortsPerSubSender * index, rotation,
                            layout.pictureHeight)) {
      return false;
    }
    if (!BuildRotationData(rotation, w, h, layout.pictureWidth, layout.pictureHeight, tileWidth,
                           tileHeight, image.rotation)) {
      return false;
    }
  }
  return true;
}

int CCardTransTiled::GetParamDataSize(int, const PortArea* rects, int16_t rotation,
                                      const ImageLineEntry* lines, int lineCount) const {
  // Measured on copies: the card, its areas and its lines stay as they are.
  CCardTransBase scratch(type, id);
  // Only the card fields are copied, which gives the normalisation a card of its own to work on
  // within this const method.
  static_cast<CardTransFields&>(scratch) = *this;
  PortArea areas[kPortAreaCount] = {};
  if (rects) std::copy(rects, rects + kPortAreaCount, areas);
  std::vector<ImageLineEntry> copies;
  if (lines && lineCount > 0) copies.assign(lines, lines + lineCount);
  Layout layout;
  layout.bounds =
      NormalizePortAreasAligned(scratch, NetPortCount(), areas, rotation, &layout.pictureWidth,
                                &layout.pictureHeight, layout.order);
  layout.frameStride4 = scratch.frameStride4;
  int total = kBytesPerSubSender * SubSenderCount();
  for (int s = 0; s < SubSenderCount(); ++s) {
    SubSenderImage image;
    // A slice whose table cannot be built adds only its fixed block and rotation bytes.
    if (BuildLineTable(layout, s, image, areas, copies.data(), static_cast<int>(copies.size()))) {
      total += static_cast<int>(image.table.size());
    }
  }
  return total;
}

int CCardTransTiled::WriteParamToRam(PortArea* rects, ImageLineEntry* lines, int lineCount,
                                     int16_t rotation, ChunkCallback callback, void* context) {
  std::vector<SubSenderImage> images;
  Layout layout;
  // Building everything up front means a layout that does not fit is refused before any sub-sender
  // has been changed.
  if (!BuildImages(images, layout, rects, lines, lineCount, rotation)) {
    return VANTOR_INVALID_PARAMETER;
  }
  int result = 0;
  size_t handled = 0;
  for (size_t s = 0; s < images.size(); ++s) {
    // Remembers the sub-sender last worked on, so that after an error the log shows the image that
    // failed.
    handled = s;
    const SubSenderImage& image = images[s];
    const FrameAddress address = SubSenderAddress(static_cast<int>(s), false);
    const int tableBytes = static_cast<int>(image.table.size());
    result = WriteRam(address, 0, image.block, kTiledBlockBytes);
    if (lookupTableInPsram) {
      // In the PSRAM variant a failed block write ends the loop without a report to the callback.
      if (result != 0) break;
      // The first bank is written without a callback, so the table's progress is reported once and
      // not twice.
      result = WritePsram(address, kPsramLineTableBanks[0], 0, 0, image.table.data(), tableBytes, 2,
                          kPsramLineTableRowBytes, nullptr, nullptr);
      if (result == 0) {
        result = WritePsram(address, kPsramLineTableBanks[1], 0, 0, image.table.data(), tableBytes,
                            2, kPsramLineTableRowBytes, callback, context);
      }
    } else {
      if (result == 0) {
        result = WriteRam(address, kLookupTableRamAddress, image.table.data(), tableBytes);
      }
      // Here the report goes out with the result even when the block or table write failed.
      Report(callback, result, tableBytes, context);
    }
    if (result != 0) break;
    result = WriteRam(address, kRotationRamAddress, image.rotation, kRotationDataBytes);
    if (result != 0) break;
    Report(callback, 0, kRotationDataBytes, context);
  }
  // Only one image is logged: the failed one, or the last one when everything went through.
  if (Settings().revDataToFile && !images.empty()) {
    const SubSenderImage& image = images[handled];
    DumpHexToLog("\nbase data\n", image.block, kTiledBlockBytes);
    DumpHexToLog("img lut data\n", image.table.data(), static_cast<int>(image.table.size()));
    DumpHexToLog("rotation data\n", image.rotation, kRotationDataBytes);
  }
  return result;
}

int CCardTransTiled::SaveSubSender(int s, const SubSenderImage& image, ChunkCallback callback,
                                   void* context) {
  const FrameAddress address = SubSenderAddress(s, false);
  const int tableBytes = static_cast<int>(image.table.size());
  const uint32_t length = static_cast<uint32_t>(tableBytes);
  // Protection must come off before the erases. Each later step runs only while result is 0, so
  // the first error skips the rest, including switching protection back on, and is returned to
  // SaveParamToFlash.
  int result = ::FlashProtectOff(address);
  if (result == 0) result = EraseFlash(address, kBlockFlash, kEraseKindSector, true);
  if (result == 0) {
    result = WriteFlash(address, kBlockFlash, image.block, kTiledBlockBytes, callback, context);
  }
  if (lookupTableInPsram) {
    // An empty table skips both the erase and the write of this range.
    if (tableBytes > 0) {
      // Whole 64 KiB blocks while the rest fills one, sectors for the tail.
      uint32_t erased = 0;
      while (result == 0 && erased < length) {
        // A table of 0x12000 bytes erases one 64 KiB block at 0x210000, then the sectors at
        // 0x220000 and 0x221000. Exactly 0x10000 bytes take a single block.
        const bool sector = length < erased + kFlashBlock;
        result =
            EraseFlash(address, kLineTableFlash + erased, sector ? kEraseKindSector : 'B', true);
        erased += sector ? kFlashSector : kFlashBlock;
      }
      if (result == 0) {
        result =
            WriteFlash(address, kLineTableFlash, image.table.data(), tableBytes, callback, context);
      }
    }
  } else {
    // Every sector the table covers is erased, at least its two.
    if (result == 0) {
      result = EraseFlashSectors(address, kLookupTableFlash, std::max(kLookupTableMinSpan, length));
    }
    if (result == 0) {
      result =
          WriteFlash(address, kLookupTableFlash, image.table.data(), tableBytes, callback, context);
    }
  }
  // The rotation data has a 4 KiB sector of its own at 0x202000, so this erase touches neither the
  // block at 0x200000 nor the look-up table at 0x203000.
  if (result == 0) result = EraseFlash(address, kRotationFlash, kEraseKindSector, true);
  if (result == 0) {
    result =
        WriteFlash(address, kRotationFlash, image.rotation, kRotationDataBytes, callback, context);
  }
  if (result == 0) result = ::FlashProtectOn(address);
  return result;
}

int CCardTransTiled::SaveParamToFlash(PortArea* rects, ImageLineEntry* lines, int lineCount,
                                      int16_t rotation, ChunkCallback callback, void* context) {
  std::vector<SubSenderImage> images;
  Layout layout;
  if (!BuildImages(images, layout, rects, lines, lineCount, rotation)) {
    return VANTOR_INVALID_PARAMETER;
  }
  for (size_t s = 0; s < images.size(); ++s) {
    const int result = SaveSubSender(static_cast<int>(s), images[s], callback, context);
    // The first failing sub-sender ends the save and its result goes through FinishFlashSave;
    // sub-senders before it already hold the new data.
    if (result != 0) return FinishFlashSave(result);
  }
  return 0;
}
