// The screen file as the tree-building save wrote it: the document built as a
// JsonCpp tree and written by JsonCpp's styled stream writer with the files'
// settings. The streaming save must write these bytes exactly.
#pragma once

#include <string>

#include <json/json.h>

#include "core/model/DisplayList.h"
#include "core/settings/SettingsJson.h"

Json::Value ScreenFileTree(const DisplayList& displays, const FileFrameSettings& frame);

// The file's text, final newline included.
std::string ScreenFileOracleText(const DisplayList& displays, const FileFrameSettings& frame);
