/*
 * Looks up members and converts numbers for the settings readers. A missing or empty value is
 * reported as absent, so the caller can keep its field, while a value of the wrong type throws
 * FileFormatError through Reject.
 */
#include "core/settings/JsonValues.h"

#include <cmath>
#include <string>

namespace {

[[noreturn]] void Reject(const std::string& what) { throw FileFormatError(what); }

}  // namespace

// Integral numbers are told apart by their type first, the common case of a
// load that reads hundreds of thousands of them.
int64_t JsonInteger(const Json::Value& v, const char* key) {
  switch (v.type()) {
    case Json::intValue:
      return v.asInt64();
    case Json::uintValue:
      // Values above the signed range wrap: 18446744073709551615 becomes -1.
      return static_cast<int64_t>(v.asUInt64());
    case Json::realValue: {
      if (v.isInt64()) return v.asInt64();
      if (v.isUInt64()) return static_cast<int64_t>(v.asUInt64());
      const double d = v.asDouble();
      // The bound lies below 2^63, about 9.22e18, so the cast cannot overflow; 2.9 gives 2 and
      // -2.9 gives -2.
      if (std::isfinite(d) && std::fabs(d) < 9.0e18) return static_cast<int64_t>(d);
      break;
    }
    default:
      break;
  }
  Reject(std::string("not a number: ") + key);
}

const Json::Value& JsonMember(const Json::Value& obj, const char* key) {
  // Static, so the returned reference outlives the call.
  static const Json::Value kNull;
  if (!obj.isObject()) return kNull;
  const Json::Value* v = obj.find(key, key + std::char_traits<char>::length(key));
  return v ? *v : kNull;
}

const Json::Value& RequireArray(const Json::Value& v, const char* key) {
  if (!v.isArray()) Reject(std::string("not an array: ") + key);
  return v;
}

bool IsEmptyJson(const Json::Value& v) {
  switch (v.type()) {
    case Json::nullValue:
      return true;
    case Json::arrayValue:
    case Json::objectValue:
      return v.empty();
    // 0, false and "" are not empty; JsonInteger accepts the first and rejects the other two.
    default:
      return false;
  }
}

bool ReadJsonInteger(const Json::Value& v, const char* key, int64_t& out) {
  if (IsEmptyJson(v)) return false;
  out = JsonInteger(v, key);
  return true;
}

bool ReadJsonMemberInteger(const Json::Value& obj, const char* key, int64_t& out) {
  return ReadJsonInteger(JsonMember(obj, key), key, out);
}

void RequireObject(const Json::Value& obj, const char* what) {
  if (!IsEmptyJson(obj) && !obj.isObject()) Reject(std::string("not an object: ") + what);
}
