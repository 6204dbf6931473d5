/*
 * Answers which of three chip classes a code belongs to, from one table of inclusive code ranges.
 * The three public questions share the same lookup, so at most one of them is true for a code, and
 * all three are false for a code outside the ranges, such as 280.
 */
#include "core/engine/ChipClasses.h"

#include <cstdint>

#include "core/engine/ChipRows.h"

namespace {

enum class ChipClass : uint8_t { PlainShift, RegisterShift, Pwm };

// Both ends are included, so a single code is written with first equal to last.
struct ClassRange {
  int first;
  int last;
  ChipClass cls;
};

// No code belongs to two classes; a code in no range is in none.
constexpr ClassRange kClassRanges[] = {
    {1, 1, ChipClass::Pwm},
    {128, 128, ChipClass::PlainShift},
    {250, 250, ChipClass::PlainShift},
    {256, 260, ChipClass::RegisterShift},
    {261, 261, ChipClass::Pwm},
    {271, 277, ChipClass::Pwm},
    {282, 283, ChipClass::Pwm},
    {512, 516, ChipClass::PlainShift},
    {525, 526, ChipClass::Pwm},
    {530, 531, ChipClass::Pwm},
    {533, 534, ChipClass::Pwm},
    {768, 769, ChipClass::PlainShift},
    {770, 770, ChipClass::RegisterShift},
    {778, 780, ChipClass::RegisterShift},
    {781, 783, ChipClass::Pwm},
    {1024, 1024, ChipClass::PlainShift},
    {1025, 1027, ChipClass::RegisterShift},
    {1030, 1031, ChipClass::PlainShift},
    {1032, 1032, ChipClass::RegisterShift},
    {1047, 1056, ChipClass::Pwm},
    {1150, 1151, ChipClass::Pwm},
    {1200, 1200, ChipClass::PlainShift},
    {1208, 1210, ChipClass::RegisterShift},
    {1220, 1220, ChipClass::Pwm},
    {1230, 1233, ChipClass::Pwm},
    {1300, 1301, ChipClass::Pwm},
    {1537, 1537, ChipClass::RegisterShift},
    {1664, 1664, ChipClass::PlainShift},
    {1680, 1681, ChipClass::Pwm},
    {1700, 1702, ChipClass::Pwm},
};

// Takes the first range holding the code, so an overlapping range added later in the table would
// be hidden.
bool InClass(int icType, ChipClass cls) {
  const ClassRange* range = FindChipRow(kClassRanges, icType);
  return range && range->cls == cls;
}

}  // namespace

bool IsPlainShiftChip(int icType) { return InClass(icType, ChipClass::PlainShift); }
bool IsRegisterShiftChip(int icType) { return InClass(icType, ChipClass::RegisterShift); }
bool IsPwmChip(int icType) { return InClass(icType, ChipClass::Pwm); }
