// Sending-card type codes and what the library knows per type: the model
// strings the cards report, net-port counts, the class the scan makes and the
// model text reported for the port-count family. Each aspect is its own
// column of data; none is derived from another.
#pragma once

#include <cstddef>
#include <cstdint>

// Type codes stored in CCardTransBase::type.
enum SendingCardType : int32_t {
  kSenderUnknown = 0,
  kSenderGeneral = 1,
  kSenderProcessor = 2,
  kSenderP6N17 = 3,
  kSenderEasy = 16,
  kSenderP4N17 = 17,
  kSenderP4N15 = 18,
  kSenderP8N19 = 24,
  kSenderP8N13 = 25,
  kSenderP8K19 = 26,
  kSenderP8K13 = 27,
  kSenderSoc = 100,
  kSenderVtC3tv = 128,
  kSenderR9 = 129,
  kSenderW2M = 130,
  kSenderTvNexo = 192,
  kSenderTovani4 = 193,
  kSenderTovani8 = 194,
  kSenderQmv2 = 256,
  kSenderQmv16 = 262,
  kSenderBraZbq = 288,
};

// The class the scan creates for a type.
enum class SendingCardClass {
  None,  // no object: the scan ends
  General,
  Processor,
  Easy,
  Qmv,
  P4N1X,
  P4N1XBySubSenders,   // 17, or 18 when exactly sub-sender 1 answers
  TovaniBySubSenders,  // 193, or 194 when exactly sub-sender 1 answers
  Soc,                 // ends the scan
  VtC3tv,              // ends the scan
};

// Product-information bytes the model string is read from.
inline constexpr size_t kProductInfoBytes = 16;

// The type of the model string in a product-information buffer of size bytes
// (zero-terminated within them, or ending with the buffer): exact,
// case-sensitive match against the table; the "QMV" family by the big-endian
// port count in bytes 3-4 of the buffer. 0 when not recognised.
int SenderTypeFromProductName(const char* info, size_t size = kProductInfoBytes);

// Net ports of a card of the given type (4 for types the table lacks).
int SenderPortCountOfType(int32_t type);

// The class the scan makes for a type.
SendingCardClass SenderClassOfType(int32_t type);

// The model text reported for a type of the port-count family, or null.
const char* SenderModelTextOfType(int32_t type);

// The two families of tiled sending cards.
enum class TiledFamily { P4N1X, Tovani };

// What the library knows of one tiled sending-card type: its family, the
// model text its GetInfo reports, its sub-senders, the output number of
// net ports 0..7 (ports above 7 keep their number, or go to output 0 when
// highPortsToZero) and the net ports served by port group 1 (bit p for port
// p; groupOneAbove7 for the ports above 7).
struct TiledSenderRow {
  int32_t type;
  TiledFamily family;
  const char* modelText;
  int subSenders;
  uint8_t netPortMap[8];
  bool highPortsToZero;
  uint8_t groupOnePorts;
  bool groupOneAbove7;
};

// The row of a tiled type, or null.
const TiledSenderRow* TiledSenderRowOfType(int32_t type);
