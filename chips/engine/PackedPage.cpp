/*
 * Moves three small colour values between their whole register words and one packed word. pack
 * masks each colour's word to width bits, shifts it into place and ORs it in. unpack reverses the
 * path, but stores a slice only where it differs from what pack would have shown. Text goes
 * through parse first, which cuts it to the same packed width.
 */
#include "chips/engine/PackedPage.h"

namespace packed_page {

namespace {

constexpr register_tables::Colour kColours[3] = {
    register_tables::Colour::Red, register_tables::Colour::Green, register_tables::Colour::Blue};

bool inTable(int word) { return word >= 0 && word < register_tables::kWordsPerColour; }

uint32_t lowMask(int bits) {
  if (bits <= 0) return 0u;
  // Shifting a 32-bit value by 32 is undefined, so wider requests take the full mask; lowMask(5)
  // gives 0x1F.
  return bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1u;
}

bool validShift(int shift) { return shift >= 0 && shift < 32; }

}  // namespace

uint32_t pack(const PackedWord& packed, const register_tables::WorkingTables& tables) {
  if (!inTable(packed.word)) return 0u;
  uint32_t value = 0;
  for (int c = 0; c < 3; ++c)
    if (validShift(packed.shifts[c]))
      value |= (tables.of(kColours[c])[packed.word] & lowMask(packed.width)) << packed.shifts[c];
  return value & lowMask(packed.bits);
}

void unpack(const PackedWord& packed, register_tables::WorkingTables& tables, uint32_t value) {
  if (!inTable(packed.word)) return;
  const uint32_t cut = value & lowMask(packed.bits);
  for (int c = 0; c < 3; ++c) {
    if (!validShift(packed.shifts[c])) continue;
    uint32_t& word = tables.of(kColours[c])[packed.word];
    const int shift = packed.shifts[c];
    // With red's default shift 11, a stored 0x25 is shown as 5: 0x2800 yields step 5 and keeps
    // 0x25, while 0x3000 yields 6 and replaces the word.
    const uint32_t step = (cut >> shift) & lowMask(packed.width);
    // What pack showed of a word wider than the packed width is only its low
    // bits: unchanged, it stands for the whole word, which stays.
    const uint32_t shown =
        (((word & lowMask(packed.width)) << shift) & lowMask(packed.bits)) >> shift;
    if (step != shown) word = step;
  }
}

std::optional<uint32_t> parse(const PackedWord& packed, const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  const std::optional<uint32_t> word = register_tables::parseWordText(text);
  return word.value_or(0u) & lowMask(packed.bits);
}

}  // namespace packed_page
