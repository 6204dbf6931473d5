#include "core/cards/SendingCardList.h"

#include "core/base/Clock.h"
#include "core/base/LibrarySettings.h"
#include "core/base/LibraryState.h"
#include "core/cards/SendingCardFactory.h"
#include "core/cards/SendingCardTypes.h"
#include "core/protocol/FixedCommands.h"
#include "core/protocol/SendingCardLookup.h"

namespace {

constexpr int kMaxSendingCards = 7;
constexpr int kMaxSubSenders = 6;
constexpr uint32_t kFirstProbeWaitMs = 2000;
constexpr uint8_t kProbeFpga = 0x81;  // read flag, object 1
constexpr uint8_t kProbeSoc = 0x88;   // read flag, object 8

SendingCardList g_cards;

// Frame addressing asks the list for the wire net port and port group.
class ListLookup final : public SendingCardLookup {
 public:
  bool HasSendingCard(int sendingCard) const override {
    return FindSendingCard(sendingCard) != nullptr;
  }
  int MapNetPort(int sendingCard, int netPort) const override {
    return FindSendingCard(sendingCard)->MapNetPort(netPort);
  }
  int GetPortGroupBits(int sendingCard, int netPort) const override {
    return FindSendingCard(sendingCard)->GetPortGroupBits(netPort);
  }
};

const ListLookup g_lookup;

void ResetList() { g_cards.clear(); }
const bool g_registered = RegisterStateReset(ResetList);

int ProbeProductInfo(uint8_t objectByte, int id, uint8_t* info) {
  return ReadProductInfo(FrameAddress::Make(objectByte, static_cast<uint8_t>(id), 0, 0), info);
}

// The first sub-sender (1..6) that does not answer, 7 when all do. Sub-
// senders answer on their master's id with their number in the port group.
int ProbeSubSenders(int id) {
  for (int sub = 1; sub <= kMaxSubSenders; ++sub) {
    uint8_t info[256] = {};
    if (ProbeProductInfo(static_cast<uint8_t>(sub << 4 | kProbeFpga), id, info) != 0) return sub;
  }
  return kMaxSubSenders + 1;
}

int CardCount() { return static_cast<int>(g_cards.size()); }

// The scan runs with transferMode 0. However it ends, an exception included,
// the destructor writes back finalMode: the mode found before the scan unless
// the scan has settled on another.
class TransferModeRestorer {
 public:
  explicit TransferModeRestorer(uint8_t& mode) : finalMode(mode), mode_(mode) { mode_ = 0; }
  TransferModeRestorer(const TransferModeRestorer&) = delete;
  TransferModeRestorer& operator=(const TransferModeRestorer&) = delete;
  ~TransferModeRestorer() { mode_ = finalMode; }

  uint8_t finalMode;

 private:
  uint8_t& mode_;
};

}  // namespace

SendingCardList& SendingCards() {
  (void)g_registered;
  SetSendingCardLookup(&g_lookup);
  return g_cards;
}

CCardTransBase* FindSendingCard(int id) {
  const uint8_t wanted = static_cast<uint8_t>(id);
  for (const auto& card : g_cards) {
    if (card->id == wanted) return card.get();
  }
  return nullptr;
}

void ClearSendingCards() { SendingCards().clear(); }

int ScanSendingCards() {
  TransferModeRestorer transferMode(Settings().transferMode);
  bool realtimeSenderFound = false;
  ClearSendingCards();

  for (int id = 0; id < kMaxSendingCards; ++id) {
    uint8_t info[256] = {};
    int result = ProbeProductInfo(kProbeFpga, id, info);
    if (result != 0 && id == 0) {
      Clock& clock = GetClock();
      WaitSinceMs(clock.NowMs(), kFirstProbeWaitMs);
    }
    if (result != 0) result = ProbeProductInfo(kProbeFpga, id, info);
    if (result != 0) result = ProbeProductInfo(kProbeSoc, id, info);
    if (result != 0) break;

    int32_t type = SenderTypeFromProductName(reinterpret_cast<const char*>(info));
    if (type == 0) break;
    const SendingCardClass cls = SenderClassOfType(type);
    if (cls == SendingCardClass::P4N1XBySubSenders) {
      type = ProbeSubSenders(id) == 2 ? kSenderP4N15 : kSenderP4N17;
    } else if (cls == SendingCardClass::TovaniBySubSenders) {
      type = ProbeSubSenders(id) == 2 ? kSenderTovani8 : kSenderTovani4;
    }
    const SendingCardMaker maker = SendingCardMakerOf(cls);
    if (!maker) break;
    std::unique_ptr<CCardTransBase> card = maker(type, static_cast<uint8_t>(id));
    if (type == kSenderR9 || type == kSenderW2M) realtimeSenderFound = true;
    card->Init();
    g_cards.push_back(std::move(card));
    if (cls == SendingCardClass::Soc || cls == SendingCardClass::VtC3tv) {
      transferMode.finalMode = 3;
      return CardCount();
    }
  }
  if (realtimeSenderFound) transferMode.finalMode = 0;
  return CardCount();
}

void AddVirtualSocCard() {
  ClearSendingCards();
  const SendingCardMaker maker = SendingCardMakerOf(SendingCardClass::Soc);
  // Without the SoC class the virtual card is a base card of the SoC type:
  // in transfer mode 3 its own frames are dropped in any case.
  g_cards.push_back(maker ? maker(kSenderSoc, 0) : std::make_unique<CCardTransBase>(kSenderSoc, 0));
  Settings().writeAckEnabled = 0;
  Settings().transferMode = 3;
}
