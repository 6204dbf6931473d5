// Exports that push records to the receiving cards, either a given board
// and display pair or each display's own stored records, plus the timer
// test.
#include <vector>

#include "core/api/CoreContext.h"
#include "core/api/WriteRoad.h"
#include "core/base/ExportGuard.h"
#include "core/cards/SendingCardList.h"

namespace {

constexpr int kSendAllDisplays = 0;
constexpr int kSendOneDisplay = 1;

template <typename Body>
int Export(CoreContext* ctx, Body&& body) {
  // A null handle returns before the body runs, so the bodies below use ctx without testing it.
  if (!ctx) return VANTOR_INVALID_PARAMETER;
  return GuardedResult(kCoreRoad, std::forward<Body>(body));
}

// The record a card (or record slot) is given: the caller's, keeping the
// port tables of the record it had unless the caller's come with it.
StructDispParam WorkingCopy(const StructDispParam& given, const StructDispParam& previous,
                            bool portTablesGiven) {
  StructDispParam copy = given;
  if (!portTablesGiven) {
    std::copy(std::begin(previous.tbl_portNO), std::end(previous.tbl_portNO), copy.tbl_portNO);
    std::copy(std::begin(previous.tbl_portClk), std::end(previous.tbl_portClk), copy.tbl_portClk);
  }
  return copy;
}

// What the record copying of one display may change, kept so that a copy
// the record tables cannot hold leaves the display as it was.
class DisplayBackup {
 public:
  // Copies the records themselves, since the display holds them by pointer, and the card states in
  // row order. Restore relies on that same order.
  explicit DisplayBackup(DisplayObject& d) : display_(d) {
    for (const auto& r : d.boardParams) boards_.push_back(*r);
    for (const auto& r : d.dispParams) disps_.push_back(*r);
    for (const auto& row : d.CurrentContainer().rows) {
      for (const auto& card : row->cards) cards_.push_back(CardState::Of(*card));
    }
  }
  // Makes new record objects, so a pointer or reference to a record taken earlier is invalid
  // afterwards. Card states go back by position, so no card may be added to or removed from the
  // grid between backup and restore.
  void Restore() {
    display_.boardParams.clear();
    for (const auto& r : boards_)
      display_.boardParams.push_back(std::make_unique<StructBoardParam>(r));
    display_.dispParams.clear();
    for (const auto& r : disps_)
      display_.dispParams.push_back(std::make_unique<StructDispParam>(r));
    size_t i = 0;
    for (const auto& row : display_.CurrentContainer().rows) {
      for (const auto& card : row->cards) cards_[i++].Into(*card);
    }
  }

 private:
  struct CardState {
    uint8_t board, disp;
    int16_t widthUser, heightUser, portNum;
    std::vector<StructPortRect> ports;
    static CardState Of(const CCardRecASIC& c) {
      return {c.uBoardParamIndex, c.uDispParamIndex, c.widthUser,
              c.heightUser,       c.portNum,         c.tbl_port};
    }
    void Into(CCardRecASIC& c) const {
      c.uBoardParamIndex = board;
      c.uDispParamIndex = disp;
      c.widthUser = widthUser;
      c.heightUser = heightUser;
      c.portNum = portNum;
      c.tbl_port = ports;
    }
  };
  DisplayObject& display_;
  std::vector<StructBoardParam> boards_;
  std::vector<StructDispParam> disps_;
  std::vector<CardState> cards_;
};

// Gives one card the pair: false when a record table is full.
bool GiveCard(DisplayObject& d, int row, int column, int b, const StructDispParam& disp,
              bool portTablesGiven) {
  CCardRecASIC* card = d.Card(row, column);
  // An empty grid position counts as success, so gaps do not refuse the write. A negative b means
  // the board record was not stored and fails with or without a card.
  if (!card || b < 0) return b >= 0;
  // The copy is made while the card still points to its old display record, because the port
  // tables may have to come from there. Changing the index first would take them from the wrong
  // record.
  const int i = d.AddDispParam(WorkingCopy(disp, d.DispParamOf(*card), portTablesGiven), false);
  if (i < 0) return false;
  card->uBoardParamIndex = static_cast<uint8_t>(b);
  card->uDispParamIndex = static_cast<uint8_t>(i);
  d.SetCardSize(row, column, disp.nCardWidth, disp.nCardHeight);
  return true;
}

// Rows and columns count from 0: selector 1 takes columns 0, 2, 4 and selector 4 takes rows 1, 3,
// 5. Any value outside 1 to 4 takes every card.
bool Selected(int selector, int row, int column) {
  switch (selector) {
    case 1:
      return column % 2 == 0;
    case 2:
      return column % 2 == 1;
    case 3:
      return row % 2 == 0;
    case 4:
      return row % 2 == 1;
    default:
      return true;
  }
}

// The list form: every entry names a display position and one of its cards.
bool GiveListedCards(CoreContext& ctx, StructBoardParam& board, const StructDispParam& disp,
                     bool portTablesGiven, const int32_t* list, int listCount) {
  for (int e = 0; e < listCount; ++e) {
    // From the top byte down, an entry holds sending card, net port, display position and card ID.
    // 0x01020305 names card 5 of display 3 on net port 2 of sending card 1. The unsigned type
    // keeps the shift by 24 from extending a sign.
    const uint32_t entry = static_cast<uint32_t>(list[e]);
    DisplayObject* d = ctx.displays[(entry >> 8) & 0xFF];
    if (!d) continue;
    const int b = d->AddBoardParam(board, false);
    // Earlier entries may already have changed their displays at this point; the caller undoes
    // them from its backups.
    if (b < 0) return false;
    const CardRowList& cards = d->CurrentContainer();
    bool done = false;
    for (int r = 0; r < cards.count() && !done; ++r) {
      for (int c = 0; c < cards.columns() && !done; ++c) {
        const CCardRecASIC* card = cards.at(r, c);
        if (!card || card->transCardID != (entry >> 24) ||
            card->netPort != ((entry >> 16) & 0xFF) || card->ID != (entry & 0xFF)) {
          continue;
        }
        if (!GiveCard(*d, r, c, b, disp, portTablesGiven)) return false;
        // Ends both loops, so only the first card that matches the entry is given the pair.
        done = true;
      }
    }
    d->CompactParamRecords();
  }
  return true;
}

int WriteThree(CoreContext& ctx, StructBoardParam* board, StructDispParam* disp,
               uint8_t resetCoordinates, int sendType, int selector, int displayIndex,
               int portTablesGiven, const int32_t* list, int listCount, ProgressCallback progress,
               void* user) {
  // Runs before any display is touched, so bad records leave the model alone. It can change the
  // caller's display record by clamping it.
  if (const int rc = CheckAndClampRecords(board, disp); rc != 0) return rc;
  // The list counts only for send types other than 0 and 1. With a count of 0 or less a null list
  // is accepted, since the loop over it never runs.
  if (sendType != kSendAllDisplays && sendType != kSendOneDisplay && listCount > 0 && !list) {
    return VANTOR_INVALID_PARAMETER;
  }
  const bool tablesGiven = portTablesGiven != 0;
  if (sendType == kSendAllDisplays) {
    for (int i = 0; i < ctx.displays.Count(); ++i) {
      DisplayObject& d = *ctx.displays[i];
      // Each record is overwritten in place, so the cards' display-record indexes still hold, and
      // each record keeps its own port tables unless the caller's are to be used.
      for (auto& record : d.dispParams) *record = WorkingCopy(*disp, *record, tablesGiven);
      d.AddBoardParam(*board, true);
      d.SetAllCardsBoardIndex(0);
      d.SetAllCardsSize(disp->nCardWidth, disp->nCardHeight);
      d.resetCoordinates = resetCoordinates;
      d.CompactParamRecords();
    }
    SetSendingCardsReset(resetCoordinates);
  } else {
    // Copying card by card can need more records than a display holds:
    // such a write is refused with the model as it was.
    std::vector<DisplayBackup> backups;
    // Every display is kept, because the entries of a list can name several of them.
    for (int i = 0; i < ctx.displays.Count(); ++i) backups.emplace_back(*ctx.displays[i]);
    bool fits = true;
    if (sendType == kSendOneDisplay) {
      // A position without a display copies nothing and leaves fits true, so the write still goes
      // ahead with the stored records.
      if (DisplayObject* d = ctx.displays[displayIndex]) {
        const int b = d->AddBoardParam(*board, selector == 0);
        const CardRowList& cards = d->CurrentContainer();
        for (int r = 0; r < cards.count() && fits; ++r) {
          for (int c = 0; c < cards.columns() && fits; ++c) {
            if (Selected(selector, r, c)) fits = GiveCard(*d, r, c, b, *disp, tablesGiven);
          }
        }
        d->CompactParamRecords();
      }
    } else {
      fits = GiveListedCards(ctx, *board, *disp, tablesGiven, list, listCount);
    }
    if (!fits) {
      // One card that does not fit undoes the copies on all displays, including those that had
      // succeeded.
      for (auto& backup : backups) backup.Restore();
      return VANTOR_INVALID_PARAMETER;
    }
  }
  // Done only after the copies are known to fit, so a refused write leaves the smart setting's
  // display as it was too.
  ApplyPairToDisplay(ctx.displays.smartSettingDisplay, *board, *disp, resetCoordinates);
  return ctx.WriteParams(progress, user);
}

}  // namespace

VANTOR_API int Vantor_WriteRevCardParams_3(CoreContext* ctx, StructBoardParam* board,
                                           StructDispParam* disp, uint8_t resetCoordinates,
                                           int sendType, int selector, int displayIndex,
                                           int portTablesGiven, const int32_t* list, int listCount,
                                           ProgressCallback progress, void* user) {
  return Export(ctx, [&] {
    return WriteThree(*ctx, board, disp, resetCoordinates, sendType, selector, displayIndex,
                      portTablesGiven, list, listCount, progress, user);
  });
}

VANTOR_API int Vantor_WriteRevCardParams(CoreContext* ctx, StructBoardParam* board,
                                         StructDispParam* disp, uint8_t resetCoordinates,
                                         ProgressCallback progress, void* user) {
  return Export(ctx, [&] {
    // Clamping happens once here, so all the displays below receive the same adjusted values.
    if (const int rc = CheckAndClampRecords(board, disp); rc != 0) return rc;
    for (int i = 0; i < ctx->displays.Count(); ++i) {
      ApplyPairToDisplay(*ctx->displays[i], *board, *disp, resetCoordinates);
    }
    ApplyPairToDisplay(ctx->displays.smartSettingDisplay, *board, *disp, resetCoordinates);
    SetSendingCardsReset(resetCoordinates);
    return ctx->WriteParams(progress, user);
  });
}

VANTOR_API int Vantor_WriteRevCardParams_2(CoreContext* ctx, ProgressCallback progress,
                                           void* user) {
  // No records are passed in, so none are checked here; WriteParams tests the stored records of
  // each active card before it sends anything.
  return Export(ctx, [&] {
    for (int i = 0; i < ctx->displays.Count(); ++i) {
      DisplayObject& d = *ctx->displays[i];
      d.resetCoordinates = 0;
      d.RebuildPortGeometry(false);
    }
    ctx->displays.smartSettingDisplay.RebuildPortGeometry(true);
    ctx->displays.smartSettingDisplay.resetCoordinates = 0;
    SetSendingCardsReset(0);
    return ctx->WriteParams(progress, user);
  });
}

VANTOR_API int Vantor_CmdTimerTest(CoreContext* ctx) {
  return Export(ctx, [&] { return RunTimerTest(*ctx); });
}
