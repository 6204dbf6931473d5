/*
 * Moves one board record and one display record between a JSON file and the program. Loading fills
 * copies, and only once both records have parsed does it replace the caller's records, then the
 * global frame settings, then the display's records. Saving runs the other way and gathers the
 * frame settings from Settings(), since they travel inside the "dispParam" object.
 */
#include "core/settings/DispParamFile.h"

#include "core/base/LibrarySettings.h"
#include "core/engine/ChipCatalogue.h"
#include "core/settings/JsonFile.h"
#include "core/settings/SettingsJson.h"

namespace {
constexpr const char* kDispParamFileVersion = "1.0";
}

int LoadDispParamFile(DisplayObject& smartSettingDisplay, const std::string& path,
                      StructBoardParam& board, StructDispParam& disp, float lastPreparedCardRate) {
  Json::Value root;
  if (const int result = ReadJsonFile(path, root); result != VANTOR_OK) return result;
  StructBoardParam newBoard = board;
  StructDispParam newDisp = disp;
  FileFrameSettings frame;
  bool frameRead = false;
  const Json::Value& boardJson = JsonMember(root, "boardParam");
  const Json::Value& dispJson = JsonMember(root, "dispParam");
  // Another program's JSON holds neither record; read as ours, it would
  // reset the caller's frame settings and take the place of its records.
  if (!boardJson.isObject() && !dispJson.isObject()) return VANTOR_FILE_PARSE_FAILED;
  try {
    // The board comes first because the default registers below are set up with newBoard. A record
    // that is absent, null or {} is skipped, so the caller's own values are the ones installed at
    // the end.
    if (!IsEmptyJson(boardJson)) ReadBoardParamJson(boardJson, newBoard);
    if (!IsEmptyJson(dispJson)) {
      // A file without register keys keeps the chip's defaults.
      SetDefaultDriverRegisters(newBoard, newDisp, lastPreparedCardRate);
      ReadDispParamJson(dispJson, newDisp, frame);
      frameRead = true;
    }
  } catch (const FileFormatError&) {
    return VANTOR_FILE_PARSE_FAILED;
  } catch (const Json::Exception&) {
    return VANTOR_FILE_PARSE_FAILED;
  }
  board = newBoard;
  disp = newDisp;
  // With only a "boardParam" in the file, frame was never filled from it, and copying it would
  // overwrite the current settings.
  if (frameRead) {
    Settings().srcFrameRate = frame.srcFrameRate;
    Settings().lightOrderProcFront = frame.lightOrderProcFront;
  }
  smartSettingDisplay.AddBoardParam(board, true);
  smartSettingDisplay.AddDispParam(disp, true);
  return VANTOR_OK;
}

int SaveDispParamFile(const std::string& path, const StructBoardParam& board,
                      const StructDispParam& disp) {
  const FileFrameSettings frame{Settings().srcFrameRate, Settings().lightOrderProcFront};
  Json::Value root(Json::objectValue);
  StaticMember(root, "fileVer") = kDispParamFileVersion;
  StaticMember(root, "boardParam") = WriteBoardParamJson(board);
  StaticMember(root, "dispParam") = WriteDispParamJson(disp, frame);
  return WriteJsonFileAtomic(path, root);
}
