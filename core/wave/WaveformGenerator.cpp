#include "core/wave/WaveformGenerator.h"

#include <algorithm>
#include <utility>

#include "core/engine/ClockTable.h"
#include "core/engine/EngineMath.h"
#include "core/wave/WaveBuilder.h"

namespace {

// The ICN1063 and ICN1065 forms are chosen by one register bit field of the
// display record.
int32_t DriverRegRed16(const WaveGenInput& input) { return input.disp.tbl_DriverRegRed[16]; }

}  // namespace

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
  switch (input.board.icType) {
    case 0:  // the chip without a waveform
      return nullptr;
    case 256:
    case 257:
    case 259:
    case 770:
    case 778:
    case 779:
    case 1025:
    case 1026:
    case 1027:
    case 1208:
    case 1209:
      return &CWaveformGenerator::GenRegisterShift;
    case 258:
      return &CWaveformGenerator::GenICN2046;
    case 260:
      return &CWaveformGenerator::GenICN2047;
    case 1210:
      return &CWaveformGenerator::GenDP3246;
    case 1794:
    case 1796:
    case 1798:
      return &CWaveformGenerator::GenSingleWireWindow;

    case 1:
      return &CWaveformGenerator::GenChip1;
    case 261:
      return &CWaveformGenerator::GenICN2076;
    case 271:
    case 272:
    case 783:
      return &CWaveformGenerator::GenICN2053;
    case 273:
    case 782:
      return &CWaveformGenerator::GenICN2163;
    case 274:
    case 275:
    case 276:
    case 277:
    case 282:
    case 283:
    case 781:
    case 1053:
    case 1054:
    case 1055:
    case 1056:
    case 1230:
    case 1231:
    case 1232:
    case 1233:
    case 1300:
    case 1301:
      return &CWaveformGenerator::GenPwmCommon;
    case 280:
      return DriverRegRed16(input) == 0 ? &CWaveformGenerator::GenICN1063A
                                        : &CWaveformGenerator::GenICN1063B;
    case 281:
      return DriverRegRed16(input) == 0 ? &CWaveformGenerator::GenICN1065A
                                        : &CWaveformGenerator::GenICN1065B;
    case 310:
      return &CWaveformGenerator::GenICN2110;
    case 525:
      return &CWaveformGenerator::GenMBI5030;
    case 526:
    case 530:
    case 533:
      return &CWaveformGenerator::GenMBI5153;
    case 531:
      return &CWaveformGenerator::GenMBI5253;
    case 534:
      return &CWaveformGenerator::GenMBI5268;
    case 780:
    case 1032:
    case 1537:
      return &CWaveformGenerator::GenChannel18;
    case 1048:
    case 1049:
      return &CWaveformGenerator::GenSM16259;
    case 1050:
      return &CWaveformGenerator::GenSM16169;
    case 1051:
    case 1052:
      return &CWaveformGenerator::GenSM16369;
    case 1150:
      return &CWaveformGenerator::GenRT5967;
    case 1151:
      return &CWaveformGenerator::GenRT5965;
    case 1220:
      return &CWaveformGenerator::GenDP3153;
    case 1280:
      return &CWaveformGenerator::GenDB8023;
    case 1680:
      return &CWaveformGenerator::GenSUM2030;
    case 1700:
      return &CWaveformGenerator::GenChip1700;
    case 1701:
      return &CWaveformGenerator::GenCFD455C;
    case 1702:
      return &CWaveformGenerator::GenC8365;
    case 1792:
    case 1793:
      return &CWaveformGenerator::GenSingleWireA;
    case 1795:
      return &CWaveformGenerator::GenGW6606;
    case 1797:
      return &CWaveformGenerator::GenSK9818;
    case 1850:
      return &CWaveformGenerator::GenChip1850;

    default:
      return &CWaveformGenerator::GenPlainShift;
  }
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
  // The reset lasts 280 us, or 1 ms for 1796.
  const int64_t resetPer100k = input.board.icType == 1796 ? 100 : 28;
  const int32_t reset = Sat(f * resetPer100k / 100000);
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
