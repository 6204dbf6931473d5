// What the save does for one display: each active card's control data goes
// to flash and is checked by reading it again; then the savers of the groups
// run in save order, each once for the screen or once per card.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/base/Clock.h"
#include "core/base/LibrarySettings.h"
#include "core/blocks/CardBlockCache.h"
#include "core/blocks/CardBlockWriters.h"
#include "core/blocks/CardWaveData.h"
#include "core/blocks/ControlDataBlock.h"
#include "core/blocks/DisplaySave.h"
#include "core/blocks/DisplayWrite.h"
#include "core/blocks/ParamGroups.h"
#include "core/blocks/RoadProgress.h"
#include "core/cards/CardMemoryMap.h"
#include "core/cards/CardRecASIC.h"
#include "core/cards/SendingCardList.h"
#include "core/model/DisplayList.h"
#include "core/protocol/ChunkedAccess.h"
#include "core/protocol/FixedCommands.h"

namespace {

// The time the cards need to erase the control-data sector of a broadcast
// save before its data follows.
constexpr uint32_t kCtrlEraseWaitMs = 1500;
// What a card answers from RAM 0 to show it is there, and how much of the
// saved control data is read back to check it.
constexpr int kProbeBytes = 128;
constexpr int kVerifyBytes = 128;
constexpr int kCtrlSaveAttempts = 2;
constexpr int kProbeAttempts = 2;

const GroupSpec& SpecOf(ParamGroup group) {
  return *std::find_if(kParamGroups.begin(), kParamGroups.end(),
                       [&](const GroupSpec& s) { return s.group == group; });
}

// The progress amount a card's control-data save counts, as the save's
// progress total counted it.
int64_t CtrlSaveBytes(DisplayObject& display, const CCardRecASIC& card, CardBlockCache& cache) {
  GroupSizeInput in;
  in.waveLength = cache.Get(display, card, ParamGroup::WaveCode).length;
  return SpecOf(ParamGroup::CtrlData).bytes(in, true);
}

FrameAddress CardOnPort(const CCardRecASIC& card, int port, uint8_t screen, bool read) {
  FrameAddress address;
  FillFrameAddress(address, card.transCardID, port, card.cardAddress, screen, read,
                   AddressMode::OneCard);
  return address;
}

// Whether the card is there to be saved. A card that sends nothing is
// absent: present stays false and the result is 0. A damaged reply shows a
// card that is there, so its probe is asked once more; when that fails too,
// its result is the save's, rather than a card passed over in silence.
int ProbeCard(const FrameAddress& address, bool& present) {
  present = false;
  int rc = 0;
  for (int attempt = 0; attempt < kProbeAttempts; ++attempt) {
    uint8_t probe[kProbeBytes];
    bool replied = false;
    rc = ProbeRam(address, CardRam::kCtrlDataBank0, probe, sizeof probe, replied);
    if (rc == 0) {
      present = true;
      return 0;
    }
    if (attempt == 0 && !replied) return 0;
  }
  return rc;
}

// The first net port of the first active card's sending card on which
// card address 0 answers, into port (-1 when none does). Each port is
// probed as a card is: a silent port is passed, but a reply damaged twice
// ends the search with its result, since a card is there and the save
// cannot tell on which port the display stands.
int FindAnsweringPort(const CCardRecASIC& first, int& port) {
  port = -1;
  const CCardTransBase* sender = FindSendingCard(first.transCardID);
  const int ports = sender ? sender->PortCount() : 0;
  for (int t = 0; t < ports; ++t) {
    FrameAddress address;
    FillFrameAddress(address, first.transCardID, t, 0, kAllScreens, true, AddressMode::OneCard);
    bool present = false;
    if (const int rc = ProbeCard(address, present); rc != 0) return rc;
    if (present) {
      port = t;
      return 0;
    }
  }
  return 0;
}

// Erase, write and read back the card's control data, at most twice: 56
// when no attempt compared equal, else the last write's result.
int SaveAndVerify(const CCardRecASIC& card, int port, const uint8_t* block) {
  const FrameAddress write = CardOnPort(card, port, card.uScreenID, false);
  const FrameAddress read = CardOnPort(card, port, card.uScreenID, true);
  int written = 0;
  for (int attempt = 0; attempt < kCtrlSaveAttempts; ++attempt) {
    uint8_t back[kVerifyBytes] = {};
    if (EraseFlash(write, CardFlash::kCtrlData, kEraseKindSector, true) != 0) continue;
    written =
        WriteFlash(write, CardFlash::kCtrlData, block, CardFlash::kCtrlDataSize, nullptr, nullptr);
    if (written != 0) continue;
    if (ReadFlash(read, CardFlash::kCtrlData, back, sizeof back) != 0) continue;
    if (std::memcmp(back, block, sizeof back) == 0) return written;
  }
  return VANTOR_CARD_FLASH_VERIFY;
}

// The savers in the save road's order.
std::vector<const GroupSpec*> SaveOrder() {
  std::vector<const GroupSpec*> groups;
  for (const GroupSpec& spec : kParamGroups) {
    if (spec.save) groups.push_back(&spec);
  }
  std::sort(groups.begin(), groups.end(),
            [](const GroupSpec* a, const GroupSpec* b) { return a->saveStep < b->saveStep; });
  return groups;
}

}  // namespace

int SaveCtrlData(DisplayObject& display, RoadProgress& context, float& lastPreparedCardRate) {
  const CCardRecASIC* first = display.FirstActiveCard();
  if (!first) return VANTOR_NO_RECEIVING_CARD;
  DisplayMemo memo(context, lastPreparedCardRate);
  const int mode = Settings().workMode;
  if (mode == 0 || mode == 1 || display.ActiveCardCount() == 1) {
    // One save reaches every card of the screen alike.
    FrameAddress screen;
    FillFrameAddress(screen, 0, 0, 0, display.index, false, AddressMode::OneScreen);
    EraseFlash(screen, CardFlash::kCtrlData, kEraseKindSector, false);
    WaitSinceMs(GetClock().NowMs(), kCtrlEraseWaitMs);
    CardTiming timing = PrepareTiming(*first, display, lastPreparedCardRate);
    const int rc =
        SaveCtrlDataToFlash(*first, display, AddressMode::OneScreen, timing, nullptr, &context);
    context.AddProgress(0, CtrlSaveBytes(display, *first, memo.cache()));
    return rc;
  }
  int shared = 0;
  const bool onOnePort = OnOnePort(display, shared);
  int port = 0;
  if (onOnePort) {
    if (const int rc = FindAnsweringPort(*first, port); rc != 0) return rc;
  }
  static const DisplayList kNoDisplays;
  const DisplayList& displays = context.roadDisplays ? *context.roadDisplays : kNoDisplays;
  int rc = 0;
  int answered = 0;
  display.ForEachCard(CardFilter::Active, [&](const CCardRecASIC& card) {
    if (rc != 0) return;
    const int64_t bytes = CtrlSaveBytes(display, card, memo.cache());
    const int cardPort = onOnePort ? port : card.netPort;
    bool present = false;
    if (cardPort >= 0) rc = ProbeCard(CardOnPort(card, cardPort, kAllScreens, true), present);
    if (present) {
      ++answered;
      CardTiming timing = PrepareTiming(card, display, lastPreparedCardRate);
      uint8_t block[CardFlash::kCtrlDataSize] = {};
      const WaveCodeLayout wave = ControlWaveLayout(&memo.cache(), display, card, timing);
      BuildControlData(card, block, display, displays, wave, timing);
      rc = SaveAndVerify(card, cardPort, block);
    }
    context.AddProgress(0, bytes);
  });
  // Cards that stay silent are passed over, but a save that reached none
  // of them saved nothing.
  if (rc == 0 && answered == 0) return VANTOR_NO_RECEIVING_CARD;
  return rc;
}

int SaveAllCardParams(DisplayObject& display, RoadProgress& context, float& lastPreparedCardRate) {
  if (!display.FirstActiveCard()) return VANTOR_NO_RECEIVING_CARD;
  DisplayMemo memo(context, lastPreparedCardRate);
  const GroupDecisions decisions = DecideGroups(display, memo.cache());
  if (Settings().autoDecide) DetectPortCount(display);
  if (const int rc = SaveCtrlData(display, context, lastPreparedCardRate); rc != 0) return rc;
  static const std::vector<const GroupSpec*> kSaveOrder = SaveOrder();
  CardTiming timing;
  return RunCardGroups(display, context, decisions, kSaveOrder, &GroupSpec::save, timing, true,
                       lastPreparedCardRate);
}
