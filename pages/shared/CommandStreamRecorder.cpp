/*
 * Captures the frames a service sends and stores them as records in a file. exportCommandStream
 * opens the recorder, binds it to the link, lets the service send, and commits only if neither the
 * send nor a record failed. The link's callback is recordPacket, which passes the frame to the
 * recorder given as user data. The first error is kept and blocks later records, so a stream with
 * a gap is never committed.
 */
#include "pages/shared/CommandStreamRecorder.h"

#include <new>

#include "app/corelink/DataInteractionService.h"
#include "app/corelink/ISendable.h"

namespace {

void putU16(QByteArray& out, int at, uint16_t value) {
  out[at] = static_cast<char>(value & 0xFF);
  out[at + 1] = static_cast<char>(value >> 8);
}

}  // namespace

// A 3-byte frame gives 9 bytes: three 16-bit fields, low byte first, then the frame.
QByteArray encodeUDiskPacketRecord(uint16_t counter, uint16_t kind, const uint8_t* frame,
                                   int length) {
  QByteArray out(6 + length, '\0');
  putU16(out, 0, counter);
  putU16(out, 2, kind);
  putU16(out, 4, static_cast<uint16_t>(length & kMaxRecordedFrame));
  if (length > 0) std::copy(frame, frame + length, out.begin() + 6);
  return out;
}

CommandStreamRecorder::CommandStreamRecorder(const QString& path) : file(path) {}

bool CommandStreamRecorder::open() {
  // Unbuffered, so that a failing write shows at the record that met it.
  return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

int CommandStreamRecorder::recordPacket(const uint8_t* tx, int txLength, uint8_t*, int rxLength,
                                        int kind, int, void* user) {
  if (!user) return 0;
  return static_cast<CommandStreamRecorder*>(user)->record(tx, txLength, rxLength, kind);
}

int CommandStreamRecorder::record(const uint8_t* tx, int txLength, int rxLength, int kind) {
  // A request that waits for a reply is no part of the stream.
  if (rxLength != 0) return 0;
  if (error != 0) return error;
  if (txLength < 0 || txLength > kMaxRecordedFrame || (txLength > 0 && !tx)) {
    error = kFrameTooLong;
    return error;
  }
  QByteArray bytes;
  // Turns a failed allocation into a code, so that this exception does not pass through the caller
  // of the callback.
  try {
    // The stored counter wraps to 0 after 65535, while packetCount() goes on counting.
    bytes = encodeUDiskPacketRecord(static_cast<uint16_t>(counter), static_cast<uint16_t>(kind), tx,
                                    txLength);
  } catch (const std::bad_alloc&) {
    error = kNoBuffer;
    return error;
  }
  // A partial write counts as a failure too.
  if (file.write(bytes) != bytes.size()) {
    error = kWriteFailed;
    return error;
  }
  ++counter;
  return 0;
}

bool CommandStreamRecorder::commit() {
  if (error != 0) {
    // Makes QSaveFile drop its temporary file instead of replacing the target.
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    error = kWriteFailed;
    return false;
  }
  return true;
}

RecorderBinding::RecorderBinding(DataInteractionService& link, CommandStreamRecorder& recorder)
    : link(link) {
  link.getConfCallback(&savedCallback, &savedUser, &savedMode);
  link.setConfCallback(&CommandStreamRecorder::recordPacket, &recorder,
                       savedMode | DataInteractionService::kSendOnlyBit);
}

RecorderBinding::~RecorderBinding() {
  link.setConfCallback(savedCallback, savedUser,
                       static_cast<uint8_t>(savedMode & ~DataInteractionService::kSendOnlyBit));
}

std::optional<int> exportCommandStream(DataInteractionService& link, const QString& path,
                                       ISendable& service) {
  CommandStreamRecorder recorder(path);
  if (!recorder.open()) return std::nullopt;
  int result = 0;
  {
    // The inner scope ends the binding before the commit, so the transport is already back when
    // the file is finished.
    const RecorderBinding binding(link, recorder);
    result = service.send({});
  }
  int code = result != 0 ? result : recorder.firstError();
  if (code == 0 && !recorder.commit()) code = recorder.firstError();
  return code;
}
