// The numbers of the screen file's fast road, read as the JsonCpp road
// reads them.
#pragma once

#include <cstdint>
#include <optional>

#include "core/settings/OnDemandValues.h"

namespace on_demand {

// A number as simdjson types it, which agrees with JsonCpp for every length
// (an integer that fits 64 bits as such, a longer one refused, anything else
// real), with a real's value read again from its text. simdjson's get_number() reports success
// for a real of more than 19 significant digits yet leaves its value 0;
// from_chars rounds correctly whatever the length, as the strtod under
// JsonCpp does. A real that from_chars finds out of range, an underflow to
// zero among them, is left to JsonCpp.
struct Number {
  od::number number;
  double real = 0;
};

Number NumberIn(od::value& v);

// A number as the JsonCpp road cuts it to an integer; nullopt for an empty
// value, which leaves its field as it was.
std::optional<int64_t> Integer(od::value v);

// A number's integer cut as the JsonCpp road makes it, and its value.
struct NumberRead {
  int64_t integer = 0;
  double real = 0;
};

// real: whether only the value is wanted (a frame rate may be far beyond
// the integers).
NumberRead NumberOf(od::value& v, bool real);

}  // namespace on_demand
