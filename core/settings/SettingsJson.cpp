/*
 * Converts boards, display records, gamma tables, cards and ports between JsonCpp trees and the
 * model. Boards, display records and gamma tables are read by shared record readers through the
 * TreeRecord adapter, while cards and ports go through key tables that pair each key with access
 * to a member. The card and port tables are also handed out as spans, so other writers can use the
 * same keys. A card's port count has to be read before its ports, because it sizes the table they
 * go into.
 */
#include "core/settings/SettingsJson.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/base/LibrarySettings.h"
#include "core/settings/JsonKeys.h"
#include "core/settings/RecordFields.h"
#include "core/settings/RecordReading.h"

namespace {

constexpr const char* kPortTableKey = "tbl_port";

// A record's values in JsonCpp's tree, for the shared record readers.
class TreeRecord {
 public:
  // Keeps a reference only, so the JSON object must outlive the adapter; the readers below pass it
  // as a temporary for one call.
  explicit TreeRecord(const Json::Value& obj) : obj_(obj) {}

  bool Integer(RecordKey key, int64_t& out) const {
    return ReadJsonMemberInteger(obj_, key.name, out);
  }

  bool Real(RecordKey key, double& out) const {
    const Json::Value& v = JsonMember(obj_, key.name);
    // False means the member holds no value, and out keeps what it had; a value of the wrong type
    // throws instead.
    if (IsEmptyJson(v)) return false;
    if (!v.isNumeric()) throw FileFormatError(std::string("not a number: ") + key.name);
    out = v.asDouble();
    return true;
  }

  template <typename Fn>
  bool Entries(RecordKey key, size_t limit, Fn&& fn) const {
    const Json::Value& v = JsonMember(obj_, key.name);
    if (IsEmptyJson(v)) return false;
    RequireArray(v, key.name);
    ForEachEntry(v, static_cast<Json::ArrayIndex>(limit),
                 [&](Json::ArrayIndex i, const Json::Value& entry) {
                   // A null entry is skipped but keeps its place: [5, null, 7] gives fn(0, 5) and
                   // fn(2, 7), leaving entry 1 as it was.
                   if (!entry.isNull()) fn(size_t{i}, JsonInteger(entry, key.name));
                 });
    return true;
  }

 private:
  const Json::Value& obj_;
};

// The field's signedness picks the JsonCpp type. Put through Json::Int, an unsigned 4000000000
// would be saved as -294967296. Both casts keep 32 bits, so a wider field would need another type
// here.
Json::Value FieldJson(const void* record, const RecordField& field) {
  const auto one = [&](int i) {
    const int64_t v = GetFieldValue(record, field, i);
    return FieldTypeSigned(field.type) ? Json::Value(static_cast<Json::Int>(v))
                                       : Json::Value(static_cast<Json::UInt>(v));
  };
  if (field.count == 1) return one(0);
  Json::Value array(Json::arrayValue);
  for (int i = 0; i < field.count; ++i) array.append(one(i));
  return array;
}

Json::Value RecordJson(const void* record, std::span<const RecordField> fields) {
  Json::Value obj(Json::objectValue);
  for (const RecordField& field : fields) {
    if (field.rule != FieldRule::NotInFile)
      AddStaticMember(obj, field.key, FieldJson(record, field));
  }
  return obj;
}

// The setter of "portNum" in kCardKeys. It calls ResizePortTable instead of assigning the member,
// so that the table has its size before ReadPortTableJson fills it.
void ResizePorts(CCardRecASIC& card, int64_t v) {
  // The count is held within 0..128 before any entry is read.
  card.ResizePortTable(static_cast<int16_t>(v));
}

// The member's name becomes the key in the file, so renaming a member listed through this macro
// changes the file format.
#define CARD_KEY(member) MemberKey<CCardRecASIC, &CCardRecASIC::member>(#member)
// The keys of a card, read in this order: portNum comes last because it
// sizes the port table that "tbl_port" fills. The state comes first: an
// empty slot is saved as its state alone.
const JsonKey<CCardRecASIC> kCardKeys[] = {
    // Stored as a byte: higher bits of the state are not saved.
    MemberKey<CCardRecASIC, &CCardRecASIC::state, uint8_t>("state"),
    CARD_KEY(ID),
    CARD_KEY(left),
    CARD_KEY(top),
    CARD_KEY(widthUser),
    CARD_KEY(heightUser),
    // The screen number follows the display a card is loaded into.
    WrittenOnlyKey<CCardRecASIC, &CCardRecASIC::uScreenID>("uScreenID"),
    CARD_KEY(netPort),
    CARD_KEY(transCardID),
    CARD_KEY(uBoardParamIndex),
    CARD_KEY(uDispParamIndex),
    {"portNum", &GetMember<CCardRecASIC, &CCardRecASIC::portNum>, &ResizePorts},
};
// Bound by position: "state" must stay the first entry of kCardKeys, or empty slots would be saved
// under another key.
const JsonKey<CCardRecASIC>& kCardState = kCardKeys[0];
#undef CARD_KEY
// Leaves out "tbl_port", which is no plain member value; ReadCard and WriteCard handle it after
// the table. The definition has to follow kCardKeys, since objects in one source file are
// initialised in order.
const KeyTable<CCardRecASIC> kCardTable(kCardKeys);

// As with CARD_KEY, the member's name is the key in the file.
#define PORT_KEY(member) MemberKey<StructPortRect, &StructPortRect::member>(#member)
const JsonKey<StructPortRect> kPortKeys[] = {
    PORT_KEY(x), PORT_KEY(y), PORT_KEY(width), PORT_KEY(height), PORT_KEY(portNo),
};
#undef PORT_KEY
const KeyTable<StructPortRect> kPortTable(kPortKeys);

void ReadCard(const Json::Value& obj, CCardRecASIC& card) {
  kCardTable.Read(obj, card);
  ReadPortTableJson(JsonMember(obj, kPortTableKey), card);
}

// Must keep the same short form for empty slots as the stream writer, so that both give the same
// document.
Json::Value WriteCard(const CCardRecASIC& card) {
  if (card.state == kCardInit) {
    Json::Value obj(Json::objectValue);
    WriteKey(obj, kCardState, card);
    return obj;
  }
  Json::Value obj = kCardTable.Write(card);
  AddStaticMember(obj, kPortTableKey, WritePortTableJson(card));
  return obj;
}

}  // namespace

// The span refers to a static array and stays valid while the program runs. An entry's position
// serves the stream writer as its slot.
std::span<const JsonKey<CCardRecASIC>> CardJsonKeys() { return kCardKeys; }
std::span<const JsonKey<StructPortRect>> PortJsonKeys() { return kPortKeys; }

void ReadBoardParamJson(const Json::Value& obj, StructBoardParam& board) {
  RequireObject(obj, "boardParam");
  ReadBoardParamFrom(TreeRecord(obj), board);
}

Json::Value WriteBoardParamJson(const StructBoardParam& board) {
  return RecordJson(&board, BoardParamFields());
}

// Takes frame as well, because the frame settings are stored inside each display record and not
// once per file.
void ReadDispParamJson(const Json::Value& obj, StructDispParam& disp, FileFrameSettings& frame) {
  RequireObject(obj, "dispParam");
  ReadDispParamFrom(TreeRecord(obj), disp, frame);
}

Json::Value WriteDispParamJson(const StructDispParam& disp, const FileFrameSettings& frame) {
  Json::Value obj = RecordJson(&disp, DispParamFields());
  // The cast makes the value a JsonCpp real whatever type the setting has.
  StaticMember(obj, "nSrcFrameRate") = static_cast<double>(frame.srcFrameRate);
  StaticMember(obj, "isLightProcFront") = frame.lightOrderProcFront;
  return obj;
}

void ReadGammaInfoJson(const Json::Value& obj, StructGammaInfo& gamma) {
  RequireObject(obj, "gammaInfo");
  ReadGammaInfoFrom(TreeRecord(obj), gamma);
}

Json::Value WriteGammaInfoJson(const StructGammaInfo& gamma) {
  Json::Value obj(Json::objectValue);
  StaticMember(obj, "uGamma") = gamma.uGamma;
  StaticMember(obj, "uGammaCount") = gamma.uGammaCount;
  StaticMember(obj, "uGammaType") = gamma.uGammaType;
  // Caps the entries taken from each table, but not the count saved above. The R, G, B order below
  // has no effect on the file, as a JsonCpp object sorts its keys.
  const int n = std::min<int>(gamma.uGammaCount, kMaxGammaEntries);
  const struct {
    const char* key;
    const uint16_t* table;
  } tables[] = {{"tbl_gammaR", gamma.tbl_gammaR},
                {"tbl_gammaG", gamma.tbl_gammaG},
                {"tbl_gammaB", gamma.tbl_gammaB}};
  for (const auto& t : tables) {
    Json::Value entries(Json::arrayValue);
    for (int i = 0; i < n; ++i) entries.append(t.table[i]);
    StaticMember(obj, t.key) = std::move(entries);
  }
  return obj;
}

// Places each entry by its index: with 4 columns, entry 6 goes to row 1, column 2. Entries for
// which the layout has no card are passed over, and an empty entry leaves its card unchanged but
// still uses up an index.
void ReadCardsJson(const Json::Value& cards, const CardRowList& layout) {
  if (IsEmptyJson(cards)) return;
  RequireArray(cards, "tbl_cards");
  const int columns = layout.columns();
  // Guards the division and remainder below against zero.
  if (columns == 0) return;
  ForEachEntry(cards, cards.size(), [&](Json::ArrayIndex i, const Json::Value& entry) {
    CCardRecASIC* card = layout.at(static_cast<int>(i / columns), static_cast<int>(i % columns));
    if (!card || IsEmptyJson(entry)) return;
    RequireObject(entry, "card");
    ReadCard(entry, *card);
  });
}

// Row-major, as ReadCardsJson expects; empty slots are kept as short objects so that later cards
// do not move up.
Json::Value WriteCardsJson(const CardRowList& layout) {
  Json::Value cards(Json::arrayValue);
  const int columns = layout.columns();
  for (const auto& row : layout.rows) {
    for (int c = 0; c < columns; ++c) {
      if (const CCardRecASIC* card = row->at(c)) cards.append(WriteCard(*card));
    }
  }
  return cards;
}

// card.portNum must already be set and the table sized to it, which ReadCard ensures by reading
// the key table first. Ports without an entry keep their values.
void ReadPortTableJson(const Json::Value& ports, CCardRecASIC& card) {
  if (IsEmptyJson(ports)) return;
  RequireArray(ports, kPortTableKey);
  // ArrayIndex is unsigned, so a count of -1 would turn into 4294967295 without the lower limit of
  // 0.
  const auto portCount = static_cast<Json::ArrayIndex>(std::max<int>(card.portNum, 0));
  ForEachEntry(ports, portCount, [&](Json::ArrayIndex i, const Json::Value& entry) {
    if (IsEmptyJson(entry)) return;
    RequireObject(entry, "port");
    kPortTable.Read(entry, card.tbl_port[i]);
  });
}

// A count of 0 gives an empty array, not a missing value.
Json::Value WritePortTableJson(const CCardRecASIC& card) {
  Json::Value ports(Json::arrayValue);
  for (int i = 0; i < card.portNum; ++i) {
    ports.append(kPortTable.Write(card.tbl_port[i]));
  }
  return ports;
}
