/*
 * Turns a port layout into the four pieces a processor card works from: base-data block, look-up
 * table, rotation data and scaler coefficients. FitScalerWindow comes first, normalising the
 * rectangles in place and clipping the picture to the scaler's output; the window it returns feeds
 * the builders that follow. BuildImage gathers the pieces in one Image, which WriteParamToRam and
 * SaveParamToFlash then send. Building also changes the card object, since it clamps the base-data
 * words and sets the rotation tile size.
 */
#include "core/cards/CardTransProcessor.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/base/DebugLog.h"
#include "core/base/LibrarySettings.h"
#include "core/cards/RotationData.h"
#include "core/cards/ScalerCoefficients.h"
#include "core/cards/SendingBaseData.h"
#include "core/cards/SendingCardMath.h"
#include "core/cards/SendingCardSegments.h"
#include "core/cards/SendingCardTypes.h"
#include "core/cards/SendingFrameRate.h"
#include "core/protocol/ByteWriter.h"
#include "core/protocol/ChunkedAccess.h"
#include "core/protocol/FixedCommands.h"

namespace {

constexpr uint32_t kFrameRateRamAddress = 0x100;
constexpr uint32_t kRotationRamAddress = 0x1000;
constexpr uint32_t kLookupTableRamAddress = 0x1800;
// The block, coefficients and rotation data have 0x1000 bytes each from here. The look-up table
// comes last, so it can grow past its first sectors without running into the other three.
constexpr uint32_t kFlashBase = 0xC00000;
constexpr uint32_t kCoefficientFlash = kFlashBase + 0x1000;
constexpr uint32_t kRotationFlash = kFlashBase + 0x2000;
constexpr uint32_t kLookupTableFlash = kFlashBase + 0x3000;
constexpr uint32_t kLookupTableMinSpan = 0x2000;
// Progress counts the table at this fixed size whatever its real length, so the total can be told
// before the table is built.
constexpr int kLookupTableReportedBytes = 0x4000;
constexpr int kSaveBytes =
    kProcessorBlockBytes + kLookupTableReportedBytes + kRotationDataBytes + kScalerCoefficientBytes;
constexpr int32_t kTile = 240;
// The first four ports have their records in the first 256 bytes of the block, the others beyond
// byte 320.
constexpr int kFirstPortGroup = 4;
constexpr int kMaxPorts = 6;

constexpr uint8_t kFixedMiddle[] = {
    0xFF, 0xFF, 0x13, 0x19, 0x00, 0x19, 0x00, 0xEE, 0x20, 0xFA, 0x00, 0x4C, 0xC8, 0x31, 0x63,
    0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x31, 0x00, 0x63, 0x47, 0xF0, 0xC0, 0x2C, 0x00,
    0x00, 0x00, 0x10, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B,
    0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};
static_assert(sizeof kFixedMiddle == 58);

int32_t CeilDiv(int32_t a, int32_t b) { return b > 0 && a > 0 ? (a + b - 1) / b : 0; }

// size mod unit rounded up to a multiple of step, or unit when size is a
// multiple of unit.
int32_t LastPiece(int32_t size, int32_t unit, int32_t step) {
  // With unit 240 and step 8, a size of 500 leaves 20, which rounds up to 24; a size of 480 leaves
  // nothing and gives the full 240.
  const int32_t rest = size % unit;
  return rest == 0 ? unit : RoundUpToMultiple(rest, step);
}

// a / b in 16.16 fixed point, truncated.
uint32_t FixedStep(int32_t a, int32_t b) {
  if (b <= 0) return 0;
  // The 64-bit product keeps sizes from 32768 up from overflowing. Equal sizes give 0x10000, a
  // step of exactly 1.
  return static_cast<uint32_t>(static_cast<int64_t>(a) * 65536 / b);
}

uint8_t RotationCode(int rotation) {
  switch (rotation) {
    case 90:
      return 1;
    case 180:
      return 2;
    case 270:
      return 3;
    default:
      return 0;
  }
}

void Report(ChunkCallback callback, int status, int bytes, void* context) {
  if (callback) callback(status, bytes, context);
}

}  // namespace

// Reads the configuration words from the start of the FPGA's RAM and takes the option settings
// over into the card. It makes its own address because OwnAddress is protected. A failed read
// changes neither the outs nor the card.
int GetConfWithOptions(CCardTransBase& card, uint16_t* word0, uint16_t* word1, uint16_t* word2,
                       uint16_t* word3, int32_t* imageEnableOut) {
  uint8_t ram[256] = {};
  const FrameAddress fpga = FrameAddress::Make(
      kReadFlag | static_cast<uint8_t>(FrameObject::SendingFpga), card.id & 0x0F, 0, 0);
  const int result = ReadRam(fpga, 0, ram, sizeof ram);
  if (result != 0) return result;
  ByteReader in(ram, sizeof ram);
  if (word0) *word0 = static_cast<uint16_t>(in.U16(0));
  if (word1) *word1 = static_cast<uint16_t>(in.U16(2));
  if (word2) *word2 = static_cast<uint16_t>(in.U16(4));
  if (word3) *word3 = static_cast<uint16_t>(in.U16(6));
  // This is the value the library remembers, not one read from the card.
  if (imageEnableOut) *imageEnableOut = card.imageEnable;
  // The same byte that BuildProcessorBaseData fills from BaseDataFlagByte. A value of 0x36 sets
  // optionFlag1 and optionFlag2 to 1 and optionCode to 3.
  const uint8_t options = ram[127];
  card.optionFlag1 = (options >> 1) & 1;
  card.optionFlag2 = (options >> 2) & 1;
  card.optionCode = static_cast<uint8_t>((options >> 4) & 7);
  return 0;
}

// Places the ports' extent at the scaler's output position, swaps its sides for a quarter turn and
// clips it to the output's right and bottom edges. The rectangles are normalised in place, so
// later steps must use them together with this window.
ScalerWindow FitScalerWindow(const CCardTransProcessor& card, int n, PortArea* rects,
                             int16_t rotation) {
  PortAreaOptions options;
  options.widePortMode = card.widePortMode;
  options.workMode = Settings().workMode;
  options.shapeBounds = false;
  options.alignLeftEdges = true;
  const ImageBounds extent = NormalizePortAreaTable(options, n, rects, rotation);

  ScalerWindow window;
  ImageBounds& b = window.bounds;
  b.left = extent.left + card.scalerOutX;
  b.top = extent.top + card.scalerOutY;
  const bool upright = rotation == 0 || rotation == 180;
  if (upright) {
    b.right = extent.right + card.scalerOutX;
    b.bottom = extent.bottom + card.scalerOutY;
  } else {
    // The top left corner stays and the sides change places. An extent of 400 by 300 at 0,0 with
    // the output at 10,20 ends at right 310 and bottom 420, a window of 300 by 400.
    b.right = extent.bottom - extent.top + extent.left + card.scalerOutX;
    b.bottom = extent.right - extent.left + extent.top + card.scalerOutY;
  }
  b.right = std::min(b.right, card.scalerOutX + card.scalerOutWidth);
  b.bottom = std::min(b.bottom, card.scalerOutY + card.scalerOutHeight);
  // Taken after the clipping, so the sizes describe what is left of the picture. The rotated pair
  // swaps the sides back for a quarter turn.
  window.fitWidth = b.right - b.left;
  window.fitHeight = b.bottom - b.top;
  window.rotatedWidth = upright ? window.fitWidth : window.fitHeight;
  window.rotatedHeight = upright ? window.fitHeight : window.fitWidth;
  return window;
}

// Fills the block from the window and the normalised rectangles, with ports beyond the sixth
// ignored. Returns false when the port records do not fit, in which case the block is partly
// filled and must not be sent. The card's base-data words are clamped on the way.
bool BuildProcessorBaseData(CCardTransProcessor& card, int workMode, uint8_t* block, int portCount,
                            const ScalerWindow& window, const PortArea* rects, int16_t rotation) {
  const int ports = std::clamp(portCount, 0, kMaxPorts);
  ByteWriter out(block, kProcessorBlockBytes);
  const ImageBounds& b = window.bounds;
  const int32_t w = b.right - b.left;
  const int32_t h = b.bottom - b.top;
  const int32_t fw = window.fitWidth;
  const int32_t fh = window.fitHeight;
  out.PutU16(0, static_cast<uint32_t>(b.left));
  out.PutU16(2, static_cast<uint32_t>(b.top));
  out.PutU16(4, static_cast<uint32_t>(w));
  out.PutU16(6, static_cast<uint32_t>(h));

  // The picture in units of 256 pixels, and its pad to a multiple of 4.
  const int64_t pixels = static_cast<int64_t>(w) * h;
  // The unit count is rounded up and takes 13 bits, five in byte 8 and eight in byte 9, enough for
  // 8191 units; the pad sits above them in bits 5-7. For 1001 by 1001, 1002001 pixels make 3915
  // units (0xF4B) and a pad of 3, so the bytes are 0x6F and 0x4B.
  const int64_t units = (pixels + 255) / 256;
  const int64_t pad = pixels % 4 != 0 ? 4 - pixels % 4 : 0;
  out.PutU8(8, static_cast<uint32_t>((pad << 5 | units >> 8) & 0xFF));
  out.PutU8(9, static_cast<uint32_t>(units & 0xFF));
  out.PutU8(10, 2);
  out.PutU8(11, 0xFF);
  // Pixels in the last unit, from 4 to 256, stored less one so that 256 fits a byte. The 1002001
  // pixels above leave 17, rounded up to 20 and stored as 19.
  const int64_t lastUnit = pixels % 256 == 0 ? 256 : RoundUpToMultiple(pixels % 256, 4);
  out.PutU8(12, static_cast<uint32_t>((lastUnit - 1) & 0xFF));
  // Enable lands in bit 2 and a mode of 1 in bit 1, so both together give 6.
  out.PutU8(13, static_cast<uint32_t>(((card.scalerEnable * 2 + card.scalerMode) * 2) & 0xFF));

  out.PutU16(14, static_cast<uint32_t>(fw - 1));
  // FitScalerWindow makes fitWidth equal to the width of the bounds, so with its window this step
  // is 0x10000; the vertical one below behaves the same.
  out.PutU24(16, FixedStep(w, fw));
  out.PutU16(23, static_cast<uint32_t>(fh - 1));
  out.PutU24(27, FixedStep(h, fh));

  // The width is cut into columns of 512. Byte 34 holds their count less one and, in bit 5, bit 8
  // of the last column's width less one; byte 36 has the low eight bits. A width of 1920 gives 4
  // columns with the last 384 wide: bytes 0x2B and 0x7F.
  const int32_t lastColumn = LastPiece(fw, 512, 8);
  out.PutU8(34, static_cast<uint32_t>(
                    ((CeilDiv(fw, 512) - 1) | 0x08 | ((lastColumn - 1) >> 3 & 0xE0)) & 0xFF));
  out.PutU8(35, 0xFF);
  out.PutU8(36, static_cast<uint32_t>((lastColumn - 1) & 0xFF));
  // Half the width, after rounding that up to a multiple of 8: 1920 gives 960.
  out.PutU16(37, static_cast<uint32_t>((fw + 7) / 8 * 4));
  const int32_t rotatedStride = (window.rotatedWidth + 7) / 8 * 4;
  // The rotation code shares this byte with the stride's high bits. A rotated width of 1080 at 90
  // degrees has stride 540 (0x21C), giving 0x09 here and 0x1C in the next byte.
  out.PutU8(39, static_cast<uint32_t>(RotationCode(rotation) | ((rotatedStride >> 8) << 2 & 0xFC)));
  out.PutU8(40, static_cast<uint32_t>(rotatedStride & 0xFF));
  // For 1920 by 1080 this makes 8 columns and 5 rows, 40 tiles; the last column is a full 240 wide
  // and the last row 120 high.
  const int32_t columns = CeilDiv(fw, kTile);
  const int32_t rows = CeilDiv(fh, kTile);
  out.PutU8(41, static_cast<uint32_t>((columns * rows) & 0xFF));
  out.PutU8(42, static_cast<uint32_t>(columns & 0xFF));
  out.PutU8(43, static_cast<uint32_t>(rows & 0xFF));
  out.PutU8(44, kTile);
  out.PutU8(45, static_cast<uint32_t>(LastPiece(fw, kTile, 8)));
  out.PutU8(46, static_cast<uint32_t>(LastPiece(fh, kTile, 8)));
  out.PutU16(47, static_cast<uint32_t>(window.rotatedHeight));
  out.PutU8(49, static_cast<uint32_t>(card.widePortMode));

  // Ports 0 to 3 go here. Four records of 8 bytes from byte 50 end just before byte 82, which is
  // set separately below.
  PortBlockLayout first;
  first.recordBase = 50;
  first.segmentBase = 83;
  const PortBlockCard settings = card.PortBlockSettings();
  if (!WritePortRecordsAndSegments(out, first, settings, rects, 0,
                                   std::min(ports, kFirstPortGroup))) {
    return false;
  }
  out.PutU8(82, 40);
  if (ports > kFirstPortGroup) {
    // Ports 4 and 5 always keep their place in the picture.
    PortBlockCard ownPlace = settings;
    ownPlace.resetCoordinates = 0;
    PortBlockLayout second;
    // Both bases skip the room of the first four ports, so the record base works out at 320 + 32 =
    // 352.
    second.recordBase = 320 + 8 * kFirstPortGroup;
    second.segmentBase = 324 + kSegmentListBytes * kFirstPortGroup;
    if (!WritePortRecordsAndSegments(out, second, ownPlace, rects, kFirstPortGroup,
                                     ports - kFirstPortGroup)) {
      return false;
    }
  }
  // Must run before the two words are written at bytes 130 and 132. It changes the card itself, so
  // the clamped values remain in force after the build.
  ClampBaseDataWords(card);
  out.PutU8(127, BaseDataFlagByte(card));
  LinePeriodParams period;
  // These two types time their lines by their own clock and overhead; the others keep the defaults
  // of LinePeriodParams.
  if (card.type == kSenderP8K19 || card.type == kSenderP8K13) {
    period.clockHz = 83000000.0f;
    period.overhead = 33332;
    period.workMode3Minimum = false;
  }
  // One period covers both port groups and uses the card's own settings, not the changed copy made
  // for ports 4 and 5. The block stores it in units of 8, with the remainder dropped.
  const int32_t p = ComputeLinePeriod(period, settings, card.frameRate, workMode, rects, ports);
  out.PutU16(128, static_cast<uint32_t>(p / 8));
  out.PutU16(130, static_cast<uint32_t>(card.baseDataWordA));
  out.PutU16(132, static_cast<uint32_t>(card.baseDataWordB));
  out.PutBytes(134, kFixedMiddle, sizeof kFixedMiddle);
  return out.ok();
}

// What one build produces. It starts zeroed, so bytes the builders leave alone go to the card as
// zero. tableBytes counts bytes, not entries, and the table needs LookupTableBytes before it is
// sent.
struct CCardTransProcessor::Image {
  uint8_t block[kProcessorBlockBytes] = {};
  uint32_t table[kLookupTableMaxEntries] = {};
  int tableBytes = 0;
  uint8_t coefficients[kScalerCoefficientBytes] = {};
  uint8_t rotation[kRotationDataBytes] = {};
};

CCardTransProcessor::CCardTransProcessor(int32_t cardType, uint8_t cardId)
    : CCardTransBase(cardType, cardId) {
  // Overrides the field's default of 0. Normalising, the port records and byte 49 of the block all
  // take it from here.
  widePortMode = 1;
}

int CCardTransProcessor::GetConf(uint16_t* word0, uint16_t* word1, uint16_t* word2, uint16_t* word3,
                                 int32_t* imageEnableOut) {
  return GetConfWithOptions(*this, word0, word1, word2, word3, imageEnableOut);
}

void CCardTransProcessor::ResetFrameRate() {
  uint8_t ram[256] = {};
  if (ReadRam(OwnAddress(FrameObject::SendingFpga, true), kFrameRateRamAddress, ram, sizeof ram) !=
      0) {
    return;
  }
  // The card type decides how the RAM bytes are read as a rate. No FPGA version is queried, so 0
  // is passed for it, and a failed read above keeps the old rate.
  const FrameRateSource& source =
      type == kSenderProcessor ? kProcessorCountFrameRateSource : kRateByteFrameRateSource;
  frameRate = MeasureFrameRate(source, ram, 0, frameRate);
}

int CCardTransProcessor::GetParamDataSize(int forSave, const PortArea*, int16_t,
                                          const ImageLineEntry*, int) const {
  // Equals the sum of the sizes SaveParamToFlash reports for its four pieces. WriteParamToRam
  // makes no reports, hence 0.
  return forSave ? kSaveBytes : 0;
}

// Runs the builders in the order they depend on each other, window first. Returns false as soon as
// the base block does not fit, or when BuildRotationData refuses, so callers must not send the
// image then.
bool CCardTransProcessor::BuildImage(Image& image, PortArea* rects, ImageLineEntry* lines,
                                     int lineCount, int16_t rotation) {
  int32_t order[kPortAreaCount] = {0, 1, 2, 3, 4, 5, 6, 7};
  const int ports = PortCount();
  const ScalerWindow window = FitScalerWindow(*this, ports, rects, rotation);
  if (!BuildProcessorBaseData(*this, Settings().workMode, image.block, ports, window, rects,
                              rotation)) {
    return false;
  }
  image.tableBytes = BuildCardLookupTable(*this, image.table, window.bounds, rects, order, ports,
                                          lines, lineCount);
  const ImageBounds& b = window.bounds;
  // An empty window would divide by zero, so it counts as unscaled.
  const float horizontal = window.fitWidth > 0 ? static_cast<float>(b.right - b.left) /
                                                     static_cast<float>(window.fitWidth)
                                               : 1.0f;
  const float vertical = window.fitHeight > 0 ? static_cast<float>(b.bottom - b.top) /
                                                    static_cast<float>(window.fitHeight)
                                              : 1.0f;
  BuildScalerCoefficients(horizontal, vertical, image.coefficients);
  // The rotation tiles have to match the 240-pixel tiles already described in bytes 41 to 46 of
  // the block, so they are set before the rotation data is built.
  rotationTileWidth = kTile;
  rotationTileHeight = kTile;
  return BuildRotationData(rotation, window.fitWidth, window.fitHeight, window.rotatedWidth,
                           window.rotatedHeight, rotationTileWidth, rotationTileHeight,
                           image.rotation);
}

int CCardTransProcessor::WriteParamToRam(PortArea* rects, ImageLineEntry* lines, int lineCount,
                                         int16_t rotation, ChunkCallback, void*) {
  auto image = std::make_unique<Image>();
  if (!BuildImage(*image, rects, lines, lineCount, rotation)) return VANTOR_INVALID_PARAMETER;
  const FrameAddress fpga = OwnAddress(FrameObject::SendingFpga, false);
  // Cards with up to four ports have nothing from the second port group, so the first 256 bytes
  // are enough.
  const int blockBytes = PortCount() <= 4 ? 256 : kProcessorBlockBytes;
  const std::vector<uint8_t> table = LookupTableBytes(image->table, image->tableBytes);
  int result = WriteRam(fpga, 0, image->block, blockBytes);
  if (result == 0) result = WriteRam(fpga, kLookupTableRamAddress, table.data(), image->tableBytes);
  if (result == 0)
    result = WriteRam(fpga, kRotationRamAddress, image->rotation, kRotationDataBytes);
  // The dump follows the writes and happens even if one failed. It is also the one place here that
  // uses the coefficients, which are not sent to RAM.
  if (Settings().revDataToFile) {
    DumpHexToLog("\nbase data\n", image->block, blockBytes);
    DumpHexToLog("img lut data\n", table.data(), image->tableBytes);
    DumpHexToLog("scaler data\n", image->coefficients, kScalerCoefficientBytes);
    DumpHexToLog("rotation data\n", image->rotation, kRotationDataBytes);
  }
  return result;
}

int CCardTransProcessor::SaveParamToFlash(PortArea* rects, ImageLineEntry* lines, int lineCount,
                                          int16_t rotation, ChunkCallback callback, void* context) {
  auto image = std::make_unique<Image>();
  if (!BuildImage(*image, rects, lines, lineCount, rotation)) return VANTOR_INVALID_PARAMETER;
  const FrameAddress fpga = OwnAddress(FrameObject::SendingFpga, false);
  const std::vector<uint8_t> table = LookupTableBytes(image->table, image->tableBytes);
  // Takes the result so far and hands on the new one. After a failure the remaining pieces are
  // skipped on the card but still reported with that error, so the callback is called four times
  // and its byte counts add up to kSaveBytes.
  auto writePiece = [&](int result, uint32_t at, uint32_t span, const uint8_t* data, int length,
                        int reported) {
    if (result == 0) result = EraseFlashSectors(fpga, at, span);
    if (result == 0) result = WriteFlash(fpga, at, data, length, nullptr, nullptr);
    Report(callback, result, reported, context);
    return result;
  };
  int result = FlashProtectOff();
  result = writePiece(result, kFlashBase, 0x1000, image->block, kProcessorBlockBytes,
                      kProcessorBlockBytes);
  // Every sector the table covers is erased, at least its two.
  const uint32_t tableSpan =
      std::max(kLookupTableMinSpan, static_cast<uint32_t>(image->tableBytes));
  result = writePiece(result, kLookupTableFlash, tableSpan, table.data(), image->tableBytes,
                      kLookupTableReportedBytes);
  result = writePiece(result, kRotationFlash, 0x1000, image->rotation, kRotationDataBytes,
                      kRotationDataBytes);
  result = writePiece(result, kCoefficientFlash, 0x1000, image->coefficients,
                      kScalerCoefficientBytes, kScalerCoefficientBytes);
  // Reached after failures too, since protection may already be off by then.
  return FinishFlashSave(result);
}
