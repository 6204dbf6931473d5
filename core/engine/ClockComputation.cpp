/*
 * Fills a clock record from a board and its display settings. ComputeClockParam first writes
 * defaults that suit a plain shift chip and splits the clocks, then finds the chip's row in
 * kClockSteps and lets ApplyChipStep overwrite fields by the rule of the row's group, and ends
 * with adjustments that apply across chips, the last being the row-address lines. Later stages
 * read fields set by earlier ones, so the order is fixed. Some groups also write to the board and
 * display records, which callers must expect to change.
 */
#include "core/engine/ClockComputation.h"

#include "core/base/LibrarySettings.h"
#include "core/engine/ChipRows.h"
#include "core/engine/ClockTable.h"
#include "core/engine/EngineMath.h"
#include "core/engine/SingleWireCodes.h"

namespace {

// Bits that may be combined in ClockStepRow::flags. A flag works only where the case of the row's
// group, or the common end, tests it; setting one on a row of another group changes nothing.
enum ClockFlag : uint8_t {
  kDoubleEdge = 1,
  kDoubleEdgeFromReg21 = 2,  // double edge when red register 21 is 1
  kFixedLineTimes = 4,       // the chip needs blank/latch/CR times 3, 2, 1
  kSingleWireFlag = 8,
  kClearOptA = 16,
  kSerialColour = 32,
  kNoRowLines = 64,  // the row-address lines stay out of the signal masks
};

// One chip's clock step. Which columns a group reads is the group's rule in
// ApplyChipStep; the others stay at their initialisers.
struct ClockStepRow {
  int code;
  ClockGroup group;
  uint8_t latchCount = 0;
  uint8_t latchMode = 0;
  uint16_t signalMask = 0;
  uint16_t signalMask3 = 0;
  uint16_t optK = 0;
  uint8_t optB = 0;
  uint8_t flags = 0;
  uint8_t channels = 16;
  uint8_t clocksPerChip = 16;
  uint8_t codeBits = 0;
};

constexpr ClockStepRow Plain(int code, uint8_t latchCount, uint8_t latchMode, uint16_t mask) {
  return {.code = code,
          .group = ClockGroup::PlainShift,
          .latchCount = latchCount,
          .latchMode = latchMode,
          .signalMask = mask};
}
// Takes no signal mask, since the step picks 0x0483 or 0x2483 from latchMode.
constexpr ClockStepRow Reg(int code, uint8_t latchCount, uint8_t latchMode, uint8_t flags = 0) {
  return {.code = code,
          .group = ClockGroup::RegisterShift,
          .latchCount = latchCount,
          .latchMode = latchMode,
          .flags = flags};
}
// The signal masks are the same for the whole group and sit in the step. An optK of 0 means the
// row leaves uOptK at its starting 0.
constexpr ClockStepRow P1(int code, uint8_t latchCount, uint8_t latchMode, uint8_t flags = 0,
                          uint16_t optK = 0) {
  return {.code = code,
          .group = ClockGroup::PwmP1,
          .latchCount = latchCount,
          .latchMode = latchMode,
          .optK = optK,
          .flags = flags};
}
// mask and mask3 go together: bit 10 is set in exactly one of them, as 0x2483 with 0 or 0x2083
// with 0x0400, in each row that uses this.
constexpr ClockStepRow P2(int code, uint8_t latchMode, uint16_t mask, uint16_t mask3) {
  return {.code = code,
          .group = ClockGroup::PwmP2,
          .latchCount = 1,
          .latchMode = latchMode,
          .signalMask = mask,
          .signalMask3 = mask3,
          .optK = 125};
}
constexpr ClockStepRow P3(int code, uint8_t optB, uint16_t optK) {
  return {.code = code,
          .group = ClockGroup::PwmP3,
          .latchCount = 16,
          .latchMode = 1,
          .signalMask = 0x2083,
          .signalMask3 = 0x0400,
          .optK = optK,
          .optB = optB};
}
constexpr ClockStepRow P4(int code, uint8_t latchMode, uint16_t mask = 0x2483,
                          uint16_t optK = 125) {
  return {.code = code,
          .group = ClockGroup::PwmP4,
          .latchCount = 1,
          .latchMode = latchMode,
          .signalMask = mask,
          .optK = optK};
}
constexpr ClockStepRow Ch18(int code) {
  return {.code = code,
          .group = ClockGroup::Channel18,
          .latchCount = 1,
          .latchMode = 1,
          .signalMask = 0x3C83};
}
// flags decides whether the chip is marked as single wire: chip 310 is in this group without
// kSingleWireFlag, so it goes through the group's code patterns and rate but bSingleWire stays 0.
constexpr ClockStepRow Wire(int code, uint8_t latchCount, uint8_t latchMode, uint16_t mask,
                            uint8_t flags, uint8_t channels, uint8_t clocksPerChip,
                            uint8_t codeBits, uint16_t mask3 = 0) {
  return {.code = code,
          .group = ClockGroup::SingleWire,
          .latchCount = latchCount,
          .latchMode = latchMode,
          .signalMask = mask,
          .signalMask3 = mask3,
          .flags = flags,
          .channels = channels,
          .clocksPerChip = clocksPerChip,
          .codeBits = codeBits};
}

constexpr uint8_t kWire = kSingleWireFlag;

// Found by code through FindChipRow, first match first. ClockGroupOf reads the same table, so a
// chip missing here has no group and runs on the common start and end alone.
constexpr ClockStepRow kClockSteps[] = {
    {.code = 0,
     .group = ClockGroup::Qel3352,
     .latchCount = 1,
     .latchMode = 1,
     .signalMask = 0x2483,
     .signalMask3 = 0,
     .optK = 125},
    Plain(128, 0, 0, 0x0483),
    Plain(250, 1, 2, 0x2483),
    Plain(512, 0, 0, 0x0483),
    Plain(513, 1, 1, 0x2483),
    Plain(514, 1, 1, 0x2483),
    Plain(515, 1, 1, 0x2483),
    Plain(516, 1, 1, 0x2483),
    Plain(768, 0, 0, 0x0483),
    Plain(769, 0, 0, 0x0483),
    Plain(1024, 1, 1, 0x2483),
    Plain(1030, 0, 0, 0x0483),
    Plain(1031, 1, 1, 0x2483),
    Plain(1200, 0, 0, 0x0483),
    Plain(1664, 1, 1, 0x2483),
    Reg(256, 1, 2),
    Reg(257, 0, 0),
    Reg(258, 1, 2),
    Reg(259, 1, 2),
    Reg(260, 1, 2, kDoubleEdge),
    Reg(770, 1, 3),
    Reg(778, 0, 0),
    Reg(779, 1, 2),
    Reg(1025, 1, 1),
    Reg(1026, 1, 1),
    Reg(1027, 1, 2),
    Reg(1208, 0, 0),
    Reg(1209, 1, 2),
    Reg(1210, 1, 2),
    Ch18(780),
    Ch18(1032),
    Ch18(1537),
    {.code = 261,
     .group = ClockGroup::Icn2076,
     .latchCount = 11,
     .latchMode = 1,
     .signalMask = 0x2083,
     .signalMask3 = 0x0400,
     .flags = kDoubleEdge,
     .channels = 48},
    P1(1, 33, 6),
    P1(274, 24, 6),
    P1(275, 21, 6),
    P1(276, 21, 6),
    P1(277, 17, 6),
    P1(282, 17, 6),
    P1(283, 11, 6),
    P1(534, 16, 1, kDoubleEdge | kFixedLineTimes, 125),
    P1(781, 24, 6),
    P1(1053, 17, 6),
    P1(1054, 16, 6),
    P1(1055, 16, 6),
    P1(1056, 17, 6),
    P1(1220, 21, 1, kDoubleEdgeFromReg21),
    P1(1230, 13, 1),
    P1(1231, 13, 1),
    P1(1232, 13, 1),
    P1(1233, 13, 1),
    P1(1300, 11, 1),
    P1(1301, 15, 1),
    P1(1702, 1, 6),
    P2(271, 5, 0x2483, 0),
    P2(272, 5, 0x2483, 0),
    P2(273, 5, 0x2083, 0x0400),
    P2(782, 5, 0x2083, 0x0400),
    P2(783, 5, 0x2483, 0),
    P2(1150, 5, 0x2483, 0),
    P2(1151, 3, 0x2483, 0),
    P3(280, 1, 125),
    P3(281, 0, 0),
    P4(525, 1),
    P4(526, 3, 0x2583, 381),
    P4(530, 3, 0x2583, 381),
    P4(531, 6, 0x2583, 381),
    P4(533, 3, 0x2583, 381),
    P4(1048, 4),
    P4(1049, 4),
    P4(1050, 2),
    P4(1051, 7),
    P4(1052, 7),
    P4(1680, 2),
    P4(1700, 4),
    P4(1701, 5),
    {.code = 1280,
     .group = ClockGroup::Db8023,
     .latchCount = 2,
     .latchMode = 13,
     .signalMask = 0x6483,
     .signalMask3 = 0x0400,
     .flags = kNoRowLines,
     .channels = 3,
     .clocksPerChip = 10},
    Wire(310, 1, 1, 0x3880, 0, 192, 16, 16, 0x0C00),
    Wire(1792, 1, 1, 0x2080, kWire | kClearOptA, 3, 16, 8),
    Wire(1793, 0, 0, 0x2080, kWire | kClearOptA, 3, 0, 8),
    Wire(1794, 0, 0, 0x0080, kWire, 16, 16, 16),
    Wire(1795, 1, 1, 0x3880, kWire | kSerialColour, 16, 6, 16),
    Wire(1796, 0, 0, 0x0080, kWire, 16, 16, 16),
    Wire(1797, 1, 1, 0x2080, kWire, 16, 16, 16),
    Wire(1798, 0, 0, 0x0080, kWire | kClearOptA, 3, 0, 8),
    Wire(1850, 0, 0, 0x1880, kWire, 16, 16, 16),
};

// How a decoder (board mosType) spends the row-address lines A..E.
enum class RowLines : uint8_t { ByScanFrom2, ByScanFrom8, FixedThree, Decoder8 };

struct RowLineRule {
  int mosType;
  RowLines lines;
  uint16_t mask3;
};

constexpr RowLineRule kRowLineRules[] = {
    {0, RowLines::ByScanFrom2, 0},    {2, RowLines::ByScanFrom2, 0},
    {6, RowLines::ByScanFrom2, 0},    {9, RowLines::ByScanFrom2, 0},
    {15, RowLines::ByScanFrom2, 0},   {34, RowLines::ByScanFrom2, 0},
    {7, RowLines::ByScanFrom8, 0},    {32, RowLines::ByScanFrom8, 0},
    {1, RowLines::FixedThree, 0x10},  {3, RowLines::FixedThree, 0x10},
    {5, RowLines::FixedThree, 0x10},  {10, RowLines::FixedThree, 0x10},
    {11, RowLines::FixedThree, 0x18}, {16, RowLines::FixedThree, 0x10},
    {33, RowLines::FixedThree, 0x10}, {128, RowLines::FixedThree, 0x10},
    {8, RowLines::Decoder8, 0x78},
};

// Bits 2 to 6 stand for the row lines. Except with FixedThree, the mask grows by one bit as
// another line is needed: ByScanFrom2 gives 0x0C for scan 3 and 0x3C, four lines, for scan 16.
// Decoder8 spends its lines faster and takes four of them for a scan of 4 already. A scan above a
// rule's last limit gives five lines, 0x7C.
uint16_t RowLineMask(RowLines lines, int scan) {
  switch (lines) {
    case RowLines::ByScanFrom2:
      if (scan <= 2) return 0x04;
      if (scan <= 4) return 0x0C;
      // Above 4 rows the two by-scan rules agree, so the larger sizes are shared; ByScanFrom8
      // never goes below three lines.
      [[fallthrough]];
    case RowLines::ByScanFrom8:
      if (scan <= 8) return 0x1C;
      if (scan <= 16) return 0x3C;
      return 0x7C;
    case RowLines::FixedThree:
      return 0x1C;
    case RowLines::Decoder8:
      if (scan <= 2) return 0x0C;
      if (scan == 3) return 0x1C;
      if (scan == 4) return 0x3C;
      return 0x7C;
  }
  return 0;
}

// ORs into masks that the chip step has already set, so it has to run last. A decoder without a
// rule leaves them as they are.
void AddRowLines(const StructBoardParam& board, StructClockParam& clk) {
  for (const RowLineRule& rule : kRowLineRules) {
    if (rule.mosType != board.mosType) continue;
    const uint16_t m = RowLineMask(rule.lines, board.scanNum);
    clk.uSignalMask |= m;
    // A zero uSignalMask2 has to stay zero: the row bits alone would otherwise make it non-zero
    // after the common end cleared it.
    if (clk.uSignalMask2 != 0) clk.uSignalMask2 |= m;
    clk.uSignalMask3 |= rule.mask3;
    return;
  }
}

void SplitClockOfIndex(int index, int dutyType, uint8_t& high, uint8_t& low) {
  SplitDivider(DclkOfIndex(index), dutyType, high, low);
}

// Call only after uLatchMode and uOptC have their final values, since both masks are derived from
// them. uOptC is 0 from the common start for the groups that call this, so uSignalMask3 comes out
// as 1.
void ShiftChipEnding(StructClockParam& clk) {
  clk.uSignalMask2 |= clk.uLatchMode != 0 ? 0x2483 : 0x0483;
  clk.uSignalMask3 = clk.uOptC == 0 ? 1 : 0;
}

// The signal masks choose, one bit per wave channel (WaveChannel in the wave
// generator), which waveforms the card drives onto the module: 0x0483 is the
// output enable (bit 0), the latch (1), the data window (7) and the shift
// clock window (10); 0x2483 adds the register window (13) for chips that
// take configuration writes through a latch; 0x2083 drops the shift clock
// window, because a PWM chip makes its own grey-scale clock from GCLK. The
// bit count is the width of one pixel's grey value in the card's buffer: 13
// is the QEL3352's own depth whatever nGray asks, 16 the full words PWM chips
// take. 205 and 255 are the QEL3352's first and third option bytes (control
// data bytes 125 and 127); every other chip leaves all eight at the 0 of the
// common start.
void ApplyChipStep(const ClockStepRow& row, StructBoardParam& board, StructDispParam& disp,
                   StructClockParam& clk) {
  switch (row.group) {
    case ClockGroup::Qel3352: {
      clk.uBitCount = 13;
      clk.uSignalMask = row.signalMask;
      clk.uOptK = row.optK;
      clk.uLatchCount = row.latchCount;
      clk.uLatchMode = row.latchMode;
      clk.uOptC = 1;
      clk.uSignalMask3 = row.signalMask3;
      const uint8_t optM[8] = {205, 0, 255, 0, 0, 0, 0, 0};
      for (int i = 0; i < 8; ++i) clk.tbl_optM[i] = optM[i];
      break;
    }
    case ClockGroup::PlainShift:
      clk.uSignalMask = row.signalMask;
      clk.uLatchCount = row.latchCount;
      clk.uLatchMode = row.latchMode;
      ShiftChipEnding(clk);
      break;
    case ClockGroup::RegisterShift:
      clk.uSignalMask = 0x0483;
      clk.uLatchCount = row.latchCount;
      clk.uLatchMode = row.latchMode;
      if (clk.uLatchMode != 0) {
        clk.uSignalMask = 0x2483;
        // Serial colour needs both a latch mode and a non-zero uDataType; chips with latch mode 0
        // keep the single colour pass whatever uDataType says.
        if (board.uDataType != 0) {
          clk.uClocksPerChip = 16;
          clk.uColourPasses = 3;
          clk.bSerialColour = 1;
        }
      }
      if (row.flags & kDoubleEdge) clk.bDoubleEdge = 1;
      ShiftChipEnding(clk);
      break;
    case ClockGroup::Channel18:
      clk.uChannels = 18;
      clk.uLatchCount = row.latchCount;
      clk.uLatchMode = row.latchMode;
      clk.uClocksPerChip = board.bDoubleClk ? 16 : 8;
      clk.uColourPasses = 3;
      clk.bSerialColour = 1;
      clk.uSignalMask2 |= row.signalMask;
      clk.uSignalMask = row.signalMask;
      clk.uOptH = 1;
      clk.uOptI = 1;
      clk.uSignalMask3 = clk.uOptC == 0 ? 1 : 0;
      break;
    case ClockGroup::Icn2076:
      clk.uBitCount = 16;
      clk.uSignalMask = row.signalMask;
      clk.uOptK = row.optK;
      clk.uChannels = row.channels;
      clk.uLatchCount = row.latchCount;
      clk.uLatchMode = row.latchMode;
      clk.bDoubleEdge = 1;
      clk.uClocksPerChip = 16;
      clk.uColourPasses = 3;
      clk.bSerialColour = 1;
      clk.uSignalMask3 = row.signalMask3;
      break;
    case ClockGroup::PwmP1:
      clk.bShiftChip = 0;
      clk.bPwmChip = 1;
      clk.uBitCount = 16;
      clk.uOptE = 1;
      clk.uOptC = 0;
      clk.uLatchCount = row.latchCount;
      clk.uLatchMode = row.latchMode;
      // Reads the red register table, so that table must be filled before the clock step runs. The
      // default row of chip 1220 has only 15 words, so after SetDefaultDriverRegisters entry 21 is
      // 0 and bDoubleEdge comes out as 0 until something writes 1 there.
      if (row.flags & kDoubleEdgeFromReg21) clk.bDoubleEdge = disp.tbl_DriverRegRed[21] == 1;
      if (row.flags & kDoubleEdge) clk.bDoubleEdge = 1;
      // Replaces the caller's line times in disp, so values set there before this call are lost
      // for chip 534.
      if (row.flags & kFixedLineTimes) {
        clk.uSignalMaskExt = 0x2002;
        disp.nLineBlankLen = 3;
        disp.nLightEndTime = 2;
        disp.nCrTime = 1;
      }
      clk.uSignalMask = 0x2083;
      if (row.optK != 0) clk.uOptK = row.optK;
      clk.uSignalMask3 = 0x0400;
      break;
    case ClockGroup::PwmP2:
      clk.uBitCount = 16;
      clk.bShiftChip = 0;
      clk.bPwmChip = 1;
      clk.uLatchCount = row.latchCount;
      clk.uOptE = 1;
      clk.uLatchMode = row.latchMode;
      clk.uOptB = 1;
      clk.uOptC = 1;
      clk.uSignalMask3 = row.signalMask3;
      clk.uSignalMask = row.signalMask;
      clk.uOptK = row.optK;
      break;
    // Unlike the other PwmP groups, this one leaves bShiftChip at 1, bPwmChip at 0 and uOptE at 0
    // as the common start set them.
    case ClockGroup::PwmP3:
      clk.uBitCount = 16;
      clk.uSignalMask = row.signalMask;
      clk.uLatchCount = row.latchCount;
      clk.uLatchMode = row.latchMode;
      clk.uOptB = row.optB;
      clk.uOptK = row.optK;
      clk.uSignalMask3 = row.signalMask3;
      break;
    case ClockGroup::PwmP4:
      clk.uBitCount = 16;
      clk.bShiftChip = 0;
      clk.bPwmChip = 1;
      clk.uLatchCount = row.latchCount;
      clk.uLatchMode = row.latchMode;
      clk.uOptE = 1;
      clk.uOptB = 1;
      clk.uOptC = 1;
      clk.uSignalMask3 = 0;
      clk.uSignalMask = row.signalMask;
      clk.uOptK = row.optK;
      break;
    case ClockGroup::Db8023:
      clk.uBitCount = 16;
      clk.uChannels = row.channels;
      clk.uClocksPerChip = row.clocksPerChip;
      clk.uLatchCount = row.latchCount;
      clk.uLatchMode = row.latchMode;
      // Changes the caller's board, and does so before the common end tests bJump. The row's mask
      // 0x6483 already holds bit 14, so the 0x4000 added there makes no difference to this chip.
      board.bJump = 1;
      board.uDriverChipCnt = 0;
      clk.uSignalMask = row.signalMask;
      clk.uSignalMask3 = row.signalMask3;
      break;
    case ClockGroup::SingleWire: {
      clk.uChannels = row.channels;
      clk.uSignalMask = row.signalMask;
      clk.uLatchCount = row.latchCount;
      clk.uLatchMode = row.latchMode;
      clk.uClocksPerChip = row.clocksPerChip;
      clk.uCodeBits = row.codeBits;
      clk.uSignalMask3 = row.signalMask3;
      if (row.flags & kSingleWireFlag) clk.bSingleWire = 1;
      if (row.flags & kClearOptA) clk.uOptA = 0;
      if (row.flags & kSerialColour) {
        clk.uColourPasses = 3;
        clk.bSerialColour = 1;
      }
      // Has to precede the rate below, which multiplies by uCodeSlots.
      ComputeCodePatterns(board, disp, clk.uCodeSlots, clk.uCode0Pattern, clk.uCode1Pattern);
      // The cast widens the first factor, so the whole product is computed in 64 bits. A
      // dataRate_of_zeroChip of 800 with 16 slots gives 12,800,000.
      const int64_t rate = static_cast<int64_t>(disp.dataRate_of_zeroChip) * clk.uCodeSlots * 1000;
      // Replaces the data clock split made from disp.uDclk in the common start; for this group
      // that index has no say in it.
      SplitDivider(NearestClock(rate), disp.uDutyCycle, clk.uDclkHigh, clk.uDclkLow);
      clk.uBitCount = 1;
      clk.bShiftChip = 0;
      clk.bPwmChip = 0;
      disp.uSubframe_num = 1;
      break;
    }
  }
}

}  // namespace

// An empty result means the code has no clock step. It can't be confused with chip 0, which has a
// row and gives Qel3352.
std::optional<ClockGroup> ClockGroupOf(int icType) {
  const ClockStepRow* row = FindChipRow(kClockSteps, icType);
  if (!row) return std::nullopt;
  return row->group;
}

void ComputeClockParam(StructBoardParam& board, StructDispParam& disp, StructClockParam& clk,
                       int jumpFlag) {
  // Common start.
  clk.uBitCount = static_cast<uint8_t>(GrayBitCount(disp.nGray));
  // From here the record describes a single-pass shift chip with 16 channels. Groups write only
  // what they need to change, so a field dropped from this list would carry over from the previous
  // use of clk.
  clk.bShiftChip = 1;
  clk.bPwmChip = 0;
  clk.bDoubleEdge = 0;
  clk.uOptB = 0;
  clk.uOptC = 0;
  clk.bSerialColour = 0;
  clk.uChannels = 16;
  clk.uOptE = 0;
  clk.uClocksPerChip = 16;
  clk.uLatchCount = 0;
  clk.uLatchMode = 0;
  clk.uColourPasses = 1;
  clk.bSingleWire = 0;
  clk.uCodeSlots = 16;
  clk.uCode0Pattern = 0;
  clk.uCode1Pattern = 1;
  clk.uOptK = 0;
  clk.uSignalMask2 = 0;
  clk.uOptI = 0;
  for (uint8_t& b : clk.tbl_optM) b = 0;
  SplitClockOfIndex(disp.uDclk, disp.uDutyCycle, clk.uDclkHigh, clk.uDclkLow);
  SplitClockOfIndex(disp.uGclk, 2, clk.uGclkHigh, clk.uGclkLow);
  if (board.uDataType != 0) {
    const int32_t n = DividerOfClock(DclkOfIndex(disp.uDclk));
    // Shifts the phase by half the divider: a divider of 10 and uPhaseDCLK of 3 give 5 + 3 = 8.
    // Only the low byte of the divider counts, and the sum wraps at 256. With uDataType 0 the
    // field keeps its old value.
    disp.uPhaseDCLK_2 = static_cast<uint8_t>(((n & 0xFF) >> 1) + disp.uPhaseDCLK);
  }

  const ClockStepRow* row = FindChipRow(kClockSteps, board.icType);
  if (row) ApplyChipStep(*row, board, disp, clk);

  // Common end.
  if (board.bJump && jumpFlag) clk.uSignalMask |= 0x4000;
  // Must sit between the chip step, which may fill uSignalMask2, and AddRowLines, which extends
  // that mask only when it isn't zero.
  if (Settings().sysClockOption == 0) clk.uSignalMask2 = 0;
  // With a scan of 1 or less there are no rows to choose between, so no address line is needed.
  // row is tested first because it is null for unlisted chips.
  if ((row && (row->flags & kNoRowLines)) || board.scanNum <= 1) return;
  AddRowLines(board, clk);
}
