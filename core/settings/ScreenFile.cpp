/*
 * Loads a JSON screen file into a DisplayList, changing the list only after the whole file has
 * been read. LoadSettingsFileVia reads the bytes, offers them to ReadScreensOnDemand unless told
 * otherwise, and falls back to a JsonCpp tree walked by ReadScreens; both collect displays in a
 * LoadedScreens. Within a screen the head comes first, then the records, then the cards, whose
 * record indexes RepointCards rewrites last. ReadScreenHead, IsSingleRecordVersion, RecordPlaces
 * and RepointCards also serve the On-Demand reader, so a change to them changes both roads.
 */
#include "core/settings/ScreenFile.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/base/LibrarySettings.h"
#include "core/base/TextCodec.h"
#include "core/engine/ChipCatalogue.h"
#include "core/model/DisplayList.h"
#include "core/settings/FileText.h"
#include "core/settings/JsonFile.h"
#include "core/settings/JsonKeys.h"
#include "core/settings/ScreenFileParts.h"
#include "core/settings/ScreenFileReader.h"
#include "core/settings/SettingsJson.h"

namespace {

constexpr const char* kSingleRecordVersion = "0.1";

// A count for the resize operations, which hold it within their limits.
int CountOf(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -1, 1 << 16)); }

// The layout is a template argument, not a parameter, so that each instance is a plain function
// whose address fits a row of the key table.
template <int Target>
int64_t RowCount(const DisplayObject& display) {
  return display.GetRowCount(Target);
}

template <int Target>
int64_t ColumnCount(const DisplayObject& display) {
  return display.GetColumnCount(Target);
}

template <int Target>
void SetRowCount(DisplayObject& display, int64_t v) {
  // CountOf clamps before narrowing: 5000000000 in a file asks for 65536 rows instead of wrapping
  // to an arbitrary int.
  display.SetRowCount(CountOf(v), Target);
}

template <int Target>
void SetColumnCount(DisplayObject& display, int64_t v) {
  // No columns over no rows is a layout never filled, which a save writes
  // as it is: the column setter would add an empty row the next save counts.
  if (v == 0 && display.GetRowCount(Target) == 0) return;
  display.SetColumnCount(CountOf(v), Target);
}

void SetDisplayType(DisplayObject& display, int64_t v) { display.SetType(static_cast<uint8_t>(v)); }

// The number keys of a display, read in this order: the type before the
// layouts, each layout's rows before its columns.
const JsonKey<DisplayObject> kScreenKeys[] = {
    MemberKey<DisplayObject, &DisplayObject::left>("posX"),
    MemberKey<DisplayObject, &DisplayObject::top>("posY"),
    {"type", &GetMember<DisplayObject, &DisplayObject::type>, &SetDisplayType},
    {"uCardCountV", &RowCount<kTargetGrid>, &SetRowCount<kTargetGrid>},
    {"uCardCountH", &ColumnCount<kTargetGrid>, &SetColumnCount<kTargetGrid>},
    {"uCardCountV_adv", &RowCount<kTargetIrregular>, &SetRowCount<kTargetIrregular>},
    {"uCardCountH_adv", &ColumnCount<kTargetIrregular>, &SetColumnCount<kTargetIrregular>},
};
const KeyTable<DisplayObject> kScreenTable(kScreenKeys);

// The order matters: the chip defaults are derived from the board just read, and the display
// record's own keys must come after them or the defaults would overwrite them.
void ReadSingleRecords(const Json::Value& boards, const Json::Value& disps, DisplayObject& display,
                       WorkingRecords& work, LoadedScreens& loaded, float lastPreparedCardRate) {
  ReadBoardParamJson(boards, work.board);
  display.AddBoardParam(work.board, true);
  // A record without register keys keeps the chip's defaults.
  SetDefaultDriverRegisters(work.board, work.disp, lastPreparedCardRate);
  ReadDispParamJson(disps, work.disp, loaded.frame);
  loaded.frameRead = true;
  display.AddDispParam(work.disp, true);
}

// Record lists: element 0 becomes the only record, later ones are added
// unless an equal one is listed; beyond 32 distinct records they are skipped.
void ReadRecordLists(const Json::Value& boards, const Json::Value& disps, DisplayObject& display,
                     WorkingRecords& work, LoadedScreens& loaded, RecordPlaces& places) {
  // An absent or empty list leaves the records the display was made with; anything else that is
  // not an array fails the whole load.
  if (!IsEmptyJson(boards)) {
    RequireArray(boards, "boardParam");
    ForEachEntry(boards, boards.size(), [&](Json::ArrayIndex j, const Json::Value& board) {
      // Skipping entry 0 means no call passes true for j == 0, so the display's own record is not
      // replaced and later entries join it.
      if (IsEmptyJson(board)) return;
      ReadBoardParamJson(board, work.board);
      RecordPlaces::Note(places.boards, j, display.AddBoardParam(work.board, j == 0));
    });
  }
  if (!IsEmptyJson(disps)) {
    RequireArray(disps, "dispParam");
    ForEachEntry(disps, disps.size(), [&](Json::ArrayIndex j, const Json::Value& disp) {
      if (IsEmptyJson(disp)) return;
      ReadDispParamJson(disp, work.disp, loaded.frame);
      loaded.frameRead = true;
      RecordPlaces::Note(places.disps, j, display.AddDispParam(work.disp, j == 0));
    });
  }
}

// The head must run before the cards because it sizes the layouts they fill, and RepointCards must
// run last because it needs both the cards and the noted places.
void ReadScreen(const Json::Value& screen, DisplayObject& display, bool singleRecords,
                WorkingRecords& work, LoadedScreens& loaded, float lastPreparedCardRate) {
  ReadScreenHead(screen, display);
  // Made afresh for each screen, since a card's index counts within its own screen's lists.
  RecordPlaces places;
  ReadScreenRecords(JsonMember(screen, "boardParam"), JsonMember(screen, "dispParam"),
                    singleRecords, display, work, loaded, lastPreparedCardRate, places);
  ReadGammaInfoJson(JsonMember(screen, "gammaInfo"), display.gammaInfo);
  ReadCardsJson(JsonMember(screen, "tbl_cards"), display.grid);
  ReadCardsJson(JsonMember(screen, "tbl_cards_adv"), display.irregular);
  RepointCards(display, places);
}

LoadedScreens ReadScreens(const Json::Value& root, float lastPreparedCardRate) {
  // A root without a key of ours is another program's JSON, which would
  // otherwise load as a file without displays.
  if (!root.isMember("fileVer") && !root.isMember("screens")) {
    throw FileFormatError("not a screen file");
  }
  // A record pair file carries "fileVer" too, but its records stand at the
  // root; taken for a screen file it would replace the wall by one fresh
  // display.
  if (!root.isMember("screens") &&
      (JsonMember(root, "boardParam").isObject() || JsonMember(root, "dispParam").isObject())) {
    throw FileFormatError("a record file, not a screen file");
  }
  LoadedScreens loaded;
  const bool singleRecords = IsSingleRecordVersion(JsonMember(root, "fileVer"));
  const Json::Value& screens = JsonMember(root, "screens");
  // No screens is a valid file, not an error: the empty result still replaces the old displays,
  // and the caller then adds a fresh one.
  if (IsEmptyJson(screens)) return loaded;
  RequireArray(screens, "screens");
  // Declared outside the loop so that a key missing from one screen's record takes the value last
  // read, even from an earlier screen.
  WorkingRecords work;
  for (const Json::Value& screen : screens) {
    if (IsEmptyJson(screen)) continue;
    RequireObject(screen, "screen");
    // Skips rather than stops, so entries past the limit must still be objects for the file to
    // load.
    if (static_cast<int>(loaded.displays.size()) >= kMaxDisplays) continue;
    // Numbered by displays made, not by place in the array: in [{}, X] the screen X becomes
    // display 0.
    auto display = MakeDisplay(static_cast<uint8_t>(loaded.displays.size()));
    ReadScreen(screen, *display, singleRecords, work, loaded, lastPreparedCardRate);
    loaded.displays.push_back(std::move(display));
  }
  return loaded;
}

}  // namespace

std::span<const JsonKey<DisplayObject>> ScreenJsonKeys() { return kScreenKeys; }

bool IsSingleRecordVersion(const Json::Value& version) {
  // The type test comes first because asString would turn a number into text and throw on an array
  // or object; only a string can select this layout.
  return version.isString() && version.asString() == kSingleRecordVersion;
}

void ReadScreenHead(const Json::Value& screen, DisplayObject& display) {
  const Json::Value& name = JsonMember(screen, "name");
  if (!IsEmptyJson(name)) {
    // An absent or empty name keeps the one the display was made with; another type fails the
    // load.
    if (!name.isString()) throw FileFormatError("not a string: name");
    display.SetName(DecodeFileText(name.asString()));
  }
  kScreenTable.Read(screen, display);
}

void ReadScreenRecords(const Json::Value& boards, const Json::Value& disps, bool singleRecords,
                       DisplayObject& display, WorkingRecords& work, LoadedScreens& loaded,
                       float lastPreparedCardRate, RecordPlaces& places) {
  if (singleRecords) {
    ReadSingleRecords(boards, disps, display, work, loaded, lastPreparedCardRate);
  } else {
    // Only the list layout notes places. With single records they stay empty, so RepointCards
    // leaves each card index as it was.
    ReadRecordLists(boards, disps, display, work, loaded, places);
  }
}

void RecordPlaces::Note(std::vector<uint8_t>& places, size_t j, int index) {
  // Entries skipped before j get 0 here: noting 0 and then 3 leaves places 1 and 2 pointing at
  // record 0.
  if (places.size() <= j) places.resize(j + 1, 0);
  places[j] = static_cast<uint8_t>(index == kRecordTableFull ? 0 : index);
}

// Run this once per display, as a second pass would translate translated indexes. For a list A, B,
// A, C the places are 0, 1, 0, 2, so a card naming entry 3 moves to record 2; a repeat would send
// it on to 0.
void RepointCards(DisplayObject& display, const RecordPlaces& places) {
  const auto repoint = [](uint8_t& index, const std::vector<uint8_t>& to) {
    if (index < to.size()) index = to[index];
  };
  for (const CardRowList* layout : {&display.grid, &display.irregular}) {
    for (const auto& row : layout->rows) {
      for (const auto& card : row->cards) {
        // A layout slot may hold no card.
        if (!card) continue;
        repoint(card->uBoardParamIndex, places.boards);
        repoint(card->uDispParamIndex, places.disps);
      }
    }
  }
}

int LoadSettingsFile(DisplayList& displays, const std::string& path, float lastPreparedCardRate) {
  return LoadSettingsFileVia(displays, path, lastPreparedCardRate, ScreenFileRoad::OnDemand,
                             nullptr);
}

int LoadSettingsFileVia(DisplayList& displays, const std::string& path, float lastPreparedCardRate,
                        ScreenFileRoad first, ScreenFileRoad* decided) {
  FileBytes text;
  // simdjson reads beyond the end of the text, so the buffer is asked for that much spare
  // capacity.
  int result = ReadFileBytes(path, text, OnDemandPadding()) ? VANTOR_OK : VANTOR_FILE_OPEN_FAILED;
  if (result == VANTOR_OK) {
    LoadedScreens loaded;
    // Starting as Declined sends a JsonCpp-first load straight to the fallback below.
    OnDemandRead how = OnDemandRead::Declined;
    if (first != ScreenFileRoad::JsonCpp) {
      OnDemandOptions options;
      if (first == ScreenFileRoad::ByScreens) options = {0, 64};
      how = ReadScreensOnDemand(text.data(), text.size(), text.capacity(), loaded,
                                lastPreparedCardRate, options);
    }
    bool read = how != OnDemandRead::Declined;
    // Left unset when the file cannot be opened; JsonCpp is reported even if its parse then fails.
    if (decided) {
      *decided = how == OnDemandRead::ByScreens ? ScreenFileRoad::ByScreens
                 : read                         ? ScreenFileRoad::OnDemand
                                                : ScreenFileRoad::JsonCpp;
    }
    if (!read) {
      // JsonCpp's reader, which also takes comments and text after the
      // root, decides every document the fast road declines.
      loaded = LoadedScreens{};
      Json::Value root;
      result = ParseJsonText(text.data(), text.data() + text.size(), root);
      // The tree owns copies of its strings, so the text can go before the displays are built,
      // which lowers peak memory.
      text.Release();
      if (result == VANTOR_OK) {
        try {
          // If ReadScreens throws, read stays false and the context is left alone, however many
          // screens had been built.
          loaded = ReadScreens(root, lastPreparedCardRate);
          read = true;
        } catch (const FileFormatError&) {
          result = VANTOR_FILE_PARSE_FAILED;
        } catch (const Json::Exception&) {
          result = VANTOR_FILE_PARSE_FAILED;
        }
      }
    }
    // The text is let go before the old displays are.
    text.Release();
    if (read) {
      displays.Replace(std::move(loaded.displays));
      // A file without display records brings no frame values, so the global ones stay.
      if (loaded.frameRead) {
        Settings().srcFrameRate = loaded.frame.srcFrameRate;
        Settings().lightOrderProcFront = loaded.frame.lightOrderProcFront;
      }
    }
  }
  // Runs after a failed load too, so the list is not left empty whatever the result.
  if (displays.Count() == 0) displays.Add();
  return result;
}
