// The wizard's state file: the tolerant reading rules, the whole-file write
// and a round trip.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "wizard/SmartSettingState.h"

namespace {

// ASSERT_TRUE may only stand in a function returning void, and it leaves just this helper: the
// caller goes on with its case. The file is flushed and closed when the QFile goes out of scope,
// before the caller reads it.
void writeText(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
}

// A state whose every field differs from the defaults, to see what a read keeps.
SmartSettingState marked() {
  // The lists are positional. The first step reads regular board, width, chip count, driver,
  // decoder, port, double clock, data type, connection type, port count; the second reads auto and
  // then the three states. A field inserted in either record shifts the values behind it.
  SmartSettingState s;
  s.first = {0, 77, 5, 513, 9, 3, 1, 6, 2, 8};
  s.second = {false, 2, 0, 1};
  s.lightedRowNum = 40;
  s.lightedBreakNum = 4;
  return s;
}

bool sameState(const SmartSettingState& a, const SmartSettingState& b) {
  // The fields are compared by hand, so a new field has to be added here as well; until then the
  // tests would not notice that it is lost. A false result does not tell which field differs.
  const SmartSettingFirstStep &x = a.first, &y = b.first;
  return x.isNormalBoard == y.isNormalBoard && x.width == y.width && x.chipCount == y.chipCount &&
         x.driver == y.driver && x.mos == y.mos && x.port == y.port &&
         x.isDoubleClock == y.isDoubleClock && x.dataType == y.dataType &&
         x.connectionType == y.connectionType && x.maxPortCount == y.maxPortCount &&
         a.second.isAuto == b.second.isAuto && a.second.firstState == b.second.firstState &&
         a.second.secondState == b.second.secondState &&
         a.second.thirdState == b.second.thirdState && a.lightedRowNum == b.lightedRowNum &&
         a.lightedBreakNum == b.lightedBreakNum;
}

TEST(SmartSettingStateFile, NewRecordHoldsTheDefaults) {
  // A key missing from the file keeps what the record held before the read, so these values are
  // what a fresh record shows for keys that the file lacks.
  const SmartSettingState s;
  EXPECT_EQ(s.first.isNormalBoard, 1);
  EXPECT_EQ(s.first.width, 128);
  EXPECT_EQ(s.first.chipCount, 0);
  EXPECT_EQ(s.first.driver, 256);
  EXPECT_EQ(s.first.mos, 0);
  EXPECT_EQ(s.first.port, 0);
  EXPECT_EQ(s.first.isDoubleClock, 0);
  EXPECT_EQ(s.first.dataType, 0);
  EXPECT_EQ(s.first.connectionType, 1);
  EXPECT_EQ(s.first.maxPortCount, 32);
  EXPECT_TRUE(s.second.isAuto);
  EXPECT_EQ(s.second.firstState, 0);
  EXPECT_EQ(s.second.secondState, 1);
  EXPECT_EQ(s.second.thirdState, 2);
  EXPECT_EQ(s.lightedRowNum, 16);
  EXPECT_EQ(s.lightedBreakNum, 1);
}

TEST(SmartSettingStateFile, ReadingRules) {
  QTemporaryDir dir;
  // The cases share this one path and run one after another, each replacing the file of the one
  // before.
  const QString path = dir.filePath(QStringLiteral("smartsetting.json"));
  using Change = void (*)(SmartSettingState&);
  // The result of a read tells only whether the file held JSON: a top-level array gives true and
  // changes nothing. Numbers of the wrong type or with a fraction become 0, whereas a boolean key
  // given as a number is skipped and the old value stays. Expectations start from marked(), so a
  // case names just the fields that should change. The lambdas capture nothing, which lets them
  // convert to the plain function pointer.
  const struct {
    const char* name;
    const char* text;  // null: no file
    bool read;
    Change expected;  // applied to marked()
  } cases[] = {
      {"no file", nullptr, false, [](SmartSettingState&) {}},
      {"not JSON", "{\"FirstStep\": ", false, [](SmartSettingState&) {}},
      {"empty object", "{}", true, [](SmartSettingState&) {}},
      {"top-level array", "[{\"ThirdStep\": {\"LightedRowNum\": 3}}]", true,
       [](SmartSettingState&) {}},
      {"double clock as a number is ignored", "{\"FirstStep\": {\"IsDoubleClock\": 0}}", true,
       [](SmartSettingState&) {}},
      {"double clock as a boolean", "{\"FirstStep\": {\"IsDoubleClock\": false}}", true,
       [](SmartSettingState& s) { s.first.isDoubleClock = 0; }},
      {"board type 2 is irregular", "{\"FirstStep\": {\"BoardType\": 2}}", true,
       [](SmartSettingState& s) { s.first.isNormalBoard = 0; }},
      {"board type 0 is regular", "{\"FirstStep\": {\"BoardType\": 0}}", true,
       [](SmartSettingState& s) { s.first.isNormalBoard = 1; }},
      {"width as a string reads 0", "{\"FirstStep\": {\"Width\": \"64\"}}", true,
       [](SmartSettingState& s) { s.first.width = 0; }},
      {"a fraction and null read 0", "{\"FirstStep\": {\"ChipCount\": 2.5, \"Port\": null}}", true,
       [](SmartSettingState& s) { s.first.chipCount = 0, s.first.port = 0; }},
      {"16- and 8-bit fields keep their low bits",
       "{\"FirstStep\": {\"Driver\": 65793, \"Mos\": 65536, \"DataType\": 260, "
       "\"ConnectionType\": 511}}",
       true,
       [](SmartSettingState& s) {
         // 65793 is 0x10101 and keeps 0x0101 = 257 in 16 bits, and 65536 keeps 0. In 8 bits 260
         // keeps 4 and 511 keeps 255.
         s.first.driver = 257, s.first.mos = 0, s.first.dataType = 4, s.first.connectionType = 255;
       }},
      {"first step out of the widgets' ranges is read as it is",
       "{\"FirstStep\": {\"MaxPortCount\": 200, \"Width\": -3}}", true,
       [](SmartSettingState& s) { s.first.maxPortCount = 200, s.first.width = -3; }},
      {"second step", "{\"SecondStep\": {\"IsAuto\": 1, \"FirstState\": 1, \"ThirdState\": 7}}",
       true, [](SmartSettingState& s) { s.second.firstState = 1, s.second.thirdState = 7; }},
      {"auto as a boolean", "{\"SecondStep\": {\"IsAuto\": true}}", true,
       [](SmartSettingState& s) { s.second.isAuto = true; }},
      {"a step that is no object reads as empty",
       "{\"FirstStep\": 5, \"SecondStep\": [1], \"ThirdStep\": \"x\"}", true,
       [](SmartSettingState&) {}},
      {"rows lit and per break",
       "{\"ThirdStep\": {\"LightedRowNum\": 64}, \"FourthStep\": {\"LightedBreakNum\": 0}}", true,
       [](SmartSettingState& s) { s.lightedRowNum = 64, s.lightedBreakNum = 0; }},
      {"fifth step holding anything is ignored", "{\"FifthStep\": [1, {\"a\": 2}]}", true,
       [](SmartSettingState&) {}},
  };
  for (const auto& c : cases) {
    // The case without a file needs the path to be empty, so the previous case's file has to go
    // first.
    QFile::remove(path);
    if (c.text) writeText(path, c.text);
    // Starting from values that differ from the defaults separates a field that was kept from one
    // that was reset to its default.
    SmartSettingState state = marked();
    SmartSettingState expected = marked();
    c.expected(expected);
    EXPECT_EQ(smartstate::loadState(path, state), c.read) << c.name;
    // This is checked after a failed read too: a missing or broken file must leave the caller's
    // record as it was.
    EXPECT_TRUE(sameState(state, expected)) << c.name;
  }
}

TEST(SmartSettingStateFile, WritesEveryKeyAndReadsItBack) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("smartsetting.json"));
  const SmartSettingState written = marked();
  ASSERT_TRUE(smartstate::saveState(path, written));

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  // Qt's indented form puts four spaces before a top-level key, while its compact form has no line
  // breaks at all.
  EXPECT_TRUE(text.contains("\n    ")) << "indented";
  const QJsonObject root = QJsonDocument::fromJson(text).object();
  const QJsonObject first = root.value("FirstStep").toObject();
  // The file holds the opposite of the field: isNormalBoard 0 is written as board type 1, and on
  // reading 0 means regular.
  EXPECT_EQ(first.value("BoardType"), QJsonValue(1));
  EXPECT_EQ(first.value("Width"), QJsonValue(77));
  EXPECT_EQ(first.value("ChipCount"), QJsonValue(5));
  EXPECT_EQ(first.value("Driver"), QJsonValue(513));
  EXPECT_EQ(first.value("Mos"), QJsonValue(9));
  EXPECT_EQ(first.value("Port"), QJsonValue(3));
  // A QJsonValue of true does not equal one of 1, so this also checks the type. It matters because
  // the reader skips this key when it is a number, and the setting would be lost on the next
  // start.
  EXPECT_EQ(first.value("IsDoubleClock"), QJsonValue(true));
  EXPECT_EQ(first.value("DataType"), QJsonValue(6));
  EXPECT_EQ(first.value("ConnectionType"), QJsonValue(2));
  EXPECT_EQ(first.value("MaxPortCount"), QJsonValue(8));
  // With the ten keys above checked one by one, the size shows that no further key is written.
  EXPECT_EQ(first.size(), 10);
  const QJsonObject second = root.value("SecondStep").toObject();
  EXPECT_EQ(second.value("IsAuto"), QJsonValue(false));
  EXPECT_EQ(second.value("FirstState"), QJsonValue(2));
  EXPECT_EQ(second.value("SecondState"), QJsonValue(0));
  EXPECT_EQ(second.value("ThirdState"), QJsonValue(1));
  EXPECT_EQ(root.value("ThirdStep").toObject().value("LightedRowNum"), QJsonValue(40));
  EXPECT_EQ(root.value("FourthStep").toObject().value("LightedBreakNum"), QJsonValue(4));
  // The fifth step has nothing to store, yet its key is written with an empty object.
  EXPECT_TRUE(root.value("FifthStep").isObject());
  EXPECT_TRUE(root.value("FifthStep").toObject().isEmpty());

  // This record starts from the defaults, which differ from the written values in every field, so
  // a key that is not written or not read shows up in the comparison.
  SmartSettingState read;
  ASSERT_TRUE(smartstate::loadState(path, read));
  EXPECT_TRUE(sameState(read, written));
}

TEST(SmartSettingStateFile, AFileThatCannotBeWrittenAnswersFalse) {
  QTemporaryDir dir;
  // A folder where the file should be: nothing can be written there.
  const QString blocked = dir.filePath(QStringLiteral("missing/smartsetting.json"));
  // The folder named missing is never created, and saveState does not create it either, so the
  // file cannot be opened and the failure must come back as false.
  EXPECT_FALSE(smartstate::saveState(blocked, SmartSettingState()));
  EXPECT_FALSE(QFile::exists(blocked));
}

}  // namespace
