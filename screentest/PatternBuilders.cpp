/*
 * Turns the pages' settings and run counters into the records a pattern window takes. The builders
 * copy numbers across unchecked, apart from the masked gray level and the clamped stretch length,
 * so ranges are up to the callers. Slot colours travel as texts: checkedColorValues() collects
 * them, and packedColorAt() packs one when a record is built.
 */
#include "screentest/PatternBuilders.h"

#include <QColor>
#include <algorithm>
#include <limits>

#include "app/settings/ColorText.h"

namespace {

uint8_t flag(bool on) { return on ? 1 : 0; }

// Clamping replaces wrap-around: 8388607 x 256 is 2147483392 and passes, while 8388608 x 256 is
// 2147483648 and becomes 2147483647.
int32_t withinInt(int64_t value) {
  return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::max()));
}

}  // namespace

uint32_t packPatternColor(const QString& text) {
  const QColor color = colorFromHex(text);
  // FF8000 has red 255, green 128 and blue 0, so it packs to 0x000080FF, the reverse of the text's
  // order.
  return uint32_t(color.red()) | uint32_t(color.green()) << 8 | uint32_t(color.blue()) << 16;
}

QStringList checkedColorValues(std::initializer_list<const PatternColor*> slotList) {
  QStringList values;
  for (const PatternColor* slot : slotList) {
    if (slot->IsChecked) values << slot->Value;
  }
  return values;
}

uint32_t packedColorAt(const QStringList& colors, int index) {
  return index >= 0 && index < colors.size() ? packPatternColor(colors.at(index)) : 0;
}

MonochromeParams buildMonochrome(const GrayPattern& gray, int width, int height) {
  MonochromeParams p{};
  p.width = width;
  p.height = height;
  const uint32_t level = uint32_t(gray.Value) & 0xFF;
  switch (gray.Color) {
    case 0:
      p.color = level;
      break;
    case 1:
      p.color = level << 8;
      break;
    case 2:
      p.color = level << 16;
      break;
    default:
      // The product repeats the level in three bytes: 0x80 gives 0x808080. The mask above keeps
      // one byte from carrying into the next.
      p.color = level * 0x010101u;
      break;
  }
  p.grayValue = gray.Value;
  p.showValue = flag(!gray.HideValue);
  return p;
}

GridLineParams buildGridLine(const GridPattern& grid, const QStringList& colors, int colorIndex,
                             int lineOffset) {
  GridLineParams p{};
  p.horizontal = flag(grid.IsHorizontal);
  p.vertical = flag(grid.IsVertical);
  p.rightOblique = flag(grid.IsRightInclin);
  p.leftOblique = flag(grid.IsLeftInclin);
  p.lineWidth = grid.LineWidth;
  p.gridDistance = grid.GridDistance;
  p.lineOffset = lineOffset;
  // One record holds one line colour, so colours alternate over time, as the caller moves
  // colorIndex.
  p.lineColor = packedColorAt(colors, colorIndex);
  return p;
}

// Widened before the product, since in a 32-bit int it would overflow from a StretchNum of 8388608
// on.
int64_t stripeStretch(int stretchNum) { return int64_t(stretchNum) * 256; }

VittaColorParams buildVitta(const VittaPattern& vitta, int stripeOffset) {
  VittaColorParams p{};
  p.redOn = flag(vitta.IsRed);
  p.greenOn = flag(vitta.IsGreen);
  p.blueOn = flag(vitta.IsBlue);
  p.whiteOn = flag(vitta.IsWhite);
  p.stripeHeight = vitta.Height;
  p.stretchLength = withinInt(stripeStretch(vitta.StretchNum));
  // The flags are 0 or 1, so their sum counts the colours that are on.
  p.colorCount = p.redOn + p.greenOn + p.blueOn + p.whiteOn;
  p.stripeOffset = stripeOffset;
  p.grayLevels = vitta.GrayNum;
  return p;
}

BlurScreenParams buildBlur(const BlurPattern& blur) {
  BlurScreenParams p{};
  p.showMode = blur.ShowMode;
  p.color = 0x00FFFFFF;
  return p;
}

AgeingTestParams buildAgeing(const AgeingPattern& ageing, int phase, const QStringList& colors,
                             int colorIndex, int lineOffset) {
  AgeingTestParams p{};
  p.mode = phase;
  p.showGrid = flag(ageing.ShowGrid);
  p.horizontal = flag(ageing.IsHorizontal);
  p.vertical = flag(ageing.IsVertical);
  p.rightOblique = flag(ageing.IsRightInclin);
  p.leftOblique = flag(ageing.IsLeftInclin);
  p.gridDistance = ageing.GridDistance;
  p.lineOffset = lineOffset;
  p.showColor = flag(ageing.ShowColor);
  p.color = packedColorAt(colors, colorIndex);
  return p;
}
