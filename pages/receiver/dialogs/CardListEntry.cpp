/*
 * Packs the four numbers that address a receiving card into one 32-bit int and unpacks them again.
 */
#include "pages/receiver/dialogs/CardListEntry.h"

#include <QCoreApplication>

namespace {

bool fitsByte(int value) { return value >= 0 && value <= 0xFF; }

}  // namespace

std::optional<int32_t> encodeCardListEntry(const CardListFields& fields) {
  if (!fitsByte(fields.sendingCard) || !fitsByte(fields.port) || !fitsByte(fields.displayIndex) ||
      !fitsByte(fields.receivingCard))
    return std::nullopt;
  // Sending card 1, port 2, display 0 and receiving card 5 give 0x01020005. The casts come before
  // the shifts so that a sending card of 128 or more can fill the top bit.
  const uint32_t entry = uint32_t(fields.sendingCard) << 24 | uint32_t(fields.port) << 16 |
                         uint32_t(fields.displayIndex) << 8 | uint32_t(fields.receivingCard);
  return static_cast<int32_t>(entry);
}

CardListFields decodeCardListEntry(int32_t entry) {
  // Such an entry is negative as an int, hence the unsigned shifts.
  const auto bits = static_cast<uint32_t>(entry);
  return {int(bits >> 24 & 0xFF), int(bits >> 16 & 0xFF), int(bits >> 8 & 0xFF), int(bits & 0xFF)};
}

QString cardListRefusalText() {
  return QCoreApplication::translate(
      "CardListEntry",
      "This receiving card cannot be put in a card list: sending card, port and receiving card "
      "numbers go up to 256.");
}
