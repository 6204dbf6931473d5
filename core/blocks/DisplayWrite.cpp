#include "core/blocks/DisplayWrite.h"

#include "core/base/Clock.h"
#include "core/base/LibrarySettings.h"
#include "core/blocks/CardBlockCache.h"
#include "core/blocks/CardDataLayout.h"
#include "core/blocks/ControlDataBlock.h"
#include "core/blocks/CorrectionData.h"
#include "core/blocks/ParamGroups.h"
#include "core/blocks/RoadProgress.h"
#include "core/cards/CardMemoryMap.h"
#include "core/cards/CardRecASIC.h"
#include "core/model/DisplayList.h"
#include "core/protocol/ChunkedAccess.h"
#include "vantor/Vantor.h"

int WriteCtrlBlocks(DisplayObject& display, bool senderAllPorts, const DisplayList& displays) {
  int rc = 0;
  display.ForEachCard(CardFilter::Active, [&](const CCardRecASIC& card) {
    if (rc != 0) return;
    FrameAddress address;
    FillFrameAddress(address, card.transCardID, card.netPort, card.cardAddress, 0, false,
                     senderAllPorts ? AddressMode::SenderAllPorts : AddressMode::OneCard);
    card.PrepareTiming(display);
    uint8_t block[CardFlash::kCtrlDataSize] = {};
    BuildControlData(card, block, display, displays);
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

int WriteAllCardParams(DisplayObject& display, RoadProgress& context) {
  const CCardRecASIC* firstActive = display.FirstActiveCard();
  if (!firstActive) return VANTOR_NO_RECEIVING_CARD;
  CardBlockCache ownCache;
  CardBlockCache& cache = context.blockCache ? *context.blockCache : ownCache;
  // The memo stays installed for the writers until this display is done,
  // also when a writer throws.
  struct Installed {
    RoadProgress& context;
    CardBlockCache* saved;
    ~Installed() { context.blockCache = saved; }
  } installed{context, context.blockCache};
  context.blockCache = &cache;

  const GroupDecisions decisions = DecideGroups(display, cache);
  if (Settings().autoDecide) DetectPortCount(display);

  int rc = 0;
  auto pass = [&](bool second) {
    bool first = true;
    display.ForEachCard(CardFilter::Active, [&](const CCardRecASIC& card) {
      if (rc != 0) return;
      if (!second) card.PrepareTiming(display);
      for (const GroupSpec& spec : kParamGroups) {
        if (!spec.write || spec.secondPass != second || rc != 0) continue;
        const int mode = decisions[static_cast<size_t>(spec.group)];
        if (mode == static_cast<int>(AddressMode::OneScreen) && !first) continue;
        rc = spec.write(card, display, static_cast<AddressMode>(mode), &context);
      }
      first = false;
    });
  };
  pass(false);
  if (rc == 0) pass(true);
  DumpDataLayout(display, *firstActive);
  return rc;
}
