// Runs the tests that need a window system's real focus handling inside
// one QApplication on a display of their own (a virtual frame buffer with a
// small window manager), started here and ended when the tests are done.
// Listing the tests needs no display. Started by a test as an instance of
// the program, it plays that part instead.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstring>

#include "tests/app/PrivateHomeFolders.h"
#include "tests/app/xserver/InstanceRoles.h"
#include "tests/app/xserver/RealDisplay.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], kInstanceArgument) == 0) return runInstanceRole(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();

  // Every folder the tests and the display write goes under this one.
  QTemporaryDir home;
  usePrivateHomeFolders(home);
  RealDisplay display(RealDisplay::Twm, home.path());
  if (!display.start()) return 1;
  RealDisplay::current() = &display;
  qputenv("DISPLAY", display.name());
  qputenv("QT_QPA_PLATFORM", "xcb");
  // Widgets only: the GL integration is never loaded.
  qputenv("QT_XCB_GL_INTEGRATION", "none");
  // No session bus: the tests talk to no desktop service, and without an
  // address the bus library would start a bus through the display (whose
  // reader then outlives the program, unfreed).
  qputenv("DBUS_SESSION_BUS_ADDRESS",
          "unix:path=" + qgetenv("XDG_RUNTIME_DIR") + "/no-session-bus");
  int result = 1;
  {
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    result = RUN_ALL_TESTS();
  }
  RealDisplay::current() = nullptr;
  display.stop();
  return result;
}
