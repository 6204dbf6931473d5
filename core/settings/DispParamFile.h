// Saving and loading one board/display record pair as a small JSON file.
#pragma once

#include <string>

#include "core/model/DisplayObject.h"
#include "vantor/VantorRecords.h"

// Fills board and disp from the file and installs that pair, alone, in the
// built-in display (the board is normalised on the way in, as any add does).
// 0, 3 or 4 (also for a root holding neither a "boardParam" nor a
// "dispParam" object); on 3 and 4 nothing changes. A display record starts
// from its chip's default registers at lastPreparedCardRate, the rate of the
// card prepared last.
int LoadDispParamFile(DisplayObject& smartSettingDisplay, const std::string& path,
                      StructBoardParam& board, StructDispParam& disp, float lastPreparedCardRate);

// "fileVer" "1.0" with the two records. 0, or 3 when it cannot be written
// whole.
int SaveDispParamFile(const std::string& path, const StructBoardParam& board,
                      const StructDispParam& disp);
