// The controller chip keeps four voltage choices as 4-bit codes in a
// 256-byte block at the start of the card's flash. Each list below is in
// code order, so a code is where its text stands in the list; the combo
// boxes list the same texts from low to high voltage, and where a text
// stands in its box says nothing about its code.
#pragma once

#include <QStringList>
#include <cstdint>

namespace qel7720 {

constexpr int kBlockBytes = 256;
// DVDD has eight codes, the other three voltages sixteen.
constexpr int kDvddCodes = 8;

QStringList vrefCodeTexts();
QStringList vddPllCodeTexts();
QStringList vddPsCodeTexts();
QStringList dvddCodeTexts();
// The same texts from the lowest voltage to the highest.
QStringList risingOrder(const QStringList& codeTexts);

struct VoltageCodes {
  int vref = 0;
  int vddPll = 0;
  int dvdd = 0;
  int vddPs = 0;
};

// What an empty block stores and what the dialog selects by default.
VoltageCodes defaultCodes();

// Byte 10 of 0x00 or 0xFF: the block was never programmed.
bool blockIsEmpty(const uint8_t* block);
// The four nibbles as they stand; a DVDD code may be 8 to 15 and then names
// no voltage.
VoltageCodes decodeVoltageBlock(const uint8_t* block);
// Puts codes into block in place. An empty block first gets the bytes that
// a programmed block starts from; every bit outside the four fields stays.
void mergeVoltageBlock(uint8_t* block, const VoltageCodes& codes);

}  // namespace qel7720
