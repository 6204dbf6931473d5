// What frame addressing needs to know about the sending-card list: for the
// first card with a given id, the net port it puts on the wire and its port
// group. The sending-card classes serve it; until they register, no card is
// known and addressing uses the caller's net port with port group 0.
#pragma once

class SendingCardLookup {
 public:
  virtual ~SendingCardLookup() = default;
  // True when the sending-card list holds a card with this id.
  virtual bool HasSendingCard(int sendingCard) const = 0;
  // Translates a logical net port into the one used on the wire, using the
  // first card with that id. Callers check HasSendingCard beforehand.
  virtual int MapNetPort(int sendingCard, int netPort) const = 0;
  // Port-group bits (0-2) for a logical net port, from the first card with
  // that id. Callers check HasSendingCard beforehand.
  virtual int GetPortGroupBits(int sendingCard, int netPort) const = 0;
};

// Installs the lookup (not owned); null restores "no card". This is a binding
// between modules, not library state: ResetLibraryState leaves it in place,
// and the provider resets its own list.
void SetSendingCardLookup(const SendingCardLookup* lookup);

// The lookup in force; never null (a lookup that knows no card by default).
const SendingCardLookup& GetSendingCardLookup();
