// The program's "systemsetting.json" in the test program's private data
// folder: absent when a test starts and after it ends, and read back the way
// the next start reads it.
#pragma once

#include <QDir>
#include <QFile>

#include "app/settings/AppSettings.h"
#include "app/settings/CommonService.h"

class SettingsFileOnDisk {
 public:
  SettingsFileOnDisk() {
    QDir().mkpath(CommonService::appDataPath());
    clear();
  }
  ~SettingsFileOnDisk() { clear(); }
  SettingsFileOnDisk(const SettingsFileOnDisk&) = delete;
  SettingsFileOnDisk& operator=(const SettingsFileOnDisk&) = delete;

  static QString path() { return CommonService::systemSettingFilePath(); }
  static bool exists() { return QFileInfo(path()).isFile(); }
  static AppSettingsData read() {
    AppSettings next(kBuildEditionCode, QString());
    next.load(path());
    return next.data();
  }
  // A folder in the file's place, so that no write of the file can succeed.
  static void block() { QDir().mkpath(path()); }

 private:
  static void clear() {
    QDir(path()).removeRecursively();
    QFile::remove(path());
  }
};
