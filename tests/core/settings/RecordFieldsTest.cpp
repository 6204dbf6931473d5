/*
 * Holds the tables that describe the board and display records against the structs themselves. One
 * test finds out by experiment which bytes of a record count in its equality, then requires the
 * table entries to claim exactly those bytes, each once. The others pin which keys carry a special
 * rule and show that a value set through a table entry is cut to the width of its field.
 */
#include "core/settings/RecordFields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "vantor/VantorRecords.h"

namespace {

// The bytes the compiler-generated equality compares: flipping one of them
// makes two zeroed records differ; padding never does.
template <typename Record>
std::vector<bool> FieldBytes() {
  std::vector<bool> isField(sizeof(Record));
  for (size_t b = 0; b < sizeof(Record); ++b) {
    Record zero, flipped;
    // Both records are zeroed as raw bytes, padding included, so the byte flipped below is their
    // only difference.
    std::memset(static_cast<void*>(&zero), 0, sizeof zero);
    std::memset(static_cast<void*>(&flipped), 0, sizeof flipped);
    reinterpret_cast<unsigned char*>(&flipped)[b] = 1;
    isField[b] = !(zero == flipped);
  }
  return isField;
}

// Every byte of every field is described exactly once by the table.
template <typename Record>
void ExpectTableCoversRecord(std::span<const RecordField> fields) {
  const std::vector<bool> isField = FieldBytes<Record>();
  std::vector<std::string> owner(sizeof(Record));
  for (const RecordField& f : fields) {
    const size_t size = FieldTypeSize(f.type) * f.count;
    // This must stop the helper before the loop below: an entry reaching past the record would
    // index isField and owner out of bounds.
    ASSERT_LE(f.offset + size, sizeof(Record)) << f.key;
    for (size_t b = f.offset; b < f.offset + size; ++b) {
      EXPECT_TRUE(isField[b]) << f.key << " covers padding at " << b;
      EXPECT_TRUE(owner[b].empty()) << f.key << " overlaps " << owner[b];
      owner[b] = f.key;
    }
  }
  for (size_t b = 0; b < sizeof(Record); ++b) {
    if (isField[b]) {
      EXPECT_FALSE(owner[b].empty()) << "byte " << b << " is in no table entry";
    }
  }
}

TEST(RecordFields, TablesDescribeEveryFieldOnce) {
  ExpectTableCoversRecord<StructBoardParam>(BoardParamFields());
  ExpectTableCoversRecord<StructDispParam>(DispParamFields());
}

TEST(RecordFields, SpecialFields) {
  std::vector<std::string> notInFile, portNumbers, portBreakFallback, readLast;
  for (const RecordField& f : DispParamFields()) {
    if (f.rule == FieldRule::NotInFile) notInFile.push_back(f.key);
    if (f.rule == FieldRule::PortNumbers) portNumbers.push_back(f.key);
    if (f.rule == FieldRule::PortBreakFallback) portBreakFallback.push_back(f.key);
    if (f.rule == FieldRule::ReadLast) readLast.push_back(f.key);
  }
  EXPECT_EQ(notInFile, std::vector<std::string>{"uSpareByte"});
  EXPECT_EQ(portNumbers, std::vector<std::string>{"tbl_portNO"});
  EXPECT_EQ(portBreakFallback, std::vector<std::string>{"nPortNumH_Irregular"});
  // Keys are collected in table order, so this also pins red before green before blue.
  EXPECT_EQ(readLast, (std::vector<std::string>{"tbl_DriverRegRed", "tbl_DriverRegGreen",
                                                "tbl_DriverRegBlue"}));
  for (const RecordField& f : BoardParamFields()) EXPECT_EQ(f.rule, FieldRule::Plain) << f.key;
}

TEST(RecordFields, ValuesAreTruncatedToTheFieldWidth) {
  StructDispParam d;
  d.SetDefaults();
  const auto field = [](const char* key) {
    for (const RecordField& f : DispParamFields()) {
      if (std::string(f.key) == key) return f;
    }
    // An unknown key fails the test but still has to return some field, so the first one stands
    // in.
    ADD_FAILURE() << key;
    return DispParamFields()[0];
  };
  SetFieldValue(&d, field("uBright"), 0, 300);
  // 300 - 256 = 44 in eight unsigned bits.
  EXPECT_EQ(d.uBright, 44);
  SetFieldValue(&d, field("nCardWidth"), 0, 40000);
  // 40000 - 65536 = -25536 in sixteen signed bits.
  EXPECT_EQ(d.nCardWidth, -25536);
  SetFieldValue(&d, field("uClrTemperature"), 0, -1);
  EXPECT_EQ(d.uClrTemperature, 65535);
  SetFieldValue(&d, field("tblPortsCoor"), 511, -7);
  EXPECT_EQ(d.tblPortsCoor[511], -7);
  // Only the low 32 bits are kept, so the bit above them is lost and 5 remains.
  SetFieldValue(&d, field("uMosReg"), 0, 0x1'0000'0005LL);
  EXPECT_EQ(d.uMosReg, 5);
  EXPECT_EQ(GetFieldValue(&d, field("nCardWidth"), 0), -25536);
  EXPECT_EQ(GetFieldValue(&d, field("uClrTemperature"), 0), 65535);
}

}  // namespace
