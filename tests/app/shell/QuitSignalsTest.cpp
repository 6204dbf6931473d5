// The program ends through its normal quit on SIGTERM: the quit handler
// writes both settings files and main returns after its event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>

namespace {

TEST(QuitSignalsTest, SigtermQuitsThroughTheEventLoopAndSavesTheSettings) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // The data folder's parents do not exist yet: they are made too.
  const QString dataHome = home.path() + QStringLiteral("/fresh/account/share");
  env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
  for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "TMPDIR"})
    env.insert(QLatin1String(name), home.path());
  // Under the sanitizers the exit code is the program's own: Qt's objects
  // left at exit are the test programs' business (their suppressions), not
  // this one's.
  const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
  env.insert(QStringLiteral("ASAN_OPTIONS"), asan.isEmpty()
                                                 ? QStringLiteral("detect_leaks=0")
                                                 : asan + QStringLiteral(":detect_leaks=0"));

  QProcess program;
  program.setProcessEnvironment(env);
  program.setProcessChannelMode(QProcess::MergedChannels);
  // A network connection to loopback only.
  program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/Pivora"),
                {QStringLiteral("-type net -ip 127.0.0.1 -port 9 -mode 1")});
  ASSERT_TRUE(program.waitForStarted(10000));
  // The handlers are in place before this line is written.
  QByteArray output;
  while (!output.contains("QelRYX has been Started!!!") && program.waitForReadyRead(20000))
    output += program.readAll();
  ASSERT_TRUE(output.contains("QelRYX has been Started!!!")) << output.toStdString();

  ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  ASSERT_TRUE(program.waitForFinished(30000)) << program.readAll().toStdString();
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 1);
  EXPECT_TRUE(QFile::exists(dataHome + QStringLiteral("/QelRyx/systemsetting.json")));
  EXPECT_TRUE(QFile::exists(dataHome + QStringLiteral("/QelRyx/painter.json")));
  QFile settings(dataHome + QStringLiteral("/QelRyx/systemsetting.json"));
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  EXPECT_TRUE(settings.readAll().contains("127.0.0.1"));
}

}  // namespace
