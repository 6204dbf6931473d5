/*
 * Feeds argument lists to parseStartArguments and compares the settings and log lines that come
 * back. Both tests start from loadedSettings, so a field that keeps its loaded value was left
 * alone by the parser. The edition goes in with the arguments because it decides what an empty
 * command line does: edition 2 switches to a network start with no address, while edition 1 leaves
 * the loaded values in place.
 */
#include <gtest/gtest.h>

#include "shell/StartArguments.h"

namespace {

// Settings as a file might have left them, different from every value the
// cases below set, so that "unchanged" is visible.
AppSettingsData loadedSettings() {
  // langType and Connection.Timeout are not set here, so the 0 and 300 checked for every row rest
  // on the defaults of AppSettingsData.
  AppSettingsData d;
  d.WorkMode = 3;
  d.Connection.Type = 0;
  d.Connection.IP = QStringLiteral("192.168.5.5");
  d.Connection.Port = 7000;
  d.Connection.SerialPort = QStringLiteral("COM1");
  d.Connection.BaudRate = 115200;
  return d;
}

// After the label come two inputs, args and edition, then the six expected settings. Each row
// names all six, so a part that spills into another field fails its row.
struct ArgumentCase {
  const char* name;
  QStringList args;
  int edition;
  int type;
  QString ip;
  int port;
  QString serialPort;
  int baudRate;
  int workMode;
};

// Stands where the program's own name goes. Only the entry after it is parsed: with -type and net
// as two entries the type stays 0.
const QString kProgram = QStringLiteral("Pivora");
// Must match the address in loadedSettings: a row that expects kIp says the address did not
// change.
const QString kIp = QStringLiteral("192.168.5.5");
const QString kCom1 = QStringLiteral("COM1");

}  // namespace

TEST(StartArguments, TableOfArgumentVectors) {
  const ArgumentCase cases[] = {
      {"no argument, edition 2", {kProgram}, 2, 1, "NONE", 7000, kCom1, 115200, 1},
      {"no argument, edition 1 keeps the file", {kProgram}, 1, 0, kIp, 7000, kCom1, 115200, 3},
      {"network example",
       {kProgram, "-type net -ip 10.0.0.5 -port 6000 -mode 1"},
       2,
       1,
       "10.0.0.5",
       6000,
       kCom1,
       115200,
       1},
      {"serial example",
       {kProgram, "-type ser -port COM3 -rate 2000000"},
       2,
       2,
       kIp,
       7000,
       "COM3",
       2000000,
       2},
      {"keywords and type value ignore case",
       {kProgram, "-TYPE SER -PORT COM7"},
       2,
       2,
       kIp,
       7000,
       "COM7",
       115200,
       2},
      {"an ip part makes the port a number",
       {kProgram, "-type ser -ip 10.0.0.5 -port 6000"},
       2,
       2,
       "10.0.0.5",
       6000,
       kCom1,
       115200,
       2},
      {"ip out of range", {kProgram, "-ip 300.1.1.1"}, 2, 0, kIp, 7000, kCom1, 115200, 2},
      {"mode that is no number", {kProgram, "-mode x"}, 2, 0, kIp, 7000, kCom1, 115200, 0},
      {"mode 7", {kProgram, "-mode 7"}, 2, 0, kIp, 7000, kCom1, 115200, 2},
      {"mode 3", {kProgram, " -type usb -mode 3 "}, 2, 0, kIp, 7000, kCom1, 115200, 3},
      {"only the first argument counts",
       {kProgram, "-type", "net"},
       2,
       0,
       kIp,
       7000,
       kCom1,
       115200,
       2},
      {"description holds ip", {kProgram, "-description 5"}, 2, 0, kIp, 7000, kCom1, 115200, 2},
      {"later part of a class wins",
       {kProgram, "-type usb -type net"},
       2,
       1,
       kIp,
       7000,
       kCom1,
       115200,
       2},
      {"type and ip in one part is a type part",
       {kProgram, "-typeip net"},
       2,
       1,
       kIp,
       7000,
       kCom1,
       115200,
       2},
      {"leading zeros become plain octets",
       {kProgram, "-ip 010.000.000.005"},
       2,
       0,
       "10.0.0.5",
       7000,
       kCom1,
       115200,
       2},
      {"port out of range is refused",
       {kProgram, "-type net -port 70000"},
       2,
       1,
       kIp,
       7000,
       kCom1,
       115200,
       2},
      {"port 0 is refused", {kProgram, "-port 0"}, 2, 0, kIp, 7000, kCom1, 115200, 2},
      {"a port that is no number is refused",
       {kProgram, "-port abc"},
       2,
       0,
       kIp,
       7000,
       kCom1,
       115200,
       2},
      {"baud rate must be above 0",
       {kProgram, "-type ser -rate 0"},
       2,
       2,
       kIp,
       7000,
       kCom1,
       115200,
       2},
      {"unknown type keeps the type", {kProgram, "-type wifi"}, 2, 0, kIp, 7000, kCom1, 115200, 2},
  };
  for (const ArgumentCase& c : cases) {
    SCOPED_TRACE(c.name);
    const AppSettingsData out = parseStartArguments(c.args, loadedSettings(), c.edition).settings;
    EXPECT_EQ(out.Connection.Type, c.type);
    EXPECT_EQ(out.Connection.IP, c.ip);
    EXPECT_EQ(out.Connection.Port, c.port);
    EXPECT_EQ(out.Connection.SerialPort, c.serialPort);
    EXPECT_EQ(out.Connection.BaudRate, c.baudRate);
    EXPECT_EQ(out.WorkMode, c.workMode);
    EXPECT_EQ(out.langType, 0);
    EXPECT_EQ(out.Connection.Timeout, 300);
  }
}

// A part keeps the blank before the next dash, hence the trailing space in "type ser ". Parts that
// were not given still get their line, with nothing after the colon.
TEST(StartArguments, LogsEachPartInOrder) {
  const QStringList log =
      parseStartArguments({kProgram, "-type ser -port COM3"}, loadedSettings(), 2).log;
  const QStringList expected{"\tStart Araguments:-type ser -port COM3",
                             "\t\targ_type:type ser ",
                             "\t\ttype value:COM",
                             "\t\targ_ip:",
                             "\t\targ_port:port COM3",
                             "\t\tIs SerialPort: true",
                             "\t\tPI IS Empty: True",
                             "\t\targ_rate:",
                             "\t\targ_mode:"};
  EXPECT_EQ(log, expected);
  EXPECT_TRUE(parseStartArguments({kProgram}, loadedSettings(), 2).log.isEmpty());
}
