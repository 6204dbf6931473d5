// Per-display part of a write: short control blocks for all active cards,
// then each parameter group of those cards, sent either once as a screen
// broadcast or individually, whichever the group's decision picked.
#pragma once

#include <span>

#include "core/blocks/ParamGroups.h"

class DisplayObject;
class DisplayList;
struct RoadProgress;

// Wait after the short control data of a display's cards.
inline constexpr int kCtrlBlocksWaitMs = 100;
// The short control data: the head of the control block, RAM address 0.
inline constexpr int kShortCtrlDataSize = 19;

// Sends the leading kShortCtrlDataSize bytes of every active card's control
// block to its RAM bank 0, then waits. senderAllPorts widens the address to
// every port of the card's sending card. Returns on the first error.
// lastPreparedCardRate, here and in every function below that prepares
// cards, takes the rate of each card prepared (PrepareTiming).
int WriteCtrlBlocks(DisplayObject& display, bool senderAllPorts, const DisplayList& displays,
                    float& lastPreparedCardRate);

// In work modes 2 and 3, queries the first active card's port count and
// copies it into all display records; on a failed query nothing changes.
void DetectPortCount(DisplayObject& display);

// Keeps a block memo installed in the context while a display's groups are
// sent: the context's own when it has one, else one of its own. The
// context's previous memo is back on every path out.
class DisplayMemo {
 public:
  DisplayMemo(RoadProgress& context, float& lastPreparedCardRate);
  DisplayMemo(const DisplayMemo&) = delete;
  DisplayMemo& operator=(const DisplayMemo&) = delete;
  ~DisplayMemo();
  CardBlockCache& cache() { return *installed_; }

 private:
  RoadProgress& context_;
  CardBlockCache* saved_;
  CardBlockCache own_;
  CardBlockCache* installed_;
};

// Applies `which` (writer or saver) of each group to the active cards in
// grid order, at timing: if prepare is set, each card's preparation replaces
// it first; the writers may replace it too (see CardBlockWriters.h), and it
// is left as the last of them had it. Groups decided as one broadcast run
// only for the first active card. Returns the first error, or 0.
int RunCardGroups(DisplayObject& display, RoadProgress& context, const GroupDecisions& decisions,
                  std::span<const GroupSpec* const> groups, GroupWriter GroupSpec::*which,
                  CardTiming& timing, bool prepare, float& lastPreparedCardRate);

// Every parameter group of every active card: the decisions first, then the
// port count when the library decides it, then the first pass card by card
// and the second pass. 51 without an active card; else the first writer's
// failure, or 0. The blocks come from context's memo.
int WriteAllCardParams(DisplayObject& display, RoadProgress& context, float& lastPreparedCardRate);
