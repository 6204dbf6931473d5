#include "core/settings/OnDemandValues.h"

namespace on_demand {

std::string_view StringOf(od::value& v) {
  // Control bytes written raw inside a string are left to JsonCpp. The
  // token runs on to the next structural character, past the closing quote.
  const std::string_view token = v.raw_json_token();
  for (size_t i = 1; i < token.size() && token[i] != '"'; ++i) {
    if (token[i] == '\\') {
      ++i;
    } else if (static_cast<unsigned char>(token[i]) < 0x20) {
      Decline();
    }
  }
  return Take(v.get_string());
}

// Walks a value the road does not use, so that it is checked as strictly as
// JsonCpp checks it.
void Skim(od::value v, size_t depth) {
  if (depth > kMaxDepth) Decline();
  switch (Take(v.type())) {
    case od::json_type::array:
      for (auto entry : Take(v.get_array())) Skim(Take(std::move(entry)), depth + 1);
      return;
    case od::json_type::object:
      for (auto member : Take(v.get_object())) {
        od::field field = Take(std::move(member));
        RequirePlainKey(field.key().raw());
        Skim(field.value(), depth + 1);
      }
      return;
    case od::json_type::number:
      Take(v.get_number());
      return;
    case od::json_type::string:
      StringOf(v);
      return;
    case od::json_type::boolean:
      Take(v.get_bool());
      return;
    case od::json_type::null:
      if (!Take(v.is_null())) Decline();
      return;
  }
  Decline();
}

bool IsEmptyContainer(od::value& v, od::json_type type) {
  if (type == od::json_type::array) {
    for (auto entry : Take(v.get_array())) {
      (void)entry;
      Decline();
    }
  } else {
    for (auto member : Take(v.get_object())) {
      (void)member;
      Decline();
    }
  }
  return true;
}

Holder HolderOf(od::value& v) {
  const od::json_type type = Take(v.type());
  switch (type) {
    case od::json_type::null:
      if (!Take(v.is_null())) Decline();
      return Holder::Empty;
    case od::json_type::array:
      return Holder::Array;
    case od::json_type::object:
      return Holder::Object;
    default:
      Decline();
  }
}

}  // namespace on_demand
