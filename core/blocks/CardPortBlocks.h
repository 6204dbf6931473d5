// Four small tables a receiving card needs besides its control data: which
// output drives each picture slot of its input buffer (buffer-write block),
// where each line group starts in PSRAM, the PSRAM offset of each scan line
// in lighting order, and the order in which grey-scale bits are sent. Each
// builder fills the whole caller buffer of the block's size for one card and
// never sends.
#pragma once

#include <cstdint>

class CCardRecASIC;
class DisplayObject;

inline constexpr int kBufWriteBlockSize = 128;
inline constexpr int kPsramAddrBlockSize = 256;
inline constexpr int kScanOrderBlockSize = 256;
inline constexpr int kBitOrderBlockSize = 128;
// Entries of each of the two scan-order tables.
inline constexpr int kScanOrderEntries = 64;

void BuildBufWriteData(const CCardRecASIC& card, uint8_t* out, const DisplayObject& display);

// count (optional) receives the number of addresses written (at most 128).
void BuildPsramAddrData(const CCardRecASIC& card, uint8_t* out, const DisplayObject& display,
                        int* count);

// Built from the board's scan tables; at most kScanOrderEntries per table.
void BuildScanOrderData(const CCardRecASIC& card, uint8_t* out, const DisplayObject& display);

// The fixed scan order of chip 1280, chosen by the card's address; the block
// writers decide when it stands in for BuildScanOrderData.
void BuildFixedScanOrderData(const CCardRecASIC& card, uint8_t* out);

// From the display's bit-timing record (at most 256 nibbles), or the identity
// order for the chips that take their bits in order.
void BuildBitOrderData(const CCardRecASIC& card, const DisplayObject& display, uint8_t* out);
