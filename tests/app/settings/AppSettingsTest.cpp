/*
 * Exercises AppSettings from reading a JSON file to switching the application's language. The
 * fixture tests write JSON into a temporary folder, load it and compare the values, covering
 * defaults, values of the wrong type, range limits, the file history, the partner list and edits
 * made while another thread reads. The language tests use no fixture, because they act on
 * translators installed in the one QCoreApplication that the whole process shares. They need the
 * .qm files beside the test program, and they drop their settings object before checking that its
 * translators are gone.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <thread>

#include "app/settings/AppSettings.h"

namespace {

class AppSettingsTest : public ::testing::Test {
 protected:
  // Opening with WriteOnly empties an existing file, so a loop can reuse one name for every row.
  // The QFile closes and flushes when the function returns, so the path can be loaded at once.
  QString writeFile(const QString& name, const QByteArray& text) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
  }

  // Must stay declared before settings, whose initializer calls dir.path(). Members are destroyed
  // in reverse order, so the settings also go before the folder is deleted.
  QTemporaryDir dir;
  // No translations in the temporary folder: these tests leave the
  // application's language alone.
  AppSettings settings{2, dir.path()};
};

}  // namespace

// A path with no file behind it leaves the built-in defaults in place. The edition of 2 is the
// fixture's constructor argument, not a value from any file.
TEST_F(AppSettingsTest, DefaultsWithoutAFile) {
  settings.load(dir.filePath("missing.json"));
  const AppSettingsData d = settings.data();
  EXPECT_EQ(d.langType, 0);
  EXPECT_EQ(d.WorkMode, 1);
  EXPECT_EQ(d.Connection.Type, 1);
  EXPECT_EQ(d.Connection.IP, QString::fromLatin1(kDefaultDeviceAddress));
  EXPECT_EQ(d.Connection.Port, 6000);
  EXPECT_EQ(d.Connection.Timeout, 300);
  EXPECT_EQ(d.Connection.BaudRate, 2000000);
  EXPECT_EQ(d.Connection.SerialPort, QString());
  EXPECT_EQ(d.editionCode, 2);
  EXPECT_TRUE(d.lastOpenFilePath.isEmpty());
  EXPECT_TRUE(settings.historyFiles().isEmpty());
  // The address is one of a private IPv4 range.
  EXPECT_TRUE(d.Connection.IP.startsWith("192.168.") || d.Connection.IP.startsWith("10."));
}

// Pins three different answers to bad input. A scalar of the wrong type reads as 0 or empty, a
// section of the wrong type is skipped, and a number out of range leaves the value as it was. For
// the port, "x" therefore gives 0, while 70000 and -1 both leave 6000.
TEST_F(AppSettingsTest, MistypedAndBrokenFiles) {
  struct Case {
    const char* name;
    QByteArray json;
    int langType, workMode, type, port;
    QString ip, lastPath;
  };
  const QString ip = QString::fromLatin1(kDefaultDeviceAddress);
  // Columns after the JSON are language, work mode, connection type, port, address and last path.
  // A key that a row's JSON leaves out is expected at its default: 0, 1, 1, 6000, the default
  // address and an empty path.
  const Case cases[] = {
      {"boolean work mode reads 0", R"({"WorkMode": true})", 0, 0, 1, 6000, ip, ""},
      {"string work mode reads 0", R"({"WorkMode": "3"})", 0, 0, 1, 6000, ip, ""},
      {"connection as a number is ignored", R"({"Connection": 5, "WorkMode": 2})", 0, 2, 1, 6000,
       ip, ""},
      {"language as an array is ignored", R"({"Lang": [], "WorkMode": 3})", 0, 3, 1, 6000, ip, ""},
      {"mistyped inner keys read 0 and empty",
       R"({"Lang": {"Type": "en"}, "Connection": {"IP": 7, "Port": "x"}})", 0, 1, 1, 0, "", ""},
      {"well-typed values are taken",
       R"({"Lang": {"Type": 1}, "Connection": {"Type": 2, "IP": "10.1.2.3", "Port": 5000},
           "lastOpenFilePath": "/data/boards"})",
       1, 1, 2, 5000, "10.1.2.3", "/data/boards"},
      {"unparsable file changes nothing", R"({"WorkMode": 3,)", 0, 1, 1, 6000, ip, ""},
      {"an edition key is not read", R"({"editionCode": 4})", 0, 1, 1, 6000, ip, ""},
      {"the last work mode is taken", R"({"WorkMode": 3})", 0, 3, 1, 6000, ip, ""},
      {"a work mode past the list keeps the mode", R"({"WorkMode": 7})", 0, 1, 1, 6000, ip, ""},
      {"a negative work mode keeps the mode", R"({"WorkMode": -1})", 0, 1, 1, 6000, ip, ""},
      {"a port past 16 bits keeps the port", R"({"Connection": {"Port": 70000}})", 0, 1, 1, 6000,
       ip, ""},
      {"a negative port keeps the port", R"({"Connection": {"Port": -1}})", 0, 1, 1, 6000, ip, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs new settings, since a load keeps what it does not replace. With a shared
    // object the unparsable row would still show language 1 and port 5000 from the well-typed row
    // before it.
    AppSettings fresh(2, dir.path());
    fresh.load(writeFile("case.json", c.json));
    const AppSettingsData d = fresh.data();
    EXPECT_EQ(d.langType, c.langType);
    EXPECT_EQ(d.WorkMode, c.workMode);
    EXPECT_EQ(d.Connection.Type, c.type);
    EXPECT_EQ(d.Connection.Port, c.port);
    EXPECT_EQ(d.Connection.IP, c.ip);
    EXPECT_EQ(d.lastOpenFilePath, c.lastPath);
    EXPECT_EQ(d.editionCode, 2);
  }
}

// A time-out outside 300..3000 ms is held to the range when read: 0 would
// make a USB wait endless.
TEST_F(AppSettingsTest, TimeoutIsClampedWhenLoaded) {
  // Both limits are tried from just outside: 299 rises to 300 and 3001 falls to 3000, while 1200
  // lies inside and passes unchanged.
  const std::pair<QByteArray, int> cases[] = {
      {R"({"Connection": {"Timeout": 0}})", 300},
      {R"({"Connection": {"Timeout": -5}})", 300},
      {R"({"Connection": {"Timeout": "x"}})", 300},
      {R"({"Connection": {"Timeout": 299}})", 300},
      {R"({"Connection": {"Timeout": 1200}})", 1200},
      {R"({"Connection": {"Timeout": 3001}})", 3000},
  };
  for (const auto& [json, expected] : cases) {
    SCOPED_TRACE(json.constData());
    AppSettings fresh(2, dir.path());
    fresh.load(writeFile("timeout.json", json));
    EXPECT_EQ(fresh.data().Connection.Timeout, expected);
  }
}

// Malformed history entries are kept as empty ones, not dropped, so four entries in the array give
// four in the list. The bare 5 becomes an entry with a null ID and empty texts, and "no uuid"
// becomes a null ID.
TEST_F(AppSettingsTest, HistoryEntriesOfAnyShape) {
  settings.load(writeFile("history.json", R"({"HistoryFiles": [5, {"Name": "a"},
      {"ID": "{67c8770b-44f1-410a-ab9a-f9b5446f13ee}", "Name": "b.disp", "Path": "/x/b.disp"},
      {"ID": "no uuid", "Path": 3}]})"));
  const QList<HistoryFile>& h = settings.historyFiles();
  // Stops the test on a wrong size, because the checks below index the list up to 3.
  ASSERT_EQ(h.size(), 4);
  EXPECT_TRUE(h[0].ID.isNull());
  EXPECT_TRUE(h[0].Name.isEmpty());
  EXPECT_TRUE(h[0].Path.isEmpty());
  EXPECT_TRUE(h[1].ID.isNull());
  EXPECT_EQ(h[1].Name, "a");
  EXPECT_TRUE(h[1].Path.isEmpty());
  EXPECT_EQ(h[2].ID, QUuid("{67c8770b-44f1-410a-ab9a-f9b5446f13ee}"));
  EXPECT_EQ(h[2].Path, "/x/b.disp");
  EXPECT_TRUE(h[3].ID.isNull());
  EXPECT_TRUE(h[3].Path.isEmpty());
}

TEST_F(AppSettingsTest, SaveAndLoadKeepEverythingButTheFolder) {
  const QString boards = dir.filePath("b.disp");
  // The file has to exist before it is added to the history, as a path with no file is refused.
  writeFile("b.disp", "{}");
  // The numbers all differ from the defaults, so a field lost on the way to disk and back would
  // show. The time-out of 450 lies within 300..3000, so loading does not alter it.
  settings.update([](AppSettingsData& d) {
    d.langType = 1;
    d.WorkMode = 3;
    d.Connection = ConnectionSettings{2, "10.9.8.7", 5001, "ttyUSB0", 921600, 450};
    d.lastOpenFilePath = QStringLiteral("/home/tech/params");
    d.PartnerNetwork = PartnerNetworkSettings{
        {{"10.0.0.7", "SN7", 6000}, {"10.0.0.8", "", 6100}}, "10.0.0.8", "10.0.0.8"};
  });
  ASSERT_TRUE(settings.addHistoryFile(boards));
  const QString path = dir.filePath("systemsetting.json");
  settings.save(path);

  // Reads the saved file as plain JSON instead of through load, to see what is really on disk: no
  // edition, no directory in a history entry, and the ID written with its braces.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
  EXPECT_FALSE(root.contains("editionCode"));
  EXPECT_EQ(root.value("Lang").toObject().value("Type").toInt(), 1);
  const QJsonObject entry = root.value("HistoryFiles").toArray().at(0).toObject();
  EXPECT_FALSE(entry.contains("directory"));
  EXPECT_EQ(entry.value("ID").toString(), settings.historyFiles()[0].ID.toString());
  EXPECT_TRUE(entry.value("ID").toString().startsWith('{'));

  // Built with the same edition as the fixture's settings, because the file does not carry one
  // that could be restored.
  AppSettings again(2, dir.path());
  again.load(path);
  EXPECT_EQ(again.data(), settings.data());
  ASSERT_EQ(again.historyFiles().size(), 1);
  // The directory is filled in when a file is added but is not saved, so it is cleared in this
  // copy before comparing with the loaded entry.
  HistoryFile expected = settings.historyFiles()[0];
  EXPECT_EQ(expected.directory, dir.path());
  expected.directory.clear();
  EXPECT_EQ(again.historyFiles()[0], expected);
}

// The partner list: entries of the wrong shape read as empty and are left
// out, a port that is no port is the usual 6000.
TEST_F(AppSettingsTest, PartnerDevicesOfAnyShape) {
  settings.load(writeFile("partner.json", R"({"PartnerNetwork": {"Devices": [
      {"IP": "10.1.1.1", "SerialNum": "A1", "Port": 6200}, 3, {"SerialNum": "lost"},
      {"IP": "10.1.1.2", "Port": "x"}, {"IP": "10.1.1.3", "SerialNum": 5, "Port": 70000}],
      "CurrentIP": "10.1.1.1", "CurrentSerialNum": 9}})"));
  const PartnerNetworkSettings p = settings.data().PartnerNetwork;
  // Five entries shrink to three: the bare 3 is no object and "lost" has no address. Port "x" and
  // port 70000 both become 6000, and the numeric serial number reads as empty.
  EXPECT_EQ(p.Devices,
            (QList<PartnerAddress>{
                {"10.1.1.1", "A1", 6200}, {"10.1.1.2", "", 6000}, {"10.1.1.3", "", 6000}}));
  EXPECT_EQ(p.CurrentIP, "10.1.1.1");
  EXPECT_EQ(p.CurrentSerialNum, "");

  // A list that is no list keeps the one there was.
  settings.load(writeFile("partner2.json", R"({"PartnerNetwork": {"Devices": {}}})"));
  EXPECT_EQ(settings.data().PartnerNetwork.Devices.size(), 3);
}

TEST_F(AppSettingsTest, SaveReplacesTheFileWhole) {
  const QString path = writeFile("systemsetting.json", "old contents");
  settings.save(path);
  // The pattern also matches names with something after ".json", so a temporary file left beside
  // the target would show up in the list.
  EXPECT_TRUE(QDir(dir.path()).entryList({"*.json*"}, QDir::Files) ==
              QStringList{"systemsetting.json"});
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  // fromJson gives a null document when parsing fails, so any remainder of "old contents" in the
  // file would be noticed here.
  EXPECT_FALSE(QJsonDocument::fromJson(file.readAll()).isNull());
  // A folder that does not exist makes the save a silent no-op.
  settings.save(dir.filePath("no/such/folder/systemsetting.json"));
  EXPECT_FALSE(QFile::exists(dir.filePath("no/such/folder/systemsetting.json")));
}

// Adding succeeds only for an existing file that is not yet listed, and paths are compared with
// their case. The two names differ only in case, so this needs a file system that keeps them as
// separate files.
TEST_F(AppSettingsTest, HistoryAddAndRemove) {
  const QString path = dir.filePath("Board.disp");
  writeFile("Board.disp", "{}");
  writeFile("board.disp", "{}");
  EXPECT_TRUE(settings.addHistoryFile(path));
  EXPECT_FALSE(settings.addHistoryFile(path));
  EXPECT_TRUE(settings.addHistoryFile(dir.filePath("board.disp")));
  EXPECT_FALSE(settings.addHistoryFile(dir.filePath("missing.disp")));
  ASSERT_EQ(settings.historyFiles().size(), 2);
  EXPECT_EQ(settings.historyFiles()[0].Name, "Board.disp");
  EXPECT_EQ(settings.historyFiles()[0].Path, path);
  EXPECT_NE(settings.historyFiles()[0].ID, settings.historyFiles()[1].ID);

  // Matches neither entry exactly, so nothing is removed and the list still holds both.
  EXPECT_FALSE(settings.removeHistoryFile(dir.filePath("BOARD.disp")));
  EXPECT_TRUE(settings.removeHistoryFile(path));
  ASSERT_EQ(settings.historyFiles().size(), 1);
  EXPECT_EQ(settings.historyFiles()[0].Name, "board.disp");
}

TEST_F(AppSettingsTest, EditionIsFixedByTheConstructor) {
  AppSettings other(4, dir.path());
  EXPECT_EQ(other.data().editionCode, 4);
  // The callback can write to the edition field, but the change does not last: the next read still
  // gives 4.
  other.update([](AppSettingsData& d) { d.editionCode = 2; });
  EXPECT_EQ(other.data().editionCode, 4);
}

// A snapshot taken before the edits must keep its contents through 2000 updates, so an update may
// not write into the object a reader holds. Meanwhile a second thread keeps copying the data.
TEST_F(AppSettingsTest, SnapshotStaysWhileTheGuiThreadEdits) {
  const auto before = settings.snapshot();
  std::thread reader([&] {
    for (int i = 0; i < 2000; ++i) {
      const AppSettingsData copy = settings.data();
      // The default address is accepted too, as the reader may copy before the first update has
      // run.
      ASSERT_TRUE(copy.Connection.IP.startsWith("10.") ||
                  copy.Connection.IP == QString::fromLatin1(kDefaultDeviceAddress));
    }
  });
  for (int i = 0; i < 2000; ++i)
    settings.update(
        [i](AppSettingsData& d) { d.Connection.IP = QString("10.0.0.%1").arg(i % 250); });
  // The thread uses settings by reference, so it must end before the test does. The last update
  // has i = 1999, and 1999 % 250 = 249 gives the final address 10.0.0.249.
  reader.join();
  EXPECT_EQ(before->Connection.IP, QString::fromLatin1(kDefaultDeviceAddress));
  EXPECT_EQ(settings.data().Connection.IP, "10.0.0.249");
}

TEST(AppSettingsLanguage, InstallsOneTranslatorAndRemovesTheOther) {
  const QString bin = QCoreApplication::applicationDirPath();
  ASSERT_TRUE(QFile::exists(bin + "/lang_zh_CN.qm"));
  ASSERT_TRUE(QFile::exists(bin + "/lang_en_US.qm"));
  // This source text is Chinese and the one below is English, so each changes only under the other
  // language's translator. Together they show which translator is installed.
  const auto title = [] { return QCoreApplication::translate("DialogTitleBar", "弹窗标题"); };
  const auto ok = [] { return QCoreApplication::translate("RyxCoreAPI", "Ok(%1)."); };
  {
    AppSettings settings(2, bin);
    // Not only 1 selects English: 5 does as well, while 0 selects Chinese.
    settings.setLanguage(5);
    EXPECT_EQ(title(), "Dialog Title");
    EXPECT_EQ(ok(), "Ok(%1).");
    settings.setLanguage(0);
    EXPECT_EQ(title(), "弹窗标题");
    EXPECT_EQ(ok(), "成功(%1)。");
  }
  EXPECT_EQ(ok(), "Ok(%1).");  // the translators go with their settings

  // Only English present: switching to Chinese removes English and installs
  // nothing; switching back installs English again.
  QTemporaryDir onlyEnglish;
  ASSERT_TRUE(QFile::copy(bin + "/lang_en_US.qm", onlyEnglish.filePath("lang_en_US.qm")));
  AppSettings settings(2, onlyEnglish.path());
  settings.setLanguage(1);
  EXPECT_EQ(title(), "Dialog Title");
  settings.setLanguage(0);
  // Both texts now come back as their source, which shows that English was removed and that
  // nothing took its place.
  EXPECT_EQ(title(), "弹窗标题");
  EXPECT_EQ(ok(), "Ok(%1).");
  settings.setLanguage(1);
  EXPECT_EQ(title(), "Dialog Title");
}

// Settings built and dropped again and again (a test, a tool) leave none of
// the translators they loaded behind on the application.
TEST(AppSettingsLanguage, TheSettingsDeleteTheTranslatorsTheyLoad) {
  const QString bin = QCoreApplication::applicationDirPath();
  ASSERT_TRUE(QFile::exists(bin + "/lang_zh_CN.qm"));
  // Counts only translators that are direct children of the application object, which is where the
  // settings put the ones they load.
  const auto translators = [] {
    return QCoreApplication::instance()->findChildren<QTranslator*>(QString(),
                                                                    Qt::FindDirectChildrenOnly);
  };
  // Taken as a baseline, so translators owned by others do not disturb the count.
  const int before = translators().size();
  for (int round = 0; round < 3; ++round) {
    AppSettings settings(2, bin);
    settings.setLanguage(round % 2);
    // Shows that the loaded translators are visible to this count; without it the final comparison
    // could pass with nothing ever counted. The rounds use languages 0, 1 and 0.
    EXPECT_GT(translators().size(), before);
  }
  EXPECT_EQ(translators().size(), before);
}

// Qt's own windows (file dialogs, line-edit menus) follow the program's
// language: Chinese with the system's Qt translations, English at their source.
TEST(AppSettingsLanguage, QtOwnTextsFollowTheLanguage) {
  const QString bin = QCoreApplication::applicationDirPath();
  ASSERT_TRUE(QFile::exists(AppSettings::systemQtTranslations() + "/qt_zh_CN.qm"))
      << "the system's Qt translations are missing";
  // Qt's own source texts are English, so "&Open" coming back unchanged means that no Qt
  // translator is active.
  const auto open = [] { return QCoreApplication::translate("QFileDialog", "&Open"); };
  const auto copy = [] { return QCoreApplication::translate("QLineEdit", "&Copy"); };
  const auto title = [] { return QCoreApplication::translate("DialogTitleBar", "弹窗标题"); };
  {
    AppSettings settings(2, bin);
    settings.setLanguage(0);
    EXPECT_EQ(open(), "打开(&O)");
    EXPECT_EQ(copy(), "复制(&C)");
    EXPECT_EQ(title(), "弹窗标题");
    settings.setLanguage(0);  // chosen twice, still taken away by one switch
    settings.setLanguage(1);
    EXPECT_EQ(open(), "&Open");
    EXPECT_EQ(copy(), "&Copy");
    EXPECT_EQ(title(), "Dialog Title");
    settings.setLanguage(0);
    EXPECT_EQ(open(), "打开(&O)");
  }
  EXPECT_EQ(open(), "&Open");  // Qt's translator goes with its settings too

  // Without Qt's translations the program's own still switch.
  QTemporaryDir noQt;
  // The empty folder given as third argument takes the place of the system's Qt translations, so
  // "&Open" stays at its source even with Chinese chosen.
  AppSettings settings(2, bin, noQt.path());
  settings.setLanguage(0);
  EXPECT_EQ(open(), "&Open");
  EXPECT_EQ(title(), "弹窗标题");
}

// The position in this list is the WorkMode number, so the order must not change. Four names make
// 0 to 3 the valid modes, which is why loading takes 3 and refuses 7.
TEST(WorkModeNames, InModeOrder) {
  EXPECT_EQ(workModeNames(), (QStringList{"SPI", "RGB24", "RGMII", "RGMII + LVDS"}));
}
