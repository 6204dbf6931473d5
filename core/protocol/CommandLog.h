// Human-readable trace of traffic: every frame accepted by the transport
// and every reply that validated is decoded field by field into a text
// block, written to a per-day file (UTF-16LE without BOM), stdout, or both.
#pragma once

#include <cstdint>
#include <string>

// Longest log file path accepted; the folder is bounded by kMaxLogDirLength.
inline constexpr size_t kCmdLogMaxPath = 259;
// Size of one text block in characters. Pieces are added whole: one that
// would overflow what is left is dropped, so a block never ends mid-field.
inline constexpr size_t kCmdLogBlockCapacity = 16384;

struct CmdLogSettings {
  std::string folder;    // UTF-8
  std::string filePath;  // "<folder>/Vantor_cmd_log_YYYY_MM_DD.txt"; empty: no file
  int toFile = 0;
  int toConsole = 0;
  int time = 0;
  int pktCounter = 0;
  int sent = 0;
  int received = 0;
};

const CmdLogSettings& CmdLog();

// Configures the log. With a folder (not empty, at most 259 characters) and
// toFile set: the file name takes today's date, the folder is created (one
// level) and the day's file emptied. In every case the switches are stored
// and both counters set to 0.
void SetCmdLogConfig(const char16_t* folder, int toFile, int toConsole, int time, int pktCounter);
void SetCmdLogConfigUtf8(const std::string& folder, int toFile, int toConsole, int time,
                         int pktCounter);

// Counted by the transaction before it logs the frame or the reply.
void CountSentFrame();
void CountReceivedFrame();

// The text block of one frame (direction 1 sent, 0 received) under the
// current counters and switches; empty for fewer than 22 bytes.
std::string FormatCmdLogBlock(int direction, const uint8_t* bytes, int length);

// Writes the block of one frame to the file and/or the console. Does nothing
// when both are off, without bytes, or below 22 bytes. Failures to open or
// write are silent: the log never affects a transaction.
void LogFrame(const std::string& filePath, bool toFile, bool toConsole, int direction,
              const uint8_t* bytes, int length);

// LogFrame with the configured file and switches.
void LogFrameToCommandLog(int direction, const uint8_t* bytes, int length);
