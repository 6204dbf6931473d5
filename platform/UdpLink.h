// One UDP socket connected to the configured peer: the kernel then drops
// datagrams from every other sender, so no host on the network can slip in
// a reply or an acknowledgement. Not thread-safe: the transport serialises
// every call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class UdpLink {
 public:
  UdpLink() = default;
  ~UdpLink() { close(); }
  UdpLink(const UdpLink&) = delete;
  UdpLink& operator=(const UdpLink&) = delete;

  // Points the socket at ip:port (IPv4 text), reusing it while the peer is
  // the same. False for an address that is no IPv4 text or a failed socket.
  bool connectTo(const std::string& ip, int port);
  void close();
  // Discards every datagram already queued.
  void discardPending();
  // Sends one datagram; returns the bytes sent, -1 on failure.
  int send(const uint8_t* data, int length);
  // Waits up to timeoutMs for one datagram and returns it whole; false when
  // none came.
  bool receive(std::vector<uint8_t>& datagram, int timeoutMs);

 private:
  int fd = -1;
  std::string peerIp;
  int peerPort = -1;
};
