#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUuid>
#include <QWidget>
#include <atomic>
#include <functional>
#include <thread>

#include "shell/SingleInstanceGuard.h"

namespace {

// A channel name of this test alone, so cases never see each other.
QString uniqueName() {
  return QStringLiteral("Pivora-test-") + QUuid::createUuid().toString(QUuid::Id128);
}

// Calls back when the watched widget is shown.
class ShowWatch : public QObject {
 public:
  explicit ShowWatch(std::function<void()> shown) : onShown(std::move(shown)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) onShown();
    return false;
  }

 private:
  std::function<void()> onShown;
};

}  // namespace

TEST(SingleInstanceGuard, SecondGuardSeesTheFirst) {
  const QString name = uniqueName();
  SingleInstanceGuard first(name);
  EXPECT_FALSE(first.isRunning());
  EXPECT_TRUE(first.isListening());
  // The channel lives in the user's own runtime folder.
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  EXPECT_EQ(QFileInfo(first.socketPath()).absolutePath(), QDir(runtime).absolutePath());

  SingleInstanceGuard second(name);
  EXPECT_TRUE(second.isRunning());
  EXPECT_FALSE(second.isListening());
}

TEST(SingleInstanceGuard, ReleasedWhenTheFirstEnds) {
  const QString name = uniqueName();
  { SingleInstanceGuard first(name); }
  SingleInstanceGuard next(name);
  EXPECT_FALSE(next.isRunning());
  EXPECT_TRUE(next.isListening());
}

TEST(SingleInstanceGuard, LeftoversOfACrashAreRecovered) {
  const QString name = uniqueName();
  const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  const QString socketPath = QDir(dir).absoluteFilePath(name);
  // A crashed instance leaves its socket file and a lock of a dead process.
  {
    QFile stale(socketPath);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  }
  {
    QFile lock(socketPath + ".lock");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("2147483600\napp_tests\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  }
  SingleInstanceGuard guard(name);
  EXPECT_FALSE(guard.isRunning());
  EXPECT_TRUE(guard.isListening());
  SingleInstanceGuard second(name);
  EXPECT_TRUE(second.isRunning());
}

TEST(SingleInstanceGuard, AFolderWithoutLockIsNoRunningInstance) {
  SingleInstanceGuard guard(QStringLiteral("no-such-folder/") + uniqueName());
  EXPECT_FALSE(guard.isRunning());
}

// A second start's knock ends only once the running window has come
// forward, so the notice it shows next meets that window already there.
TEST(SingleInstanceGuard, TheKnockEndsOnceTheWindowHasComeForward) {
  const QString name = uniqueName();
  SingleInstanceGuard first(name);
  QWidget window;
  first.setWindow(&window);
  std::atomic<bool> knockEnded{false};
  bool shownBeforeTheKnockEnded = false;
  ShowWatch watch([&] { shownBeforeTheKnockEnded = !knockEnded; });
  window.installEventFilter(&watch);

  bool running = false;
  std::thread second([&] {
    SingleInstanceGuard knocking(name);
    running = knocking.isRunning();
    knockEnded = true;
  });
  // The knock gives up on an owner that never answers, so this ends.
  while (!knockEnded)
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
  second.join();
  EXPECT_TRUE(running);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(shownBeforeTheKnockEnded);
}
