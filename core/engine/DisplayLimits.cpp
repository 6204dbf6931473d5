/*
 * Answers two kinds of question about a display. Load limits come from a full run of the clock and
 * bit-timing computations on local records, with the results handed out through the caller's
 * outputs. Starting width and scan count are plain lookups by chip code, with a default where no
 * row matches; the scan count may also depend on the decoder.
 */
#include "core/engine/DisplayLimits.h"

#include "core/engine/ChipRows.h"
#include "core/engine/ClockComputation.h"
#include "vantor/Vantor.h"

namespace {

struct WidthRow {
  int first;
  int last;
  uint16_t width;
};
constexpr WidthRow kSmartWidths[] = {
    {261, 261, 80},    {310, 310, 240},   {780, 780, 144},   {1032, 1032, 144},
    {1537, 1537, 144}, {1795, 1795, 224}, {1796, 1796, 170},
};
constexpr uint16_t kDefaultSmartWidth = 256;

// How a chip's starting scan count depends on the decoder.
enum class ScanRule : uint8_t {
  ByDecoder,     // 5 for decoder 8, 32 for the direct decoders, else the value
  Decoder8Else,  // 5 for decoder 8, else the value
  Fixed,
};

struct ScanRow {
  int first;
  int last;
  ScanRule rule;
  uint8_t value;
};
// Rows follow rule and value rather than ascending chip code, so a lookup must not assume sorted
// codes.
constexpr ScanRow kSmartScans[] = {
    {0, 0, ScanRule::ByDecoder, 80},          {534, 534, ScanRule::ByDecoder, 80},
    {1, 1, ScanRule::ByDecoder, 64},          {260, 260, ScanRule::ByDecoder, 64},
    {273, 275, ScanRule::ByDecoder, 64},      {277, 277, ScanRule::ByDecoder, 64},
    {280, 283, ScanRule::ByDecoder, 64},      {781, 782, ScanRule::ByDecoder, 64},
    {1049, 1049, ScanRule::ByDecoder, 64},    {1051, 1053, ScanRule::ByDecoder, 64},
    {1055, 1056, ScanRule::ByDecoder, 64},    {1150, 1151, ScanRule::ByDecoder, 64},
    {1230, 1233, ScanRule::ByDecoder, 64},    {1300, 1301, ScanRule::ByDecoder, 64},
    {1701, 1702, ScanRule::ByDecoder, 64},    {261, 261, ScanRule::Fixed, 64},
    {526, 526, ScanRule::Decoder8Else, 8},    {780, 780, ScanRule::Decoder8Else, 16},
    {1024, 1024, ScanRule::Decoder8Else, 16}, {1032, 1032, ScanRule::Decoder8Else, 16},
    {1050, 1050, ScanRule::Decoder8Else, 16}, {1537, 1537, ScanRule::Decoder8Else, 16},
    {1680, 1680, ScanRule::Decoder8Else, 16}, {1054, 1054, ScanRule::Fixed, 16},
    {1280, 1280, ScanRule::Fixed, 4},         {310, 310, ScanRule::Fixed, 1},
    {1792, 1798, ScanRule::Fixed, 1},         {1850, 1850, ScanRule::Fixed, 1},
};
// Only the rule and value are read from this row; its range of 0 takes no part in a lookup.
constexpr ScanRow kDefaultSmartScan = {0, 0, ScanRule::Decoder8Else, 32};

// Decoders that address the rows directly and start at 32 scans.
bool IsDirectDecoder(int mosType) {
  switch (mosType) {
    case 0:
    case 2:
    case 6:
    case 9:
    case 15:
    case 34:
      return true;
    default:
      return false;
  }
}

}  // namespace

int GetDispLimits(StructBoardParam& board, StructDispParam& disp, const DispLimitOutputs& out,
                  float frameRate) {
  if (!BitTimingInputsUsable(board, disp)) return VANTOR_INVALID_PARAMETER;
  StructClockParam clk;
  // The struct has no initialisers and the clock computation skips fields it has no step for, so
  // without the defaults those would hold indeterminate values.
  clk.SetDefaults();
  StructBitTiming timing;
  timing.Clear();
  // Must precede the bit timing, which takes clk and sees any change this step makes to board and
  // disp.
  ComputeClockParam(board, disp, clk, 0);
  return ComputeBitTiming(board, disp, clk, timing, out, frameRate);
}

uint16_t SmartSettingWidth(int icType) {
  const WidthRow* row = FindChipRow(kSmartWidths, icType);
  return row ? row->width : kDefaultSmartWidth;
}

// Chip 273 gives 5 with decoder 8, 32 with decoder 0 and 64 with decoder 1; chip 261 gives 64 with
// any decoder.
uint8_t SmartSettingScan(int icType, int mosType) {
  const ScanRow* row = FindChipRow(kSmartScans, icType);
  const ScanRow* found = row ? row : &kDefaultSmartScan;
  switch (found->rule) {
    case ScanRule::ByDecoder:
      if (mosType == 8) return 5;
      return IsDirectDecoder(mosType) ? 32 : found->value;
    case ScanRule::Decoder8Else:
      return mosType == 8 ? 5 : found->value;
    case ScanRule::Fixed:
      return found->value;
  }
  // Reached only by a rule outside the enumerators; it keeps control from running off the end.
  return found->value;
}
