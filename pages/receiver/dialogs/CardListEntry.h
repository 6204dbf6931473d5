// A card-list entry names one receiving card in a 32-bit int: the sending
// card in bits 31-24, the net port in 23-16, the display in 15-8 and the
// card's place on its port chain in 7-0, all 0-based. Every list of cards
// the program hands the core library is made of these, and this is the one
// place that builds them.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

struct CardListFields {
  int sendingCard = 0;    // 0-based
  int port = 0;           // 0-based
  int displayIndex = 0;   // 0-based
  int receivingCard = 0;  // 0-based
};

// A field holds 8 bits, so only 0..255 fits. A card with any field outside
// that range gets no entry at all: a truncated one would address another
// card of the same chain.
std::optional<int32_t> encodeCardListEntry(const CardListFields& fields);
CardListFields decodeCardListEntry(int32_t entry);

// The notice shown when a card cannot be listed.
QString cardListRefusalText();
