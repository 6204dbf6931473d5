/*
 * Converts between a decoder's configuration word and its widgets' values, driven by one constant
 * table. A caller finds the entry for the board's code, reads each field from the stored word with
 * loadValue and builds the new word with applyWord. Entries have static storage, so a pointer from
 * the lookup stays valid while the program runs.
 */
#include "chips/decoders/MosChipTable.h"

#include <QtGlobal>

namespace {

// The translated items, looked up in the class context.
namespace WinRegister_mosChip {

// An item's position is the stored value, so the order matters: Mode 2 writes 0 and Mode 1 writes
// 1.
constexpr const char* kSm5366Types[] = {QT_TR_NOOP("Mode 2"), QT_TR_NOOP("Mode 1")};
constexpr const char* kDp32020Types[] = {QT_TR_NOOP("Normal"),
                                         QT_TR_NOOP("Open circuit detection enhancement mode")};

}  // namespace WinRegister_mosChip

}  // namespace

namespace mos_chip {

namespace {

using chip_desc::Items;
using chip_desc::ItemsKind;
using chip_desc::listOf;
using chip_kernels::BitRange;
using chip_kernels::BitRuns;

// The index goes into the word, so reordering these texts would change what stored words mean. The
// default 5 selects 3.25V here; in the next list 3.25V is index 6.
constexpr const char* kIcn2018Voltages[] = {"2.0V", "2.25V", "2.5V", "2.75V",
                                            "3.0V", "3.25V", "3.5V", "3.75V"};
constexpr const char* kDp32020Voltages[] = {"1.75V", "2.0V", "2.25V", "2.5V",
                                            "2.75V", "3.0V", "3.25V", "3.5V"};
// Sixteen items match a four-bit field exactly, so any value read from the word has an item.
constexpr Items kLevels16 = {.kind = ItemsKind::IntRange, .low = 0, .high = 15};

// clang-format off
constinit const Decoder kDecoders[] = {
    {.code = 3, .page = Page::ICN2018, .fields = {{
        {.widget = "cb_clearList_icn2018", .control = Control::Combo,
         .items = {.kind = ItemsKind::Texts, .texts = listOf(kIcn2018Voltages)},
         .bits = BitRange{2, 0}, .defaultValue = 5},
        {.widget = "cb_clear_en_icn2018", .control = Control::Check, .items = {},
         .bits = BitRange{4, 4}, .defaultValue = 1}}}, .fieldCount = 2},
    {.code = 10, .page = Page::SM5366, .fields = {{
        {.widget = "cb_clearType_sm5366", .control = Control::Combo,
         .items = {.kind = ItemsKind::Texts, .texts = listOf(WinRegister_mosChip::kSm5366Types), .translated = true},
         .bits = BitRange{1, 1}, .defaultValue = 1},
        {.widget = "cb_clearList_sm5366", .control = Control::Combo, .items = kLevels16,
         .bits = BitRange{5, 2}, .defaultValue = 12}}}, .fieldCount = 2},
    {.code = 11, .page = Page::SM5368, .fields = {{
        {.widget = "cb_clearList_sm5368", .control = Control::Combo, .items = kLevels16,
         .bits = BitRange{3, 0}, .defaultValue = 10}}}, .fieldCount = 1},
    // The level's two low bits sit in bits 0-1 and its third in bit 5.
    {.code = 16, .page = Page::SM5366, .fields = {{
        {.widget = "cb_clearType_sm5366", .control = Control::Combo,
         .items = {.kind = ItemsKind::Texts, .texts = listOf(WinRegister_mosChip::kDp32020Types), .translated = true, .itemToolTips = true},
         .bits = BitRange{2, 2}, .defaultValue = 0},
        {.widget = "cb_clearList_sm5366", .control = Control::Combo,
         .items = {.kind = ItemsKind::Texts, .texts = listOf(kDp32020Voltages)},
         .bits = BitRuns(BitRange{1, 0}, BitRange{5, 5}), .defaultValue = 6}}}, .fieldCount = 2},
};
// clang-format on

}  // namespace

const Decoder* decoder(uint16_t code) {
  for (const Decoder& d : kDecoders)
    if (d.code == code) return &d;
  return nullptr;
}

int loadValue(const Field& field, int32_t word) {
  return static_cast<int>(chip_kernels::readField(static_cast<uint32_t>(word), field.bits));
}

// For code 16 with type 0 and level 6 (binary 110), the level's low bits 10 go to bits 1-0 and its
// third bit to bit 5, giving 2 + 32 = 34.
int32_t applyWord(const Decoder& decoder, std::span<const int> values, int32_t stored) {
  uint32_t word = 0;
  const std::span<const Field> fields = decoder.usedFields();
  for (size_t i = 0; i < fields.size(); ++i) {
    // A span shorter than the field list counts as having no value there, so the stored bits are
    // kept.
    const int value = i < values.size() ? values[i] : -1;
    const int kept = value >= 0 ? value : loadValue(fields[i], stored);
    word = chip_kernels::writeField(word, fields[i].bits, static_cast<uint32_t>(kept));
  }
  return static_cast<int32_t>(word);
}

}  // namespace mos_chip
