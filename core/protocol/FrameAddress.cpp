/*
 * Translates a logical target into the object, sender, screen and card bytes of a frame address.
 * The last three start as 0xFF and a mode replaces just those it narrows down; the object byte
 * combines read flag, port group and receiving-card code.
 */
#include "core/protocol/FrameLayout.h"
#include "core/protocol/SendingCardLookup.h"

void FillFrameAddress(FrameAddress& address, uint8_t sendingCard, int netPort, uint8_t cardAddress,
                      uint8_t screen, bool read, AddressMode mode) {
  uint8_t object = static_cast<uint8_t>((read ? kReadFlag : 0) |
                                        static_cast<uint8_t>(FrameObject::ReceivingCard));
  uint8_t sender = 0xFF;
  uint8_t screenByte = 0xFF;
  uint8_t card = 0xFF;
  switch (mode) {
    case AddressMode::OneCard: {
      const SendingCardLookup& cards = GetSendingCardLookup();
      int mapped = netPort;
      int group = 0;
      if (cards.HasSendingCard(sendingCard)) {
        mapped = cards.MapNetPort(sendingCard, netPort);
        group = cards.GetPortGroupBits(sendingCard, netPort);
      }
      object = static_cast<uint8_t>(object | (group & 7) << 4);
      // The wire port is split: its low four bits go into this byte, the next two into the top of
      // the screen byte. Port 0x12 on sending card 1, screen 5, gives 0x21 and 0x45.
      sender = static_cast<uint8_t>((mapped & 0x0F) << 4 | (sendingCard & 0x0F));
      screenByte = static_cast<uint8_t>(((mapped >> 4) & 3) << 6 | (screen & 0x3F));
      card = cardAddress;
      break;
    }
    case AddressMode::OneScreen:
      object |= 0x70;
      screenByte = static_cast<uint8_t>(0xC0 | (screen & 0x3F));
      break;
    case AddressMode::AllCards:
      object |= 0x70;
      break;
    case AddressMode::SenderAllPorts:
      object |= 0x70;
      // No mask is needed here: bits of sendingCard above the low four fall on ones already set.
      sender = static_cast<uint8_t>(0xF0 | sendingCard);
      screenByte = static_cast<uint8_t>(0xC0 | (screen & 0x3F));
      card = cardAddress;
      break;
  }
  address.bytes[2] = object;
  address.bytes[3] = sender;
  address.bytes[4] = screenByte;
  address.bytes[5] = card;
}
