/*
 * Emulates a controller at the level of wire frames, so a test can drive the library without
 * hardware. Both entry points, Exchange for the library's callback and Respond for a wire front
 * end, pass a request to Handle, which parses it, takes an injected fault, delivers it to the
 * cards and builds the reply. They then let the fault shape that reply and append one entry to the
 * log. Card memories, fault rules, the log and held-back replies persist between requests, so the
 * order of requests matters.
 */
#include "tests/support/emulator/EmulatedController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "tests/support/emulator/EmulatorCommands.h"
#include "tests/support/emulator/EmulatorCrc.h"

namespace emu {

namespace {

// Bytes a command carries after the head, given its length field: two
// commands carry one byte more than they say.
int CarriedBytes(uint8_t command, int lengthField) {
  // The command byte alone decides, whatever the object. A PSRAM read has five field bytes
  // (address 3, size 2) and so a length field of 4.
  return (command == kPsramRead || command == kUpgradeControl) ? lengthField + 1 : lengthField;
}

// The field bytes a receiving-card command must carry; empty when they fit.
std::string CheckFields(const ParsedFrame& f) {
  // ReceivingCardCommand relies on these counts: it subtracts 2 or 3 from the field size to get
  // the data length of a write, which would wrap around on shorter fields.
  const size_t n = f.fields.size();
  auto need = [&](size_t expected) -> std::string {
    return n == expected ? std::string()
                         : "command " + std::to_string(f.command) + " carries " +
                               std::to_string(n) + " bytes, expected " + std::to_string(expected);
  };
  switch (f.command) {
    case kReset:
    case kProtectOn:
    case kProtectOff:
    case kWaveCodeEnd:
      return need(0);
    case kGenAddr:
    case kProductInfo:
      return need(2);
    case kRamRead:
      return need(4);
    case kEraseBlock:
    case kEraseSector:
      return need(3);
    case kFlashRead:
    case kPsramRead:
      return need(5);
    case kRamWrite:
      return n >= 2 ? std::string() : need(2);
    case kPsramWrite:
      return n >= 3 ? std::string() : need(3);
    case kFlashWrite:
      return (n == 3 + 256 || n == 3 + 1024)
                 ? std::string()
                 : "flash write of " + std::to_string(n - 3) + " data bytes is not a full chunk";
    // Commands not listed pass with fields of any length.
    default:
      return {};
  }
}

}  // namespace

// Little-endian: the bytes 34 12 give 0x1234. An offset that runs past the fields gives 0 instead
// of reading beyond them.
uint32_t ParsedFrame::FieldU16(size_t offset) const {
  return offset + 2 <= fields.size() ? fields[offset] | fields[offset + 1] << 8 : 0;
}

uint32_t ParsedFrame::FieldU24(size_t offset) const {
  return offset + 3 <= fields.size()
             ? fields[offset] | fields[offset + 1] << 8 | fields[offset + 2] << 16
             : 0;
}

// Creates the port on first use, so a pure look-up such as FindCard walks the ports itself. The
// deque keeps earlier references valid when a port is added.
NetPort& SendingCard::Port(int number) {
  for (NetPort& p : ports) {
    if (p.number == number) return p;
  }
  ports.push_back(NetPort{number, {}});
  return ports.back();
}

// Adding an index that exists changes only the type; its ports, cards and memories stay.
SendingCard& EmulatedController::AddSendingCard(int index, int type) {
  if (SendingCard* existing = FindSendingCard(index)) {
    existing->type = type;
    return *existing;
  }
  sendingCards_.emplace_back();
  sendingCards_.back().index = index;
  sendingCards_.back().type = type;
  return sendingCards_.back();
}

// Creates the sending card and the port when they do not exist yet. Addresses are not checked for
// duplicates: of two equal ones in a chain FindCard gives the first, while Select gives both.
ReceivingCard& EmulatedController::AddReceivingCard(int sendingCard, int netPort, uint8_t address,
                                                    uint8_t screen) {
  SendingCard* sc = FindSendingCard(sendingCard);
  if (!sc) sc = &AddSendingCard(sendingCard);
  NetPort& port = sc->Port(netPort);
  port.chain.emplace_back();
  port.chain.back().address = address;
  port.chain.back().screen = screen;
  return port.chain.back();
}

SendingCard* EmulatedController::FindSendingCard(int index) {
  for (SendingCard& sc : sendingCards_) {
    if (sc.index == index) return &sc;
  }
  return nullptr;
}

ReceivingCard* EmulatedController::FindCard(int sendingCard, int netPort, uint8_t address) {
  SendingCard* sc = FindSendingCard(sendingCard);
  if (!sc) return nullptr;
  for (NetPort& p : sc->ports) {
    if (p.number != netPort) continue;
    for (ReceivingCard& c : p.chain) {
      if (c.address == address) return &c;
    }
  }
  return nullptr;
}

// Rules are kept in the order of injection, and TakeFault tries them in that order.
void EmulatedController::InjectFault(Fault fault, int skip, int times, int command, int code) {
  faults_.push_back(FaultRule{fault, skip, times, command, code});
}

// The pointers refer to entries of the log itself, so use them before another frame is logged or
// the log is cleared. Malformed frames are left out, since their command may not have been parsed.
std::vector<const LoggedFrame*> EmulatedController::FramesWithCommand(uint8_t command) const {
  std::vector<const LoggedFrame*> out;
  for (const LoggedFrame& f : log_) {
    if (!f.malformed && f.frame.command == command) out.push_back(&f);
  }
  return out;
}

std::optional<ParsedFrame> EmulatedController::Parse(const uint8_t* tx, int txLength,
                                                     std::string& why) const {
  // 22 bytes is a frame without fields: head 17, pad 1, CRC 4. The check also keeps the fixed head
  // offsets and the CRC length below within the buffer.
  if (!tx || txLength < 22 || txLength > 1280) {
    why = "frame length " + std::to_string(txLength) + " outside 22..1280";
    return std::nullopt;
  }
  for (int i = 0; i < 7; ++i) {
    if (tx[i] != 0x55) {
      why = "preamble byte " + std::to_string(i) + " is not 0x55";
      return std::nullopt;
    }
  }
  if (tx[7] != 0xD5 || tx[8] != 0x55 || tx[9] != 0xAA) {
    why = "start or sync bytes wrong";
    return std::nullopt;
  }
  const size_t n = static_cast<size_t>(txLength);
  // The CRC is stored low byte first in the last four bytes. It covers n - 12 bytes: all but the 8
  // before the sync bytes and the 4 of the CRC itself, so the pad is included.
  const uint32_t crc = tx[n - 4] | tx[n - 3] << 8 | tx[n - 2] << 16 | uint32_t(tx[n - 1]) << 24;
  if (crc != Crc32(tx + 8, n - 12)) {
    why = "CRC-32 of bytes 8 to the pad is wrong";
    return std::nullopt;
  }
  ParsedFrame f;
  f.bytes.assign(tx, tx + n);
  f.objectByte = tx[10];
  f.object = tx[10] & 0x0F;
  f.portGroup = (tx[10] >> 4) & 7;
  f.read = tx[10] & 0x80;
  f.senderByte = tx[11];
  f.screenByte = tx[12];
  f.cardAddress = tx[13];
  f.sendingCard = tx[11] & 0x0F;
  // The port number is split over two bytes: its low four bits are the high half of byte 11, its
  // upper two the top bits of byte 12. With 0x21 and 0x45 this gives sending card 1, net port 1 *
  // 16 + 2 = 18 and screen 5.
  f.netPort = (tx[12] >> 6) << 4 | tx[11] >> 4;
  f.screen = tx[12] & 0x3F;
  f.command = tx[14];
  f.lengthField = tx[15] | tx[16] << 8;
  const size_t carried = static_cast<size_t>(CarriedBytes(f.command, f.lengthField));
  // The pad makes the part before the CRC even: no field bytes need one pad byte (17 + 1), five
  // need none (22).
  const size_t pad = (17 + carried) & 1;
  // Must hold before the pad and the fields are read, as the length field comes from the sender
  // and could point past the frame.
  if (17 + carried + pad + 4 != n) {
    why = "length field " + std::to_string(f.lengthField) + " does not match a frame of " +
          std::to_string(n) + " bytes";
    return std::nullopt;
  }
  if (pad && tx[17 + carried] != 0) {
    why = "pad byte is not 0";
    return std::nullopt;
  }
  f.fields.assign(tx + 17, tx + 17 + carried);
  // Only receiving-card commands have known field sizes here; frames to other objects go to the
  // sending card's behaviour with their fields unchecked.
  if (f.object == 3 || f.object == 4) {
    why = CheckFields(f);
    if (!why.empty()) return std::nullopt;
  }
  return f;
}

// At most one fault is taken per frame. Each matching rule that still has frames to skip counts
// this one and lets later rules try; rules after the one that fires do not see the frame. With
// skip 2 and times 1, the third matching frame gets the fault.
std::optional<Fault> EmulatedController::TakeFault(const ParsedFrame& frame, int& code) {
  for (auto it = faults_.begin(); it != faults_.end(); ++it) {
    if (it->command >= 0 && it->command != frame.command) continue;
    if (it->skip > 0) {
      --it->skip;
      continue;
    }
    const Fault fault = it->fault;
    code = it->code;
    // Fault and code are copied out first because erasing destroys the rule. A rule fires at least
    // once, even with times 0.
    if (--it->times <= 0) faults_.erase(it);
    return fault;
  }
  return std::nullopt;
}

// The pointers lead into the cards themselves, so writes through them change the emulated state.
// An address that matches nothing gives an empty list, which is not an error.
std::vector<ReceivingCard*> EmulatedController::Select(const ParsedFrame& f) {
  std::vector<ReceivingCard*> out;
  for (SendingCard& sc : sendingCards_) {
    if (f.sendingCard != 0x0F && sc.index != f.sendingCard) continue;
    for (NetPort& port : sc.ports) {
      if (f.netPort != 63 && port.number != f.netPort) continue;
      for (ReceivingCard& card : port.chain) {
        if (f.screen != 0x3F && card.screen != f.screen) continue;
        if (f.cardAddress != 0xFF && card.address != f.cardAddress) continue;
        out.push_back(&card);
      }
    }
  }
  return out;
}

Answer EmulatedController::ReceivingCardCommand(const ParsedFrame& f, bool applyWrites) {
  Answer a;
  const std::vector<ReceivingCard*> cards = Select(f);
  const std::vector<uint8_t>& d = f.fields;
  // One request gets one reply: when the address selects several cards, the first in topology
  // order answers. When it selects none there is no reply, which Exchange reports as a time-out.
  auto answerRead = [&](auto&& readFrom, size_t size) {
    if (cards.empty()) return;
    a.data = readFrom(*cards.front(), size);
    a.hasReply = true;
  };
  switch (f.command) {
    case kProductInfo:
      answerRead(
          [](ReceivingCard& c, size_t size) {
            std::vector<uint8_t> v = c.productInfo;
            // The requested size rules: 16 stored bytes asked for as 32 are followed by 16 zeros,
            // and a smaller request cuts them off.
            v.resize(size, 0);
            return v;
          },
          f.FieldU16(0));
      return a;
    case kRamRead:
      answerRead([&](ReceivingCard& c, size_t size) { return c.ram.Read(f.FieldU16(0), size); },
                 f.FieldU16(2));
      return a;
    case kFlashRead:
      answerRead([&](ReceivingCard& c, size_t size) { return c.flash.Read(f.FieldU24(0), size); },
                 f.FieldU16(3));
      return a;
    case kPsramRead:
      answerRead([&](ReceivingCard& c, size_t size) { return c.psram.Read(f.FieldU24(0), size); },
                 f.FieldU16(3));
      return a;
    default:
      break;
  }
  // Reads have returned by now, so this holds back just the commands that change a card.
  if (!applyWrites) return a;
  // Unlike a read, a write reaches every selected card.
  for (ReceivingCard* c : cards) {
    switch (f.command) {
      case kReset:
        ++c->resets;
        break;
      case kGenAddr:
        ++c->addressGenerations;
        break;
      case kRamWrite:
        c->ram.Write(f.FieldU16(0), d.data() + 2, d.size() - 2);
        break;
      case kPsramWrite:
        c->psram.Write(f.FieldU24(0), d.data() + 3, d.size() - 3);
        break;
      case kFlashWrite:
        // Whether a protected flash ignored this is not reported back; it shows in the flash's own
        // counters.
        c->flash.Program(f.FieldU24(0), d.data() + 3, d.size() - 3);
        break;
      case kEraseBlock:
        c->flash.EraseBlock(f.FieldU24(0));
        break;
      case kEraseSector:
        c->flash.EraseSector(f.FieldU24(0));
        break;
      case kProtectOn:
        c->flash.SetWriteProtected(true);
        break;
      case kProtectOff:
        c->flash.SetWriteProtected(false);
        break;
      case kWaveCodeEnd:
        ++c->waveCodeEnds;
        break;
      default:
        break;
    }
  }
  return a;
}

// Sending-card frames go to the first addressed card that has a behaviour, even when the address
// means all cards; cards without one are passed over. With applyWrites off no behaviour is called,
// so an empty answer comes back.
Answer EmulatedController::Deliver(const ParsedFrame& f, bool applyWrites) {
  if (f.object == 3 || f.object == 4) return ReceivingCardCommand(f, applyWrites);
  if (f.object == 1 || f.object == 2 || f.object == 8) {
    for (SendingCard& sc : sendingCards_) {
      if (f.sendingCard != 0x0F && sc.index != f.sendingCard) continue;
      if (sc.behaviour && applyWrites) return sc.behaviour->Handle(*this, sc, f);
    }
  }
  return {};
}

// The reply echoes the request's address bytes and command, but its length field is the size of
// the data, without the one-less rule that some requests follow.
std::vector<uint8_t> EmulatedController::BuildReply(const ParsedFrame& f,
                                                    const std::vector<uint8_t>& data) const {
  const uint8_t header[9] = {0x55,
                             0xAA,
                             f.objectByte,
                             f.senderByte,
                             f.screenByte,
                             f.cardAddress,
                             f.command,
                             static_cast<uint8_t>(data.size()),
                             static_cast<uint8_t>(data.size() >> 8)};
  return MakeReply(header, data.data(), data.size());
}

int EmulatedController::WireFrameLength(const uint8_t* head, size_t available) {
  static constexpr uint8_t kStart[10] = {0x55, 0x55, 0x55, 0x55, 0x55,
                                         0x55, 0x55, 0xD5, 0x55, 0xAA};
  // Compares what has arrived so far, so a stream that is out of step is noticed at its first
  // wrong byte, before a whole head is there.
  for (size_t i = 0; i < std::min(available, sizeof kStart); ++i) {
    if (head[i] != kStart[i]) return -1;
  }
  if (available < 17) return 0;
  const int carried = CarriedBytes(head[14], head[15] | head[16] << 8);
  // The same sum that Parse checks: a length field of 2 gives 17 + 2 + 1 + 4 = 24 for a command
  // that carries what it says.
  return 17 + carried + ((17 + carried) & 1) + 4;
}

EmulatedController::Response EmulatedController::Handle(const uint8_t* tx, int txLength,
                                                        const int* kind, bool ackWrites,
                                                        LoggedFrame& entry) {
  Response r;
  std::optional<ParsedFrame> parsed = Parse(tx, txLength, r.why);
  if (!parsed) {
    // Keeps the raw bytes for the log, since no parsed frame exists.
    if (tx && txLength > 0) entry.frame.bytes.assign(tx, tx + txLength);
    r.malformed = true;
    return r;
  }
  entry.frame = *parsed;
  const ParsedFrame& f = entry.frame;
  // Exchange passes the caller's kind for this check; Respond has none and passes null. The parsed
  // frame is already in the log entry if the check fails.
  if (kind && *kind != f.object) {
    r.malformed = true;
    r.why = "kind " + std::to_string(*kind) + " is not the object";
    return r;
  }
  int code = 0;
  // Taken after parsing, so a malformed frame uses up neither a skip nor a fault.
  r.fault = TakeFault(f, code);
  // Returns before Deliver, so the cards stay untouched.
  if (r.fault == Fault::TransportError) {
    r.result = code ? code : kWriteErrorCode;
    return r;
  }
  const Answer answer = Deliver(f, r.fault != Fault::WriteFailure);
  if (r.fault == Fault::WriteFailure) {
    r.result = kWriteErrorCode;
    return r;
  }
  if (answer.result) {
    r.result = answer.result;
    return r;
  }
  r.readReply = answer.hasReply;
  if (answer.hasReply) {
    r.reply = BuildReply(f, answer.data);
  } else if ((ackWrites || acknowledgeWrites) && !f.read) {
    r.reply = MakeAck();
  }
  return r;
}

EmulatedController::WireAnswer EmulatedController::Respond(const uint8_t* tx, int txLength,
                                                           bool ackWrites) {
  LoggedFrame entry;
  entry.rxLength = -1;  // a wire front end does not know what the sender expects
  Response r = Handle(tx, txLength, nullptr, ackWrites, entry);
  entry.kind = entry.frame.object;
  WireAnswer w;
  w.malformed = entry.malformed = r.malformed;
  w.why = r.why;
  // Faults shape a reply only if there is one; a fault taken by a silent write is used up without
  // a visible effect here.
  if (!r.malformed && r.result == 0 && r.fault != Fault::NoAnswer && !r.reply.empty()) {
    if (r.fault == Fault::BadCrc) r.reply.back() ^= 0xFF;
    if (r.fault == Fault::BadPreamble) r.reply[0] = 0x54;
    if (r.fault == Fault::ShortReply) r.reply.pop_back();
    w.late = r.fault == Fault::LateAnswer;
    w.bytes = std::move(r.reply);
  }
  // A late reply counts as sent and is logged with 0; a write without an acknowledgement is logged
  // as unanswered.
  entry.result = w.bytes.empty() ? kNoAnswerCode : 0;
  log_.push_back(std::move(entry));
  return w;
}

int EmulatedController::Exchange(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength,
                                 int kind, int delayMs) {
  LoggedFrame entry;
  entry.rxLength = rxLength;
  entry.kind = kind;
  entry.delayMs = delayMs;
  // Every path out of Exchange ends here once, so each request gets exactly one log entry. The
  // entry is moved away and must not be used afterwards.
  auto finish = [&](int result) {
    entry.result = result;
    log_.push_back(std::move(entry));
    return result;
  };
  auto malformed = [&](const std::string& why) {
    entry.malformed = true;
    if (failOnMalformed) ADD_FAILURE() << "emulated controller: malformed request: " << why;
    return finish(kNoAnswerCode);
  };

  Response r = Handle(tx, txLength, &kind, false, entry);
  if (r.malformed) return malformed(r.why);
  if (r.result) return finish(r.result);
  // The caller wants no reply: an acknowledgement is dropped, but a reply with read data means the
  // request was built wrongly.
  if (rxLength <= 0) {
    if (r.readReply) return malformed("a read request that expects no reply");
    return finish(0);
  }
  std::vector<uint8_t> reply = std::move(r.reply);
  if (reply.empty() || r.fault == Fault::NoAnswer) return finish(kNoAnswerCode);
  if (r.fault == Fault::LateAnswer) {
    // Held back before the length check, so its size may differ from what the next read expects.
    lateReplies_.push_back(std::move(reply));
    return finish(kNoAnswerCode);
  }
  // Also guards the copies below: from here on the reply is exactly as long as the caller's
  // buffer.
  if (static_cast<int>(reply.size()) != rxLength) {
    return malformed("expects a reply of " + std::to_string(rxLength) +
                     " bytes, the device sends " + std::to_string(reply.size()));
  }
  // A reply left over from a timed-out request arrives first.
  if (!lateReplies_.empty() && static_cast<int>(lateReplies_.front().size()) == rxLength) {
    // The current reply joins the queue and the oldest is handed out, so replies stay one behind
    // while lengths match: after a late A, the read for B gets A and the read for C gets B. Only
    // the front is examined, so one of another length waits there.
    lateReplies_.push_back(std::move(reply));
    reply = std::move(lateReplies_.front());
    lateReplies_.pop_front();
  }
  // Applied after the swap, so the damage lands on the reply that is actually handed out.
  if (r.fault == Fault::BadCrc) reply.back() ^= 0xFF;
  if (r.fault == Fault::BadPreamble) reply[0] = 0x54;
  if (r.fault == Fault::ShortReply) {
    // The last byte of rx keeps its old content.
    std::memcpy(rx, reply.data(), reply.size() - 1);
    return finish(kReadErrorCode);
  }
  std::memcpy(rx, reply.data(), reply.size());
  return finish(0);
}

int EmulatedController::Transfer(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength,
                                 int kind, int delayMs, void* user) {
  return static_cast<EmulatedController*>(user)->Exchange(tx, txLength, rx, rxLength, kind,
                                                          delayMs);
}

void EmulatedController::Attach(CoreContext* ctx, uint8_t mode) {
  // The library gets this object's address as user data and Transfer casts it back, so the
  // controller must outlive every transfer made through ctx.
  Vantor_SetConfCallback(ctx, &EmulatedController::Transfer, this, mode);
}

}  // namespace emu
