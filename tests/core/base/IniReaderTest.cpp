/*
 * Checks the INI parser on text held in memory, then ReadLogConf, which fills a LogConf from a
 * file in a temporary folder. The parser cases cover name matching, trimming, fallbacks and number
 * limits; the others cover defaults, the keys and the longest folder accepted.
 */
#include "core/base/IniReader.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/base/LogConf.h"
#include "tests/support/TempDir.h"

namespace {

TEST(IniReader, NamesIgnoreCaseAndValuesAreTrimmed) {
  IniReader ini;
  // The text mixes both line endings and pads names and values with blanks, so the lookups below
  // also depend on the carriage return being stripped.
  ini.Parse(
      "; comment\n"
      "[CmdLogCtrl]\r\n"
      "  FileDir =  /var/log/x  \r\n"
      "pktCounter=0\n"
      "[otherCtrl]\n"
      "logConsole = 12abc\n"
      "bad = x12\n"
      "neg = -3\n");
  EXPECT_EQ(ini.GetString("cmdlogctrl", "fileDIR", ""), "/var/log/x");
  EXPECT_EQ(ini.GetInt("CMDLOGCTRL", "pktcounter", 1), 0);
  // Leading digits count and the rest is dropped, so 12abc gives 12; x12 has no leading digit and
  // gives the caller's default.
  EXPECT_EQ(ini.GetInt("otherCtrl", "logConsole", 0), 12);
  EXPECT_EQ(ini.GetInt("otherCtrl", "bad", 7), 7);
  EXPECT_EQ(ini.GetInt("otherCtrl", "neg", 0), -3);
  EXPECT_EQ(ini.GetInt("otherCtrl", "missing", 5), 5);
  EXPECT_EQ(ini.GetInt("nosection", "logConsole", 4), 4);
}

// A number past an int's range stands at the int's limit on its own side.
TEST(IniReader, NumbersSaturateAtTheIntsLimits) {
  IniReader ini;
  ini.Parse(
      "[s]\n"
      "min=-2147483648\n"
      "belowMin=-99999999999\n"
      "max=2147483647\n"
      "aboveMax=2147483648\n"
      "plus=+5\n");
  // 2147483648 is one past INT_MAX and would turn into INT_MIN if it wrapped, which is why
  // aboveMax is checked next to max.
  const struct {
    const char* key;
    int value;
  } cases[] = {{"min", INT_MIN},
               {"belowMin", INT_MIN},
               {"max", INT_MAX},
               {"aboveMax", INT_MAX},
               {"plus", 5}};
  for (const auto& c : cases) EXPECT_EQ(ini.GetInt("s", c.key, 0), c.value) << c.key;
}

TEST(LogConf, MissingFileGivesDefaults) {
  TempDir dir;
  const LogConf conf = ReadLogConf(dir.File("logConf.ini"));
  EXPECT_EQ(conf.revDataToFile, 0);
  EXPECT_EQ(conf.fileDir, "");
  EXPECT_EQ(conf.pktCounter, 1);
  EXPECT_EQ(conf.outputTime, 1);
  EXPECT_EQ(conf.outputToConsole, 0);
  EXPECT_EQ(conf.outputToFile, 0);
  EXPECT_EQ(conf.logConsole, 0);
}

TEST(LogConf, ReadsEveryKeyAndRefusesAnOverlongFolder) {
  TempDir dir;
  // Each value here differs from its default in the test above, so a key that is not read shows
  // up.
  TempDir::Write(dir.File("logConf.ini"),
                 "[confDataLogCtrl]\nrevDataToFile=1\n"
                 "[cmdLogCtrl]\nfileDir=/tmp/logs\npktCounter=0\noutputTime=0\n"
                 "outputToConsole=1\noutputToFile=1\n"
                 "[otherCtrl]\nlogConsole=1\n");
  LogConf conf = ReadLogConf(dir.File("logConf.ini"));
  EXPECT_EQ(conf.revDataToFile, 1);
  EXPECT_EQ(conf.fileDir, "/tmp/logs");
  EXPECT_EQ(conf.pktCounter, 0);
  EXPECT_EQ(conf.outputTime, 0);
  EXPECT_EQ(conf.outputToConsole, 1);
  EXPECT_EQ(conf.outputToFile, 1);
  EXPECT_EQ(conf.logConsole, 1);

  // The slash and 259 letters make 260 characters, which leaves the folder empty; 259 in all is
  // the longest that is kept.
  TempDir::Write(dir.File("logConf.ini"), "[cmdLogCtrl]\nfileDir=/" + std::string(259, 'a') + "\n");
  EXPECT_EQ(ReadLogConf(dir.File("logConf.ini")).fileDir, "");
  TempDir::Write(dir.File("logConf.ini"), "[cmdLogCtrl]\nfileDir=/" + std::string(258, 'a') + "\n");
  EXPECT_EQ(ReadLogConf(dir.File("logConf.ini")).fileDir.size(), 259u);
}

}  // namespace
