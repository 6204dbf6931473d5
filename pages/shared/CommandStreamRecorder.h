// The command-stream export: every frame the core library would put on the
// wire, written to a file for offline loading instead. One record a frame,
// no header: a 16-bit packet counter from 0, the 16-bit packet kind, the
// 16-bit frame length and the frame bytes, all little endian.
//
// The recorder takes the transport's place only inside a RecorderBinding,
// which puts the saved binding back on every way out, so that no later
// device command can end up writing into a file.
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <cstdint>
#include <optional>

#include "vantor/Vantor.h"

class DataInteractionService;
class ISendable;

// The longest frame a record can carry: its length field has 15 bits.
inline constexpr int kMaxRecordedFrame = 0x7FFF;

// One export record. The caller keeps length within kMaxRecordedFrame.
QByteArray encodeUDiskPacketRecord(uint16_t counter, uint16_t kind, const uint8_t* frame,
                                   int length);

class CommandStreamRecorder {
 public:
  // Result codes of a record that could not be written.
  static constexpr int kWriteFailed = 5;
  static constexpr int kFrameTooLong = 1101;
  static constexpr int kNoBuffer = 1102;

  explicit CommandStreamRecorder(const QString& path);
  CommandStreamRecorder(const CommandStreamRecorder&) = delete;
  CommandStreamRecorder& operator=(const CommandStreamRecorder&) = delete;

  // Opens a new file beside the target; the target itself changes only on
  // commit.
  bool open();
  // The TransferCallback of the export, with the recorder as user data.
  static int recordPacket(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength, int kind,
                          int delayMs, void* user);
  int record(const uint8_t* tx, int txLength, int rxLength, int kind);
  // Replaces the target with what was written, but only when every record
  // was written; false otherwise (the target stays as it was).
  bool commit();

  // The first failure met (0 for none); the core ignores what the callback
  // returns in send-only mode, so the export asks here.
  int firstError() const { return error; }
  uint32_t packetCount() const { return counter; }

 private:
  QSaveFile file;
  uint32_t counter = 0;
  int error = 0;
};

// RAII swap of the core's transport: saves the current registration,
// installs the recorder with the send-only bit set, and on destruction
// (however the scope exits) restores the saved registration without that
// bit.
class RecorderBinding {
 public:
  RecorderBinding(DataInteractionService& link, CommandStreamRecorder& recorder);
  ~RecorderBinding();
  RecorderBinding(const RecorderBinding&) = delete;
  RecorderBinding& operator=(const RecorderBinding&) = delete;

 private:
  DataInteractionService& link;
  TransferCallback savedCallback = nullptr;
  void* savedUser = nullptr;
  uint8_t savedMode = 0;
};

// One whole export: the recorder bound through a RecorderBinding while
// `service` sends, synchronously on the calling thread (no job may run
// while the recorder stands in for the transport). Empty when the file
// could not be opened, the transport then untouched; otherwise 0 for a
// committed file, or the send's code, else the recorder's first error, with
// the target left as it was.
std::optional<int> exportCommandStream(DataInteractionService& link, const QString& path,
                                       ISendable& service);
