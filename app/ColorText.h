// Colours as the texts the screen files and palettes hold.
#pragma once

#include <QColor>
#include <QString>

// "#ff" and the colour's red, green and blue in lower-case hexadecimal.
QString colorToHex(const QColor& color);

// Reads the hexadecimal text after the first character; its low 24 bits
// give red, green and blue (an alpha in front is ignored). Black when the
// text is no hexadecimal number.
QColor colorFromHex(const QString& text);
