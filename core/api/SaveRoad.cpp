// The save road: the receiving cards' parameter sectors are erased and
// filled again, the layout records written, then the sending cards save
// their own data. Flash protection, once off, is always switched on again.
#include <cstdint>

#include "core/api/CoreContext.h"
#include "core/api/WriteRoad.h"
#include "core/base/LibrarySettings.h"
#include "core/blocks/ConnRecords.h"
#include "core/blocks/DisplaySave.h"
#include "core/cards/CardMemoryMap.h"
#include "core/cards/CardRecASIC.h"
#include "core/protocol/ChunkedAccess.h"
#include "core/protocol/FixedCommands.h"

namespace {

// A broadcast to the receiving cards behind every sender (object 0x73).
FrameAddress AllCards() { return FrameAddress::Make(kBroadcastObjectByte); }

struct SectorErase {
  uint32_t address;
  bool block;
  // Sent as an erase of one card's flash addressed to every card.
  bool perCardForm;
};

constexpr uint32_t kBlockBytes = 0x10000;
constexpr uint32_t kSectorBytes = 0x1000;
constexpr SectorErase kParamSectors[] = {
    {0x10000, true, false},
    {0x20000, true, false},
    {CardFlash::kLightOrder, false, false},
    {CardFlash::kDriverReg, false, false},
    {CardFlash::kBufWrite, false, false},
    {CardFlash::kPsramAddr, false, false},
    {CardFlash::kScanOrder, false, false},
    {CardFlash::kBitOrder, false, false},
    {CardFlash::kGamma, false, false},
    {CardFlash::kParamImage, false, true},
    {CardFlash::kTableImage, false, true},
    {CardFlash::kConnRecord, false, true},
    {CardFlash::kCardTable, false, true},
};
// The erase covers this share of the save's progress.
constexpr int64_t kErasePercent = 20;

constexpr int64_t TotalEraseBytes() {
  int64_t total = 0;
  for (const SectorErase& e : kParamSectors) total += e.block ? kBlockBytes : kSectorBytes;
  return total;
}

constexpr int kEveryScreen = 63;
constexpr int kEveryCard = 255;
constexpr int kEverySendingCard = 15;

}  // namespace

int CoreContext::EraseParamSectors(ProgressCallback progress, void* user) {
  constexpr int64_t kTotal = TotalEraseBytes();
  constexpr int kCount = static_cast<int>(std::size(kParamSectors));
  int64_t erased = 0;
  for (int i = 0; i < kCount; ++i) {
    const SectorErase& e = kParamSectors[i];
    const int kind = e.block ? 'B' : kEraseKindSector;
    FrameAddress all = AllCards();
    const int rc = e.perCardForm
                       ? EraseCardFlash(kEverySendingCard, kEveryNetPort, kEveryScreen, kEveryCard,
                                        AddressMode::AllCards, e.address, kind, true)
                       : EraseFlash(all, e.address, kind, true);
    if (rc != 0) return rc;
    erased += e.block ? kBlockBytes : kSectorBytes;
    if (progress && i + 1 < kCount) {
      progress(0, static_cast<int>(erased * kErasePercent / kTotal), user);
    }
  }
  return 0;
}

int CoreContext::SaveConnRecords() {
  uint8_t record[kFlashRecordSize];
  uint8_t table[kFlashRecordSize];
  // A model too large for either record leaves both sectors erased, so a
  // read-back reports the records as missing rather than a partial layout.
  if (!BuildConnRecord(displays, record) || !BuildCardTable(displays, table)) {
    return VANTOR_INVALID_PARAMETER;
  }
  // 55 AA 03 FF FF FF: one card's frame with every part of the address open.
  const FrameAddress all;
  int rc = WriteFlash(all, CardFlash::kConnRecord, record, sizeof record, nullptr, nullptr);
  if (rc == 0) rc = WriteFlash(all, CardFlash::kCardTable, table, sizeof table, nullptr, nullptr);
  return rc;
}

int CoreContext::SaveParams(ProgressCallback progress, void* user) {
  if (const int rc = CheckRoadCards(*this); rc != 0) return rc;
  RoadScope road(*this, progress, user);
  OpenCardRoad(*this);
  progressTotal = ComputeProgressTotal(true);
  int rc = WriteEveryCtrlBlock(*this);
  FrameAddress all = AllCards();
  if (rc == 0) {
    rc = FlashProtectOff(all);
    if (rc == 0) rc = EraseParamSectors(progress, user);
  }
  progressBase = kErasePercent;
  const int twoBank = !SendingCards().empty() && Settings().workMode == 3 ? 1 : 0;
  for (int i = 0; i < displays.EffectiveCount() && rc == 0; ++i) {
    DisplayObject* d = displays.Effective(i);
    if (!d) continue;
    road.rotation().Remap(*d);
    d->twoBankFlag = twoBank;
    rc = SaveAllCardParams(*d, *this, lastPreparedCardRate);
  }
  // The layout records only serve a later read-back: the parameter save
  // goes on without them, and their failure is reported at the end.
  const int records = rc == 0 ? SaveConnRecords() : 0;
  all = AllCards();
  const int protect = FlashProtectOn(all);
  int senders = 0;
  if (rc == 0 && protect == 0) {
    ForEachSendingCard([&](int, CCardTransBase& card) { card.UpdatePortAreaFlag(twoBank); });
    senders = WriteSendingCardParams(true, ChunkProgress, static_cast<RoadProgress*>(this));
  }
  // The first failure in the order they happened.
  int result = 0;
  for (const int failure : {rc, records, protect, senders}) {
    if (result == 0) result = failure;
  }
  return road.Finish(result);
}
