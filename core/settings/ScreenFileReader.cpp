#include "core/settings/ScreenFileReader.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include <simdjson.h>

#include "core/engine/ChipCatalogue.h"
#include "core/model/DisplayList.h"
#include "core/settings/JsonValues.h"
#include "core/settings/OnDemandCards.h"
#include "core/settings/OnDemandNumbers.h"
#include "core/settings/OnDemandRecords.h"
#include "core/settings/OnDemandValues.h"
#include "core/settings/RecordReading.h"
#include "core/settings/SettingsJson.h"

using namespace on_demand;

namespace {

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

class Reader {
 public:
  Reader(LoadedScreens& loaded, float lastPreparedCardRate)
      : loaded_(loaded), lastPreparedCardRate_(lastPreparedCardRate) {}

  void ReadRoot(od::document& doc) {
    od::object root = Take(doc.get_object());
    // "fileVer" decides how the screens are read, wherever it stands. After
    // a version (a save writes it first) the screens are read where they
    // stand, and read again should a later version say otherwise; without
    // one they are read once the whole root is known.
    Json::Value version;
    bool hasVersion = false, hasScreens = false, screensRead = false, hasRecord = false;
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
        od::value value = field.value();
        if ((KeyIs(raw, "boardParam") || KeyIs(raw, "dispParam")) &&
            Take(value.type()) == od::json_type::object) {
          hasRecord = true;
        }
        Skim(value, 1);
      }
    }
    // JsonCpp ignores text after the root; this road leaves such files to
    // it. Past the root's end the document has no current location.
    const char* after = nullptr;
    if (doc.current_location().get(after) == simdjson::SUCCESS) Decline();
    // A root without a key of ours is not a screen file: the JsonCpp road
    // gives the refusal.
    // Nor is a record pair file, whose records stand at the root.
    if ((!hasVersion && !hasScreens) || (hasRecord && !hasScreens)) Decline();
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
  // bytes, windows covering many times the text) and wherever the reading
  // fails: the whole-document road then decides, declining or not as it
  // would. On Unsuited loaded is left half-filled.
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
    // The windows are searched and indexed whole, so together they may cover
    // only a few times the text: where the braces that end lines stand far
    // apart (screens on one line), each window would run over the rest of
    // the text again, and the whole document is read at once instead.
    const size_t budget = 8 * size + 64 * firstWindow;
    size_t covered = 0;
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
        covered += end - pos;
        if (covered > budget) return ByScreens::Unsuited;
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
        cardLists_.Gather(field.value(), k == kCards ? cards_ : cardsAdv_);
      }
    }
    if (!any) return;  // {} makes no display

    auto display = MakeDisplay(static_cast<uint8_t>(loaded_.displays.size()));
    ReadScreenHead(head, *display);
    RecordPlaces places;
    ReadRecords(*display, places);
    if (gamma_.kind == FoundRecords::List) Decline();  // not an object
    ReadGammaInfoFrom(gamma_.Only(), display->gammaInfo);
    if (hasCards) ApplyCards(cards_, display->grid);
    if (hasCardsAdv) ApplyCards(cardsAdv_, display->irregular);
    RepointCards(*display, places);
    loaded_.displays.push_back(std::move(display));
  }

  // The records in the order the JsonCpp road reads them (ReadScreenRecords):
  // one record each, the driver registers defaulted between them, or every
  // entry of both lists, the first of each replacing the display's own.
  void ReadRecords(DisplayObject& display, RecordPlaces& places) {
    if (singleRecords_) {
      // Only an object, or nothing, is one record.
      if (boards_.kind == FoundRecords::List || disps_.kind == FoundRecords::List) Decline();
      ReadBoardParamFrom(boards_.Only(), work_.board);
      display.AddBoardParam(work_.board, true);
      SetDefaultDriverRegisters(work_.board, work_.disp, lastPreparedCardRate_);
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
        RecordPlaces::Note(places.boards, j, display.AddBoardParam(work_.board, j == 0));
      }
    }
    if (disps_.kind == FoundRecords::List) {
      for (const auto& [j, r] : disps_.entries) {
        ReadDispParamFrom(disps_.records[r], work_.disp, loaded_.frame);
        loaded_.frameRead = true;
        RecordPlaces::Note(places.disps, j, display.AddDispParam(work_.disp, j == 0));
      }
    }
  }

  LoadedScreens& loaded_;
  const float lastPreparedCardRate_;
  WorkingRecords work_;
  CardListGatherer cardLists_;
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
              LoadedScreens& loaded, float lastPreparedCardRate) {
  try {
    if (parser.capacity() < size && parser.allocate(size, kParserDepth) != simdjson::SUCCESS)
      return false;
    od::document doc = Take(parser.iterate(text, size, capacity));
    Reader(loaded, lastPreparedCardRate).ReadRoot(doc);
    return true;
  } catch (const Declined&) {
  } catch (const FileFormatError&) {
  } catch (const Json::Exception&) {
  }
  return false;
}

}  // namespace

OnDemandRead ReadScreensOnDemand(const char* text, size_t size, size_t capacity,
                                 LoadedScreens& loaded, float lastPreparedCardRate,
                                 const OnDemandOptions& options) {
  static std::mutex keptInUse;
  static od::parser kept;
  {
    // Another thread's load in progress takes the road below.
    std::unique_lock<std::mutex> lock(keptInUse, std::try_to_lock);
    if (lock.owns_lock()) {
      if (size >= options.byScreensFrom) {
        try {
          if (Reader(loaded, lastPreparedCardRate)
                  .ReadByScreens(kept, kKeptParserLimit, options.firstWindow, text, size,
                                 capacity) == Reader::ByScreens::Read)
            return OnDemandRead::ByScreens;
        } catch (const Declined&) {
        }
        loaded = LoadedScreens{};
      }
      if (size <= kKeptParserLimit) {
        return ReadWith(kept, text, size, capacity, loaded, lastPreparedCardRate)
                   ? OnDemandRead::Whole
                   : OnDemandRead::Declined;
      }
    }
  }
  od::parser own;
  return ReadWith(own, text, size, capacity, loaded, lastPreparedCardRate) ? OnDemandRead::Whole
                                                                           : OnDemandRead::Declined;
}
