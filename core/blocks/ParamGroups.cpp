/*
 * Holds the table of parameter groups that the write road walks, and decides for each group
 * whether one broadcast serves the display or its cards are addressed separately. DecideGroup
 * compares the active cards by the row's rule, fetching blocks through the cache, and DecideGroups
 * collects the modes under each group's enum value. DisplayWriteSize repeats the decisions and
 * adds up the bytes, so its skipping of broadcast groups has to match the one in RunCardGroups.
 */
#include "core/blocks/ParamGroups.h"

#include <bit>

#include "core/blocks/CardBlockWriters.h"
#include "core/blocks/CardDataLayout.h"
#include "core/blocks/CardPortBlocks.h"
#include "core/blocks/ParamImage.h"
#include "core/blocks/RoadProgress.h"
#include "core/cards/CardRecASIC.h"
#include "core/model/DisplayObject.h"

namespace {

using S = LibrarySettings;

constexpr int64_t kLightOrderFrontBytes = 65536;  // 256 one-byte writes of 256 each
constexpr int64_t kCtrlSaveExtraBytes = 12800;
constexpr int64_t kParamImageSaveBytes = 8192;

using CardWriter = int (*)(const CCardRecASIC&, DisplayObject&, AddressMode, CardTiming&,
                           ChunkCallback, RoadProgress*);

// A writer or saver as the table calls it. Every one hears ChunkProgress;
// those that report to the context directly ignore it.
template <CardWriter Writer>
int Via(const CCardRecASIC& card, DisplayObject& display, AddressMode mode, CardTiming& timing,
        RoadProgress* context) {
  return Writer(card, display, mode, timing, ChunkProgress, context);
}

// Size of a group that is the same for every card and for writing and saving. N is a template
// argument so that each size is a plain function the constexpr table can point to.
template <int64_t N>
int64_t Fixed(const GroupSizeInput&, bool) {
  return N;
}

constexpr GroupSpec Row(ParamGroup group, DecisionRule rule, int compareBytes,
                        int LibrarySettings::*enable, GroupWriter write, GroupWriter save,
                        int saveStep, int64_t (*bytes)(const GroupSizeInput&, bool),
                        bool secondPass = false) {
  return GroupSpec{group, rule, compareBytes, enable, secondPass, write, save, saveStep, bytes};
}

}  // namespace

// Row order is the sending order within a pass, since WritePass collects rows from top to bottom.
// Only LightOrder is in the second pass, so it runs after every card has had its first-pass
// groups. saveStep is numbered separately: LightOrder has 4 although it stands below PsramAddr
// with 7. A null writer keeps a row out of the write passes.
const std::array<GroupSpec, kParamGroupCount> kParamGroups = {{
    Row(ParamGroup::WaveCode, DecisionRule::CompareBlocks, kWaveBufferSize, &S::writeWaveData,
        Via<&WriteWaveCode>, Via<&SaveWaveDataToFlash>, 0,
        [](const GroupSizeInput& in, bool save) -> int64_t {
          // A write at 32 ports counts the wave data twice: a length of 3000 gives 6000, while a
          // save stays at 3000.
          return int64_t{in.waveLength} * (!save && in.nMaxPortCnt == 32 ? 2 : 1);
        }),
    Row(ParamGroup::Gamma, DecisionRule::CompareBlocks, 2048, &S::writeGamma, Via<&WriteGammaToRam>,
        Via<&SaveGammaDataToFlash>, 1, Fixed<1536>),
    Row(ParamGroup::DriverReg, DecisionRule::CompareBlocks, kDriverRegBufferSize,
        &S::writeDriverReg, Via<&WriteDriverRegToPsram>, Via<&SaveDriverRegDataToFlash>, 2,
        Fixed<2048>),
    Row(ParamGroup::BitOrder, DecisionRule::CompareBlocks, 256, &S::writeBitOrder,
        Via<&WriteBitOrderToRam>, Via<&SaveBitOrderDataToFlash>, 3, Fixed<128>),
    Row(ParamGroup::ScanOrder, DecisionRule::CompareBlocks, 256, &S::writeScanOrder,
        Via<&WriteScanOrderToRam>, Via<&SaveScanOrderDataToFlash>, 5, Fixed<256>),
    Row(ParamGroup::BufWrite, DecisionRule::CompareBlocks, 256, &S::writeBufWrite,
        Via<&WriteBufWriteDataToRam>, Via<&SaveBufWriteDataToFlash>, 6, Fixed<128>),
    Row(ParamGroup::PsramAddr, DecisionRule::CompareBlocks, 256, &S::writePsramAddr,
        Via<&WritePsramAddrDataToRam>, Via<&SavePsramAddrDataToFlash>, 7, Fixed<256>),
    Row(
        ParamGroup::LightOrder, DecisionRule::CompareBlocks, 2048, &S::writeLightOrder,
        Via<&WriteLightOrderToRam>, Via<&SaveLightOrderDataToFlash>, 4,
        [](const GroupSizeInput& in, bool save) -> int64_t {
          return !save && in.lightOrderFront ? kLightOrderFrontBytes : 256;
        },
        true),
    Row(
        ParamGroup::CtrlData, DecisionRule::CtrlData, 0, &S::writeCtrlData,
        [](const CCardRecASIC& c, DisplayObject& d, AddressMode m, CardTiming& t, RoadProgress* p) {
          return WriteCtrlDataToRam(c, d, m, 1, t, ChunkProgress, p);
        },
        nullptr, -1,
        [](const GroupSizeInput& in, bool save) -> int64_t {
          // A save counts half the sum: a wave length of 1200 gives (1200 + 12800) / 2 = 7000
          // bytes.
          return save ? (in.waveLength + kCtrlSaveExtraBytes) / 2 : 256;
        }),
    Row(ParamGroup::ParamImage, DecisionRule::ParamIndices, 0, nullptr, nullptr,
        Via<&SaveParamImageToFlash>, 8,
        [](const GroupSizeInput&, bool save) -> int64_t {
          return save ? kParamImageSaveBytes : 0;
        }),
}};

// True when the active cards share one port number and one sending card. port ends as the last
// active card's port, so it tells something about all of them only on true; without active cards
// it is left alone and the result is false.
bool OnOnePort(const DisplayObject& display, int& port) {
  uint32_t ports = 0;
  uint32_t senders = 0;
  display.ForEachCard(CardFilter::Active, [&](const CCardRecASIC& card) {
    // One bit per number seen, so a single set bit means a single value; the remainder keeps the
    // shift within the 32-bit word.
    ports |= 1u << (card.netPort % 32);
    senders |= 1u << (card.transCardID % 32);
    port = card.netPort;
  });
  return std::popcount(ports) == 1 && std::popcount(senders) == 1;
}

namespace {

// One write reaches every card alike: a display of at most one active card,
// or a work mode whose cards all take the same data.
bool OneWriteServes(const DisplayObject& display) {
  const int mode = Settings().workMode;
  return display.ActiveCardCount() <= 1 || mode == 0 || mode == 1;
}

int PerCardMode(const DisplayObject& display) {
  int port = 0;
  return OnOnePort(display, port) ? static_cast<int>(AddressMode::SenderAllPorts)
                                  : static_cast<int>(AddressMode::OneCard);
}

constexpr int kOnce = static_cast<int>(AddressMode::OneScreen);

}  // namespace

int DecideGroup(DisplayObject& display, const GroupSpec& spec, CardBlockCache& cache) {
  // Comes before any cache access, so no block is fetched when the answer is already known.
  if (OneWriteServes(display)) return kOnce;
  const CCardRecASIC* first = display.FirstActiveCard();
  // Without an addressable card there is nothing to compare the others with:
  // such a display is decided as one without active cards.
  if (!first) return kOnce;
  bool differs = false;
  switch (spec.rule) {
    // Control data is never compared: past the checks above it always goes out per card.
    case DecisionRule::CtrlData:
      return PerCardMode(display);
    case DecisionRule::ParamIndices:
      display.ForEachCard(CardFilter::Active, [&](const CCardRecASIC& card) {
        // Compares indices, not contents: equal records stored under two indices still count as
        // different.
        differs |= card.uBoardParamIndex != first->uBoardParamIndex ||
                   card.uDispParamIndex != first->uDispParamIndex;
      });
      break;
    case DecisionRule::CompareBlocks: {
      // A copy: fetching the others may rebuild the first card's block.
      const GroupBlock a = cache.Get(display, *first, spec.group);
      display.ForEachCard(CardFilter::Active, [&](const CCardRecASIC& card) {
        // After the first mismatch the remaining cards' blocks are no longer fetched.
        if (!differs)
          differs = !SameBlock(a, cache.Get(display, card, spec.group), spec.compareBytes);
      });
      break;
    }
  }
  return differs ? PerCardMode(display) : kOnce;
}

GroupDecisions DecideGroups(DisplayObject& display, CardBlockCache& cache) {
  GroupDecisions decisions{};
  for (const GroupSpec& spec : kParamGroups) {
    // Indexed by the group's enum value rather than the row number, as the readers of the
    // decisions do.
    decisions[static_cast<size_t>(spec.group)] = DecideGroup(display, spec, cache);
  }
  return decisions;
}

// Bytes a write or save of the whole display counts. With four active cards, Gamma adds 1536 once
// when broadcast and 6144 when decided per card.
int64_t DisplayWriteSize(DisplayObject& display, bool save, CardBlockCache& cache) {
  const GroupDecisions decisions = DecideGroups(display, cache);
  int64_t total = 0;
  bool first = true;
  display.ForEachCard(CardFilter::Active, [&](const CCardRecASIC& card) {
    for (const GroupSpec& spec : kParamGroups) {
      if (decisions[static_cast<size_t>(spec.group)] == kOnce && !first) continue;
      GroupSizeInput in;
      // Only these size functions read waveLength, so the wave block is fetched for no other
      // group.
      const bool needsWave =
          spec.group == ParamGroup::WaveCode || (save && spec.group == ParamGroup::CtrlData);
      if (needsWave) in.waveLength = cache.Get(display, card, ParamGroup::WaveCode).length;
      in.nMaxPortCnt = display.DispParamOf(card).nMaxPortCnt;
      in.lightOrderFront = IsLightOrderFront(display.BoardParamOf(card));
      total += spec.bytes(in, save);
    }
    // Cleared only after all rows of the first card, so each broadcast group is counted with that
    // card.
    first = false;
  });
  return total;
}
