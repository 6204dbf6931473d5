#include "core/wave/WaveformGenerator.h"

#include <algorithm>
#include <utility>

#include "core/engine/ClockTable.h"
#include "core/engine/EngineMath.h"
#include "core/wave/WaveBuilder.h"

namespace {

int32_t FactorOfScale(int32_t scale) {
  switch (scale) {
    case 2:
      return 4;
    case 3:
      return 8;
    case 4:
      return 16;
    default:
      return 1;
  }
}

// Step chunk: 256 ticks; a fine run uses the biggest multiple of clockTicks
// not above 256 (clockTicks alone when twice it is more). The chunk becomes
// a step duration, so it is held to 1..256.
int32_t ChunkOf(int32_t fineTime, int32_t clockTicks) {
  if (fineTime == 0) return kMaxStepDuration;
  const int32_t c = std::clamp(clockTicks, 1, kMaxStepDuration);
  return kMaxStepDuration / c * c;
}

}  // namespace

// --- WaveStep / WaveSegment -------------------------------------------------

int32_t WaveStep::Units() const { return duration * FactorOfScale(scale); }

WaveSegment::WaveSegment(int32_t repeatCount, int32_t endFlag)
    : repeatCount_(std::clamp(repeatCount, 1, kMaxSegmentRepeat)), endFlag_(endFlag != 0) {}

int WaveSegment::AddStep(int32_t duration, int32_t scale, int32_t level, int32_t fineTime) {
  if (full()) return 0;
  WaveStep step;
  step.duration = std::clamp(duration, 1, kMaxStepDuration);
  step.scale = scale >= 1 && scale <= 4 ? scale : 1;
  step.level = level != 0;
  step.fineTime = fineTime != 0;
  steps_.push_back(step);
  return 1;
}

int32_t WaveSegment::Length(int32_t withRepeat, int32_t fineDivisor) const {
  int64_t ticks = 0;
  for (const WaveStep& s : steps_)
    ticks += s.fineTime ? CeilDiv(s.Units(), fineDivisor) : s.Units();
  if (withRepeat) ticks *= repeatCount_;
  return Sat(ticks);
}

// --- CWaveformChannel -------------------------------------------------------

void CWaveformChannel::Clear() { *this = CWaveformChannel{}; }

int CWaveformChannel::OpenSegment(int32_t repeatCount, int32_t endFlag, int32_t setLoopStart) {
  if (repeatCount < 1) {
    discarding_ = true;
    return 0;
  }
  discarding_ = false;
  if (segmentCount() >= kMaxWaveSegments) {
    openBegin_ = segments_.size() - 1;
    return 0;
  }
  openBegin_ = segments_.size();
  for (int32_t left = repeatCount; left > 0 && segmentCount() < kMaxWaveSegments;
       left -= kMaxSegmentRepeat)
    segments_.emplace_back(std::min(left, kMaxSegmentRepeat), 0);
  // A split segment ends with its last block.
  segments_.back().endFlag_ = endFlag != 0;
  if (setLoopStart) loopStart_ = static_cast<int32_t>(openBegin_);
  return 1;
}

int CWaveformChannel::AddStep(int32_t duration, int32_t scale, int32_t level, int32_t fineTime) {
  if (discarding_) return 1;
  if (segments_.empty()) return 0;
  int placed = 0;
  for (size_t i = openBegin_; i < segments_.size(); ++i)
    placed = segments_[i].AddStep(duration, scale, level, fineTime);
  return placed;
}

int32_t CWaveformChannel::AppendCycles(int32_t ticks, int32_t level, int32_t fineTime,
                                       int32_t clockTicks, int32_t autoOpen) {
  if (ticks < 1) return ticks;
  // A zero-repeat segment is open: the run plays never, so it is done.
  if (discarding_) return 0;
  if (!HasOpenSegment()) return ticks;
  const int32_t g = ChunkOf(fineTime, clockTicks);
  int32_t remaining = ticks;
  while (remaining > 0) {
    // Strict comparisons: exactly 16g is 8g + 4g + g + g + g + g.
    int32_t scale = 1;
    int32_t duration = g;
    if (remaining > 16 * g) {
      scale = 4;
    } else if (remaining > 8 * g) {
      scale = 3;
    } else if (remaining > 4 * g) {
      scale = 2;
    } else if (remaining <= g) {
      duration = remaining;
    }
    if (!AddStep(duration, scale, level, fineTime)) {
      if (!autoOpen || !OpenSegment(1)) return remaining;
      continue;
    }
    remaining -= duration * FactorOfScale(scale);
  }
  return 0;
}

void CWaveformChannel::CopyTo(CWaveformChannel& dest, int32_t firstStepExtra) const {
  dest.Clear();
  bool first = true;
  for (const WaveSegment& segment : segments_) {
    dest.OpenSegment(segment.repeatCount());
    for (const WaveStep& s : segment.steps()) {
      const int32_t extra = first ? firstStepExtra : 0;
      first = false;
      dest.AddStep(Sat(int64_t{s.duration} + extra), s.scale, s.level, s.fineTime);
    }
  }
}

int32_t CWaveformChannel::SerializeBlock(uint8_t* buffer) const {
  const int32_t size = segmentCount() * kWaveRecordBytes;
  if (buffer == nullptr) return size;
  for (size_t i = 0; i < segments_.size(); ++i) {
    const WaveSegment& segment = segments_[i];
    uint8_t* record = buffer + i * kWaveRecordBytes;
    std::fill(record, record + kWaveRecordBytes, uint8_t{0});
    const bool last = i + 1 == segments_.size();
    record[0] = static_cast<uint8_t>((segment.stepCount() & 0x3F) |
                                     ((last || segment.endFlag()) ? 0x40 : 0));
    record[1] = static_cast<uint8_t>((segment.repeatCount() - 1) & 0xFF);
    const auto& steps = segment.steps();
    for (size_t j = 0; j < steps.size(); ++j) {
      const WaveStep& s = steps[j];
      record[2 + 2 * j] = static_cast<uint8_t>((s.duration - 1) & 0xFF);
      record[3 + 2 * j] =
          static_cast<uint8_t>((j + 1 == steps.size() ? 0x01 : 0) | (((s.scale - 1) & 0x03) << 1) |
                               (s.fineTime ? 0x08 : 0) | (s.level ? 0x40 : 0));
    }
  }
  return size;
}

int32_t CWaveformChannel::Length(int32_t fineDivisor) const {
  int64_t ticks = 0;
  for (const WaveSegment& segment : segments_) ticks += segment.Length(1, fineDivisor);
  return Sat(ticks);
}

bool CWaveformChannel::Saturated() const {
  return segmentCount() >= kMaxWaveSegments && segments_.back().full();
}

// --- CWaveformGenerator -----------------------------------------------------

int32_t CWaveformGenerator::Generate(const WaveGenInput& input, uint8_t* buffer, int32_t capacity,
                                     uint16_t* blockOffsets, int32_t* blockSizes,
                                     uint8_t* loopCounts) {
  for (CWaveformChannel& channel : channels_) channel.Clear();
  if (const Family family = FamilyOf(input.board.icType)) (this->*family)(input);
  ExchangeSignals(input.board);
  return Serialize(buffer, capacity, blockOffsets, blockSizes, loopCounts);
}

CWaveformGenerator::Family CWaveformGenerator::FamilyOf(uint16_t icType) {
  switch (icType) {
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

    // Chips whose families are not built yet (the generator each will get
    // in a comment). They are listed so that they keep empty channels until
    // then instead of taking the plain shift waveform.
    case 1:     // GenChip1
    case 261:   // GenICN2076
    case 271:   // GenICN2053
    case 272:   // GenICN2053
    case 783:   // GenICN2053
    case 273:   // GenICN2163
    case 782:   // GenICN2163
    case 274:   // GenPwmCommon
    case 275:   // GenPwmCommon
    case 276:   // GenPwmCommon
    case 277:   // GenPwmCommon
    case 282:   // GenPwmCommon
    case 283:   // GenPwmCommon
    case 781:   // GenPwmCommon
    case 1053:  // GenPwmCommon
    case 1054:  // GenPwmCommon
    case 1055:  // GenPwmCommon
    case 1056:  // GenPwmCommon
    case 1230:  // GenPwmCommon
    case 1231:  // GenPwmCommon
    case 1232:  // GenPwmCommon
    case 1233:  // GenPwmCommon
    case 1300:  // GenPwmCommon
    case 1301:  // GenPwmCommon
    case 280:   // GenICN1063A / GenICN1063B by element 16 of tbl_DriverRegRed
    case 281:   // GenICN1065A / GenICN1065B by element 16 of tbl_DriverRegRed
    case 310:   // GenICN2110
    case 525:   // GenMBI5030
    case 526:   // GenMBI5153
    case 530:   // GenMBI5153
    case 533:   // GenMBI5153
    case 531:   // GenMBI5253
    case 534:   // GenMBI5268
    case 780:   // GenChannel18
    case 1032:  // GenChannel18
    case 1537:  // GenChannel18
    case 1048:  // GenSM16259
    case 1049:  // GenSM16259
    case 1050:  // GenSM16169
    case 1051:  // GenSM16369
    case 1052:  // GenSM16369
    case 1150:  // GenRT5967
    case 1151:  // GenRT5965
    case 1220:  // GenDP3153
    case 1280:  // GenDB8023
    case 1680:  // GenSUM2030
    case 1700:  // GenChip1700
    case 1701:  // GenCFD455C
    case 1702:  // GenC8365
    case 1792:  // GenSingleWireA
    case 1793:  // GenSingleWireA
    case 1795:  // GenGW6606
    case 1797:  // GenSK9818
    case 1850:  // GenChip1850
      return nullptr;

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
