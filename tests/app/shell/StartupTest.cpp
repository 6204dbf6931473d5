#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTranslator>

#include "app/corelink/DataInteractionService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/settings/AppSettings.h"
#include "app/settings/CommonService.h"
#include "app/widgets/QelMessageBox.h"
#include "shell/Startup.h"
#include "tests/app/WireFrames.h"
#include "tests/support/LoopbackEmulator.h"
#include "vantor/Vantor.h"

// The start as main runs it, in this process's application: folders, core,
// start arguments, then the quit handler's save.
TEST(Startup, ArgumentsReachTheCoreAndTheSettingsFile) {
  const QString before = QDir::currentPath();
  QTemporaryDir work;
  ASSERT_TRUE(QDir::setCurrent(work.path()));

  createProgramFolders();
  EXPECT_TRUE(QFileInfo(CommonService::appDataPath()).isDir());
  EXPECT_TRUE(QFileInfo(work.filePath("Resource/StandardBoards")).isDir());

  // A settings file from an earlier run: its language and history stay.
  {
    QFile file(CommonService::systemSettingFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"Lang": {"Type": 1}, "WorkMode": 0, "Connection": {"Timeout": 500},
                   "HistoryFiles": [{"Name": "a.disp", "Path": "/x/a.disp"}]})");
  }
  openCoreLibrary();
  applyStartArguments({"Pivora", "-type net -ip 010.0.0.5 -port 6001 -mode 3"});
  EXPECT_EQ(Vantor_SetWorkMode(nullptr, 0), 3);  // the core got the work mode
  // The file's language is installed.
  EXPECT_EQ(QCoreApplication::translate("DialogTitleBar", "弹窗标题"), "Dialog Title");
  onAboutToQuit();

  QFile saved(CommonService::systemSettingFilePath());
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QJsonObject root = QJsonDocument::fromJson(saved.readAll()).object();
  const QJsonObject connection = root.value("Connection").toObject();
  EXPECT_EQ(connection.value("Type").toInt(), 1);
  EXPECT_EQ(connection.value("IP").toString(), "10.0.0.5");
  EXPECT_EQ(connection.value("Port").toInt(), 6001);
  EXPECT_EQ(connection.value("Timeout").toInt(), 500);
  EXPECT_EQ(root.value("WorkMode").toInt(), 3);
  EXPECT_EQ(root.value("Lang").toObject().value("Type").toInt(), 1);
  EXPECT_EQ(root.value("HistoryFiles").toArray().size(), 1);
  EXPECT_FALSE(root.contains("editionCode"));

  // Later tests read the source texts.
  for (QTranslator* translator : qApp->findChildren<QTranslator*>())
    QCoreApplication::removeTranslator(translator);
  QDir::setCurrent(before);
}

namespace {

// The start installs the settings' language; later tests read the source texts.
void removeTranslators() {
  for (QTranslator* translator : qApp->findChildren<QTranslator*>())
    QCoreApplication::removeTranslator(translator);
}

}  // namespace

// A fresh account: the data folder's parents do not exist yet, and the
// settings still reach their file at quit.
TEST(Startup, SettingsReachAFreshAccountsMissingDataFolder) {
  const QString before = QDir::currentPath();
  const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
  QTemporaryDir work;
  ASSERT_TRUE(QDir::setCurrent(work.path()));
  qputenv("XDG_DATA_HOME", work.filePath("home/u/.local/share").toLocal8Bit());
  ASSERT_FALSE(QFileInfo::exists(work.filePath("home")));

  createProgramFolders();
  EXPECT_TRUE(QFileInfo(CommonService::appDataPath()).isDir());
  applyStartArguments({"Pivora", "-type usb -mode 0"});
  onAboutToQuit();
  QFile saved(CommonService::systemSettingFilePath());
  EXPECT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(QJsonDocument::fromJson(saved.readAll())
                .object()
                .value("Connection")
                .toObject()
                .value("Type")
                .toInt(),
            0);

  qputenv("XDG_DATA_HOME", dataHome);
  QDir::setCurrent(before);
  removeTranslators();
}

// The start registers the transport of the program's edition, opening nothing.
// The quit handler runs while the event loop ends, before the window's
// pages have let a running job (a firmware upgrade) finish: the device stays
// open for that job, and only releaseDevices, after the window, closes it.
TEST(Startup, TheQuitHandlerLeavesTheDeviceToTheJobsStillOnIt) {
  const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
  QTemporaryDir work;
  qputenv("XDG_DATA_HOME", work.filePath("share").toLocal8Bit());
  emu::EmulatedController controller;
  controller.AddReceivingCard(0, 0, 0);
  const auto server = emu::ServeOn(controller, emu::Front::Pty);
  ASSERT_TRUE(server);
  AppSettings& settings = AppSettings::instance();
  const AppSettingsData saved = settings.data();
  AppSettingsData serial = saved;
  serial.editionCode = 0;
  serial.WorkMode = 2;
  serial.Connection.Type = 2;
  serial.Connection.SerialPort = QString::fromStdString(server->PtyPath());
  serial.Connection.BaudRate = 2000000;
  serial.Connection.Timeout = 300;
  settings.setData(serial);
  DataInteractionService& service = DataInteractionService::instance();
  service.connectDevice();
  const auto exchange = [&] {
    const std::vector<uint8_t> tx = wire::ramRead(0, 4);
    std::vector<uint8_t> rx(25);
    return service.dataIO(tx.data(), int(tx.size()), rx.data(), int(rx.size()), 3, 0);
  };
  ASSERT_EQ(exchange(), 0);
  onAboutToQuit();
  EXPECT_EQ(exchange(), 0);
  releaseDevices();
  EXPECT_EQ(exchange(), 1107);

  settings.setData(saved);
  qputenv("XDG_DATA_HOME", dataHome);
}

TEST(Startup, StartRegistersTheEditionsTransport) {
  applyStartArguments({"Pivora"});
  TransferCallback callback = nullptr;
  void* user = nullptr;
  uint8_t mode = 0;
  Vantor_GetConfCallback(RyxCoreAPI::instance().handle(), &callback, &user, &mode);
  const DataInteractionService::Registration expected = DataInteractionService::registrationFor(
      kBuildEditionCode, &DataInteractionService::instance());
  EXPECT_EQ(callback, expected.callback);
  EXPECT_EQ(user, expected.userData);
  EXPECT_EQ(mode, expected.modeByte);
  removeTranslators();
}

// A second start speaks the language of the settings file and leaves the
// file to the program that runs.
TEST(Startup, AlreadyRunningNoticeFollowsTheSettingsLanguage) {
  QDir().mkpath(CommonService::appDataPath());
  const QString path = CommonService::systemSettingFilePath();
  QFile::remove(path);
  const QByteArray english = R"({"Lang": {"Type": 1}, "WorkMode": 2})";
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(english);
  }
  QStringList shown;
  QelMessageBox::setAnswerHook([&](QWidget*, const QString& title, const QString& text, int, int) {
    shown << title << text;
    return int(QelMessageBox::ResultOk);
  });
  showAlreadyRunningNotice();
  QelMessageBox::setAnswerHook({});
  // The settings' language is the one installed.
  EXPECT_EQ(QCoreApplication::translate("DialogTitleBar", "弹窗标题"), "Dialog Title");
  removeTranslators();
  EXPECT_EQ(shown, QStringList({"Tips", "The system is running, please do not start it again!"}));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), english);
  file.close();
  QFile::remove(path);
}
