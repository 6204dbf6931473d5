// The skeleton every long operation over the receiving cards shares, and the
// checks and record handling of the write exports.
#pragma once

#include <cstdint>

#include "core/api/CoreContext.h"
#include "core/blocks/CardBlockCache.h"
#include "core/cards/SendingCardList.h"

// The size of the sending cards' extended configuration block.
inline constexpr int kExtConfigSize = 806;
// A sending card's reset port that names every net port.
inline constexpr uint8_t kEveryNetPort = 63;

// Each effective display in order; Context is CoreContext or const
// CoreContext, and fn sees the displays alike.
template <typename Context, typename Fn>
void ForEachEffective(Context& ctx, Fn&& fn) {
  for (int i = 0; i < ctx.displays.EffectiveCount(); ++i) {
    if (auto* d = ctx.displays.Effective(i)) fn(*d);
  }
}

// Each listed sending card with its id.
template <typename Fn>
void ForEachSendingCard(Fn&& fn) {
  for (int s = 0; s < static_cast<int>(SendingCards().size()); ++s) {
    if (CCardTransBase* card = FindSendingCard(s)) fn(s, *card);
  }
}

// Turns every effective display whose grid a 90/270-degree record turns, and
// turns them all back when it goes, on every path out.
class RotationGuard {
 public:
  explicit RotationGuard(CoreContext& ctx) : ctx_(ctx) {}
  RotationGuard(const RotationGuard&) = delete;
  RotationGuard& operator=(const RotationGuard&) = delete;
  ~RotationGuard();
  void Remap(DisplayObject& display);
  void RemapAll();
  // Restoring a display that is not turned changes nothing.
  void RestoreAll();

 private:
  CoreContext& ctx_;
};

// One long operation: the listener hears (0, 0) at the start; the block memo
// serves the operation; on the way out, also after a failure or an
// exception, the rotation is undone and the listener hears (result, 100).
// Until Finish the result is the library's failure code.
class RoadScope {
 public:
  RoadScope(CoreContext& ctx, ProgressCallback progress, void* user);
  RoadScope(const RoadScope&) = delete;
  RoadScope& operator=(const RoadScope&) = delete;
  ~RoadScope();

  int Finish(int result) {
    result_ = result;
    return result;
  }
  RotationGuard& rotation() { return rotation_; }
  CardBlockCache& blocks() { return blocks_; }

 private:
  CoreContext& ctx_;
  CardBlockCache blocks_;
  RotationGuard rotation_;
  int result_ = VANTOR_CARD_BUFFER_FAILED;
};

// The check and clamps a write export applies to the caller's records: 7
// (nothing changed) for missing records, a width, scan or break count of 0
// or records the timing cannot divide by; otherwise the display record's
// blank, light-end and CR times are brought into order in place and 0.
int CheckAndClampRecords(StructBoardParam* board, StructDispParam* disp);
// The display record's part of that: blank, light-end and CR times in order.
void ClampDispRecord(StructDispParam& disp);

// The pair as a display's only records, on every card, sized by disp.
void ApplyPairToDisplay(DisplayObject& d, StructBoardParam& board, const StructDispParam& disp,
                        int resetCoordinates);
// Every sending card takes the reset flag, for all its net ports.
void SetSendingCardsReset(int resetCoordinates);

// 7 when an active card of an effective display has no ports, records the
// timing cannot use or a geometry the data layout cannot hold, else 0: a
// write refuses such a model before it sends anything.
int CheckRoadCards(CoreContext& ctx);

// How the write and save roads begin: the control block to every card, two
// address generations, the cards' addresses, the work mode when the context
// asks for it, and every sending card's frame rate reset.
void OpenCardRoad(CoreContext& ctx);
// The short control data of the cards of every effective display in turn;
// the first failure ends it.
int WriteEveryCtrlBlock(CoreContext& ctx);

// The extended configuration block of the sending cards, from effective
// display 0 with its board and display record 0.
void BuildExtConfigBlock(const CoreContext& ctx, uint8_t (&out)[kExtConfigSize]);

// Whether a save ends with the driver-register pair (BuildDriverRegPair)
// when the chip is that of effective display 0's first board record.
bool SavesRegisterPair(int icType);

// The raw block of two driver-register frames (bit 3 of word 1 set, then
// cleared) that follows a save for a chip SavesRegisterPair names, built from
// a copy of the card's display record at the rate of the card prepared last;
// answers its length.
int BuildDriverRegPair(const DisplayObject& display, const CCardRecASIC& card, uint8_t* out,
                       int capacity, float lastPreparedCardRate);

// Re-sends the timing bytes of the control data to every active card; the
// first failure is the result, the others are still sent.
int RunTimerTest(CoreContext& ctx);
