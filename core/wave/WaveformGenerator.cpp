#include "core/wave/WaveformGenerator.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/engine/ChipCatalogue.h"
#include "core/engine/ChipRows.h"
#include "core/engine/ClockTable.h"
#include "core/engine/EngineMath.h"
#include "core/wave/WaveBuilder.h"

namespace {

// Single-wire chips whose reset is longer than the common one.
constexpr ChipValue<int32_t> kSingleWireResets[] = {
    {1796, 1000},
};
constexpr int32_t kCommonSingleWireReset = 280;

// The ICN1063 and ICN1065 forms are chosen by one register bit field of the
// display record.
int32_t DriverRegRed16(const WaveGenInput& input) { return input.disp.tbl_DriverRegRed[16]; }

using Generator = void (CWaveformGenerator::*)(const WaveGenInput&);

struct FamilyGenerator {
  WaveFamily family;
  Generator generate;
};

// The generator of each wave family, in the order of WaveFamily; the A forms
// of ICN1063 and ICN1065 stand for both.
constexpr FamilyGenerator kFamilies[] = {
    {WaveFamily::None, nullptr},
    {WaveFamily::PlainShift, &CWaveformGenerator::GenPlainShift},
    {WaveFamily::RegisterShift, &CWaveformGenerator::GenRegisterShift},
    {WaveFamily::ICN2046, &CWaveformGenerator::GenICN2046},
    {WaveFamily::ICN2047, &CWaveformGenerator::GenICN2047},
    {WaveFamily::DP3246, &CWaveformGenerator::GenDP3246},
    {WaveFamily::SingleWireWindow, &CWaveformGenerator::GenSingleWireWindow},
    {WaveFamily::Chip1, &CWaveformGenerator::GenChip1},
    {WaveFamily::ICN2076, &CWaveformGenerator::GenICN2076},
    {WaveFamily::ICN2053, &CWaveformGenerator::GenICN2053},
    {WaveFamily::ICN2163, &CWaveformGenerator::GenICN2163},
    {WaveFamily::PwmCommon, &CWaveformGenerator::GenPwmCommon},
    {WaveFamily::ICN1063, &CWaveformGenerator::GenICN1063A},
    {WaveFamily::ICN1065, &CWaveformGenerator::GenICN1065A},
    {WaveFamily::ICN2110, &CWaveformGenerator::GenICN2110},
    {WaveFamily::MBI5030, &CWaveformGenerator::GenMBI5030},
    {WaveFamily::MBI5153, &CWaveformGenerator::GenMBI5153},
    {WaveFamily::MBI5253, &CWaveformGenerator::GenMBI5253},
    {WaveFamily::MBI5268, &CWaveformGenerator::GenMBI5268},
    {WaveFamily::Channel18, &CWaveformGenerator::GenChannel18},
    {WaveFamily::SM16259, &CWaveformGenerator::GenSM16259},
    {WaveFamily::SM16169, &CWaveformGenerator::GenSM16169},
    {WaveFamily::SM16369, &CWaveformGenerator::GenSM16369},
    {WaveFamily::RT5967, &CWaveformGenerator::GenRT5967},
    {WaveFamily::RT5965, &CWaveformGenerator::GenRT5965},
    {WaveFamily::DP3153, &CWaveformGenerator::GenDP3153},
    {WaveFamily::DB8023, &CWaveformGenerator::GenDB8023},
    {WaveFamily::SUM2030, &CWaveformGenerator::GenSUM2030},
    {WaveFamily::Chip1700, &CWaveformGenerator::GenChip1700},
    {WaveFamily::CFD455C, &CWaveformGenerator::GenCFD455C},
    {WaveFamily::C8365, &CWaveformGenerator::GenC8365},
    {WaveFamily::SingleWireA, &CWaveformGenerator::GenSingleWireA},
    {WaveFamily::GW6606, &CWaveformGenerator::GenGW6606},
    {WaveFamily::SK9818, &CWaveformGenerator::GenSK9818},
    {WaveFamily::Chip1850, &CWaveformGenerator::GenChip1850},
};

constexpr bool InFamilyOrder() {
  for (size_t i = 0; i < std::size(kFamilies); ++i) {
    if (static_cast<size_t>(kFamilies[i].family) != i) return false;
  }
  return true;
}
static_assert(InFamilyOrder());

}  // namespace

int32_t SingleWireResetOf(int icType) {
  return ChipColumn(kSingleWireResets, icType, kCommonSingleWireReset);
}

WaveBuilder CWaveformGenerator::Wave(int index, int32_t idleLevel, int32_t litLevel,
                                     int32_t fineClock) {
  return WaveBuilder(Channel(index), idleLevel, litLevel, fineClock);
}

WaveBuilder CWaveformGenerator::OutputEnableWave(const StructClockParam& clock) {
  const int32_t lit = clock.uOptC != 0 ? 1 : 0;
  return Wave(WaveChannel::kOutputEnable, 1 - lit, lit, clock.uDclkLow + clock.uDclkHigh);
}

int32_t CWaveformGenerator::Generate(const WaveGenInput& input, uint8_t* buffer, int32_t capacity,
                                     uint16_t* blockOffsets, int32_t* blockSizes,
                                     uint8_t* loopCounts) {
  for (CWaveformChannel& channel : channels_) channel.Clear();
  if (const Family family = FamilyOf(input)) (this->*family)(input);
  ExchangeSignals(input.board);
  return Serialize(buffer, capacity, blockOffsets, blockSizes, loopCounts);
}

CWaveformGenerator::Family CWaveformGenerator::FamilyOf(const WaveGenInput& input) {
  const WaveFamily family = WaveFamilyOf(input.board.icType);
  if (family == WaveFamily::ICN1063 && DriverRegRed16(input) != 0) {
    return &CWaveformGenerator::GenICN1063B;
  }
  if (family == WaveFamily::ICN1065 && DriverRegRed16(input) != 0) {
    return &CWaveformGenerator::GenICN1065B;
  }
  return kFamilies[static_cast<size_t>(family)].generate;
}

// Exchanges move whole waveforms, loop segment and end flags included, so a
// swapped line plays exactly what it would have played on its own pin.
void CWaveformGenerator::ExchangeSignals(const StructBoardParam& board) {
  constexpr int kHighestSignal = 6;
  for (int i = 0; i < 6; ++i) {
    const int left = board.tbl_sig_exchange_left[i];
    const int right = board.tbl_sig_exchange_right[i];
    if (left > kHighestSignal || right > kHighestSignal || left == right) continue;
    std::swap(channels_[static_cast<size_t>(left)], channels_[static_cast<size_t>(right)]);
  }
}

int32_t CWaveformGenerator::AppendCycles(int channel, int32_t ticks, int32_t level,
                                         int32_t fineTime, int32_t clockTicks, int32_t autoOpen) {
  if (channel < 0 || channel >= kWaveChannelCount) return ticks;
  return Channel(channel).AppendCycles(ticks, level, fineTime, clockTicks, autoOpen);
}

bool CWaveformGenerator::SquareWaveFits(int32_t units, int32_t unitTicks,
                                        int32_t halfPeriod) const {
  // Runs of no ticks place nothing and always fit.
  if (unitTicks < 1) return true;
  const int32_t half = std::max(halfPeriod, 1);
  const int32_t halfTicks = Sat(int64_t{half} * unitTicks);
  CWaveformChannel scratch;
  scratch.OpenSegment(1);
  WaveBuilder trial(scratch);
  // Each pass adds at least one step, so the 64th step ends the loop.
  for (int32_t r = units; r > 0 && trial.complete();) {
    if (r >= 2 * int64_t{half}) {
      trial.low(halfTicks).high(halfTicks);
      r -= 2 * half;
    } else if (r > half) {
      trial.low(halfTicks).high(Sat(int64_t{r % half} * unitTicks));
      break;
    } else {
      trial.low(Sat(int64_t{r} * unitTicks));
      break;
    }
  }
  return trial.complete();
}

int32_t CWaveformGenerator::Serialize(uint8_t* buffer, int32_t capacity, uint16_t* blockOffsets,
                                      int32_t* blockSizes, uint8_t* loopCounts) const {
  if (blockOffsets) std::fill(blockOffsets, blockOffsets + kWaveChannelCount, uint16_t{0});
  if (blockSizes) std::fill(blockSizes, blockSizes + kWaveChannelCount, 0);
  if (loopCounts) std::fill(loopCounts, loopCounts + kWaveChannelCount, uint8_t{0});

  // Size first: data that outgrows the buffer is not written at all.
  int64_t length = 0;
  for (const CWaveformChannel& channel : channels_)
    length += int64_t{channel.segmentCount()} * kWaveRecordBytes;
  if (buffer != nullptr && length > capacity) return 0;

  int32_t offset = 0;
  for (int ch = 0; ch < kWaveChannelCount; ++ch) {
    const CWaveformChannel& channel = Channel(ch);
    if (channel.empty()) continue;
    const int32_t size = channel.SerializeBlock(buffer ? buffer + offset : nullptr);
    if (blockOffsets) blockOffsets[ch] = static_cast<uint16_t>(offset / 64);
    if (blockSizes) blockSizes[ch] = size;
    if (loopCounts)
      loopCounts[ch] = static_cast<uint8_t>((channel.segmentCount() - channel.loopStart()) & 0xFF);
    offset += size;
  }
  return offset;
}

// The data window of single-wire chips: a reset pause at the chip's data
// clock, then high while the data of the longest chain is sent.
void CWaveformGenerator::GenSingleWireWindow(const WaveGenInput& input) {
  const StructClockParam& clk = input.clock;
  const int64_t f = NearestClock(int64_t{input.disp.dataRate_of_zeroChip} * clk.uCodeSlots * 1000);
  const int32_t reset = Sat(f * SingleWireResetOf(input.board.icType) / 1000000);
  int32_t data = Sat(int64_t{3} * clk.uCodeBits * input.dataChainTicks * clk.uCodeSlots);

  CWaveformChannel& window = Channel(WaveChannel::kDataWindow);
  WaveBuilder(window).open(1).low(reset);
  // A fresh segment per pass carries on the high run where the last one
  // filled up; the exits stop a huge chain from spinning on a full channel.
  while (data > 0 && window.segmentCount() < kMaxWaveSegments) {
    window.OpenSegment(1);
    const int32_t left = window.AppendCycles(data, 1, 0, 1, 0);
    if (left >= data) break;
    data = left;
  }
}
