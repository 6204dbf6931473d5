// The display record a smart-setting trial gives its card: port numbering and
// size from the wizard's answers, the chip's starting values, and a search of
// refresh, sub-frame or clock settings that keeps the module within the load
// limits of the timing.
#include "core/blocks/SmartSettingRecord.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <span>

#include "core/cards/CardRecASIC.h"
#include "core/engine/ChipCatalogue.h"
#include "core/engine/ChipClasses.h"
#include "core/engine/ChipRows.h"
#include "core/engine/ClockTable.h"
#include "core/engine/DisplayLimits.h"
#include "core/engine/RegisterDecoders.h"
#include "core/model/DisplayObject.h"

namespace {

// The activePort value that spreads the picture over every port.
constexpr uint8_t kEveryPort = 255;
// Port numbers a trial gives out, and the signals one port carries when the
// data type is not 0.
constexpr int kMaxTrialPorts = 72;
constexpr int kSignalsPerPort = 3;

constexpr int32_t kTrialGray = 4096;
constexpr uint8_t kTrialClockIndex = 7;
constexpr uint16_t kPhaseEightChip = 261;
constexpr uint8_t kPhaseOfPhaseEightChip = 8;
constexpr uint8_t kPhaseOtherwise = 2;

// The shortest lowest-bit pulse, in base-clock ticks, the search accepts.
constexpr int32_t kMinPulseTicks = 10;
// The clock search never goes past the first clock of at least this rate.
constexpr int32_t kClockSearchCeilingHz = 17000000;

// The refresh multiples a shift-chip search tries, in order.
constexpr uint8_t kRefreshSteps[] = {1, 2, 3, 4};
constexpr uint8_t kPlainSubframeSteps[] = {1, 2, 4, 8, 16, 24};
constexpr uint8_t kRegisterSubframeSteps[] = {16, 20, 24, 28, 32, 36, 40,
                                              44, 48, 52, 56, 64, 80, 128};

// How the search of one shift-chip class starts and what it falls back to
// when even the first setting overloads the module.
struct ShiftSearch {
  uint8_t firstSubframes;
  uint8_t overloadSubframes;
  bool overloadSetsMode3;
  // Whether some chips of the class start on a clock of their own
  // (kRegisterShiftStartClock).
  bool chipStartClock;
  std::span<const uint8_t> subframeSteps;
};
constexpr ShiftSearch kPlainShiftSearch{4, 1, true, false, kPlainSubframeSteps};
constexpr ShiftSearch kRegisterShiftSearch{16, 8, false, true, kRegisterSubframeSteps};

// Register-shift chips that start on the slow clock index 16.
constexpr ChipValue<uint8_t> kRegisterShiftStartClock[] = {{780, 16}, {1032, 16}, {1537, 16}};

// The single-wire chips and the bit timing of their code, in nanoseconds.
struct WireTiming {
  int code;
  int16_t dataRate;
  int16_t logic0High;
  int16_t logic1High;
};
constexpr WireTiming kWireTimings[] = {
    {1792, 800, 300, 900},  {1797, 800, 300, 900},  {1793, 800, 240, 480},  {1794, 700, 300, 600},
    {1795, 1000, 250, 650}, {1796, 500, 500, 1500}, {1798, 750, 400, 1000}, {1850, 800, 250, 550},
};
constexpr int32_t kWireGray = 16384;

// What the remaining chips start the clock search with. kKeep leaves a field
// as the common starting values set it.
constexpr int kKeep = -1;
// A grey-level count taken from the chip's registers.
constexpr int32_t kGrayOfRegisters = -2;
struct SearchStart {
  int first;
  int last;
  int32_t gray = kKeep;
  int dclk = kKeep;
  int gclk = kKeep;
  int lineBlank = kKeep;
  int lightEnd = kKeep;
  int crTime = kKeep;
  int chainDivisor = kKeep;
  bool wireReverseOff = false;
  bool refreshDefaults = false;
};
constexpr SearchStart kSearchStarts[] = {
    {.first = 310, .last = 310, .dclk = 11, .chainDivisor = 2, .wireReverseOff = true},
    {.first = 526, .last = 526, .gray = 65536},
    {.first = 530, .last = 531, .gray = 8192, .lineBlank = 48, .lightEnd = 24},
    {.first = 533, .last = 533, .gray = 8192, .lineBlank = 48, .lightEnd = 24},
    {.first = 534,
     .last = 534,
     .gray = 8192,
     .dclk = 7,
     .gclk = 7,
     .lineBlank = 8,
     .lightEnd = 6,
     .crTime = 4},
    {.first = 1048, .last = 1056, .gray = kGrayOfRegisters},
    {.first = 1220, .last = 1220, .gray = kGrayOfRegisters},
    {.first = 1680, .last = 1680, .gray = kGrayOfRegisters},
    {.first = 1700, .last = 1702, .gray = kGrayOfRegisters},
    {.first = 1150, .last = 1150, .dclk = 7, .gclk = 15},
};
constexpr SearchStart kOtherSearchStart{.first = 0, .last = 0, .refreshDefaults = true};

int16_t ToInt16(int64_t v) {
  return static_cast<int16_t>(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX));
}

// The two questions every search asks of the timing: does the module fit the
// load width, and is the shortest pulse long enough. A limit the chip's
// timing does not produce holds nothing back; records the timing cannot use
// fail both. The search runs at the rate of the card prepared last.
struct Checks {
  bool load = false;
  bool pulse = false;
  bool both() const { return load && pulse; }
};
Checks RunChecks(StructBoardParam& b, StructDispParam& d, float frameRate) {
  int32_t maxLoadWidth = INT32_MAX;
  int32_t lsbTime = INT32_MAX;
  DispLimitOutputs out;
  out.maxLoadWidth = &maxLoadWidth;
  out.lsbTime = &lsbTime;
  if (GetDispLimits(b, d, out, frameRate) != 0) return {};
  return {maxLoadWidth >= b.width, lsbTime >= kMinPulseTicks};
}

// Greedy raise: tries each larger step in turn and keeps it while both
// checks still pass; the first failing step is reverted and the climb ends.
void RaiseWhilePassing(uint8_t& field, std::span<const uint8_t> steps, StructBoardParam& b,
                       StructDispParam& d, float frameRate) {
  for (const uint8_t next : steps) {
    if (next <= field) continue;
    const uint8_t previous = field;
    field = next;
    if (!RunChecks(b, d, frameRate).both()) {
      field = previous;
      return;
    }
  }
}

void SearchShiftChip(const ShiftSearch& search, StructBoardParam& b, StructDispParam& d,
                     float frameRate) {
  d.ufresh_num = kRefreshSteps[0];
  d.uSubframe_num = search.firstSubframes;
  if (search.chipStartClock) d.uDclk = ChipColumn(kRegisterShiftStartClock, b.icType, d.uDclk);
  if (!RunChecks(b, d, frameRate).load) {
    if (search.overloadSetsMode3) d.uMode = 3;
    d.uSubframe_num = search.overloadSubframes;
    return;
  }
  RaiseWhilePassing(d.ufresh_num, kRefreshSteps, b, d, frameRate);
  RaiseWhilePassing(d.uSubframe_num, search.subframeSteps, b, d, frameRate);
}

void SetWireTiming(const WireTiming& wire, StructDispParam& d) {
  d.bDmx512ReverseOdd = 0;
  d.bDmx512ReverseEven = 0;
  d.nGray = kWireGray;
  d.dataRate_of_zeroChip = wire.dataRate;
  d.logic_0_time_ns_h = wire.logic0High;
  d.logic_1_time_ns_h = wire.logic1High;
}

void ApplySearchStart(const SearchStart& start, const StructBoardParam& b, StructDispParam& d,
                      DisplayObject& display, float frameRate) {
  if (start.gray == kGrayOfRegisters) {
    d.nGray = GetGrayLevelCount(b, d, frameRate);
  } else if (start.gray != kKeep) {
    d.nGray = start.gray;
  }
  if (start.dclk != kKeep) d.uDclk = static_cast<uint8_t>(start.dclk);
  if (start.gclk != kKeep) d.uGclk = static_cast<uint8_t>(start.gclk);
  if (start.lineBlank != kKeep) d.nLineBlankLen = start.lineBlank;
  if (start.lightEnd != kKeep) d.nLightEndTime = start.lightEnd;
  if (start.crTime != kKeep) d.nCrTime = start.crTime;
  // No clock step sets the divisor: the next timing preparation of the
  // display keeps the one given here.
  if (start.chainDivisor != kKeep) {
    display.carriedClock.uChainDivisor = static_cast<uint8_t>(start.chainDivisor);
  }
  if (start.wireReverseOff) {
    d.bDmx512ReverseOdd = 0;
    d.bDmx512ReverseEven = 0;
  }
  if (start.refreshDefaults) {
    d.ufresh_num = 1;
    d.uSubframe_num = 16;
  }
}

// Faster clocks (lower indexes) until the module fits or the clock reaches
// the search's ceiling.
void SearchClock(StructBoardParam& b, StructDispParam& d, float frameRate) {
  while (!RunChecks(b, d, frameRate).load && DclkOfIndex(d.uDclk) < kClockSearchCeilingHz &&
         d.uDclk > 0) {
    --d.uDclk;
  }
}

}  // namespace

SmartSearch SmartSearchOf(int icType) {
  if (IsPlainShiftChip(icType)) return SmartSearch::PlainShift;
  if (IsRegisterShiftChip(icType)) {
    return FindChipRow(kRegisterShiftStartClock, icType) ? SmartSearch::RegisterShiftOwnClock
                                                         : SmartSearch::RegisterShift;
  }
  if (FindChipRow(kWireTimings, icType)) return SmartSearch::Wire;
  if (FindChipRow(kSearchStarts, icType)) return SmartSearch::OwnStart;
  return SmartSearch::CommonStart;
}

void ComputeSmartSetting(CCardRecASIC& card, uint8_t activePort, int width, DisplayObject& display,
                         float lastPreparedCardRate) {
  StructBoardParam& b = display.BoardParamOf(card);
  StructDispParam& d = display.DispParamOf(card);

  const int perPort = b.uDataType != 0 ? kSignalsPerPort : 1;
  const int n = std::clamp(d.nMaxPortCnt * perPort, 0, kMaxTrialPorts);
  for (int i = 0; i < n; ++i) d.tbl_portNO[i] = static_cast<uint8_t>(i);

  const int portHeight = b.breakNum * b.scanNum;
  d.nCardWidth = ToInt16(width);
  if (activePort == kEveryPort) {
    if (b.uDataType == 0) d.nCardHeight = ToInt16(static_cast<int64_t>(portHeight) * n);
  } else {
    // A port beyond the numbered ones has no entry to trade places with: the
    // numbering stays as it is, and the picture is still one port high.
    if (activePort < n) {
      d.tbl_portNO[0] = activePort;
      d.tbl_portNO[activePort] = 0;
    }
    d.nCardHeight = ToInt16(portHeight);
  }
  card.BuildPortGeometry(d.nCardWidth, d.nCardHeight, b, d, 1);

  d.uMode = 0;
  d.nGray = kTrialGray;
  d.uDclk = kTrialClockIndex;
  d.uGclk = kTrialClockIndex;
  d.uPhaseDCLK = b.icType == kPhaseEightChip ? kPhaseOfPhaseEightChip : kPhaseOtherwise;
  SetDefaultDriverRegisters(b, d, lastPreparedCardRate);

  switch (SmartSearchOf(b.icType)) {
    case SmartSearch::PlainShift:
      SearchShiftChip(kPlainShiftSearch, b, d, lastPreparedCardRate);
      break;
    case SmartSearch::RegisterShift:
    case SmartSearch::RegisterShiftOwnClock:
      SearchShiftChip(kRegisterShiftSearch, b, d, lastPreparedCardRate);
      break;
    case SmartSearch::Wire:
      SetWireTiming(*FindChipRow(kWireTimings, b.icType), d);
      break;
    case SmartSearch::OwnStart:
      ApplySearchStart(*FindChipRow(kSearchStarts, b.icType), b, d, display, lastPreparedCardRate);
      SearchClock(b, d, lastPreparedCardRate);
      break;
    case SmartSearch::CommonStart:
      ApplySearchStart(kOtherSearchStart, b, d, display, lastPreparedCardRate);
      SearchClock(b, d, lastPreparedCardRate);
      break;
  }
}
