// The card lists of the screen file's fast road: gathered from the text,
// then set on the cards once the display's head has sized the layouts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/model/DisplayObject.h"
#include "core/settings/OnDemandValues.h"

namespace on_demand {

inline constexpr std::array<std::string_view, 12> kCardNames = {
    "state",           "ID",        "left",    "top",         "widthUser",
    "heightUser",      "uScreenID", "netPort", "transCardID", "uBoardParamIndex",
    "uDispParamIndex", "portNum",
};
inline constexpr std::array<std::string_view, 5> kPortNames = {"x", "y", "width", "height",
                                                               "portNo"};
// The keys a card may hold: its number keys, then its port table.
inline constexpr std::array<std::string_view, kCardNames.size() + 1> kCardKeys = [] {
  std::array<std::string_view, kCardNames.size() + 1> keys{};
  for (size_t i = 0; i < kCardNames.size(); ++i) keys[i] = kCardNames[i];
  keys[kCardNames.size()] = "tbl_port";
  return keys;
}();
inline constexpr int kPortTableKey = static_cast<int>(kCardNames.size());

// One entry of a card's port table, held until the card's port count is
// known: the count may follow the table.
struct PortEntry {
  enum Kind : uint8_t { Empty, Values, Wrong } kind = Empty;
  uint8_t present = 0;  // bit k: values[k] was given
  std::array<int64_t, kPortNames.size()> values{};
};

// A card list as the text gave it, held until the display's head, which
// may follow the list, has sized the layout the entries fill.
struct GatheredCards {
  struct Entry {
    // Odd: an entry that is neither empty nor an object; refused should it
    // land on a card.
    enum Kind : uint8_t { Empty, Odd, Card } kind = Empty;
    bool portTable = false;
    uint16_t present = 0;  // bit k: values[k] was given
    uint32_t firstPort = 0, portCount = 0;
    std::array<int64_t, kCardNames.size()> values{};
  };
  std::vector<Entry> entries;
  std::vector<PortEntry> ports;

  void Clear() {
    entries.clear();
    ports.clear();
  }
};

// Gathers card lists, matching the keys of each card and port entry.
class CardListGatherer {
 public:
  CardListGatherer();

  // Holds the entries of a card list: their number keys and port entries.
  void Gather(od::value cards, GatheredCards& gathered);

 private:
  void GatherCard(od::object& obj, GatheredCards::Entry& card, std::vector<PortEntry>& ports);
  // Adds the entries of "tbl_port" that a port count can reach to ports;
  // false when the table is empty.
  bool ReadPortEntries(od::value table, std::vector<PortEntry>& ports);

  KeyMatcher<kCardKeys.size()> cardKeys_{kCardKeys};
  KeyMatcher<kPortNames.size()> portKeys_{kPortNames};
};

// Entry i fills row i / n, column i % n, n the cards row 0 holds; entries
// beyond the layout are left out.
void ApplyCards(const GatheredCards& gathered, const CardRowList& layout);

}  // namespace on_demand
