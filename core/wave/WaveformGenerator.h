// Wave code: the 16 waveforms a receiving card replays on the control lines
// of its LED modules. A waveform is a list of segments,
// each a run of level steps played a number of times; the generator builds
// them per driver-chip family and serialises them into 128-byte records.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/engine/BitTiming.h"
#include "core/engine/ClockParam.h"
#include "vantor/VantorRecords.h"

inline constexpr int kWaveChannelCount = 16;
// What the record format can hold: 6 bits of step count, one byte each for
// a repeat count and a step duration (both stored less one).
inline constexpr int32_t kMaxWaveSegments = 256;
inline constexpr int32_t kMaxWaveSteps = 63;
inline constexpr int32_t kMaxSegmentRepeat = 256;
inline constexpr int32_t kMaxStepDuration = 256;
inline constexpr int32_t kWaveRecordBytes = 128;

// One level held for duration x factor units (ticks, or fine units when
// fineTime is 1). Factors by scale: 1 -> x1, 2 -> x4, 3 -> x8, 4 -> x16.
struct WaveStep {
  int32_t duration = 1;
  int32_t scale = 1;
  int32_t level = 0;
  int32_t fineTime = 0;

  int32_t Units() const;
  bool operator==(const WaveStep&) const = default;
};

// Up to 63 steps played repeatCount (1..256) times.
class WaveSegment {
 public:
  explicit WaveSegment(int32_t repeatCount = 1, int32_t endFlag = 0);

  // 1 when the step was added, 0 when the segment already holds 63. The
  // fields are brought into the format's range: duration 1..256, a scale
  // outside 1..4 becomes 1 (it counts x1 either way), level and fineTime 0/1.
  int AddStep(int32_t duration, int32_t scale, int32_t level, int32_t fineTime);
  // Ticks of the steps (times repeatCount when withRepeat is non-zero); a
  // fine step counts CeilDiv(units, fineDivisor) ticks.
  int32_t Length(int32_t withRepeat, int32_t fineDivisor) const;

  int32_t stepCount() const { return static_cast<int32_t>(steps_.size()); }
  bool full() const { return stepCount() >= kMaxWaveSteps; }
  int32_t repeatCount() const { return repeatCount_; }
  int32_t endFlag() const { return endFlag_; }
  const std::vector<WaveStep>& steps() const { return steps_; }

 private:
  friend class CWaveformChannel;
  std::vector<WaveStep> steps_;
  int32_t repeatCount_;
  int32_t endFlag_;
};

// One waveform: up to 256 segments and the index of its loop segment.
//
// Appends go to the "open" segment, normally the last one. Two repeat counts
// that the format cannot hold are made sound here, so that no family has to
// check them:
// - a repeat below 1 opens nothing, and what is appended until the next open
//   is dropped (it would play zero times);
// - a repeat above 256 opens blocks of 256 and a remainder; the open
//   segment is then that whole group, and every append goes into each of its
//   segments, so the group plays its content exactly repeatCount times.
class CWaveformChannel {
 public:
  // Frees every segment; no segment, loop start 0.
  void Clear();
  // 1 when a segment (or a group of them, see above) was opened; 0 when the
  // repeat is below 1 or the channel already holds 256 segments (appends
  // then go on into the last segment). setLoopStart non-zero makes the first
  // new segment the loop segment.
  int OpenSegment(int32_t repeatCount, int32_t endFlag = 0, int32_t setLoopStart = 0);
  // Adds a step to the open segment(s): 1 when placed (or dropped because a
  // zero repeat is open), 0 when the segment is full or none is open.
  int AddStep(int32_t duration, int32_t scale, int32_t level, int32_t fineTime);
  // Puts `ticks` at `level` into the open segment as steps of up to 16
  // chunks each; returns what did not fit (0 for all placed, the ticks
  // themselves below 1). With autoOpen a full segment is followed by a
  // new one of repeat 1 until the channel holds 256. clockTicks is the fine
  // units per tick; the chunk of a fine run is its largest multiple <= 256.
  int32_t AppendCycles(int32_t ticks, int32_t level, int32_t fineTime, int32_t clockTicks,
                       int32_t autoOpen);
  // dest becomes a copy of the segments and steps (end flags 0, loop start
  // 0); firstStepExtra lengthens the very first step (held to 1..256).
  void CopyTo(CWaveformChannel& dest, int32_t firstStepExtra) const;
  // Writes segmentCount x 128 bytes of records (nothing with a null buffer)
  // and returns that size; the caller provides the room.
  int32_t SerializeBlock(uint8_t* buffer) const;

  // The sum of the segments' lengths with repeats.
  int32_t Length(int32_t fineDivisor = 1) const;
  int32_t segmentCount() const { return static_cast<int32_t>(segments_.size()); }
  bool empty() const { return segments_.empty(); }
  const WaveSegment& segment(int32_t index) const {
    return segments_[static_cast<std::size_t>(index)];
  }
  const std::vector<WaveSegment>& segments() const { return segments_; }
  int32_t loopStart() const { return loopStart_; }
  // True between an open with a repeat below 1 and the next open.
  bool discarding() const { return discarding_; }
  // True when no further append or open can change the channel: 256
  // segments and the last one full; loops driven by record values exit on it.
  bool Saturated() const;

 private:
  std::vector<WaveSegment> segments_;
  int32_t loopStart_ = 0;
  std::size_t openBegin_ = 0;  // the open group is [openBegin_, end)
  bool discarding_ = false;
};

// What Generate works from; the card code fills it from the card's records.
struct WaveGenInput {
  StructBoardParam board{};
  StructDispParam disp{};
  StructClockParam clock{};
  StructBitTiming timing{};
  int32_t regChainTicks = 0;    // one register write through the longest chain
  int32_t dataChainTicks = 0;   // one row-data shift through it, at most 256
  int32_t chainUnits = 0;       // the longest port chain in group units
  int32_t frameTicks = 0;       // ticks in one frame
  int32_t frameBlankTicks = 0;  // ticks of the frame blank
  int32_t sysJumpOption = 0;
  int32_t sysClockOption = 0;      // non-zero: one refresh repetition, loop segments
  int32_t sysPwmWeightOption = 0;  // non-zero: on-times in fine time
  int32_t sysWaveOption = 0;
  int32_t simuDataToFile = 0;
};

// Channel numbers shared by most families (row lines A..E are 2..6).
namespace WaveChannel {
inline constexpr int kOutputEnable = 0;
inline constexpr int kLatch = 1;
inline constexpr int kRowA = 2;
inline constexpr int kRowB = 3;
inline constexpr int kRowC = 4;
inline constexpr int kRowD = 5;
inline constexpr int kRowE = 6;
inline constexpr int kDataWindow = 7;
inline constexpr int kClockWindow = 10;
inline constexpr int kRegisterWindow = 13;
}  // namespace WaveChannel

class CWaveformGenerator {
 public:
  // Fills the channels for the board's icType, exchanges signals as the
  // board asks and serialises (see Serialize). Starts from empty channels.
  int32_t Generate(const WaveGenInput& input, uint8_t* buffer, int32_t capacity,
                   uint16_t* blockOffsets, int32_t* blockSizes, uint8_t* loopCounts);
  // CWaveformChannel::AppendCycles on a channel (0..15; any other number
  // places nothing).
  int32_t AppendCycles(int channel, int32_t ticks, int32_t level, int32_t fineTime,
                       int32_t clockTicks, int32_t autoOpen);
  // Whether a square wave of `units` units of unitTicks, low then high for
  // halfPeriod units each, fits in one segment.
  bool SquareWaveFits(int32_t units, int32_t unitTicks, int32_t halfPeriod) const;
  // The wave data: the channels' blocks one after another in channel order,
  // empty channels giving none; the arrays (any may be null) get each block's
  // offset in 64-byte units, size and loop count, 0 for an empty channel.
  // Returns the length in bytes. With a null buffer only the length and the
  // arrays are computed. When the length exceeds the capacity nothing is
  // written, the arrays stay 0 and the result is 0.
  int32_t Serialize(uint8_t* buffer, int32_t capacity, uint16_t* blockOffsets, int32_t* blockSizes,
                    uint8_t* loopCounts) const;

  CWaveformChannel& Channel(int index) { return channels_[static_cast<std::size_t>(index)]; }
  const CWaveformChannel& Channel(int index) const {
    return channels_[static_cast<std::size_t>(index)];
  }

  // Row-address lines A..E (channels 2..6), chosen by the decoder code;
  // every family calls it last. Defined in RowScanWave.cpp.
  void GenerateRowScan(uint16_t decoderType, int32_t lead, int32_t loopLead, int32_t lineBlank,
                       int32_t lightEnd, int32_t crTime, int32_t mosReg, int32_t scanNum,
                       int32_t scans, int32_t rowTicks, int32_t loopFlag);
  void RowScanBinary(int32_t lead, int32_t loopLead, int32_t lineBlank, int32_t lightEnd,
                     int32_t crTime, int32_t scanNum, int32_t scans, int32_t rowTicks,
                     int32_t loopFlag);
  void RowScanShift(int32_t lead, int32_t loopLead, int32_t lineBlank, int32_t lightEnd,
                    int32_t crTime, int32_t scanNum, int32_t scans, int32_t rowTicks,
                    int32_t loopFlag);
  void RowScanWalkingLine(int32_t lead, int32_t loopLead, int32_t lineBlank, int32_t lightEnd,
                          int32_t crTime, int32_t scanNum, int32_t scans, int32_t rowTicks,
                          int32_t loopFlag);
  void RowScanGroupOf8(int32_t lead, int32_t loopLead, int32_t lineBlank, int32_t lightEnd,
                       int32_t crTime, int32_t scanNum, int32_t scans, int32_t rowTicks,
                       int32_t loopFlag);
  void RowScanPulseBurst(int32_t lead, int32_t loopLead, int32_t lineBlank, int32_t lightEnd,
                         int32_t crTime, int32_t mosReg, int32_t scanNum, int32_t scans,
                         int32_t rowTicks, int32_t loopFlag);
  void RowScanChainConfig(int32_t lead, int32_t loopLead, int32_t lineBlank, int32_t lightEnd,
                          int32_t crTime, int32_t mosReg, int32_t scanNum, int32_t scans,
                          int32_t rowTicks, int32_t loopFlag);
  void RowScanPulseCoded(int32_t lead, int32_t loopLead, int32_t lineBlank, int32_t lightEnd,
                         int32_t crTime, int32_t mosReg, int32_t scanNum, int32_t scans,
                         int32_t rowTicks, int32_t loopFlag);
  void RowScanSerialConfig(int32_t lead, int32_t loopLead, int32_t lineBlank, int32_t lightEnd,
                           int32_t crTime, int32_t mosReg, int32_t scanNum, int32_t scans,
                           int32_t rowTicks, int32_t loopFlag);

  // Plain shift-register chips, every code without a family of its own.
  // Defined in PlainShiftWave.cpp.
  void GenPlainShift(const WaveGenInput& input);

  // Register-shift chips. Defined in RegisterShiftWave.cpp.
  void GenRegisterShift(const WaveGenInput& input);
  void GenICN2046(const WaveGenInput& input);
  void GenICN2047(const WaveGenInput& input);
  void GenDP3246(const WaveGenInput& input);

  // The data window of single-wire chips 1794, 1796 and 1798 (channel 7).
  void GenSingleWireWindow(const WaveGenInput& input);

  // PWM chips with frame memory and their own grey-scale clock. Defined in
  // PwmChipWaves.cpp.
  void GenMBI5268(const WaveGenInput& input);
  void GenDP3153(const WaveGenInput& input);
  void GenICN2053(const WaveGenInput& input);
  void GenICN2163(const WaveGenInput& input);
  void GenICN1063A(const WaveGenInput& input);
  void GenICN1063B(const WaveGenInput& input);
  void GenICN1065A(const WaveGenInput& input);
  void GenICN1065B(const WaveGenInput& input);
  void GenMBI5030(const WaveGenInput& input);
  void GenMBI5153(const WaveGenInput& input);
  void GenMBI5253(const WaveGenInput& input);
  void GenSM16259(const WaveGenInput& input);
  void GenSM16169(const WaveGenInput& input);

  // Latch-command and register-table PWM chips. Defined in PwmLatchWaves.cpp.
  void GenChip1(const WaveGenInput& input);
  void GenICN2076(const WaveGenInput& input);
  void GenPwmCommon(const WaveGenInput& input);
  void GenSM16369(const WaveGenInput& input);
  void GenRT5967(const WaveGenInput& input);
  void GenRT5965(const WaveGenInput& input);
  void GenSUM2030(const WaveGenInput& input);
  void GenChip1700(const WaveGenInput& input);
  void GenCFD455C(const WaveGenInput& input);
  void GenC8365(const WaveGenInput& input);

  // Code-driven chips: DB8023, the single-wire and serial-code drivers and
  // the 18-channel register chips. Defined in SerialCodeWaves.cpp.
  void GenDB8023(const WaveGenInput& input);
  void GenICN2110(const WaveGenInput& input);
  void GenSingleWireA(const WaveGenInput& input);
  void GenGW6606(const WaveGenInput& input);
  void GenSK9818(const WaveGenInput& input);
  void GenChip1850(const WaveGenInput& input);
  void GenChannel18(const WaveGenInput& input);

  // The board's signal exchange pairs, applied in order; each swaps two of
  // the channels 0..6 whole. Generate runs it after the family.
  void ExchangeSignals(const StructBoardParam& board);

 private:
  using Family = void (CWaveformGenerator::*)(const WaveGenInput&);
  static Family FamilyOf(const WaveGenInput& input);

  std::array<CWaveformChannel, kWaveChannelCount> channels_;
};
