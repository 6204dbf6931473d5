// Besides its control data a receiving card takes four small tables: the
// buffer-write block (the output behind each picture slot of its input
// buffer), the PSRAM start of each line group, the PSRAM start of each scan
// line in lighting order, and the order of the grey-scale bits. Each builder
// here fills a whole caller buffer of its block's size for one card from its
// records and its timing; none sends anything.
#pragma once

#include <cstdint>

#include "core/engine/CardTiming.h"

class CCardRecASIC;
class DisplayObject;

inline constexpr int kBufWriteBlockSize = 128;
inline constexpr int kPsramAddrBlockSize = 256;
inline constexpr int kScanOrderBlockSize = 256;
inline constexpr int kBitOrderBlockSize = 128;
// Entries of each of the two scan-order tables.
inline constexpr int kScanOrderEntries = 64;

void BuildBufWriteData(const CCardRecASIC& card, uint8_t* out, const DisplayObject& display,
                       const CardTiming& timing);

// count (optional) receives the number of addresses written (at most 128).
void BuildPsramAddrData(const CCardRecASIC& card, uint8_t* out, const DisplayObject& display,
                        const CardTiming& timing, int* count);

// Built from the board's scan tables; at most kScanOrderEntries per table.
void BuildScanOrderData(const CCardRecASIC& card, uint8_t* out, const DisplayObject& display,
                        const CardTiming& timing);

// The fixed scan order of chip 1280, chosen by the card's address; the block
// writers decide when it stands in for BuildScanOrderData.
void BuildFixedScanOrderData(const CCardRecASIC& card, uint8_t* out);

// Whether the chip takes its grey-scale bits in plain order, whatever the
// bit timing.
bool TakesPlainBitOrder(int icType);

// From the card's bit timing (at most 256 nibbles), or the identity order for
// the chips that take their bits in order.
void BuildBitOrderData(const CCardRecASIC& card, const DisplayObject& display,
                       const CardTiming& timing, uint8_t* out);
