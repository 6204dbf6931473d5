// Runs the program's tests inside one offscreen QApplication whose data,
// runtime and configuration folders are private temporary folders.
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>

#include "tests/app/PrivateHomeFolders.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  usePrivateHomeFolders(home);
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
