/*
 * Builds a card's parameter blocks and keeps them for reuse. Get compares the card's two records
 * with byte snapshots, drops the card's blocks if either has changed, and builds a block only when
 * its slot is empty. Wave codes have a second memo keyed by their generator input, so cards with
 * equal input share one generation. GroupBlockOf is the way in for callers that may have no cache:
 * it then builds into the scratch block they supply.
 */
#include "core/blocks/CardBlockCache.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "core/base/LibrarySettings.h"
#include "core/blocks/CardPortBlocks.h"
#include "core/blocks/CardWaveData.h"
#include "core/blocks/GammaTablesForCard.h"
#include "core/blocks/LightOrderBlock.h"
#include "core/cards/CardRecASIC.h"
#include "core/engine/RegisterDataBlock.h"
#include "core/model/DisplayObject.h"

namespace {

std::vector<uint8_t> LittleEndian(const uint16_t* words, int count) {
  std::vector<uint8_t> bytes(static_cast<size_t>(count) * 2);
  for (int i = 0; i < count; ++i) {
    bytes[2 * i] = static_cast<uint8_t>(words[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<uint8_t>(words[i] >> 8);
  }
  return bytes;
}

// Bytes past the vector's end count as zero, so a range that starts there is zero as well.
bool ZeroFrom(const std::vector<uint8_t>& v, size_t from, size_t to) {
  for (size_t i = from; i < std::min(to, v.size()); ++i) {
    if (v[i] != 0) return false;
  }
  return true;
}

// The wave code keeps only its serialised length of the buffer.
GroupBlock WaveCodeBlock(const WaveGenInput& in) {
  GroupBlock block;
  std::vector<uint8_t> buffer(kWaveBufferSize, 0);
  const int length =
      GenerateWaveData(in, buffer.data(), block.blockOffsets, block.blockSizes, block.loopCounts);
  // A negative result becomes an empty block, which the writers treat as nothing to send.
  block.length = std::clamp(length, 0, kWaveBufferSize);
  buffer.resize(static_cast<size_t>(block.length));
  block.bytes = std::move(buffer);
  return block;
}

}  // namespace

GroupBlock BuildGroupBlock(DisplayObject& display, const CCardRecASIC& card, ParamGroup group,
                           const CardTiming& timing) {
  GroupBlock block;
  // The builders that bring fields in line write into the card's records,
  // which the display owns.
  StructBoardParam& board = display.BoardParamOf(card);
  StructDispParam& disp = display.DispParamOf(card);
  // Zeroes the buffer before the builder sees it, so bytes the builder leaves alone are zero, and
  // records the fixed size as the length.
  auto sized = [&](int size) {
    block.bytes.assign(static_cast<size_t>(size), 0);
    block.length = size;
    return block.bytes.data();
  };
  switch (group) {
    case ParamGroup::WaveCode: {
      WaveGenInput in;
      FillWaveGenInput(card, display, timing, in);
      block = WaveCodeBlock(in);
      break;
    }
    case ParamGroup::Gamma: {
      uint16_t levels[kGammaBlockBytes / 2] = {};
      BuildGammaTables(board, disp, display.gammaInfo, levels, timing.frameRate);
      block.bytes = LittleEndian(levels, kGammaBlockBytes / 2);
      block.length = kGammaBlockBytes;
      break;
    }
    case ParamGroup::DriverReg:
      // The full buffer is kept here and only length tells how much of it is used, unlike the wave
      // code, which is cut to its length.
      block.bytes.assign(kDriverRegBufferSize, 0);
      block.length = BuildDriverRegData(board, disp, block.bytes.data(), kDriverRegBufferSize,
                                        timing.frameRate);
      break;
    case ParamGroup::BitOrder:
      BuildBitOrderData(card, display, timing, sized(kBitOrderBlockSize));
      break;
    case ParamGroup::ScanOrder:
      BuildScanOrderData(card, sized(kScanOrderBlockSize), display, timing);
      break;
    case ParamGroup::BufWrite:
      BuildBufWriteData(card, sized(kBufWriteBlockSize), display, timing);
      break;
    case ParamGroup::PsramAddr:
      BuildPsramAddrData(card, sized(kPsramAddrBlockSize), display, timing, nullptr);
      break;
    case ParamGroup::LightOrder: {
      uint16_t entries[kLightOrderEntries] = {};
      BuildLightOrderData(card, std::span<uint16_t, kLightOrderEntries>(entries), display,
                          timing.clock);
      block.bytes = LittleEndian(entries, kLightOrderEntries);
      block.length = kLightOrderBlockBytes;
      break;
    }
    // These two are not built here; the caller gets an empty block of length 0.
    case ParamGroup::CtrlData:
    case ParamGroup::ParamImage:
      break;
  }
  return block;
}

bool SameBlock(const GroupBlock& a, const GroupBlock& b, int compareBytes) {
  const size_t n = static_cast<size_t>(std::max(compareBytes, 0));
  // With compareBytes 4096 and blocks of 100 and 120 bytes, 100 bytes are compared and bytes 100
  // to 119 of the longer block must then be zero.
  const size_t common = std::min({n, a.bytes.size(), b.bytes.size()});
  if (common > 0 && std::memcmp(a.bytes.data(), b.bytes.data(), common) != 0) return false;
  return ZeroFrom(a.bytes, common, n) && ZeroFrom(b.bytes, common, n);
}

// The stamp holds the record addresses as well as their generations, so a card that is given
// another record object also counts as changed.
CardBlockCache::Stamp CardBlockCache::Current(const DisplayObject& display,
                                              const CCardRecASIC& card) {
  const StructBoardParam* board = &display.BoardParamOf(card);
  const StructDispParam* disp = &display.DispParamOf(card);
  auto refresh = [](auto& snapshots, const auto* record) {
    auto [it, added] = snapshots.try_emplace(record);
    auto& bytes = it->second.bytes;
    // A new snapshot is all zero and would match an all-zero record, so added forces the first
    // copy and the generation starts at 1.
    if (added || std::memcmp(bytes.data(), record, bytes.size()) != 0) {
      std::memcpy(bytes.data(), record, bytes.size());
      ++it->second.generation;
    }
    return it->second.generation;
  };
  Stamp stamp;
  stamp.board = board;
  stamp.disp = disp;
  stamp.boardGeneration = refresh(boards_, board);
  stamp.dispGeneration = refresh(disps_, disp);
  return stamp;
}

GroupBlock CardBlockCache::WaveBlock(const DisplayObject& display, const CCardRecASIC& card,
                                     const CardTiming& timing) {
  WaveGenInput in;
  FillWaveGenInput(card, display, timing, in);
  for (const WaveMemo& memo : waves_) {
    if (memo.input == in) return memo.block;
  }
  WaveMemo& memo = waves_.emplace_back();
  memo.input = in;
  memo.block = WaveCodeBlock(in);
  // The block is returned by value, so growth of the vector on a later call cannot invalidate what
  // the caller holds.
  return memo.block;
}

void CardBlockCache::Align(Entry& entry, const Stamp& now) {
  if (entry.stamp == now) return;
  for (auto& block : entry.blocks) block.reset();
  entry.stamp = now;
}

// The returned reference lives in the card's entry: it holds until a later call finds the records
// changed and drops the block. On a hit no timing is prepared and prepared is left untouched.
const GroupBlock& CardBlockCache::Get(DisplayObject& display, const CCardRecASIC& card,
                                      ParamGroup group, CardTiming* prepared) {
  static const GroupBlock kNoBlock;
  // Groups past the built ones have no slot, so this check also keeps the array index in range.
  if (static_cast<int>(group) >= kBuiltGroupCount) return kNoBlock;
  Entry& entry = entries_[&card];
  std::optional<GroupBlock>& slot = entry.blocks[static_cast<size_t>(group)];
  // Must come before the slot is tested, or a block built from older records would be returned.
  Align(entry, Current(display, card));
  if (slot) return *slot;
  const CardTiming timing = PrepareTiming(card, display, lastPreparedCardRate_);
  if (prepared) *prepared = timing;
  Align(entry, Current(display, card));
  GroupBlock built = group == ParamGroup::WaveCode ? WaveBlock(display, card, timing)
                                                   : BuildGroupBlock(display, card, group, timing);
  ++builds_;
  // Builders may write into the records. Stamping again after the build ties the new block to the
  // records as it left them and drops the card's other blocks if they changed; without this the
  // next call would discard the block just stored.
  Align(entry, Current(display, card));
  slot = std::move(built);
  return *slot;
}

const GroupBlock& GroupBlockOf(CardBlockCache* cache, DisplayObject& display,
                               const CCardRecASIC& card, ParamGroup group, CardTiming& timing,
                               GroupBlock& scratch) {
  if (cache) return cache->Get(display, card, group, &timing);
  // The result refers to scratch in this case, so scratch must outlive it.
  scratch = BuildGroupBlock(display, card, group, timing);
  return scratch;
}

WaveCodeLayout ControlWaveLayout(CardBlockCache* cache, DisplayObject& display,
                                 const CCardRecASIC& card, CardTiming& timing) {
  WaveCodeLayout layout = DefaultWaveCodeLayout();
  if (!Settings().writeWaveData) return layout;
  GroupBlock scratch;
  const GroupBlock& wave =
      GroupBlockOf(cache, display, card, ParamGroup::WaveCode, timing, scratch);
  // Copied out because the block may live in the local scratch, which ends with this function.
  std::copy_n(wave.blockOffsets, kWaveCodeBlocks, layout.blockOffsets);
  std::copy_n(wave.blockSizes, kWaveCodeBlocks, layout.blockSizes);
  std::copy_n(wave.loopCounts, kWaveCodeBlocks, layout.loopCounts);
  return layout;
}
