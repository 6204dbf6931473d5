// The rules of reading the board, display and gamma records, whatever holds
// the file's values: JsonCpp's tree, or the values the screen file's fast
// road gathered on its way through the text. Both loaders read the records
// through these templates, so a check, clamp or order of reading is written
// once.
//
// A Source answers by key; each key carries its name and its slot, the
// field's place in its table (the extra keys of a record follow the table):
//   bool Integer(RecordKey key, int64_t& out) const;
//     false when the value is empty (null, [] or {}); throws FileFormatError
//     when it is not a number; a real number is cut toward zero.
//   bool Real(RecordKey key, double& out) const;
//     as Integer, the number as it is.
//   template <typename Fn> bool Entries(RecordKey key, size_t limit, Fn&& fn) const;
//     false when empty; throws when the value is not an array; calls
//     fn(index, value) in index order for the entries below limit that are
//     not null, and throws for such an entry that is not a number.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/base/LibrarySettings.h"
#include "core/settings/RecordFields.h"
#include "vantor/VantorRecords.h"

// The library-wide values that travel with every display record in a file
// ("nSrcFrameRate", "isLightProcFront").
struct FileFrameSettings {
  float srcFrameRate = 60.0f;
  int lightOrderProcFront = 0;
};

struct RecordKey {
  const char* name;
  size_t slot;
};

// The keys a display record holds beyond its table, and the gamma record's.
inline size_t FrameRateSlot() { return DispParamFields().size(); }
inline size_t LightFrontSlot() { return DispParamFields().size() + 1; }
inline size_t DispParamSlots() { return DispParamFields().size() + 2; }

enum GammaSlot : size_t {
  kGammaLevel,
  kGammaCount,
  kGammaType,
  kGammaRed,
  kGammaGreen,
  kGammaBlue,
  kGammaSlots
};
inline constexpr const char* kGammaKeys[kGammaSlots] = {"uGamma",     "uGammaCount", "uGammaType",
                                                        "tbl_gammaR", "tbl_gammaG",  "tbl_gammaB"};
inline constexpr int kMaxGammaEntries = 1024;

namespace record_reading {

// One field of a record; false when its key is empty.
template <typename Source>
bool ReadField(const Source& src, const RecordField& field, size_t slot, void* record) {
  const RecordKey key{field.key, slot};
  if (field.count == 1) {
    int64_t v = 0;
    if (!src.Integer(key, v)) return false;
    SetFieldValue(record, field, 0, v);
    return true;
  }
  return src.Entries(key, field.count, [&](size_t i, int64_t v) {
    SetFieldValue(record, field, static_cast<int>(i), v);
  });
}

// tbl_portNO: the low 7 bits are the port number; bit 7 sets the port's
// clock flag, which a "tbl_portClk" entry read afterwards overrides.
template <typename Source>
void ReadPortNumbers(const Source& src, const RecordField& field, size_t slot,
                     StructDispParam& disp) {
  src.Entries(RecordKey{field.key, slot}, field.count, [&](size_t i, int64_t v) {
    const auto raw = static_cast<uint8_t>(v);
    disp.tbl_portNO[i] = raw & 0x7F;
    if (raw & 0x80) disp.tbl_portClk[i] = 1;
  });
}

}  // namespace record_reading

template <typename Source>
void ReadBoardParamFrom(const Source& src, StructBoardParam& board) {
  const auto fields = BoardParamFields();
  for (size_t i = 0; i < fields.size(); ++i) record_reading::ReadField(src, fields[i], i, &board);
}

// Resets frame to 60.0 and 0 first, then reads "nSrcFrameRate" (held within
// 10.0 .. 120.0), "isLightProcFront" and the record's keys, the register
// tables last.
template <typename Source>
void ReadDispParamFrom(const Source& src, StructDispParam& disp, FileFrameSettings& frame) {
  frame = FileFrameSettings{};
  double rate = 0;
  if (src.Real(RecordKey{"nSrcFrameRate", FrameRateSlot()}, rate)) {
    frame.srcFrameRate = ClampSrcFrameRate(static_cast<float>(rate));
  }
  int64_t v = 0;
  if (src.Integer(RecordKey{"isLightProcFront", LightFrontSlot()}, v)) {
    frame.lightOrderProcFront = static_cast<int>(v);
  }
  const auto fields = DispParamFields();
  for (const bool registerPass : {false, true}) {
    for (size_t i = 0; i < fields.size(); ++i) {
      const RecordField& field = fields[i];
      if ((field.rule == FieldRule::ReadLast) != registerPass) continue;
      switch (field.rule) {
        case FieldRule::NotInFile:
          break;
        case FieldRule::PortNumbers:
          record_reading::ReadPortNumbers(src, field, i, disp);
          break;
        case FieldRule::PortBreakFallback:
          // Never the value of the record read before: a regular record's
          // count reaches the cards and the cabinet builder too.
          if (!record_reading::ReadField(src, field, i, &disp)) {
            disp.nPortNumH_Irregular = static_cast<uint8_t>(disp.portBreakNum);
          }
          break;
        case FieldRule::Plain:
        case FieldRule::ReadLast:
          record_reading::ReadField(src, field, i, &disp);
          break;
      }
    }
  }
}

// "uGamma", "uGammaCount" (at most 1024), "uGammaType", then the first
// uGammaCount entries of the three tables.
template <typename Source>
void ReadGammaInfoFrom(const Source& src, StructGammaInfo& gamma) {
  int64_t v = 0;
  if (src.Integer(RecordKey{kGammaKeys[kGammaLevel], kGammaLevel}, v)) {
    gamma.uGamma = static_cast<uint8_t>(v);
  }
  if (src.Integer(RecordKey{kGammaKeys[kGammaCount], kGammaCount}, v)) {
    gamma.uGammaCount = std::min<uint16_t>(static_cast<uint16_t>(v), kMaxGammaEntries);
  }
  if (src.Integer(RecordKey{kGammaKeys[kGammaType], kGammaType}, v)) {
    gamma.uGammaType = static_cast<uint8_t>(v);
  }
  uint16_t* const tables[] = {gamma.tbl_gammaR, gamma.tbl_gammaG, gamma.tbl_gammaB};
  for (size_t t = 0; t < 3; ++t) {
    uint16_t* const table = tables[t];
    src.Entries(RecordKey{kGammaKeys[kGammaRed + t], kGammaRed + t}, gamma.uGammaCount,
                [&](size_t i, int64_t e) { table[i] = static_cast<uint16_t>(e); });
  }
}
