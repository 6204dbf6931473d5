#include "core/settings/ScreenFileReader.h"
#include "core/engine/CardFrameRate.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <simdjson.h>

#include "core/cards/CardRecASIC.h"
#include "core/engine/ChipCatalogue.h"
#include "core/model/DisplayList.h"
#include "core/settings/JsonValues.h"
#include "core/settings/RecordFields.h"
#include "core/settings/RecordReading.h"
#include "core/settings/SettingsJson.h"

// The builtin On-Demand walk is compiled for the build's baseline (the
// portable kernel on x86-64), but the parser takes its structural pass from
// the implementation simdjson picks for the CPU at run time. The walk is
// scalar work on small integers and short keys whatever the kernel: built
// for AVX2 or AVX-512 it was no faster on a 21 MiB file, nor beyond the
// spread on the largest, so it is built once.
namespace od = simdjson::ondemand;

namespace {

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

[[noreturn]] void Decline() { throw Declined{}; }

template <typename T>
T Take(simdjson::simdjson_result<T>&& result) {
  T v{};
  if (std::move(result).get(v) != simdjson::SUCCESS) Decline();
  return v;
}

// A key as written, compared with a plain name: true only for the same bytes
// up to the closing quote.
bool KeyIs(const char* raw, std::string_view name) {
  for (const char c : name) {
    if (*raw != c) return false;
    ++raw;
  }
  return *raw == '"';
}

// An unknown key is skipped, unless it might be a known key in escapes (or
// holds raw control bytes), which JsonCpp would read differently.
void RequirePlainKey(const char* raw) {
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

// The value as JsonCpp's tree holds it: integers that fit a signed 64-bit
// value are signed, larger ones unsigned, others real; of a key given twice
// the last stays.
Json::Value ToJson(od::value v, size_t depth) {
  if (depth > kMaxDepth) Decline();
  switch (Take(v.type())) {
    case od::json_type::array: {
      Json::Value array(Json::arrayValue);
      for (auto entry : Take(v.get_array()))
        array.append(ToJson(Take(std::move(entry)), depth + 1));
      return array;
    }
    case od::json_type::object: {
      Json::Value obj(Json::objectValue);
      for (auto member : Take(v.get_object())) {
        od::field field = Take(std::move(member));
        RequirePlainKey(field.key().raw());
        const std::string key(Take(field.unescaped_key()));
        obj[key] = ToJson(field.value(), depth + 1);
      }
      return obj;
    }
    case od::json_type::number: {
      const Number n = NumberIn(v);
      switch (n.number.get_number_type()) {
        case od::number_type::signed_integer:
          return Json::Value(static_cast<Json::Int64>(n.number.get_int64()));
        case od::number_type::unsigned_integer:
          return Json::Value(static_cast<Json::UInt64>(n.number.get_uint64()));
        case od::number_type::floating_point_number:
          return Json::Value(n.real);
      }
      Decline();
    }
    case od::json_type::string: {
      const std::string_view s = StringOf(v);
      return Json::Value(s.data(), s.data() + s.size());
    }
    case od::json_type::boolean:
      return Json::Value(Take(v.get_bool()));
    case od::json_type::null:
      if (!Take(v.is_null())) Decline();
      return Json::Value();
  }
  Decline();
}

// True for an empty container; declines a container with entries.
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

// A number as the JsonCpp road cuts it to an integer; nullopt for an empty
// value, which leaves its field as it was.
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

// The kind of a value that holds entries: empty values (null, [] or {})
// leave their part as it was.
enum class Holder { Empty, Array, Object };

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

// A number's integer cut as the JsonCpp road makes it, and its value.
struct NumberRead {
  int64_t integer = 0;
  double real = 0;
};

// real: whether only the value is wanted (a frame rate may be far beyond
// the integers).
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

// What a record may hold under each of its keys: one number or up to limit
// entries of numbers.
struct SlotShape {
  std::string_view name;
  size_t limit;  // 0 for one number
  bool real;
};

std::vector<SlotShape> FieldShapes(std::span<const RecordField> fields) {
  std::vector<SlotShape> shapes;
  for (const RecordField& field : fields) {
    // A key never read is skipped like any unknown one.
    const std::string_view name = field.rule == FieldRule::NotInFile ? "" : field.key;
    shapes.push_back({name, field.count == 1 ? size_t{0} : size_t{field.count}, false});
  }
  return shapes;
}

const std::vector<SlotShape>& BoardShapes() {
  static const std::vector<SlotShape> shapes = FieldShapes(BoardParamFields());
  return shapes;
}

const std::vector<SlotShape>& DispShapes() {
  static const std::vector<SlotShape> shapes = [] {
    std::vector<SlotShape> s = FieldShapes(DispParamFields());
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

// A record's values gathered from the text, for the readers both roads
// share. What the JsonCpp road would refuse (a string for a number, an
// array for one number, an entry that is neither null nor a number) this
// road declines as it gathers.
class FoundRecord {
 public:
  // False when the object has no keys.
  bool Gather(od::object obj, const std::vector<SlotShape>& shapes, size_t depth) {
    if (depth > kMaxDepth) Decline();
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

  Found Value(od::value v, const SlotShape& shape, size_t depth) {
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
    if (any) f.kind = Found::Entries;
    return f;
  }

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

  void Gather(od::value v, const std::vector<SlotShape>& shapes, size_t depth) {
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

 private:
  FoundRecord& Next(size_t index) {
    const size_t used = entries.size();
    if (used == records.size()) records.emplace_back();
    entries.emplace_back(index, used);
    return records[used];
  }

  FoundRecord none_;
};

constexpr std::array<std::string_view, 12> kCardNames = {
    "state",           "ID",        "left",    "top",         "widthUser",
    "heightUser",      "uScreenID", "netPort", "transCardID", "uBoardParamIndex",
    "uDispParamIndex", "portNum",
};
constexpr std::array<std::string_view, 5> kPortNames = {"x", "y", "width", "height", "portNo"};
// The keys a card may hold: its number keys, then its port table.
constexpr std::array<std::string_view, kCardNames.size() + 1> kCardKeys = [] {
  std::array<std::string_view, kCardNames.size() + 1> keys{};
  for (size_t i = 0; i < kCardNames.size(); ++i) keys[i] = kCardNames[i];
  keys[kCardNames.size()] = "tbl_port";
  return keys;
}();
constexpr int kPortTableKey = static_cast<int>(kCardNames.size());

// One entry of a card's port table, held until the card's port count is
// known: the count may follow the table.
struct PortEntry {
  enum Kind : uint8_t { Empty, Values, Wrong } kind = Empty;
  uint8_t present = 0;  // bit k: values[k] was given
  std::array<int64_t, kPortNames.size()> values{};
};

// A card list as the text gave it, held until the display's head, which
// may follow the list, has sized the layout the entries fill.
struct GatheredCards {
  struct Entry {
    // Odd: an entry that is neither empty nor an object; refused should it
    // land on a card.
    enum Kind : uint8_t { Empty, Odd, Card } kind = Empty;
    bool portTable = false;
    uint16_t present = 0;  // bit k: values[k] was given
    uint32_t firstPort = 0, portCount = 0;
    std::array<int64_t, kCardNames.size()> values{};
  };
  std::vector<Entry> entries;
  std::vector<PortEntry> ports;

  void Clear() {
    entries.clear();
    ports.clear();
  }
};

class Reader {
 public:
  explicit Reader(LoadedScreens& loaded) : loaded_(loaded) {
    const auto cardKeys = CardJsonKeys();
    const auto portKeys = PortJsonKeys();
    // The names above are matched against the tables the JsonCpp road reads.
    if (cardKeys.size() != kCardNames.size() || portKeys.size() != kPortNames.size()) Decline();
    for (size_t i = 0; i < kCardNames.size(); ++i) {
      if (kCardNames[i] != cardKeys[i].key) Decline();
    }
    for (size_t i = 0; i < kPortNames.size(); ++i) {
      if (kPortNames[i] != portKeys[i].key) Decline();
    }
  }

  void ReadRoot(od::document& doc) {
    od::object root = Take(doc.get_object());
    // "fileVer" decides how the screens are read, wherever it stands. After
    // a version (a save writes it first) the screens are read where they
    // stand, and read again should a later version say otherwise; without
    // one they are read once the whole root is known.
    Json::Value version;
    bool hasVersion = false, hasScreens = false, screensRead = false;
    for (auto member : root) {
      od::field field = Take(std::move(member));
      const char* raw = field.key().raw();
      if (KeyIs(raw, "screens")) {
        if (hasScreens) Decline();
        hasScreens = true;
        if (hasVersion) {
          singleRecords_ = IsSingleRecordVersion(version);
          ReadScreens(field.value());
          screensRead = true;
        }
      } else if (KeyIs(raw, "fileVer")) {
        version = ToJson(field.value(), 1);
        hasVersion = true;
      } else {
        RequirePlainKey(raw);
        Skim(field.value(), 1);
      }
    }
    // JsonCpp ignores text after the root; this road leaves such files to
    // it. Past the root's end the document has no current location.
    const char* after = nullptr;
    if (doc.current_location().get(after) == simdjson::SUCCESS) Decline();
    const bool singleRecords = IsSingleRecordVersion(version);
    if (!hasScreens || (screensRead && singleRecords == singleRecords_)) return;
    singleRecords_ = singleRecords;
    loaded_ = LoadedScreens{};
    work_ = WorkingRecords{};
    Take(root.reset());
    ReadScreens(Take(root.find_field_unordered("screens")));
  }

  enum class ByScreens { Read, Unsuited };

  // Reads a file laid out as a save writes it one screen at a time: each
  // screen is given to the parser alone, in a window of the text that ends
  // at a closing brace at a line's end (never inside a string, where a raw
  // line break cannot stand), so the parser's index is the size of one
  // screen rather than of the file. What stands around the screens array is
  // checked afterwards as a document of its own with the array left empty;
  // since each screen is a whole value and the array's separators are
  // checked here, the file reads as that document with the screens put
  // back. Unsuited when the file is not laid out so (the array not found
  // near the start, a screen that is not an object, a window beyond limit
  // bytes) and wherever the reading fails: the whole-document road then
  // decides, declining or not as it would. On Unsuited loaded is left
  // half-filled.
  ByScreens ReadByScreens(od::parser& parser, size_t limit, size_t firstWindow, const char* text,
                          size_t size, size_t capacity) {
    static constexpr std::string_view kKey = "\"screens\"";
    const size_t head = std::min(size, kHeadLimit);
    const void* key = ::memmem(text, head, kKey.data(), kKey.size());
    if (!key) return ByScreens::Unsuited;
    size_t pos = SkipSpace(text, size, static_cast<const char*>(key) - text + kKey.size());
    if (pos >= size || text[pos] != ':') return ByScreens::Unsuited;
    pos = SkipSpace(text, size, pos + 1);
    if (pos >= size || text[pos] != '[') return ByScreens::Unsuited;
    const std::string_view before(text, pos);
    // The version as the text before the array gives it; checked against
    // the whole root at the end, since a "fileVer" may follow the screens.
    try {
      singleRecords_ = IsSingleRecordVersion(VersionOf(parser, std::string(before) + "[]}"));
    } catch (const Declined&) {
      return ByScreens::Unsuited;
    } catch (const Json::Exception&) {
      return ByScreens::Unsuited;
    }

    pos = SkipSpace(text, size, pos + 1);
    size_t guess = firstWindow;
    bool first = true;
    while (pos < size && !(first && text[pos] == ']')) {
      if (text[pos] != '{') return ByScreens::Unsuited;
      first = false;
      // A screen read in too short a window fails; it is read again in a
      // longer one, from the records as they were before it.
      const WorkingRecords work = work_;
      const FileFrameSettings frame = loaded_.frame;
      const bool frameRead = loaded_.frameRead;
      const size_t displays = loaded_.displays.size();
      size_t length = 0;
      for (size_t window = guess;; window *= 4) {
        const size_t end = WindowEnd(text, size, pos, window);
        if (end - pos > limit) return ByScreens::Unsuited;
        try {
          length = ReadWindow(parser, text + pos, end - pos, capacity - pos);
          break;
        } catch (const Declined&) {
        } catch (const FileFormatError&) {
        } catch (const Json::Exception&) {
        }
        if (end == size) return ByScreens::Unsuited;
        work_ = work;
        loaded_.frame = frame;
        loaded_.frameRead = frameRead;
        loaded_.displays.resize(displays);
      }
      guess = length + length / 4 + firstWindow / 16;
      pos = SkipSpace(text, size, pos + length);
      if (pos < size && text[pos] == ',') {
        pos = SkipSpace(text, size, pos + 1);
        continue;
      }
      if (pos < size && text[pos] == ']') break;
      return ByScreens::Unsuited;
    }
    if (pos >= size) return ByScreens::Unsuited;
    const size_t after = size - (pos + 1);
    if (after > kHeadLimit) return ByScreens::Unsuited;
    std::string rest(before);
    rest += "[]";
    rest.append(text + pos + 1, after);
    try {
      return CheckRoot(parser, rest, before.size()) ? ByScreens::Read : ByScreens::Unsuited;
    } catch (const Declined&) {
    } catch (const Json::Exception&) {
    }
    return ByScreens::Unsuited;
  }

 private:
  // Where the screens array is looked for, and the most text allowed after it.
  static constexpr size_t kHeadLimit = size_t{64} << 10;

  static size_t SkipSpace(const char* text, size_t size, size_t pos) {
    while (pos < size &&
           (text[pos] == ' ' || text[pos] == '\n' || text[pos] == '\r' || text[pos] == '\t'))
      ++pos;
    return pos;
  }

  // The end of a window of at least window bytes from pos: just past the
  // next closing brace that ends a line, or the end of the text.
  static size_t WindowEnd(const char* text, size_t size, size_t pos, size_t window) {
    if (window >= size - pos) return size;
    const size_t from = pos + window;
    const void* found = ::memmem(text + from, size - from, "}\n", 2);
    return found ? static_cast<size_t>(static_cast<const char*>(found) - text) + 1 : size;
  }

  // A small document of its own, padded for the parser.
  static od::document Iterate(od::parser& parser, std::string& text) {
    const size_t size = text.size();
    text.append(simdjson::SIMDJSON_PADDING, ' ');
    if (parser.capacity() < size && parser.allocate(size, kParserDepth) != simdjson::SUCCESS)
      Decline();
    return Take(parser.iterate(text.data(), size, text.size()));
  }

  // The last "fileVer" of a root.
  static Json::Value VersionOf(od::parser& parser, std::string text) {
    od::document doc = Iterate(parser, text);
    Json::Value version;
    for (auto member : Take(doc.get_object())) {
      od::field field = Take(std::move(member));
      if (KeyIs(field.key().raw(), "fileVer")) version = ToJson(field.value(), 1);
    }
    return version;
  }

  // One screen at the start of the window; the length of its text.
  size_t ReadWindow(od::parser& parser, const char* text, size_t size, size_t capacity) {
    if (parser.capacity() < size && parser.allocate(size, kParserDepth) != simdjson::SUCCESS)
      Decline();
    od::document doc = Take(parser.iterate(text, size, capacity));
    od::object obj = Take(doc.get_object());
    ReadScreenEntry(obj);
    // On to the screen's closing brace, past what its reading left.
    Take(obj.reset());
    for (auto member : obj) Take(std::move(member));
    const char* next = nullptr;
    if (doc.current_location().get(next) != simdjson::SUCCESS) return size;
    return static_cast<size_t>(next - text);
  }

  // The root with its screens array given as "[]" at offset at, checked as
  // the whole-document road checks it; false when the screens were read in
  // the wrong layout.
  bool CheckRoot(od::parser& parser, std::string& text, size_t at) {
    od::document doc = Iterate(parser, text);
    const char* const array = text.data() + at;  // once the padding is in place
    Json::Value version;
    bool hasScreens = false;
    for (auto member : Take(doc.get_object())) {
      od::field field = Take(std::move(member));
      const char* raw = field.key().raw();
      if (KeyIs(raw, "screens")) {
        if (hasScreens) Decline();
        hasScreens = true;
        od::value screens = field.value();
        // The array read screen by screen stood just here.
        if (screens.raw_json_token().data() != array) Decline();
      } else if (KeyIs(raw, "fileVer")) {
        version = ToJson(field.value(), 1);
      } else {
        RequirePlainKey(raw);
        Skim(field.value(), 1);
      }
    }
    const char* after = nullptr;
    if (doc.current_location().get(after) == simdjson::SUCCESS) Decline();
    return hasScreens && IsSingleRecordVersion(version) == singleRecords_;
  }

  void ReadScreens(od::value screens) {
    switch (HolderOf(screens)) {
      case Holder::Empty:
        return;
      case Holder::Object:
        IsEmptyContainer(screens, od::json_type::object);
        return;
      case Holder::Array:
        break;
    }
    for (auto entry : Take(screens.get_array())) {
      od::value screen = Take(std::move(entry));
      switch (HolderOf(screen)) {
        case Holder::Empty:
          continue;
        case Holder::Array:
          IsEmptyContainer(screen, od::json_type::array);
          continue;
        case Holder::Object:
          break;
      }
      od::object obj = Take(screen.get_object());
      ReadScreenEntry(obj);
    }
  }

  // A display, or past the last display the model holds, checked only.
  void ReadScreenEntry(od::object& obj) {
    if (static_cast<int>(loaded_.displays.size()) >= kMaxDisplays) {
      for (auto member : obj) {
        od::field field = Take(std::move(member));
        RequirePlainKey(field.key().raw());
        Skim(field.value(), 3);
      }
      return;
    }
    ReadScreen(obj);
  }

  void ReadScreen(od::object& obj) {
    // The head and the records are small and read into JsonCpp values for
    // the readers the other road uses; the card lists, the bulk of a file,
    // are read straight into the layouts once the head has sized them.
    static constexpr std::array<std::string_view, 13> kNames = {"name",
                                                                "posX",
                                                                "posY",
                                                                "type",
                                                                "uCardCountV",
                                                                "uCardCountH",
                                                                "uCardCountV_adv",
                                                                "uCardCountH_adv",
                                                                "boardParam",
                                                                "dispParam",
                                                                "gammaInfo",
                                                                "tbl_cards",
                                                                "tbl_cards_adv"};
    constexpr int kBoards = 8, kDisps = 9, kGamma = 10, kCards = 11;  // then tbl_cards_adv
    Json::Value head(Json::objectValue);
    bool hasCards = false, hasCardsAdv = false, any = false;
    boards_.Clear();
    disps_.Clear();
    gamma_.Clear();
    cards_.Clear();
    cardsAdv_.Clear();
    for (auto member : obj) {
      od::field field = Take(std::move(member));
      any = true;
      const int k = KeyIndex(field.key().raw(), kNames);
      if (k < 0) {
        Skim(field.value(), 4);
      } else if (k < kBoards) {
        head[std::string(kNames[k])] = ToJson(field.value(), 4);
      } else if (k == kBoards) {
        boards_.Gather(field.value(), BoardShapes(), 4);
      } else if (k == kDisps) {
        disps_.Gather(field.value(), DispShapes(), 4);
      } else if (k == kGamma) {
        gamma_.Gather(field.value(), GammaShapes(), 4);
      } else {
        bool& has = k == kCards ? hasCards : hasCardsAdv;
        if (has) Decline();
        has = true;
        GatherCards(field.value(), k == kCards ? cards_ : cardsAdv_);
      }
    }
    if (!any) return;  // {} makes no display

    auto display = MakeDisplay(static_cast<uint8_t>(loaded_.displays.size()));
    ReadScreenHead(head, *display);
    ReadRecords(*display);
    if (gamma_.kind == FoundRecords::List) Decline();  // not an object
    ReadGammaInfoFrom(gamma_.Only(), display->gammaInfo);
    if (hasCards) ApplyCards(cards_, display->grid);
    if (hasCardsAdv) ApplyCards(cardsAdv_, display->irregular);
    loaded_.displays.push_back(std::move(display));
  }

  // The records in the order the JsonCpp road reads them (ReadScreenRecords):
  // one record each, the driver registers defaulted between them, or every
  // entry of both lists, the first of each replacing the display's own.
  void ReadRecords(DisplayObject& display) {
    if (singleRecords_) {
      // Only an object, or nothing, is one record.
      if (boards_.kind == FoundRecords::List || disps_.kind == FoundRecords::List) Decline();
      ReadBoardParamFrom(boards_.Only(), work_.board);
      display.AddBoardParam(work_.board, true);
      SetDefaultDriverRegisters(work_.board, work_.disp, CardFrameRate());
      ReadDispParamFrom(disps_.Only(), work_.disp, loaded_.frame);
      loaded_.frameRead = true;
      display.AddDispParam(work_.disp, true);
      return;
    }
    // An object with keys is not a list.
    if ((boards_.kind == FoundRecords::One && boards_.oneHasKeys) ||
        (disps_.kind == FoundRecords::One && disps_.oneHasKeys)) {
      Decline();
    }
    if (boards_.kind == FoundRecords::List) {
      for (const auto& [j, r] : boards_.entries) {
        ReadBoardParamFrom(boards_.records[r], work_.board);
        display.AddBoardParam(work_.board, j == 0);
      }
    }
    if (disps_.kind == FoundRecords::List) {
      for (const auto& [j, r] : disps_.entries) {
        ReadDispParamFrom(disps_.records[r], work_.disp, loaded_.frame);
        loaded_.frameRead = true;
        display.AddDispParam(work_.disp, j == 0);
      }
    }
  }

  // Holds the entries of a card list: their number keys and port entries.
  void GatherCards(od::value cards, GatheredCards& gathered) {
    switch (HolderOf(cards)) {
      case Holder::Empty:
        return;
      case Holder::Object:
        IsEmptyContainer(cards, od::json_type::object);
        return;
      case Holder::Array:
        break;
    }
    for (auto item : Take(cards.get_array())) {
      od::value entry = Take(std::move(item));
      GatheredCards::Entry& card = gathered.entries.emplace_back();
      switch (Take(entry.type())) {
        case od::json_type::null:
          if (!Take(entry.is_null())) Decline();
          break;
        case od::json_type::object: {
          card.kind = GatheredCards::Entry::Card;
          od::object obj = Take(entry.get_object());
          GatherCard(obj, card, gathered.ports);
          break;
        }
        case od::json_type::array:
          for (auto e : Take(entry.get_array())) {
            Skim(Take(std::move(e)), 7);
            card.kind = GatheredCards::Entry::Odd;
          }
          break;
        default:
          Skim(entry, 6);
          card.kind = GatheredCards::Entry::Odd;
          break;
      }
    }
  }

  void GatherCard(od::object& obj, GatheredCards::Entry& card, std::vector<PortEntry>& ports) {
    cardKeys_.Start();
    for (auto member : obj) {
      od::field field = Take(std::move(member));
      const int k = cardKeys_.Match(field.key().raw());
      if (k == kPortTableKey) {
        // Of a table given twice the last stays.
        card.firstPort = static_cast<uint32_t>(ports.size());
        card.portTable = ReadPortEntries(field.value(), ports);
        card.portCount = static_cast<uint32_t>(ports.size() - card.firstPort);
      } else if (k >= 0 && CardJsonKeys()[k].set) {
        if (const std::optional<int64_t> v = Integer(field.value())) {
          card.values[k] = *v;
          card.present |= static_cast<uint16_t>(1u << k);
        } else {
          card.present &= static_cast<uint16_t>(~(1u << k));
        }
      } else {
        Skim(field.value(), 6);
      }
    }
  }

  // Entry i fills row i / n, column i % n, n the cards row 0 holds; entries
  // beyond the layout are left out.
  void ApplyCards(const GatheredCards& gathered, const CardRowList& layout) {
    const int columns = layout.columns();
    if (columns == 0) return;
    for (size_t i = 0; i < gathered.entries.size(); ++i) {
      CCardRecASIC* card = layout.at(static_cast<int>(i / columns), static_cast<int>(i % columns));
      if (!card) continue;
      const GatheredCards::Entry& entry = gathered.entries[i];
      if (entry.kind == GatheredCards::Entry::Odd) Decline();
      if (entry.kind == GatheredCards::Entry::Card) ApplyCard(entry, gathered.ports, *card);
    }
  }

  // The number keys in table order, then the port entries below the card's
  // port count.
  static void ApplyCard(const GatheredCards::Entry& entry, const std::vector<PortEntry>& ports,
                        CCardRecASIC& card) {
    const auto keys = CardJsonKeys();
    for (size_t k = 0; k < keys.size(); ++k) {
      if (entry.present & (1u << k)) keys[k].set(card, entry.values[k]);
    }
    if (!entry.portTable) return;
    const auto portKeys = PortJsonKeys();
    const size_t count =
        std::min<size_t>(static_cast<size_t>(std::max<int>(card.portNum, 0)), entry.portCount);
    for (size_t p = 0; p < count; ++p) {
      const PortEntry& port = ports[entry.firstPort + p];
      if (port.kind == PortEntry::Wrong) Decline();
      if (port.kind == PortEntry::Empty) continue;
      for (size_t k = 0; k < portKeys.size(); ++k) {
        if (port.present & (1u << k)) portKeys[k].set(card.tbl_port[p], port.values[k]);
      }
    }
  }

  // Adds the entries of "tbl_port" that a port count can reach to ports;
  // false when the table is empty.
  bool ReadPortEntries(od::value table, std::vector<PortEntry>& ports) {
    switch (HolderOf(table)) {
      case Holder::Empty:
        return false;
      case Holder::Object:
        IsEmptyContainer(table, od::json_type::object);
        return false;
      case Holder::Array:
        break;
    }
    bool any = false;
    size_t held = 0;
    for (auto item : Take(table.get_array())) {
      od::value v = Take(std::move(item));
      any = true;
      if (held >= static_cast<size_t>(kMaxCardPorts)) {
        Skim(v, 8);
        continue;
      }
      ++held;
      PortEntry& entry = ports.emplace_back();
      const od::json_type type = Take(v.type());
      if (type == od::json_type::null) {
        if (!Take(v.is_null())) Decline();
      } else if (type == od::json_type::object) {
        entry.kind = PortEntry::Values;
        portKeys_.Start();
        for (auto member : Take(v.get_object())) {
          od::field field = Take(std::move(member));
          const int k = portKeys_.Match(field.key().raw());
          if (k < 0) {
            Skim(field.value(), 9);
          } else if (const std::optional<int64_t> n = Integer(field.value())) {
            entry.values[k] = *n;
            entry.present |= static_cast<uint8_t>(1u << k);
          } else {
            entry.present &= static_cast<uint8_t>(~(1u << k));
          }
        }
      } else if (type == od::json_type::array) {
        // [] is an empty entry; an array with entries is not a port.
        bool entries = false;
        for (auto e : Take(v.get_array())) {
          Skim(Take(std::move(e)), 9);
          entries = true;
        }
        if (entries) entry.kind = PortEntry::Wrong;
      } else {
        Skim(v, 8);
        entry.kind = PortEntry::Wrong;
      }
    }
    return any;
  }

  LoadedScreens& loaded_;
  WorkingRecords work_;
  KeyMatcher<kCardKeys.size()> cardKeys_{kCardKeys};
  KeyMatcher<kPortNames.size()> portKeys_{kPortNames};
  FoundRecords boards_, disps_, gamma_;
  bool singleRecords_ = false;
  GatheredCards cards_, cardsAdv_;
};

}  // namespace

size_t OnDemandPadding() { return simdjson::SIMDJSON_PADDING; }

namespace {

// Files up to this size are read with a parser kept between loads: its
// buffers, fresh from the system on every load, cost a third of the load in
// page faults. Larger files are read screen by screen with the same parser,
// or else get a parser of their own, so a huge wall's buffers are not kept
// after its load.
constexpr size_t kKeptParserLimit = size_t{32} << 20;

bool ReadWith(od::parser& parser, const char* text, size_t size, size_t capacity,
              LoadedScreens& loaded) {
  try {
    if (parser.capacity() < size && parser.allocate(size, kParserDepth) != simdjson::SUCCESS)
      return false;
    od::document doc = Take(parser.iterate(text, size, capacity));
    Reader(loaded).ReadRoot(doc);
    return true;
  } catch (const Declined&) {
  } catch (const FileFormatError&) {
  } catch (const Json::Exception&) {
  }
  return false;
}

}  // namespace

OnDemandRead ReadScreensOnDemand(const char* text, size_t size, size_t capacity,
                                 LoadedScreens& loaded, const OnDemandOptions& options) {
  static std::mutex keptInUse;
  static od::parser kept;
  {
    // Another thread's load in progress takes the road below.
    std::unique_lock<std::mutex> lock(keptInUse, std::try_to_lock);
    if (lock.owns_lock()) {
      if (size >= options.byScreensFrom) {
        try {
          if (Reader(loaded).ReadByScreens(kept, kKeptParserLimit, options.firstWindow, text, size,
                                           capacity) == Reader::ByScreens::Read)
            return OnDemandRead::ByScreens;
        } catch (const Declined&) {
        }
        loaded = LoadedScreens{};
      }
      if (size <= kKeptParserLimit) {
        return ReadWith(kept, text, size, capacity, loaded) ? OnDemandRead::Whole
                                                            : OnDemandRead::Declined;
      }
    }
  }
  od::parser own;
  return ReadWith(own, text, size, capacity, loaded) ? OnDemandRead::Whole : OnDemandRead::Declined;
}
