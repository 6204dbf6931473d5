// A second start of the program while it runs, as two processes on a
// display whose window manager honours activation requests (openbox), as
// the desktops' managers do: the running instance brings its window
// forward, and the second start's notice comes above it and keeps the
// keyboard until a key closes it. Under twm the running instance's request
// would move nothing, so this display is one of the test's own.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>

#include "tests/app/xserver/InstanceRoles.h"
#include "tests/app/xserver/RealDisplay.h"

namespace {

constexpr xcb_keysym_t kReturn = 0xff0d;

// Only a wait that never ends is stopped; a loaded machine is not hurried.
constexpr int kWaitMs = 60000;

bool waitFor(const std::function<bool()>& condition) {
  QElapsedTimer waited;
  waited.start();
  while (!condition()) {
    if (waited.elapsed() > kWaitMs) return false;
    QThread::msleep(20);
  }
  return true;
}

// An instance of the program on the display; ended with the test.
class Instance {
 public:
  Instance(RealDisplay& display, const char* role)
      : pid(display.launch(
            {QCoreApplication::applicationFilePath().toLocal8Bit(), kInstanceArgument, role})) {}
  ~Instance() {
    if (!ended()) kill(pid, SIGTERM);
    if (!reaped) waitpid(pid, &status, 0);
  }

  bool ended() {
    if (!reaped) reaped = waitpid(pid, &status, WNOHANG) == pid;
    return reaped;
  }
  int exitCode() const { return WIFEXITED(status) ? WEXITSTATUS(status) : -1000; }

  const pid_t pid;

 private:
  bool reaped = false;
  int status = 0;
};

}  // namespace

TEST(SecondStart, TheNoticeComesAboveTheRunningWindowAndKeepsTheKeyboard) {
  // Openbox keeps the package's rules; the folder is the run's private one.
  RealDisplay display(RealDisplay::Openbox, qEnvironmentVariable("XDG_RUNTIME_DIR"));
  ASSERT_TRUE(display.start());

  Instance running(display, "running");
  xcb_window_t runningWindow = XCB_NONE;
  ASSERT_TRUE(waitFor([&] {
    runningWindow = display.inputFocus();
    return running.ended() || display.ownerOf(runningWindow) == running.pid;
  }));
  ASSERT_FALSE(running.ended()) << "the running instance ended with " << running.exitCode();
  // The user has gone on in another program, which has the keyboard.
  const xcb_window_t other = display.openOtherWindow();
  ASSERT_NE(other, XCB_NONE);
  display.watchFocus(runningWindow);

  Instance second(display, "second");
  ASSERT_TRUE(waitFor(
      [&] { return second.ended() || display.ownerOf(display.inputFocus()) == second.pid; }));
  ASSERT_FALSE(second.ended()) << "the second start ended with " << second.exitCode()
                               << " and no notice";
  // The running window comes forward, before the notice or after it.
  ASSERT_TRUE(waitFor([&] { return display.focusCameTo(runningWindow); }))
      << "the running window never came forward";
  // Then the notice has the keyboard, above the running window, and the key
  // a user types closes it.
  const xcb_window_t notice = display.inputFocus();
  ASSERT_EQ(display.ownerOf(notice), second.pid)
      << "the running window took the keyboard from the notice";
  EXPECT_TRUE(display.stacksAbove(notice, runningWindow));
  EXPECT_TRUE(display.stacksAbove(runningWindow, other));
  display.type(kReturn);
  ASSERT_TRUE(waitFor([&] { return second.ended(); })) << "the key did not close the notice";
  EXPECT_EQ(second.exitCode(), 255);
  EXPECT_FALSE(running.ended());
}
