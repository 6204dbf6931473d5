/*
 * Turns a display's high times for a 0 and a 1 into 16-bit slot masks, scaled by the divider of
 * the chosen clock, unless the chip's row asks for plain bits.
 */
#include "core/engine/SingleWireCodes.h"

#include <algorithm>

#include "core/engine/ChipRows.h"
#include "core/engine/ClockTable.h"
#include "core/engine/EngineMath.h"

namespace {

// A code without a row takes the slot patterns.
constexpr ChipValue<CodeForm> kCodeForms[] = {{310, CodeForm::PlainBits}};

}  // namespace

CodeForm CodeFormOf(int icType) { return ChipColumn(kCodeForms, icType, CodeForm::SlotPatterns); }

void ComputeCodePatterns(const StructBoardParam& board, const StructDispParam& disp, int slots,
                         uint16_t& code0, uint16_t& code1) {
  if (CodeFormOf(board.icType) == CodeForm::PlainBits) {
    code0 = 0;
    code1 = 1;
    return;
  }
  // Widening the first factor makes the whole product 64-bit, so the factor 1000 cannot overflow
  // an int.
  const int64_t rate = static_cast<int64_t>(slots) * disp.dataRate_of_zeroChip * 1000;
  const float n = static_cast<float>(OrOne(DividerOfClock(NearestClock(rate)) & 0xFF));
  // A pattern holds 16 slots: longer times fill it rather than shift past it.
  auto slotsOf = [&](int32_t timeNs) {
    // Rounds up to whole slots: 300 ns with n = 10 gives 4.75, so 5.
    const int32_t k = CeilToInt(static_cast<float>(timeNs) * 158.33333f / n / 1000.0f);
    return std::clamp(k, 1, 16);
  };
  const uint32_t k0 = static_cast<uint32_t>(slotsOf(disp.logic_0_time_ns_h));
  const uint32_t k1 = static_cast<uint32_t>(slotsOf(disp.logic_1_time_ns_h));
  // Bit 0 is cleared here but set in code1, so equal times still differ: 5 slots give 0x1E and
  // 0x1F.
  code0 = static_cast<uint16_t>(((1u << k0) - 1u) & 0xFFFEu);
  code1 = static_cast<uint16_t>(((1u << k1) - 1u) | 1u);
}
