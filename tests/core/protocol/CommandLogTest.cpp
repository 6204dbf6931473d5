/*
 * Checks the text that the command log produces for sent and received frames: the counter line,
 * the hex dump, the decoded address and fields, and where the text goes. Some tests send commands
 * through the emulated controller and read the day's UTF-16 file or captured standard output;
 * others build a frame and format it directly. The switches and counters are shared state reached
 * through CmdLog(), so a test configures the log first. Configuring also restarts the counters,
 * which is why expected numbers begin at 1.
 */
#include "core/protocol/CommandLog.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "core/base/TextCodec.h"
#include "core/protocol/ChunkedAccess.h"
#include "core/protocol/FixedCommands.h"
#include "core/protocol/Frame.h"
#include "core/protocol/Transaction.h"
#include "tests/support/EmulatedCoreTest.h"
#include "vantor/Vantor.h"

namespace {

const std::string kPreambleLines =
    "      55.55.55.55.55.55.55.d5\n"
    "      55.aa\n";

// The log name carries the local date. tm_year counts from 1900 and tm_mon from 0, so both need an
// offset: month 0 prints as 01.
std::string TodaysLogName() {
  std::time_t now = std::time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  char name[64];
  std::snprintf(name, sizeof name, "Vantor_cmd_log_%04d_%02d_%02d.txt", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday);
  return name;
}

// The file's bytes read back as UTF-16LE text.
std::string ReadUtf16Le(const std::string& path) {
  const std::string bytes = TempDir::Read(path);
  std::u16string text;
  // Joins two bytes, low one first: 4F 00 becomes U+004F, the letter O. The casts to uint8_t keep
  // bytes above 7F from being sign-extended, and a lone last byte is dropped.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    text.push_back(static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) |
                                         static_cast<uint8_t>(bytes[i + 1]) << 8));
  }
  return Utf16ToUtf8(text);
}

// The labels from A10 on are one character wider, so the data rows put two spaces after each byte
// from column 10 on.
std::string HexHeading() {
  return "          A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 A10 A11 A12 A13 A14 A15 \n";
}

class CommandLogTest : public EmulatedCoreTest {
 protected:
  void SetUp() override {
    EmulatedCoreTest::SetUp();
    controller.AddReceivingCard(0, 0, 0);
    // The folder is only named here; configuring the log with the file switch on creates it.
    folder = temp.Path() + "/cmdlog";
    logFile = folder + "/" + TodaysLogName();
  }
  void ConfigureFile(int time = 0, int counter = 1) {
    const std::u16string dir = Utf8ToUtf16(folder);
    Vantor_CmdLogConf(ctx, dir.c_str(), 1, 0, time, counter);
  }
  std::string folder;
  std::string logFile;
};

TEST_F(CommandLogTest, ResetFrameBlockInTheDailyFileAsUtf16) {
  ConfigureFile();
  ASSERT_TRUE(TempDir::Exists(logFile));
  EXPECT_EQ(TempDir::Read(logFile), "");

  // FrameAddress{} is the broadcast address 03.ff.ff.ff. The log prints the CRC right after the
  // preamble, low byte first, although it closes the frame.
  ASSERT_EQ(SendResetCommand(FrameAddress{}), 0);
  const std::string expected =
      "OUT   >>>total:1, out:1<<<\n" + kPreambleLines +
      "      9b.0c.24.ff (crc: 0xff240c9b)\n"
      "      03.ff.ff.ff (object: rev card, read: n, trans id: all, netport: all, screen: all, "
      "obj addr: 255)\n"
      "      00.00.00    (cmd: reset, pkt len: 0)\n"
      "\n";
  EXPECT_EQ(ReadUtf16Le(logFile), expected);
  const std::string raw = TempDir::Read(logFile);
  ASSERT_GE(raw.size(), 2u);
  EXPECT_EQ(raw[0], 'O');  // no byte-order mark
  EXPECT_EQ(raw[1], '\0');
}

TEST_F(CommandLogTest, RamWriteAndReplyBlocksWithCounters) {
  ConfigureFile();
  FrameAddress a;
  FillFrameAddress(a, 0, 0, 0, 2, false, AddressMode::OneCard);
  const uint8_t data[3] = {0xAA, 0xBB, 0xCC};
  // RAM address 0x0D16: bits 0-9 give address 0x116, bits 10-14 RAM number 3.
  ASSERT_EQ(WriteRam(a, 0x0D16, data, 3), 0);
  uint8_t back[2];
  FillFrameAddress(a, 0, 0, 0, 255, true, AddressMode::OneCard);
  ASSERT_EQ(ReadRam(a, 0x0D16, back, 2), 0);
  ASSERT_EQ(SendResetCommand(FrameAddress{}), 0);

  // Four blocks are expected: the write (total 1, out 1), the read request (total 2, out 2), its
  // reply (total 3, in 1) and the reset (total 4, out 3). The total counts both directions.
  const std::string text = ReadUtf16Le(logFile);
  const std::string ramWrite = "OUT   >>>total:1, out:1<<<\n" + kPreambleLines;
  ASSERT_EQ(text.rfind(ramWrite, 0), 0u) << text;
  EXPECT_NE(text.find("      03.00.02.00 (object: rev card, read: n, trans id: 0, netport: 0, "
                      "screen: 2, obj addr: 0)\n"
                      "      07.05.00    (cmd: ram write, pkt len: 5)\n"
                      "      16.0d (ram addr: 0x116, ram no: 3)\n" +
                      HexHeading() + "      00: aa bb cc \n\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("      83.00.3f.00 (object: rev card, read: y, trans id: 0, netport: 0, "
                      "screen: all, obj addr: 0)\n"
                      "      08.04.00    (cmd: ram read, pkt len: 4)\n"
                      "      16.0d.02.00 (ram addr: 0x116, ram no: 3, read size: 2)\n\n"),
            std::string::npos)
      << text;
  // The reply is logged after the request, with the device's echo of the head.
  EXPECT_NE(text.find("IN    >>>total:3, in:1<<<\n" + kPreambleLines), std::string::npos);
  // The reply's length is 2, the data alone: a reply does not repeat the RAM address.
  EXPECT_NE(text.find("      08.02.00    (cmd: ram read, pkt len: 2)\n"), std::string::npos);
  // Third sent frame after one reply: the counters include the current frame.
  EXPECT_NE(text.find("OUT   >>>total:4, out:3<<<\n"), std::string::npos);
}

TEST_F(CommandLogTest, FlashWriteTableOfSixteenFullRows) {
  std::vector<uint8_t> frame(280, 0);
  Frame f(FrameAddress{}, FrameCommand::FlashWrite);
  std::vector<uint8_t> data(256);
  for (int i = 0; i < 256; ++i) data[i] = static_cast<uint8_t>(i);
  f.U24(0x012345).Bytes(data.data(), 256);
  ASSERT_TRUE(f.Finish());
  SetCmdLogConfig(nullptr, 0, 1, 0, 0);
  const std::string block = FormatCmdLogBlock(1, f.data(), f.size());
  EXPECT_EQ(block.rfind(kPreambleLines, 0), 0u);  // no counter line
  EXPECT_NE(block.find("      0c.03.01    (cmd: flash write, pkt len: 259)\n"
                       "      45.23.01 (flash addr: 0x12345)\n" +
                       HexHeading() +
                       "      00: 00 01 02 03 04 05 06 07 08 09 0a  0b  0c  0d  0e  0f  \n"
                       "      01: 10 11 12"),
            std::string::npos)
      << block;
  // Row labels are decimal. As byte i holds i, row 15 runs from 15 * 16 = f0 to ff.
  EXPECT_NE(block.find("      15: f0 f1 f2 f3 f4 f5 f6 f7 f8 f9 fa  fb  fc  fd  fe  ff  \n\n"),
            std::string::npos);
  EXPECT_EQ(block.find("      16: "), std::string::npos);
}

TEST_F(CommandLogTest, AddressAndFieldLinesByCommand) {
  SetCmdLogConfig(nullptr, 0, 1, 0, 0);
  // The second address byte holds the sender in its low four bits and the low part of the net port
  // in its high four. The third holds the screen in six bits and the top two port bits. So 83.81
  // gives sender 3, port 2 * 16 + 8 = 40 and screen 1, while ff.3f gives port 15. A PSRAM address
  // splits at bit 10: c5.0f.21 is 0x210fc5, row 0x843 and column 0x3c5. The PSRAM read states
  // length 4 although it carries 5 field bytes.
  const struct {
    const char* name;
    FrameAddress address;
    uint8_t command;
    std::vector<uint8_t> fields;
    const char* expected;
  } cases[] = {
      {"net port 40 and an unknown command",
       FrameAddress::Make(0x01, 0x83, 0x81, 0x07),
       0x70,
       {0x11},
       "      01.83.81.07 (object: trans fpga, read: n, trans id: 3, netport: 40, screen: 1, "
       "obj addr: 7)\n"
       "      70.01.00    (cmd: unknown, pkt len: 1)\n"},
      {"sender 0xFF with screen 0x3F is port 15, not all",
       FrameAddress::Make(0x02, 0xFF, 0x3F),
       0,
       {},
       "(object: trans mcu, read: n, trans id: all, netport: 15, screen: all, "},
      {"other objects",
       FrameAddress::Make(0x09, 0x00, 0x00, 0x00),
       0,
       {},
       "(object: unknown, read: n, "},
      {"psram write",
       FrameAddress::Make(0x04),
       10,
       {0xC5, 0x0F, 0x21, 0x99},
       "(object: rev mcu, read: n, trans id: all, netport: all, screen: all, obj addr: 255)\n"
       "      0a.04.00    (cmd: psram write, pkt len: 4)\n"
       "      c5.0f.21 (psram row: 0x843, col: 0x3c5)\n"},
      {"flash read",
       FrameAddress::Make(0x83),
       17,
       {0x00, 0xA0, 0x00, 0x80, 0x00},
       "      11.05.00    (cmd: flash read, pkt len: 5)\n"
       "      00.a0.00.80.00 (flash addr: 0xa000, read size: 128)\n\n"},
      {"psram read",
       FrameAddress::Make(0x83),
       23,
       {0xC0, 0x03, 0x00, 0x40, 0x00},
       "      17.04.00    (cmd: psram read, pkt len: 4)\n"
       "      c0.03.00.40.00 (psram row: 0x0, col: 0x3c0, read size: 64)\n\n"},
      {"erase",
       FrameAddress::Make(0x03),
       14,
       {0x00, 0x10, 0x00},
       "      0e.03.00    (cmd: flash erase(sector), pkt len: 3)\n"
       "      00.10.00 (flash addr: 0x1000)\n\n"},
      {"wave-code end has no log name",
       FrameAddress::Make(0x03),
       21,
       {},
       "      15.00.00    (cmd: unknown, pkt len: 0)\n\n"},
  };
  for (const auto& c : cases) {
    Frame f(c.address, c.command);
    f.Bytes(c.fields.data(), c.fields.size());
    ASSERT_TRUE(f.Finish()) << c.name;
    const std::string block = FormatCmdLogBlock(1, f.data(), f.size());
    EXPECT_NE(block.find(c.expected), std::string::npos) << c.name << "\n" << block;
  }
}

TEST_F(CommandLogTest, TimeInTheCounterLineAndConsoleOutput) {
  const std::u16string dir = Utf8ToUtf16(folder);
  Vantor_CmdLogConf(ctx, dir.c_str(), 0, 1, 1, 1);
  // Capture begins after the configuration and spans one command, so the pattern can anchor at the
  // start of its block.
  testing::internal::CaptureStdout();
  ASSERT_EQ(SendResetCommand(FrameAddress{}), 0);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(
      std::regex_search(out, std::regex("^OUT   >>>total:1, out:1, "
                                        "[0-2][0-9]:[0-5][0-9]:[0-6][0-9]\\.[0-9]{1,3}<<<\n")))
      << out;
  EXPECT_NE(out.find("(cmd: reset, pkt len: 0)\n\n"), std::string::npos);
  EXPECT_FALSE(TempDir::Exists(folder));  // the file switch is off
}

TEST_F(CommandLogTest, OnlyGoodExchangesAreLoggedAndReconfigurationEmptiesTheDay) {
  ConfigureFile();
  // A frame that the transport fails is neither logged nor counted: the next request is still
  // total 1, out 1.
  controller.InjectFault(emu::Fault::TransportError);
  EXPECT_NE(SendResetCommand(FrameAddress{}), 0);
  EXPECT_EQ(TempDir::Read(logFile), "");

  controller.InjectFault(emu::Fault::BadCrc);
  uint8_t buf[4];
  FrameAddress a;
  FillFrameAddress(a, 0, 0, 0, 255, true, AddressMode::OneCard);
  // The request went out and is logged, but its damaged reply is not. That reply takes no number
  // either: the next read uses total 2 for its request and total 3 for its reply.
  EXPECT_EQ(ReadRam(a, 0, buf, 4), VANTOR_COMM_CHECKSUM);
  std::string text = ReadUtf16Le(logFile);
  EXPECT_NE(text.find("OUT   >>>total:1, out:1<<<"), std::string::npos);
  EXPECT_EQ(text.find("IN "), std::string::npos);

  ASSERT_EQ(ReadRam(a, 0, buf, 4), 0);
  text = ReadUtf16Le(logFile);
  EXPECT_NE(text.find("IN    >>>total:3, in:1<<<"), std::string::npos);

  // Each configuration starts the day's file and the counters afresh.
  ConfigureFile();
  EXPECT_EQ(TempDir::Read(logFile), "");
  ASSERT_EQ(SendResetCommand(FrameAddress{}), 0);
  // Found at position 0 with total 1, so the blocks of the earlier commands are gone and the
  // counters are reset.
  EXPECT_EQ(ReadUtf16Le(logFile).rfind("OUT   >>>total:1, out:1<<<\n", 0), 0u);
}

TEST_F(CommandLogTest, SwitchesOffOrUnusableFolderTouchNothing) {
  const std::u16string dir = Utf8ToUtf16(folder);
  Vantor_CmdLogConf(ctx, dir.c_str(), 0, 0, 1, 1);
  ASSERT_EQ(SendResetCommand(FrameAddress{}), 0);
  EXPECT_FALSE(TempDir::Exists(folder));
  EXPECT_EQ(CmdLog().sent, 1);  // counted even when not written

  // Only one level is created.
  const std::u16string deep = Utf8ToUtf16(folder + "/a/b");
  // The folder itself does not exist yet, so this path would need three new levels. Nothing is
  // created, and the command still succeeds.
  Vantor_CmdLogConf(ctx, deep.c_str(), 1, 0, 0, 1);
  ASSERT_EQ(SendResetCommand(FrameAddress{}), 0);
  EXPECT_FALSE(TempDir::Exists(folder));
  EXPECT_EQ(CmdLog().sent, 1);

  // A folder beyond 259 characters is refused rather than cut.
  const std::string parent =
      temp.Path() + "/" + std::string(120, 'x') + "/" + std::string(120, 'y');
  // With the parent in place only one level is missing, which would be allowed, so the length
  // alone makes the configuration fail.
  std::filesystem::create_directories(parent);
  const std::string longFolder = parent + "/log";
  ASSERT_GT(longFolder.size(), 259u);
  const std::u16string tooLong = Utf8ToUtf16(longFolder);
  Vantor_CmdLogConf(ctx, tooLong.c_str(), 1, 0, 0, 1);
  EXPECT_EQ(CmdLog().filePath, "");
  ASSERT_EQ(SendResetCommand(FrameAddress{}), 0);
  EXPECT_FALSE(TempDir::Exists(longFolder));

  // A null handle configures nothing.
  Vantor_CmdLogConf(nullptr, dir.c_str(), 1, 1, 1, 1);
  // The last valid configuration had the console off, and the call that asks for 1 leaves it so.
  EXPECT_EQ(CmdLog().toConsole, 0);
  EXPECT_FALSE(TempDir::Exists(folder));
}

TEST_F(CommandLogTest, InitConfiguresTheLogFromStartupSwitches) {
  // The fixture's context is closed first so that Vantor_Init runs its startup configuration
  // again.
  Vantor_DeInit(ctx);
  // A missing "logConf.ini" gives the defaults: counter and time on, output off.
  ctx = Vantor_Init();
  EXPECT_EQ(CmdLog().pktCounter, 1);
  EXPECT_EQ(CmdLog().time, 1);
  EXPECT_EQ(CmdLog().toFile, 0);
  EXPECT_EQ(CmdLog().toConsole, 0);
}

}  // namespace
