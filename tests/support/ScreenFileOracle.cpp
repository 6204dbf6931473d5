/*
 * Builds the screen file as one JsonCpp tree in memory and prints it in a single pass, giving
 * tests a reference text. ScreenFileOracleText calls ScreenFileTree, which appends one ScreenTree
 * object per display in list order. JsonCpp objects sort their members by key, so the order of
 * assignments here does not shape the output, while array order does.
 */
#include "tests/support/ScreenFileOracle.h"

#include <utility>

#include "core/base/TextCodec.h"
#include "core/settings/JsonValues.h"
#include "core/settings/ScreenFile.h"

namespace {

Json::Value ScreenTree(const DisplayObject& display, const FileFrameSettings& frame) {
  Json::Value screen(Json::objectValue);
  // Scalar members come from the key table, each widened to Int64 so that one JSON integer type
  // serves them all.
  for (const JsonKey<DisplayObject>& key : ScreenJsonKeys()) {
    StaticMember(screen, key.key) = Json::Value(static_cast<Json::Int64>(key.get(display)));
  }
  StaticMember(screen, "name") = Utf16ToUtf8(display.name);
  Json::Value boards(Json::arrayValue);
  for (const auto& board : display.boardParams) boards.append(WriteBoardParamJson(*board));
  StaticMember(screen, "boardParam") = std::move(boards);
  Json::Value disps(Json::arrayValue);
  for (const auto& disp : display.dispParams) disps.append(WriteDispParamJson(*disp, frame));
  StaticMember(screen, "dispParam") = std::move(disps);
  StaticMember(screen, "gammaInfo") = WriteGammaInfoJson(display.gammaInfo);
  StaticMember(screen, "tbl_cards") = WriteCardsJson(display.grid);
  StaticMember(screen, "tbl_cards_adv") = WriteCardsJson(display.irregular);
  return screen;
}

}  // namespace

Json::Value ScreenFileTree(const DisplayList& displays, const FileFrameSettings& frame) {
  Json::Value root(Json::objectValue);
  StaticMember(root, "fileVer") = kScreenFileVersion;
  Json::Value screens(Json::arrayValue);
  for (int i = 0; i < displays.Count(); ++i) screens.append(ScreenTree(*displays[i], frame));
  // With no displays the "screens" member is left out altogether rather than written as an empty
  // array.
  if (!screens.empty()) StaticMember(root, "screens") = std::move(screens);
  return root;
}

std::string ScreenFileOracleText(const DisplayList& displays, const FileFrameSettings& frame) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "   ";
  builder["emitUTF8"] = true;
  // writeString ends without a newline, so the final one is added here.
  return Json::writeString(builder, ScreenFileTree(displays, frame)) + "\n";
}
