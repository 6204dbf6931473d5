// Points the program's data, runtime, configuration and cache folders at
// private folders under one temporary folder, so a test run neither reads
// nor writes the user's own settings.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

inline void usePrivateHomeFolders(const QTemporaryDir& home) {
  for (const char* name :
       {"XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
    const QString dir = home.path() + QLatin1Char('/') + QLatin1String(name);
    QDir().mkpath(dir);
    QFile::setPermissions(dir,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv(name, dir.toLocal8Bit());
  }
}
