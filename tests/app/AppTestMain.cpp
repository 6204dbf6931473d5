// Runs the program's tests inside one offscreen QApplication whose data,
// runtime and configuration folders are private temporary folders.
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  for (const char* name :
       {"XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
    const QString dir = home.path() + QLatin1Char('/') + QLatin1String(name);
    QDir().mkpath(dir);
    QFile::setPermissions(dir,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv(name, dir.toLocal8Bit());
  }
  QApplication app(argc, argv);
  Q_INIT_RESOURCE(resources);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  // The offscreen platform adds its screen at start and never removes it, so
  // the screen, its cursor and the QScreen over it would outlive the
  // application and meet the leak check at exit. Removed as a platform
  // removes an unplugged screen, they are freed.
  for (QScreen* screen : QGuiApplication::screens())
    QWindowSystemInterface::handleScreenRemoved(screen->handle());
  return result;
}
