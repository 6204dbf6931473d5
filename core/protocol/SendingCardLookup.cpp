/*
 * Holds the one lookup that frame addressing consults, at first a built-in one without cards; an
 * installed lookup is kept by pointer and must outlive its use.
 */
#include "core/protocol/SendingCardLookup.h"

namespace {

class NoSendingCards final : public SendingCardLookup {
 public:
  bool HasSendingCard(int) const override { return false; }
  int MapNetPort(int, int netPort) const override { return netPort; }
  int GetPortGroupBits(int, int) const override { return 0; }
};

const NoSendingCards g_none;
const SendingCardLookup* g_lookup = &g_none;

}  // namespace

void SetSendingCardLookup(const SendingCardLookup* lookup) { g_lookup = lookup ? lookup : &g_none; }

const SendingCardLookup& GetSendingCardLookup() { return *g_lookup; }
