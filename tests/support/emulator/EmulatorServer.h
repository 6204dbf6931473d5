// The emulated controller on the wire: it answers frames on a loopback UDP
// port (one datagram, one reply), on a loopback TCP port (frames one after
// another on a connection that stays open, each answered by its reply or the
// acknowledgement, as partner devices serve them) and on a pseudo-terminal
// for the serial road. A reply held back by LateAnswer goes out lateMs after
// its request, when the sender has given up on it. One thread serves all
// three; the controller is touched only under the server's lock.
#pragma once

#include <netinet/in.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/emulator/EmulatedController.h"

namespace emu {

// 127.0.0.1:port.
sockaddr_in LoopbackAddress(uint16_t port);

class EmulatorServer {
 public:
  struct Options {
    bool udp = true;
    bool tcp = true;
    bool pty = true;
    uint16_t udpPort = 0;  // 0: a free port
    uint16_t tcpPort = 0;
    int lateMs = 400;      // past the transport's smallest time-out of 300 ms
    bool verbose = false;  // one line per request on standard error
  };

  EmulatorServer(EmulatedController& controller, Options options);
  ~EmulatorServer();
  EmulatorServer(const EmulatorServer&) = delete;
  EmulatorServer& operator=(const EmulatorServer&) = delete;

  // Opens the ports and starts serving; false with a reason when one fails.
  bool Start(std::string& error);
  void Stop();

  uint16_t UdpPort() const { return udpPort_; }
  uint16_t TcpPort() const { return tcpPort_; }
  // The pseudo-terminal's device path, which a serial link opens.
  const std::string& PtyPath() const { return ptyPath_; }

  // Runs f on the controller while no request is being served.
  template <typename F>
  decltype(auto) WithController(F&& f) {
    std::lock_guard<std::mutex> hold(mutex_);
    return f(controller_);
  }

  // Waits until count late replies have gone out in all; the bound only
  // keeps a broken test from hanging. False when it ran out.
  bool WaitForLateReplies(int count, int boundMs = 10000);
  // Waits until count requests have been answered (or left unanswered).
  bool WaitForRequests(int count, int boundMs = 10000);

 private:
  enum class Road { Udp, Stream };
  struct LateReply {
    std::chrono::steady_clock::time_point due;
    Road road;
    int fd;
    sockaddr_in peer;
    std::vector<uint8_t> bytes;
  };
  struct Stream {
    int fd;
    bool acknowledges;  // TCP always; the terminal when the controller does
    std::vector<uint8_t> buffer;
  };

  void Run();
  void ServeDatagram();
  void AcceptConnection();
  // False when the stream has closed.
  bool ServeStream(Stream& stream);
  void Answer(Road road, int fd, const sockaddr_in* peer, const uint8_t* frame, int length,
              bool acknowledges);
  void Send(Road road, int fd, const sockaddr_in* peer, const std::vector<uint8_t>& bytes);
  void SendDueLateReplies();
  int PollTimeoutMs() const;

  EmulatedController& controller_;
  Options options_;
  std::mutex mutex_;
  std::condition_variable progress_;
  int lateSent_ = 0;
  int requests_ = 0;

  int wake_[2] = {-1, -1};
  int udp_ = -1;
  int listen_ = -1;
  int ptyMaster_ = -1;
  int ptyHold_ = -1;  // keeps the terminal up while no link has it open
  uint16_t udpPort_ = 0;
  uint16_t tcpPort_ = 0;
  std::string ptyPath_;
  std::vector<Stream> streams_;
  std::vector<LateReply> late_;
  std::thread thread_;
};

}  // namespace emu
