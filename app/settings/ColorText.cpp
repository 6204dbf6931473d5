/*
 * Turns colours into hash-prefixed hexadecimal text and back, dropping any transparency both ways.
 */
#include "app/settings/ColorText.h"

QString colorToHex(const QColor& color) {
  // The fixed top byte keeps all eight digits: (0, 10, 255) becomes "#ff000aff".
  const quint32 argb = 0xFF000000u | (static_cast<quint32>(color.red()) << 16) |
                       (static_cast<quint32>(color.green()) << 8) |
                       static_cast<quint32>(color.blue());
  return QStringLiteral("#") + QString::number(argb, 16);
}

QColor colorFromHex(const QString& text) {
  bool ok = false;
  const quint32 value = text.mid(1).toUInt(&ok, 16);
  if (!ok) return QColor(0, 0, 0);
  return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}
