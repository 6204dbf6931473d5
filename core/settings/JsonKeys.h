// Keys of a JSON object bound to the members of an object, so that one table
// both reads and writes them. Values are integers: a read value is stored
// truncated to the width its key is read at.
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

#include <json/json.h>

#include "core/settings/SettingsJson.h"

// get gives the value as written; set stores a read value. A key without set
// is written and never read.
template <typename Object>
struct JsonKey {
  const char* key;
  int64_t (*get)(const Object&);
  void (*set)(Object&, int64_t);
};

template <typename Object, auto Member>
using MemberType = std::remove_cvref_t<decltype(std::declval<Object&>().*Member)>;

template <typename Object, auto Member>
int64_t GetMember(const Object& obj) {
  return static_cast<int64_t>(obj.*Member);
}

template <typename Object, auto Member, typename ReadAs>
void SetMember(Object& obj, int64_t v) {
  obj.*Member = static_cast<ReadAs>(v);
}

// A key bound to a member, read at the member's own width unless ReadAs
// says otherwise.
template <typename Object, auto Member, typename ReadAs = MemberType<Object, Member>>
constexpr JsonKey<Object> MemberKey(const char* key) {
  return {key, &GetMember<Object, Member>, &SetMember<Object, Member, ReadAs>};
}

template <typename Object, auto Member>
constexpr JsonKey<Object> WrittenOnlyKey(const char* key) {
  return {key, &GetMember<Object, Member>, nullptr};
}

template <typename Object>
void ReadKey(const Json::Value& obj, const JsonKey<Object>& key, Object& out) {
  int64_t v = 0;
  if (key.set && ReadJsonInteger(obj, key.key, v)) key.set(out, v);
}

// Keys in table order; an empty key leaves its member as it was.
template <typename Object>
void ReadKeys(const Json::Value& obj, std::span<const JsonKey<Object>> keys, Object& out) {
  for (const JsonKey<Object>& key : keys) ReadKey(obj, key, out);
}

template <typename Object>
void WriteKey(Json::Value& obj, const JsonKey<Object>& key, const Object& in) {
  StaticMember(obj, key.key) = Json::Value(static_cast<Json::Int64>(key.get(in)));
}

template <typename Object>
void WriteKeys(Json::Value& obj, std::span<const JsonKey<Object>> keys, const Object& in) {
  for (const JsonKey<Object>& key : keys) WriteKey(obj, key, in);
}
