// Colours as the texts the screen files and palettes hold.
#pragma once

#include <QColor>
#include <QString>

// "#ff" and the colour's red, green and blue in lower-case hexadecimal.
QString colorToHex(const QColor& color);

// The colour of a "#..." text: the hexadecimal number after the first
// character, of which only the lowest three bytes count (red, then green,
// then blue), so a leading alpha drops out. Black when it is no number.
QColor colorFromHex(const QString& text);
