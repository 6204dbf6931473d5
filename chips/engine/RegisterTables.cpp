/*
 * Moves register words between the display record's signed arrays and unsigned working tables, and
 * reads or changes single fields in those tables. Words enter through copiedFrom, are edited in
 * place and reach the record again through copyInto, so edits stay private until then. Access by
 * plain word number is range-checked here, while access by register description hands the table's
 * length down with the pointer.
 */
#include "chips/engine/RegisterTables.h"

#include "vantor/VantorRecords.h"

namespace register_tables {

namespace {

// The cast works modulo 2^32: -1 becomes 0xFFFFFFFF here, and the overload below turns it back
// into -1.
void copyWords(const int32_t* from, Table& to) {
  for (int i = 0; i < kWordsPerColour; ++i) to[i] = static_cast<uint32_t>(from[i]);
}

void copyWords(const Table& from, int32_t* to) {
  for (int i = 0; i < kWordsPerColour; ++i) to[i] = static_cast<int32_t>(from[i]);
}

}  // namespace

Table& WorkingTables::of(Colour colour) {
  switch (colour) {
    case Colour::Red:
      return red;
    case Colour::Green:
      return green;
    case Colour::Blue:
      break;
  }
  // Blue is returned after the switch so that every path yields a reference, and with no default
  // case a compiler can still warn about an unhandled enumerator.
  return blue;
}

const Table& WorkingTables::of(Colour colour) const {
  // The non-const overload only picks a member and writes nothing, so one switch can serve both.
  return const_cast<WorkingTables*>(this)->of(colour);
}

WorkingTables WorkingTables::copiedFrom(const StructDispParam& disp) {
  WorkingTables tables;
  copyWords(disp.tbl_DriverRegRed, tables.red);
  copyWords(disp.tbl_DriverRegGreen, tables.green);
  copyWords(disp.tbl_DriverRegBlue, tables.blue);
  return tables;
}

void WorkingTables::copyInto(StructDispParam& disp) const {
  copyWords(red, disp.tbl_DriverRegRed);
  copyWords(green, disp.tbl_DriverRegGreen);
  copyWords(blue, disp.tbl_DriverRegBlue);
}

namespace {

bool inTable(int word) { return word >= 0 && word < kWordsPerColour; }

}  // namespace

uint32_t readField(const Table& table, int word, const chip_kernels::BitRuns& field) {
  if (!inTable(word)) return 0;
  return chip_kernels::readField(table[static_cast<size_t>(word)], field);
}

bool writeField(Table& table, int word, const chip_kernels::BitRuns& field, int value) {
  if (!inTable(word)) return false;
  return chip_kernels::writeFieldIfShown(table[static_cast<size_t>(word)], field, value);
}

uint32_t readShared(const WorkingTables& tables, int word, const chip_kernels::BitRuns& field) {
  return readField(tables.red, word, field);
}

bool writeRegister(Table& table, const chip_desc::Register& reg, int value) {
  return chip_desc::writeRegister(table.data(), kWordsPerColour, reg, value);
}

bool writeShared(WorkingTables& tables, const chip_desc::Register& reg, int value) {
  const bool wrote = writeRegister(tables.red, reg, value);
  writeRegister(tables.green, reg, value);
  writeRegister(tables.blue, reg, value);
  return wrote;
}

QString wordText(uint32_t word) {
  // Only the digits are upper-cased, so the prefix keeps its small x. Padding never cuts: 0x1F
  // gives "0x001F", while 0x12345678 keeps all eight digits.
  return QStringLiteral("0x") +
         QString::number(word, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

std::optional<uint32_t> parseWordText(const QString& text) {
  QString digits = text.trimmed();
  if (text.isEmpty()) return std::nullopt;
  if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) digits = digits.mid(2);
  // toUInt alone would take a sign or a second prefix; only hexadecimal
  // digits make a word.
  for (const QChar c : digits) {
    const bool hex = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                     (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                     (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    if (!hex) return 0u;
  }
  bool ok = false;
  // More than 32 bits fails the conversion: "FFFFFFFF" is read whole, "100000000" gives 0.
  const uint value = digits.toUInt(&ok, 16);
  return ok ? value : 0u;
}

}  // namespace register_tables
