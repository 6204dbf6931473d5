// The text of one data-group cell of the cabinet builder, and its two
// readers: a strict one that says whether the whole text is well formed, and
// a lenient one that takes what it can.
#pragma once

#include <QString>

struct DataGroupCell {
  int index = 0;
  int id = -1;
  int x = 0, y = 0, width = 0, height = 0;
};

namespace cabinet {

// A cabinet record holds this many data groups.
constexpr int kMaxGroups = 128;

QString cellText(int id, int x, int y, int width, int height);
QString emptyCellText();
// True only when all three lines and all five numbers read; stops at the
// first fault, leaving what it read so far in `out`.
bool parseCellText(const QString& text, DataGroupCell* out);
// Begins at ID -1 with zeros elsewhere; every line of the right shape
// sets its numbers, and one that does not read is taken as 0.
DataGroupCell cellRecordFromText(const QString& text);
// "A" to "Y" for the first 25 columns, then the letter of the column within
// its group of 25 followed by the group's number: the 26th reads "A1".
QString columnLabel(int column);

}  // namespace cabinet
