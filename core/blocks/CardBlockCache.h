// Per-card parameter blocks and the memo that keeps them for the length of
// one write or save. The broadcast decision, the progress total and the
// writer all need the same block, so it is built once and reused; building
// the wave code repeatedly would dominate the operation's cost.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/blocks/ControlDataBlock.h"
#include "core/engine/CardTiming.h"
#include "core/wave/WaveformGenerator.h"
#include "vantor/VantorRecords.h"

class CCardRecASIC;
class DisplayObject;

// The groups whose block is built from the card (the first eight), then the
// two whose decision follows a rule of its own.
enum class ParamGroup : uint8_t {
  WaveCode,
  Gamma,
  DriverReg,
  BitOrder,
  ScanOrder,
  BufWrite,
  PsramAddr,
  LightOrder,
  CtrlData,
  ParamImage,
};
inline constexpr int kBuiltGroupCount = 8;

// Buffer sizes of the built groups.
inline constexpr int kWaveBufferSize = 0x1E000;
inline constexpr int kGammaBlockBytes = 1536;  // 768 levels of 16 bits
inline constexpr int kDriverRegBufferSize = 4096;
inline constexpr int kLightOrderBlockBytes = 2048;  // 1024 entries of 16 bits

struct GroupBlock {
  // The block as the builder left it; 16-bit tables little endian. The wave
  // code keeps only its serialised length of the buffer.
  std::vector<uint8_t> bytes;
  // Builder's return value: actual data length for wave code and driver
  // registers, the fixed block size for every other group.
  int length = 0;
  // The wave code's blocks (zero for the other groups).
  uint16_t blockOffsets[kWaveCodeBlocks] = {};
  int32_t blockSizes[kWaveCodeBlocks] = {};
  uint8_t loopCounts[kWaveCodeBlocks] = {};
};

// Builds the group's block for the card from its records as they are now and
// its timing. The gamma and driver-register builders may bring fields of the
// card's records in line, as they do whenever they run.
GroupBlock BuildGroupBlock(DisplayObject& display, const CCardRecASIC& card, ParamGroup group,
                           const CardTiming& timing);

// Whether two blocks are equal over a buffer of the given size whose unused
// tail is zero.
bool SameBlock(const GroupBlock& a, const GroupBlock& b, int compareBytes);

class CardBlockCache {
 public:
  // The memo's preparations leave their card's rate in lastPreparedCardRate,
  // which outlives the memo.
  explicit CardBlockCache(float& lastPreparedCardRate)
      : lastPreparedCardRate_(lastPreparedCardRate) {}
  CardBlockCache(const CardBlockCache&) = delete;
  CardBlockCache& operator=(const CardBlockCache&) = delete;

  // The card's block of the group. A block is built, after the card's timing
  // preparation, when the card has none yet or when either of its records
  // differs from the records its blocks were built from: every block held
  // always belongs to the records as they are. The timing of that
  // preparation goes to prepared when one is given.
  const GroupBlock& Get(DisplayObject& display, const CCardRecASIC& card, ParamGroup group,
                        CardTiming* prepared = nullptr);

  // Blocks built so far.
  int builds() const { return builds_; }
  // Wave codes generated so far: cards whose generator input is equal share
  // one.
  int waveBuilds() const { return static_cast<int>(waves_.size()); }

 private:
  // A bytewise copy: a record whose bytes did not move has not changed, and
  // comparing bytes is far cheaper than comparing every field.
  template <typename Record>
  struct Snapshot {
    std::array<unsigned char, sizeof(Record)> bytes{};
    uint64_t generation = 0;
  };
  struct Stamp {
    const void* board = nullptr;
    const void* disp = nullptr;
    uint64_t boardGeneration = 0;
    uint64_t dispGeneration = 0;
    bool operator==(const Stamp&) const = default;
  };
  struct Entry {
    Stamp stamp;
    std::array<std::optional<GroupBlock>, kBuiltGroupCount> blocks;
  };

  // The card's records now, with their snapshots brought up to date.
  Stamp Current(const DisplayObject& display, const CCardRecASIC& card);
  // Drops the entry's blocks when its records moved on.
  static void Align(Entry& entry, const Stamp& now);
  // The card's wave code: the one already generated from an equal input, or
  // a new one.
  GroupBlock WaveBlock(const DisplayObject& display, const CCardRecASIC& card,
                       const CardTiming& timing);

  struct WaveMemo {
    WaveGenInput input;
    GroupBlock block;
  };

  float& lastPreparedCardRate_;
  std::unordered_map<const CCardRecASIC*, Entry> entries_;
  std::unordered_map<const StructBoardParam*, Snapshot<StructBoardParam>> boards_;
  std::unordered_map<const StructDispParam*, Snapshot<StructDispParam>> disps_;
  std::vector<WaveMemo> waves_;
  int builds_ = 0;
};

// The card's block through the cache when there is one, which leaves in
// timing the timing it prepared the card at if it did; else built into
// scratch at timing.
const GroupBlock& GroupBlockOf(CardBlockCache* cache, DisplayObject& display,
                               const CCardRecASIC& card, ParamGroup group, CardTiming& timing,
                               GroupBlock& scratch);

// Where the card's control data says its wave-code blocks lie: the layout of
// its wave code (through GroupBlockOf) while wave data is written, else
// DefaultWaveCodeLayout().
WaveCodeLayout ControlWaveLayout(CardBlockCache* cache, DisplayObject& display,
                                 const CCardRecASIC& card, CardTiming& timing);
