/*
 * Keeps one table, indexed by sender class, of functions that build the matching card object.
 * Lookup and replacement work on the same process-wide table, so a replacement holds for later
 * lookups until the registered reset puts the library's entries back.
 */
#include "core/cards/SendingCardFactory.h"

#include <array>

#include "core/base/LibraryState.h"
#include "core/cards/CardTransEasy.h"
#include "core/cards/CardTransGeneral.h"
#include "core/cards/CardTransP4N1X.h"
#include "core/cards/CardTransProcessor.h"
#include "core/cards/CardTransQMV.h"
#include "core/cards/CardTransSoc.h"
#include "core/cards/CardTransTovani.h"

namespace {

template <typename Card>
std::unique_ptr<CCardTransBase> Make(int32_t type, uint8_t id) {
  return std::make_unique<Card>(type, id);
}

// The table is sized by VtC3tv, so that has to stay the highest class value; a greater one would
// index past the end.
constexpr size_t kClassCount = static_cast<size_t>(SendingCardClass::VtC3tv) + 1;
using MakerTable = std::array<SendingCardMaker, kClassCount>;

MakerTable LibraryMakers() {
  // Value initialisation leaves null in the slots not assigned below, and the scan stops at a card
  // whose class has none.
  MakerTable table{};
  table[static_cast<size_t>(SendingCardClass::General)] = &Make<CCardTransGeneral>;
  table[static_cast<size_t>(SendingCardClass::Easy)] = &Make<CCardTransEasy>;
  table[static_cast<size_t>(SendingCardClass::Processor)] = &Make<CCardTransProcessor>;
  table[static_cast<size_t>(SendingCardClass::Qmv)] = &Make<CCardTransQMV>;
  table[static_cast<size_t>(SendingCardClass::P4N1X)] = &Make<CCardTrans_P4N1X>;
  table[static_cast<size_t>(SendingCardClass::P4N1XBySubSenders)] = &Make<CCardTrans_P4N1X>;
  table[static_cast<size_t>(SendingCardClass::TovaniBySubSenders)] = &Make<CCardTransTovani>;
  table[static_cast<size_t>(SendingCardClass::Soc)] = &Make<CCardTransSoc>;
  table[static_cast<size_t>(SendingCardClass::VtC3tv)] = &Make<CCardTransVT_C3TV>;
  return table;
}

MakerTable g_makers = LibraryMakers();

void ResetMakers() { g_makers = LibraryMakers(); }
const bool g_registered = RegisterStateReset(ResetMakers);

}  // namespace

SendingCardMaker SendingCardMakerOf(SendingCardClass cls) {
  (void)g_registered;
  return g_makers[static_cast<size_t>(cls)];
}

// Passing the returned maker back in undoes the replacement; a null maker leaves the class without
// a constructor.
SendingCardMaker ReplaceSendingCardMaker(SendingCardClass cls, SendingCardMaker maker) {
  SendingCardMaker& slot = g_makers[static_cast<size_t>(cls)];
  SendingCardMaker previous = slot;
  slot = maker;
  return previous;
}
