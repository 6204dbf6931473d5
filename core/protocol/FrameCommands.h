// The command codes of byte 14 and what the frame builder and the command
// log need to know about each: the log name, the field line the log prints,
// where its hex table starts and how the length field departs from the byte
// count.
#pragma once

#include <cstddef>
#include <cstdint>

enum class FrameCommand : uint8_t {
  Reset = 0,
  GenAddr = 1,
  GetProductInfo = 2,
  Test = 3,
  Ack = 5,
  RamWrite = 7,
  RamRead = 8,
  RamReadback = 9,
  PsramWrite = 10,
  PsramImgWrite = 11,
  FlashWrite = 12,
  FlashEraseBlock = 13,
  FlashEraseSector = 14,
  FlashProtectOn = 15,
  FlashProtectOff = 16,
  FlashRead = 17,
  FlashReadback = 18,
  WaveCodeEnd = 21,
  Reload = 22,
  PsramRead = 23,
  PsramReadback = 24,
  PsramTest = 25,
  SendingTimingBlock = 0x5B,
  SendingResolution = 0x5C,
  SendingUpgradeControl = 0x5D,
  SocPattern = 0x70,
  SendingExtConfig = 0x71,
  SendingOutputWindow = 0x72,
  SendingLevelTable = 0x73,
  SendingRawCommand = 0x74,
  RevMcuConf = 128,
  GetRevMcuConf = 129,
  GetRevMcuConfBack = 130,
  GetRevMcuMonitorData = 132,
  OtpReadWrite = 133,
  OtpReadback = 134,
};

// The line of decoded fields the command log prints after the command line.
enum class FieldLine : uint8_t {
  None,
  RamWrite,    // RAM address and RAM number
  RamRead,     // RAM address, RAM number and read size
  PsramWrite,  // PSRAM row and column
  FlashAddr,   // 24-bit flash address
  FlashRead,   // flash address and read size
  PsramRead,   // PSRAM row, column and read size
};

struct CommandInfo {
  uint8_t code;
  const char* logName;  // null: the log prints "unknown"
  FieldLine fieldLine;
  // First byte of the command log's hex table; it holds the length field
  // less (tableStart - 17) bytes.
  uint8_t tableStart;
  // The length field is this many bytes short of the bytes that follow the
  // head (0x5D carries one byte with length 0, 23 five bytes with length 4).
  uint8_t lengthFieldShortBy;
};

// The row of a code; codes without a row get {code, null, None, 17, 0}.
CommandInfo LookupCommand(uint8_t code);
