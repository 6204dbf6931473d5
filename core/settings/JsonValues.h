// The JSON values of the saved files as the readers and writers of their
// parts take them: members and arrays looked up once, integers cut from
// numbers, members written with the keys' own storage. A value of the wrong
// type throws FileFormatError, which the loaders report as result 4.
#pragma once

#include <cstdint>
#include <stdexcept>

#include <json/json.h>

struct FileFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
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

// A number of the file as an integer: integral values as they are, real
// values truncated toward zero; anything else throws FileFormatError.
int64_t JsonInteger(const Json::Value& v, const char* key);

// Reads v, the value of key, as an integer into out; false when v is empty.
bool ReadJsonInteger(const Json::Value& v, const char* key, int64_t& out);

// Reads key of obj as an integer into out; false when the key is empty.
bool ReadJsonMemberInteger(const Json::Value& obj, const char* key, int64_t& out);

// obj must be an object (or empty); throws FileFormatError otherwise.
void RequireObject(const Json::Value& obj, const char* what);
