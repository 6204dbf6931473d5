#include "shell/SingleInstanceGuard.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

namespace {
constexpr int kKnockTimeoutMs = 500;
// Only an owner that hangs is waited for this long; an owner of an older
// build closes the channel at once.
constexpr int kAnswerTimeoutMs = 5000;
}  // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& name, QObject* parent) : QObject(parent) {
  // The runtime folder is the user's own (Qt makes sure of mode 0700), so no
  // other user can take the name or knock.
  path = QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
             .absoluteFilePath(name);

  lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
  lock->setStaleLockTime(0);  // stale only when its owner process is gone
  const bool locked = lock->tryLock(0);
  if (!locked && lock->error() == QLockFile::LockFailedError) {
    running = true;
    QLocalSocket knock;
    knock.connectToServer(path, QIODevice::ReadWrite);
    if (knock.waitForConnected(kKnockTimeoutMs)) knock.waitForDisconnected(kAnswerTimeoutMs);
    return;
  }

  // Holding the lock, any socket at the path is left by a crashed instance.
  // Without one (the folder refuses the lock file) the program still starts:
  // an unusable runtime folder must not read as another instance running.
  if (locked) QLocalServer::removeServer(path);
  server = new QLocalServer(this);
  server->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server, &QLocalServer::newConnection, this, &SingleInstanceGuard::serverBeenConnected);
  server->listen(path);
}

SingleInstanceGuard::~SingleInstanceGuard() {
  if (server) server->close();
}

QString SingleInstanceGuard::defaultName() {
  return QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QLatin1Char('-') +
         QString::number(::getuid());
}

bool SingleInstanceGuard::isListening() const { return server && server->isListening(); }

void SingleInstanceGuard::setWindow(QWidget* w) { window = w; }

void SingleInstanceGuard::serverBeenConnected() {
  QLocalSocket* connection = server->nextPendingConnection();
  if (!connection) return;
  // Nothing is read from a knock and the GUI thread never waits on one. The
  // window comes forward before the channel closes (an activation returns
  // once the display server has taken it): the knocking start shows its
  // notice on the close, so the window manager meets the notice after this
  // window's activation, and the notice keeps the keyboard.
  raiseWindow();
  connection->disconnectFromServer();
  connection->deleteLater();
}

void SingleInstanceGuard::raiseWindow() {
  if (!window) return;
  window->show();
  window->raise();
  window->activateWindow();
}
