/*
 * Builds a card's frame address from its own sender, port, address and screen.
 */
#include "core/cards/CardAddress.h"

FrameAddress CardFrameAddress(const CCardRecBase& card, AddressMode mode, bool read) {
  FrameAddress address;
  FillFrameAddress(address, card.transCardID, card.netPort, card.cardAddress, card.uScreenID, read,
                   mode);
  return address;
}
