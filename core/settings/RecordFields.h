// The fields of the parameter records as one table each: key (also the
// member's name), place, width, signedness and count. The file readers and
// writers walk these tables, so a field is described once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

enum class FieldType : uint8_t { U8, U16, S16, S32 };

enum class FieldRule : uint8_t {
  Plain,
  NotInFile,          // kept in the record but never in a file
  PortNumbers,        // bit 7 of a read entry sets the matching tbl_portClk entry
  PortBreakFallback,  // when absent, the low byte of portBreakNum (read before it)
  ReadLast,           // the register tables, read after every other field
};

struct RecordField {
  const char* key;
  size_t offset;
  FieldType type;
  uint16_t count;  // 1 for a single value
  FieldRule rule;
};

std::span<const RecordField> BoardParamFields();
std::span<const RecordField> DispParamFields();

size_t FieldTypeSize(FieldType type);
bool FieldTypeSigned(FieldType type);

// Entry i of a field, sign- or zero-extended.
int64_t GetFieldValue(const void* record, const RecordField& field, int i);
// Stores v; bits above the field's width are lost.
void SetFieldValue(void* record, const RecordField& field, int i, int64_t v);
