#include "core/settings/OnDemandNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace on_demand {

Number NumberIn(od::value& v) {
  // The token runs on to the next structural character, past any spaces.
  std::string_view token = v.raw_json_token();
  token = token.substr(0, std::min(token.size(), token.find_first_not_of("0123456789+-.eE")));
  Number n{Take(v.get_number())};
  if (n.number.get_number_type() == od::number_type::floating_point_number) {
    const char* const end = token.data() + token.size();
    const std::from_chars_result read = std::from_chars(token.data(), end, n.real);
    if (read.ec != std::errc{} || read.ptr != end) Decline();
  }
  return n;
}

std::optional<int64_t> Integer(od::value v) {
  // Nearly every number of a file is an integer of the signed range: read
  // as such first. Anything else is left where it stands for the reading
  // below.
  int64_t i = 0;
  if (v.get_int64().get(i) == simdjson::SUCCESS) return i;
  const od::json_type type = Take(v.type());
  switch (type) {
    case od::json_type::null:
      if (!Take(v.is_null())) Decline();
      return std::nullopt;
    case od::json_type::array:
    case od::json_type::object:
      IsEmptyContainer(v, type);
      return std::nullopt;
    case od::json_type::number:
      break;
    default:
      Decline();
  }
  const Number n = NumberIn(v);
  switch (n.number.get_number_type()) {
    case od::number_type::signed_integer:
      return n.number.get_int64();
    case od::number_type::unsigned_integer:
      return static_cast<int64_t>(n.number.get_uint64());
    case od::number_type::floating_point_number: {
      const double d = n.real;
      // Reals are truncated toward zero; the rare ones near the ends of the
      // 64-bit range are left to JsonCpp.
      if (!(std::fabs(d) < 9.0e18)) Decline();
      return static_cast<int64_t>(d);
    }
  }
  Decline();
}

NumberRead NumberOf(od::value& v, bool real) {
  int64_t i = 0;
  if (v.get_int64().get(i) == simdjson::SUCCESS) return {i, static_cast<double>(i)};
  const Number n = NumberIn(v);
  switch (n.number.get_number_type()) {
    case od::number_type::signed_integer:
      return {n.number.get_int64(), static_cast<double>(n.number.get_int64())};
    case od::number_type::unsigned_integer:
      return {static_cast<int64_t>(n.number.get_uint64()),
              static_cast<double>(n.number.get_uint64())};
    case od::number_type::floating_point_number: {
      const double d = n.real;
      if (real) return {0, d};
      if (!(std::fabs(d) < 9.0e18)) Decline();
      return {static_cast<int64_t>(d), d};
    }
  }
  Decline();
}

}  // namespace on_demand
