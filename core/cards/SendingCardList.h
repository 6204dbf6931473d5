// The ordered list of the sending cards found by the scan (process-wide),
// the scan itself and the look-up by card id.
#pragma once

#include <memory>
#include <vector>

#include "core/cards/CardTransBase.h"

using SendingCardList = std::vector<std::unique_ptr<CCardTransBase>>;

// The list, in the order the scan created the cards.
SendingCardList& SendingCards();

// The first card whose id equals the low 8 bits of id, or null.
CCardTransBase* FindSendingCard(int id);

// Destroys every card and empties the list.
void ClearSendingCards();

// Asks ids 0..6 for their product information and makes one object per
// card; returns the list size. transferMode is 0 during the scan and
// afterwards 3 after a SoC-type card, else 0 when a type 129 or 130 card was
// found, else as before.
int ScanSendingCards();

// Replaces the list by one virtual SoC card (id 0, type 100) without any
// device traffic; clears writeAckEnabled and sets transferMode to 3.
void AddVirtualSocCard();
