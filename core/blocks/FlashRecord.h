// The 4096-byte records the library keeps in a receiving card's flash for a
// later read-back: 4092 bytes of data closed by the frame CRC-32 of those
// bytes, little endian.
#pragma once

#include <cstdint>

#include "core/protocol/ByteWriter.h"
#include "core/protocol/FrameCrc.h"

inline constexpr int kFlashRecordSize = 4096;
inline constexpr int kFlashRecordData = 4092;

// Stores the CRC of the data bytes in the last four.
inline void SealFlashRecord(uint8_t* record) {
  ByteWriter(record, kFlashRecordSize)
      .PutU32(kFlashRecordData, FrameCrc32(record, kFlashRecordData));
}

// Whether the last four bytes hold the CRC of the data bytes.
inline bool FlashRecordIntact(const uint8_t* record) {
  return ByteReader(record, kFlashRecordSize).U32(kFlashRecordData) ==
         FrameCrc32(record, kFlashRecordData);
}
