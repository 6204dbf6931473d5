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

#include "shell/SingleInstanceGuard.h"

namespace {

// A channel name of this test alone, so cases never see each other.
QString uniqueName() {
  return QStringLiteral("Pivora-test-") + QUuid::createUuid().toString(QUuid::Id128);
}

// Runs the event loop until done() or a bounded number of rounds.
template <typename Done>
bool processUntil(Done done) {
  for (int round = 0; round < 100 && !done(); ++round)
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
  return done();
}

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

TEST(SingleInstanceGuard, KnockRaisesTheWindowLater) {
  const QString name = uniqueName();
  SingleInstanceGuard first(name);
  first.setRaiseDelayMs(0);
  QWidget window;
  first.setWindow(&window);
  EXPECT_FALSE(window.isVisible());

  SingleInstanceGuard second(name);  // knocks
  ASSERT_TRUE(second.isRunning());
  EXPECT_FALSE(window.isVisible());  // never synchronously inside the knock
  EXPECT_TRUE(processUntil([&] { return window.isVisible(); }));
}
