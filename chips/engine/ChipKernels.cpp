/*
 * Reads and writes bit fields in register words, turns clock figures into display texts and parses
 * such texts back into numbers. The write functions that take a form lead to one core, which
 * returns the value itself for a whole-word write and otherwise lets placeRuns set the bits. Bit
 * work is done on unsigned words, and the signed versions convert on the way in and out.
 */
#include "chips/engine/ChipKernels.h"

#include <QLocale>

namespace chip_kernels {

namespace {

// The field's bits in place, computed unsigned so no shift touches a sign.
uint32_t fieldMask(BitRange bits) {
  // Bits 7 to 4 give width 4, low 0xF and a mask of 0xF0. A full 32-bit range needs its own case,
  // because shifting a 32-bit value by 32 is undefined.
  const int width = bits.high - bits.low + 1;
  const uint32_t low = width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u);
  return low << bits.low;
}

// All runs' bits in place.
uint32_t fieldMask(const BitRuns& field) {
  uint32_t mask = 0;
  for (int i = 0; i < field.count; ++i) mask |= fieldMask(field.runs[i]);
  return mask;
}

// word with the runs holding value, every other bit kept.
uint32_t placeRuns(uint32_t word, const BitRuns& field, uint32_t value) {
  uint32_t result = word;
  // Counts the value bits already used up by earlier runs. With runs 3-0 and 9-8, the value 0x2D
  // puts 0xD in bits 3-0, then 0x2D >> 4 = 2 in bits 9-8, so a zero word becomes 0x20D.
  int taken = 0;
  for (int i = 0; i < field.count; ++i) {
    const BitRange run = field.runs[i];
    const uint32_t mask = fieldMask(run);
    result = (result & ~mask) | (((value >> taken) << run.low) & mask);
    taken += run.high - run.low + 1;
  }
  return result;
}

}  // namespace

int readField(int32_t word, BitRange bits) {
  const uint32_t mask = fieldMask(bits);
  // Shifting unsigned fills with zeros; a signed shift could drag the sign bit into a field that
  // reaches bit 31.
  return static_cast<int>((static_cast<uint32_t>(word) & mask) >> bits.low);
}

int32_t writeField(int32_t word, BitRange bits, int value, WriteForm form) {
  return static_cast<int32_t>(
      writeField(static_cast<uint32_t>(word), BitRuns(bits), static_cast<uint32_t>(value), form));
}

bool writeFieldIfShown(int32_t& word, BitRange bits, int value, WriteForm form) {
  return writeFieldIfShown(word, BitRuns(bits), value, form);
}

int BitRuns::width() const {
  int total = 0;
  for (int i = 0; i < count; ++i) total += runs[i].high - runs[i].low + 1;
  return total;
}

uint32_t readField(uint32_t word, const BitRuns& field) {
  uint32_t value = 0;
  int placed = 0;
  for (int i = 0; i < field.count; ++i) {
    const BitRange run = field.runs[i];
    // The reverse of placeRuns: 0x20D with runs 3-0 and 9-8 gives 0xD, then 2 << 4, together 0x2D.
    value |= ((word & fieldMask(run)) >> run.low) << placed;
    placed += run.high - run.low + 1;
  }
  return value;
}

uint32_t writeField(uint32_t word, const BitRuns& field, uint32_t value, WriteForm form) {
  // The field plays no part here, so the value is not cut to the field's width.
  if (form == WriteForm::WholeWord) return value;
  const uint32_t placed = placeRuns(word, field, value);
  // A run lying above bit 15 survives the 16-bit mask, because the field's own bits are added to
  // it.
  return form == WriteForm::Masked16 ? placed & (0xFFFFu | fieldMask(field)) : placed;
}

bool writeFieldIfShown(int32_t& word, const BitRuns& field, int value, WriteForm form) {
  // Cast to unsigned, -1 would set all the bits of the field.
  if (value < 0) return false;
  word = static_cast<int32_t>(
      writeField(static_cast<uint32_t>(word), field, static_cast<uint32_t>(value), form));
  return true;
}

bool writeFieldIfShown(uint32_t& word, const BitRuns& field, int value, WriteForm form) {
  if (value < 0) return false;
  word = writeField(word, field, static_cast<uint32_t>(value), form);
  return true;
}

uint32_t writeField(uint32_t word, const BitRuns& field, uint32_t value) {
  // Unlike Masked16 above, this clears bits 16-31 even where the field reaches into them.
  return placeRuns(word, field, value) & 0xFFFFu;
}

bool writeFieldIfShown(uint32_t& word, const BitRuns& field, int value) {
  if (value < 0) return false;
  word = writeField(word, field, static_cast<uint32_t>(value));
  return true;
}

const QStringList& dclkTexts() {
  static const QStringList texts = {
      QStringLiteral("31.7"), QStringLiteral("26.4"), QStringLiteral("22.6"),
      QStringLiteral("19.8"), QStringLiteral("17.6"), QStringLiteral("15.8"),
      QStringLiteral("14.4"), QStringLiteral("13.2"), QStringLiteral("12.2"),
      QStringLiteral("11.3"), QStringLiteral("10.6"), QStringLiteral("9.9"),
      QStringLiteral("9.3"),  QStringLiteral("8.8"),  QStringLiteral("7.9"),
      QStringLiteral("7.2"),  QStringLiteral("6.6"),  QStringLiteral("6.1"),
      QStringLiteral("5.7"),  QStringLiteral("5.3"),  QStringLiteral("4.9"),
      QStringLiteral("4.7"),  QStringLiteral("4.4"),  QStringLiteral("4.2"),
      QStringLiteral("4.0"),  QStringLiteral("3.8"),  QStringLiteral("3.6"),
      QStringLiteral("3.4"),  QStringLiteral("3.3"),  QStringLiteral("3.2"),
      QStringLiteral("3.0"),
  };
  return texts;
}

// Exactly 8000000 Hz already counts as high.
bool inHighDclkBand(int frequencyHz) { return frequencyHz >= 8000000; }

QString gclkText(int frequencyHz, float factor) {
  const float mhz = static_cast<float>(frequencyHz) * factor / 1000000.0f;
  return QString::number(mhz, 'f', 1);
}

QString gclkTextByProduct(int frequencyHz, int multiple, int division) {
  // The product is a 32-bit integer; it is formed unsigned so that a large
  // multiple wraps as 32-bit arithmetic does instead of being undefined.
  const auto product =
      static_cast<int32_t>(static_cast<uint32_t>(frequencyHz) * static_cast<uint32_t>(multiple));
  // 12500000 Hz with multiple 4 and division 2 gives 50000000 / 2000000, shown as 25.0. A product
  // of 4000000000 would wrap to -294967296 and show a negative figure.
  const float mhz = static_cast<float>(product) / (static_cast<float>(division) * 1000000.0f);
  return QString::number(mhz, 'f', 1);
}

int textToInt(const QString& text) {
  bool ok = false;
  // A text with a fraction, such as "2.5", is no integer and also yields 0.
  const int value = QLocale::c().toInt(text, &ok);
  return ok ? value : 0;
}

float textToFloat(const QString& text) {
  bool ok = false;
  const float value = QLocale::c().toFloat(text, &ok);
  return ok ? value : 0.0f;
}

}  // namespace chip_kernels
