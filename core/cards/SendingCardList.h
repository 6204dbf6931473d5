// Process-wide list of scanned sending cards, in scan order, plus the scan
// that fills it and a find-by-id.
#pragma once

#include <memory>
#include <vector>

#include "core/cards/CardTransBase.h"

using SendingCardList = std::vector<std::unique_ptr<CCardTransBase>>;

// The list, in the order the scan created the cards.
SendingCardList& SendingCards();

// Looks a card up by id, compared as one byte; null when no card has it.
CCardTransBase* FindSendingCard(int id);

// Destroys every card and empties the list.
void ClearSendingCards();

// Probes sender ids 0 to 6 in turn, building an object for every card that
// names a model with a class, and answers how many the list holds. While it
// probes, transferMode is 0; it ends as 3 when a SoC-type card stops the scan,
// as 0 when a real-time sender (type 129 or 130) answered, and otherwise at
// its old value, also when the scan throws.
int ScanSendingCards();

// Empties the list and puts in a single virtual SoC card (id 0, type 100)
// without sending a frame; afterwards writeAckEnabled is 0, transferMode 3.
void AddVirtualSocCard();
