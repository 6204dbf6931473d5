/*
 * Turns the port areas into a single base-data block and writes it to the sending FPGA's RAM at
 * address 0. WriteParamToRam first normalises the areas in place, so the caller's table changes,
 * and then builds the block from the bounds and the moved areas. That order matters because the
 * builder takes the coordinates as they stand. The flash save and the size query return 0 without
 * sending anything.
 */
#include "core/cards/CardTransQMV.h"

#include <algorithm>

#include "core/base/LibrarySettings.h"
#include "core/cards/CardTransProcessor.h"
#include "core/cards/SendingFrameRate.h"
#include "core/protocol/ByteWriter.h"
#include "core/protocol/ChunkedAccess.h"

namespace {

constexpr uint32_t kFrameRateRamAddress = 0x100;
constexpr int kQmvMaxPorts = 16;
constexpr int kFirstPortGroup = 4;

}  // namespace

ImageBounds QmvNormalizePortAreas(const CCardTransBase& card, int n, PortArea* rects) {
  PortAreaOptions options;
  options.widePortMode = card.widePortMode;
  options.workMode = Settings().workMode;
  options.shapeBounds = false;
  options.roundWidths = false;
  return NormalizePortAreaTable(options, n, rects, 0);
}

void BuildQmvBaseData(const CCardTransBase& card, uint8_t* block, int n, const ImageBounds& bounds,
                      const PortArea* rects) {
  ByteWriter out(block, kQmvBlockBytes);
  out.PutU16(0, static_cast<uint32_t>(bounds.left));
  out.PutU16(2, static_cast<uint32_t>(bounds.top));
  out.PutU16(4, static_cast<uint32_t>(bounds.right - bounds.left));
  out.PutU16(6, static_cast<uint32_t>(bounds.bottom - bounds.top));
  const int ports = std::clamp(n, 0, kQmvMaxPorts);
  for (int i = 0; i < ports; ++i) {
    const PortArea& a = rects[i];
    // An empty or inverted area is skipped, so its record stays zero, which relies on the caller
    // having zeroed the block.
    if (a.x1 <= a.x0 || a.y1 <= a.y0) continue;
    // Port value 63 selects every port; any other value resets the origin of that one port only.
    const bool ownOrigin = card.resetCoordinates &&
                           (card.resetCoordinatesPort == 63 || card.resetCoordinatesPort == i);
    // Ports 0 to 3 fill bytes 50 to 81; port 4 starts at 352 and port 15 ends at 447, inside the
    // 512 bytes.
    const size_t at = static_cast<size_t>(i < kFirstPortGroup ? 50 + 8 * i : 320 + 8 * i);
    out.PutU16(at, static_cast<uint32_t>(ownOrigin ? 0 : a.x0));
    out.PutU16(at + 2, static_cast<uint32_t>(ownOrigin ? 0 : a.y0));
    out.PutU16(at + 4, static_cast<uint32_t>(a.x1 - a.x0));
    out.PutU16(at + 6, static_cast<uint32_t>(a.y1 - a.y0));
  }
}

void CCardTransQMV::Init() { Settings().writeAckEnabled = 1; }

int CCardTransQMV::GetConf(uint16_t* word0, uint16_t* word1, uint16_t* word2, uint16_t* word3,
                           int32_t* imageEnableOut) {
  return GetConfWithOptions(*this, word0, word1, word2, word3, imageEnableOut);
}

void CCardTransQMV::ResetFrameRate() {
  uint8_t ram[256] = {};
  if (ReadRam(OwnAddress(FrameObject::SendingFpga, true), kFrameRateRamAddress, ram, sizeof ram) !=
      0) {
    // A failed read keeps the previous frameRate.
    return;
  }
  frameRate = MeasureFrameRate(kRateByteFrameRateSource, ram, 0, frameRate);
}

int CCardTransQMV::GetParamDataSize(int, const PortArea*, int16_t, const ImageLineEntry*,
                                    int) const {
  return 0;
}

int CCardTransQMV::WriteParamToRam(PortArea* rects, ImageLineEntry*, int, int16_t, ChunkCallback,
                                   void*) {
  const int n = PortCount();
  uint8_t block[kQmvBlockBytes] = {};
  const ImageBounds bounds = QmvNormalizePortAreas(*this, n, rects);
  BuildQmvBaseData(*this, block, n, bounds, rects);
  // Four records end at byte 81, so 256 bytes carry them; a fifth port's record at 352 needs the
  // full block.
  return WriteRam(OwnAddress(FrameObject::SendingFpga, false), 0, block,
                  n <= 4 ? 256 : kQmvBlockBytes);
}

int CCardTransQMV::SaveParamToFlash(PortArea*, ImageLineEntry*, int, int16_t, ChunkCallback,
                                    void*) {
  return 0;
}
