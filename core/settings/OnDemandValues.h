// The checked walk of the screen file's fast road through simdjson's
// On-Demand values: what makes the road decline, the key matching, and the
// values it only checks.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include <simdjson.h>

namespace on_demand {

// The builtin On-Demand walk is compiled for the build's baseline (the
// portable kernel on x86-64), but the parser takes its structural pass from
// the implementation simdjson picks for the CPU at run time. The walk is
// scalar work on small integers and short keys whatever the kernel: built
// for AVX2 or AVX-512 it was no faster on a 21 MiB file, nor beyond the
// spread on the largest, so it is built once.
namespace od = simdjson::ondemand;

// Far deeper than any saved file (a port entry lies at depth 7) and far
// below JsonCpp's own limit, so a document this road declines for its depth
// is still judged by JsonCpp. Every descent of the reader counts against
// it, and the parser is given far more room than that: simdjson checks its
// own limit only in builds with development checks.
constexpr size_t kMaxDepth = 64;
constexpr size_t kParserDepth = 1024;

// Thrown wherever this road cannot be sure to read as the JsonCpp road
// would: a syntax error, a mistyped value, a key written with escapes or
// given twice where the order matters. Declining costs a second parse; it
// never changes a result.
struct Declined {};

[[noreturn]] inline void Decline() { throw Declined{}; }

template <typename T>
T Take(simdjson::simdjson_result<T>&& result) {
  T v{};
  if (std::move(result).get(v) != simdjson::SUCCESS) Decline();
  return v;
}

// A key as written, compared with a plain name: true only for the same bytes
// up to the closing quote.
inline bool KeyIs(const char* raw, std::string_view name) {
  for (const char c : name) {
    if (*raw != c) return false;
    ++raw;
  }
  return *raw == '"';
}

// An unknown key is skipped, unless it might be a known key in escapes (or
// holds raw control bytes), which JsonCpp would read differently.
inline void RequirePlainKey(const char* raw) {
  for (; *raw != '"'; ++raw) {
    if (*raw == '\\' || static_cast<unsigned char>(*raw) < 0x20) Decline();
  }
}

template <size_t N>
int KeyIndex(const char* raw, const std::array<std::string_view, N>& names) {
  for (size_t i = 0; i < N; ++i) {
    if (KeyIs(raw, names[i])) return static_cast<int>(i);
  }
  RequirePlainKey(raw);
  return -1;
}

// Matches the keys of objects that repeat one layout (every card, every
// port entry), trying first the name that followed the previous key the
// last time; any other key goes through KeyIndex.
template <size_t N>
class KeyMatcher {
 public:
  explicit KeyMatcher(const std::array<std::string_view, N>& names) : names_(names) {
    follows_.fill(-1);
  }

  // At the start of an object.
  void Start() { last_ = N; }

  int Match(const char* raw) {
    const int guess = follows_[last_];
    int k = guess;
    if (guess < 0 || !KeyIs(raw, names_[guess])) {
      k = KeyIndex(raw, names_);
      follows_[last_] = k;
    }
    last_ = k < 0 ? N : static_cast<size_t>(k);
    return k;
  }

 private:
  const std::array<std::string_view, N>& names_;
  std::array<int, N + 1> follows_;
  size_t last_ = N;
};

// A string's text; raw control bytes in it are left to JsonCpp.
std::string_view StringOf(od::value& v);

// Walks a value the road does not use, so that it is checked as strictly as
// JsonCpp checks it.
void Skim(od::value v, size_t depth);

// True for an empty container; declines a container with entries.
bool IsEmptyContainer(od::value& v, od::json_type type);

// The kind of a value that holds entries: empty values (null, [] or {})
// leave their part as it was.
enum class Holder { Empty, Array, Object };

Holder HolderOf(od::value& v);

}  // namespace on_demand
