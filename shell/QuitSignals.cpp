/*
 * Carries POSIX signals into Qt's event loop: onQuitSignal writes to signalFds[0], and the
 * notifier on signalFds[1] wakes onSignalByte, which quits. The pair is global because a signal
 * handler is given no object.
 */
#include "shell/QuitSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

namespace {

int signalFds[2] = {-1, -1};
constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onQuitSignal(int) {
  // write() is async-signal-safe; a full socket means a byte is pending
  // already, so a lost one changes nothing.
  const char byte = 1;
  const int saved = errno;
  [[maybe_unused]] const ssize_t written = ::write(signalFds[0], &byte, 1);
  errno = saved;
}

}  // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalFds) != 0) return;
  // Both ends are non-blocking: the handler can never hang in write(), and the draining read ends
  // once the socket is empty.
  for (int fd : signalFds) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  notifier = new QSocketNotifier(signalFds[1], QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, &QuitSignals::onSignalByte);
  struct sigaction action = {};
  action.sa_handler = &onQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kQuitSignals) ::sigaction(signal, &action, nullptr);
}

QuitSignals::~QuitSignals() {
  if (!notifier) return;
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  // Default actions come back before the descriptors close, so no handler can write to a closed or
  // reused one.
  for (int signal : kQuitSignals) ::sigaction(signal, &action, nullptr);
  delete notifier;
  notifier = nullptr;
  for (int& fd : signalFds) {
    ::close(fd);
    fd = -1;
  }
}

void QuitSignals::onSignalByte() {
  char bytes[16];
  // Drains all pending bytes, or the notifier would fire again at once.
  while (::read(signalFds[1], bytes, sizeof bytes) > 0) {
  }
  // A further signal while the quit runs asks for nothing new.
  if (quitting) return;
  quitting = true;
  QCoreApplication::quit();
}
