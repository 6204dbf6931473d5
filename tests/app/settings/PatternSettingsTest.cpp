/*
 * Checks the pattern settings record: its defaults, its JSON round trip, its tolerance of damaged
 * files, the timer intervals worked out from its speeds, and the program's start and quit steps.
 * Most tests build local records and pass them through "painter.json" in a temporary folder, so
 * nothing of the program's own is touched. The startup tests instead use the process-wide instance
 * and the real app-data paths, so their fixture moves existing files aside and puts them back. The
 * key lists at the top state the saved format, and each test that saves a whole document compares
 * against them.
 */
#include "app/settings/PatternSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "app/settings/CommonService.h"
#include "shell/Startup.h"

namespace {

// The keys "painter.json" holds, top level and per pattern object.
const QStringList kTopKeys{
    "AgeingPattern", "BlurPattern", "GrayPattern",  "GridPattern", "Height", "IsHide",
    "SelectedType",  "TopMost",     "VittaPattern", "Width",       "X",      "Y"};
// The lists stand in alphabetical order because QJsonObject::keys() returns its keys sorted and
// the comparison goes position by position. A new stored field must be inserted at its sorted
// place. The members type and isAuto are left out because they are not stored.
const QStringList kGrayKeys{"Color", "HideValue", "Speed", "Value"};
const QStringList kGridKeys{"FirstColor",   "FourthColor",   "GridDistance", "IsHorizontal",
                            "IsLeftInclin", "IsRightInclin", "IsVertical",   "LineWidth",
                            "SecondColor",  "Speed",         "ThirdColor"};
const QStringList kVittaKeys{"Direction", "GrayNum", "Height", "IsBlue",    "IsGreen",
                             "IsRed",     "IsWhite", "Speed",  "StretchNum"};
const QStringList kBlurKeys{"ShowMode", "Speed"};
const QStringList kAgeingKeys{"ColorRetention", "EighthColor",  "FifthColor",    "FirstColor",
                              "FourthColor",    "GridDistance", "GridRetention", "GridSpeed",
                              "IsHorizontal",   "IsLeftInclin", "IsRightInclin", "IsVertical",
                              "LineWidth",      "SecondColor",  "SeventhColor",  "ShowColor",
                              "ShowGrid",       "SixthColor",   "ThirdColor"};
const QStringList kColorKeys{"IsChecked", "Value"};

// Gives an empty object when the file cannot be opened, does not parse or holds no object at top
// level. The caller's key comparison then fails, so a missing file does not pass unnoticed.
QJsonObject readJsonFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

// Every key of a saved document, nested objects included, as the file holds it.
void expectEveryKey(const QJsonObject& root) {
  // Equality of the whole list catches a surplus key as well as a missing one.
  EXPECT_EQ(root.keys(), kTopKeys);
  EXPECT_EQ(root.value("GrayPattern").toObject().keys(), kGrayKeys);
  const QJsonObject grid = root.value("GridPattern").toObject();
  EXPECT_EQ(grid.keys(), kGridKeys);
  // A slot that is missing or not an object reads as an empty object here, so it fails with its
  // name printed.
  for (const char* slot : {"FirstColor", "SecondColor", "ThirdColor", "FourthColor"})
    EXPECT_EQ(grid.value(slot).toObject().keys(), kColorKeys) << slot;
  EXPECT_EQ(root.value("VittaPattern").toObject().keys(), kVittaKeys);
  EXPECT_EQ(root.value("BlurPattern").toObject().keys(), kBlurKeys);
  const QJsonObject ageing = root.value("AgeingPattern").toObject();
  EXPECT_EQ(ageing.keys(), kAgeingKeys);
  for (const char* slot : {"FirstColor", "SecondColor", "ThirdColor", "FourthColor", "FifthColor",
                           "SixthColor", "SeventhColor", "EighthColor"})
    EXPECT_EQ(ageing.value(slot).toObject().keys(), kColorKeys) << slot;
}

// Restores the process-wide record, which later tests and the quit handler
// of other tests read.
class PatternSettingsTest : public ::testing::Test {
 protected:
  void TearDown() override { PatternSettings::instance() = saved; }

  // Puts raw bytes on disk and loads them, so a test can use text that save would not write. The
  // result is false when the file cannot be written and also when load refuses it.
  bool loadText(PatternSettings& into, const QByteArray& text) {
    const QString path = dir.filePath("painter.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    file.write(text);
    // Closing flushes the buffered bytes. Without it load, which opens the path by itself, could
    // read a file that is still empty.
    file.close();
    return into.load(path);
  }

  // Copied while the fixture is constructed, which is before any SetUp or test body can change the
  // instance.
  PatternSettings saved = PatternSettings::instance();
  QTemporaryDir dir;
};

// The colour text is printed with a failed check mark, because the failing line alone does not
// tell which slot was meant.
void expectColor(const PatternColor& color, const char* value, bool checked) {
  EXPECT_EQ(color.Value, value);
  EXPECT_EQ(color.IsChecked, checked) << value;
}

// These values matter beyond a first start: a key that is absent from a file leaves the field as
// it was, so an older or shorter file ends up with the defaults below.
TEST_F(PatternSettingsTest, FreshRecordHoldsTheDefaults) {
  const PatternSettings s;
  EXPECT_EQ(s.X, 0);
  EXPECT_EQ(s.Y, 0);
  EXPECT_EQ(s.Width, 256);
  EXPECT_EQ(s.Height, 64);
  EXPECT_FALSE(s.TopMost);
  EXPECT_FALSE(s.IsHide);
  EXPECT_EQ(s.SelectedType, 0);

  const GrayPattern& gray = s.GrayPattern;
  EXPECT_EQ(gray.type, 0);
  EXPECT_FALSE(gray.isAuto);
  EXPECT_EQ(gray.Speed, 5);
  EXPECT_EQ(gray.Color, 0);
  EXPECT_EQ(gray.Value, 255);
  EXPECT_FALSE(gray.HideValue);

  const GridPattern& grid = s.GridPattern;
  EXPECT_EQ(grid.type, 1);
  EXPECT_FALSE(grid.isAuto);
  EXPECT_EQ(grid.Speed, 5);
  expectColor(grid.FirstColor, "#FF0000", true);
  expectColor(grid.SecondColor, "#00FF00", true);
  expectColor(grid.ThirdColor, "#0000FF", true);
  expectColor(grid.FourthColor, "#FFFFFF", true);
  EXPECT_TRUE(grid.IsHorizontal && grid.IsVertical && grid.IsLeftInclin && grid.IsRightInclin);
  EXPECT_EQ(grid.LineWidth, 1);
  EXPECT_EQ(grid.GridDistance, 8);

  const VittaPattern& vitta = s.VittaPattern;
  EXPECT_EQ(vitta.type, 2);
  EXPECT_FALSE(vitta.isAuto);
  EXPECT_EQ(vitta.Speed, 5);
  EXPECT_TRUE(vitta.IsRed && vitta.IsGreen && vitta.IsBlue && vitta.IsWhite);
  EXPECT_EQ(vitta.Height, 16);
  EXPECT_EQ(vitta.GrayNum, 256);
  EXPECT_EQ(vitta.StretchNum, 1);
  EXPECT_EQ(vitta.Direction, 0);

  EXPECT_EQ(s.BlurPattern.type, 3);
  EXPECT_FALSE(s.BlurPattern.isAuto);
  EXPECT_EQ(s.BlurPattern.Speed, 5);
  EXPECT_EQ(s.BlurPattern.ShowMode, 0);

  const AgeingPattern& ageing = s.AgeingPattern;
  EXPECT_EQ(ageing.type, 4);
  EXPECT_TRUE(ageing.ShowColor);
  EXPECT_EQ(ageing.ColorRetention, 5);
  expectColor(ageing.FirstColor, "#FF0000", true);
  expectColor(ageing.SecondColor, "#00FF00", true);
  expectColor(ageing.ThirdColor, "#0000FF", true);
  // The only ageing colour that starts unchecked. It also repeats the first slot's red, so the two
  // differ in the check mark alone.
  expectColor(ageing.FourthColor, "#FF0000", false);
  expectColor(ageing.FifthColor, "#FFFFFF", true);
  expectColor(ageing.SixthColor, "#00FFFF", true);
  expectColor(ageing.SeventhColor, "#FF00FF", true);
  expectColor(ageing.EighthColor, "#000000", true);
  EXPECT_TRUE(ageing.ShowGrid);
  EXPECT_EQ(ageing.GridRetention, 10);
  EXPECT_TRUE(ageing.IsHorizontal && ageing.IsVertical && ageing.IsLeftInclin &&
              ageing.IsRightInclin);
  EXPECT_EQ(ageing.LineWidth, 1);
  EXPECT_EQ(ageing.GridDistance, 16);
  EXPECT_EQ(ageing.GridSpeed, 1.0);
}

// Each stored field gets a value other than its default. A field that save forgets or load skips
// would come back as the default and break the comparison. A new field needs such a value here
// too, or its loss would not show.
TEST_F(PatternSettingsTest, SaveAndLoadKeepEveryStoredField) {
  PatternSettings s;
  s.X = -20;
  s.Y = 1080;
  s.Width = 1920;
  s.Height = 540;
  s.TopMost = true;
  s.IsHide = true;
  s.SelectedType = 9;  // no page has this code; it is kept as it is
  s.GrayPattern.Speed = 12;
  s.GrayPattern.Color = 3;
  s.GrayPattern.Value = 128;
  s.GrayPattern.HideValue = true;
  s.GridPattern.Speed = 7;
  s.GridPattern.FirstColor = {"#ff112233", false};
  s.GridPattern.SecondColor = {"#ff445566", false};
  s.GridPattern.ThirdColor = {"#ff778899", false};
  s.GridPattern.FourthColor = {"#ffaabbcc", false};
  s.GridPattern.IsHorizontal = false;
  s.GridPattern.IsVertical = false;
  s.GridPattern.IsLeftInclin = false;
  s.GridPattern.IsRightInclin = false;
  s.GridPattern.LineWidth = 3;
  s.GridPattern.GridDistance = 32;
  s.VittaPattern.Speed = 2;
  s.VittaPattern.IsRed = false;
  s.VittaPattern.IsGreen = false;
  s.VittaPattern.IsBlue = false;
  s.VittaPattern.IsWhite = false;
  s.VittaPattern.Height = 4;
  s.VittaPattern.GrayNum = 64;
  s.VittaPattern.StretchNum = 2;
  s.VittaPattern.Direction = 1;
  s.BlurPattern.Speed = 4;
  s.BlurPattern.ShowMode = 1;
  s.AgeingPattern.ShowColor = false;
  s.AgeingPattern.ColorRetention = 30;
  s.AgeingPattern.FirstColor = {"#ff000001", false};
  s.AgeingPattern.SecondColor = {"#ff000002", false};
  s.AgeingPattern.ThirdColor = {"#ff000003", false};
  // Checked, unlike its neighbours, because this slot's default is unchecked.
  s.AgeingPattern.FourthColor = {"#ff000004", true};
  s.AgeingPattern.FifthColor = {"#ff000005", false};
  s.AgeingPattern.SixthColor = {"#ff000006", false};
  s.AgeingPattern.SeventhColor = {"#ff000007", false};
  s.AgeingPattern.EighthColor = {"#ff000008", false};
  s.AgeingPattern.ShowGrid = false;
  s.AgeingPattern.GridRetention = 60;
  s.AgeingPattern.IsHorizontal = false;
  s.AgeingPattern.IsVertical = false;
  s.AgeingPattern.IsLeftInclin = false;
  s.AgeingPattern.IsRightInclin = false;
  s.AgeingPattern.LineWidth = 2;
  s.AgeingPattern.GridDistance = 48;
  s.AgeingPattern.GridSpeed = 20.0;
  // Set so that the test can show they are lost: isAuto is not written, and the fresh record that
  // loads the file keeps its own false.
  s.GrayPattern.isAuto = s.GridPattern.isAuto = s.VittaPattern.isAuto = s.BlurPattern.isAuto = true;

  const QString path = dir.filePath("painter.json");
  ASSERT_TRUE(s.save(path));
  PatternSettings loaded;
  ASSERT_TRUE(loaded.load(path));

  // The expected record is the saved one with only the four isAuto flags put back to false.
  PatternSettings expected = s;
  expected.GrayPattern.isAuto = expected.GridPattern.isAuto = expected.VittaPattern.isAuto =
      expected.BlurPattern.isAuto = false;
  EXPECT_TRUE(loaded == expected);
  EXPECT_FALSE(loaded.GrayPattern.isAuto);
  EXPECT_EQ(loaded.SelectedType, 9);
  EXPECT_EQ(loaded.AgeingPattern.FourthColor.Value, "#ff000004");

  // The document: indented by four spaces, stored fields only, booleans as
  // JSON booleans and colour texts as strings.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  // The prefix pins three things at once: the sorted key order, with AgeingPattern first, the
  // indent of four and then eight spaces, and the number 30 written without quotes.
  EXPECT_TRUE(text.startsWith("{\n    \"AgeingPattern\": {\n        \"ColorRetention\": 30,"))
      << text.left(80).constData();
  const QJsonObject root = QJsonDocument::fromJson(text).object();
  expectEveryKey(root);
  EXPECT_EQ(root.value("TopMost"), QJsonValue(true));
  EXPECT_EQ(root.value("X"), QJsonValue(-20));
  // The field is a double holding 20.0, yet it reads back equal to the whole number 20.
  EXPECT_EQ(root.value("AgeingPattern").toObject().value("GridSpeed"), QJsonValue(20));
  EXPECT_EQ(root.value("GridPattern").toObject().value("FirstColor").toObject(),
            (QJsonObject{{"Value", "#ff112233"}, {"IsChecked", false}}));
}

// Each row loads one text over a prepared record and lists the only change allowed. The rows show
// two rules for a value of the wrong type: a number field becomes 0, while a boolean, a colour
// text or a nested object keeps what it had. So "X": "100" gives 0, but "TopMost": 1 leaves
// TopMost false.
TEST_F(PatternSettingsTest, DamagedOrMistypedFilesChangeOnlyWhatTheyMayChange) {
  struct Case {
    const char* name;
    QByteArray text;
    // The expected result of load, which is not the same as having changed something: a top-level
    // array counts as loaded although no field is taken from it, while a bare scalar is refused.
    bool loads;
    std::function<void(PatternSettings&)> change;  // from the starting record
  };
  // For rows in which the record must stay exactly as it started.
  const auto none = [](PatternSettings&) {};
  const Case cases[] = {
      {"not JSON", "{\"Width\": 640", false, none},
      {"empty file", "", false, none},
      {"top-level scalar", "640", false, none},
      {"top-level array", "[{\"Width\": 640}]", true, none},
      {"only Width", "{\"Width\": 640}", true, [](PatternSettings& s) { s.Width = 640; }},
      {"byte-order mark", "\xEF\xBB\xBF{\"Height\": 32}", true,
       [](PatternSettings& s) { s.Height = 32; }},
      {"X as text", "{\"X\": \"100\"}", true, [](PatternSettings& s) { s.X = 0; }},
      {"X not whole", "{\"X\": 12.5}", true, [](PatternSettings& s) { s.X = 0; }},
      {"X as null", "{\"X\": null}", true, [](PatternSettings& s) { s.X = 0; }},
      {"TopMost as number", "{\"TopMost\": 1}", true, none},
      {"IsHide as boolean", "{\"IsHide\": true}", true,
       [](PatternSettings& s) { s.IsHide = true; }},
      {"SelectedType out of range", "{\"SelectedType\": 9}", true,
       [](PatternSettings& s) { s.SelectedType = 9; }},
      {"only the blue stripe", "{\"VittaPattern\": {\"IsBlue\": false}}", true,
       [](PatternSettings& s) { s.VittaPattern.IsBlue = false; }},
      {"stripe flag as number", "{\"VittaPattern\": {\"IsRed\": 0}}", true, none},
      {"grid as array", "{\"GridPattern\": [{\"LineWidth\": 4}]}", true, none},
      {"grid as number", "{\"GridPattern\": 4}", true, none},
      {"grid empty", "{\"GridPattern\": {}}", true, none},
      {"colour value as number", "{\"GridPattern\": {\"FirstColor\": {\"Value\": 255}}}", true,
       none},
      {"colour slot as text", "{\"GridPattern\": {\"FirstColor\": \"#ff0000ff\"}}", true, none},
      {"colour value only", "{\"GridPattern\": {\"SecondColor\": {\"Value\": \"#ff0000ff\"}}}",
       true, [](PatternSettings& s) { s.GridPattern.SecondColor.Value = "#ff0000ff"; }},
      {"colour check as text", "{\"AgeingPattern\": {\"FourthColor\": {\"IsChecked\": \"yes\"}}}",
       true, none},
      {"colour check only", "{\"AgeingPattern\": {\"FourthColor\": {\"IsChecked\": true}}}", true,
       [](PatternSettings& s) { s.AgeingPattern.FourthColor.IsChecked = true; }},
      {"gray speed as text", "{\"GrayPattern\": {\"Speed\": \"fast\"}}", true,
       [](PatternSettings& s) { s.GrayPattern.Speed = 0; }},
      {"lattice read in place", "{\"BlurPattern\": {\"Speed\": 2, \"ShowMode\": 1}}", true,
       [](PatternSettings& s) {
         s.BlurPattern.Speed = 2;
         s.BlurPattern.ShowMode = 1;
       }},
      {"grid speed whole", "{\"AgeingPattern\": {\"GridSpeed\": 3}}", true,
       [](PatternSettings& s) { s.AgeingPattern.GridSpeed = 3.0; }},
      {"grid speed not whole", "{\"AgeingPattern\": {\"GridSpeed\": 2.5}}", true,
       [](PatternSettings& s) { s.AgeingPattern.GridSpeed = 0.0; }},
      {"no isAuto or type from the file",
       "{\"GrayPattern\": {\"isAuto\": true, \"type\": 3}, \"AgeingPattern\": {\"type\": 0}}", true,
       none},
  };
  // Every case starts from its own copies, so the order of the rows does not matter.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // X starts non-zero so that a value read as 0 shows.
    PatternSettings start;
    start.X = 7;
    PatternSettings expected = start;
    c.change(expected);
    // Both copies begin with X at 7. For "X not whole" the expected X becomes 0, and for "only
    // Width" it must still be 7, which shows that load does not reset fields the file leaves out.
    PatternSettings s = start;
    EXPECT_EQ(loadText(s, c.text), c.loads);
    EXPECT_TRUE(s == expected);
  }
}

TEST_F(PatternSettingsTest, FilesThatCannotBeOpenedChangeNothing) {
  PatternSettings s;
  // Away from the default of 256, so a failed load that reset the record would be noticed as well.
  s.Width = 640;
  const PatternSettings before = s;
  EXPECT_FALSE(s.load(dir.filePath("missing.json")));
  EXPECT_FALSE(s.load(dir.path()));  // exists, but a folder does not open as a file
  EXPECT_TRUE(s == before);

  // Saving does not create the missing parent folder. It reports failure and leaves the disk as it
  // was.
  EXPECT_FALSE(s.save(dir.filePath("no-such-folder/painter.json")));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("no-such-folder")));
}

// Guards against a save that overwrites only the beginning of an existing file. The tail of the
// old text would then follow the new document, and the result would no longer parse as JSON.
TEST_F(PatternSettingsTest, SavingReplacesAnEarlierFileWhole) {
  const QString path = dir.filePath("painter.json");
  {
    // The inner block ends this object's life, which flushes and closes the file before save opens
    // the same path.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, ' ') + "{\"Width\": 1}");  // longer than the new document
  }
  PatternSettings s;
  s.Width = 800;
  ASSERT_TRUE(s.save(path));
  PatternSettings loaded;
  ASSERT_TRUE(loaded.load(path));
  EXPECT_EQ(loaded.Width, 800);
  expectEveryKey(readJsonFile(path));
}

// An interval is 1000 ms divided by the speed, with the fraction dropped, and a speed below 1
// counts as 1. Speed 3 gives 333, while 0 and -4 both give 1000 instead of a division by zero or a
// negative interval.
TEST(PatternSpeed, IntervalsNeverDivideByASpeedBelowOne) {
  const struct {
    int speed;
    int stepMs;
  } steps[] = {{1, 1000}, {3, 333}, {5, 200}, {20, 50}, {0, 1000}, {-4, 1000}};
  for (const auto& c : steps) {
    GrayPattern gray;
    gray.Speed = c.speed;
    EXPECT_EQ(gray.stepIntervalMs(), c.stepMs) << c.speed;
  }
  const struct {
    double speed;
    int shakeMs;
  } shakes[] = {{1.0, 1000}, {3.0, 333}, {7.0, 142}, {20.0, 50}, {0.0, 1000}, {-2.0, 1000}};
  // The same rule for a speed held as a double. Speed 7 tells truncation from rounding: 1000 / 7
  // is 142.86, and 142 is expected, not 143.
  for (const auto& c : shakes) {
    AgeingPattern ageing;
    ageing.GridSpeed = c.speed;
    EXPECT_EQ(ageing.shakeIntervalMs(), c.shakeMs) << c.speed;
  }
}

// The start and quit steps on the program's own app-data folder (the test
// main's private XDG folders). The files that were there are put back.
class PatternSettingsStartupTest : public PatternSettingsTest {
 protected:
  // Saves the content of both files and removes them, so each test begins as if the program had
  // not run before. A file that does not exist gets no backup entry, and TearDown then leaves it
  // absent.
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(CommonService::appDataPath()));
    for (const QString& path :
         {CommonService::painterFilePath(), CommonService::systemSettingFilePath()}) {
      QFile file(path);
      if (file.open(QIODevice::ReadOnly)) backups.push_back({path, file.readAll()});
      // Closed before the removal, since some platforms refuse to delete a file that is still
      // open.
      file.close();
      QFile::remove(path);
    }
  }
  // Removes what the test wrote before restoring, so a file that was not there at the start does
  // not stay behind.
  void TearDown() override {
    QFile::remove(CommonService::painterFilePath());
    QFile::remove(CommonService::systemSettingFilePath());
    for (const auto& [path, content] : backups) {
      QFile file(path);
      if (file.open(QIODevice::WriteOnly)) file.write(content);
    }
    // This override replaces the base one, so the base must be called by hand or the process-wide
    // record would keep this test's values.
    PatternSettingsTest::TearDown();
  }

  std::vector<std::pair<QString, QByteArray>> backups;
};

TEST_F(PatternSettingsStartupTest, WithoutPainterFileQuittingWritesEveryKey) {
  // The instance is shared by the whole process and may hold anything by now. Loading without a
  // file leaves it alone, so the defaults have to be set first.
  PatternSettings::instance() = PatternSettings();
  loadPatternSettings();
  EXPECT_TRUE(PatternSettings::instance() == PatternSettings());

  onAboutToQuit();
  const QJsonObject root = readJsonFile(CommonService::painterFilePath());
  // A quit writes the full document even when no file was read, so the next start finds every key.
  expectEveryKey(root);
  EXPECT_EQ(root.value("Width"), QJsonValue(256));
  EXPECT_EQ(root.value("Height"), QJsonValue(64));
  EXPECT_EQ(root.value("TopMost"), QJsonValue(false));
}

// Follows a partial file through a run: it is loaded over the defaults, changed in memory and then
// written out complete.
TEST_F(PatternSettingsStartupTest, QuitWritesBothFilesAndTheNextStartReadsThem) {
  {
    QFile file(CommonService::painterFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"Width\": 640, \"GrayPattern\": {\"Value\": 100}}");
  }
  PatternSettings::instance() = PatternSettings();
  loadPatternSettings();
  EXPECT_EQ(PatternSettings::instance().Width, 640);
  EXPECT_EQ(PatternSettings::instance().GrayPattern.Value, 100);
  // The file does not name Height, so the default stays.
  EXPECT_EQ(PatternSettings::instance().Height, 64);

  // What the user changes during the run is written at quit.
  PatternSettings::instance().IsHide = true;
  onAboutToQuit();

  // SetUp removed this file, so the key can only come from the quit step just run.
  EXPECT_TRUE(readJsonFile(CommonService::systemSettingFilePath()).contains("WorkMode"));
  const QJsonObject painter = readJsonFile(CommonService::painterFilePath());
  expectEveryKey(painter);
  // Values read at the start must survive the rewrite along with the one changed during the run.
  EXPECT_EQ(painter.value("Width"), QJsonValue(640));
  EXPECT_EQ(painter.value("IsHide"), QJsonValue(true));
  EXPECT_EQ(painter.value("GrayPattern").toObject().value("Value"), QJsonValue(100));
}

}  // namespace
