// The cards a Send or a Group Swap is aimed at, as the user picked them: one
// value that goes with the call, so no addressing lingers in a service
// between commands.
#pragma once

#include <cstdint>
#include <vector>

struct SendTarget {
  int sendType = 0;  // 0 all cards, 1 one screen, 2 a list of cards
  int selector = 0;  // which cards of the screen, for send type 1
  int displayIndex = 0;
  uint8_t resetCoordinates = 0;
  // One packed word a card, a byte each from the top: the sending card, the
  // net port, the display index and the card, all but the display index as
  // their numbers less one.
  std::vector<int32_t> cards;
  // The write to every card without addressing, in place of the addressed one.
  bool plainWrite = false;

  const int32_t* cardList() const { return cards.empty() ? nullptr : cards.data(); }
  int cardCount() const { return static_cast<int>(cards.size()); }
};
