/*
 * Translates between the voltage codes and the nibbles of bytes 13 to 15 of a flash block.
 * Decoding and merging use the same byte positions, and the default codes are cut from the same
 * start bytes that a merge puts into an empty block, so the two cannot drift apart.
 */
#include "tools/Qel7720VoltageBlock.h"

#include <algorithm>

namespace qel7720 {

namespace {

// Both the byte that tells an empty block and the offset where kEmptyBlockStart begins; byte 13 is
// therefore its element 13 - 10 = 3.
constexpr int kMarker = 10;
constexpr int kVrefByte = 13;
constexpr int kDvddByte = 14;
constexpr int kPsPllByte = 15;
// Bytes 10 to 15 of a block that was never programmed, before the codes go in.
constexpr uint8_t kEmptyBlockStart[6] = {0x08, 0xA1, 0x03, 0x01, 0x50, 0x46};

QStringList texts(std::initializer_list<const char*> list) {
  QStringList out;
  for (const char* text : list) out << QLatin1String(text);
  return out;
}

}  // namespace

QStringList vrefCodeTexts() {
  return texts({"1.250V", "1.281V", "1.312V", "1.343V", "1.375V", "1.406V", "1.437V", "1.468V",
                "1.000V", "1.031V", "1.062V", "1.093V", "1.125V", "1.156V", "1.187V", "1.218V"});
}

QStringList vddPllCodeTexts() {
  return texts({"1.759V", "1.722V", "1.685V", "1.649V", "1.616V", "1.584V", "1.553V", "1.523V",
                "1.495V", "1.467V", "1.441V", "1.414V", "1.389V", "1.367V", "1.343V", "1.320V"});
}

QStringList vddPsCodeTexts() {
  return texts({"2.156V", "2.106V", "2.058V", "2.012V", "1.968V", "1.927V", "1.887V", "1.848V",
                "1.811V", "1.775V", "1.742V", "1.709V", "1.667V", "1.647V", "1.617V", "1.589V"});
}

QStringList dvddCodeTexts() {
  return texts({"1.55V", "1.50V", "1.45V", "1.40V", "1.75V", "1.70V", "1.65V", "1.60V"});
}

// The result is for display only, as positions no longer equal codes: "1.000V" is code 8 in the
// VREF list but comes first here.
QStringList risingOrder(const QStringList& codeTexts) {
  QStringList sorted = codeTexts;
  // "1.000V" and the like: the number before the unit orders them.
  std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
    return a.chopped(1).toDouble() < b.chopped(1).toDouble();
  });
  return sorted;
}

// Worked out from the start bytes: 0x01 gives VREF code 1 (1.281V), 0x50 gives DVDD code 5
// (1.70V), and 0x46 gives PLL code 6 (1.553V) and PS code 4 (1.968V).
VoltageCodes defaultCodes() {
  VoltageCodes codes;
  codes.vref = kEmptyBlockStart[kVrefByte - kMarker] & 0x0F;
  codes.dvdd = kEmptyBlockStart[kDvddByte - kMarker] >> 4;
  codes.vddPll = kEmptyBlockStart[kPsPllByte - kMarker] & 0x0F;
  codes.vddPs = kEmptyBlockStart[kPsPllByte - kMarker] >> 4;
  return codes;
}

bool blockIsEmpty(const uint8_t* block) { return block[kMarker] == 0x00 || block[kMarker] == 0xFF; }

VoltageCodes decodeVoltageBlock(const uint8_t* block) {
  VoltageCodes codes;
  codes.vref = block[kVrefByte] & 0x0F;
  codes.dvdd = block[kDvddByte] >> 4;
  codes.vddPll = block[kPsPllByte] & 0x0F;
  codes.vddPs = block[kPsPllByte] >> 4;
  return codes;
}

void mergeVoltageBlock(uint8_t* block, const VoltageCodes& codes) {
  // Has to come before the codes, which would otherwise be overwritten by the start bytes.
  if (blockIsEmpty(block))
    std::copy(std::begin(kEmptyBlockStart), std::end(kEmptyBlockStart), block + kMarker);
  // Only the low nibble is replaced: 0xA1 with code 9 becomes 0xA9. Byte 14 is the mirror case,
  // and byte 15 is rebuilt whole because both its nibbles are codes.
  block[kVrefByte] = static_cast<uint8_t>((block[kVrefByte] & 0xF0) | (codes.vref & 0x0F));
  block[kDvddByte] = static_cast<uint8_t>((block[kDvddByte] & 0x0F) | (codes.dvdd & 0x0F) << 4);
  block[kPsPllByte] = static_cast<uint8_t>((codes.vddPs & 0x0F) << 4 | (codes.vddPll & 0x0F));
}

}  // namespace qel7720
