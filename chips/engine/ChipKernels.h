// The arithmetic the driver-chip panels and register editors share, kept
// apart from any widget: register bit fields, the DCLK frequency texts, the
// DCLK band and the GCLK read-out. Everything here is exact integer or
// single-precision work, because the texts a technician compares with the
// chip's datasheet depend on it.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace chip_kernels {

// An inclusive bit range of one driver-register word, high bit first.
struct BitRange {
  int high = 0;
  int low = 0;
};

// How a field's bits reach a register word.
enum class WriteForm {
  // Only the field's bits change; the 16-bit mask leaves bits 16-31 at 0.
  Masked16,
  // Only the field's bits change; bits 16-31 keep their value.
  KeepHigh,
  // The value replaces the whole word.
  WholeWord,
};

// A field whose bits lie in up to three runs of one 16-bit register word.
// The value's lowest bits go to the first run, the next ones to the second,
// and so on, so a field split by the chip's layout still reads as one number.
struct BitRuns {
  std::array<BitRange, 3> runs = {};
  int count = 0;

  constexpr BitRuns() = default;
  constexpr BitRuns(BitRange only) : runs{only, {}, {}}, count(1) {}
  constexpr BitRuns(BitRange first, BitRange second) : runs{first, second, {}}, count(2) {}
  constexpr BitRuns(BitRange first, BitRange second, BitRange third)
      : runs{first, second, third}, count(3) {}

  // The number of value bits all runs hold together.
  int width() const;
};

// The field's bits of word, shifted down to bit 0.
int readField(int32_t word, BitRange bits);

// word with the field set to value (excess high bits of value dropped).
int32_t writeField(int32_t word, BitRange bits, int value, WriteForm form);

// Writes value into word unless value is negative (a box without a current
// item), in which case the word keeps its bits; says whether it wrote.
bool writeFieldIfShown(int32_t& word, BitRange bits, int value, WriteForm form);

// The field's value, its runs joined low run first.
uint32_t readField(uint32_t word, const BitRuns& field);

// Returns word holding value in the field, its runs filled low run first,
// in the given form; over one run it is the write of that BitRange.
uint32_t writeField(uint32_t word, const BitRuns& field, uint32_t value, WriteForm form);

// The same for a widget value that may be absent, in a signed record word
// or in an editor's unsigned copy of one; says whether it wrote.
bool writeFieldIfShown(int32_t& word, const BitRuns& field, int value, WriteForm form);
bool writeFieldIfShown(uint32_t& word, const BitRuns& field, int value, WriteForm form);

// Returns word holding value in the field. Surplus high bits of value are
// dropped; outside the field the low 16 bits stay and the high 16 are
// cleared, since only the low half reaches the chip.
uint32_t writeField(uint32_t word, const BitRuns& field, uint32_t value);

// The same for a widget value that may be absent: a negative value (a box
// without a current item) leaves the word as it is; says whether it wrote.
bool writeFieldIfShown(uint32_t& word, const BitRuns& field, int value);

// The 31 DCLK frequency texts in MHz, by DCLK index.
const QStringList& dclkTexts();

// Whether a DCLK frequency in Hz lies in the high band, where the chips
// offer their faster GCLK choices.
bool inHighDclkBand(int frequencyHz);

// GCLK in MHz, one decimal, computed in float on purpose: for some inputs a
// double rounds the last digit the other way.
QString gclkText(int frequencyHz, float factor);

// The variant that forms frequency x multiple as a 32-bit integer first and
// then divides in single precision by division x 1e6.
QString gclkTextByProduct(int frequencyHz, int multiple, int division);

// Integer parse of a combo's text in the C locale; unparsable text yields 0.
int textToInt(const QString& text);

// A ratio text such as "2.5" as a number, 0 when it does not parse (C locale).
float textToFloat(const QString& text);

}  // namespace chip_kernels
