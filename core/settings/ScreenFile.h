// The screen file: every display of the context with its layouts, cards,
// records and gamma record.
#pragma once

#include <span>
#include <string>

#include "core/model/DisplayList.h"
#include "core/settings/JsonKeys.h"

// Replaces the displays with the file's. Returns 0, 3 (unreadable) or 4
// (bad JSON, a root with neither "fileVer" nor "screens", a record pair
// file's root, with a "boardParam" or "dispParam" object and no "screens",
// or a mistyped value); a failed load keeps both the displays and the global frame
// settings. If no display results, a fresh one is made.
// A display record of the one-record layout starts from its chip's default
// registers at lastPreparedCardRate, the rate of the card prepared last.
int LoadSettingsFile(DisplayList& displays, const std::string& path, float lastPreparedCardRate);

// The roads of a load: simdjson's On-Demand reader, which declines what it
// cannot read exactly as JsonCpp would, and JsonCpp's tree. The On-Demand
// reader reads a large file screen by screen (ByScreens) where it can, else
// the whole document at once (OnDemand).
enum class ScreenFileRoad { OnDemand, JsonCpp, ByScreens };

// LoadSettingsFile through first; OnDemand falls back to JsonCpp whenever
// it declines. ByScreens as first takes the screen-by-screen reading
// whatever the file's size, with windows that start short, so that small
// files try every part of it. decided, when given, tells which road gave
// the result.
int LoadSettingsFileVia(DisplayList& displays, const std::string& path, float lastPreparedCardRate,
                        ScreenFileRoad first, ScreenFileRoad* decided);

// Writes every display ("fileVer" "0.2"); the built-in display is not
// saved. 0, or 3 when the file cannot be written whole. Streamed from the
// model (ScreenFileWriter.cpp) in the bytes JsonCpp's tree writer gave.
int SaveSettingsFile(const DisplayList& displays, const std::string& path);

// The "fileVer" every save writes.
inline constexpr const char* kScreenFileVersion = "0.2";

// The number keys of a display, in the order a load reads them.
std::span<const JsonKey<DisplayObject>> ScreenJsonKeys();
