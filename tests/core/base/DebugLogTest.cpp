/*
 * Exercises the debug text helpers: bounded formatting, the line sink, and the hex and bit dumps
 * to files. The dumps write only while revDataToFile is set, so each test that expects dump text
 * sets it first. Expected text is compared as UTF-16 little-endian bytes, the form the files hold.
 */
#include "core/base/DebugLog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "core/base/LibrarySettings.h"
#include "core/base/SystemPaths.h"
#include "core/base/TextCodec.h"
#include "tests/support/CoreTest.h"

namespace {

class DebugOutput : public CoreTest {
 protected:
  std::string DumpFile(const char* name) { return temp.Path() + "/state/QelRyx/dump/" + name; }
};

TEST_F(DebugOutput, FormatWideIsAllOrNothing) {
  char buf[8];
  std::memcpy(buf, "keepme!", 8);
  EXPECT_EQ(FormatWide(buf, 5, "%s", "abcde"), 0);  // capacity equal to the length
  EXPECT_STREQ(buf, "keepme!");
  // Six is the least capacity that fits: five characters and the terminator.
  EXPECT_EQ(FormatWide(buf, 6, "%s", "abcde"), 1);
  EXPECT_STREQ(buf, "abcde");
  EXPECT_EQ(FormatWide(nullptr, 100, "x"), 0);
}

TEST_F(DebugOutput, DebugLinesReachTheSink) {
  std::vector<std::string> lines;
  SetDebugSink([&](const std::string& s) { lines.push_back(s); });
  DebugLog("lookup tbl psram:%d\n", 3);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "lookup tbl psram:3\n");
}

TEST_F(DebugOutput, NoDumpFileWithoutRevDataToFile) {
  const uint8_t bytes[4] = {1, 2, 3, 4};
  DumpHexToLog("t", bytes, 4);
  DumpSimuBits("t", bytes, 4);
  RecreateDumpLog();
  struct stat st;
  // Not even the folder may appear: with the setting off, none of the three calls creates a path.
  EXPECT_NE(stat((temp.Path() + "/state/QelRyx").c_str(), &st), 0);
}

TEST_F(DebugOutput, HexDumpOfTwentyBytesIsTwoLinesInUtf16) {
  Settings().revDataToFile = 1;
  uint8_t bytes[20];
  for (int i = 0; i < 20; ++i) bytes[i] = static_cast<uint8_t>(0xA0 + i);
  DumpHexToLog("block:", bytes, 20);
  // Sixteen bytes fill a line, with three spaces after the eighth and the last; the other four
  // follow on a line ending in one space. The label gets no line break of its own, so the first
  // row stands right behind it.
  const std::string expected =
      "block:"
      "a0 a1 a2 a3 a4 a5 a6 a7   a8 a9 aa ab ac ad ae af   \n"
      "b0 b1 b2 b3 \n";
  EXPECT_EQ(TempDir::Read(DumpFile(kDumpLogFile)), Utf8ToUtf16LeBytes(expected));

  struct stat st;
  ASSERT_EQ(stat((temp.Path() + "/state/QelRyx/dump").c_str(), &st), 0);
  // The mask drops the file type bits and leaves the permissions: the owner alone may enter the
  // dump folder.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(DebugOutput, DumpLogIsRecreatedThenAppended) {
  Settings().revDataToFile = 1;
  const uint8_t one = 0x5C;
  DumpHexToLog("old", &one, 1);
  RecreateDumpLog();
  DumpHexToLog(nullptr, &one, 1);
  // The "old" entry is gone after the recreation, and a null label puts nothing before the bytes.
  EXPECT_EQ(TempDir::Read(DumpFile(kDumpLogFile)),
            Utf8ToUtf16LeBytes("this is ryx log....\n5c \n"));
  // The first line is 20 UTF-16 characters.
  EXPECT_EQ(Utf8ToUtf16LeBytes("this is ryx log....\n").size(), 40u);
}

TEST_F(DebugOutput, SimuBitsOneLinePerByteFromBitSeven) {
  Settings().revDataToFile = 1;
  const uint8_t bytes[2] = {0x81, 0x3C};
  DumpSimuBits("regs\n", bytes, 2);
  EXPECT_EQ(TempDir::Read(DumpFile(kDumpSimuFile)),
            Utf8ToUtf16LeBytes("regs\n10000001\n00111100\n"));
}

TEST_F(DebugOutput, DumpRefusesToFollowASymlink) {
  Settings().revDataToFile = 1;
  // The dump folder has to exist before a link can be placed in it.
  ASSERT_FALSE(DumpDir(true).empty());
  const std::string target = temp.File("elsewhere.txt");
  TempDir::Write(target, "untouched");
  ASSERT_EQ(symlink(target.c_str(), DumpFile(kDumpLogFile).c_str()), 0);
  const uint8_t one = 1;
  DumpHexToLog("x", &one, 1);
  EXPECT_EQ(TempDir::Read(target), "untouched");
}

}  // namespace
