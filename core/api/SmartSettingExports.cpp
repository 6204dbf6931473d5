// The smart setting: a trial of the wizard's board on the built-in display's
// one card, and the hand-over of an accepted trial to every display.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/api/CoreContext.h"
#include "core/api/WriteRoad.h"
#include "core/base/ExportGuard.h"
#include "core/base/LibrarySettings.h"
#include "core/blocks/CardBlockCache.h"
#include "core/blocks/CardGeometry.h"
#include "core/blocks/CorrectionData.h"
#include "core/blocks/DisplayWrite.h"
#include "core/blocks/ParamGroups.h"
#include "core/blocks/SmartSettingRecord.h"
#include "core/cards/SendingCardList.h"
#include "core/engine/BitTimingComputation.h"
#include "core/engine/ChipCatalogue.h"
#include "core/protocol/FixedCommands.h"

namespace {

// The picture height the trial's port layout gives every port.
constexpr int kTrialLayoutHeight = 256;
// Net ports 0 and 1 are asked for the card's port count.
constexpr int kPortCountAttempts = 2;

// The trial's progress listener and block memo for as long as it runs. Unlike
// the write road the trial sends no closing report: the listener hears (0, 0)
// and then only what the transfers report.
class TrialScope {
 public:
  TrialScope(CoreContext& ctx, ProgressCallback progress, void* user)
      : ctx_(ctx), blocks_(ctx.lastPreparedCardRate) {
    ctx_.blockCache = &blocks_;
    ctx_.StartProgress(progress, user);
    // Nothing counts until the trial's own total is known.
    ctx_.progressTotal = 0;
  }
  TrialScope(const TrialScope&) = delete;
  TrialScope& operator=(const TrialScope&) = delete;
  ~TrialScope() { ctx_.blockCache = nullptr; }
  CardBlockCache& blocks() { return blocks_; }

 private:
  CoreContext& ctx_;
  CardBlockCache blocks_;
};

// Whether the timing can divide by what the board gives it; the rest of the
// trial's record starts from the defaults.
bool TrialBoardUsable(const StructBoardParam& board) {
  if (board.width == 0 || board.scanNum == 0 || board.breakNum == 0) return false;
  StructDispParam defaults;
  defaults.SetDefaults();
  return BitTimingInputsUsable(board, defaults);
}

// The port count of the first card on net port 0, else 1, of sending card
// 0; fallback when neither answers.
int TrialPortCount(int fallback) {
  for (int port = 0; port < kPortCountAttempts; ++port) {
    int ports = fallback;
    if (ReadCardPortCount(0, port, 0, 0, ports) == 0) return ports;
  }
  return fallback;
}

void AcceptTrial(CoreContext& ctx, StructBoardParam* boardOut, StructDispParam* dispOut) {
  DisplayObject& trial = ctx.displays.smartSettingDisplay;
  StructDispParam& derived = *trial.dispParams[0];
  const int renumbered = std::clamp<int>(derived.nMaxPortCnt, 0, kMaxCardPorts);
  for (int i = 0; i < renumbered; ++i) derived.tbl_portNO[i] = static_cast<uint8_t>(i);
  if (boardOut) *boardOut = *trial.boardParams[0];
  if (dispOut) *dispOut = derived;
  for (int i = 0; i < ctx.displays.Count(); ++i) {
    StructBoardParam board = *trial.boardParams[0];
    ApplyPairToDisplay(*ctx.displays[i], board, derived, 1);
  }
}

}  // namespace

int CoreContext::SmartSetting(int maxPortCount, uint8_t activePort, int width,
                              const StructBoardParam& board, ProgressCallback progress,
                              void* user) {
  if (!TrialBoardUsable(board)) return VANTOR_INVALID_PARAMETER;
  DisplayObject& trial = displays.smartSettingDisplay;
  TrialScope scope(*this, progress, user);
  BroadcastCtrlBlock();
  FrameAddress all = FrameAddress::Make(kBroadcastObjectByte);
  SendGenAddrCommand(all);
  SendGenAddrCommand(all);
  if (detectWorkMode) DetectWorkMode();
  ForEachSendingCard([](int, CCardTransBase& card) { card.ResetFrameRate(); });

  StructBoardParam wizardBoard = board;
  trial.AddBoardParam(wizardBoard, true);
  StructDispParam fresh;
  fresh.SetDefaults();
  trial.AddDispParam(fresh, true);
  StructDispParam& derived = *trial.dispParams[0];
  SetDefaultDriverRegisters(*trial.boardParams[0], derived, lastPreparedCardRate);
  AssignCardAddresses();
  derived.nMaxPortCnt =
      static_cast<int16_t>(std::clamp<int>(TrialPortCount(maxPortCount), INT16_MIN, INT16_MAX));

  CCardRecASIC* card = trial.Card(0, 0);
  if (!card) return VANTOR_NO_RECEIVING_CARD;
  ComputeSmartSetting(*card, activePort, width, trial, lastPreparedCardRate);
  // Without a port count there are no ports, and no block can be built for
  // a card without ports.
  if (trial.SpanWidthOf(*card) == static_cast<int16_t>(kSpanWithoutPorts)) {
    return VANTOR_INVALID_PARAMETER;
  }

  // The total measures the records just derived, so it is taken only now.
  const int twoBank = !SendingCards().empty() && Settings().workMode == 3 ? 1 : 0;
  trial.twoBankFlag = twoBank;
  progressTotal = DisplayWriteSize(trial, false, scope.blocks());
  const int rc = WriteAllCardParams(trial, *this, lastPreparedCardRate);
  CCardTransBase* sender = FindSendingCard(0);
  if (rc != 0 || !sender) return rc;
  sender->UpdatePortAreaFlag(twoBank);
  std::vector<ImageLineEntry> lines(kMaxImageLines);
  int count = 0;
  BuildImageLines(trial, 0, sender->lookupTableInPsram != 0, count, lines.data());
  return sender->WritePortLayout(width, kTrialLayoutHeight, lines.data(), count);
}

VANTOR_API int Vantor_SmartSetting(CoreContext* ctx, int maxPortCount, uint8_t activePort,
                                   int width, const StructBoardParam* board,
                                   ProgressCallback progress, void* user) {
  if (!ctx || !board) return VANTOR_INVALID_PARAMETER;
  return GuardedResult(kCoreRoad, [&] {
    return ctx->SmartSetting(maxPortCount, activePort, width, *board, progress, user);
  });
}

VANTOR_API void Vantor_SmartSetResult(CoreContext* ctx, StructBoardParam* board,
                                      StructDispParam* disp) {
  if (!ctx) return;
  GuardedVoid([&] { AcceptTrial(*ctx, board, disp); });
}
