/*
 * Implements the general behaviour of a sending card: probing it at start, reading its identity
 * and resolution, reaching its flash, and delivering its parameters. Parameters are first
 * assembled in memory by BuildParamImage as a base block plus an image lookup table.
 * WriteParamToRam then sends both to the card's RAM, while SaveParamToFlash programs them into
 * flash between lifting and restoring write protection. The first failing step stops the writes
 * that follow it and its code is what the caller gets. Members such as widePortMode and
 * resetCoordinates carry settings from earlier calls into the next build.
 */
#include "core/cards/CardTransBase.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "core/base/DebugLog.h"
#include "core/base/LibrarySettings.h"
#include "core/cards/OutputTiming.h"
#include "core/cards/SendingCardTypes.h"
#include "core/cards/SendingResolutionText.h"
#include "core/protocol/ByteWriter.h"
#include "core/protocol/ChunkedAccess.h"
#include "core/protocol/FixedCommands.h"
#include "core/protocol/Frame.h"
#include "core/protocol/Transaction.h"

namespace {

// Start of the flash area SaveParamToFlash uses: the base block lies at its beginning and the
// lookup table kLookupTableFlashOffset further on, at 0x203000 for the default region.
constexpr uint32_t kParamRegionDefault = 0x200000;
constexpr uint32_t kParamRegionHigh = 0xC00000;
constexpr uint32_t kLookupTableRamAddress = 0x1800;
constexpr uint32_t kLookupTableFlashOffset = 0x3000;
constexpr uint32_t kFlashSectorBytes = 0x1000;
// The table's place holds two sectors; the save reports the table's largest
// size, 4096 entries.
constexpr uint32_t kLookupTableReservedBytes = 2 * kFlashSectorBytes;
constexpr int kLookupTableReportedBytes = 0x4000;
constexpr int kSavedBlockBytes = 512;
// GetCardResolution parses the 32 bytes from offset 17; the last 4 belong to the expected length
// but are not read.
constexpr int kResolutionReplyLength = 17 + 32 + 4;

// For the other types Init does not ask the card and leaves lookupTableInPsram as it was.
bool ReadsLookupTablePlacement(int32_t type) {
  return type == 17 || type == 18 || type == 193 || type == 194 || type == 288;
}

// Variants 1, 2, 3 and 16 keep the table in PSRAM; so do versions from 4.10
// on (high nibble at least 4, low nibble at least 10).
int LookupTableInPsramFrom(const uint8_t* info) {
  const uint8_t variant = info[14];
  if (variant == 1 || variant == 2 || variant == 3 || variant == 16) return 1;
  const uint8_t version = info[8];
  return ((version >> 4) >= 4 && (version & 0x0F) >= 10) ? 1 : 0;
}

// Saving erases and programs from this address on, so a wrong region would overwrite other flash
// contents.
uint32_t ParamRegionOf(int32_t type) {
  return (type == 17 || type == 288) ? kParamRegionHigh : kParamRegionDefault;
}

// The callback is optional, so progress is reported through here and not by calling it directly.
void Report(ChunkCallback callback, int status, int bytes, void* context) {
  if (callback) callback(status, bytes, context);
}

}  // namespace

// Sends nothing; the first traffic with the card happens in Init.
CCardTransBase::CCardTransBase(int32_t cardType, uint8_t cardId) {
  type = cardType;
  id = cardId;
}

int CCardTransBase::PortCount() const { return SenderPortCountOfType(type); }

// Only the low four bits of the id go into the address, so ids 0x02 and 0x12 reach the same card.
// The read flag belongs in the object byte, which is why reads and writes need separate addresses.
FrameAddress CCardTransBase::OwnAddress(FrameObject object, bool read) const {
  const uint8_t objectByte =
      static_cast<uint8_t>((read ? kReadFlag : 0) | static_cast<uint8_t>(object));
  return FrameAddress::Make(objectByte, static_cast<uint8_t>(id & 0x0F), 0, 0);
}

// Settles whether writes are acknowledged and where the lookup table is kept. The acknowledge flag
// lives in the library settings and not in this object, so the card initialised last decides it.
// Nothing is returned: after a failed read, acknowledgements stay off and the table placement
// keeps its earlier value.
void CCardTransBase::Init() {
  LibrarySettings& settings = Settings();
  settings.writeAckEnabled = 0;
  uint8_t config[8] = {};
  if (ReadRam(OwnAddress(FrameObject::SendingMcu, true), 0, config, sizeof config) == 0 &&
      (config[0] & 0x01)) {
    // Raised before the write below, so that this write already runs with acknowledgements
    // expected. A first config byte of 0x01 leads to a write of 0x03, 0x03 needs no write, and
    // 0x00 leaves the flag off.
    settings.writeAckEnabled = 1;
    if (!(config[0] & 0x02)) {
      // Turning acknowledgements on is itself a write that the card must
      // acknowledge; they stay on only when it did.
      config[0] |= 0x02;
      const FrameAddress mcuAllGroups =
          FrameAddress::Make(0x72, static_cast<uint8_t>(id & 0x0F), 0, 0);
      if (WriteRam(mcuAllGroups, 0, config, sizeof config) != 0) settings.writeAckEnabled = 0;
    }
  }
  if (ReadsLookupTablePlacement(type)) {
    uint8_t info[kProductInfoBytes] = {};
    if (ReadProductInfo(OwnAddress(FrameObject::SendingFpga, true), info) == 0) {
      lookupTableInPsram = LookupTableInPsramFrom(info);
    }
  }
  DebugLog("lookup tbl psram:%d\n", lookupTableInPsram);
}

int CCardTransBase::FwUpgradeCtrl(int value) {
  return SendUpgradeControl(OwnAddress(FrameObject::SendingMcu, false),
                            static_cast<uint8_t>(value));
}

// Every output is optional. If the first read fails, none is touched. If the second fails, type,
// FPGA version and model are already filled in while the MCU version is not. A version byte holds
// major in its high and minor in its low nibble: 0x4A is 4.10.
int CCardTransBase::GetInfo(char* model, int32_t* typeOut, uint8_t* fpgaMajor, uint8_t* fpgaMinor,
                            uint8_t* mcuMajor, uint8_t* mcuMinor) {
  uint8_t info[kProductInfoBytes] = {};
  int result = ReadProductInfo(OwnAddress(FrameObject::SendingFpga, true), info);
  if (result != 0) return result;
  const int reported = SenderTypeFromProductName(reinterpret_cast<const char*>(info));
  if (fpgaMajor) *fpgaMajor = info[8] >> 4;
  if (fpgaMinor) *fpgaMinor = info[8] & 0x0F;
  if (typeOut) *typeOut = reported;

  // These two types carry the MCU version in byte 9 of the same block, so the second read is
  // skipped.
  if (reported == 129 || reported == 130) {
    if (mcuMajor) *mcuMajor = info[9] >> 4;
    if (mcuMinor) *mcuMinor = info[9] & 0x0F;
    if (model) std::memcpy(model, info, kModelTextBytes);
    return 0;
  }
  // A known type gets its fixed text from the table; a type without one shows the name bytes the
  // card itself sent.
  if (model) {
    if (const char* text = SenderModelTextOfType(reported)) {
      // Never more than the field holds, whatever the table says.
      std::memset(model, 0, kModelTextBytes);
      // The field was zeroed first, so a shorter text is padded with zeros. A text that fills the
      // field has no terminator.
      std::memcpy(model, text, strnlen(text, kModelTextBytes));
    } else if (reported == 0) {
      std::memcpy(model, "UNKNOWN", kModelTextBytes);
    } else {
      std::memcpy(model, info, kModelTextBytes);
    }
  }
  uint8_t mcuInfo[kProductInfoBytes] = {};
  result = ReadProductInfo(OwnAddress(FrameObject::SendingMcu, true), mcuInfo);
  if (result != 0) return result;
  if (mcuMajor) *mcuMajor = mcuInfo[8] >> 4;
  if (mcuMinor) *mcuMinor = mcuInfo[8] & 0x0F;
  return 0;
}

// One sender type takes width, height and rate as plain numbers; the others need a complete timing
// block.
int CCardTransBase::SetCardResolution(int width, int height, int rate) {
  const FrameAddress mcu = OwnAddress(FrameObject::SendingMcu, false);
  if (type == kSenderBraZbq) {
    uint8_t block[32] = {};
    ByteWriter out(block, sizeof block);
    out.PutU32(0, static_cast<uint32_t>(width));
    out.PutU32(4, static_cast<uint32_t>(height));
    out.PutU32(8, static_cast<uint32_t>(rate));
    return SendTimingBlock(mcu, block, sizeof block);
  }
  uint8_t block[kTimingBlockSize];
  const bool withExtension = type == kSenderP8K13;
  // The 60 Hz builder is tried only for a rate of 60. When it returns false, the general builder
  // fills the block instead, so one of the two has run before the block is sent.
  if (rate != 60 || !BuildTimingBlock60(width, height, block, withExtension)) {
    BuildTimingBlock(width, height, rate, block, withExtension);
  }
  return SendTimingBlock(mcu, block, kTimingBlockSize);
}

// A return of 0 does not promise that the outputs were set: a reply without a size leaves all
// three alone, and one without a star sets only the rate. Callers should preset them.
int CCardTransBase::GetCardResolution(int* width, int* height, int* rate) {
  Frame request(OwnAddress(FrameObject::SendingMcu, true), FrameCommand::SendingResolution);
  // A request that cannot be completed is refused here, before anything is sent.
  if (!request.Finish()) return VANTOR_INVALID_PARAMETER;
  uint8_t reply[kResolutionReplyLength] = {};
  const int result = TransactFrame(request, reply, kResolutionReplyLength, 0);
  // A failed exchange is reported as such; the outs keep their values.
  if (result != 0) return result;
  const uint8_t* data = reply + 17;
  if (type == kSenderBraZbq) {
    ByteReader in(data, 32);
    // Reads the low halves of the 32-bit fields that SetCardResolution writes at 0, 4 and 8, so
    // only values up to 65535 survive the round trip.
    if (width) *width = static_cast<int>(in.U16(0));
    if (height) *height = static_cast<int>(in.U16(4));
    if (rate) *rate = static_cast<int>(in.U16(8));
    return 0;
  }
  const ResolutionText text = ParseResolutionText(data, 32);
  if (!text.hasSize) return 0;
  if (text.hasStar) {
    if (width) *width = text.width;
    if (height) *height = text.height;
  }
  if (rate) *rate = text.rate;
  return 0;
}

// Reads 256 bytes of FPGA RAM but hands out only the first eight, as four 16-bit words.
int CCardTransBase::GetConf(uint16_t* word0, uint16_t* word1, uint16_t* word2, uint16_t* word3,
                            int32_t* imageEnableOut) {
  uint8_t ram[256] = {};
  const int result = ReadRam(OwnAddress(FrameObject::SendingFpga, true), 0, ram, sizeof ram);
  if (result != 0) return result;
  ByteReader in(ram, sizeof ram);
  if (word0) *word0 = static_cast<uint16_t>(in.U16(0));
  if (word1) *word1 = static_cast<uint16_t>(in.U16(2));
  if (word2) *word2 = static_cast<uint16_t>(in.U16(4));
  if (word3) *word3 = static_cast<uint16_t>(in.U16(6));
  // Comes from this object and not from the card: it is the value last set by EnImageData or
  // WritePortLayout.
  if (imageEnableOut) *imageEnableOut = imageEnable;
  return 0;
}

// Only remembers the value; no frame is sent.
int CCardTransBase::EnImageData(int enable) {
  imageEnable = enable;
  return 0;
}

// Can clear the wide port mode but never set it: with the mode at 0, keep = 1 still gives 0. The
// flag matters at the next NormalizePortAreas.
int CCardTransBase::UpdatePortAreaFlag(int keep) {
  widePortMode = (widePortMode && keep) ? 1 : 0;
  return 0;
}

void CCardTransBase::ResetFrameRate() { frameRate = 60.0f; }

int CCardTransBase::FlashRead(uint32_t flashAddress, uint8_t* buffer, int length, int toMcu) {
  return ReadFlash(OwnAddress(toMcu ? FrameObject::SendingMcu : FrameObject::SendingFpga, true),
                   flashAddress, buffer, length);
}

// Covers the writing alone. SaveParamToFlash shows the order around such a write: protection off,
// erase, write, protection on.
int CCardTransBase::FlashWrite(uint32_t flashAddress, const uint8_t* data, int length, int toMcu) {
  return WriteFlash(OwnAddress(toMcu ? FrameObject::SendingMcu : FrameObject::SendingFpga, false),
                    flashAddress, data, length, nullptr, nullptr);
}

// Unlike FlashRead and FlashWrite, erasing and the protection calls have no choice of target and
// address the FPGA's flash.
int CCardTransBase::FlashErase(uint32_t flashAddress, char kind) {
  return EraseFlash(OwnAddress(FrameObject::SendingFpga, false), flashAddress, kind, true);
}

int CCardTransBase::FlashProtectOff() {
  // The leading :: selects the free function. Without it the name would find this member, which
  // takes no argument, and the call would not compile.
  return ::FlashProtectOff(OwnAddress(FrameObject::SendingFpga, false));
}

int CCardTransBase::FlashProtectOn() {
  return ::FlashProtectOn(OwnAddress(FrameObject::SendingFpga, false));
}

// BuildCardLookupTable asks this for every port area, so the mapping ends up in the lookup table.
uint8_t CCardTransBase::MapNetPort(int port) const { return static_cast<uint8_t>(port); }

uint8_t CCardTransBase::GetPortGroupBits(int) const { return 0; }

// A RAM write counts as 0 because WriteParamToRam reports no progress. The 0x4200 for a save
// equals the two amounts SaveParamToFlash reports, 512 + 0x4000.
int CCardTransBase::GetParamDataSize(int forSave, const PortArea*, int16_t, const ImageLineEntry*,
                                     int) const {
  if (!forSave) return 0;
  return type == kSenderSoc ? 0x3C600 : 0x4200;
}

// The bounds have to be computed first, since both the base block and the lookup table are built
// from them. On false, tableBytes has not been set and the image must not be sent. The port order
// used here is the identity.
bool CCardTransBase::BuildParamImage(ParamImage& image, PortArea* rects, ImageLineEntry* lines,
                                     int lineCount, int16_t rotation) {
  int32_t order[kPortAreaCount] = {0, 1, 2, 3, 4, 5, 6, 7};
  const int ports = PortCount();
  const ImageBounds bounds = NormalizePortAreas(*this, ports, rects, rotation);
  if (!BuildBaseData(image.block, ports, bounds, rects)) return false;
  image.tableBytes =
      BuildCardLookupTable(*this, image.table, bounds, rects, order, ports, lines, lineCount);
  return true;
}

// Rounds up to whole sectors: 5000 bytes erase two, 0 bytes erase none and return 0. The first
// failure ends the loop.
int EraseFlashSectors(const FrameAddress& address, uint32_t flashAddress, uint32_t bytes) {
  int result = 0;
  for (uint32_t at = 0; result == 0 && at < bytes; at += kFlashSectorBytes) {
    result = EraseFlash(address, flashAddress + at, kEraseKindSector, true);
  }
  return result;
}

// Lays the words out byte by byte through ByteWriter, so the result does not depend on the host's
// byte order. tableBytes counts bytes, not entries: 4096 entries are 16384. A negative size gives
// an empty vector.
std::vector<uint8_t> LookupTableBytes(const uint32_t* table, int tableBytes) {
  std::vector<uint8_t> bytes(static_cast<size_t>(std::max(tableBytes, 0)));
  ByteWriter out(bytes.data(), bytes.size());
  for (int i = 0; i < tableBytes / 4; ++i) out.PutU32(static_cast<size_t>(4 * i), table[i]);
  return bytes;
}

namespace {

// Costs nothing beyond the settings check unless revDataToFile is set.
void DumpParamImage(const uint8_t* block, int blockBytes, const std::vector<uint8_t>& table) {
  if (!Settings().revDataToFile) return;
  DumpHexToLog("\nbase data\n", block, blockBytes);
  DumpHexToLog("img lut data\n", table.data(), static_cast<int>(table.size()));
}

}  // namespace

// Sends the image straight to RAM. The callback parameters are unnamed because no progress is
// reported on this path.
int CCardTransBase::WriteParamToRam(PortArea* rects, ImageLineEntry* lines, int lineCount,
                                    int16_t rotation, ChunkCallback, void*) {
  auto image = std::make_unique<ParamImage>();
  if (!BuildParamImage(*image, rects, lines, lineCount, rotation)) {
    return VANTOR_INVALID_PARAMETER;
  }
  const FrameAddress fpga = OwnAddress(FrameObject::SendingFpga, false);
  // Cards with up to four ports take half the block; a save writes the full 512 bytes for all of
  // them.
  const int blockBytes = PortCount() <= 4 ? 256 : 512;
  const std::vector<uint8_t> table = LookupTableBytes(image->table, image->tableBytes);
  int result = WriteRam(fpga, 0, image->block, blockBytes);
  // Skipped when the block failed, so the first error is kept.
  if (result == 0) result = WriteRam(fpga, kLookupTableRamAddress, table.data(), image->tableBytes);
  // Logged even after a failed write, to show what was meant to be sent.
  DumpParamImage(image->block, blockBytes, table);
  return result;
}

// Once the image is built, both progress reports are made whatever happens, each with the status
// reached so far; after a failure the remaining steps are skipped but still reported. If the image
// cannot be built, the card is not touched and the callback is not called.
int CCardTransBase::SaveParamToFlash(PortArea* rects, ImageLineEntry* lines, int lineCount,
                                     int16_t rotation, ChunkCallback callback, void* context) {
  auto image = std::make_unique<ParamImage>();
  if (!BuildParamImage(*image, rects, lines, lineCount, rotation)) {
    return VANTOR_INVALID_PARAMETER;
  }
  const FrameAddress fpga = OwnAddress(FrameObject::SendingFpga, false);
  const uint32_t region = ParamRegionOf(type);
  const std::vector<uint8_t> table = LookupTableBytes(image->table, image->tableBytes);

  int result = FlashProtectOff();
  // Flash has to be erased before it is programmed, because programming can only clear bits. One
  // sector is ample for the 512-byte block.
  if (result == 0) result = EraseFlash(fpga, region, ' ', true);
  if (result == 0)
    result = WriteFlash(fpga, region, image->block, kSavedBlockBytes, nullptr, nullptr);
  Report(callback, result, kSavedBlockBytes, context);
  // Every sector the table covers is erased: a table larger than its two
  // sectors would otherwise be programmed over old data.
  const uint32_t tableSpan =
      std::max(kLookupTableReservedBytes, static_cast<uint32_t>(image->tableBytes));
  // A table of 1000 bytes still erases the reserved 8192, two sectors; one of 9000 bytes erases
  // three.
  if (result == 0) result = EraseFlashSectors(fpga, region + kLookupTableFlashOffset, tableSpan);
  if (result == 0) {
    result = WriteFlash(fpga, region + kLookupTableFlashOffset, table.data(), image->tableBytes,
                        nullptr, nullptr);
  }
  Report(callback, result, kLookupTableReportedBytes, context);
  return FinishFlashSave(result);
}

int CCardTransBase::FinishFlashSave(int result) {
  // Protection goes back on also after a failure, so a half-written card is
  // not left writable; the first failure is what the caller hears.
  const int protectOn = FlashProtectOn();
  return result != 0 ? result : protectOn;
}

// Gives every port the whole picture as its area and writes that to RAM. The three members set
// here keep their values afterwards, even when the write fails, and so affect later parameter
// writes.
int CCardTransBase::WritePortLayout(int width, int height, ImageLineEntry* lines, int lineCount) {
  PortArea rects[kPortAreaCount] = {};
  // Held to the array size, since the loop below indexes rects by port; areas beyond the port
  // count stay zero.
  const int ports = std::clamp(PortCount(), 0, kPortAreaCount);
  for (int i = 0; i < ports; ++i) rects[i] = PortArea{0, 0, width, height};
  imageEnable = 1;
  resetCoordinates = 1;
  resetCoordinatesPort = 63;
  return WriteParamToRam(rects, lines, lineCount, 0, nullptr, nullptr);
}

// Sends nothing and returns 0, the success code, as do the three functions that follow.
int CCardTransBase::WriteLevelTable(const uint8_t*, int, int, int, ChunkCallback, void*) {
  return 0;
}

int CCardTransBase::WriteExtConfig(const uint8_t*, int) { return 0; }

int CCardTransBase::SetOutputWindow(float, int, int, int, int, int, int, int) { return 0; }

int CCardTransBase::SendRawCommand(const uint8_t*, int) { return 0; }

// Leaves the block as it is; true lets BuildParamImage carry on to the lookup table.
bool CCardTransBase::BuildBaseData(uint8_t*, int, const ImageBounds&, const PortArea*) {
  return true;
}

// Combines the card's own wide port mode with the library-wide work mode, so a change to either
// alters the result for the same areas.
ImageBounds NormalizePortAreas(const CCardTransBase& card, int n, PortArea* rects,
                               int16_t rotation) {
  PortAreaOptions options;
  options.widePortMode = card.widePortMode;
  options.workMode = Settings().workMode;
  return NormalizePortAreaTable(options, n, rects, rotation);
}

// The card is not const here: the aligned image width and frame stride are stored in it as well as
// influencing the result. The picture size and port order are optional outputs, and portOrder
// needs room for every port area.
ImageBounds NormalizePortAreasAligned(CCardTransBase& card, int n, PortArea* rects,
                                      int16_t rotation, int32_t* pictureWidth,
                                      int32_t* pictureHeight, int32_t* portOrder) {
  PortAreaOptions options;
  options.widePortMode = card.widePortMode;
  options.workMode = Settings().workMode;
  options.aligned = true;
  AlignedPictureSize size;
  const ImageBounds bounds = NormalizePortAreaTable(options, n, rects, rotation, &size);
  card.imageWidth4 = size.imageWidth4;
  card.frameStride4 = size.frameStride4;
  if (pictureWidth) *pictureWidth = size.pictureWidth;
  if (pictureHeight) *pictureHeight = size.pictureHeight;
  if (portOrder) {
    // This type lists its ports in a fixed order of its own, starting with port 2; all others use
    // the identity.
    if (card.type == kSenderP4N15) {
      const int32_t order[8] = {2, 3, 4, 5, 0, 1, 6, 7};
      std::copy(std::begin(order), std::end(order), portOrder);
    } else {
      for (int i = 0; i < kPortAreaCount; ++i) portOrder[i] = i;
    }
  }
  return bounds;
}

// Gathers the card's coordinate settings and port mapping for the table builder. The return value
// is the table's size in bytes, which BuildParamImage stores as tableBytes.
int BuildCardLookupTable(const CCardTransBase& card, uint32_t* out, const ImageBounds& bounds,
                         const PortArea* rects, const int32_t* portOrder, int n,
                         ImageLineEntry* lines, int lineCount) {
  LookupTableOptions options;
  options.resetCoordinates = card.resetCoordinates;
  options.resetCoordinatesPort = card.resetCoordinatesPort;
  // Filled for every area and not just the first n, so no entry of the map is left unset.
  for (int p = 0; p < kPortAreaCount; ++p) options.netPortMap[p] = card.MapNetPort(p);
  return BuildImageLookupTable(options, out, bounds, rects, portOrder, n, lines, lineCount);
}
