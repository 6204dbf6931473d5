/*
 * Reads two 256-byte blocks out of an image file and lays chosen bytes of them over blocks already
 * read from a card. The loader and the two merges share no state beyond the blocks passed to them.
 */
#include "tools/Qel7720FlashImage.h"

#include <QFile>
#include <algorithm>

namespace qel7720 {

namespace {

// A seek past the end may succeed, so the byte count is what exposes a short file.
bool readWhole(QFile& file, qint64 offset, FlashBlock& block) {
  if (!file.seek(offset)) return false;
  return file.read(reinterpret_cast<char*>(block.data()), qint64(block.size())) ==
         qint64(block.size());
}

}  // namespace

ImageLoad loadFlashImage(const QString& path, FlashImageBlocks& into) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return ImageLoad::OpenFailed;
  // Both reads land in a local, so a failure at the second block leaves the caller's earlier image
  // whole.
  FlashImageBlocks read;
  const bool whole =
      readWhole(file, 0, read.paramBlock) && readWhole(file, kInfoBlockAddress, read.infoBlock);
  if (!whole) return ImageLoad::ReadFailed;
  into = read;
  return ImageLoad::Loaded;
}

void mergeImageParams(uint8_t* cardBlock, const FlashBlock& paramBlock) {
  // The end of the range is exclusive, hence the + 1: 30 bytes are copied.
  std::copy(paramBlock.begin() + kImageFirstByte, paramBlock.begin() + kImageLastByte + 1,
            cardBlock + kImageFirstByte);
}

void mergeImageVersion(uint8_t* cardBlock, const FlashBlock& infoBlock) {
  cardBlock[0] = infoBlock[0];
}

}  // namespace qel7720
