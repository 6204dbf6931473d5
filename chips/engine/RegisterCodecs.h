// How the register editors' coded fields turn widget values into register
// bits and back, where a field is more than its plain bits: check boxes that
// read inverted, the gamma level split over two nibbles, the coupling
// coefficient as a code table or as a count of data-clock periods, and a
// switch with a list whose index shares the switch's code. Pure arithmetic:
// every caller hands in the words and, where needed, the clock.
#pragma once

#include <cstdint>
#include <optional>

namespace register_codecs {

// The bit a check box stores; an inverted box is checked while the bit is 0.
uint32_t checkBit(bool checked, bool inverted);
bool isChecked(uint32_t bit, bool inverted);

// A number a field of `width` bits holds inverted: the field's all-ones
// value minus the number (31 - v for five bits, 15 - v for four). The same
// rule turns the field's bits back into the number. A number outside the
// field's range is held to it first.
uint32_t invertedNumber(int value, int width);

// A gamma smoothing level (0 to 32) as the byte whose low nibble counts
// whole eighths and whose high nibble holds the remainder, each nibble with
// a flag bit (3 and 7) saying it is in use.
uint32_t gammaCode(int level);
// The level of a byte; the remainder nibble counts whatever the flag bit 7.
int gammaLevel(uint32_t byte);
// The level of a byte whose remainder counts only while bit 7 is set.
int gammaLevelFlagged(uint32_t byte);

// The coupling coefficient's 5-bit code for a coefficient in tenths (0.5 to
// 2.0); anything outside gives the code of 0.5.
int coefficientCode(int tenths);
// The tenths a code stands for; a code no coefficient gives reads as 0.5.
int coefficientTenths(int code);
// A one-decimal spin box value in tenths, truncated as the chip's tool
// always did; the double arithmetic keeps 0.5 to 2.0 exact.
int tenthsOf(double value);

// The coefficient counted in periods of the data clock: word 4 holds the
// clock factor d in bits 0-2 and the count in bits 3-7.
//
// Whole MHz of a clock in Hz; a clock below 1 MHz gives 0, "no clock".
int wholeMegahertz(int hz);
// Whole MHz of the clock behind a DCLK index, from the panels' replaceable
// figures, so a test can answer any clock or none.
int dclkWholeMegahertz(int dclkIndex);
// The count for a coefficient in tenths, worked in integers so the value a
// technician sets is the value stored, held to what bits 3-7 hold; without a
// clock there is no count.
std::optional<int> clockCount(int tenths, int megahertz, int factor);
// word 4 with the count of value stored in bits 3-7; without a clock bits
// 3-7 keep what they held. Bits 0-2 and 8-15 stay, 16-31 come out 0.
uint32_t storeClockCoefficient(uint32_t word4, double value, int megahertz);
// The coefficient word 4 stands for: the least tenth from 0.5 to 2.0 that
// stores its count again, else (no tenth does) the count's least
// coefficient; without a clock the lowest one, 0.5.
float loadClockCoefficient(uint32_t word4, int megahertz);

// A switch whose list index is stored in the same field: 0 while the switch
// is off, the index plus the list's offset while it is on.
struct SwitchListCodec {
  int offset = 1;
  // Whether a list without a current item still stores its code (offset - 1);
  // otherwise such a list leaves the field as it is.
  bool storesWithoutItem = false;
};
struct SwitchList {
  bool checked = false;
  // code - offset; may lie before the list's first item.
  int index = 0;
};
SwitchList switchListOf(const SwitchListCodec& codec, uint32_t code);
// The code to store; none for a checked list without a current item unless
// the codec stores one, so the field keeps its bits.
std::optional<uint32_t> switchListCode(const SwitchListCodec& codec, bool checked, int index);

}  // namespace register_codecs
