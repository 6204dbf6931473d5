/*
 * Checks how 768 gamma entries, 256 per colour, are filled from one of three sources: curves from
 * BuildGammaCurve, the caller's custom tables, or a shared library loaded for chip codes 271 and
 * 272. FakeChip answers the questions about the chip through callbacks, so each test sets level
 * count, alignment and refresh itself. For those two codes the library's tables win, and if it
 * fails the computed curves are used, with the custom tables ignored. A fake library logs its
 * calls to a file that the tests read back and delete, and the fixture collects the debug lines.
 */
#include "core/engine/GammaTables.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/DebugLog.h"
#include "core/base/LibrarySettings.h"
#include "core/base/SystemPaths.h"
#include "core/engine/GammaCurve.h"
#include "core/engine/GammaVendorLibrary.h"
#include "tests/support/CoreTest.h"

namespace {

using Curve = std::array<uint16_t, 256>;
using Tables = std::array<uint16_t, 768>;

// Copies one block of 256 entries out of the combined table. The index must be 0 to 2: block 2
// covers entries 512 to 767, and 3 would read past the end.
Curve Part(const Tables& t, int index) {
  Curve c;
  std::copy_n(t.begin() + 256 * index, 256, c.begin());
  return c;
}

// Calls BuildGammaCurve directly. A match therefore proves which arguments a colour got and in
// which block its curve landed, but says nothing about the shape of the curve.
Curve OwnCurve(float gamma, int contrast, int gain, int brightness, int levels, bool aligned) {
  Curve c;
  BuildGammaCurve(gamma, contrast, gain, brightness, levels, aligned, c);
  return c;
}

// What the chip decoders and the card layer would answer, with a count of
// how often the grey level count was asked.
struct FakeChip {
  int levels = 4096;
  int refreshMultiple = 41;
  bool aligned = false;
  float frameRate = 60.0f;
  int levelQueries = 0;

  // The callbacks hold the address of this object, not copies of its values. A test may therefore
  // change levels or frameRate between builds, and the object has to outlive the returned queries.
  GammaChipQueries Queries() {
    return {[this](StructBoardParam&, StructDispParam&) {
              ++levelQueries;
              return levels;
            },
            [this](StructBoardParam&, StructDispParam&) { return refreshMultiple; },
            [this](const StructBoardParam&) { return aligned; }, [this] { return frameRate; }};
  }
};

class GammaTables : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    board.SetDefaults();
    disp.SetDefaults();
    info.SetDefaults();
    SetDebugSink([this](const std::string& line) { debugLines.push_back(line); });
  }

  // The output is prefilled with 0xABCD, so that an entry the build leaves unwritten does not pass
  // for level 0.
  Tables Build() {
    Tables out;
    out.fill(0xABCD);
    BuildGammaTables(board, disp, info, out.data(), chip.Queries());
    return out;
  }

  // The bases make each value name its source: 20255 is green entry 255. With 1024 entries per
  // colour the ranges still do not overlap, so a copy from the wrong place is noticed.
  void FillCustomTables() {
    info.uGammaType = 1;
    for (int i = 0; i < 1024; ++i) {
      info.tbl_gammaR[i] = static_cast<uint16_t>(10000 + i);
      info.tbl_gammaG[i] = static_cast<uint16_t>(20000 + i);
      info.tbl_gammaB[i] = static_cast<uint16_t>(30000 + i);
    }
  }

  StructBoardParam board;
  StructDispParam disp;
  StructGammaInfo info;
  FakeChip chip;
  std::vector<std::string> debugLines;
};

TEST(GammaGains, ColourTemperatureGivesTheDocumentedGains) {
  struct Case {
    int kelvin;
    int red;
    int green;
    int blue;
  };
  // The temperature counts in whole hundreds, rounded down, so 6699 reads like 6600. Outside 2000
  // to 9900 the nearer end applies: 0 gives the gains of 2000, and 65535 those of 9900.
  const Case cases[] = {
      {6500, 255, 254, 250}, {6600, 255, 255, 255}, {6699, 255, 255, 255}, {2000, 255, 136, 13},
      {1000, 255, 136, 13},  {0, 255, 136, 13},     {9900, 202, 218, 255}, {65535, 202, 218, 255},
  };
  for (const Case& c : cases) {
    const GammaGains g = GammaGainsOfTemperature(c.kelvin);
    EXPECT_EQ(g.red, c.red) << c.kelvin;
    EXPECT_EQ(g.green, c.green) << c.kelvin;
    EXPECT_EQ(g.blue, c.blue) << c.kelvin;
  }
}

TEST_F(GammaTables, OwnCurveUsesEachColoursGainTheLevelCountAndAlignment) {
  chip.levels = 4096;
  chip.aligned = false;
  const Tables out = Build();
  // 6500 K: gains 255, 254, 250.
  EXPECT_EQ(Part(out, 0), OwnCurve(2.8f, 50, 255, 100, 4096, false));
  EXPECT_EQ(Part(out, 1), OwnCurve(2.8f, 50, 254, 100, 4096, false));
  EXPECT_EQ(Part(out, 2), OwnCurve(2.8f, 50, 250, 100, 4096, false));
  // The top of 4096 levels is 4095, moved up by 16 - 12 = 4 bits because the chip is not aligned:
  // 4095 x 16 = 65520.
  EXPECT_EQ(out[255], 65520);

  disp.uClrTemperature = 2000;
  disp.uContrast = 70;
  disp.uBright = 40;
  // uGamma counts in tenths, so 22 becomes an exponent of 2.2.
  info.uGamma = 22;
  chip.levels = 16384;
  chip.aligned = true;
  const Tables warm = Build();
  EXPECT_EQ(Part(warm, 0), OwnCurve(2.2f, 70, 255, 40, 16384, true));
  EXPECT_EQ(Part(warm, 1), OwnCurve(2.2f, 70, 136, 40, 16384, true));
  EXPECT_EQ(Part(warm, 2), OwnCurve(2.2f, 70, 13, 40, 16384, true));
}

TEST_F(GammaTables, WorkModeOneSwapsRedAndBlue) {
  // The gains stay with their colours and the blocks change places: blue's 250 now shapes the
  // first block and red's 255 the last. Custom tables are swapped in the same way.
  Settings().workMode = 1;
  const Tables own = Build();
  EXPECT_EQ(Part(own, 0), OwnCurve(2.8f, 50, 250, 100, 4096, false));
  EXPECT_EQ(Part(own, 1), OwnCurve(2.8f, 50, 254, 100, 4096, false));
  EXPECT_EQ(Part(own, 2), OwnCurve(2.8f, 50, 255, 100, 4096, false));

  FillCustomTables();
  const Tables custom = Build();
  EXPECT_EQ(custom[0], 30000);
  EXPECT_EQ(custom[255], 30255);
  EXPECT_EQ(custom[256], 20000);
  EXPECT_EQ(custom[512], 10000);
  EXPECT_EQ(custom[767], 10255);
}

TEST_F(GammaTables, CustomTablesAreCopiedUnchangedFromTheirFirst256Entries) {
  FillCustomTables();
  chip.aligned = false;  // no shift applies to custom tables
  const Tables out = Build();
  for (int i = 0; i < 256; ++i) {
    ASSERT_EQ(out[i], 10000 + i);
    ASSERT_EQ(out[256 + i], 20000 + i);
    ASSERT_EQ(out[512 + i], 30000 + i);
  }
  // Custom values are copied without scaling, so the grey level count is not asked for.
  EXPECT_EQ(chip.levelQueries, 0);
}

TEST_F(GammaTables, NullOutputIsIgnored) {
  BuildGammaTables(board, disp, info, nullptr, chip.Queries());
  EXPECT_TRUE(debugLines.empty());
}

using GammaVendorPath = CoreTest;

TEST_F(GammaVendorPath, LivesBesideTheProgramUnlessATestMovesIt) {
  ASSERT_FALSE(ExecutableDir().empty());
  EXPECT_EQ(GammaVendorLibraryPath(), ExecutableDir() + "/chipLib/chipone/libIcnGamma.so");
  SetGammaVendorLibraryDirForTests("relative/dir");
  EXPECT_EQ(GammaVendorLibraryPath(), "");  // only absolute paths are ever loaded
  SetGammaVendorLibraryDirForTests("/opt/x");
  EXPECT_EQ(GammaVendorLibraryPath(), "/opt/x/libIcnGamma.so");
}

// One call the fake vendor library logged.
struct VendorCall {
  // The members follow the order of the nine numbers on a log line, with gamma in eighth place.
  int call, bitWidth, top, refresh, field6, field3, reserved0;
  double gamma;
  int reserved1;
};

class GammaVendorRoad : public GammaTables {
 protected:
  // The base set-up has to come first, because its SetDefaults calls would overwrite icType. The
  // fake library finds its log file through an environment variable, and a leftover failure
  // setting is removed so that each test starts with a library that succeeds.
  void SetUp() override {
    GammaTables::SetUp();
    board.icType = 271;
    logPath = temp.File("vendor-calls.txt");
    setenv("FAKE_ICN_GAMMA_LOG", logPath.c_str(), 1);
    unsetenv("FAKE_ICN_GAMMA_FAIL_CALL");
    UseLibraryIn(FAKE_ICN_GAMMA_WITH_ENTRY_DIR);
  }
  // Environment variables belong to the whole process, so without this they would still steer the
  // fake library in later tests.
  void TearDown() override {
    unsetenv("FAKE_ICN_GAMMA_LOG");
    unsetenv("FAKE_ICN_GAMMA_FAIL_CALL");
    GammaTables::TearDown();
  }

  void UseLibraryIn(const std::string& dir) {
    libraryDir = dir;
    SetGammaVendorLibraryDirForTests(dir);
  }

  // Returns the calls logged since the last read and deletes the file, so the next Build is
  // counted from zero. If the file does not exist, no call was made and the list is empty.
  std::vector<VendorCall> Calls() {
    std::vector<VendorCall> calls;
    std::istringstream lines(TempDir::Exists(logPath) ? TempDir::Read(logPath) : "");
    std::string line;
    while (std::getline(lines, line)) {
      VendorCall c{};
      EXPECT_EQ(
          std::sscanf(line.c_str(), "%d %d %d %d %d %d %d %lf %d", &c.call, &c.bitWidth, &c.top,
                      &c.refresh, &c.field6, &c.field3, &c.reserved0, &c.gamma, &c.reserved1),
          9)
          << line;
      calls.push_back(c);
    }
    std::remove(logPath.c_str());
    return calls;
  }

  // The library must not stay loaded after a computation.
  void ExpectReleased() {
    const std::string path = libraryDir + "/libIcnGamma.so";
    // RTLD_NOLOAD yields a handle just when the library is already in the process, so the check
    // does not load it itself. Such a handle adds a reference, which is why it is closed again.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(handle, nullptr) << path << " still loaded";
    if (handle) dlclose(handle);
  }

  // The own curves at the display's defaults (6500 K, gamma 2.8, brightness
  // 100, contrast 50) for the fake chip's 4096 levels, not aligned.
  void ExpectOwnCurves(const Tables& out) {
    EXPECT_EQ(Part(out, 0), OwnCurve(2.8f, 50, 255, 100, 4096, false));
    EXPECT_EQ(Part(out, 1), OwnCurve(2.8f, 50, 254, 100, 4096, false));
    EXPECT_EQ(Part(out, 2), OwnCurve(2.8f, 50, 250, 100, 4096, false));
  }

  std::string logPath;
  std::string libraryDir;
};

TEST_F(GammaVendorRoad, LibraryTablesAreFinalForBothChips) {
  FillCustomTables();  // ignored: the library's tables win
  for (const uint16_t icType : {271, 272}) {
    board.icType = icType;
    const Tables out = Build();
    for (int i = 0; i < 256; ++i) {
      // The library's values land unshifted, cut to 16 bits.
      ASSERT_EQ(out[i], i) << icType;
      ASSERT_EQ(out[256 + i], 1000 + i) << icType;
      ASSERT_EQ(out[512 + i], 2000 + i) << icType;
    }
    EXPECT_EQ(Calls().size(), 3u);
    EXPECT_EQ(chip.levelQueries, 0);
    EXPECT_TRUE(debugLines.empty());
    ExpectReleased();
  }
}

TEST_F(GammaVendorRoad, EachColourGetsItsTopLevelAndTheSharedArguments) {
  disp.tbl_DriverRegRed[0] = 0xC8;  // bits 6-7 read 3, bit 3 reads 1
  disp.tbl_DriverRegGreen[0] = 0xFFFF;
  info.uGamma = 28;
  Build();
  const std::vector<VendorCall> calls = Calls();
  ASSERT_EQ(calls.size(), 3u);
  // brightness x gain x 65535 / 25500 for the gains 255, 254, 250 of 6500 K.
  const int tops[3] = {65535, 65278, 64250};
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(calls[c].call, c);
    EXPECT_EQ(calls[c].bitWidth, 8);
    EXPECT_EQ(calls[c].top, tops[c]);
    EXPECT_EQ(calls[c].refresh, 2460);  // 41 scans x 60 Hz
    EXPECT_EQ(calls[c].field6, 3);
    EXPECT_EQ(calls[c].field3, 1);
    EXPECT_EQ(calls[c].reserved0, 0);
    // The exponent is a float widened to double. 2.8f is not exactly 2.8, so a comparison with the
    // double literal would fail.
    EXPECT_EQ(calls[c].gamma, static_cast<double>(2.8f));
    EXPECT_EQ(calls[c].reserved1, 0);
  }

  disp.tbl_DriverRegRed[0] = 0x40;  // bits 6-7 read 1, bit 3 reads 0
  disp.uBright = 50;
  disp.uClrTemperature = 2000;  // gains 255, 136, 13
  info.uGamma = 10;
  Build();
  const std::vector<VendorCall> dim = Calls();
  ASSERT_EQ(dim.size(), 3u);
  // 50 x 255 x 65535 / 25500 is 32767.5, and with blue's gain of 13 it is 1670.5. The fraction is
  // cut off, not rounded.
  EXPECT_EQ(dim[0].top, 32767);
  EXPECT_EQ(dim[1].top, 17476);
  EXPECT_EQ(dim[2].top, 1670);
  EXPECT_EQ(dim[0].field6, 1);
  EXPECT_EQ(dim[0].field3, 0);
  EXPECT_EQ(dim[0].gamma, 1.0);
}

TEST_F(GammaVendorRoad, RefreshIsRoundedDownToAMultipleOfSixtyHertz) {
  struct Case {
    int multiple;
    float frameRate;
    int refresh;
  };
  // The frame rate has to become a whole number before it is multiplied: 41 x 59.94 is 2457.54 and
  // would drop to 2400, while 41 x 60 gives the expected 2460. The product is then cut to a
  // multiple of 60, so 7 x 10 = 70 gives 60 and 1 x 59 gives 0.
  const Case cases[] = {
      {41, 60.0f, 2460}, {41, 59.94f, 2460}, {41, 50.5f, 2040}, {1, 60.0f, 60},
      {1, 59.0f, 0},     {3, 120.0f, 360},   {7, 10.0f, 60},
  };
  for (const Case& c : cases) {
    chip.refreshMultiple = c.multiple;
    chip.frameRate = c.frameRate;
    Build();
    const std::vector<VendorCall> calls = Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].refresh, c.refresh) << c.multiple << " at " << c.frameRate;
  }
}

TEST_F(GammaVendorRoad, WorkModeOnePutsTheRedResultLast) {
  // The library is still called for red first; the mode changes where the results are stored, not
  // the order of the calls.
  Settings().workMode = 1;
  const Tables out = Build();
  EXPECT_EQ(out[0], 2000);  // blue, the third call
  EXPECT_EQ(out[256 + 7], 1007);
  EXPECT_EQ(out[512 + 255], 255);  // red, the first call
}

// Results are not mixed: when one colour fails, the tables the library delivered for the other two
// are dropped as well. A failing call writes no debug line, unlike a missing library or entry.
TEST_F(GammaVendorRoad, OneFailingColourGivesTheOwnCurveForAllThree) {
  FillCustomTables();  // still ignored on this chip
  for (const char* failing : {"0", "1", "2"}) {
    setenv("FAKE_ICN_GAMMA_FAIL_CALL", failing, 1);
    const Tables out = Build();
    SCOPED_TRACE(failing);
    EXPECT_EQ(Calls().size(), 3u);  // every colour is still asked
    ExpectOwnCurves(out);
    EXPECT_TRUE(debugLines.empty());
    ExpectReleased();
  }
}

TEST_F(GammaVendorRoad, MissingEntryIsLoggedAndGivesTheOwnCurve) {
  UseLibraryIn(FAKE_ICN_GAMMA_WITHOUT_ENTRY_DIR);
  const Tables out = Build();
  ExpectOwnCurves(out);
  EXPECT_EQ(debugLines,
            std::vector<std::string>{"Get ExtendedGamma function address failed!!!!!!!!\n"});
  // Here the library did load and the lookup of its function failed, so it has to be closed on
  // this path too.
  ExpectReleased();
}

TEST_F(GammaVendorRoad, MissingLibraryIsLoggedOnEveryCallAndIgnoresCustomTables) {
  // The temporary directory has no library in it. Two builds log two lines, so a failure is
  // reported each time, and the level count is asked once per build, not once per colour.
  UseLibraryIn(temp.Path());
  FillCustomTables();
  ExpectOwnCurves(Build());
  ExpectOwnCurves(Build());
  EXPECT_EQ(debugLines, std::vector<std::string>(2, "Load gamma lib failed!!!!!!!!\n"));
  EXPECT_EQ(chip.levelQueries, 2);
}

TEST_F(GammaVendorRoad, OtherChipsNeverLoadTheLibrary) {
  // An unused library leaves no logged calls and no load message, so both are checked along with
  // the curves.
  board.icType = 270;
  const Tables out = Build();
  ExpectOwnCurves(out);
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(debugLines.empty());
}

}  // namespace
