// The two roads of a screen-file load must agree on every document: the
// On-Demand road either reads a file exactly as the JsonCpp road does or
// declines it. Each document is loaded both ways into the same starting
// model; the result codes, the frame settings and the bytes each model then
// saves must be equal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <json/json.h>

#include "core/base/LibrarySettings.h"
#include "core/model/DisplayList.h"
#include "core/settings/DispParamFile.h"
#include "core/settings/JsonFile.h"
#include "core/settings/ScreenFile.h"
#include "tests/support/CoreTest.h"
#include "vantor/Vantor.h"

namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Styled(const Json::Value& root) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "   ";
  builder["emitUTF8"] = true;
  return Json::writeString(builder, root) + "\n";
}

// Two displays with shared and distinct records, a gamma curve, empty,
// active and virtual cards, edited ports and a free list.
void BuildModel(DisplayList& displays) {
  DisplayObject& grid = *displays.Add();
  grid.SetName(u"Hall \u5c4f\u5e55 1");
  grid.left = -16;
  grid.top = 480;
  grid.SetRowCount(3, kTargetGrid);
  grid.SetColumnCount(4, kTargetGrid);
  StructBoardParam board;
  board.SetDefaults();
  board.icType = 2053;
  board.tbl_LightOrder[100] = 7;
  grid.AddBoardParam(board, false);
  StructDispParam disp;
  disp.SetDefaults();
  disp.nCardWidth = 256;
  disp.tbl_DriverRegGreen[3] = -9;
  disp.tbl_portNO[3] = 9;
  disp.tbl_portClk[3] = 1;
  grid.AddDispParam(disp, false);
  disp.uBright = 33;
  disp.bIrregular = 1;
  disp.nPortNumH_Irregular = 5;
  grid.AddDispParam(disp, false);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) {
      CCardRecASIC& card = *grid.Card(r, c);
      card.state = static_cast<uint8_t>((r + c) % 3);
      card.ID = static_cast<uint8_t>(10 * r + c);
      card.netPort = static_cast<uint8_t>(c);
      card.widthUser = static_cast<int16_t>(-100 - c);
      card.uDispParamIndex = static_cast<uint8_t>(c % 2);
    }
  }
  grid.Card(0, 1)->ResizePortTable(3);
  grid.Card(0, 1)->tbl_port[2] = StructPortRect{7, 0, -4, 64, 120, 16};
  grid.gammaInfo.uGamma = 22;
  grid.gammaInfo.uGammaCount = 40;
  for (int i = 0; i < 40; ++i) grid.gammaInfo.tbl_gammaB[i] = static_cast<uint16_t>(i * 1600);

  DisplayObject& free = *displays.Add();
  free.SetType(kDisplayTypeIrregular);
  free.RevCardAdd();
  free.RevCardAdd();
  free.irregular.at(0, 1)->state = kCardActive;
  free.irregular.at(0, 1)->left = 300;
  board.icType = 1794;
  free.AddBoardParam(board, true);
}

size_t FirstDifference(const std::string& a, const std::string& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return i;
}

constexpr int kThrew = -1000;

struct Outcome {
  int result = 0;
  ScreenFileRoad decided = ScreenFileRoad::JsonCpp;
  float frameRate = 0;
  int lightFront = 0;
  std::string saved;  // what the model then saves
};

class ScreenFileRoads : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    path = temp.File("screen.json");
    savePath = temp.File("saved.json");
  }

  Outcome Load(const std::string& text, ScreenFileRoad road) {
    TempDir::Write(path, text);
    DisplayList displays;
    displays.Add()->SetName(u"before");
    Settings().srcFrameRate = 33.0f;
    Settings().lightOrderProcFront = 7;
    Outcome out;
    try {
      out.result = LoadSettingsFileVia(displays, path, kUnpreparedFrameRate, road, &out.decided);
    } catch (const std::exception&) {
      // JsonCpp's reader throws past its nesting limit; the export guard
      // turns that into a result, the same for either road.
      out.result = kThrew;
    }
    out.frameRate = Settings().srcFrameRate;
    out.lightFront = Settings().lightOrderProcFront;
    EXPECT_EQ(SaveSettingsFile(displays, savePath), VANTOR_OK);
    out.saved = ReadBytes(savePath);
    return out;
  }

  // Loads text through JsonCpp, the fast road and the fast road screen by
  // screen, and returns the roads that decided the last two.
  struct Decided {
    ScreenFileRoad fast;
    ScreenFileRoad byScreens;
  };
  Decided ExpectSameOnEveryRoad(const std::string& text, const std::string& what) {
    const Outcome slow = Load(text, ScreenFileRoad::JsonCpp);
    EXPECT_EQ(slow.decided, ScreenFileRoad::JsonCpp);
    Decided decided{};
    for (const ScreenFileRoad road : {ScreenFileRoad::OnDemand, ScreenFileRoad::ByScreens}) {
      const Outcome fast = Load(text, road);
      const char* const name = road == ScreenFileRoad::OnDemand ? "fast road" : "by screens";
      EXPECT_EQ(fast.result, slow.result) << what << ", " << name << "\n" << text.substr(0, 400);
      EXPECT_EQ(fast.frameRate, slow.frameRate) << what << ", " << name;
      EXPECT_EQ(fast.lightFront, slow.lightFront) << what << ", " << name;
      EXPECT_TRUE(fast.saved == slow.saved)
          << what << ", " << name << ": the models differ from byte "
          << FirstDifference(fast.saved, slow.saved) << "\n"
          << text.substr(0, 400);
      (road == ScreenFileRoad::OnDemand ? decided.fast : decided.byScreens) = fast.decided;
    }
    return decided;
  }

  std::string SavedModel() {
    DisplayList displays;
    BuildModel(displays);
    Settings().srcFrameRate = 59.94f;
    Settings().lightOrderProcFront = 1;
    EXPECT_EQ(SaveSettingsFile(displays, savePath), VANTOR_OK);
    return ReadBytes(savePath);
  }

  std::string path;
  std::string savePath;
};

// A version 0.1 file: one record of each kind per display, "fileVer" after
// the screens, the port table before the port count.
std::string SingleRecordFile() {
  return R"({"screens":[{"name":"one","uCardCountV":1,"uCardCountH":2,
    "boardParam":{"icType":9,"tbl_ScanOrder":[3,null,5]},
    "dispParam":{"nSrcFrameRate":75.5,"isLightProcFront":1,"uBright":200,"tbl_portNO":[129,2],
                 "tbl_portClk":[0,0],"bIrregular":1},
    "gammaInfo":{"tbl_gammaR":[1,2,3],"uGammaCount":2},
    "tbl_cards":[{"tbl_port":[{"x":5},null,{"y":-3}],"portNum":3,"state":1,"ID":1.9},{}]},
   {"boardParam":{"width":64},"dispParam":{}}],
   "fileVer":"0.1"})";
}

// Documents each road might read its own way.
std::vector<std::pair<std::string, std::string>> QuirkFiles() {
  return {
      {"comments", "{\"screens\":[/* one */{\"posX\":3}]} // end"},
      {"text after the root", "{\"screens\":[{\"posX\":3}]} {\"screens\":[]}"},
      {"a second root", "{} []"},
      {"not an object", "[{\"posX\":3}]"},
      {"empty file", ""},
      {"byte order mark", "\xEF\xBB\xBF{\"screens\":[{\"posX\":3}]}"},
      {"key given twice in a card",
       R"({"screens":[{"uCardCountH":1,"tbl_cards":[{"state":1,"ID":4,"ID":5}]}]})"},
      {"card list given twice",
       R"({"screens":[{"uCardCountH":1,"tbl_cards":[{"ID":4}],"tbl_cards":[{"ID":6}]}]})"},
      {"screens given twice", R"({"screens":[{"posX":1}],"screens":[{"posX":2},{}]})"},
      {"head key given twice", R"({"screens":[{"posX":1,"posX":[],"posY":2,"posY":9}]})"},
      {"escaped keys", R"({"scr\u0065ens":[{"tbl\u005fcards":[{"I\u0044":3}],"uCardCountH":1}]})"},
      {"escaped unknown key", R"({"screens":[{"n\u00e4me":"x","posX":4}]})"},
      {"lone low surrogate", R"({"screens":[{"name":"a\udc00b"}]})"},
      {"lone high surrogate", R"({"screens":[{"name":"a\ud800b"}]})"},
      {"surrogate pair and NUL", R"({"screens":[{"name":"\ud83d\ude00\u0000z"}]})"},
      {"raw control byte in a name", "{\"screens\":[{\"name\":\"a\x01z\"}]}"},
      {"raw control byte in an unknown key", "{\"scr\x02\":1,\"screens\":[{\"posX\":1}]}"},
      {"invalid UTF-8 in a name", "{\"screens\":[{\"name\":\"a\xC3\x28z\"}]}"},
      {"Latin-1 name", "{\"screens\":[{\"name\":\"Caf\xE9\"}]}"},
      {"leading zero", R"({"screens":[{"posX":012}]})"},
      {"bad atom in an unknown key", R"({"x":tru,"screens":[{"posX":1}]})"},
      {"bad number beyond the cards",
       R"({"screens":[{"uCardCountH":1,"tbl_cards":[{"ID":1},{"ID":1.e5}]}]})"},
      {"trailing comma", R"({"screens":[{"posX":1},]})"},
      {"numbers at the edges",
       R"({"screens":[{"posX":-9223372036854775808,"posY":18446744073709551615,
           "type":1e3,"uCardCountV":-0,"uCardCountH":2.999,
           "dispParam":[{"nSrcFrameRate":-0,"uBright":4294967551}]}]})"},
      {"numbers out of range",
       R"({"screens":[{"posX":18446744073709551616,"posY":-9223372036854775809}]})"},
      {"reals out of range", R"({"screens":[{"posX":1e400}]})"},
      {"real near the 64-bit end", R"({"screens":[{"posX":9.2e18,"posY":-9.3e18}]})"},
      {"empty screens", R"({"fileVer":"0.2","screens":[{},null,[]]})"},
      {"screens an object", R"({"screens":{}})"},
      {"screens a non-empty object", R"({"screens":{"a":1}})"},
      {"port entry of the wrong type beyond the count",
       R"({"screens":[{"uCardCountH":1,"tbl_cards":[{"portNum":1,"tbl_port":[{},5]}]}]})"},
      {"port entry of the wrong type within the count",
       R"({"screens":[{"uCardCountH":1,"tbl_cards":[{"portNum":2,"tbl_port":[{},5]}]}]})"},
      {"written-only key of another type",
       R"({"screens":[{"uCardCountH":1,"tbl_cards":[{"uScreenID":"x","ID":2}]}]})"},
      {"screens key inside another key first",
       R"({"meta":{"screens":[{"posX":9}]},"screens":[{"posX":2}]})"},
      {"screens key inside an escaped key first",
       R"({"\"screens":[{"posX":9}],"screens":[{"posX":2}]})"},
      {"version changed after the screens",
       R"({"fileVer":"0.1","screens":[{"boardParam":{"icType":3}}],"fileVer":"0.2"})"},
      {"version changed after readable screens",
       R"({"fileVer":"0.2","screens":[{"boardParam":[],"dispParam":null,"posX":1}],"fileVer":"0.1"})"},
      {"comma before the array's end", R"({"screens":[{"posX":1},
]})"},
      {"screens without a comma between", R"({"screens":[{"posX":1}
{"posX":2}]})"},
      {"screen not closed before a line's end", R"({"screens":[{"posX":1,
"tbl_cards":[{"ID":1}
],"uCardCountH":1}
,{"posX":2}]})"},
      {"null between screens", R"({"screens":[{"posX":1},null,{"posX":2}]})"},
      {"130 screens",
       [] {
         std::string s = "{\"screens\":[";
         for (int i = 0; i < 130; ++i)
           s += (i ? "," : "") + std::string("{\"posX\":") + std::to_string(i) + "}";
         return s + "]}";
       }()},
  };
}

// Wraps a value in depth arrays.
std::string Nested(int depth, const std::string& inner) {
  return std::string(static_cast<size_t>(depth), '[') + inner +
         std::string(static_cast<size_t>(depth), ']');
}

// Mutations of a document: each keeps most of it and breaks one thing.
class Mutator {
 public:
  explicit Mutator(uint32_t seed) : random_(seed) {}

  std::vector<std::pair<std::string, std::string>> Mutate(const std::string& doc, int each) {
    std::vector<std::pair<std::string, std::string>> out;
    for (int i = 0; i < each; ++i) {
      out.push_back({"truncated", doc.substr(0, Below(doc.size()))});
      std::string flipped = doc;
      flipped[Below(doc.size())] ^= static_cast<char>(1u << Below(8));
      out.push_back({"bit flipped", flipped});
      out.push_back({"key renamed", RenameKey(doc)});
      out.push_back({"type swapped", SwapValue(doc, kTypes)});
      out.push_back({"number out of range", SwapValue(doc, kNumbers)});
      out.push_back(
          {"deep nesting", SwapValue(doc, {Nested(50, "1"), Nested(70, "{}"), Nested(1200, "")})});
    }
    return out;
  }

 private:
  size_t Below(size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random_);
  }

  // Positions of the keys ("...":) and of the number tokens.
  std::vector<std::pair<size_t, size_t>> Tokens(const std::string& doc, bool keys) {
    std::vector<std::pair<size_t, size_t>> found;
    for (size_t i = 0; i < doc.size(); ++i) {
      if (doc[i] == '"') {
        const size_t end = doc.find('"', i + 1);
        if (end == std::string::npos) break;
        size_t after = end + 1;
        while (after < doc.size() && doc[after] == ' ') ++after;
        if (keys && after < doc.size() && doc[after] == ':') found.push_back({i + 1, end});
        i = end;
      } else if (!keys && (doc[i] == '-' || (doc[i] >= '0' && doc[i] <= '9'))) {
        size_t end = i;
        while (end < doc.size() &&
               std::string_view("-+.eE0123456789").find(doc[end]) != std::string::npos)
          ++end;
        found.push_back({i, end});
        i = end;
      }
    }
    return found;
  }

  std::string RenameKey(std::string doc) {
    const auto keys = Tokens(doc, true);
    if (keys.empty()) return doc;
    const auto [begin, end] = keys[Below(keys.size())];
    static const char* kNames[] = {"posX", "tbl_port", "portNum",       "screens",     "fileVer",
                                   "x_",   "",         "tbl_cards_adv", "uCardCountH", "dispParam"};
    doc.replace(begin, end - begin, kNames[Below(std::size(kNames))]);
    return doc;
  }

  std::string SwapValue(std::string doc, const std::vector<std::string>& with) {
    const auto numbers = Tokens(doc, false);
    if (numbers.empty()) return doc;
    const auto [begin, end] = numbers[Below(numbers.size())];
    doc.replace(begin, end - begin, with[Below(with.size())]);
    return doc;
  }

  inline static const std::vector<std::string> kTypes = {"\"7\"", "true",      "null",  "[]",  "{}",
                                                         "[1]",   "{\"a\":1}", "false", "\"\""};
  inline static const std::vector<std::string> kNumbers = {"1e300",
                                                           "-1e400",
                                                           "18446744073709551616",
                                                           "4294967296",
                                                           "-9223372036854775809",
                                                           "1.5e19",
                                                           "65536",
                                                           "-32769",
                                                           "0.5",
                                                           "-2147483649",
                                                           "300",
                                                           "1E2",
                                                           "-0.0",
                                                           "1.7976931348623157e308"};
  std::mt19937 random_;
};

TEST_F(ScreenFileRoads, CleanFilesTakeTheFastRoadAndLoadAlike) {
  Json::Value empty(Json::objectValue);
  empty["fileVer"] = "0.2";
  // A file larger than the parser the fast road keeps between loads is read
  // with a parser of its own.
  std::string large = SavedModel();
  large.insert(large.rfind('}'), std::string(size_t{33} << 20, ' '));
  // Many screens on one line: no brace ends a line, so a window for each
  // screen would run over the rest of the text; the whole document is read
  // at once instead.
  std::string oneLine = "{\"fileVer\":\"0.2\",\"screens\":[";
  for (int i = 0; i < 20000; ++i)
    oneLine += (i ? ",{\"posX\":" : "{\"posX\":") + std::to_string(i) + "}";
  std::string oneLineCrlf = oneLine + "]}\r\n";
  oneLine += "]}";
  // Screen by screen: a saved file and any file whose screens array is
  // found near its start; the whole document at once where the version
  // follows the screens, the array is missing or much text follows it.
  const struct {
    std::string what;
    std::string text;
    ScreenFileRoad byScreens;
  } clean[] = {
      {"saved model", SavedModel(), ScreenFileRoad::ByScreens},
      {"larger than the kept parser", large, ScreenFileRoad::OnDemand},
      {"version 0.1", SingleRecordFile(), ScreenFileRoad::OnDemand},
      {"no screens", Styled(empty), ScreenFileRoad::OnDemand},
      {"compact",
       "{\"fileVer\":\"0.2\",\"screens\":[{\"uCardCountH\":2,\"tbl_cards\":[{\"ID\":3}]}]}",
       ScreenFileRoad::ByScreens},
      {"line ends of two bytes",
       "{\r\n\"fileVer\":\"0.1\",\r\n\"screens\" :\r\n[ {\"posX\":1},\r\n{\"boardParam\":"
       "{\"icType\":3}}\r\n]\r\n}\r\n",
       ScreenFileRoad::ByScreens},
      {"many screens on one line", oneLine, ScreenFileRoad::OnDemand},
      {"many screens on one line, ended by a two-byte line end", oneLineCrlf,
       ScreenFileRoad::OnDemand},
  };
  for (const auto& c : clean) {
    SCOPED_TRACE(c.what);
    const Decided decided = ExpectSameOnEveryRoad(c.text, c.what);
    EXPECT_EQ(decided.fast, ScreenFileRoad::OnDemand);
    EXPECT_EQ(decided.byScreens, c.byScreens);
    EXPECT_EQ(Load(c.text, ScreenFileRoad::OnDemand).result, VANTOR_OK);
  }
}

// A saved file of more than 32 MiB is read screen by screen on the ordinary
// road, and as JsonCpp reads it.
TEST_F(ScreenFileRoads, LargeSavedFilesAreReadScreenByScreen) {
  DisplayList displays;
  for (int d = 0; d < 14; ++d) {
    DisplayObject& display = *displays.Add();
    display.SetRowCount(32, kTargetGrid);
    display.SetColumnCount(64, kTargetGrid);
    for (int r = 0; r < 32; ++r) {
      for (int c = 0; c < 64; ++c) {
        CCardRecASIC* card = display.Card(r, c);
        ASSERT_NE(card, nullptr);
        card->state = kCardActive;
        card->ID = static_cast<uint8_t>(c);
        card->left = static_cast<int16_t>(64 * c + d);
      }
    }
  }
  Settings().srcFrameRate = 59.94f;
  ASSERT_EQ(SaveSettingsFile(displays, savePath), VANTOR_OK);
  const std::string text = ReadBytes(savePath);
  ASSERT_GT(text.size(), size_t{32} << 20);
  const Outcome slow = Load(text, ScreenFileRoad::JsonCpp);
  const Outcome fast = Load(text, ScreenFileRoad::OnDemand);
  EXPECT_EQ(fast.decided, ScreenFileRoad::ByScreens);
  EXPECT_EQ(fast.result, VANTOR_OK);
  EXPECT_EQ(slow.result, VANTOR_OK);
  EXPECT_EQ(fast.frameRate, slow.frameRate);
  EXPECT_TRUE(fast.saved == slow.saved) << FirstDifference(fast.saved, slow.saved);
}

// Records in every shape the fast road reads itself, each beside a grid of
// one card so the whole display is compared.
std::vector<std::pair<std::string, std::string>> RecordFiles() {
  const auto screen = [](const std::string& records, const std::string& version = "0.2") {
    return "{\"fileVer\":\"" + version + "\",\"screens\":[{\"uCardCountH\":1," + records +
           ",\"tbl_cards\":[{\"ID\":2}]}]}";
  };
  return {
      {"nulls and entries beyond a table",
       screen(R"("boardParam":[{"tbl_ScanOrder":[null,4,null],"tbl_JumpOrder":[)" +
              [] {
                std::string s;
                for (int i = 0; i < 1030; ++i) s += (i ? "," : "") + std::to_string(i % 250);
                return s + ",\"beyond\",[1]";
              }() +
              "]}]")},
      {"a record key given twice", screen(R"("boardParam":[{"icType":5,"width":3,"icType":7}])")},
      {"a table given twice",
       screen(R"("dispParam":[{"tbl_portNO":[1,2,3],"uBright":9,"tbl_portNO":[7]}])")},
      {"frame rate as an integer, a real and beyond the range",
       screen(R"("dispParam":[{"nSrcFrameRate":90},{"nSrcFrameRate":1e20,"uBright":3}])")},
      {"frame rate below the range and a real light flag",
       screen(R"("dispParam":[{"nSrcFrameRate":2.5,"isLightProcFront":1.7}])")},
      {"free layout without its port count",
       screen(R"("dispParam":[{"bIrregular":1,"portBreakNum":6}])")},
      {"free layout with its port count",
       screen(R"("dispParam":[{"bIrregular":1,"portBreakNum":6,"nPortNumH_Irregular":2}])")},
      {"port numbers with the clock bit, then clocks",
       screen(R"("dispParam":[{"tbl_portClk":[0,0,1],"tbl_portNO":[130,1,131,null,255]}])")},
      {"a key kept out of files, of another type",
       screen(R"("dispParam":[{"uSpareByte":"x","uBright":8}])")},
      {"empty and null entries before the first record",
       screen(R"("boardParam":[null,{},{"icType":3},[],{"icType":4}],)"
              R"("dispParam":[{},{"uBright":1,"nSrcFrameRate":90},{},null])")},
      {"empty lists", screen(R"("boardParam":[],"dispParam":{},"gammaInfo":[])")},
      {"reals and edges in a record",
       screen(R"("boardParam":[{"width":-3.9,"scanNum":4294967297,"tbl_ScanOrder":[1e3,-0]}])")},
      {"gamma tables before their count",
       screen(
           R"("gammaInfo":{"tbl_gammaG":[9,8,7,6],"tbl_gammaB":[],"uGamma":3,"uGammaCount":3})")},
      {"gamma count beyond the tables' room",
       screen(R"("gammaInfo":{"uGammaCount":5000,"tbl_gammaR":[1,null,3]})")},
      {"gamma given twice", screen(R"("gammaInfo":{"uGamma":1},"gammaInfo":{"uGammaType":2})")},
      {"one record each, empty",
       screen(R"("boardParam":null,"dispParam":[],"gammaInfo":null)", "0.1")},
      {"one record each, a free layout",
       screen(R"("boardParam":{"icType":9},"dispParam":{"bIrregular":1,"portBreakNum":4})", "0.1")},
  };
}

TEST_F(ScreenFileRoads, RecordsInEveryShapeTakeTheFastRoadAndLoadAlike) {
  for (const auto& [what, text] : RecordFiles()) {
    SCOPED_TRACE(what);
    const Decided decided = ExpectSameOnEveryRoad(text, what);
    EXPECT_EQ(decided.fast, ScreenFileRoad::OnDemand);
    EXPECT_EQ(decided.byScreens, ScreenFileRoad::ByScreens);
    EXPECT_EQ(Load(text, ScreenFileRoad::OnDemand).result, VANTOR_OK);
  }
}

// A list entry equal to one before it is joined to it, and an empty entry is
// not read, yet cards name their records by their place in the file: each
// card keeps the record its entry holds (an empty entry's cards record 0),
// on every road, and the model saves again as it loaded.
TEST_F(ScreenFileRoads, CardsKeepTheirRecordsWhereEntriesAreJoined) {
  const std::string card = R"({"state":1,"uBoardParamIndex":%b,"uDispParamIndex":%d})";
  const auto cardWith = [&](int board, int disp) {
    std::string text = card;
    text.replace(text.find("%b"), 2, std::to_string(board));
    text.replace(text.find("%d"), 2, std::to_string(disp));
    return text;
  };
  const std::string text =
      R"({"fileVer":"0.2","screens":[{"type":1,"uCardCountV":1,"uCardCountH":4,)"
      R"("boardParam":[{"icType":5},{"icType":5},{"icType":7}],)"
      R"("dispParam":[{"uBright":10},{"uBright":10},{},{"uBright":33}],"tbl_cards":[)" +
      cardWith(0, 0) + "," + cardWith(1, 1) + "," + cardWith(2, 3) + "," + cardWith(2, 2) + "]}]}";
  struct Expected {
    int icType, bright;
  };
  const Expected expected[] = {{5, 10}, {5, 10}, {7, 33}, {7, 10}};
  for (const ScreenFileRoad road :
       {ScreenFileRoad::JsonCpp, ScreenFileRoad::OnDemand, ScreenFileRoad::ByScreens}) {
    SCOPED_TRACE(static_cast<int>(road));
    TempDir::Write(path, text);
    DisplayList displays;
    ASSERT_EQ(LoadSettingsFileVia(displays, path, kUnpreparedFrameRate, road, nullptr), VANTOR_OK);
    const DisplayObject& d = *displays[0];
    ASSERT_EQ(d.BoardParamCount(), 2);
    ASSERT_EQ(d.DispParamCount(), 2);
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(d.BoardParamOf(*d.Card(0, c)).icType, expected[c].icType) << c;
      EXPECT_EQ(d.DispParamOf(*d.Card(0, c)).uBright, expected[c].bright) << c;
    }
  }
  ExpectSameOnEveryRoad(text, "joined entries");
}

// Records the JsonCpp road refuses are declined by the fast road, so the
// refusal and its result stay JsonCpp's.
TEST_F(ScreenFileRoads, RecordsOfTheWrongTypeAreLeftToJsonCpp) {
  const auto screen = [](const std::string& records, const std::string& version = "0.2") {
    return "{\"fileVer\":\"" + version + "\",\"screens\":[{" + records + "}]}";
  };
  const std::pair<std::string, std::string> refused[] = {
      {"a string for a number", screen(R"("boardParam":[{"icType":"5"}])")},
      {"an array for one number", screen(R"("dispParam":[{"uBright":[1]}])")},
      {"a number for a table", screen(R"("boardParam":[{"tbl_ScanOrder":4}])")},
      {"an empty array as an entry", screen(R"("boardParam":[{"tbl_ScanOrder":[1,[]]}])")},
      {"a frame rate of another type", screen(R"("dispParam":[{"nSrcFrameRate":true}])")},
      {"a record that is a number", screen(R"("dispParam":[5])")},
      {"a list that is an object", screen(R"("boardParam":{"icType":5})")},
      {"a gamma record that is a list", screen(R"("gammaInfo":[{"uGamma":1}])")},
      {"one record each, given as a list", screen(R"("boardParam":[{"icType":5}])", "0.1")},
  };
  for (const auto& [what, text] : refused) {
    SCOPED_TRACE(what);
    const Decided decided = ExpectSameOnEveryRoad(text, what);
    EXPECT_EQ(decided.fast, ScreenFileRoad::JsonCpp);
    EXPECT_EQ(decided.byScreens, ScreenFileRoad::JsonCpp);
    EXPECT_EQ(Load(text, ScreenFileRoad::OnDemand).result, VANTOR_FILE_PARSE_FAILED);
  }
}

// A JSON file of another program carries neither "fileVer" nor "screens",
// and a record pair file carries "fileVer" with its records at the root:
// every road refuses both, and the model stays as it was rather than making
// way for one fresh display. A wall saved with no displays writes "fileVer"
// alone and still loads.
TEST_F(ScreenFileRoads, FilesWithoutOurKeysAreRefusedOnEveryRoad) {
  DisplayList displays;
  BuildModel(displays);
  ASSERT_EQ(SaveSettingsFile(displays, savePath), VANTOR_OK);
  const std::string before = ReadBytes(savePath);
  const std::string recordPath = temp.File("records.disp");
  ASSERT_EQ(
      SaveDispParamFile(recordPath, *displays[0]->boardParams[0], *displays[0]->dispParams[0]),
      VANTOR_OK);
  const std::pair<const char*, std::string> foreign[] = {
      {"another program's object",
       R"({"name":"my-app","version":"1.0.0","scripts":{"test":"jest"}})"},
      {"an empty object", "{}"},
      {"an array", "[]"},
      {"a number", "42"},
      {"a record pair file", ReadBytes(recordPath)},
      {"a board record alone, after the version", R"({"fileVer":"1.0","boardParam":{}})"},
      {"a display record alone, before the version", R"({"dispParam":{},"fileVer":"1.0"})"},
  };
  for (const auto& [what, text] : foreign) {
    for (const ScreenFileRoad road :
         {ScreenFileRoad::JsonCpp, ScreenFileRoad::OnDemand, ScreenFileRoad::ByScreens}) {
      SCOPED_TRACE(std::string(what) + ", road " + std::to_string(static_cast<int>(road)));
      TempDir::Write(path, text);
      EXPECT_EQ(LoadSettingsFileVia(displays, path, kUnpreparedFrameRate, road, nullptr),
                VANTOR_FILE_PARSE_FAILED);
      ASSERT_EQ(SaveSettingsFile(displays, savePath), VANTOR_OK);
      EXPECT_TRUE(ReadBytes(savePath) == before);
    }
  }
  DisplayList none, fresh;
  ASSERT_EQ(SaveSettingsFile(none, path), VANTOR_OK);
  fresh.Add();
  ASSERT_EQ(SaveSettingsFile(fresh, savePath), VANTOR_OK);
  const std::string oneFresh = ReadBytes(savePath);
  for (const ScreenFileRoad road :
       {ScreenFileRoad::JsonCpp, ScreenFileRoad::OnDemand, ScreenFileRoad::ByScreens}) {
    SCOPED_TRACE("a wall without displays, road " + std::to_string(static_cast<int>(road)));
    DisplayList loaded;
    BuildModel(loaded);
    EXPECT_EQ(LoadSettingsFileVia(loaded, path, kUnpreparedFrameRate, road, nullptr), VANTOR_OK);
    // The two displays make way for one fresh display.
    ASSERT_EQ(SaveSettingsFile(loaded, savePath), VANTOR_OK);
    EXPECT_TRUE(ReadBytes(savePath) == oneFresh);
  }
}

// Each record is read over the one before it, but its ports across the free
// layout are its own: a regular record after an irregular one keeps what its
// entry says, so the records a load gives save again as they were saved.
// Both a file of one irregular and one default display and the model it
// describes.
TEST_F(ScreenFileRoads, PortsAcrossStayEachRecordsOwnOnEveryRoad) {
  DisplayList built;
  built.Add()->dispParams[0]->bIrregular = 1;
  built[0]->dispParams[0]->nPortNumH_Irregular = 6;
  built.Add();
  ASSERT_EQ(SaveSettingsFile(built, savePath), VANTOR_OK);
  const std::pair<const char*, std::string> starts[] = {
      {"a file",
       R"({"screens": [ { "dispParam": [ { "bIrregular": 1, "nPortNumH_Irregular": 6 } ] },)"
       R"( { "name": "second" } ]})"},
      {"a model", ReadBytes(savePath)},
  };
  const std::string resaved = temp.File("resaved.json");
  for (const auto& [what, text] : starts) {
    for (const ScreenFileRoad road :
         {ScreenFileRoad::JsonCpp, ScreenFileRoad::OnDemand, ScreenFileRoad::ByScreens}) {
      SCOPED_TRACE(std::string(what) + ", road " + std::to_string(static_cast<int>(road)));
      TempDir::Write(path, text);
      DisplayList displays;
      ASSERT_EQ(LoadSettingsFileVia(displays, path, kUnpreparedFrameRate, road, nullptr),
                VANTOR_OK);
      ASSERT_EQ(SaveSettingsFile(displays, savePath), VANTOR_OK);
      ASSERT_EQ(LoadSettingsFileVia(displays, savePath, kUnpreparedFrameRate, road, nullptr),
                VANTOR_OK);
      ASSERT_EQ(displays.Count(), 2);
      EXPECT_EQ(displays[0]->dispParams[0]->nPortNumH_Irregular, 6);
      EXPECT_EQ(displays[1]->dispParams[0]->bIrregular, 0);
      EXPECT_EQ(displays[1]->dispParams[0]->nPortNumH_Irregular, 1);
      ASSERT_EQ(SaveSettingsFile(displays, resaved), VANTOR_OK);
      const std::string first = ReadBytes(savePath), again = ReadBytes(resaved);
      const auto at = std::mismatch(first.begin(), first.end(), again.begin(), again.end());
      EXPECT_TRUE(first == again) << "the second save differs at byte "
                                  << (at.first - first.begin()) << ": "
                                  << std::string(at.second, std::min(at.second + 60, again.end()));
    }
  }
}

// Numbers of any length and at the ends of the double's range, each in every
// place the fast road reads or checks a number.
TEST_F(ScreenFileRoads, NumbersOfAnyLengthLoadAlike) {
  // Where the fast road must read the number itself: in every place, only
  // where a real far beyond the integers is taken (the frame rate, a key
  // only checked), or nowhere in particular (the roads must still agree).
  enum Fast { Everywhere, AsFrameRate, Either };
  const std::string longZeros(1000, '0');
  const struct {
    std::string number;
    Fast fast;
  } numbers[] = {
      // Long fractions.
      {"100.00000000000000000", Everywhere},
      {"59.940000000000000000", Everywhere},
      {"-7.0000000000000000000000000", Everywhere},
      {"3.1415926535897932384626433832795028841971693993751", Everywhere},
      // Rounds up to 100; 16 digits of nines stay below it.
      {"99.999999999999999999999", Everywhere},
      {"99.99999999999999", Everywhere},
      {"1." + longZeros + "1", Everywhere},
      // 2^53 + 1 and a little more rounds up to 2^53 + 2, not to even.
      {"9007199254740993." + longZeros + "1", Everywhere},
      // Long mantissas with exponents.
      {"12345678901234567890e-17", Everywhere},
      {"1000000000000000000000e-19", Everywhere},
      {"0.00000000000000000000000000000000000000000000000000000001e56", Everywhere},
      {"12345678901234567890e3", AsFrameRate},
      {"-98765432109876543210987654321E+2", AsFrameRate},
      // Integers at and past 2^64.
      {"18446744073709551615", Either},
      {"18446744073709551616", Either},
      {"-9223372036854775809", Either},
      {"340282366920938463463374607431768211456", Either},
      {"18446744073709551616.0", AsFrameRate},
      // Zeros.
      {"-0", Everywhere},
      {"-0.0", Everywhere},
      {"-0.00000000000000000000e-5", Everywhere},
      {"0e999999", Either},
      // Denormals, and the least normal number.
      {"4.9406564584124654e-324", Everywhere},
      {"2.4703282292062328e-324", Everywhere},
      {"2.2250738585072009e-308", Everywhere},
      {"2.2250738585072014e-308", Everywhere},
      {"1.00000000000000000000000000e-320", Everywhere},
      // Below half the least denormal: zero.
      {"2.4703282292062327e-324", Either},
      {"1e-400", Either},
      {"-1e-99999999999999999999", Either},
      // The largest doubles, and just past them.
      {"1.7976931348623157e308", AsFrameRate},
      {"-1.7976931348623157E+308", AsFrameRate},
      {"1.79769313486231580793e308", AsFrameRate},
      {"1.7976931348623159e308", Either},
      {"1e309", Either},
  };
  // A screen of one card, opened up to the number.
  const auto screen = [](const std::string& members) {
    return "{\"fileVer\":\"0.2\",\"screens\":[{\"uCardCountH\":1," + members;
  };
  const struct {
    const char* what;
    std::string before, after;
    bool real;
  } places[] = {
      {"the head", screen("\"posX\":"), "}]}", false},
      {"a card", screen("\"tbl_cards\":[{\"left\":"), "}]}]}", false},
      {"a port", screen("\"tbl_cards\":[{\"portNum\":1,\"tbl_port\":[{\"y\":"), "}]}]}]}", false},
      {"a record", screen("\"dispParam\":[{\"nCardWidth\":"), "}]}]}", false},
      {"a table", screen("\"boardParam\":[{\"tbl_ScanOrder\":[1,"), "]}]}]}", false},
      {"the frame rate", screen("\"dispParam\":[{\"nSrcFrameRate\":"), "}]}]}", true},
      {"a key only checked", screen("\"unknown\":"), "}]}", false},
  };
  for (const auto& n : numbers) {
    for (const auto& place : places) {
      const std::string what = n.number.substr(0, 40) + " in " + place.what;
      SCOPED_TRACE(what);
      const std::string text = place.before + n.number + place.after;
      const Decided decided = ExpectSameOnEveryRoad(text, what);
      const bool unused = std::string_view(place.what) == "a key only checked";
      if (n.fast == Everywhere || (n.fast == AsFrameRate && (place.real || unused))) {
        EXPECT_EQ(decided.fast, ScreenFileRoad::OnDemand);
        EXPECT_EQ(decided.byScreens, ScreenFileRoad::ByScreens);
      }
    }
  }
  // The frame rate a file of ours was saved with, the one real it holds,
  // reads back on the fast road.
  for (const float rate : {10.0f, 23.976f, 29.97f, 59.94f, 119.99999f, 120.0f}) {
    DisplayList displays;
    BuildModel(displays);
    Settings().srcFrameRate = rate;
    ASSERT_EQ(SaveSettingsFile(displays, savePath), VANTOR_OK);
    const std::string text = ReadBytes(savePath);
    const Decided decided = ExpectSameOnEveryRoad(text, "saved");
    EXPECT_EQ(decided.fast, ScreenFileRoad::OnDemand) << rate;
    EXPECT_EQ(decided.byScreens, ScreenFileRoad::ByScreens) << rate;
    EXPECT_EQ(Load(text, ScreenFileRoad::OnDemand).frameRate, rate);
  }
}

TEST_F(ScreenFileRoads, QuirksLoadAlikeAndWhatOnlyJsonCppTakesIsLeftToIt) {
  for (const auto& [what, text] : QuirkFiles()) {
    SCOPED_TRACE(what);
    const Decided decided = ExpectSameOnEveryRoad(text, what);
    const std::string name = what;
    if (name == "comments" || name == "text after the root" || name == "escaped keys" ||
        name == "card list given twice" || name == "screens given twice") {
      EXPECT_EQ(decided.fast, ScreenFileRoad::JsonCpp);
      EXPECT_EQ(decided.byScreens, ScreenFileRoad::JsonCpp);
      EXPECT_EQ(Load(text, ScreenFileRoad::OnDemand).result, VANTOR_OK);
    }
  }
}

TEST_F(ScreenFileRoads, MutatedFilesLoadAlike) {
  Mutator mutator(20240611);
  // Every saved-file base gets more mutations than each small quirk file.
  std::vector<std::pair<std::string, int>> bases = {{SavedModel(), 8}, {SingleRecordFile(), 8}};
  for (const auto& [what, text] : QuirkFiles()) bases.push_back({text, 2});
  int fast = 0, slow = 0, byScreens = 0;
  for (const auto& [base, each] : bases) {
    for (const auto& [what, text] : mutator.Mutate(base, each)) {
      const Decided decided = ExpectSameOnEveryRoad(text, what);
      (decided.fast == ScreenFileRoad::OnDemand ? fast : slow) += 1;
      byScreens += decided.byScreens == ScreenFileRoad::ByScreens;
    }
  }
  // The corpus reaches every road, so the comparison is not one-sided.
  EXPECT_GT(fast, 60) << slow;
  EXPECT_GT(slow, 60) << fast;
  EXPECT_GT(byScreens, 40) << fast;
}

}  // namespace
