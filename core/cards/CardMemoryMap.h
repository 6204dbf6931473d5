// Addresses of every block a receiving card holds, in RAM, flash or PSRAM.
// Writers, savers and readers all take them from here, so they agree on
// where a block is. They are written as a frame addresses memory: 16 bits
// wide for RAM, 24 bits for flash and PSRAM.
#pragma once

#include <cstdint>

namespace CardFlash {
inline constexpr uint32_t kCtrlData = 0x1000;     // 256 bytes, 165 meaningful
inline constexpr uint32_t kScanOrder = 0x2000;    // 256
inline constexpr uint32_t kGamma = 0x3000;        // 1536: red, green, blue, 512 each
inline constexpr uint32_t kBufWrite = 0x4000;     // 128, 0xFF-filled
inline constexpr uint32_t kBitOrder = 0x5000;     // 128, 0xFF-filled
inline constexpr uint32_t kPsramAddr = 0x6000;    // 256
inline constexpr uint32_t kLightOrder = 0x7000;   // 2048: 1024 low bytes, 1024 high bytes
inline constexpr uint32_t kWorkMode = 0x8000;     // 128 read; byte 0 bits 0-1
inline constexpr uint32_t kDriverReg = 0x9000;    // up to 2048
inline constexpr uint32_t kProductInfo = 0xA000;  // 128 read
inline constexpr uint32_t kConnRecord = 0xB000;   // 4096
inline constexpr uint32_t kCardTable = 0xC000;    // 4096
inline constexpr uint32_t kParamImage = 0xE000;   // 4096
inline constexpr uint32_t kTableImage = 0xF000;   // 4096
inline constexpr uint32_t kWaveData = 0x10000;    // up to 0x1E000
inline constexpr uint32_t kWaveDataMaxSize = 0x1E000;
inline constexpr uint32_t kCorrectionData = 0x300000;

inline constexpr uint32_t kCtrlDataSize = 256;
inline constexpr uint32_t kCtrlDataMeaningful = 165;
inline constexpr uint32_t kScanOrderSize = 256;
inline constexpr uint32_t kGammaSize = 1536;
inline constexpr uint32_t kBufWriteSize = 128;
inline constexpr uint32_t kBitOrderSize = 128;
inline constexpr uint32_t kPsramAddrSize = 256;
inline constexpr uint32_t kLightOrderSize = 2048;
inline constexpr uint32_t kWorkModeReadSize = 128;
inline constexpr uint32_t kDriverRegMaxSize = 2048;
inline constexpr uint32_t kProductInfoSize = 128;
inline constexpr uint32_t kConnRecordSize = 4096;
inline constexpr uint32_t kCardTableSize = 4096;
inline constexpr uint32_t kParamImageSize = 4096;
inline constexpr uint32_t kTableImageSize = 4096;
}  // namespace CardFlash

namespace CardRam {
inline constexpr uint16_t kCtrlDataBank0 = 0x0000;   // 165
inline constexpr uint16_t kCtrlDataBank1 = 0x8000;   // 165
inline constexpr uint16_t kScanOrder = 0x0400;       // 256
inline constexpr uint16_t kGammaRed = 0x0800;        // 512, halves at 0x0800 and 0x0900
inline constexpr uint16_t kGammaGreen = 0x0C00;      // 512, halves at 0x0C00 and 0x0D00
inline constexpr uint16_t kGammaBlue = 0x1000;       // 512, halves at 0x1000 and 0x1100
inline constexpr uint16_t kGammaHalf = 0x0100;       // offset of a colour's second half
inline constexpr uint16_t kBufWrite = 0x1400;        // 128
inline constexpr uint16_t kBitOrder = 0x1800;        // 128
inline constexpr uint16_t kPsramAddr = 0x1C00;       // 256
inline constexpr uint16_t kLightOrder = 0x2000;      // 256 short form, or 1024 low bytes
inline constexpr uint16_t kLightOrderHigh = 0x4400;  // 1024 high bytes (long form only)
inline constexpr uint16_t kPortColorMasks = 0x2456;  // 12: red, green, blue masks
inline constexpr uint16_t kControlWord = 0x2492;     // 2

inline constexpr uint16_t kCtrlDataSize = 165;
inline constexpr uint16_t kPortColorMasksSize = 12;
inline constexpr uint16_t kControlWordOn = 0x1800;
inline constexpr uint16_t kControlWordOff = 0x1FFE;
}  // namespace CardRam

namespace CardPsram {
inline constexpr uint32_t kDriverRegPhase0 = 0x1E03C0;  // 64 per frame
inline constexpr uint32_t kDriverRegPhase1 = 0x5E03C0;
inline constexpr uint32_t kDriverRegStep = 1024;
inline constexpr uint32_t kDriverRegFrame = 64;
inline constexpr uint32_t kWaveCodeBank0 = 0x0003C0;  // 256 per chunk
inline constexpr uint32_t kWaveCodeBank1 = 0x4003C0;  // 32-port displays
inline constexpr uint32_t kWaveCodeStep = 4096;
inline constexpr uint32_t kWaveCodeChunk = 256;
// Correction data: bank 0 / 1, row 0, at one of these columns.
inline constexpr uint32_t kCorrectionColumnA = 672;
inline constexpr uint32_t kCorrectionColumnB = 384;
}  // namespace CardPsram
