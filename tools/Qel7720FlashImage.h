// Headerless flash image: file offset == flash address. The code uses two
// 256-byte blocks of it (voltage at 0, product information at 0xA000), and
// of those only bytes 80..109 plus the version byte are ever written out.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace qel7720 {

constexpr uint32_t kInfoBlockAddress = 0xA000;
constexpr int kImageFirstByte = 80;
constexpr int kImageLastByte = 109;

using FlashBlock = std::array<uint8_t, 256>;

struct FlashImageBlocks {
  FlashBlock paramBlock{};
  FlashBlock infoBlock{};
};

enum class ImageLoad { Loaded, OpenFailed, ReadFailed };

// Reads both blocks whole into into; a file shorter than 41216 bytes is a
// read failure. into is written only on success.
ImageLoad loadFlashImage(const QString& path, FlashImageBlocks& into);

// The image's bytes 80 to 109 over the card's voltage block.
void mergeImageParams(uint8_t* cardBlock, const FlashBlock& paramBlock);
// Copies the image's version byte into the card's product-information block.
void mergeImageVersion(uint8_t* cardBlock, const FlashBlock& infoBlock);

}  // namespace qel7720
