/*
 * Holds the constant tables that tie a sending card's product name to a type number, and the type
 * to its port count, class, model text and tiled-card row. A probe reply is turned into a type
 * first, and the other lookups take a type as their key. They are linear searches in which the
 * first match wins, and an unknown key gives a fixed fallback instead of an error.
 */
#include "core/cards/SendingCardTypes.h"

#include <cstring>

namespace {

struct NamedType {
  const char* name;
  int32_t type;
};

// In the order of comparison.
constexpr NamedType kNamedTypes[] = {
    {"P2-13", 1},   {"P2-11", 2},     {"P6-N17", 3},    {"P4-N19", 16},  {"P4-19", 16},
    {"P4-N17", 17}, {"P4-17", 17},    {"P4-N15", 18},   {"P8-N19", 24},  {"P8-N13", 25},
    {"P8-K19", 26}, {"P8-K13", 27},   {"VT-C33", 128},  {"C3TV", 128},   {"R9", 129},
    {"W2M", 130},   {"TV-Nexo", 192}, {"Bra-ZBQ", 288}, {"HVA-05", 100},
};

struct QmvModel {
  int ports;
  int32_t type;
  const char* text;
};

constexpr QmvModel kQmvModels[] = {
    {2, 256, "QMV-02"},  {4, 257, "QMV-04"},  {6, 258, "QMV-06"},  {8, 259, "QMV-08"},
    {10, 260, "QMV-10"}, {12, 261, "QMV-12"}, {16, 262, "QMV-16"},
};

struct TypePorts {
  int32_t type;
  int ports;
};

// Types 3 and 192 have no row here; the scan replaces both with a type chosen by how many
// sub-senders answer.
constexpr TypePorts kPortCounts[] = {
    {1, 2},   {2, 4},   {16, 2},  {17, 4},  {18, 6},   {19, 2},   {20, 6},   {24, 2},  {25, 6},
    {26, 2},  {27, 6},  {100, 0}, {128, 0}, {129, 4},  {130, 6},  {193, 4},  {194, 8}, {288, 4},
    {256, 2}, {257, 4}, {258, 6}, {259, 8}, {260, 10}, {261, 12}, {262, 16},
};

struct TypeClass {
  int32_t type;
  SendingCardClass cls;
};

// A type left out, such as 17 or 24, has class None.
constexpr TypeClass kClasses[] = {
    {1, SendingCardClass::General},
    {2, SendingCardClass::Processor},
    {25, SendingCardClass::Processor},
    {27, SendingCardClass::Processor},
    {129, SendingCardClass::Processor},
    {130, SendingCardClass::Processor},
    {16, SendingCardClass::Easy},
    {256, SendingCardClass::Easy},
    {257, SendingCardClass::Qmv},
    {258, SendingCardClass::Qmv},
    {259, SendingCardClass::Qmv},
    {260, SendingCardClass::Qmv},
    {261, SendingCardClass::Qmv},
    {262, SendingCardClass::Qmv},
    {288, SendingCardClass::P4N1X},
    {3, SendingCardClass::P4N1XBySubSenders},
    {192, SendingCardClass::TovaniBySubSenders},
    {100, SendingCardClass::Soc},
    {128, SendingCardClass::VtC3tv},
};

constexpr TiledSenderRow kTiledRows[] = {
    {17, TiledFamily::P4N1X, "P4-N17", 1, {0, 1, 3, 2, 4, 5, 6, 7}, false, 0x00, false},
    {18, TiledFamily::P4N1X, "P4-N15", 2, {2, 3, 2, 3, 1, 0, 0, 1}, false, 0xC3, false},
    {288, TiledFamily::P4N1X, "ZBQ", 1, {0, 1, 3, 2, 4, 5, 6, 7}, false, 0x00, false},
    {193, TiledFamily::Tovani, "GH700", 1, {0, 1, 2, 3, 0, 0, 0, 0}, true, 0x00, false},
    {194, TiledFamily::Tovani, "GH900", 2, {0, 1, 2, 3, 0, 1, 2, 3}, false, 0xF0, true},
};

}  // namespace

int SenderTypeFromProductName(const char* info, size_t size) {
  if (!info) return 0;
  // strnlen stops at size, so a name that fills the buffer without a terminator is not read past
  // its end.
  const size_t len = strnlen(info, size);
  for (const NamedType& entry : kNamedTypes) {
    // Length and bytes must both agree, so a longer name that merely begins with an entry does not
    // match.
    if (std::strlen(entry.name) == len && std::memcmp(entry.name, info, len) == 0) {
      return entry.type;
    }
  }
  if (size < 5 || info[0] != 'Q' || info[1] != 'M' || info[2] != 'V') return 0;
  // The port count sits in bytes 3-4 of the buffer, behind the terminator
  // when byte 3 is zero; each byte counts as a signed character.
  const int hi = static_cast<signed char>(info[3]);
  const int lo = static_cast<signed char>(info[4]);
  // Bytes 0 and 8 give 8 ports and so type 259; bytes 0 and 0x90 give -112, which no row has.
  const int ports = hi * 256 + lo;
  for (const QmvModel& model : kQmvModels) {
    if (model.ports == ports) return model.type;
  }
  return 0;
}

int SenderPortCountOfType(int32_t type) {
  for (const TypePorts& entry : kPortCounts) {
    if (entry.type == type) return entry.ports;
  }
  // A type without a row counts as four ports, whereas the 0 stored for 100 and 128 is returned as
  // it is.
  return 4;
}

SendingCardClass SenderClassOfType(int32_t type) {
  for (const TypeClass& entry : kClasses) {
    if (entry.type == type) return entry.cls;
  }
  return SendingCardClass::None;
}

const char* SenderModelTextOfType(int32_t type) {
  for (const QmvModel& model : kQmvModels) {
    if (model.type == type) return model.text;
  }
  return nullptr;
}

// The result points into the constant table, so it stays valid for the whole run and is not the
// caller's to free; null means the type has no row.
const TiledSenderRow* TiledSenderRowOfType(int32_t type) {
  for (const TiledSenderRow& row : kTiledRows) {
    if (row.type == type) return &row;
  }
  return nullptr;
}
