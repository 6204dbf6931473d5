/*
 * Checks the lookups that turn a card's product name into a type number, and a type number into
 * its port count, class and model text. The name arrives as a fixed 16-byte field, which TypeOf
 * and QmvTypeOf build for the name tests; the other lookups take the number alone. A result of 0
 * stands for a name that is not known.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/cards/SendingCardTypes.h"

namespace {

// The field starts out as zeros, so a name shorter than 16 bytes is terminated and one of 16 is
// not.
int TypeOf(const std::string& name) {
  char info[kProductInfoBytes] = {};
  std::memcpy(info, name.data(), std::min(name.size(), sizeof info));
  return SenderTypeFromProductName(info);
}

// Bytes 3 and 4 form the port count, high byte first: 0x00, 0x08 means 8 ports and gives type 259.
int QmvTypeOf(uint8_t hi, uint8_t lo) {
  const char info[kProductInfoBytes] = {'Q', 'M', 'V', static_cast<char>(hi),
                                        static_cast<char>(lo)};
  return SenderTypeFromProductName(info);
}

TEST(SendingCardTypes, EveryModelStringMapsToItsType) {
  const struct {
    const char* name;
    int type;
  } cases[] = {
      {"P2-13", 1},   {"P2-11", 2},     {"P6-N17", 3},    {"P4-N19", 16},  {"P4-19", 16},
      {"P4-N17", 17}, {"P4-17", 17},    {"P4-N15", 18},   {"P8-N19", 24},  {"P8-N13", 25},
      {"P8-K19", 26}, {"P8-K13", 27},   {"VT-C33", 128},  {"C3TV", 128},   {"R9", 129},
      {"W2M", 130},   {"TV-Nexo", 192}, {"Bra-ZBQ", 288}, {"HVA-05", 100},
  };
  for (const auto& c : cases) EXPECT_EQ(TypeOf(c.name), c.type) << c.name;
}

TEST(SendingCardTypes, MatchIsWholeStringAndCaseSensitive) {
  EXPECT_EQ(TypeOf("p2-13"), 0);
  EXPECT_EQ(TypeOf("P2-13X"), 0);
  EXPECT_EQ(TypeOf("P2-1"), 0);
  EXPECT_EQ(TypeOf("tv-nexo"), 0);
  EXPECT_EQ(TypeOf(""), 0);
  // A name filling all 16 bytes has no terminator and must not be read past.
  EXPECT_EQ(TypeOf("ABCDEFGHIJKLMNOP"), 0);
  EXPECT_EQ(SenderTypeFromProductName(nullptr), 0);
}

TEST(SendingCardTypes, PortCountFamilyByBigEndianCount) {
  EXPECT_EQ(QmvTypeOf(0x00, 0x02), 256);
  EXPECT_EQ(QmvTypeOf(0x00, 0x04), 257);
  EXPECT_EQ(QmvTypeOf(0x00, 0x06), 258);
  EXPECT_EQ(QmvTypeOf(0x00, 0x08), 259);
  EXPECT_EQ(QmvTypeOf(0x00, 0x0A), 260);
  EXPECT_EQ(QmvTypeOf(0x00, 0x0C), 261);
  EXPECT_EQ(QmvTypeOf(0x00, 0x10), 262);
  // From 2 to 12 ports, each two more ports add one to the type; 14 has no type, and 16 follows 12
  // directly as 262.
  EXPECT_EQ(QmvTypeOf(0x00, 0x0E), 0);
  EXPECT_EQ(QmvTypeOf(0x01, 0x02), 0);  // 258 ports
  EXPECT_EQ(QmvTypeOf(0x00, 0x00), 0);
  // Bytes count as signed characters: 0xFF 0x06 is -256 + 6.
  EXPECT_EQ(QmvTypeOf(0xFF, 0x06), 0);
}

TEST(SendingCardTypes, PortCountsByType) {
  // Types 3 and 0 both give 4, so a count of 4 does not prove that a type is known.
  const struct {
    int type;
    int ports;
  } cases[] = {
      {1, 2},   {2, 4},   {16, 2},  {17, 4},  {18, 6},   {19, 2},   {20, 6},   {24, 2},  {25, 6},
      {26, 2},  {27, 6},  {100, 0}, {128, 0}, {129, 4},  {130, 6},  {193, 4},  {194, 8}, {288, 4},
      {256, 2}, {257, 4}, {258, 6}, {259, 8}, {260, 10}, {261, 12}, {262, 16}, {3, 4},   {0, 4},
  };
  for (const auto& c : cases) EXPECT_EQ(SenderPortCountOfType(c.type), c.ports) << c.type;
}

TEST(SendingCardTypes, ClassesTheScanCreates) {
  EXPECT_EQ(SenderClassOfType(1), SendingCardClass::General);
  for (int t : {2, 25, 27, 129, 130}) EXPECT_EQ(SenderClassOfType(t), SendingCardClass::Processor);
  EXPECT_EQ(SenderClassOfType(16), SendingCardClass::Easy);
  EXPECT_EQ(SenderClassOfType(256), SendingCardClass::Easy);
  for (int t = 257; t <= 262; ++t) EXPECT_EQ(SenderClassOfType(t), SendingCardClass::Qmv);
  EXPECT_EQ(SenderClassOfType(288), SendingCardClass::P4N1X);
  EXPECT_EQ(SenderClassOfType(3), SendingCardClass::P4N1XBySubSenders);
  EXPECT_EQ(SenderClassOfType(192), SendingCardClass::TovaniBySubSenders);
  EXPECT_EQ(SenderClassOfType(100), SendingCardClass::Soc);
  EXPECT_EQ(SenderClassOfType(128), SendingCardClass::VtC3tv);
  // Types 17 and 18 come from the sub-sender count of type 3, yet a card that reports one of them
  // itself has no class and ends the scan.
  for (int t : {0, 17, 18, 24, 26}) EXPECT_EQ(SenderClassOfType(t), SendingCardClass::None);
}

TEST(SendingCardTypes, ModelTextsOfTheFamily) {
  EXPECT_STREQ(SenderModelTextOfType(256), "QMV-02");
  EXPECT_STREQ(SenderModelTextOfType(259), "QMV-08");
  EXPECT_STREQ(SenderModelTextOfType(262), "QMV-16");
  // A type outside the family has no text here, so a caller has to expect nullptr.
  EXPECT_EQ(SenderModelTextOfType(1), nullptr);
}

}  // namespace
