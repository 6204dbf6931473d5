#include "core/settings/SettingsJson.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/base/LibrarySettings.h"
#include "core/settings/JsonKeys.h"
#include "core/settings/RecordFields.h"

namespace {

constexpr int kMaxGammaEntries = 1024;
constexpr const char* kPortTableKey = "tbl_port";

// Reads one field of a record; false when its key is empty.
bool ReadField(const Json::Value& obj, const RecordField& field, void* record) {
  const Json::Value& v = JsonMember(obj, field.key);
  if (IsEmptyJson(v)) return false;
  if (field.count == 1) {
    SetFieldValue(record, field, 0, JsonInteger(v, field.key));
    return true;
  }
  RequireArray(v, field.key);
  ForEachEntry(v, field.count, [&](Json::ArrayIndex i, const Json::Value& entry) {
    if (!entry.isNull())
      SetFieldValue(record, field, static_cast<int>(i), JsonInteger(entry, field.key));
  });
  return true;
}

// tbl_portNO: the low 7 bits are the port number; bit 7 sets the port's
// clock flag, which a "tbl_portClk" entry read afterwards overrides.
void ReadPortNumbers(const Json::Value& obj, const RecordField& field, StructDispParam& disp) {
  const Json::Value& v = JsonMember(obj, field.key);
  if (IsEmptyJson(v)) return;
  RequireArray(v, field.key);
  ForEachEntry(v, field.count, [&](Json::ArrayIndex i, const Json::Value& entry) {
    if (entry.isNull()) return;
    const auto raw = static_cast<uint8_t>(JsonInteger(entry, field.key));
    disp.tbl_portNO[i] = raw & 0x7F;
    if (raw & 0x80) disp.tbl_portClk[i] = 1;
  });
}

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

void ResizePorts(CCardRecASIC& card, int64_t v) {
  // The count is held within 0..128 before any entry is read.
  card.ResizePortTable(static_cast<int16_t>(v));
}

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
const JsonKey<CCardRecASIC>& kCardState = kCardKeys[0];
#undef CARD_KEY
const KeyTable<CCardRecASIC> kCardTable(kCardKeys);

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

std::span<const JsonKey<CCardRecASIC>> CardJsonKeys() { return kCardKeys; }
std::span<const JsonKey<StructPortRect>> PortJsonKeys() { return kPortKeys; }

void ReadBoardParamJson(const Json::Value& obj, StructBoardParam& board) {
  RequireObject(obj, "boardParam");
  for (const RecordField& field : BoardParamFields()) ReadField(obj, field, &board);
}

Json::Value WriteBoardParamJson(const StructBoardParam& board) {
  return RecordJson(&board, BoardParamFields());
}

void ReadDispParamJson(const Json::Value& obj, StructDispParam& disp, FileFrameSettings& frame) {
  RequireObject(obj, "dispParam");
  frame = FileFrameSettings{};
  const Json::Value& rate = JsonMember(obj, "nSrcFrameRate");
  if (!IsEmptyJson(rate)) {
    if (!rate.isNumeric()) throw FileFormatError("not a number: nSrcFrameRate");
    frame.srcFrameRate = ClampSrcFrameRate(static_cast<float>(rate.asDouble()));
  }
  int64_t v = 0;
  if (ReadJsonMemberInteger(obj, "isLightProcFront", v))
    frame.lightOrderProcFront = static_cast<int>(v);

  for (const bool registerPass : {false, true}) {
    for (const RecordField& field : DispParamFields()) {
      if ((field.rule == FieldRule::ReadLast) != registerPass) continue;
      switch (field.rule) {
        case FieldRule::NotInFile:
          break;
        case FieldRule::PortNumbers:
          ReadPortNumbers(obj, field, disp);
          break;
        case FieldRule::IrregularOnly:
          if (disp.bIrregular && !ReadField(obj, field, &disp)) {
            disp.nPortNumH_Irregular = static_cast<uint8_t>(disp.portBreakNum);
          }
          break;
        case FieldRule::Plain:
        case FieldRule::ReadLast:
          ReadField(obj, field, &disp);
          break;
      }
    }
  }
}

Json::Value WriteDispParamJson(const StructDispParam& disp, const FileFrameSettings& frame) {
  Json::Value obj = RecordJson(&disp, DispParamFields());
  StaticMember(obj, "nSrcFrameRate") = static_cast<double>(frame.srcFrameRate);
  StaticMember(obj, "isLightProcFront") = frame.lightOrderProcFront;
  return obj;
}

void ReadGammaInfoJson(const Json::Value& obj, StructGammaInfo& gamma) {
  RequireObject(obj, "gammaInfo");
  int64_t v = 0;
  if (ReadJsonMemberInteger(obj, "uGamma", v)) gamma.uGamma = static_cast<uint8_t>(v);
  if (ReadJsonMemberInteger(obj, "uGammaCount", v)) {
    gamma.uGammaCount = std::min<uint16_t>(static_cast<uint16_t>(v), kMaxGammaEntries);
  }
  if (ReadJsonMemberInteger(obj, "uGammaType", v)) gamma.uGammaType = static_cast<uint8_t>(v);
  const struct {
    const char* key;
    uint16_t* table;
  } tables[] = {{"tbl_gammaR", gamma.tbl_gammaR},
                {"tbl_gammaG", gamma.tbl_gammaG},
                {"tbl_gammaB", gamma.tbl_gammaB}};
  for (const auto& t : tables) {
    const Json::Value& entries = JsonMember(obj, t.key);
    if (IsEmptyJson(entries)) continue;
    RequireArray(entries, t.key);
    ForEachEntry(entries, gamma.uGammaCount, [&](Json::ArrayIndex i, const Json::Value& entry) {
      if (!entry.isNull()) t.table[i] = static_cast<uint16_t>(JsonInteger(entry, t.key));
    });
  }
}

Json::Value WriteGammaInfoJson(const StructGammaInfo& gamma) {
  Json::Value obj(Json::objectValue);
  StaticMember(obj, "uGamma") = gamma.uGamma;
  StaticMember(obj, "uGammaCount") = gamma.uGammaCount;
  StaticMember(obj, "uGammaType") = gamma.uGammaType;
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

void ReadCardsJson(const Json::Value& cards, const CardRowList& layout) {
  if (IsEmptyJson(cards)) return;
  RequireArray(cards, "tbl_cards");
  const int columns = layout.columns();
  if (columns == 0) return;
  ForEachEntry(cards, cards.size(), [&](Json::ArrayIndex i, const Json::Value& entry) {
    CCardRecASIC* card = layout.at(static_cast<int>(i / columns), static_cast<int>(i % columns));
    if (!card || IsEmptyJson(entry)) return;
    RequireObject(entry, "card");
    ReadCard(entry, *card);
  });
}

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

void ReadPortTableJson(const Json::Value& ports, CCardRecASIC& card) {
  if (IsEmptyJson(ports)) return;
  RequireArray(ports, kPortTableKey);
  const auto portCount = static_cast<Json::ArrayIndex>(std::max<int>(card.portNum, 0));
  ForEachEntry(ports, portCount, [&](Json::ArrayIndex i, const Json::Value& entry) {
    if (IsEmptyJson(entry)) return;
    RequireObject(entry, "port");
    kPortTable.Read(entry, card.tbl_port[i]);
  });
}

Json::Value WritePortTableJson(const CCardRecASIC& card) {
  Json::Value ports(Json::arrayValue);
  for (int i = 0; i < card.portNum; ++i) {
    ports.append(kPortTable.Write(card.tbl_port[i]));
  }
  return ports;
}
