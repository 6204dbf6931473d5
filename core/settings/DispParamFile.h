// Display-parameter file I/O: a JSON object carrying one board record and
// one display record.
#pragma once

#include <string>

#include "core/model/DisplayObject.h"
#include "vantor/VantorRecords.h"

// Reads the file into the caller's records and makes them the only records
// of the built-in display (normalising the caller's board record as adding
// it does). 0, 3 or 4; on 3 and 4 nothing changes.
int LoadDispParamFile(DisplayObject& smartSettingDisplay, const std::string& path,
                      StructBoardParam& board, StructDispParam& disp);

// "fileVer" "1.0" with the two records. 0, or 3 when it cannot be written
// whole.
int SaveDispParamFile(const std::string& path, const StructBoardParam& board,
                      const StructDispParam& disp);
