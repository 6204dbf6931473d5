// The frame address of a receiving card for one of the broadcast modes.
#pragma once

#include "core/cards/CardRecBase.h"
#include "core/protocol/FrameLayout.h"

FrameAddress CardFrameAddress(const CCardRecBase& card, AddressMode mode, bool read);
