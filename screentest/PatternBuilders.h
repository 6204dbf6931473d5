// The records the five pattern pages hand to the pattern window, each built
// by a pure function of the page's settings and its state, so that every
// path that draws (a load, a widget, a timer step, a refresh) sends exactly
// the same bytes for the same state. Records start zeroed, padding included.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>

#include "app/settings/PatternSettings.h"
#include "platform/PatternRecords.h"

// The record colour of a colour text (six digits, or eight with the alpha
// first; colorFromHex reads both): red in the low byte, then green, then
// blue, the top byte 0.
uint32_t packPatternColor(const QString& text);

// The texts of the checked colour slots, in the order given.
QStringList checkedColorValues(std::initializer_list<const PatternColor*> slotList);

// The packed colour at `index`, or 0 when the list has no such entry.
uint32_t packedColorAt(const QStringList& colors, int index);

// The level's low 8 bits in red, green or blue for Color 0, 1 or 2, in all
// three for any other code; grayValue carries Value unmasked.
MonochromeParams buildMonochrome(const GrayPattern& gray, int width, int height);

GridLineParams buildGridLine(const GridPattern& grid, const QStringList& colors, int colorIndex,
                             int lineOffset);

// The stretch length is StretchNum x 256, held within the int range.
VittaColorParams buildVitta(const VittaPattern& vitta, int stripeOffset);

// The lattice is always white.
BlurScreenParams buildBlur(const BlurPattern& blur);

// phase: 0 nothing, 1 the grid, 2 the colour at colorIndex.
AgeingTestParams buildAgeing(const AgeingPattern& ageing, int phase, const QStringList& colors,
                             int colorIndex, int lineOffset);

// The stripe run's full length in pixels, StretchNum x 256, without overflow.
int64_t stripeStretch(int stretchNum);
