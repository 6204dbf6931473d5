/*
 * Saves and loads a board record and a display record as one JSON file through the public calls,
 * and checks what else a load touches. Apart from the caller's two records, a good load also fills
 * the built-in display of the context and some library settings, which a save takes from the same
 * place. Records are compared after loading, when defaults for the chip and for zero board values
 * have been applied. A failed load must leave all of these as they were.
 */
#include "core/api/CoreContext.h"
#include "core/settings/DispParamFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>

#include <json/json.h>

#include "core/base/LibrarySettings.h"
#include "core/base/TextCodec.h"
#include "core/settings/JsonFile.h"
#include "core/settings/SettingsJson.h"
#include "tests/support/CoreTest.h"
#include "vantor/Vantor.h"

namespace {

class DispParamFile : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ctx = Vantor_Init();
    // The calls take UTF-16 and the file helpers UTF-8; the accented letter makes the name differ
    // between the two, so both conversions must lead to the same file.
    path = Utf8ToUtf16(temp.File("panel \u00e9.disp"));
    board.SetDefaults();
    disp.SetDefaults();
  }
  CoreContext* ctx = nullptr;
  std::u16string path;
  StructBoardParam board;
  StructDispParam disp;
};

// Every byte of a record from a seeded generator, so each field holds a value
// no default has; padding does not take part in comparisons.
template <typename Record>
void Scramble(Record& r, unsigned seed) {
  // A fixed seed gives the same bytes on each run, so a failure can be repeated; the two records
  // get different seeds.
  std::mt19937 gen(seed);
  auto* bytes = reinterpret_cast<unsigned char*>(&r);
  // Writes over the raw bytes, so Record must be plain data without pointers or containers.
  for (size_t i = 0; i < sizeof r; ++i) bytes[i] = static_cast<unsigned char>(gen());
}

TEST_F(DispParamFile, EveryFileFieldSurvivesARoundTrip) {
  Scramble(board, 1);
  Scramble(disp, 2);
  for (uint8_t& p : disp.tbl_portNO) p &= 0x7F;  // bit 7 is the clock flag in files
  disp.bIrregular = 1;
  disp.uSpareByte = 0;
  Settings().srcFrameRate = 48.5f;
  Settings().lightOrderProcFront = 3;
  ASSERT_EQ(Vantor_SaveDispParamSetting(ctx, path.c_str(), &board, &disp), VANTOR_OK);

  // Moved away from the saved values, so 48.5 and 3 can come back from the file alone.
  Settings().srcFrameRate = 60.0f;
  Settings().lightOrderProcFront = 0;
  StructBoardParam b;
  b.SetDefaults();
  StructDispParam d;
  d.SetDefaults();
  ASSERT_EQ(Vantor_LoadDispParamSetting(ctx, path.c_str(), &b, &d), VANTOR_OK);
  if (board.scanNum == 0) board.scanNum = 4;  // loading normalises as the record is added
  if (board.breakNum == 0) board.breakNum = 1;
  if (board.width == 0) board.width = 64;
  EXPECT_TRUE(b == board);
  EXPECT_TRUE(d == disp);
  EXPECT_FLOAT_EQ(Settings().srcFrameRate, 48.5f);
  EXPECT_EQ(Settings().lightOrderProcFront, 3);

  // The records become the built-in display's only records.
  const DisplayObject& smart = ctx->displays.smartSettingDisplay;
  ASSERT_EQ(smart.BoardParamCount(), 1);
  ASSERT_EQ(smart.DispParamCount(), 1);
  EXPECT_TRUE(*smart.boardParams[0] == board);
  EXPECT_TRUE(*smart.dispParams[0] == disp);

  Json::Value root;
  ASSERT_EQ(ReadJsonFile(Utf16ToUtf8(path), root), VANTOR_OK);
  EXPECT_EQ(root["fileVer"].asString(), "1.0");
  // The arrays are stored at full length, so a shorter one in a file comes from elsewhere; loading
  // accepts those too, as the next tests show.
  EXPECT_EQ(root["dispParam"]["tbl_DriverRegRed"].size(), 64u);
  EXPECT_EQ(root["dispParam"]["tblPortsCoor"].size(), 512u);
  EXPECT_EQ(root["boardParam"]["tbl_LightOrder"].size(), 1024u);
}

TEST_F(DispParamFile, LoadingNormalisesTheCallersBoardAndKeepsAbsentTables) {
  // A marker in a table the file does not mention; it must still be there after loading.
  disp.tblPortsCoor[100] = 77;
  disp.tbl_portClk[4] = 0;
  // The fifth port entry, 128, is port 0 with bit 7 set. Loading splits it into tbl_portNO[4] = 0
  // and tbl_portClk[4] = 1, which is why the clock entry was set to 0 before.
  TempDir::Write(Utf16ToUtf8(path), R"({"fileVer": "1.0",
      "boardParam": {"scanNum": 0, "breakNum": 0, "width": 0, "icType": 2038},
      "dispParam": {"uBright": 12, "tbl_portNO": [0, 0, 0, 0, 128]}})");
  ASSERT_EQ(Vantor_LoadDispParamSetting(ctx, path.c_str(), &board, &disp), VANTOR_OK);
  EXPECT_EQ(board.scanNum, 4);
  EXPECT_EQ(board.breakNum, 1);
  EXPECT_EQ(board.width, 64);
  EXPECT_EQ(board.icType, 2038);
  EXPECT_EQ(disp.uBright, 12);
  EXPECT_EQ(disp.tblPortsCoor[100], 77);
  EXPECT_EQ(disp.tbl_portNO[4], 0);
  EXPECT_EQ(disp.tbl_portClk[4], 1);
  EXPECT_FLOAT_EQ(Settings().srcFrameRate, 60.0f);
}

TEST_F(DispParamFile, DisplayRecordStartsFromTheChipsDefaultRegisters) {
  disp.tbl_DriverRegRed[5] = 99;  // a stale value of the caller's record
  TempDir::Write(Utf16ToUtf8(path), R"({"fileVer": "1.0",
      "boardParam": {"icType": 260}, "dispParam": {"tbl_DriverRegBlue": [1, 2]}})");
  ASSERT_EQ(Vantor_LoadDispParamSetting(ctx, path.c_str(), &board, &disp), VANTOR_OK);
  // The registers are first set from the defaults for icType 260 and then overlaid with the file's
  // tables. Red and green are not in the file and show the defaults, the stale 99 becomes 0, and
  // blue begins with the file's 1 and 2. The board record must therefore be known before the
  // display record is filled.
  EXPECT_EQ(disp.tbl_DriverRegRed[0], 0xFF40);
  EXPECT_EQ(disp.tbl_DriverRegRed[1], 0x0160);
  EXPECT_EQ(disp.tbl_DriverRegRed[5], 0);
  EXPECT_EQ(disp.tbl_DriverRegGreen[1], 0x0160);
  EXPECT_EQ(disp.tbl_DriverRegBlue[0], 1);
  EXPECT_EQ(disp.tbl_DriverRegBlue[1], 2);
}

TEST_F(DispParamFile, FailuresChangeNothing) {
  const struct {
    const char* what;
    const char* text;  // null: no file
    int result;
  } cases[] = {
      {"missing", nullptr, 3},
      {"not JSON", "{\"boardParam\": ", 4},
      {"string for a number", R"({"boardParam": {"icType": 9}, "dispParam": {"uBright": "x"}})", 4},
      {"array for a record", R"({"boardParam": [1]})", 4},
      {"another program's object",
       R"({"name": "my-app", "version": "1.0.0", "scripts": {"test": "jest"}})", 4},
      {"an empty object", "{}", 4},
      {"an array", "[]", 4},
      {"a number", "42", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = Utf16ToUtf8(path);
    // Removes the file of the case before, so a case without text really finds none.
    std::filesystem::remove(file);
    if (c.text) TempDir::Write(file, c.text);
    Settings().srcFrameRate = 33.0f;
    board.icType = 1;
    disp.uBright = 1;
    EXPECT_EQ(Vantor_LoadDispParamSetting(ctx, path.c_str(), &board, &disp), c.result);
    // In the case with a string for a number the board part is good and holds 9. Still finding 1
    // shows that nothing is handed over until both records have been read.
    EXPECT_EQ(board.icType, 1);
    EXPECT_EQ(disp.uBright, 1);
    EXPECT_FLOAT_EQ(Settings().srcFrameRate, 33.0f);
    // The built-in display keeps its own 256 as well, neither the file's 9 nor the caller's 1.
    EXPECT_EQ(ctx->displays.smartSettingDisplay.boardParams[0]->icType, 256);
  }
  // A null context, record or path gives 7 for loading and saving alike, while a folder that does
  // not exist gives 3, the same as a missing file.
  EXPECT_EQ(Vantor_LoadDispParamSetting(nullptr, path.c_str(), &board, &disp), 7);
  EXPECT_EQ(Vantor_LoadDispParamSetting(ctx, path.c_str(), nullptr, &disp), 7);
  EXPECT_EQ(Vantor_SaveDispParamSetting(ctx, path.c_str(), &board, nullptr), 7);
  EXPECT_EQ(Vantor_SaveDispParamSetting(ctx, nullptr, &board, &disp), 7);
  EXPECT_EQ(Vantor_SaveDispParamSetting(ctx, u"/nonexistent-folder/x.disp", &board, &disp), 3);
}

}  // namespace
