// Which constructor the scan uses for each sending-card class. A class whose
// code is not part of the library has none: the scan treats its type as a
// type without a class.
#pragma once

#include <cstdint>
#include <memory>

#include "core/cards/CardTransBase.h"
#include "core/cards/SendingCardTypes.h"

using SendingCardMaker = std::unique_ptr<CCardTransBase> (*)(int32_t type, uint8_t id);

// The constructor of a class, or null.
SendingCardMaker SendingCardMakerOf(SendingCardClass cls);

// Installs a constructor for a class and returns the one it replaces. The
// library's own table comes back with ResetLibraryState.
SendingCardMaker ReplaceSendingCardMaker(SendingCardClass cls, SendingCardMaker maker);
