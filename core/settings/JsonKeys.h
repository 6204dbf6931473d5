// Keys of a JSON object bound to the members of an object, so that one table
// both reads and writes them. Values are integers: a read value is stored
// truncated to the width its key is read at.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <json/json.h>

#include "core/settings/JsonValues.h"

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

// One key written outside a table.
template <typename Object>
void WriteKey(Json::Value& obj, const JsonKey<Object>& key, const Object& in) {
  StaticMember(obj, key.key) = Json::Value(static_cast<Json::Int64>(key.get(in)));
}

// A table of keys, also held in byte order: the order in which a JsonCpp
// object keeps its members. Reading walks an object once beside the sorted
// keys instead of searching it for every key, then stores the values in
// table order, so the table still says which key is read first. Writing
// copies an object that already holds every key and fills in the values in
// member order instead of inserting each key anew.
template <typename Object>
class KeyTable {
 public:
  static constexpr size_t kMaxKeys = 16;

  template <size_t N>
  explicit KeyTable(const JsonKey<Object> (&keys)[N]) : keys_(keys), filled_(Json::objectValue) {
    static_assert(N <= kMaxKeys);
    for (size_t i = 0; i < N; ++i) sorted_.push_back({keys[i].key, i});
    std::sort(sorted_.begin(), sorted_.end(),
              [](const SortedKey& a, const SortedKey& b) { return a.name < b.name; });
    for (const JsonKey<Object>& key : keys_) StaticMember(filled_, key.key);
  }

  // A key that is absent or empty leaves its member as it was.
  void Read(const Json::Value& obj, Object& out) const {
    std::array<const Json::Value*, kMaxKeys> found{};
    if (obj.isObject()) {
      auto key = sorted_.begin();
      for (auto it = obj.begin(), last = obj.end(); it != last && key != sorted_.end(); ++it) {
        const char* end = nullptr;
        const char* begin = it.memberName(&end);
        const std::string_view name(begin, static_cast<size_t>(end - begin));
        while (key != sorted_.end() && key->name < name) ++key;
        if (key != sorted_.end() && key->name == name) found[key->index] = &*it;
      }
    }
    for (size_t i = 0; i < keys_.size(); ++i) {
      int64_t v = 0;
      if (found[i] && keys_[i].set && ReadJsonInteger(*found[i], keys_[i].key, v)) {
        keys_[i].set(out, v);
      }
    }
  }

  // An object holding every key of the table.
  Json::Value Write(const Object& in) const {
    Json::Value obj = filled_;
    size_t k = 0;
    for (Json::Value& member : obj) {
      Json::Value v(static_cast<Json::Int64>(keys_[sorted_[k++].index].get(in)));
      // The member is a fresh null: taking the value alone spares the
      // assignment's exchange of comments and offsets, which neither has.
      member.swapPayload(v);
    }
    return obj;
  }

 private:
  struct SortedKey {
    std::string_view name;
    size_t index;  // into keys_
  };

  std::span<const JsonKey<Object>> keys_;
  std::vector<SortedKey> sorted_;  // in byte order of the keys
  Json::Value filled_;             // every key, each null
};
