// How each part of a saved file maps to JSON: the board and display
// records, the gamma record, a layout's cards and a card's ports, shared by
// the screen file and the display-parameter file. Reading forgives what is
// missing and refuses what is wrong: a missing or empty value (null, [] or
// {}) keeps the field's current value, a number is cut down to the field's
// width, and a value of another type throws FileFormatError, which the
// loaders report as result 4.
#pragma once

#include <stdexcept>

#include <json/json.h>

#include "core/model/DisplayObject.h"
#include "vantor/VantorRecords.h"

struct FileFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The library-wide values that travel with every display record in a file
// ("nSrcFrameRate", "isLightProcFront").
struct FileFrameSettings {
  float srcFrameRate = 60.0f;
  int lightOrderProcFront = 0;
};

// The member key of obj; null when absent or when obj is not an object.
const Json::Value& JsonMember(const Json::Value& obj, const char* key);

// v must be an array; throws FileFormatError otherwise.
const Json::Value& RequireArray(const Json::Value& v, const char* key);

// The member key of obj, for writing. Every key written is a literal or an
// entry of a static table, so the tree refers to it instead of keeping a
// copy of its own.
inline Json::Value& StaticMember(Json::Value& obj, const char* key) {
  return obj[Json::StaticString(key)];
}

// Adds the member key, which obj must not hold yet, with value: a new member
// has neither comments nor offsets, so only the value itself moves in.
inline void AddStaticMember(Json::Value& obj, const char* key, Json::Value value) {
  StaticMember(obj, key).swapPayload(value);
}

// Visits the entries of an array below limit in index order, fn(index,
// entry), walking the array once: indexing a JsonCpp array searches it every
// time. An index absent from the array, which indexing reads as null, is not
// visited.
template <typename Fn>
void ForEachEntry(const Json::Value& array, Json::ArrayIndex limit, Fn&& fn) {
  for (auto it = array.begin(), last = array.end(); it != last; ++it) {
    const Json::ArrayIndex i = it.index();
    if (i >= limit) break;
    fn(i, *it);
  }
}

// True for a value that leaves its field as it was.
bool IsEmptyJson(const Json::Value& v);

// Reads v, the value of key, as an integer into out; false when v is empty.
bool ReadJsonInteger(const Json::Value& v, const char* key, int64_t& out);

// Reads key of obj as an integer into out; false when the key is empty.
bool ReadJsonMemberInteger(const Json::Value& obj, const char* key, int64_t& out);

// obj must be an object (or empty); throws FileFormatError otherwise.
void RequireObject(const Json::Value& obj, const char* what);

void ReadBoardParamJson(const Json::Value& obj, StructBoardParam& board);
Json::Value WriteBoardParamJson(const StructBoardParam& board);

// Resets frame to 60.0 and 0 first, then reads "nSrcFrameRate" (held within
// 10.0 .. 120.0), "isLightProcFront" and the record's keys.
void ReadDispParamJson(const Json::Value& obj, StructDispParam& disp, FileFrameSettings& frame);
Json::Value WriteDispParamJson(const StructDispParam& disp, const FileFrameSettings& frame);

// "uGamma", "uGammaCount" (at most 1024), "uGammaType", then the first
// uGammaCount entries of the three tables.
void ReadGammaInfoJson(const Json::Value& obj, StructGammaInfo& gamma);
Json::Value WriteGammaInfoJson(const StructGammaInfo& gamma);

// The entries fill the layout row by row, as many to a row as row 0 holds
// cards (entry i lands at row i / n, column i % n); a layout whose row 0 is
// empty takes none.
void ReadCardsJson(const Json::Value& cards, const CardRowList& layout);
Json::Value WriteCardsJson(const CardRowList& layout);

// Entries 0 .. portNum-1 of "tbl_port".
void ReadPortTableJson(const Json::Value& ports, CCardRecASIC& card);
Json::Value WritePortTableJson(const CCardRecASIC& card);
