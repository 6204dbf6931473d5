/*
 * Judges a program image for a sending card and carries it into the card's flash. A type text
 * selects a flash window, an ImageSource reads the file against that window or the MCU reach,
 * fpgaErasePlan lists the erase steps, and writeVerified writes and compares chunk by chunk.
 * Refusals travel as codes inside Image or LoopResult, so reporting is left to the calling job. An
 * ImageSource may be read only after opened() has returned true.
 */
#include "pages/sender/SenderConfigPageUpgrade.h"

#include <QFile>
#include <algorithm>
#include <cstring>

#include "app/corelink/RyxCoreAPI.h"

namespace upgrade {

namespace {

struct WindowRow {
  const char* model;
  FpgaWindow window;
};

// The product types the cards report, with the part of the FPGA flash that
// holds their program.
constexpr WindowRow kWindows[] = {
    {"P8-K13", {0x440000, 0x440000}}, {"P8-N13", {0x440000, 0x440000}},
    {"P8-N11", {0x440000, 0x440000}}, {"P2-11", {0, 0x300000}},
    {"P4-N19", {0, 0xD0000}},         {"P4-N17", {0, 0xD0000}},
    {"P4-N15", {0, 0xD0000}},         {"P4-19", {0, 0xD0000}},
    {"TV-GH700", {0, 0xD0000}},       {"GH700", {0, 0xD0000}},
    {"GH900", {0, 0xD0000}},          {"ZBQ", {0, 0xD0000}},
};

constexpr qint64 kScanPiece = 0x10000;

bool allErased(const QByteArray& bytes) {
  // Plain char may be signed, and 0xFF would then compare as -1, so the cast is needed. Empty
  // input counts as erased.
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) == 0xFF; });
}

ImageOpener& imageOpener() {
  static ImageOpener opener;
  return opener;
}

// The whole rest of the file, or code 4 when it ends early.
Image readAll(QIODevice& file, qint64 size) {
  Image image;
  image.data = file.read(size);
  if (image.data.size() != size) return {kReadFailed, {}};
  return image;
}

}  // namespace

std::optional<FpgaWindow> fpgaWindowFor(const QString& type) {
  for (const WindowRow& row : kWindows) {
    // GH700 is also the tail of TV-GH700, so only a match of the whole text keeps the two rows
    // apart.
    if (type.compare(QLatin1String(row.model), Qt::CaseInsensitive) == 0) return row.window;
  }
  return std::nullopt;
}

std::vector<EraseStep> fpgaErasePlan(uint32_t windowStart, uint32_t length) {
  std::vector<EraseStep> plan;
  uint32_t erased = 0;
  while (erased < length) {
    // For length 0x11800 this gives one block, then two sectors, and the last erasedAfter is
    // 0x12000, past length.
    const bool block = erased + kEraseBlock <= length;
    const uint32_t step = block ? kEraseBlock : kEraseSector;
    plan.push_back({windowStart + erased, block ? kBlockKind : kSectorKind, erased + step});
    erased += step;
  }
  return plan;
}

void setImageOpener(ImageOpener opener) { imageOpener() = std::move(opener); }

ImageSource::ImageSource(const QString& path) {
  if (imageOpener()) {
    file = imageOpener()(path);
    isOpen = file && file->isOpen();
    return;
  }
  auto onDisk = std::make_unique<QFile>(path);
  isOpen = onDisk->open(QIODevice::ReadOnly);
  file = std::move(onDisk);
}

Image ImageSource::readFpga(uint32_t windowSize) {
  const qint64 size = file->size();
  if (size <= 0) return {kFormatError, {}};
  // This leaves the device just past the window, where the padding scan below goes on.
  Image image = readAll(*file, std::min<qint64>(size, windowSize));
  if (image.code != 0) return image;
  // Past the window only erased padding may follow, read piece by piece so
  // that a huge file costs no more memory than the window.
  for (qint64 left = size - image.data.size(); left > 0;) {
    const QByteArray piece = file->read(std::min(left, kScanPiece));
    if (piece.isEmpty()) return {kReadFailed, {}};
    if (!allErased(piece)) return {kTooLarge, {}, windowSize};
    left -= piece.size();
  }
  return image;
}

Image ImageSource::readMcu() {
  const qint64 size = file->size();
  if (size <= 0) return {kFormatError, {}};
  // A file of exactly 0x1000000 bytes passes: written from address 0, its last byte sits at
  // 0xFFFFFF, the highest 24-bit address.
  if (size > kMcuReach) return {kTooLarge, {}, kMcuReach};
  return readAll(*file, size);
}

LoopResult writeVerified(RyxCoreAPI& api, int card, int selector, uint32_t base,
                         const QByteArray& image, int chunkSize, const std::atomic<bool>& cancel,
                         const std::function<void(int code, double percent)>& progress) {
  std::vector<uint8_t> written(static_cast<size_t>(chunkSize));
  std::vector<uint8_t> readBack(static_cast<size_t>(chunkSize));
  LoopResult result;
  const qint64 length = image.size();
  for (qint64 done = 0; done < length; done += chunkSize) {
    if (cancel) {
      result.end = LoopEnd::Cancelled;
      return result;
    }
    // Counted before the write, so 0 tells the caller that no write was attempted.
    ++result.chunksStarted;
    const size_t part = static_cast<size_t>(std::min<qint64>(chunkSize, length - done));
    std::memcpy(written.data(), image.constData() + done, part);
    // The buffer still holds the previous chunk, so the tail must be refilled after a short last
    // part. The comparison below covers this filler too.
    std::fill(written.begin() + static_cast<std::ptrdiff_t>(part), written.end(), uint8_t(0xFF));
    const uint32_t address = base + static_cast<uint32_t>(done);
    int code = api.transFlashWrite(card, address, written.data(), chunkSize, selector);
    if (code == 0) code = api.transFlashRead(card, address, readBack.data(), chunkSize, selector);
    if (code != 0) return {LoopEnd::Failed, code, result.chunksStarted};
    if (written != readBack) code = kVerifyFailed;
    // With 10000 bytes in chunks of 4096 the percents are 40.96, 81.92 and 100, the last cut down
    // from 122.88.
    progress(code, std::min(100.0, double(done + chunkSize) * 100.0 / double(length)));
    if (code != 0) return {LoopEnd::Failed, code, result.chunksStarted};
  }
  return result;
}

}  // namespace upgrade
