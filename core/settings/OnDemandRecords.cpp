/*
 * Turns the JSON text of board, display and gamma records into values filed by slot, which the
 * shared record readers then fetch by number. A shape list, built once from the field tables,
 * gives each slot its key and the entries it may hold. FoundRecords takes a lone object or a list
 * and passes the objects to FoundRecord, which keeps single numbers in its slots and array entries
 * in one pool. Declining throws midway, so what was gathered until then is not a whole record.
 */
#include "core/settings/OnDemandRecords.h"

#include <span>

#include "core/settings/RecordFields.h"

namespace on_demand {

namespace {

// Shape i belongs to field i, because the readers pass the table index as the slot; a field that
// is not read therefore keeps its place under an empty name.
std::vector<SlotShape> FieldShapes(std::span<const RecordField> fields) {
  std::vector<SlotShape> shapes;
  for (const RecordField& field : fields) {
    // A key never read is skipped like any unknown one.
    const std::string_view name = field.rule == FieldRule::NotInFile ? "" : field.key;
    shapes.push_back({name, field.count == 1 ? size_t{0} : size_t{field.count}, false});
  }
  return shapes;
}

}  // namespace

const std::vector<SlotShape>& BoardShapes() {
  static const std::vector<SlotShape> shapes = FieldShapes(BoardParamFields());
  return shapes;
}

const std::vector<SlotShape>& DispShapes() {
  static const std::vector<SlotShape> shapes = [] {
    std::vector<SlotShape> s = FieldShapes(DispParamFields());
    // These two must follow the table in this order: FrameRateSlot() is the table's size and
    // LightFrontSlot() one more.
    s.push_back({"nSrcFrameRate", 0, true});
    s.push_back({"isLightProcFront", 0, false});
    return s;
  }();
  return shapes;
}

const std::vector<SlotShape>& GammaShapes() {
  static const std::vector<SlotShape> shapes = [] {
    std::vector<SlotShape> s;
    for (size_t i = 0; i < kGammaSlots; ++i) {
      s.push_back({kGammaKeys[i], i >= kGammaRed ? size_t{kMaxGammaEntries} : size_t{0}, false});
    }
    return s;
  }();
  return shapes;
}

bool FoundRecord::Gather(od::object obj, const std::vector<SlotShape>& shapes, size_t depth) {
  if (depth > kMaxDepth) Decline();
  // Every slot starts Absent, so a reused record shows nothing of its former content.
  found_.assign(shapes.size(), Found{});
  pool_.clear();
  bool any = false;
  for (auto member : obj) {
    od::field field = Take(std::move(member));
    any = true;
    const char* raw = field.key().raw();
    size_t slot = 0;
    while (slot < shapes.size() && (shapes[slot].name.empty() || !KeyIs(raw, shapes[slot].name)))
      ++slot;
    if (slot == shapes.size()) {
      RequirePlainKey(raw);
      Skim(field.value(), depth + 1);
      continue;
    }
    // Of a key given twice the last stays.
    found_[slot] = Value(field.value(), shapes[slot], depth + 1);
  }
  return any;
}

FoundRecord::Found FoundRecord::Value(od::value v, const SlotShape& shape, size_t depth) {
  if (depth > kMaxDepth) Decline();
  Found f;
  const od::json_type type = Take(v.type());
  switch (type) {
    case od::json_type::null:
      if (!Take(v.is_null())) Decline();
      return f;
    case od::json_type::object:
      IsEmptyContainer(v, type);
      return f;
    case od::json_type::number:
      if (shape.limit != 0) Decline();
      f.kind = Found::Number;
      f.number = NumberOf(v, shape.real);
      return f;
    case od::json_type::array:
      break;
    default:
      Decline();
  }
  // A null entry keeps its place: [5, null, 7] under a limit of 4 adds 5, nullopt and 7 with count
  // 3, and Entries() later calls fn(0, 5) and fn(2, 7).
  f.first = pool_.size();
  bool any = false;
  for (auto item : Take(v.get_array())) {
    od::value e = Take(std::move(item));
    any = true;
    if (shape.limit == 0) Decline();
    if (f.count >= shape.limit) {
      Skim(e, depth + 1);
      continue;
    }
    const od::json_type t = Take(e.type());
    if (t == od::json_type::null) {
      if (!Take(e.is_null())) Decline();
      pool_.emplace_back();
    } else if (t == od::json_type::number) {
      pool_.emplace_back(NumberOf(e, false).integer);
    } else {
      Decline();
    }
    ++f.count;
  }
  // [] stays Absent, so it reads like a missing key, even where one number is expected.
  if (any) f.kind = Found::Entries;
  return f;
}

void FoundRecords::Gather(od::value v, const std::vector<SlotShape>& shapes, size_t depth) {
  Clear();
  switch (HolderOf(v)) {
    case Holder::Empty:
      return;
    case Holder::Object:
      kind = One;
      oneHasKeys = Next(0).Gather(Take(v.get_object()), shapes, depth);
      return;
    case Holder::Array:
      break;
  }
  size_t j = 0;
  for (auto item : Take(v.get_array())) {
    od::value entry = Take(std::move(item));
    kind = List;
    // Empty entries use up an index too: [{"a":1}, null, {}, {"a":2}] leaves the entries (0, 0)
    // and (3, 1).
    const size_t index = j++;
    switch (HolderOf(entry)) {
      case Holder::Empty:
        continue;
      case Holder::Array:
        IsEmptyContainer(entry, od::json_type::array);
        continue;
      case Holder::Object:
        break;
    }
    // {} is left out of the list, as null is.
    if (!Next(index).Gather(Take(entry.get_object()), shapes, depth + 1)) entries.pop_back();
  }
}

// The entry count picks the record, so one whose entry was popped is used again. Growing the
// vector may move the records: the reference holds only until the next call.
FoundRecord& FoundRecords::Next(size_t index) {
  const size_t used = entries.size();
  if (used == records.size()) records.emplace_back();
  entries.emplace_back(index, used);
  return records[used];
}

}  // namespace on_demand
