// The emulated controller: sending cards with net ports, each port a chain of
// receiving cards with RAM, PSRAM and flash. It parses every request frame
// from the wire format (its own parser and CRC, not the library's), flags a
// malformed one as a test failure, delivers it to every card its address
// selects, and answers reads with a reply and writes with an acknowledgement
// when asked for one. Faults can be injected. It serves as an in-process
// TransferCallback and keeps a log of the frames it saw.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/emulator/EmulatedMemory.h"
#include "vantor/Vantor.h"

namespace emu {

// One request as it came off the wire.
struct ParsedFrame {
  std::vector<uint8_t> bytes;
  uint8_t objectByte = 0;
  int object = 0;     // bits 0-3
  int portGroup = 0;  // bits 4-6
  bool read = false;  // bit 7
  uint8_t senderByte = 0;
  uint8_t screenByte = 0;
  uint8_t cardAddress = 0;
  int sendingCard = 0;  // 15 = all
  int netPort = 0;      // wire net port, 63 = all
  int screen = 0;       // 63 = all
  uint8_t command = 0;
  int lengthField = 0;
  std::vector<uint8_t> fields;  // the bytes after the head, before the pad

  uint32_t FieldU16(size_t offset) const;
  uint32_t FieldU24(size_t offset) const;
};

struct ReceivingCard {
  uint8_t address = 0;
  uint8_t screen = 0;
  SparseMemory ram{0x10000, 0x00};
  SparseMemory psram{1u << 24, 0x00};
  NorFlash flash;
  // Reply data of "get product info".
  std::vector<uint8_t> productInfo = std::vector<uint8_t>(16, 0);
  int resets = 0;
  int addressGenerations = 0;
  int waveCodeEnds = 0;
};

struct NetPort {
  int number = 0;                   // as on the wire
  std::deque<ReceivingCard> chain;  // a deque: references stay valid as cards are added
};

struct SendingCard;
class EmulatedController;

// What a device sends back for one frame.
struct Answer {
  int result = 0;             // the transport's result; not 0 means no reply
  std::vector<uint8_t> data;  // reply data after the 17-byte head
  bool hasReply = false;      // a read was answered
};

// The behaviour of one sending-card type for frames to its own objects
// (1 FPGA, 2 MCU, 8 SoC). Types plug in here; without one, writes are taken
// and reads go unanswered.
class SendingCardBehaviour {
 public:
  virtual ~SendingCardBehaviour() = default;
  virtual Answer Handle(EmulatedController& controller, SendingCard& card,
                        const ParsedFrame& frame) = 0;
};

struct SendingCard {
  int index = 0;
  int type = 0;
  std::vector<uint8_t> productInfo;
  std::vector<uint8_t> mcuConfig;
  NorFlash flash;
  std::deque<NetPort> ports;
  std::shared_ptr<SendingCardBehaviour> behaviour;

  NetPort& Port(int number);
};

enum class Fault {
  NoAnswer,        // the device stays silent: the transport reports a time-out
  LateAnswer,      // silent now; the reply comes back as the answer to the next read
  BadCrc,          // the reply's CRC is wrong
  BadPreamble,     // the reply's first byte is wrong, its CRC right
  ShortReply,      // fewer bytes than asked: the transport reports a read error
  TransportError,  // the transport fails before the device sees the frame
  WriteFailure,    // the frame reaches the device, which does not apply it
};

// One frame seen by the transport.
struct LoggedFrame {
  ParsedFrame frame;
  int rxLength = 0;
  int kind = 0;
  int delayMs = 0;
  int result = 0;
  bool malformed = false;
};

class EmulatedController {
 public:
  // Result codes of the emulated transport.
  static constexpr int kNoAnswerCode = 1111;
  static constexpr int kReadErrorCode = 1110;
  static constexpr int kWriteErrorCode = 1109;

  EmulatedController() = default;
  EmulatedController(const EmulatedController&) = delete;
  EmulatedController& operator=(const EmulatedController&) = delete;

  // Topology. Sending cards are found by their index; ports by their wire number.
  SendingCard& AddSendingCard(int index, int type = 0);
  ReceivingCard& AddReceivingCard(int sendingCard, int netPort, uint8_t address,
                                  uint8_t screen = 0);
  SendingCard* FindSendingCard(int index);
  ReceivingCard* FindCard(int sendingCard, int netPort, uint8_t address);
  std::deque<SendingCard>& sendingCards() { return sendingCards_; }

  // Cards answer writes with the 22-byte acknowledgement while this is on.
  bool acknowledgeWrites = false;
  // A malformed request is a test failure unless a test turns this off.
  bool failOnMalformed = true;

  // The next matching frames (after skipping `skip` of them) get the fault,
  // `times` times; command -1 matches every command. code overrides the
  // transport result of TransportError.
  void InjectFault(Fault fault, int skip = 0, int times = 1, int command = -1, int code = 0);
  void ClearFaults() { faults_.clear(); }

  // The frames seen so far, in order.
  const std::vector<LoggedFrame>& log() const { return log_; }
  void ClearLog() { log_.clear(); }
  std::vector<const LoggedFrame*> FramesWithCommand(uint8_t command) const;

  // What a wire front end sends back for one request: the reply, the
  // acknowledgement when ackWrites (or acknowledgeWrites) says so, or
  // nothing; a reply held back by LateAnswer is marked late, the sender
  // delivers it after the transport has given up. A malformed request is
  // logged and, in a program, simply goes unanswered.
  struct WireAnswer {
    std::vector<uint8_t> bytes;
    bool late = false;
    bool malformed = false;
    std::string why;
  };
  WireAnswer Respond(const uint8_t* tx, int txLength, bool ackWrites);

  // The length of the frame starting at head when its first 17 bytes are
  // there; 0 while fewer are, -1 when head starts no frame.
  static int WireFrameLength(const uint8_t* head, size_t available);

  // The transport: one request, at most one reply.
  int Exchange(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength, int kind, int delayMs);
  static int Transfer(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength, int kind,
                      int delayMs, void* user);
  // Registers this controller as the library's transport with the mode byte.
  void Attach(CoreContext* ctx, uint8_t mode = 0);

  // The cards a frame's address selects, in topology order: sending card
  // (15 all), wire net port (63 all), screen (63 all), card (255 all). The
  // port group is recorded but selects nothing.
  std::vector<ReceivingCard*> Select(const ParsedFrame& frame);

 private:
  struct FaultRule {
    Fault fault;
    int skip;
    int times;
    int command;
    int code;
  };

  // A request's reply before faults shape it for one transport.
  struct Response {
    std::vector<uint8_t> reply;  // empty: the device sends nothing
    std::optional<Fault> fault;
    int result = 0;  // not 0: the transport fails with this code
    bool readReply = false;
    bool malformed = false;
    std::string why;
  };
  Response Handle(const uint8_t* tx, int txLength, const int* kind, bool ackWrites,
                  LoggedFrame& entry);

  std::optional<ParsedFrame> Parse(const uint8_t* tx, int txLength, std::string& why) const;
  std::optional<Fault> TakeFault(const ParsedFrame& frame, int& code);
  Answer Deliver(const ParsedFrame& frame, bool applyWrites);
  Answer ReceivingCardCommand(const ParsedFrame& frame, bool applyWrites);
  std::vector<uint8_t> BuildReply(const ParsedFrame& frame, const std::vector<uint8_t>& data) const;

  std::deque<SendingCard> sendingCards_;
  std::vector<FaultRule> faults_;
  std::vector<LoggedFrame> log_;
  std::deque<std::vector<uint8_t>> lateReplies_;
};

}  // namespace emu
