// Paints one test pattern into any paint device, the pattern window's and a
// benchmark's image alike. Patterns are drawn by fills, line primitives and
// tiles kept between frames; nothing walks the surface pixel by pixel. Any
// record is drawn without dividing by zero and without a surface beyond the
// window: a distance, width, height, length or level count below 1 draws
// nothing of its element.
#pragma once

#include <QBrush>
#include <QImage>
#include <QSize>
#include <array>
#include <cstdint>
#include <variant>
#include <vector>

#include "platform/PatternRecords.h"

class QPainter;

// A pattern command as raw bytes, taken only as far as its own length says.
struct PatternCommandBytes {
  std::vector<uint8_t> bytes;
};

// What a window shows: nothing (black) or the last record it was given.
using PatternRecord = std::variant<std::monostate, MonochromeParams, GridLineParams,
                                   VittaColorParams, BlurScreenParams, AgeingTestParams,
                                   std::vector<GridCellParams>, PatternCommandBytes>;

class PatternPainter {
 public:
  void paint(QPainter& painter, const QSize& size, const PatternRecord& pattern);

 private:
  struct GridLook {
    bool horizontal = false;
    bool vertical = false;
    bool rightOblique = false;
    bool leftOblique = false;
    int lineWidth = 0;
    int gridDistance = 0;
    int lineOffset = 0;
    uint32_t color = 0;
    QSize tileSize;

    bool operator==(const GridLook&) const = default;
  };
  struct StripeRowKey {
    int width = 0;
    int64_t start = 0;
    int stretchLength = 0;
    int grayLevels = 0;
    bool operator==(const StripeRowKey&) const = default;
  };

  void paintMonochrome(QPainter& painter, const QSize& size, const MonochromeParams& p);
  void paintGrid(QPainter& painter, const QSize& size, GridLook look);
  void paintStripes(QPainter& painter, const QSize& size, const VittaColorParams& p);
  void paintLattice(QPainter& painter, const QSize& size, const BlurScreenParams& p);
  void paintAgeing(QPainter& painter, const QSize& size, const AgeingTestParams& p);
  void paintCells(QPainter& painter, const QSize& size, const std::vector<GridCellParams>& cells);
  void paintCommand(QPainter& painter, const QSize& size, const std::vector<uint8_t>& bytes);

  GridLook gridKey;
  QBrush gridBrush;
  // Both forms of the lattice in one colour, so that flipping between them
  // prepares nothing.
  uint32_t latticeColor = 0;
  bool latticeReady = false;
  std::array<QBrush, 2> latticeBrushes;
  StripeRowKey stripeKey;
  std::array<QBrush, 4> stripeBrushes;  // red, green, blue, white ramps
};
