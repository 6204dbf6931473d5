/*
 * Finds the outputs one board needs, rounded up to whole driver chips, and multiplies them by the
 * boards across the port. The bounded call caps that number at 256; the unbounded one turns it
 * back into chips and multiplies by colour passes and clocks per chip. Data type 1 has shorter
 * formulas of its own, except on ColourOutputs chips, which are tested first.
 */
#include "core/engine/PortChainLength.h"

#include <algorithm>

#include "core/engine/ChipRows.h"
#include "core/engine/EngineMath.h"

namespace {

constexpr int32_t kMaxChainOutputs = 256;

// One row per chip whose chain differs from the plain count.
constexpr ChipValue<ChainForm> kChainForms[] = {
    {261, ChainForm::ColourOutputs},
    {1794, ChainForm::NoSerialShift},
    {1796, ChainForm::NoSerialShift},
};

}  // namespace

ChainForm ChainFormOf(int icType) { return ChipColumn(kChainForms, icType, ChainForm::PlainCount); }

int16_t ComputePortChainLength(const StructBoardParam& board, const StructClockParam& clk,
                               int portWidth, bool bounded) {
  const int32_t W = board.width;
  const int32_t B = board.breakNum;
  const int32_t S = board.scanNum;
  const int32_t ch = clk.uChannels;
  const bool J = board.bJump != 0 && board.uDriverChipCnt != 0;
  const int32_t passes = clk.bSerialColour ? clk.uColourPasses : 1;
  const ChainForm form = ChainFormOf(board.icType);
  int32_t d = 0;
  if (form == ChainForm::ColourOutputs) {
    const int32_t g =
        J ? board.uDriverChipCnt * ch : ch * CeilDiv(static_cast<int16_t>(W * B * 3), ch);
    // With 16 channels, width 64 and breakNum 1, g is 192. A port 128 wide makes it 384, which is
    // 256 when bounded or 24 chips otherwise.
    d = CeilDiv(portWidth, W) * g;
  } else if (board.uDataType == 1) {
    if (bounded) return static_cast<int16_t>(std::min(B * portWidth, kMaxChainOutputs));
    if (form == ChainForm::NoSerialShift) return 0;
    return static_cast<int16_t>(passes * (clk.uClocksPerChip * clk.uLatchMode));
  } else {
    int32_t g = 0;
    if (J) {
      g = board.uDriverChipCnt * ch;
    } else {
      int32_t h = static_cast<int16_t>(W * B);
      if (board.uDataType != 0) h = DivOr1(h, S) * 3;
      g = ch * CeilDiv(h, ch);
    }
    d = g * CeilDiv(portWidth, W);
  }
  if (bounded) return static_cast<int16_t>(std::min(d, kMaxChainOutputs));
  return static_cast<int16_t>(DivOr1(d, ch) * passes * clk.uClocksPerChip);
}
