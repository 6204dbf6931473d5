/*
 * Reads a card list in two stages. CardListGatherer walks the parsed text once and keeps the
 * numbers in flat entries, with the port entries of the cards together in one shared vector;
 * ApplyCards then stores them in the cards of a layout. The split lets a port table be read before
 * the card's port count is known. Input that does not fit is passed to Decline().
 */
#include "core/settings/OnDemandCards.h"

#include <algorithm>
#include <optional>

#include "core/cards/CardRecASIC.h"
#include "core/settings/OnDemandNumbers.h"
#include "core/settings/SettingsJson.h"

namespace on_demand {

namespace {

// The number keys in table order, then the port entries below the card's
// port count.
void ApplyCard(const GatheredCards::Entry& entry, const std::vector<PortEntry>& ports,
               CCardRecASIC& card) {
  const auto keys = CardJsonKeys();
  for (size_t k = 0; k < keys.size(); ++k) {
    // Bit k of present says that values[k] was read: keys 0 and 2 alone give binary 101. Only keys
    // with a set function get a bit, so the call needs no null check.
    if (entry.present & (1u << k)) keys[k].set(card, entry.values[k]);
  }
  if (!entry.portTable) return;
  const auto portKeys = PortJsonKeys();
  // portNum is read after the keys above were stored, so a change they make to it counts. With
  // portNum 4 and 6 entries, 4 are applied; a negative portNum applies none.
  const size_t count =
      std::min<size_t>(static_cast<size_t>(std::max<int>(card.portNum, 0)), entry.portCount);
  for (size_t p = 0; p < count; ++p) {
    const PortEntry& port = ports[entry.firstPort + p];
    // A wrong entry matters only below the count; past it, the loop never gets here.
    if (port.kind == PortEntry::Wrong) Decline();
    if (port.kind == PortEntry::Empty) continue;
    for (size_t k = 0; k < portKeys.size(); ++k) {
      if (port.present & (1u << k)) portKeys[k].set(card.tbl_port[p], port.values[k]);
    }
  }
}

}  // namespace

// A position in kCardNames or kPortNames also serves as the bit in present, the index into values
// and the index into the key table. The lists must therefore agree in length, order and spelling,
// or a number would reach another key's setter.
CardListGatherer::CardListGatherer() {
  const auto cardKeys = CardJsonKeys();
  const auto portKeys = PortJsonKeys();
  // The key names are matched against the tables the JsonCpp road reads.
  if (cardKeys.size() != kCardNames.size() || portKeys.size() != kPortNames.size()) Decline();
  for (size_t i = 0; i < kCardNames.size(); ++i) {
    if (kCardNames[i] != cardKeys[i].key) Decline();
  }
  for (size_t i = 0; i < kPortNames.size(); ++i) {
    if (kPortNames[i] != portKeys[i].key) Decline();
  }
}

void CardListGatherer::Gather(od::value cards, GatheredCards& gathered) {
  switch (HolderOf(cards)) {
    case Holder::Empty:
      return;
    case Holder::Object:
      IsEmptyContainer(cards, od::json_type::object);
      return;
    case Holder::Array:
      break;
  }
  for (auto item : Take(cards.get_array())) {
    od::value entry = Take(std::move(item));
    // An entry is added even for null, because its index later decides which card it belongs to.
    GatheredCards::Entry& card = gathered.entries.emplace_back();
    switch (Take(entry.type())) {
      case od::json_type::null:
        // type() judges by the first character alone, so the whole literal is checked here.
        if (!Take(entry.is_null())) Decline();
        break;
      case od::json_type::object: {
        card.kind = GatheredCards::Entry::Card;
        od::object obj = Take(entry.get_object());
        GatherCard(obj, card, gathered.ports);
        break;
      }
      case od::json_type::array:
        // An empty array leaves the entry's kind as it was; a single element is enough to make it
        // Odd.
        for (auto e : Take(entry.get_array())) {
          Skim(Take(std::move(e)), 7);
          card.kind = GatheredCards::Entry::Odd;
        }
        break;
      default:
        Skim(entry, 6);
        card.kind = GatheredCards::Entry::Odd;
        break;
    }
  }
}

void CardListGatherer::GatherCard(od::object& obj, GatheredCards::Entry& card,
                                  std::vector<PortEntry>& ports) {
  cardKeys_.Start();
  for (auto member : obj) {
    od::field field = Take(std::move(member));
    const int k = cardKeys_.Match(field.key().raw());
    if (k == kPortTableKey) {
      // Of a table given twice the last stays.
      card.firstPort = static_cast<uint32_t>(ports.size());
      // The start is noted before the entries are appended, and the count is the growth: with 10
      // ports already held, a table of 4 gives firstPort 10 and portCount 4. Entries of an earlier
      // duplicate table stay in the vector but are no longer referred to.
      card.portTable = ReadPortEntries(field.value(), ports);
      card.portCount = static_cast<uint32_t>(ports.size() - card.firstPort);
    } else if (k >= 0 && CardJsonKeys()[k].set) {
      if (const std::optional<int64_t> v = Integer(field.value())) {
        card.values[k] = *v;
        card.present |= static_cast<uint16_t>(1u << k);
      } else {
        // An empty value clears the bit, so when a key is given as 5 and then as null, the last
        // one wins and the card keeps its own number.
        card.present &= static_cast<uint16_t>(~(1u << k));
      }
    } else {
      Skim(field.value(), 6);
    }
  }
}

// Returns true only for an array with at least one item; otherwise the card's ports are left
// alone.
bool CardListGatherer::ReadPortEntries(od::value table, std::vector<PortEntry>& ports) {
  switch (HolderOf(table)) {
    case Holder::Empty:
      return false;
    case Holder::Object:
      IsEmptyContainer(table, od::json_type::object);
      return false;
    case Holder::Array:
      break;
  }
  bool any = false;
  size_t held = 0;
  for (auto item : Take(table.get_array())) {
    od::value v = Take(std::move(item));
    any = true;
    // Items past kMaxCardPorts are read over but not stored, which also bounds the index into
    // tbl_port.
    if (held >= static_cast<size_t>(kMaxCardPorts)) {
      Skim(v, 8);
      continue;
    }
    ++held;
    PortEntry& entry = ports.emplace_back();
    const od::json_type type = Take(v.type());
    if (type == od::json_type::null) {
      if (!Take(v.is_null())) Decline();
    } else if (type == od::json_type::object) {
      entry.kind = PortEntry::Values;
      portKeys_.Start();
      for (auto member : Take(v.get_object())) {
        od::field field = Take(std::move(member));
        const int k = portKeys_.Match(field.key().raw());
        if (k < 0) {
          Skim(field.value(), 9);
        } else if (const std::optional<int64_t> n = Integer(field.value())) {
          entry.values[k] = *n;
          entry.present |= static_cast<uint8_t>(1u << k);
        } else {
          entry.present &= static_cast<uint8_t>(~(1u << k));
        }
      }
    } else if (type == od::json_type::array) {
      // [] is an empty entry; an array with entries is not a port.
      bool entries = false;
      for (auto e : Take(v.get_array())) {
        Skim(Take(std::move(e)), 9);
        entries = true;
      }
      if (entries) entry.kind = PortEntry::Wrong;
    } else {
      Skim(v, 8);
      entry.kind = PortEntry::Wrong;
    }
  }
  return any;
}

void ApplyCards(const GatheredCards& gathered, const CardRowList& layout) {
  const int columns = layout.columns();
  // Without columns there is no place for an entry, and the division below would be by zero.
  if (columns == 0) return;
  for (size_t i = 0; i < gathered.entries.size(); ++i) {
    // The list runs row by row: with 4 columns, entry 6 goes to row 1, column 2. Where the layout
    // has no card the entry is ignored, even an Odd one.
    CCardRecASIC* card = layout.at(static_cast<int>(i / columns), static_cast<int>(i % columns));
    if (!card) continue;
    const GatheredCards::Entry& entry = gathered.entries[i];
    if (entry.kind == GatheredCards::Entry::Odd) Decline();
    if (entry.kind == GatheredCards::Entry::Card) ApplyCard(entry, gathered.ports, *card);
  }
}

}  // namespace on_demand
