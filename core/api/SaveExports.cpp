// The exports that save the model into the cards' flash and read it back:
// one card's record pair, or the whole screen layout from one card.
#include <memory>
#include <vector>

#include "core/api/CoreContext.h"
#include "core/api/WriteRoad.h"
#include "core/base/ExportGuard.h"
#include "core/base/LibrarySettings.h"
#include "core/blocks/ConnRecords.h"
#include "core/blocks/ParamImage.h"
#include "core/cards/CardMemoryMap.h"
#include "core/model/DisplayList.h"
#include "core/protocol/ChunkedAccess.h"
#include "core/protocol/FixedCommands.h"

namespace {

template <typename Body>
int Export(CoreContext* ctx, Body&& body) {
  if (!ctx) return VANTOR_INVALID_PARAMETER;
  return GuardedResult(kCoreRoad, std::forward<Body>(body));
}

// Two address generations to every card; the second one's result counts.
int GenerateAddresses() {
  FrameAddress all = FrameAddress::Make(kBroadcastObjectByte);
  SendGenAddrCommand(all);
  all = FrameAddress::Make(kBroadcastObjectByte);
  return SendGenAddrCommand(all);
}

// A record of kFlashRecordSize bytes from one card: the transfer's code,
// 55 when it fails its check.
int ReadRecord(int sendingCard, int netPort, int card, uint32_t flashAddress, uint8_t* out) {
  FrameAddress address;
  FillFrameAddress(address, static_cast<uint8_t>(sendingCard), netPort, static_cast<uint8_t>(card),
                   kAllScreens, true, AddressMode::OneCard);
  const int rc = ReadFlash(address, flashAddress, out, kFlashRecordSize);
  if (rc != 0) return rc;
  return FlashRecordIntact(out) ? VANTOR_OK : VANTOR_CARD_DATA_CRC;
}

// The library-wide values each image read sets, put back unless the whole
// read-back succeeds.
class ImageSettingsKeeper {
 public:
  ImageSettingsKeeper() : rate_(Settings().srcFrameRate), front_(Settings().lightOrderProcFront) {}
  ImageSettingsKeeper(const ImageSettingsKeeper&) = delete;
  ImageSettingsKeeper& operator=(const ImageSettingsKeeper&) = delete;
  ~ImageSettingsKeeper() {
    if (kept_) return;
    Settings().srcFrameRate = rate_;
    Settings().lightOrderProcFront = front_;
  }
  void Keep() { kept_ = true; }

 private:
  float rate_;
  int front_;
  bool kept_ = false;
};

// Reads the record pair of every source: from the first card as stored,
// then on the reading port with its address, then on the reading port and
// the reading card's address, and last from the second card, whose failure
// ends the read. Each pair read goes to take (pair, first source or not).
template <typename Take>
int ReadSourcedRecords(const std::vector<RecordSource>& sources, int netPort, int card,
                       Take&& take) {
  for (size_t k = 0; k < sources.size(); ++k) {
    const CardTriple& a = sources[k].first;
    const CardTriple& b = sources[k].second;
    const int tries[4][3] = {{a.sendingCard, a.netPort, a.cardAddress},
                             {a.sendingCard, netPort, a.cardAddress},
                             {a.sendingCard, netPort, card},
                             {b.sendingCard, b.netPort, b.cardAddress}};
    StructBoardParam board;
    StructDispParam disp;
    board.SetDefaults();
    disp.SetDefaults();
    int rc = 0;
    for (const auto& t : tries) {
      rc = ReadParamImageFromCard(t[0], t[1], t[2], &board, &disp);
      if (rc == 0) break;
    }
    if (rc != 0) return rc;
    take(board, disp, k == 0);
  }
  return VANTOR_OK;
}

int ReadConnInfo(CoreContext& ctx, int sendingCard, int netPort, int card) {
  if (const int rc = GenerateAddresses(); rc != 0) return rc;
  // Both records are read and checked before anything is built, and the
  // model is built aside: a failure at any point leaves it as it was.
  std::vector<uint8_t> record(kFlashRecordSize);
  std::vector<uint8_t> table(kFlashRecordSize);
  int rc = ReadRecord(sendingCard, netPort, card, CardFlash::kConnRecord, record.data());
  if (rc == 0) rc = ReadRecord(sendingCard, netPort, card, CardFlash::kCardTable, table.data());
  std::vector<LayoutSection> sections;
  if (rc == 0) rc = ParseConnRecord(record.data(), sections);
  if (rc != 0) return rc;
  std::vector<std::unique_ptr<DisplayObject>> built;
  for (size_t i = 0; i < sections.size(); ++i) {
    built.push_back(MakeDisplay(static_cast<uint8_t>(i)));
    ShapeDisplay(sections[i], *built.back());
  }
  if (const int laid = LayCardTable(table.data(), built); laid != 0) return laid;
  // A save never records a display whose active cards all lack an ID (it
  // ends with 51 first): such a table is damaged, not a layout to rebuild.
  for (const auto& d : built) {
    if (d->ActiveCardCount() > 0 && !d->FirstActiveCard()) return VANTOR_CARD_DATA_CRC;
  }
  ImageSettingsKeeper settings;
  for (size_t i = 0; i < sections.size(); ++i) {
    DisplayObject& d = *built[i];
    // A full table (no equal record among 32) keeps the records it has.
    rc = ReadSourcedRecords(sections[i].boards, netPort, card,
                            [&](StructBoardParam& board, const StructDispParam&, bool first) {
                              d.AddBoardParam(board, first);
                            });
    if (rc != 0) return rc;
    rc = ReadSourcedRecords(sections[i].disps, netPort, card,
                            [&](const StructBoardParam&, const StructDispParam& disp, bool first) {
                              d.AddDispParam(disp, first);
                            });
    if (rc != 0) return rc;
  }
  settings.Keep();
  ctx.displays.Replace(std::move(built));
  return VANTOR_OK;
}

}  // namespace

VANTOR_API int Vantor_SaveRevCardParams(CoreContext* ctx, ProgressCallback progress, void* user) {
  return Export(ctx, [&] { return ctx->SaveParams(progress, user); });
}

VANTOR_API int Vantor_SaveRevCardParams_2(CoreContext* ctx, StructBoardParam* board,
                                          StructDispParam* disp, ProgressCallback progress,
                                          void* user) {
  return Export(ctx, [&] {
    if (const int rc = CheckAndClampRecords(board, disp); rc != 0) return rc;
    for (int i = 0; i < ctx->displays.Count(); ++i) {
      ApplyPairToDisplay(*ctx->displays[i], *board, *disp, 0);
    }
    ApplyPairToDisplay(ctx->displays.smartSettingDisplay, *board, *disp, 0);
    SetSendingCardsReset(0);
    return ctx->SaveParams(progress, user);
  });
}

VANTOR_API int Vantor_ReadDispParamFromRev(CoreContext* ctx, int sendingCard, int netPort, int card,
                                           StructBoardParam* board, StructDispParam* disp) {
  return Export(ctx, [&]() -> int {
    if (!board || !disp) return VANTOR_INVALID_PARAMETER;
    if (const int rc = GenerateAddresses(); rc != 0) return rc;
    return ReadParamImageFromCard(sendingCard, netPort, card, board, disp);
  });
}

VANTOR_API int Vantor_ReadConnInfoFromRev(CoreContext* ctx, int sendingCard, int netPort,
                                          int card) {
  return Export(ctx, [&] { return ReadConnInfo(*ctx, sendingCard, netPort, card); });
}
