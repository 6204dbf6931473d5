#include "core/blocks/DisplayWrite.h"

#include <vector>

#include "core/base/Clock.h"
#include "core/base/LibrarySettings.h"
#include "core/blocks/CardBlockCache.h"
#include "core/blocks/CardDataLayout.h"
#include "core/blocks/CardWaveData.h"
#include "core/blocks/ControlDataBlock.h"
#include "core/blocks/CorrectionData.h"
#include "core/blocks/ParamGroups.h"
#include "core/blocks/RoadProgress.h"
#include "core/cards/CardMemoryMap.h"
#include "core/cards/CardRecASIC.h"
#include "core/model/DisplayList.h"
#include "core/protocol/ChunkedAccess.h"
#include "vantor/Vantor.h"

int WriteCtrlBlocks(DisplayObject& display, bool senderAllPorts, const DisplayList& displays,
                    float& lastPreparedCardRate) {
  int rc = 0;
  // Cards of ID 255 have no address of their own: a display with no other
  // active card gets nothing, as one without active cards.
  const bool addressable = display.FirstActiveCard() != nullptr;
  display.ForEachCard(CardFilter::Active, [&](const CCardRecASIC& card) {
    if (rc != 0 || !addressable) return;
    FrameAddress address;
    FillFrameAddress(address, card.transCardID, card.netPort, card.cardAddress, 0, false,
                     senderAllPorts ? AddressMode::SenderAllPorts : AddressMode::OneCard);
    const CardTiming timing = PrepareTiming(card, display, lastPreparedCardRate);
    uint8_t block[CardFlash::kCtrlDataSize] = {};
    // The short head names no wave-code block.
    BuildControlData(card, block, display, displays, DefaultWaveCodeLayout(), timing);
    rc = WriteRam(address, CardRam::kCtrlDataBank0, block, kShortCtrlDataSize);
  });
  if (rc != 0) return rc;
  WaitSinceMs(GetClock().NowMs(), kCtrlBlocksWaitMs);
  return 0;
}

void DetectPortCount(DisplayObject& display) {
  const int mode = Settings().workMode;
  const CCardRecASIC* first = display.FirstActiveCard();
  if ((mode != 2 && mode != 3) || !first) return;
  int ports = display.dispParams[0]->nMaxPortCnt;
  if (ReadCardPortCount(first->transCardID, first->netPort, first->uScreenID, first->cardAddress,
                        ports) != 0) {
    return;
  }
  for (auto& disp : display.dispParams) disp->nMaxPortCnt = static_cast<int16_t>(ports);
}

DisplayMemo::DisplayMemo(RoadProgress& context, float& lastPreparedCardRate)
    : context_(context),
      saved_(context.blockCache),
      own_(lastPreparedCardRate),
      installed_(context.blockCache ? context.blockCache : &own_) {
  context_.blockCache = installed_;
}

DisplayMemo::~DisplayMemo() { context_.blockCache = saved_; }

int RunCardGroups(DisplayObject& display, RoadProgress& context, const GroupDecisions& decisions,
                  std::span<const GroupSpec* const> groups, GroupWriter GroupSpec::*which,
                  CardTiming& timing, bool prepare, float& lastPreparedCardRate) {
  int rc = 0;
  bool first = true;
  display.ForEachCard(CardFilter::Active, [&](const CCardRecASIC& card) {
    if (rc != 0) return;
    if (prepare) timing = PrepareTiming(card, display, lastPreparedCardRate);
    for (const GroupSpec* spec : groups) {
      if (rc != 0) break;
      const int mode = decisions[static_cast<size_t>(spec->group)];
      if (mode == static_cast<int>(AddressMode::OneScreen) && !first) continue;
      rc = (spec->*which)(card, display, static_cast<AddressMode>(mode), timing, &context);
    }
    first = false;
  });
  return rc;
}

namespace {

// The groups of one pass of the write road, in table order.
std::vector<const GroupSpec*> WritePass(bool second) {
  std::vector<const GroupSpec*> groups;
  for (const GroupSpec& spec : kParamGroups) {
    if (spec.write && spec.secondPass == second) groups.push_back(&spec);
  }
  return groups;
}

}  // namespace

int WriteAllCardParams(DisplayObject& display, RoadProgress& context, float& lastPreparedCardRate) {
  const CCardRecASIC* firstActive = display.FirstActiveCard();
  if (!firstActive) return VANTOR_NO_RECEIVING_CARD;
  // The memo stays installed for the writers until this display is done,
  // also when a writer throws.
  DisplayMemo memo(context, lastPreparedCardRate);
  const GroupDecisions decisions = DecideGroups(display, memo.cache());
  if (Settings().autoDecide) DetectPortCount(display);

  static const std::vector<const GroupSpec*> kFirstPass = WritePass(false);
  static const std::vector<const GroupSpec*> kSecondPass = WritePass(true);
  // The second pass prepares no card: its writers build at the timing the
  // first pass left.
  CardTiming timing;
  int rc = RunCardGroups(display, context, decisions, kFirstPass, &GroupSpec::write, timing, true,
                         lastPreparedCardRate);
  if (rc == 0) {
    rc = RunCardGroups(display, context, decisions, kSecondPass, &GroupSpec::write, timing, false,
                       lastPreparedCardRate);
  }
  // The dump has always shown the first card under the last prepared clock.
  DumpDataLayout(display, *firstActive, display.carriedClock);
  return rc;
}
