/*
 * Exchanges datagrams with one peer over a connected, non-blocking IPv4 socket. connectTo must
 * succeed before anything moves: until then, and after close, fd is -1 and the other calls fail or
 * do nothing at once. A caller that wants a fresh answer drains the queue with discardPending,
 * sends, then waits in receive. A refusal by the peer surfaces as ECONNREFUSED on a later call, so
 * draining and receiving both carry on past it.
 */
#include "platform/UdpLink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

bool UdpLink::connectTo(const std::string& ip, int port) {
  if (fd >= 0 && ip == peerIp && port == peerPort) return true;
  close();
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  // The range check precedes the cast to uint16_t, which would turn 65537 into port 1. A rejected
  // address leaves the link closed, not on its old peer.
  if (port <= 0 || port > 65535 || inet_pton(AF_INET, ip.c_str(), &peer.sin_addr) != 1) {
    return false;
  }
  peer.sin_port = htons(static_cast<uint16_t>(port));
  const int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (s < 0) return false;
  if (::connect(s, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
    ::close(s);
    return false;
  }
  fd = s;
  peerIp = ip;
  peerPort = port;
  return true;
}

void UdpLink::close() {
  if (fd >= 0) ::close(fd);
  fd = -1;
  peerIp.clear();
  peerPort = -1;
}

void UdpLink::discardPending() {
  if (fd < 0) return;
  // A longer datagram is cut and its rest dropped, so each successful recv removes exactly one.
  uint8_t scratch[2048];
  for (;;) {
    const ssize_t n = recv(fd, scratch, sizeof scratch, MSG_DONTWAIT);
    // A refused earlier datagram reports itself once; go on draining.
    if (n < 0 && errno != ECONNREFUSED) break;
  }
}

int UdpLink::send(const uint8_t* data, int length) {
  if (fd < 0) return -1;
  const ssize_t n = ::send(fd, data, static_cast<size_t>(length), 0);
  return n < 0 ? -1 : static_cast<int>(n);
}

bool UdpLink::receive(std::vector<uint8_t>& datagram, int timeoutMs) {
  using SteadyClock = std::chrono::steady_clock;
  // Fixed once, so retries share one budget: 30 ms into a 100 ms wait, poll gets at most 70.
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
  while (fd >= 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now())
            .count();
    if (left <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left));
    if (ready == 0) return false;
    if (ready < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // The size of the next datagram, then the datagram itself.
    const ssize_t size = recv(fd, nullptr, 0, MSG_PEEK | MSG_TRUNC | MSG_DONTWAIT);
    if (size < 0) {
      // An unreachable peer answers with an error, not a reply: keep waiting.
      if (errno == ECONNREFUSED || errno == EAGAIN || errno == EINTR) continue;
      return false;
    }
    datagram.resize(static_cast<size_t>(size));
    const ssize_t n = recv(fd, datagram.data(), datagram.size(), MSG_DONTWAIT);
    if (n < 0) continue;
    datagram.resize(static_cast<size_t>(n));
    return true;
  }
  return false;
}
