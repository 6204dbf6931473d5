#include "core/cards/SendingCardFactory.h"

#include <array>

#include "core/base/LibraryState.h"
#include "core/cards/CardTransEasy.h"
#include "core/cards/CardTransGeneral.h"

namespace {

template <typename Card>
std::unique_ptr<CCardTransBase> Make(int32_t type, uint8_t id) {
  return std::make_unique<Card>(type, id);
}

constexpr size_t kClassCount = static_cast<size_t>(SendingCardClass::VtC3tv) + 1;
using MakerTable = std::array<SendingCardMaker, kClassCount>;

MakerTable LibraryMakers() {
  MakerTable table{};
  table[static_cast<size_t>(SendingCardClass::General)] = &Make<CCardTransGeneral>;
  table[static_cast<size_t>(SendingCardClass::Easy)] = &Make<CCardTransEasy>;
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

SendingCardMaker ReplaceSendingCardMaker(SendingCardClass cls, SendingCardMaker maker) {
  SendingCardMaker& slot = g_makers[static_cast<size_t>(cls)];
  SendingCardMaker previous = slot;
  slot = maker;
  return previous;
}
