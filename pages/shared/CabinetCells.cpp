/*
 * Writes a data-group cell as three labelled lines and reads such text back. Both readers share
 * the same splitting helpers and need exactly three lines; they differ in what a bad number does.
 * parseCellText stops and returns false, while cellRecordFromText carries on with 0.
 */
#include "pages/shared/CabinetCells.h"

#include <QStringList>

namespace {

constexpr int kLetters = 25;

QStringList lines(const QString& text) {
  // cellText ends in a line break; untrimmed, it would split into a fourth, empty part and both
  // readers would turn it down.
  QString joined = text.trimmed();
  joined.replace(QLatin1String("\r\n"), QLatin1String(";"));
  return joined.split(QLatin1Char(';'));
}

// "name: a" gives a; "name: a,b" gives a and b.
bool splitValue(const QString& line, QString* value) {
  const QStringList pieces = line.split(QLatin1Char(':'));
  if (pieces.size() != 2) return false;
  *value = pieces[1];
  return true;
}

// Splits at the colon first, because the label itself holds a comma: "X,Y: 3,4" gives " 3" and
// "4".
bool splitPair(const QString& line, QString* first, QString* second) {
  QString value;
  if (!splitValue(line, &value)) return false;
  const QStringList pieces = value.split(QLatin1Char(','));
  if (pieces.size() != 2) return false;
  *first = pieces[0];
  *second = pieces[1];
  return true;
}

int number(const QString& text, bool* ok) { return text.trimmed().toInt(ok, 10); }

}  // namespace

namespace cabinet {

QString cellText(int id, int x, int y, int width, int height) {
  return QStringLiteral("ID: %1\r\n").arg(id) + QStringLiteral("X,Y: %1,%2\r\n").arg(x).arg(y) +
         QStringLiteral("W,H: %1,%2\r\n").arg(width).arg(height);
}

// The blank ID makes parseCellText fail before it stores anything, while cellRecordFromText reads
// it as ID 0 with width 8 and height 2.
QString emptyCellText() { return QStringLiteral("ID: \r\nX,Y: 0,0\r\nW,H: 8,2\r\n"); }

bool parseCellText(const QString& text, DataGroupCell* out) {
  if (text.isEmpty()) return false;
  const QStringList parts = lines(text);
  if (parts.size() != 3) return false;
  // Each number is stored once it reads; the first fault ends the read.
  const auto take = [](const QString& piece, int* target) {
    bool ok = false;
    const int value = number(piece, &ok);
    if (ok) *target = value;
    return ok;
  };
  QString a, b;
  if (!splitValue(parts[0], &a) || !take(a, &out->id)) return false;
  if (!splitPair(parts[1], &a, &b) || !take(a, &out->x) || !take(b, &out->y)) return false;
  return splitPair(parts[2], &a, &b) && take(a, &out->width) && take(b, &out->height);
}

DataGroupCell cellRecordFromText(const QString& text) {
  DataGroupCell cell;
  if (text.isEmpty()) return cell;
  const QStringList parts = lines(text);
  if (parts.size() != 3) return cell;
  QString a, b;
  bool ok = false;
  if (splitValue(parts[0], &a)) cell.id = number(a, &ok);
  if (splitPair(parts[1], &a, &b)) {
    cell.x = number(a, &ok);
    cell.y = number(b, &ok);
  }
  if (splitPair(parts[2], &a, &b)) {
    cell.width = number(a, &ok);
    cell.height = number(b, &ok);
  }
  return cell;
}

// Column 24 gives Y, 25 gives A1 and 51 gives B2, from 51 % 25 = 1 and 51 / 25 = 2. The column
// must not be negative, or the character falls before A.
QString columnLabel(int column) {
  const QString letter(QChar(QLatin1Char('A').unicode() + column % kLetters));
  return column < kLetters ? letter : letter + QString::number(column / kLetters);
}

}  // namespace cabinet
