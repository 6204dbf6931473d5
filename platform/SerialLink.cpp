/*
 * Opens a terminal device for one owner and moves bytes through it with a time limit on the whole
 * transfer. The name is turned into a path, the device is checked and locked, then made raw and
 * given its rate; the descriptor is stored in fd only when all of that has worked. Transfers try
 * the system call first and wait in poll only when it yields nothing. An fd of -1 means closed,
 * and reads and writes then return a count of 0.
 */
#include "platform/SerialLink.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

bool setCustomBaudRate(int fd, int baudRate);

namespace {

// The B constants are codes, not rates, so a table maps them. B0 stands for a rate with no entry
// and sends open() to setCustomBaudRate: 115200 gives B115200, 250000 gives B0.
speed_t standardSpeed(int baudRate) {
  struct Rate {
    int rate;
    speed_t speed;
  };
  static constexpr Rate kRates[] = {
      {1200, B1200},       {2400, B2400},       {4800, B4800},       {9600, B9600},
      {19200, B19200},     {38400, B38400},     {57600, B57600},     {115200, B115200},
      {230400, B230400},   {460800, B460800},   {500000, B500000},   {576000, B576000},
      {921600, B921600},   {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000},
      {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000}, {3500000, B3500000},
      {4000000, B4000000},
  };
  for (const Rate& r : kRates) {
    if (r.rate == baudRate) return r.speed;
  }
  return B0;
}

// No slash or dot passes, so the name stays directly under /dev.
bool isBareName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool ok =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

using SteadyClock = std::chrono::steady_clock;

// Milliseconds left until the deadline, never negative.
int remainingMs(SteadyClock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

std::string SerialLink::devicePath(const std::string& name) {
  if (isBareName(name)) return "/dev/" + name;
  // "/dev/" itself has 5 characters and names no device; "/dev/pts/3" passes, while "/dev/../etc"
  // fails on "/../".
  if (name.rfind("/dev/", 0) != 0 || name.size() == 5) return {};
  if (name.find("/../") != std::string::npos || name.find("/./") != std::string::npos ||
      name.find("//") != std::string::npos || name.ends_with("/..") || name.ends_with("/.")) {
    return {};
  }
  return name;
}

SerialLink::OpenResult SerialLink::open(const std::string& name, int baudRate) {
  close();
  const std::string path = devicePath(name);
  if (path.empty()) return OpenResult::OpenFailed;
  // O_NONBLOCK keeps the open from waiting for a carrier and lets reads and writes return at once,
  // which their poll loops need. O_NOCTTY stops the port becoming the controlling terminal.
  const int handle = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (handle < 0) return OpenResult::OpenFailed;
  struct stat info {};
  termios tio{};
  if (fstat(handle, &info) != 0 || !S_ISCHR(info.st_mode) || tcgetattr(handle, &tio) != 0 ||
      ioctl(handle, TIOCEXCL) != 0) {
    ::close(handle);
    return OpenResult::OpenFailed;
  }
  // From here the terminal is in exclusive mode, which outlives this
  // descriptor while another holds the terminal open: a failed open gives it
  // up again, or the holder of the lock could not open its port any more.
  const auto giveUp = [handle](OpenResult result) {
    ioctl(handle, TIOCNXCL);
    ::close(handle);
    return result;
  };
  // Unshared: no second opener, no other process holding the lock.
  if (flock(handle, LOCK_EX | LOCK_NB) != 0) return giveUp(OpenResult::OpenFailed);
  cfmakeraw(&tio);
  tio.c_cflag &= ~(PARENB | CSTOPB | CSIZE | CRTSCTS);
  tio.c_cflag |= CS8 | CLOCAL | CREAD;
  // With both at 0 a read returns what is there, even 0 bytes, and the waiting is left to poll.
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  const speed_t speed = standardSpeed(baudRate);
  bool configured = baudRate > 0;
  if (configured && speed != B0) {
    configured = cfsetispeed(&tio, speed) == 0 && cfsetospeed(&tio, speed) == 0;
  }
  configured = configured && tcsetattr(handle, TCSANOW, &tio) == 0;
  // Must follow tcsetattr: the call reads the settings back and changes only the rate, so it keeps
  // the raw mode just set.
  if (configured && speed == B0) configured = setCustomBaudRate(handle, baudRate);
  if (!configured) return giveUp(OpenResult::ConfigureFailed);
  fd = handle;
  purge();
  return OpenResult::Opened;
}

void SerialLink::close() {
  if (fd < 0) return;
  // The exclusive mode outlives this descriptor while another holds the
  // terminal open; give it up so the next open succeeds.
  ioctl(fd, TIOCNXCL);
  ::close(fd);
  fd = -1;
}

void SerialLink::purge() {
  if (fd >= 0) tcflush(fd, TCIOFLUSH);
}

void SerialLink::discardInput() {
  if (fd < 0) return;
  tcflush(fd, TCIFLUSH);
  // A pseudo-terminal keeps no line discipline queue to flush: read it dry.
  uint8_t scratch[512];
  while (::read(fd, scratch, sizeof scratch) > 0) {
  }
}

int SerialLink::write(const uint8_t* data, int length, int timeoutMs) {
  // One deadline covers all rounds: with 1000 ms given and 300 used, the next poll waits at most
  // 700.
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
  int done = 0;
  while (fd >= 0 && done < length) {
    const ssize_t n = ::write(fd, data + done, static_cast<size_t>(length - done));
    if (n > 0) {
      done += static_cast<int>(n);
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) break;
    pollfd p{fd, POLLOUT, 0};
    const int left = remainingMs(deadline);
    if (left == 0 || poll(&p, 1, left) <= 0 || (p.revents & (POLLERR | POLLNVAL))) break;
  }
  return done;
}

bool SerialLink::hungUp() const {
  if (fd < 0) return false;
  // No events are requested because poll reports these three regardless; the time-out of 0 makes
  // it return at once.
  pollfd p{fd, 0, 0};
  return poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
}

SerialLink::ReadResult SerialLink::read(uint8_t* data, int length, int timeoutMs) {
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
  ReadResult r;
  while (fd >= 0 && r.count < length) {
    const ssize_t n = ::read(fd, data + r.count, static_cast<size_t>(length - r.count));
    if (n > 0) {
      r.count += static_cast<int>(n);
      continue;
    }
    // A count of 0 is no error here: the poll below tells an idle line from a hang-up.
    if (n < 0 && errno != EAGAIN && errno != EINTR) {
      r.callFailed = true;
      break;
    }
    pollfd p{fd, POLLIN, 0};
    const int left = remainingMs(deadline);
    // A time-out keeps the bytes read so far and leaves callFailed false.
    if (left == 0) break;
    const int ready = poll(&p, 1, left);
    if (ready < 0 && errno != EINTR) {
      r.callFailed = true;
      break;
    }
    if (ready == 0) break;
    // A hang-up with nothing left to read ends the read as a failure.
    if ((p.revents & (POLLERR | POLLNVAL)) || (p.revents & (POLLHUP | POLLIN)) == POLLHUP) {
      r.callFailed = true;
      break;
    }
  }
  return r;
}
