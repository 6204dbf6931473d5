// The board, display and gamma records of the screen file's fast road,
// gathered from the text for the record readers both roads share.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/settings/OnDemandNumbers.h"
#include "core/settings/RecordReading.h"

namespace on_demand {

// What a record may hold under each of its keys: one number or up to limit
// entries of numbers.
struct SlotShape {
  std::string_view name;
  size_t limit;  // 0 for one number
  bool real;
};

// The shapes of a board record's keys, of a display record's (its table,
// then "nSrcFrameRate" and "isLightProcFront") and of a gamma record's.
const std::vector<SlotShape>& BoardShapes();
const std::vector<SlotShape>& DispShapes();
const std::vector<SlotShape>& GammaShapes();

// A record's values gathered from the text, for the readers both roads
// share. What the JsonCpp road would refuse (a string for a number, an
// array for one number, an entry that is neither null nor a number) this
// road declines as it gathers.
class FoundRecord {
 public:
  // False when the object has no keys.
  bool Gather(od::object obj, const std::vector<SlotShape>& shapes, size_t depth);

  bool Integer(RecordKey key, int64_t& out) const {
    const Found& f = At(key);
    if (f.kind == Found::Absent) return false;
    out = f.number.integer;
    return true;
  }

  bool Real(RecordKey key, double& out) const {
    const Found& f = At(key);
    if (f.kind == Found::Absent) return false;
    out = f.number.real;
    return true;
  }

  template <typename Fn>
  bool Entries(RecordKey key, size_t limit, Fn&& fn) const {
    const Found& f = At(key);
    if (f.kind == Found::Absent) return false;
    const size_t n = std::min<size_t>(limit, f.count);
    for (size_t i = 0; i < n; ++i) {
      const std::optional<int64_t>& e = pool_[f.first + i];
      if (e) fn(i, *e);
    }
    return true;
  }

 private:
  struct Found {
    enum Kind : uint8_t { Absent, Number, Entries } kind = Absent;
    NumberRead number;
    size_t first = 0, count = 0;
  };

  // A record never gathered holds no keys.
  const Found& At(RecordKey key) const {
    static const Found kAbsent;
    return key.slot < found_.size() ? found_[key.slot] : kAbsent;
  }

  Found Value(od::value v, const SlotShape& shape, size_t depth);

  std::vector<Found> found_;
  std::vector<std::optional<int64_t>> pool_;
};

// The records of a display as the file gave them: nothing (null, [] or {}),
// one object, or a list of entries, each empty (left out) or an object.
struct FoundRecords {
  enum Kind { Empty, One, List } kind = Empty;
  bool oneHasKeys = false;
  std::vector<FoundRecord> records;                // reused from display to display
  std::vector<std::pair<size_t, size_t>> entries;  // (index in the list, record)

  void Clear() {
    kind = Empty;
    entries.clear();
  }

  // The one record; a record without keys when there is none.
  const FoundRecord& Only() const { return kind == One ? records[0] : none_; }

  void Gather(od::value v, const std::vector<SlotShape>& shapes, size_t depth);

 private:
  FoundRecord& Next(size_t index);

  FoundRecord none_;
};

}  // namespace on_demand
