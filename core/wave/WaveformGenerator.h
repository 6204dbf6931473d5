// The generator of the wave code: sixteen channels (WaveformChannel.h), filled
// by the family that WaveFamilyOf names for the board's chip, then written
// out channel after channel.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/engine/BitTiming.h"
#include "core/engine/ClockParam.h"
#include "core/wave/WaveformChannel.h"
#include "vantor/VantorRecords.h"

inline constexpr int kWaveChannelCount = 16;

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
  float frameRate = 60.0f;      // the card's frame rate
  int32_t sysJumpOption = 0;
  int32_t sysClockOption = 0;      // non-zero: one refresh repetition, loop segments
  int32_t sysPwmWeightOption = 0;  // non-zero: on-times in fine time
  int32_t sysWaveOption = 0;
  int32_t simuDataToFile = 0;

  // Equal inputs give equal wave code: a road builds it once for them.
  bool operator==(const WaveGenInput&) const = default;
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

// How long a single-wire chip's data window rests low before its data, in
// microseconds: its reset; a code without a row takes 280.
int32_t SingleWireResetOf(int icType);

class WaveBuilder;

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

  // A builder writing into channel index (WaveBuilder.h).
  WaveBuilder Wave(int index, int32_t idleLevel = 0, int32_t litLevel = 1, int32_t fineClock = 1);
  // A builder on channel 0 whose lit level is uOptC != 0 and idle level the
  // other, its fine unit one base-clock cycle (uDclkLow + uDclkHigh a tick).
  WaveBuilder OutputEnableWave(const StructClockParam& clock);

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
