// Everything the program remembers between runs, stored as
// "systemsetting.json": UI language, work mode, how to reach the controller,
// the last folder used, partner devices and recent parameter files. It also
// owns the program's two translators and Qt's own Chinese one, and keeps those
// of the chosen language installed.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QUuid>
#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>

#include "app/settings/Edition.h"
#include "platform/PartnerAddress.h"

struct ConnectionSettings {
  int Type = 0;  // 0 USB, 1 network, 2 serial port
  QString IP = QStringLiteral("127.0.0.1");
  int Port = 8166;
  QString SerialPort;
  int BaudRate = 2000000;
  int Timeout = 300;  // milliseconds

  bool operator==(const ConnectionSettings&) const = default;
};

// The partner network sending devices the search tries, and the device last
// chosen, pinned by its IP and serial number so that a later search picks it
// again whenever it is found ("PartnerNetwork" in the settings file).
struct PartnerNetworkSettings {
  QList<PartnerAddress> Devices;
  QString CurrentIP;
  QString CurrentSerialNum;

  bool operator==(const PartnerNetworkSettings&) const = default;
};

struct AppSettingsData {
  int langType = 0;  // 0 selects Chinese; anything else English
  int WorkMode = 1;  // 0 to 3, named by workModeNames()
  ConnectionSettings Connection;
  int editionCode = kBuildEditionCode;
  QString lastOpenFilePath;
  PartnerNetworkSettings PartnerNetwork;

  bool operator==(const AppSettingsData&) const = default;
};

struct HistoryFile {
  QUuid ID;
  QString Name;
  QString directory;  // kept in memory only
  QString Path;

  bool operator==(const HistoryFile&) const = default;
};

// The allowed range of the connection time-out in milliseconds. A wait of 0
// would mean "forever" to the USB library, so every value read or used is
// held inside it.
inline constexpr int kMinTimeoutMs = 300;
inline constexpr int kMaxTimeoutMs = 3000;
inline int clampTimeout(int ms) { return std::clamp(ms, kMinTimeoutMs, kMaxTimeoutMs); }

// The address a fresh installation points the network connection at.
inline const char* const kDefaultDeviceAddress = "192.168.1.10";

// Indexed by work mode.
QStringList workModeNames();

class AppSettings {
 public:
  // The process-wide settings, built with the program's edition and the
  // translations beside the executable (a build folder) or in the installed
  // share/pivora/translations.
  static AppSettings& instance();

  // translationDir holds "lang_zh_CN.qm" and "lang_en_US.qm"; qtTranslationDir
  // holds Qt's own "qt_zh_CN.qm" (file dialogs, standard buttons, context
  // menus), by default the system's Qt translations.
  AppSettings(int editionCode, const QString& translationDir,
              const QString& qtTranslationDir = systemQtTranslations());
  static QString systemQtTranslations();
  ~AppSettings();
  AppSettings(const AppSettings&) = delete;
  AppSettings& operator=(const AppSettings&) = delete;

  // Readers on any thread take a copy or a snapshot; the published value
  // never changes, so a worker can hold it while the GUI thread edits.
  AppSettingsData data() const;
  std::shared_ptr<const AppSettingsData> snapshot() const;
  // GUI thread: edits a copy and publishes it. The edition code is fixed.
  void update(const std::function<void(AppSettingsData&)>& edit);
  void setData(const AppSettingsData& value);

  void load(const QString& path);
  // Writes the file whole or leaves it as it was; false when it could not.
  bool save(const QString& path) const;

  void setLanguage(int langType);

  const QList<HistoryFile>& historyFiles() const { return history; }
  bool addHistoryFile(const QString& path);
  bool removeHistoryFile(const QString& path);

 private:
  int edition;
  mutable std::mutex snapshotMutex;
  std::shared_ptr<const AppSettingsData> current;
  // Deleted with these settings, or with the application object when it
  // goes first, which turns the pointers null.
  QPointer<QTranslator> chineseTranslator;
  QPointer<QTranslator> englishTranslator;
  // Qt's texts are English at their source, so only Chinese needs them.
  QPointer<QTranslator> qtChineseTranslator;
  QList<HistoryFile> history;
};
