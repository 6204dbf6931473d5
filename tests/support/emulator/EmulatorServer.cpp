/*
 * Puts an emulated controller behind real sockets and a pseudo-terminal. Start opens the
 * descriptors and then launches one thread, whose loop in Run polls them all, cuts stream input
 * into frames and passes each frame through Answer to the controller. Replies go out at once or
 * wait in late_ until they are due. The streams and the late replies belong to that thread while
 * it runs and need no lock; the mutex covers the controller and the two counters that tests wait
 * on. Stop wakes the thread through a pipe and joins it before closing anything.
 */
#include "tests/support/emulator/EmulatorServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace emu {

namespace {

// The size of the datagram buffer and also the longest frame accepted from a stream.
constexpr int kMaxFrame = 2048;

// Asks the socket itself, because binding to port 0 lets the system choose the number.
uint16_t BoundPort(int fd) {
  sockaddr_in a{};
  socklen_t size = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
  return ntohs(a.sin_port);
}

int OpenBound(int type, uint16_t port, std::string& error) {
  // Non-blocking, so that a connection or datagram that has vanished after poll reported it cannot
  // stall the only serving thread.
  const int fd = socket(AF_INET, type | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    error = std::strerror(errno);
    return -1;
  }
  const int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  const sockaddr_in a = LoopbackAddress(port);
  if (bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 ||
      (type == SOCK_STREAM && listen(fd, 4) != 0)) {
    // The reason is saved before close, which may overwrite errno.
    error = std::strerror(errno);
    close(fd);
    return -1;
  }
  return fd;
}

// The descriptors do not block, so a write may take only part of the data or none. The loop then
// waits up to a second for room, and gives up without a report if none comes or the write fails
// otherwise.
void WriteAll(int fd, const uint8_t* data, size_t length) {
  size_t done = 0;
  while (done < length) {
    const ssize_t n = write(fd, data + done, length - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) return;
    pollfd p{fd, POLLOUT, 0};
    if (poll(&p, 1, 1000) <= 0) return;
  }
}

// Resetting the descriptor to -1 lets Stop run again, as it does when the destructor follows an
// explicit call, without closing a number that may have been reused.
void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

}  // namespace

sockaddr_in LoopbackAddress(uint16_t port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(port);
  return a;
}

EmulatorServer::EmulatorServer(EmulatedController& controller, Options options)
    : controller_(controller), options_(options) {
  // This changes the caller's controller, and the server does not restore the setting when it
  // ends.
  controller_.failOnMalformed = false;
}

// The thread uses this object's members, and destroying a std::thread that is still joinable ends
// the program.
EmulatorServer::~EmulatorServer() { Stop(); }

// A failure returns at once and leaves what was already open to Stop or the destructor.
bool EmulatorServer::Start(std::string& error) {
  if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
    error = std::strerror(errno);
    return false;
  }
  if (options_.udp) {
    udp_ = OpenBound(SOCK_DGRAM, options_.udpPort, error);
    if (udp_ < 0) return false;
    udpPort_ = BoundPort(udp_);
  }
  if (options_.tcp) {
    listen_ = OpenBound(SOCK_STREAM, options_.tcpPort, error);
    if (listen_ < 0) return false;
    tcpPort_ = BoundPort(listen_);
  }
  if (options_.pty) {
    ptyMaster_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (ptyMaster_ < 0 || grantpt(ptyMaster_) != 0 || unlockpt(ptyMaster_) != 0) {
      error = std::strerror(errno);
      return false;
    }
    char name[128] = {};
    if (ptsname_r(ptyMaster_, name, sizeof name) != 0) {
      error = std::strerror(errno);
      return false;
    }
    ptyPath_ = name;
    ptyHold_ = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios tio{};
    if (ptyHold_ < 0 || tcgetattr(ptyHold_, &tio) != 0) {
      error = std::strerror(errno);
      return false;
    }
    // Raw mode turns off echo, line editing and newline translation, which would otherwise alter
    // the binary frames.
    cfmakeraw(&tio);
    tcsetattr(ptyHold_, TCSANOW, &tio);
    streams_.push_back(Stream{ptyMaster_, false, {}});
  }
  // Started last, so that Run finds every descriptor and the terminal's stream already in place.
  thread_ = std::thread([this] { Run(); });
  return true;
}

void EmulatorServer::Stop() {
  if (thread_.joinable()) {
    const char byte = 0;
    [[maybe_unused]] const ssize_t n = write(wake_[1], &byte, 1);
    thread_.join();
  }
  for (Stream& s : streams_) {
    // The terminal is in streams_ as well as in ptyMaster_. Closing it here would leave the member
    // holding a stale number, which would then be closed a second time below.
    if (s.fd != ptyMaster_) CloseFd(s.fd);
  }
  streams_.clear();
  CloseFd(ptyHold_);
  CloseFd(ptyMaster_);
  CloseFd(listen_);
  CloseFd(udp_);
  CloseFd(wake_[0]);
  CloseFd(wake_[1]);
}

bool EmulatorServer::WaitForLateReplies(int count, int boundMs) {
  std::unique_lock<std::mutex> hold(mutex_);
  return progress_.wait_for(hold, std::chrono::milliseconds(boundMs),
                            [&] { return lateSent_ >= count; });
}

bool EmulatorServer::WaitForRequests(int count, int boundMs) {
  std::unique_lock<std::mutex> hold(mutex_);
  return progress_.wait_for(hold, std::chrono::milliseconds(boundMs),
                            [&] { return requests_ >= count; });
}

// Gives poll its time-out: -1 waits without limit when no reply is held back. The rest is rounded
// down to whole milliseconds, so with 0.4 ms left it returns 0 and Run loops without sleeping
// until the reply is due.
int EmulatorServer::PollTimeoutMs() const {
  if (late_.empty()) return -1;
  auto next = late_.front().due;
  for (const LateReply& l : late_) next = std::min(next, l.due);
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(next - std::chrono::steady_clock::now())
          .count();
  return left > 0 ? static_cast<int>(left) : 0;
}

void EmulatorServer::Run() {
  for (;;) {
    // Rebuilt each round because streams come and go. The order is fixed: the wake pipe in slot 0,
    // then UDP and the listener if open, then the streams; the reading code below counts slots in
    // the same order.
    std::vector<pollfd> fds;
    fds.push_back({wake_[0], POLLIN, 0});
    if (udp_ >= 0) fds.push_back({udp_, POLLIN, 0});
    if (listen_ >= 0) fds.push_back({listen_, POLLIN, 0});
    for (const Stream& s : streams_) fds.push_back({s.fd, POLLIN, 0});
    const int ready = poll(fds.data(), fds.size(), PollTimeoutMs());
    if (ready < 0 && errno != EINTR) return;
    if (fds[0].revents) return;
    // Runs before the check on ready, because a poll that timed out is the usual sign that a late
    // reply is due.
    SendDueLateReplies();
    if (ready <= 0) continue;
    size_t at = 1;
    if (udp_ >= 0 && fds[at++].revents) ServeDatagram();
    if (listen_ >= 0 && fds[at++].revents) AcceptConnection();
    std::vector<Stream> kept;
    const size_t firstStream = at;
    for (size_t i = 0; i < streams_.size(); ++i) {
      Stream& s = streams_[i];
      const size_t slot = firstStream + i;
      // A connection accepted just above has no slot yet. With UDP, listener and terminal in slots
      // 1 to 3, it would be slot 4 of a list of 4, so it is kept and polled in the next round.
      const bool open = slot >= fds.size() || !fds[slot].revents || ServeStream(s);
      if (open) {
        kept.push_back(std::move(s));
      } else {
        close(s.fd);
      }
    }
    streams_ = std::move(kept);
  }
}

void EmulatorServer::ServeDatagram() {
  uint8_t datagram[kMaxFrame];
  sockaddr_in peer{};
  socklen_t size = sizeof peer;
  const ssize_t n =
      recvfrom(udp_, datagram, sizeof datagram, 0, reinterpret_cast<sockaddr*>(&peer), &size);
  if (n <= 0) return;
  Answer(Road::Udp, udp_, &peer, datagram, static_cast<int>(n), true);
}

void EmulatorServer::AcceptConnection() {
  const int fd = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (fd >= 0) streams_.push_back(Stream{fd, true, {}});
}

bool EmulatorServer::ServeStream(Stream& s) {
  uint8_t chunk[4096];
  const ssize_t n = read(s.fd, chunk, sizeof chunk);
  // The terminal reads as an error while no link holds it; that is no close.
  if (s.fd == ptyMaster_) {
    if (n <= 0) return true;
  } else if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
    return false;
  }
  if (n > 0) s.buffer.insert(s.buffer.end(), chunk, chunk + n);
  for (;;) {
    const int length = EmulatedController::WireFrameLength(s.buffer.data(), s.buffer.size());
    if (length < 0 || length > kMaxFrame) {
      if (options_.verbose)
        std::fprintf(stderr, "emulator: skipping a byte that starts no frame\n");
      s.buffer.erase(s.buffer.begin());
      continue;
    }
    // The frame is still incomplete; its bytes stay in the buffer until a later read brings the
    // rest.
    if (length == 0 || static_cast<size_t>(length) > s.buffer.size()) return true;
    const std::vector<uint8_t> frame(s.buffer.begin(), s.buffer.begin() + length);
    s.buffer.erase(s.buffer.begin(), s.buffer.begin() + length);
    // Asked anew for each frame, so a frame that switches acknowledgements on takes effect from
    // the next one. WithController releases the mutex before Answer locks it again; holding it
    // across both would deadlock.
    const bool acknowledges =
        s.acknowledges || WithController([](EmulatedController& c) { return c.acknowledgeWrites; });
    Answer(Road::Stream, s.fd, nullptr, frame.data(), length, acknowledges);
  }
}

void EmulatorServer::Answer(Road road, int fd, const sockaddr_in* peer, const uint8_t* frame,
                            int length, bool acknowledges) {
  EmulatedController::WireAnswer answer;
  {
    // Held only while the controller works, so a slow write to a peer does not block a test that
    // wants the controller.
    std::lock_guard<std::mutex> hold(mutex_);
    answer = controller_.Respond(frame, length, acknowledges);
  }
  if (answer.malformed) {
    std::fprintf(stderr, "emulator: malformed request, not answered: %s\n", answer.why.c_str());
  } else if (options_.verbose) {
    std::fprintf(stderr, "emulator: request of %d bytes, reply of %zu%s\n", length,
                 answer.bytes.size(), answer.late ? " (late)" : "");
  }
  if (answer.late) {
    // The peer is copied because the caller's address lives on the stack of ServeDatagram, long
    // gone when the reply is sent. With lateMs at 400 the reply is due 400 ms from now.
    LateReply l{std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.lateMs), road,
                fd, peer ? *peer : sockaddr_in{}, std::move(answer.bytes)};
    late_.push_back(std::move(l));
  } else if (!answer.bytes.empty()) {
    Send(road, fd, peer, answer.bytes);
  }
  {
    std::lock_guard<std::mutex> hold(mutex_);
    // Counted after the reply has been sent or queued, so a test woken by WaitForRequests knows
    // that step is over. Malformed requests count too.
    ++requests_;
  }
  progress_.notify_all();
}

void EmulatorServer::Send(Road road, int fd, const sockaddr_in* peer,
                          const std::vector<uint8_t>& bytes) {
  // Only datagrams carry a peer; for streams the pointer may be null and is not used.
  if (road == Road::Udp) {
    sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(peer),
           sizeof *peer);
  } else {
    WriteAll(fd, bytes.data(), bytes.size());
  }
}

void EmulatorServer::SendDueLateReplies() {
  const auto now = std::chrono::steady_clock::now();
  int sent = 0;
  for (auto it = late_.begin(); it != late_.end();) {
    if (it->due > now) {
      ++it;
      continue;
    }
    // A reply whose connection has closed is dropped but still counted as sent, so a test waiting
    // for it does not run into its time limit.
    const bool streamGone =
        it->road == Road::Stream && std::none_of(streams_.begin(), streams_.end(),
                                                 [&](const Stream& s) { return s.fd == it->fd; });
    if (!streamGone) Send(it->road, it->fd, &it->peer, it->bytes);
    // A terminal passes bytes on a moment after they are written: count the
    // reply as sent once it is readable on the link's side.
    if (!streamGone && it->fd == ptyMaster_ && ptyHold_ >= 0) {
      pollfd p{ptyHold_, POLLIN, 0};
      poll(&p, 1, 1000);
    }
    it = late_.erase(it);
    ++sent;
  }
  if (sent == 0) return;
  {
    std::lock_guard<std::mutex> hold(mutex_);
    lateSent_ += sent;
  }
  progress_.notify_all();
}

}  // namespace emu
