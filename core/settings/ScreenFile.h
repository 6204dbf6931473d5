// The screen file: every display of the context with its layouts, cards,
// records and gamma record.
#pragma once

#include <string>

#include "core/model/DisplayList.h"

// Rebuilds the context's displays from the file: 0, 3 (cannot be read) or 4
// (not JSON, or a value of the wrong type); on 3 and 4 the displays and the
// library-wide frame values stay as they were. A context left without
// displays gets one new display.
int LoadSettingsFile(DisplayList& displays, const std::string& path);

// Writes every display ("fileVer" "0.2"); the built-in display is not
// saved. 0, or 3 when the file cannot be written whole.
int SaveSettingsFile(const DisplayList& displays, const std::string& path);
