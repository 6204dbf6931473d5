// The parts of a screen-file load that both of its roads share: what a load
// builds before the context changes, and the readers of a display's head and
// records, which take those parts as JsonCpp values.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <json/json.h>

#include "core/model/DisplayObject.h"
#include "core/settings/SettingsJson.h"
#include "vantor/VantorRecords.h"

// What a load builds before anything of the context changes.
struct LoadedScreens {
  std::vector<std::unique_ptr<DisplayObject>> displays;
  FileFrameSettings frame;
  bool frameRead = false;
};

// Carried across the whole load so each record is read on top of the
// previous one: a key missing from a record keeps the last value seen.
struct WorkingRecords {
  StructBoardParam board;
  StructDispParam disp;
  WorkingRecords() {
    board.SetDefaults();
    disp.SetDefaults();
  }
};

// Where the entries of a display's record lists went: entry j of the file's
// board list became the display's board record boards[j], and likewise for
// the display records. An entry equal to one listed before it joins that
// one; an entry not read (empty) or left out (the table full) falls back to
// record 0, as a card's index past the table does.
struct RecordPlaces {
  std::vector<uint8_t> boards, disps;
  // Entry j of the list went to index, the answer of AddBoardParam or
  // AddDispParam.
  static void Note(std::vector<uint8_t>& places, size_t j, int index);
};

// Cards name their records by their place in the file's lists: each card of
// both layouts is pointed at the record its entry went to, so that joining
// equal entries moves no card onto another record. An index past the file's
// list stays as it is.
void RepointCards(DisplayObject& display, const RecordPlaces& places);

// True when "fileVer" names the layout with one record of each kind per
// display.
bool IsSingleRecordVersion(const Json::Value& version);

// The display's "name" and number keys (position, type, layout counts), read
// from screen, an object holding them.
void ReadScreenHead(const Json::Value& screen, DisplayObject& display);

// The display's "boardParam" and "dispParam" values (null when absent), as
// one record each or as record lists. A single display record starts from
// its chip's default registers at lastPreparedCardRate, the rate of the card
// prepared last.
// Record lists note where each entry went in places.
void ReadScreenRecords(const Json::Value& boards, const Json::Value& disps, bool singleRecords,
                       DisplayObject& display, WorkingRecords& work, LoadedScreens& loaded,
                       float lastPreparedCardRate, RecordPlaces& places);
