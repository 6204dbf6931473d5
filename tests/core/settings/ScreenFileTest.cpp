/*
 * Exercises saving the display model to a JSON settings file and loading it back, mostly through
 * SaveSettingsFile and LoadSettingsFile and in places through the Vantor_ entry points. The tests
 * share a fixture that supplies a context and a file path, and they either build a model in the
 * context and save it or write JSON text by hand and load it. They then compare the rebuilt
 * displays, the raw JSON or the exact bytes with what is expected. Settings() is state outside the
 * displays that a load also changes, so several tests set it to a different value before loading.
 * Failed loads and saves are checked for what they leave behind as well as for their result code.
 */
#include "core/api/CoreContext.h"
#include "core/settings/ScreenFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include <json/json.h>

#include "core/base/LibrarySettings.h"
#include "core/base/TextCodec.h"
#include "core/model/DisplayList.h"
#include "core/settings/JsonFile.h"
#include "tests/support/CoreTest.h"
#include "vantor/Vantor.h"

namespace {

// The context starts without displays: after BuildModel adds two, the saved file holds exactly two
// screens. Tests that need a known start in mid-test call displays.Clear() themselves.
class ScreenFile : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ctx = Vantor_Init();
    path = temp.File("screen.json");
  }

  // Callers pass Path16(path).c_str() straight into a call. The temporary string lives until that
  // full expression ends, so the pointer must not be stored for later use.
  std::u16string Path16(const std::string& p) const { return Utf8ToUtf16(p); }

  // Saves through the real writer and reads the file back as plain JSON, so a test can look at
  // keys without going through the loader. The checks are EXPECT because ASSERT cannot be used in
  // a function that returns a value; after a failure the caller still gets whatever root holds.
  Json::Value SavedRoot() {
    EXPECT_EQ(SaveSettingsFile(ctx->displays, path), VANTOR_OK);
    Json::Value root;
    EXPECT_EQ(ReadJsonFile(path, root), VANTOR_OK);
    return root;
  }

  // Writes with the JSON library's own writer instead of SaveSettingsFile, so a test can store
  // values that no model would produce.
  void WriteRoot(const Json::Value& root) {
    Json::StreamWriterBuilder builder;
    TempDir::Write(path, Json::writeString(builder, root));
  }

  CoreContext* ctx = nullptr;
  std::string path;
};

// A model with a grid display and a free-list display, shared and distinct
// records, a custom gamma curve, virtual and empty cards and edited ports.
void BuildModel(CoreContext& ctx) {
  DisplayObject& grid = *ctx.displays.Add();
  grid.SetName(u"Stage left \u5c4f");
  grid.left = -16;
  grid.top = 480;
  // Two rows by three columns give six cards, which are stored row by row: card (r, c) becomes
  // entry r * 3 + c of "tbl_cards".
  grid.SetRowCount(2, kTargetGrid);
  grid.SetColumnCount(3, kTargetGrid);
  StructBoardParam board;
  board.SetDefaults();
  board.icType = 2053;
  board.tbl_LightOrder[1000] = 7;
  // A new display already holds one board record, so this one lands at index 1 and the saved list
  // has two. The same holds for the display records below: the default is 0 and the two added here
  // are 1 and 2.
  grid.AddBoardParam(board, false);
  StructDispParam disp;
  disp.SetDefaults();
  disp.nCardWidth = 256;
  disp.tbl_DriverRegGreen[63] = -9;
  disp.tblPortsCoor[511] = -3;
  disp.tbl_portNO[3] = 9;
  disp.tbl_portClk[3] = 1;
  grid.AddDispParam(disp, false);
  // One changed field is enough to make this a separate record; an equal one would be merged with
  // the record already there.
  disp.uBright = 33;
  grid.AddDispParam(disp, false);
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) {
      CCardRecASIC& card = *grid.Card(r, c);
      // Row 0 gets states 0, 1, 2 and row 1 gets 1, 2, 0, so the first and last grid cards are
      // empty and are saved with their state alone.
      card.state = (r + c) % 3;  // empty, active and virtual cards
      // Gives 0, 1, 2, 10, 11, 12, so two cards swapped on the way through the file would not
      // compare equal.
      card.ID = static_cast<uint8_t>(10 * r + c);
      card.transCardID = static_cast<uint8_t>(r);
      card.netPort = static_cast<uint8_t>(c);
      card.widthUser = static_cast<int16_t>(100 + c);
      card.heightUser = static_cast<int16_t>(50 + r);
      // The indexes stay within the records added above: 0 or 1 for the two board records, and 0
      // to 2 for the three display records.
      card.uBoardParamIndex = static_cast<uint8_t>(c % 2);
      card.uDispParamIndex = static_cast<uint8_t>(c);
    }
  }
  // Switching there and back leaves one row of two free-list slots behind the grid (saved as
  // uCardCountV_adv 1 and uCardCountH_adv 2), so this display has two layouts to save although its
  // type is grid.
  grid.SetType(kDisplayTypeIrregular);  // a free list beside the grid
  grid.SetType(kDisplayTypeGrid);
  // Done after the loops because it works on card (0, 1), which is active; a port table on an
  // empty card would not reach the file.
  grid.Card(0, 1)->ResizePortTable(3);
  grid.Card(0, 1)->tbl_port[2] = StructPortRect{7, 0, -4, 64, 120, 16};
  grid.gammaInfo.uGammaType = 1;
  grid.gammaInfo.uGamma = 22;
  grid.gammaInfo.uGammaCount = 300;
  // The largest value is 299 * 200 = 59800, which still fits 16 bits. Entries from 300 on are not
  // saved, because uGammaCount limits the length of the stored tables.
  for (int i = 0; i < 300; ++i) grid.gammaInfo.tbl_gammaG[i] = static_cast<uint16_t>(i * 200);

  DisplayObject& free = *ctx.displays.Add();
  free.SetType(kDisplayTypeIrregular);
  // After both calls the free list is one row of three slots, so the columns 1 and 2 used below
  // exist.
  free.RevCardAdd();
  free.RevCardAdd();
  free.irregular.at(0, 1)->state = kCardActive;
  free.irregular.at(0, 1)->left = 300;
  free.irregular.at(0, 1)->top = -20;
  free.irregular.at(0, 2)->state = kCardVirtual;
  // The local record still carries the light-order edit made for the first display; the new icType
  // makes it a different record.
  board.icType = 1794;
  free.AddBoardParam(board, true);
}

// Compares the card fields that survive a round trip. uScreenID is left out on purpose of the
// format: it is written but not read back, so the round-trip test checks it separately.
void ExpectSameCard(const CCardRecASIC& a, const CCardRecASIC& b, const std::string& where) {
  EXPECT_EQ(a.state, b.state) << where;
  if (a.state == kCardInit) return;  // an empty slot keeps only its state
  EXPECT_EQ(a.ID, b.ID) << where;
  EXPECT_EQ(a.left, b.left) << where;
  EXPECT_EQ(a.top, b.top) << where;
  EXPECT_EQ(a.widthUser, b.widthUser) << where;
  EXPECT_EQ(a.heightUser, b.heightUser) << where;
  EXPECT_EQ(a.netPort, b.netPort) << where;
  EXPECT_EQ(a.transCardID, b.transCardID) << where;
  EXPECT_EQ(a.uBoardParamIndex, b.uBoardParamIndex) << where;
  EXPECT_EQ(a.uDispParamIndex, b.uDispParamIndex) << where;
  // Fatal, since the loop below indexes both port tables by a's count and would run past the end
  // of a shorter b. It leaves this function only; the caller goes on with the next card.
  ASSERT_EQ(a.portNum, b.portNum) << where;
  for (int k = 0; k < a.portNum; ++k) {
    EXPECT_EQ(a.tbl_port[k].portNo, b.tbl_port[k].portNo) << where << " port " << k;
    EXPECT_EQ(a.tbl_port[k].x, b.tbl_port[k].x) << where << " port " << k;
    EXPECT_EQ(a.tbl_port[k].y, b.tbl_port[k].y) << where << " port " << k;
    EXPECT_EQ(a.tbl_port[k].width, b.tbl_port[k].width) << where << " port " << k;
    EXPECT_EQ(a.tbl_port[k].height, b.tbl_port[k].height) << where << " port " << k;
  }
}

// The dimensions must match before cards are compared, because a's row and column numbers are used
// to index b as well. The row and column are added to the label so that a failure names its card.
void ExpectSameLayout(const CardRowList& a, const CardRowList& b, const std::string& where) {
  ASSERT_EQ(a.count(), b.count()) << where;
  ASSERT_EQ(a.columns(), b.columns()) << where;
  for (int r = 0; r < a.count(); ++r) {
    for (int c = 0; c < a.columns(); ++c) {
      ExpectSameCard(*a.at(r, c), *b.at(r, c),
                     where + " " + std::to_string(r) + "," + std::to_string(c));
    }
  }
}

// Records are compared by value through their pointers, since the loaded display owns different
// objects. Both layouts are compared whatever the type is, because the unused one is stored too.
// The display's index is not covered here.
void ExpectSameDisplay(const DisplayObject& a, const DisplayObject& b) {
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.left, b.left);
  EXPECT_EQ(a.top, b.top);
  EXPECT_EQ(a.type, b.type);
  ASSERT_EQ(a.BoardParamCount(), b.BoardParamCount());
  for (int i = 0; i < a.BoardParamCount(); ++i) EXPECT_TRUE(*a.boardParams[i] == *b.boardParams[i]);
  ASSERT_EQ(a.DispParamCount(), b.DispParamCount());
  for (int i = 0; i < a.DispParamCount(); ++i) EXPECT_TRUE(*a.dispParams[i] == *b.dispParams[i]);
  EXPECT_TRUE(a.gammaInfo == b.gammaInfo);
  ExpectSameLayout(a.grid, b.grid, "grid");
  ExpectSameLayout(a.irregular, b.irregular, "free list");
}

TEST_F(ScreenFile, RoundTripRebuildsEveryDisplay) {
  BuildModel(*ctx);
  // These two values are not part of a display, yet the file has to bring them back. They are
  // changed to 70 and 0 before the load, so the final checks cannot pass on leftovers.
  Settings().srcFrameRate = 50.0f;
  Settings().lightOrderProcFront = 1;
  ASSERT_EQ(Vantor_SaveSetting(ctx, Path16(path).c_str()), VANTOR_OK);

  // Keep the saved displays aside and load into a context that holds others.
  std::vector<std::unique_ptr<DisplayObject>> saved = ctx->displays.Release();
  // Release() hands over ownership, so the saved displays outlive the load. The stale display must
  // be replaced, not added to: the count afterwards is 2, not 3.
  ctx->displays.Add()->SetName(u"stale");
  Settings().srcFrameRate = 70.0f;
  Settings().lightOrderProcFront = 0;

  ASSERT_EQ(Vantor_LoadSetting(ctx, Path16(path).c_str()), VANTOR_OK);
  ASSERT_EQ(ctx->displays.Count(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ExpectSameDisplay(*saved[i], *ctx->displays[i]);
    EXPECT_EQ(ctx->displays[i]->index, i);
  }
  EXPECT_FLOAT_EQ(Settings().srcFrameRate, 50.0f);
  EXPECT_EQ(Settings().lightOrderProcFront, 1);
  EXPECT_EQ(ctx->displays[0]->Card(1, 1)->uScreenID, 0);
}

// JSON has no number for NaN, so the value has to be replaced before it reaches the file. The
// setter already turns it into 10; the test follows that 10 into the first display record,
// overwrites the setting with 70 and expects the load to restore 10.
TEST_F(ScreenFile, NotANumberFrameRateIsSavedAsTheLowestRateAndLoadsBack) {
  BuildModel(*ctx);
  Vantor_SetSrcFrameRate(ctx, std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(Vantor_GetSrcFrameRate(ctx), 10.0f);
  ASSERT_EQ(Vantor_SaveSetting(ctx, Path16(path).c_str()), VANTOR_OK);
  Json::Value root;
  ASSERT_EQ(ReadJsonFile(path, root), VANTOR_OK);
  EXPECT_DOUBLE_EQ(root["screens"][0]["dispParam"][0]["nSrcFrameRate"].asDouble(), 10.0);
  Vantor_SetSrcFrameRate(ctx, 70.0f);
  ASSERT_EQ(Vantor_LoadSetting(ctx, Path16(path).c_str()), VANTOR_OK);
  EXPECT_FLOAT_EQ(Vantor_GetSrcFrameRate(ctx), 10.0f);
}

// Checks the stored keys directly, without the loader, so a mistake made the same way in writing
// and reading would still show up here.
TEST_F(ScreenFile, WrittenLayoutAndKeys) {
  BuildModel(*ctx);
  const Json::Value root = SavedRoot();
  EXPECT_EQ(root["fileVer"].asString(), "0.2");
  ASSERT_EQ(root["screens"].size(), 2u);
  const Json::Value& s = root["screens"][0];
  EXPECT_EQ(s["name"].asString(), "Stage left \xe5\xb1\x8f");
  EXPECT_EQ(s["uCardCountV"].asInt(), 2);
  EXPECT_EQ(s["uCardCountH"].asInt(), 3);
  EXPECT_EQ(s["uCardCountV_adv"].asInt(), 1);
  EXPECT_EQ(s["uCardCountH_adv"].asInt(), 2);
  EXPECT_EQ(s["boardParam"].size(), 2u);
  EXPECT_EQ(s["dispParam"].size(), 3u);
  EXPECT_FALSE(s["dispParam"][0].isMember("uSpareByte"));
  EXPECT_EQ(s["dispParam"][1]["tbl_portNO"].size(), 128u);
  EXPECT_EQ(s["dispParam"][1]["tbl_portClk"][3].asInt(), 1);
  EXPECT_EQ(s["dispParam"][1]["tblPortsCoor"][511].asInt(), -3);
  EXPECT_EQ(s["gammaInfo"]["tbl_gammaR"].size(), 300u);
  ASSERT_EQ(s["tbl_cards"].size(), 6u);
  EXPECT_EQ(s["tbl_cards"][0]["state"].asInt(), 0);
  // An empty card is reduced to its state, although BuildModel gave card (0, 0) an ID, a size and
  // indexes.
  EXPECT_EQ(s["tbl_cards"][0].getMemberNames(), std::vector<std::string>{"state"});
  EXPECT_EQ(s["tbl_cards"][1]["portNum"].asInt(), 3);
  EXPECT_EQ(s["tbl_cards"][1]["tbl_port"][2]["x"].asInt(), -4);
  // Entry 4 is row 1, column 1, since 1 * 3 + 1 = 4. It is a virtual card, and the 0 written is
  // the position of its display in the file.
  EXPECT_EQ(s["tbl_cards"][4]["uScreenID"].asInt(), 0);
  EXPECT_EQ(root["screens"][1]["tbl_cards_adv"].size(), 3u);

  // With no displays the "screens" key is left out altogether instead of being written as an empty
  // array.
  ctx->displays.Clear();
  const Json::Value empty = SavedRoot();
  EXPECT_EQ(empty.getMemberNames(), std::vector<std::string>{"fileVer"});
}

// The exact bytes of a small saved model, so the writer can change inside
// without changing stored files: keys in byte order, three spaces a level,
// every non-empty array one element a line, an object or array value on the
// line after its key (which keeps the space after the colon), raw UTF-8, and
// one newline at the end. The records are left out to keep the text short.
TEST_F(ScreenFile, SavedBytesOfASmallModel) {
  ctx->displays.Clear();
  DisplayObject& d = *ctx->displays.Add();
  d.boardParams.clear();
  d.dispParams.clear();
  d.SetName(u"A\u00e9");
  d.left = -16;
  d.top = 480;
  d.SetColumnCount(2, kTargetGrid);
  // The first card of a new display is active, so it is emptied here to show the short form next
  // to a fully written card.
  d.Card(0, 0)->state = kCardInit;
  CCardRecASIC& card = *d.Card(0, 1);
  card.state = kCardActive;
  card.ID = 5;
  card.left = 3;
  card.top = -4;
  card.widthUser = 100;
  card.heightUser = 50;
  card.netPort = 2;
  card.transCardID = 1;
  card.uBoardParamIndex = 0;
  card.uDispParamIndex = 1;
  // The second port is left as the resize made it, which is where portNo 0, width 96 and height 32
  // in the expected text come from.
  card.ResizePortTable(2);
  // The values are portNo, one that has no key in the file, then x, y, width and height.
  card.tbl_port[0] = StructPortRect{9, 1, -2, 3, 64, 16};
  d.gammaInfo.uGamma = 22;
  d.gammaInfo.uGammaType = 1;
  d.gammaInfo.uGammaCount = 2;
  d.gammaInfo.tbl_gammaR[0] = 1;
  d.gammaInfo.tbl_gammaR[1] = 2;
  d.gammaInfo.tbl_gammaG[0] = 3;
  d.gammaInfo.tbl_gammaG[1] = 4;
  d.gammaInfo.tbl_gammaB[0] = 5;
  // The largest 16-bit value has to appear as 65535 and not as a negative number.
  d.gammaInfo.tbl_gammaB[1] = 65535;

  // Byte order sorts capitals before small letters, so "ID" comes ahead of "heightUser". Empty
  // arrays stay on the line of their key as [], and keys whose value starts on the next line end
  // in a space that must be kept.
  const char* expected =
      "{\n"
      "   \"fileVer\" : \"0.2\",\n"
      "   \"screens\" : \n"
      "   [\n"
      "      {\n"
      "         \"boardParam\" : [],\n"
      "         \"dispParam\" : [],\n"
      "         \"gammaInfo\" : \n"
      "         {\n"
      "            \"tbl_gammaB\" : \n"
      "            [\n"
      "               5,\n"
      "               65535\n"
      "            ],\n"
      "            \"tbl_gammaG\" : \n"
      "            [\n"
      "               3,\n"
      "               4\n"
      "            ],\n"
      "            \"tbl_gammaR\" : \n"
      "            [\n"
      "               1,\n"
      "               2\n"
      "            ],\n"
      "            \"uGamma\" : 22,\n"
      "            \"uGammaCount\" : 2,\n"
      "            \"uGammaType\" : 1\n"
      "         },\n"
      "         \"name\" : \"A\xc3\xa9\",\n"
      "         \"posX\" : -16,\n"
      "         \"posY\" : 480,\n"
      "         \"tbl_cards\" : \n"
      "         [\n"
      "            {\n"
      "               \"state\" : 0\n"
      "            },\n"
      "            {\n"
      "               \"ID\" : 5,\n"
      "               \"heightUser\" : 50,\n"
      "               \"left\" : 3,\n"
      "               \"netPort\" : 2,\n"
      "               \"portNum\" : 2,\n"
      "               \"state\" : 1,\n"
      "               \"tbl_port\" : \n"
      "               [\n"
      "                  {\n"
      "                     \"height\" : 16,\n"
      "                     \"portNo\" : 9,\n"
      "                     \"width\" : 64,\n"
      "                     \"x\" : -2,\n"
      "                     \"y\" : 3\n"
      "                  },\n"
      "                  {\n"
      "                     \"height\" : 32,\n"
      "                     \"portNo\" : 0,\n"
      "                     \"width\" : 96,\n"
      "                     \"x\" : 0,\n"
      "                     \"y\" : 0\n"
      "                  }\n"
      "               ],\n"
      "               \"top\" : -4,\n"
      "               \"transCardID\" : 1,\n"
      "               \"uBoardParamIndex\" : 0,\n"
      "               \"uDispParamIndex\" : 1,\n"
      "               \"uScreenID\" : 0,\n"
      "               \"widthUser\" : 100\n"
      "            }\n"
      "         ],\n"
      "         \"tbl_cards_adv\" : [],\n"
      "         \"type\" : 1,\n"
      "         \"uCardCountH\" : 2,\n"
      "         \"uCardCountH_adv\" : 0,\n"
      "         \"uCardCountV\" : 1,\n"
      "         \"uCardCountV_adv\" : 0\n"
      "      }\n"
      "   ]\n"
      "}\n";
  ASSERT_EQ(SaveSettingsFile(ctx->displays, path), VANTOR_OK);
  EXPECT_EQ(TempDir::Read(path), expected);
}

// What a hostile or damaged file does: a result, and either an unchanged
// model or the bounded state the check describes.
struct HostileCase {
  const char* what;
  // Receives the first screen of a fresh copy of a valid file and changes it in place.
  std::function<void(Json::Value& screen)> edit;
  int result;
  std::function<void(const DisplayObject&)> check;  // null: unchanged model
};

TEST_F(ScreenFile, HostileFilesNeverCrashAndFailWithoutChanges) {
  // Values of the wrong JSON type fail the whole load with 4, as does a number like 1e300 that no
  // integer can hold. Values of the right type that are merely too large are cut down and the load
  // succeeds: uBright 300 keeps its low 8 bits, 300 - 256 = 44, nGray 1023.9 loses its fraction,
  // and a 70-character name keeps 63.
  const HostileCase cases[] = {
      {"string for a number", [](Json::Value& s) { s["posX"] = "12"; }, 4, nullptr},
      {"string in a record", [](Json::Value& s) { s["boardParam"][0]["width"] = "wide"; }, 4,
       nullptr},
      {"number for a table", [](Json::Value& s) { s["boardParam"][0]["tbl_ScanOrder"] = 7; }, 4,
       nullptr},
      {"string in a table", [](Json::Value& s) { s["dispParam"][0]["tbl_portNO"][2] = "x"; }, 4,
       nullptr},
      {"object for the record list", [](Json::Value& s) { s["dispParam"] = s["dispParam"][0]; }, 4,
       nullptr},
      {"string for a card", [](Json::Value& s) { s["tbl_cards"][0] = "card"; }, 4, nullptr},
      {"name not a string", [](Json::Value& s) { s["name"] = 5; }, 4, nullptr},
      {"bool for a count", [](Json::Value& s) { s["uCardCountV"] = true; }, 4, nullptr},
      {"number beyond any width", [](Json::Value& s) { s["posY"] = 1e300; }, 4, nullptr},
      {"ports not an array", [](Json::Value& s) { s["tbl_cards"][0]["tbl_port"] = 3; }, 4, nullptr},
      {"gamma count 5000",
       [](Json::Value& s) {
         // Entry i holds the value i, so finding 1023 at index 1023 shows that the first 1024
         // entries were kept in place and the rest dropped.
         s["gammaInfo"]["uGammaCount"] = 5000;
         Json::Value table(Json::arrayValue);
         for (int i = 0; i < 5000; ++i) table.append(i);
         s["gammaInfo"]["tbl_gammaR"] = table;
       },
       0,
       [](const DisplayObject& d) {
         EXPECT_EQ(d.gammaInfo.uGammaCount, 1024);
         EXPECT_EQ(d.gammaInfo.tbl_gammaR[1023], 1023);
       }},
      {"port count -1", [](Json::Value& s) { s["tbl_cards"][0]["portNum"] = -1; }, 0,
       [](const DisplayObject& d) { EXPECT_EQ(d.Card(0, 0)->portNum, 0); }},
      {"port count 500",
       [](Json::Value& s) {
         s["tbl_cards"][0]["portNum"] = 500;
         Json::Value ports(Json::arrayValue);
         // append returns a reference to the stored element, so x is set on the port inside the
         // array. Port i gets x = i, which lets the check see that the first 128 were kept.
         for (int i = 0; i < 500; ++i) ports.append(Json::Value(Json::objectValue))["x"] = i;
         s["tbl_cards"][0]["tbl_port"] = ports;
       },
       0,
       [](const DisplayObject& d) {
         ASSERT_EQ(d.Card(0, 0)->portNum, 128);
         EXPECT_EQ(d.Card(0, 0)->tbl_port[127].x, 127);
       }},
      {"no columns but card entries", [](Json::Value& s) { s["uCardCountH"] = 0; }, 0,
       [](const DisplayObject& d) {
         EXPECT_EQ(d.GetRowCount(kTargetGrid), 1);
         EXPECT_EQ(d.GetColumnCount(kTargetGrid), 0);
       }},
      {"negative counts",
       [](Json::Value& s) {
         s["uCardCountV"] = -5;
         s["uCardCountH"] = -5;
       },
       0,
       [](const DisplayObject& d) {
         EXPECT_EQ(d.GetRowCount(kTargetGrid), 1);  // the column setter makes a row
         EXPECT_EQ(d.GetColumnCount(kTargetGrid), 0);
       }},
      {"huge counts",
       [](Json::Value& s) {
         s["uCardCountV"] = 100000;
         s["uCardCountH"] = 4000000000u;
       },
       0,
       [](const DisplayObject& d) {
         // 4000000000 truncated: the row count limits 256 columns to 2048 / 256.
         EXPECT_EQ(d.GetRowCount(kTargetGrid), 256);
         EXPECT_EQ(d.GetColumnCount(kTargetGrid), 8);
       }},
      {"more card entries than cards",
       [](Json::Value& s) {
         // Makes 12 entries for a layout of one row and two columns. The counts decide the size of
         // the layout; surplus entries do not widen it.
         for (int i = 0; i < 10; ++i) s["tbl_cards"].append(s["tbl_cards"][0]);
       },
       0, [](const DisplayObject& d) { EXPECT_EQ(d.GetColumnCount(kTargetGrid), 2); }},
      {"70-character name", [](Json::Value& s) { s["name"] = std::string(70, 'n'); }, 0,
       [](const DisplayObject& d) { EXPECT_EQ(d.name, std::u16string(63, u'n')); }},
      {"value beyond the field width", [](Json::Value& s) { s["dispParam"][0]["uBright"] = 300; },
       0, [](const DisplayObject& d) { EXPECT_EQ(d.dispParams[0]->uBright, 44); }},
      {"real value for an integer", [](Json::Value& s) { s["dispParam"][0]["nGray"] = 1023.9; }, 0,
       [](const DisplayObject& d) { EXPECT_EQ(d.dispParams[0]->nGray, 1023); }},
      {"40 distinct board records",
       [](Json::Value& s) {
         // The 39 appended records and the saved one make 40. At most 32 are kept, so the last
         // index is 31, holding icType 3000 + 31 = 3031.
         for (int i = 1; i < 40; ++i) {
           Json::Value b(Json::objectValue);
           b["icType"] = 3000 + i;
           s["boardParam"].append(b);
         }
       },
       0,
       [](const DisplayObject& d) {
         ASSERT_EQ(d.BoardParamCount(), 32);
         EXPECT_EQ(d.boardParams[31]->icType, 3031);
       }},
  };

  // The starting file is valid and holds one display with one row of two cards. The first card is
  // active, so the port edits above act on an entry that is read in full.
  ctx->displays.Clear();
  DisplayObject& base = *ctx->displays.Add();
  base.SetColumnCount(2, kTargetGrid);
  const Json::Value baseRoot = SavedRoot();

  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A copy for this case, so that edits do not pile up from one case to the next.
    Json::Value root = baseRoot;
    c.edit(root["screens"][0]);
    WriteRoot(root);
    ctx->displays.Clear();
    // The name, the address and the frame rate of 33 mark the state before the load. A failed load
    // must leave the very same object in place, not an equal one built again.
    DisplayObject* before = ctx->displays.Add();
    before->SetName(u"before");
    Settings().srcFrameRate = 33.0f;
    ASSERT_EQ(LoadSettingsFile(ctx->displays, path, ctx->lastPreparedCardRate), c.result);
    ASSERT_EQ(ctx->displays.Count(), 1);
    if (!c.check) {
      EXPECT_EQ(ctx->displays[0], before);
      EXPECT_EQ(ctx->displays[0]->name, u"before");
      EXPECT_FLOAT_EQ(Settings().srcFrameRate, 33.0f);
    } else {
      // The name is compared instead of the pointer: the old display has been replaced, and a new
      // one could be given the same address.
      EXPECT_NE(ctx->displays[0]->name, u"before");
      c.check(*ctx->displays[0]);
    }
  }
}

// Covers files that fail before any screen is read. Each is loaded twice: into an empty context,
// which must end up with one display, and into a context with two displays, which must keep them.
TEST_F(ScreenFile, UnreadableFilesLeaveTheModel) {
  const struct {
    const char* what;
    const char* text;  // null: no file
    int result;
  } cases[] = {{"missing", nullptr, 3},
               {"a folder", nullptr, 3},
               {"not JSON", "{ \"screens\": [", 4},
               {"not an object", "[1, 2]", 4},
               {"screens not an array", "{\"screens\": 5}", 4},
               {"another program's object",
                R"({"name": "my-app", "version": "1.0.0", "scripts": {"test": "jest"}})", 4},
               {"an empty object", "{}", 4},
               {"a number", "42", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the file or the empty folder left by the previous case, and does nothing if neither
    // exists. Without it the "missing" case could find a file, and the case after the folder could
    // not write its text.
    std::filesystem::remove(path);
    if (c.text) TempDir::Write(path, c.text);
    // Converted to std::string so that the text is compared and not the two pointers.
    if (std::string(c.what) == "a folder") std::filesystem::create_directory(path);
    ctx->displays.Clear();
    EXPECT_EQ(LoadSettingsFile(ctx->displays, path, ctx->lastPreparedCardRate), c.result);
    ASSERT_EQ(ctx->displays.Count(), 1);  // an empty context gets one display
    EXPECT_EQ(ctx->displays[0]->GetColumnCount(kTargetGrid), 1);

    DisplayObject* kept = ctx->displays[0];
    // The second display makes the difference visible between keeping the model and resetting it
    // to a single display.
    ctx->displays.Add();
    EXPECT_EQ(LoadSettingsFile(ctx->displays, path, ctx->lastPreparedCardRate), c.result);
    ASSERT_EQ(ctx->displays.Count(), 2);
    EXPECT_EQ(ctx->displays[0], kept);
  }
  EXPECT_EQ(Vantor_LoadSetting(nullptr, u"x"), VANTOR_INVALID_PARAMETER);
  EXPECT_EQ(Vantor_LoadSetting(ctx, nullptr), VANTOR_INVALID_PARAMETER);
  EXPECT_EQ(Vantor_SaveSetting(nullptr, u"x"), VANTOR_INVALID_PARAMETER);
}

// A load that succeeds but brings no usable content still replaces the two old displays, and the
// count must end at one, not zero. The text also shows that the reader accepts comments in the
// JSON.
TEST_F(ScreenFile, EmptyScreensStillLeaveOneDisplay) {
  TempDir::Write(path, "// comments are allowed\n{\"fileVer\": \"0.2\", \"screens\": [null, {}]}");
  ctx->displays.Add();
  ctx->displays.Add();
  EXPECT_EQ(LoadSettingsFile(ctx->displays, path, ctx->lastPreparedCardRate), VANTOR_OK);
  EXPECT_EQ(ctx->displays.Count(), 1);
}

// In version 0.1 "boardParam" and "dispParam" are single objects, where later files hold arrays.
// "fileVer" selects the layout, not the shape of the value.
TEST_F(ScreenFile, SingleRecordLayoutOfVersion01) {
  TempDir::Write(path, R"({"fileVer": "0.1", "screens": [{
      "boardParam": {"icType": 2038, "scanNum": 0},
      "dispParam": {"uBright": 90, "nSrcFrameRate": 50.0}}]})");
  ASSERT_EQ(LoadSettingsFile(ctx->displays, path, ctx->lastPreparedCardRate), VANTOR_OK);
  const DisplayObject& d = *ctx->displays[0];
  ASSERT_EQ(d.BoardParamCount(), 1);
  ASSERT_EQ(d.DispParamCount(), 1);
  EXPECT_EQ(d.boardParams[0]->icType, 2038);
  EXPECT_EQ(d.boardParams[0]->scanNum, 4);  // normalised as it is added
  EXPECT_EQ(d.dispParams[0]->uBright, 90);
  EXPECT_FLOAT_EQ(Settings().srcFrameRate, 50.0f);

  // The same objects without "fileVer" are read as the list layout.
  TempDir::Write(path, R"({"screens": [{"boardParam": {"icType": 2038}}]})");
  EXPECT_EQ(LoadSettingsFile(ctx->displays, path, ctx->lastPreparedCardRate),
            VANTOR_FILE_PARSE_FAILED);
}

// For a 0.1 file the registers are first filled from the chip's defaults and then overwritten by
// the entries in the file. Green entry 0 therefore becomes 17, while red and blue keep the default
// row.
TEST_F(ScreenFile, Version01RecordStartsFromTheChipsDefaultRegisters) {
  // Chip 260's default row is FF40 0160 in all three colours.
  TempDir::Write(path, R"({"fileVer": "0.1", "screens": [{
      "boardParam": {"icType": 260},
      "dispParam": {"uBright": 90, "tbl_DriverRegGreen": [17]}}]})");
  ASSERT_EQ(LoadSettingsFile(ctx->displays, path, ctx->lastPreparedCardRate), VANTOR_OK);
  // This reference is good only until the next successful load replaces the displays, which is why
  // the last check fetches the record again.
  const StructDispParam& disp = *ctx->displays[0]->dispParams[0];
  EXPECT_EQ(disp.tbl_DriverRegRed[0], 0xFF40);
  EXPECT_EQ(disp.tbl_DriverRegRed[1], 0x0160);
  EXPECT_EQ(disp.tbl_DriverRegRed[2], 0);
  EXPECT_EQ(disp.tbl_DriverRegBlue[1], 0x0160);
  EXPECT_EQ(disp.tbl_DriverRegGreen[0], 17);  // the file's own value wins

  // The list layout keeps the working record's registers as they were.
  TempDir::Write(path, R"({"fileVer": "0.2", "screens": [{
      "boardParam": [{"icType": 260}], "dispParam": [{"uBright": 90}]}]})");
  ASSERT_EQ(LoadSettingsFile(ctx->displays, path, ctx->lastPreparedCardRate), VANTOR_OK);
  // Zero also shows that the 0xFF40 from the first load does not carry over into the next one.
  EXPECT_EQ(ctx->displays[0]->dispParams[0]->tbl_DriverRegRed[0], 0);
}

// Records are read into one working record that is not reset between entries or between screens. A
// key that is missing keeps the value read before it, so the order of the records in a file
// matters.
TEST_F(ScreenFile, MissingKeysCarryOverFromTheRecordReadBefore) {
  TempDir::Write(path, R"({"fileVer": "0.2", "screens": [
      {"boardParam": [{"icType": 2000, "width": 64}, {"icType": 3000}, {"icType": 3000}],
       "dispParam": [{"uBright": 10, "nSrcFrameRate": 200}, {"uContrast": 5}]},
      {"boardParam": [{"scanNum": 8}]}]})");
  ASSERT_EQ(LoadSettingsFile(ctx->displays, path, ctx->lastPreparedCardRate), VANTOR_OK);
  const DisplayObject& first = *ctx->displays[0];
  ASSERT_EQ(first.BoardParamCount(), 2);  // the third equals the second
  EXPECT_EQ(first.boardParams[1]->icType, 3000);
  // The width of 64 comes from the first record, as the second names only its icType.
  EXPECT_EQ(first.boardParams[1]->width, 64);
  ASSERT_EQ(first.DispParamCount(), 2);
  EXPECT_EQ(first.dispParams[1]->uBright, 10);
  EXPECT_EQ(first.dispParams[1]->uContrast, 5);
  // The last record read sets the frame rate; without the key it is 60.
  EXPECT_FLOAT_EQ(Settings().srcFrameRate, 60.0f);
  const DisplayObject& second = *ctx->displays[1];
  // The second screen names no icType; 3000 comes from the last board record of the first screen.
  EXPECT_EQ(second.boardParams[0]->icType, 3000);
  EXPECT_EQ(second.boardParams[0]->scanNum, 8);
  EXPECT_EQ(second.index, 1);
}

// Bit 7 of a stored port number is the clock and the low 7 bits are the port: 133 = 128 + 5 gives
// port 5 with clock 1. A null or absent clock entry leaves that bit in force, while a number
// replaces it. The rate of 200 is limited to 120.
TEST_F(ScreenFile, PortNumbersCarryTheirClockInBit7) {
  TempDir::Write(path, R"({"screens": [{"dispParam": [
      {"tbl_portNO": [133, 133, 7], "tbl_portClk": [null, 0], "nSrcFrameRate": 200}]}]})");
  ASSERT_EQ(LoadSettingsFile(ctx->displays, path, ctx->lastPreparedCardRate), VANTOR_OK);
  const StructDispParam& d = *ctx->displays[0]->dispParams[0];
  EXPECT_EQ(d.tbl_portNO[0], 5);
  EXPECT_EQ(d.tbl_portClk[0], 1);
  EXPECT_EQ(d.tbl_portNO[1], 5);
  EXPECT_EQ(d.tbl_portClk[1], 0);  // the file's own clock entry wins
  EXPECT_EQ(d.tbl_portNO[2], 7);
  EXPECT_EQ(d.tbl_portClk[2], 0);
  EXPECT_FLOAT_EQ(Settings().srcFrameRate, 120.0f);
}

// A record's ports across the free layout are its own, regular or not: what
// its entry says, else the low byte of its port-break count.
TEST_F(ScreenFile, IrregularPortsPerRowFallBackToThePortBreakCount) {
  // In the first case 259 = 256 + 3, so the low byte gives 3 ports per row. The other cases show
  // that an explicit entry wins over the break count, and that bIrregular makes no difference to
  // either rule.
  const struct {
    const char* record;
    int portsPerRow;
  } cases[] = {{R"({"bIrregular": 1, "portBreakNum": 259})", 3},
               {R"({"bIrregular": 1, "portBreakNum": 4, "nPortNumH_Irregular": 6})", 6},
               {R"({"bIrregular": 0, "portBreakNum": 4, "nPortNumH_Irregular": 6})", 6},
               {R"({"bIrregular": 0, "portBreakNum": 4})", 4}};
  for (const auto& c : cases) {
    TempDir::Write(path, std::string(R"({"screens": [{"dispParam": [)") + c.record + "]}]}");
    ASSERT_EQ(LoadSettingsFile(ctx->displays, path, ctx->lastPreparedCardRate), VANTOR_OK)
        << c.record;
    EXPECT_EQ(ctx->displays[0]->dispParams[0]->nPortNumH_Irregular, c.portsPerRow) << c.record;
  }
}

// The four entries go to (0,0), (0,1), (1,0) and (1,1) in that order. An entry without keys still
// takes up its place, so the third lands on row 1, column 0. Its state 257 = 256 + 1 is read as 1,
// an active card.
TEST_F(ScreenFile, CardEntriesFillTheLayoutRowByRow) {
  TempDir::Write(path, R"({"screens": [{"uCardCountV": 2, "uCardCountH": 2,
      "tbl_cards": [{"state": 0}, {}, {"state": 257, "ID": 4, "uScreenID": 9}, {"state": 2}]}]})");
  ASSERT_EQ(LoadSettingsFile(ctx->displays, path, ctx->lastPreparedCardRate), VANTOR_OK);
  const DisplayObject& d = *ctx->displays[0];
  EXPECT_EQ(d.Card(0, 0)->state, kCardInit);  // was the new display's active card
  EXPECT_EQ(d.Card(0, 0)->widthUser, 64);
  EXPECT_EQ(d.Card(1, 0)->state, kCardActive);  // low 8 bits
  EXPECT_EQ(d.Card(1, 0)->ID, 4);
  EXPECT_EQ(d.Card(1, 0)->uScreenID, 0);  // written, never read
  EXPECT_EQ(d.Card(1, 1)->state, kCardVirtual);
}

// The bytes cannot be UTF-8: C6 opens a two-byte sequence, but C1 is not a valid second byte. The
// name therefore has to be decoded as GB18030, where each pair of bytes is one character.
TEST_F(ScreenFile, NamesInAChineseCodePageAreDecoded) {
  // "屏幕" in GB18030, as older programs wrote it.
  TempDir::Write(path, "{\"screens\": [{\"name\": \"\xc6\xc1\xc4\xbb\"}]}");
  ASSERT_EQ(LoadSettingsFile(ctx->displays, path, ctx->lastPreparedCardRate), VANTOR_OK);
  EXPECT_EQ(ctx->displays[0]->name, u"\u5c4f\u5e55");
}

// Tries three ways for a save to fail: a parent folder that does not exist, a target that is
// itself a folder, and a write that stops partway. In each the result is an error and what was on
// disk before stays.
TEST_F(ScreenFile, AFailedSaveLeavesTheOldFile) {
  BuildModel(*ctx);
  EXPECT_EQ(SaveSettingsFile(ctx->displays, temp.File("missing/screen.json")),
            VANTOR_FILE_OPEN_FAILED);

  const std::string folder = temp.File("taken");
  std::filesystem::create_directory(folder);
  EXPECT_EQ(SaveSettingsFile(ctx->displays, folder), VANTOR_FILE_OPEN_FAILED);
  EXPECT_TRUE(std::filesystem::is_directory(folder));

  // A write that fails midway (here: past the file size limit) keeps the old file.
  TempDir::Write(path, "old");
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored the write returns an error instead, which is the failure the save has to handle.
  std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit tiny = saved;
  // Lowers the soft limit and leaves the hard one alone, so the process can raise it again
  // afterwards. The model takes far more than 64 bytes of text.
  tiny.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  // The result is kept and checked later, because the limit applies to the whole process: it must
  // be lifted before an assertion can return early or write a report to a file.
  const int result = SaveSettingsFile(ctx->displays, path);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_EQ(result, VANTOR_FILE_OPEN_FAILED);
  EXPECT_EQ(TempDir::Read(path), "old");
  // The old file and the folder: no temporary file is left by any failure.
  std::set<std::string> entries;
  // Collected into a set because directory order is unspecified. The exact comparison also shows
  // that the failed save did not create the "missing" folder.
  for (const auto& e : std::filesystem::directory_iterator(temp.Path())) {
    entries.insert(e.path().filename().string());
  }
  EXPECT_EQ(entries, (std::set<std::string>{"screen.json", "taken"}));
}

}  // namespace
