// The chain arithmetic on a plain card table, and its adapter over a display
// of the real core library.
#include <gtest/gtest.h>

#include "app/corelink/CardChain.h"
#include "app/corelink/DisplayRef.h"
#include "tests/app/EmulatedWrapperTest.h"

namespace {

struct Placed {
  int row, column, sending, port, id;
  // Defaults to true so that only the one non-member in the table has to spell it out.
  bool member = true;
};

// Row 0: chain (0, 0) with IDs 0..4 in columns 0..4; row 1: chain (0, 1)
// with IDs 0, 1, a card of chain (1, 0) with ID 7, and a non-member
// claiming chain (0, 0) with ID 9.
MemoryCardStore sample() {
  // Place (1, 4) gets no entry below and keeps the store's default, which is why each expected row
  // 1 further down ends in 0.
  MemoryCardStore store(2, 5);
  const Placed cards[] = {
      {0, 0, 0, 0, 0}, {0, 1, 0, 0, 1}, {0, 2, 0, 0, 2}, {0, 3, 0, 0, 3},        {0, 4, 0, 0, 4},
      {1, 0, 0, 1, 0}, {1, 1, 0, 1, 1}, {1, 2, 1, 0, 7}, {1, 3, 0, 0, 9, false},
  };
  // The store's card takes the member flag first, while Placed keeps it last.
  for (const Placed& p : cards) store.at(p.row, p.column) = {p.member, p.sending, p.port, p.id};
  return store;
}

TEST(CardChain, NextIdCountsOnlyMembersOfTheSameChain) {
  const MemoryCardStore store = sample();
  const struct {
    int sending, port, next;
  } cases[] = {
      {0, 0, 5},                        // the non-member's 9 does not count
      {0, 1, 2}, {1, 0, 8}, {1, 1, 0},  // an empty chain starts at 0
      {2, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(cardchain::nextId(store, c.sending, c.port), c.next) << c.sending << "_" << c.port;
  // A store without rows or columns must give the same 0 as an empty chain.
  EXPECT_EQ(cardchain::nextId(MemoryCardStore(0, 0), 0, 0), 0);
}

// The starting ID itself is included: from 2 the cards 2, 3 and 4 go. One past the last ID, 5
// here, removes nothing. The vectors are compared in order, so the places must also come in column
// order.
TEST(CardChain, MembersFromAnIdAreWhatATruncationRemoves) {
  const MemoryCardStore store = sample();
  const struct {
    int sending, port, fromId;
    std::vector<CardPlace> removed;
  } cases[] = {
      {0, 0, 2, {{0, 2}, {0, 3}, {0, 4}}},
      {0, 0, 0, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}},
      {0, 0, 5, {}},
      {0, 1, 1, {{1, 1}}},
      {1, 1, 0, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(cardchain::membersFrom(store, c.sending, c.port, c.fromId), c.removed)
        << c.sending << "_" << c.port << " from " << c.fromId;
}

// closeUp only renumbers; the removed card keeps its ID until the caller takes it out. Removing ID
// 1 from 0, 1, 2, 3, 4 lowers 2, 3 and 4 by one and gives 0, 1, 1, 2, 3. The 7 of another chain
// and the non-member's 9 stay as they are.
TEST(CardChain, CloseUpLowersEveryLaterMemberOfThatChainOnly) {
  const struct {
    const char* name;
    int sending, port, removedId;
    std::vector<CardPlace> moved;
    std::vector<int> row0, row1;  // IDs afterwards
  } cases[] = {
      {"a middle card", 0, 0, 1, {{0, 2}, {0, 3}, {0, 4}}, {0, 1, 1, 2, 3}, {0, 1, 7, 9, 0}},
      {"the first card",
       0,
       0,
       0,
       {{0, 1}, {0, 2}, {0, 3}, {0, 4}},
       {0, 0, 1, 2, 3},
       {0, 1, 7, 9, 0}},
      {"the last card", 0, 0, 4, {}, {0, 1, 2, 3, 4}, {0, 1, 7, 9, 0}},
      {"another port", 0, 1, 0, {{1, 1}}, {0, 1, 2, 3, 4}, {0, 0, 7, 9, 0}},
      {"no such chain", 3, 3, 0, {}, {0, 1, 2, 3, 4}, {0, 1, 7, 9, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // closeUp writes to the store, so each case starts from a fresh one.
    MemoryCardStore store = sample();
    EXPECT_EQ(cardchain::closeUp(store, c.sending, c.port, c.removedId), c.moved);
    std::vector<int> row0, row1;
    for (int j = 0; j < 5; ++j) {
      row0.push_back(store.id(0, j));
      row1.push_back(store.id(1, j));
    }
    EXPECT_EQ(row0, c.row0);
    EXPECT_EQ(row1, c.row1);
  }
}

// The separator keeps pairs apart that would otherwise run together, such as 1_12 and 11_2.
TEST(CardChain, KeyJoinsTheNumbersInDecimal) {
  EXPECT_EQ(cardchain::key(1, 2), "1_2");
  EXPECT_EQ(cardchain::key(12, 16), "12_16");
}

using DisplayCardChain = EmulatedWrapperTest;

// A grid chains only its active cards; a free list every card it holds.
TEST_F(DisplayCardChain, MembershipFollowsTheDisplayType) {
  DisplayRef ref;
  ref.setHandle(api.createDisplay());
  ref.setDisplayType(1);
  ref.setRevNumV(1);
  ref.setRevNumH(3);
  for (int j = 0; j < 3; ++j) {
    ref.revSetTransID(0, j, 1);
    ref.revSetNetport(0, j, 2);
    ref.revSetID(0, j, j);
  }
  ref.revEnterActive(0, 0);
  ref.revEnterActive(0, 1);
  ref.revEnterVirtual(0, 2);
  DisplayCardStore store(ref);
  // All three cards carry chain (1, 2), so counting the virtual one with ID 2 would give 3.
  EXPECT_EQ(cardchain::nextId(store, 1, 2), 2);
  EXPECT_EQ(cardchain::closeUp(store, 1, 2, 0), std::vector<CardPlace>({{0, 1}}));
  EXPECT_EQ(ref.revGetID(0, 1), 0);
  EXPECT_EQ(ref.revGetID(0, 2), 2);  // the virtual card is left alone

  // The same store is kept across the change of type, so it must ask the display at each call.
  // Setting the columns to 0 first empties the row, and the cards added next land at 0, 1 and 2.
  ref.setDisplayType(2);
  ref.setRevNumH(0);
  for (int id : {0, 1, 2}) {
    const int at = ref.revCardAdd();
    ref.revSetTransID(0, at, 0);
    ref.revSetNetport(0, at, 0);
    ref.revSetID(0, at, id);
  }
  // Precondition of the checks below: the listed cards are not active, so a store still using the
  // grid's rule would find no member and answer 0.
  ASSERT_FALSE(ref.revIsActive(0, 0));
  EXPECT_EQ(store.rowCount(), 1);
  EXPECT_EQ(cardchain::nextId(store, 0, 0), 3);
  EXPECT_EQ(cardchain::membersFrom(store, 0, 0, 1), std::vector<CardPlace>({{0, 1}, {0, 2}}));
}

}  // namespace
