/*
 * Describes the members of the board and display records as table rows, and reads or writes a
 * member through its row. The macro derives offset, type and count from the struct, so a row
 * follows its member when that changes. A loader walks a table by index and hands each value to
 * SetFieldValue with the record's base address. The same index is the slot under which a source
 * holds the value, so row order ties the two together.
 */
#include "core/settings/RecordFields.h"

#include <cstring>
#include <type_traits>

#include "vantor/VantorRecords.h"

namespace {

// Matches the exact element type. A further type needs a line here, an enumerator, and a case in
// FieldTypeSize, GetFieldValue and SetFieldValue, as well as in FieldTypeSigned if it is signed.
template <typename T>
constexpr FieldType TypeOf() {
  if constexpr (std::is_same_v<T, uint8_t>) return FieldType::U8;
  if constexpr (std::is_same_v<T, uint16_t>) return FieldType::U16;
  if constexpr (std::is_same_v<T, int16_t>) return FieldType::S16;
  if constexpr (std::is_same_v<T, int32_t>) return FieldType::S32;
}

// One table row from the member itself, so width and count cannot disagree
// with the record.
#define RECORD_FIELD(Record, member, rule)                                                     \
  RecordField {                                                                                \
#member, offsetof(Record, member),                                                         \
        TypeOf < std::remove_all_extents_t < decltype(Record::member)>>(),                     \
        static_cast < uint16_t>(sizeof(Record::member) /                                       \
                                sizeof(std::remove_all_extents_t <decltype(Record::member)>)), \
        FieldRule::rule                                                                        \
  }

// The member's name becomes the file's key, so renaming a member changes the key that is looked
// up.
#define B(member) RECORD_FIELD(StructBoardParam, member, Plain)
const RecordField kBoardFields[] = {
    B(width),
    B(scanNum),
    B(breakNum),
    B(connDir),
    B(bColScan),
    B(bDataReverse),
    B(uDataType),
    B(icType),
    B(mosType),
    B(bDoubleClk),
    B(bJump),
    B(bMultiFormat),
    B(uDriverChipCnt),
    B(ch1SigNo),
    B(ch2SigNo),
    B(ch3SigNo),
    B(tbl_ScanOrder),
    B(tbl_ScanOrder_B),
    B(tbl_LightOrder),
    B(tbl_LightOrder_B),
    B(tbl_JumpOrder),
    B(tbl_JumpOrder_B),
    B(tbl_sig_exchange_left),
    B(tbl_sig_exchange_right),
};
#undef B

#define D(member) RECORD_FIELD(StructDispParam, member, Plain)
#define D_RULE(member, rule) RECORD_FIELD(StructDispParam, member, rule)
// Row order matters here. tbl_portNO comes before tbl_portClk: an entry of 0x83 stores port 3 and
// sets its clock flag to 1, which a tbl_portClk entry of 0 must still be able to clear.
// portBreakNum comes before nPortNumH_Irregular, which falls back on it.
const RecordField kDispFields[] = {
    D(nCardWidth),
    D(nCardHeight),
    D(nDegree),
    D(nGray),
    D(uMode),
    D(ufresh_num),
    D(uSubframe_num),
    D(nFrameBlankTimeUs),
    D(nLineBlankLen),
    D(nLightEndTime),
    D(nCrTime),
    D(uBright),
    D(uContrast),
    D(uClrTemperature),
    D(uDclk),
    D(uGclk),
    D(uPhaseDCLK),
    D(uPhaseDCLK_2),
    D(bDClkCopy),
    D(uDutyCycle),
    D(uGrayOffset),
    D(uMosReg),
    D_RULE(uSpareByte, NotInFile),
    D(bFadeIn),
    D(uNoSigDisp),
    D(dataRate_of_zeroChip),
    D(logic_0_time_ns_h),
    D(logic_1_time_ns_h),
    D(bDmx512ReverseOdd),
    D(bDmx512ReverseEven),
    D(uCalType),
    D_RULE(tbl_DriverRegRed, ReadLast),
    D_RULE(tbl_DriverRegGreen, ReadLast),
    D_RULE(tbl_DriverRegBlue, ReadLast),
    D(portBreakNum),
    D(nMaxPortCnt),
    D(bShortRight),
    D_RULE(tbl_portNO, PortNumbers),
    D(tbl_portClk),
    D(bIrregular),
    D(nPortCntOfIrregular),
    D_RULE(nPortNumH_Irregular, PortBreakFallback),
    D(tblPortsCoor),
};
#undef D
#undef D_RULE
#undef RECORD_FIELD

}  // namespace

std::span<const RecordField> BoardParamFields() { return kBoardFields; }
std::span<const RecordField> DispParamFields() { return kDispFields; }

size_t FieldTypeSize(FieldType type) {
  switch (type) {
    case FieldType::U8:
      return 1;
    case FieldType::U16:
    case FieldType::S16:
      return 2;
    case FieldType::S32:
      return 4;
  }
  return 1;
}

bool FieldTypeSigned(FieldType type) { return type == FieldType::S16 || type == FieldType::S32; }

// i must lie in 0 .. count - 1; it is not checked. memcpy reads the wider types without relying on
// their alignment. The bytes FE FF on a little-endian machine give 65534 as U16 and -2 as S16.
int64_t GetFieldValue(const void* record, const RecordField& field, int i) {
  const auto* at =
      static_cast<const uint8_t*>(record) + field.offset + i * FieldTypeSize(field.type);
  switch (field.type) {
    case FieldType::U8:
      return *at;
    case FieldType::U16: {
      uint16_t v;
      std::memcpy(&v, at, sizeof v);
      return v;
    }
    case FieldType::S16: {
      int16_t v;
      std::memcpy(&v, at, sizeof v);
      return v;
    }
    case FieldType::S32: {
      int32_t v;
      std::memcpy(&v, at, sizeof v);
      return v;
    }
  }
  return 0;
}

// Nothing is clamped, so a caller that needs a limit applies it first: 300 stored as U8 becomes
// 44, and 40000 stored as S16 becomes -25536. The range of i is the caller's duty here too.
void SetFieldValue(void* record, const RecordField& field, int i, int64_t v) {
  auto* at = static_cast<uint8_t*>(record) + field.offset + i * FieldTypeSize(field.type);
  switch (field.type) {
    case FieldType::U8:
      *at = static_cast<uint8_t>(v);
      return;
    case FieldType::U16: {
      const auto w = static_cast<uint16_t>(v);
      std::memcpy(at, &w, sizeof w);
      return;
    }
    case FieldType::S16: {
      const auto w = static_cast<int16_t>(v);
      std::memcpy(at, &w, sizeof w);
      return;
    }
    case FieldType::S32: {
      const auto w = static_cast<int32_t>(v);
      std::memcpy(at, &w, sizeof w);
      return;
    }
  }
}
