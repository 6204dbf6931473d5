// The exchange every device channel runs, written once: hold the channel's
// lock, check it is open, throw away stale input, write the frame, wait the
// delay, read the reply before a deadline, and leave zeros in every byte of
// the receive buffer the reply did not fill. A channel supplies only the
// steps and its own result codes.
#pragma once

#include <cstdint>
#include <mutex>

// The packet kind of a frame to a receiving card, and the gap such frames
// keep at least where the road asks for one.
inline constexpr int kReceivingCardKind = 3;
inline constexpr int kMinReceivingCardGapMs = 17;

// The result codes the channels answer (their messages are RyxCoreAPI's).
namespace linkcode {
inline constexpr int kBadParameter = 1101;
inline constexpr int kAckMismatch = 1106;
inline constexpr int kNoDevice = 1107;  // no USB device open, no serial port open
inline constexpr int kUsbWriteFailed = 1109;
inline constexpr int kUsbReadFailed = 1110;
inline constexpr int kSerialOpenFailed = 1112;
inline constexpr int kSerialConfigureFailed = 1113;
inline constexpr int kSerialWriteFailed = 1114;
// These two stay as the controller's table assigns them: a read that comes
// up short (a time-out too) is 1115, a failed read call 1116.
inline constexpr int kSerialReadShort = 1115;
inline constexpr int kSerialReadCallFailed = 1116;
// The partner devices' TCP connection: no connection within the time-out,
// and a wait that ended without the socket being connected.
inline constexpr int kSocketConnectFailed = 1117;
inline constexpr int kSocketStateError = 1118;
inline constexpr int kNotSent = 1119;
inline constexpr int kNoReply = 1120;
}  // namespace linkcode

// One frame to move and the reply to collect.
struct ExchangeRequest {
  const uint8_t* tx = nullptr;
  int txLength = 0;
  uint8_t* rx = nullptr;
  int rxLength = 0;
  int delayMs = 0;
  int timeoutMs = 300;  // already clamped to the allowed range

  bool writes() const { return tx && txLength > 0; }
  bool reads() const { return rx && rxLength > 0; }
};

class LinkChannel {
 public:
  virtual ~LinkChannel() = default;

  // One exchange; 0 or the channel's result code.
  int exchange(const ExchangeRequest& request);

 protected:
  // When a channel sleeps its delay: once the write succeeded (so the
  // following frame is held back), once a reply was accepted, or never.
  enum class DelayPoint { AfterWrite, AfterReply, None };

  // Runs f holding the channel's lock, for opening and closing, and for a
  // channel's own exchange that sets what its steps read first.
  template <typename F>
  decltype(auto) locked(F&& f) {
    std::lock_guard<std::mutex> hold(lock);
    return f();
  }
  // The exchange's steps, with the lock already held.
  int exchangeLocked(const ExchangeRequest& request);

  // 0 when the channel can carry the request, else the code to return.
  virtual int prepare(const ExchangeRequest& request) = 0;
  virtual void discardStaleInput() = 0;
  virtual int writeFrame(const ExchangeRequest& request) = 0;
  // Collects the reply (when there is one to collect); 0 or a code.
  virtual int readReply(const ExchangeRequest& request) = 0;
  virtual DelayPoint delayPoint(const ExchangeRequest& request) const = 0;

 private:
  std::mutex lock;
};
