// The parameter groups of a receiving card in one table: how each group's
// broadcast decision is taken, how much of its block the decision compares,
// its data-write enable, its writer and saver, and the bytes the progress
// total counts for it. The write road, its byte count and the save road all
// walk this table; nothing else knows the list of groups.
#pragma once

#include <array>
#include <cstdint>

#include "core/base/LibrarySettings.h"
#include "core/blocks/CardBlockCache.h"
#include "core/protocol/FrameLayout.h"

class CCardRecASIC;
class DisplayObject;
struct RoadProgress;

enum class DecisionRule {
  CompareBlocks,  // the group's blocks of all active cards are compared
  CtrlData,       // never compared: per card unless the display allows one write
  ParamIndices,   // the cards' record indices are compared
};

// What a group's byte count depends on, for one card.
struct GroupSizeInput {
  int waveLength = 0;
  int nMaxPortCnt = 0;
  bool lightOrderFront = false;
};

// A group's writer or saver, building at timing (see CardBlockWriters.h).
using GroupWriter = int (*)(const CCardRecASIC& card, DisplayObject& display, AddressMode mode,
                            CardTiming& timing, RoadProgress* context);

struct GroupSpec {
  ParamGroup group;
  DecisionRule rule;
  int compareBytes;
  int LibrarySettings::*enable;  // null: no enable of its own
  // Written in a pass of its own after every other group.
  bool secondPass;
  GroupWriter write;  // to card RAM or PSRAM; null: not part of the write road
  GroupWriter save;   // to card flash; null: the save road has its own step
  int saveStep;       // position in the save road's order; -1: not saved per card
  int64_t (*bytes)(const GroupSizeInput& card, bool save);
};

inline constexpr int kParamGroupCount = 10;
// In the write road's order; the light order comes in its second pass.
extern const std::array<GroupSpec, kParamGroupCount> kParamGroups;

// The decisions, indexed by ParamGroup. Each is the address mode its writer
// uses: 1 a single write reaching the screen, 3 a write per card sent over
// every port of the card's sender, 0 a write per card to that card only.
using GroupDecisions = std::array<int, kParamGroupCount>;

int DecideGroup(DisplayObject& display, const GroupSpec& spec, CardBlockCache& cache);
GroupDecisions DecideGroups(DisplayObject& display, CardBlockCache& cache);

// True when the display's active cards share a single sender and a single
// net port of it; port is set to the net port of the last active card.
bool OnOnePort(const DisplayObject& display, int& port);

// The bytes the progress of a write (save false) or save of the display
// counts: each group once when its decision is 1, else once per card.
int64_t DisplayWriteSize(DisplayObject& display, bool save, CardBlockCache& cache);
