/*
 * Draws one pattern record into a window-sized area: paint blacks out the area, then hands the
 * record to the routine for its type. Grids, colour ramps and the pixel lattice are first rendered
 * into small images that repeat as texture brushes, so a large window costs a few fills. Those
 * brushes stay in the painter object together with the values they were made from, and are rebuilt
 * when these differ at the next paint. Cells and commands are drawn directly, with fills cut to
 * the window by clipped.
 */
#include "platform/PatternPainter.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

namespace {

// The lowest byte is red and the top byte is ignored: 0xFF8000 gives red 0, green 128, blue 255.
QColor packedColor(uint32_t c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }

// C++ division rounds toward zero, so -1 / 10 is 0; here it gives -1, which the band and offset
// arithmetic needs for negative positions.
int64_t floorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// For a positive b the result lies in 0 .. b - 1: -3 with b = 10 gives 7.
int64_t floorMod(int64_t a, int64_t b) { return a - floorDiv(a, b) * b; }

// Sums are formed in 64 bits, so a 32-bit position plus a 32-bit size cannot overflow. Right and
// bottom are exclusive: x = -5, w = 20 in a window 10 wide gives left 0, right 10. A rectangle
// that is inverted or wholly outside comes back empty.
QRect clipped(int64_t x, int64_t y, int64_t w, int64_t h, const QSize& size) {
  const int64_t left = std::max<int64_t>(x, 0);
  const int64_t top = std::max<int64_t>(y, 0);
  const int64_t right = std::min<int64_t>(x + w, size.width());
  const int64_t bottom = std::min<int64_t>(y + h, size.height());
  if (right <= left || bottom <= top) return {};
  return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

// Rows (or columns) start + k * period .. + width - 1 of a tile.
void fillStraightBands(QPainter& p, const QSize& tile, int64_t offset, int64_t period,
                       int64_t width, bool rows) {
  const int extent = rows ? tile.height() : tile.width();
  // Starting one period early draws the part of a band that wraps over the tile's edge. With
  // offset 8, period 10, width 4 and a tile of 70, the band at 68 is cut after 69 and the one at
  // -2 supplies pixels 0 and 1. This relies on an offset in 0 .. period - 1 and a width of at most
  // one period.
  for (int64_t start = offset - period; start < extent; start += period) {
    p.fillRect(rows ? clipped(0, start, tile.width(), width, tile)
                    : clipped(start, 0, width, tile.height(), tile),
               p.brush());
  }
}

// The pixels whose x + y (rising) or x - y (falling) lies in c .. c + width - 1
// for c = offset + k * period. Each band is a parallelogram whose edges run
// half-way between pixel centres, so the fill takes exactly those pixels.
void fillObliqueBands(QPainter& p, const QSize& tile, int64_t offset, int64_t period, int64_t width,
                      bool rising) {
  // These are the smallest and largest x + y or x - y found in the tile, taken at its corners.
  const int64_t lowest = rising ? 0 : -(tile.height() - 1);
  const int64_t highest = rising ? tile.width() + tile.height() - 2 : tile.width() - 1;
  const double far = std::max(tile.width(), tile.height()) + 1;
  // The first c is the last one in the series not above lowest - width + 1, so earlier bands end
  // before the tile. For a rising band with offset 3, width 2 and period 10, floorDiv(-4, 10) is
  // -1 and c starts at -7.
  for (int64_t c = offset + floorDiv(lowest - width + 1 - offset, period) * period; c <= highest;
       c += period) {
    QPolygonF band;
    if (rising) {
      // Pixel centres sum to x + y + 1.
      const double from = double(c) + 0.5, to = double(c + width) + 0.5;
      // Each corner satisfies x + y = from or x + y = to. With c = 3 and width 1 the edges are 3.5
      // and 4.5, and pixels with x + y = 3 have centres summing to 4.
      band << QPointF(-1, from + 1) << QPointF(far, from - far) << QPointF(far, to - far)
           << QPointF(-1, to + 1);
    } else {
      const double from = double(c) - 0.5, to = double(c + width) - 0.5;
      // Here the half pixels of the centre cancel in x - y, so c = 3 and width 1 give edges 2.5
      // and 3.5.
      band << QPointF(-1, -1 - from) << QPointF(far, far - from) << QPointF(far, far - to)
           << QPointF(-1, -1 - to);
    }
    p.drawPolygon(band);
  }
}

// The side of a grid tile along one axis: a multiple of the distance of at
// least 64 pixels, for fast fills, or at most the window's extent, since a
// distance beyond it never repeats within the window.
int gridTileSide(int distance, int extent) {
  // Distance 10 gives 10 * (73 / 10) = 70, a whole number of periods, so the tile joins
  // seamlessly. Distance 5000 in a window 1920 wide gives 1920.
  return distance <= 64 ? distance * ((64 + distance - 1) / distance)
                        : std::min(distance, std::max(extent, 1));
}

QColor rampColor(int channel, int level) {
  switch (channel) {
    case 0:
      return QColor(level, 0, 0);
    case 1:
      return QColor(0, level, 0);
    case 2:
      return QColor(0, 0, level);
    default:
      return QColor(level, level, level);
  }
}

// One row of a gray ramp: pixel i shows ramp position (start + i) mod length,
// at level position * levels / length, each level one run of pixels.
QImage rampRow(int channel, int width, int64_t start, int64_t length, int64_t levels) {
  QImage row(width, 1, QImage::Format_RGB32);
  QPainter p(&row);
  int64_t pos = start;
  for (int64_t x = 0; x < width;) {
    const int64_t level = pos * levels / length;
    // The first position of the next level is (level + 1) * length / levels rounded up, so a run
    // is at least one pixel and the loop advances. With length 10 and 4 levels the runs begin at
    // 0, 3, 5 and 8, with shades 0, 85, 170 and 255.
    const int64_t nextLevelAt = ((level + 1) * length + levels - 1) / levels;
    const int64_t run = std::min({nextLevelAt - pos, length - pos, int64_t(width) - x});
    // A single level is drawn at full brightness, which also avoids dividing by zero.
    const int shade = levels > 1 ? int(level * 255 / (levels - 1)) : 255;
    p.fillRect(QRect(int(x), 0, int(run), 1), rampColor(channel, shade));
    x += run;
    pos += run;
    if (pos >= length) pos = 0;
  }
  return row;
}

// Low byte first: 0x34, 0x12 reads as 0x1234. Neither this nor rgbAt checks the length, so the
// caller must do so beforehand.
int u16At(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }

QColor rgbAt(const std::vector<uint8_t>& b, size_t at) {
  return QColor(b[at], b[at + 1], b[at + 2]);
}

}  // namespace

void PatternPainter::paint(QPainter& painter, const QSize& size, const PatternRecord& pattern) {
  // The routines below change font, pen and brush origin freely and count on the restore at the
  // end to undo it.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrushOrigin(0, 0);
  // Black goes down first, so a routine that returns early on unusable values leaves a black
  // window.
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::black);
  if (const auto* p = std::get_if<MonochromeParams>(&pattern)) {
    paintMonochrome(painter, size, *p);
  } else if (const auto* p = std::get_if<GridLineParams>(&pattern)) {
    paintGrid(painter, size,
              GridLook{p->horizontal != 0,
                       p->vertical != 0,
                       p->rightOblique != 0,
                       p->leftOblique != 0,
                       p->lineWidth,
                       p->gridDistance,
                       p->lineOffset,
                       p->lineColor,
                       {}});
  } else if (const auto* p = std::get_if<VittaColorParams>(&pattern)) {
    paintStripes(painter, size, *p);
  } else if (const auto* p = std::get_if<BlurScreenParams>(&pattern)) {
    paintLattice(painter, size, *p);
  } else if (const auto* p = std::get_if<AgeingTestParams>(&pattern)) {
    paintAgeing(painter, size, *p);
  } else if (const auto* p = std::get_if<std::vector<GridCellParams>>(&pattern)) {
    paintCells(painter, size, *p);
  } else if (const auto* p = std::get_if<PatternCommandBytes>(&pattern)) {
    paintCommand(painter, size, p->bytes);
  }
  painter.restore();
}

void PatternPainter::paintMonochrome(QPainter& painter, const QSize& size,
                                     const MonochromeParams& p) {
  const QColor color = packedColor(p.color);
  const QRect area = clipped(p.x, p.y, p.width, p.height, size);
  if (area.isEmpty()) return;
  painter.fillRect(area, color);
  if (p.showValue == 0) return;
  QFont font = painter.font();
  // A third of the shorter side, held to 8 .. 200 pixels: an area of 300 by 90 gets 30-pixel
  // digits.
  font.setPixelSize(std::clamp(std::min(area.width(), area.height()) / 3, 8, 200));
  painter.setFont(font);
  // Digits are black on light colours and white on dark ones, to stay readable.
  painter.setPen(qGray(color.rgb()) > 127 ? Qt::black : Qt::white);
  painter.drawText(area, Qt::AlignCenter, QString::number(p.grayValue));
}

void PatternPainter::paintGrid(QPainter& painter, const QSize& size, GridLook look) {
  const bool anyFamily = look.horizontal || look.vertical || look.rightOblique || look.leftOblique;
  if (!anyFamily || look.lineWidth < 1 || look.gridDistance < 1 || size.isEmpty()) return;
  // Every family repeats with the distance in both directions, so one tile
  // covers any window.
  const int distance = look.gridDistance;
  look.tileSize =
      QSize(gridTileSide(distance, size.width()), gridTileSide(distance, size.height()));
  // The tile is redrawn on first use or when the look differs from the last one drawn. Grid
  // records and the ageing grid share this single cache.
  if (gridBrush.style() != Qt::TexturePattern || !(look == gridKey)) {
    QImage tile(look.tileSize, QImage::Format_RGB32);
    tile.fill(Qt::black);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Without this, drawPolygon would also stroke the outline and widen the oblique bands.
    p.setPen(Qt::NoPen);
    p.setBrush(packedColor(look.color));
    // Folding brings any offset into 0 .. distance - 1, as fillStraightBands needs: -3 at distance
    // 10 becomes 7.
    const int64_t offset = floorMod(look.lineOffset, distance);
    // A line as wide as the distance already fills everything, so a greater width adds nothing.
    const int64_t width = std::min(look.lineWidth, distance);
    if (look.horizontal) fillStraightBands(p, look.tileSize, offset, distance, width, true);
    if (look.vertical) fillStraightBands(p, look.tileSize, offset, distance, width, false);
    if (look.rightOblique) fillObliqueBands(p, look.tileSize, offset, distance, width, true);
    if (look.leftOblique) fillObliqueBands(p, look.tileSize, offset, distance, width, false);
    // Painting must finish before the brush takes the image.
    p.end();
    gridBrush = QBrush(tile);
    gridKey = look;
  }
  painter.fillRect(QRect(QPoint(0, 0), size), gridBrush);
}

void PatternPainter::paintStripes(QPainter& painter, const QSize& size, const VittaColorParams& p) {
  int colors[4];
  int colorCount = 0;
  for (int channel = 0; channel < 4; ++channel) {
    const uint8_t on[4] = {p.redOn, p.greenOn, p.blueOn, p.whiteOn};
    // Packs the enabled channels in order: with red and white on, colors holds 0 and 3 and the
    // bands alternate between them.
    if (on[channel] != 0) colors[colorCount++] = channel;
  }
  if (colorCount == 0 || p.stripeHeight < 1 || p.stretchLength < 1 || p.grayLevels < 1 ||
      size.isEmpty()) {
    return;
  }
  // A ramp no longer than the window is prepared once and shifted by the
  // brush origin; a longer one only over the stretch the window shows.
  const bool whole = p.stretchLength <= size.width();
  // Either way pixel x shows ramp position x - stripeOffset modulo the stretch. A short ramp
  // leaves the offset out of the key, so moving it needs no new image. With stretch 3000 and
  // offset 100 in a window 1920 wide, start is 2900 and position 0 falls on x = 100.
  const StripeRowKey key{whole ? p.stretchLength : size.width(),
                         whole ? 0 : floorMod(-int64_t(p.stripeOffset), p.stretchLength),
                         p.stretchLength, p.grayLevels};
  if (stripeBrushes[0].style() != Qt::TexturePattern || !(key == stripeKey)) {
    // All four channels are built together, so testing the first brush is enough and switching
    // colours on or off reuses them.
    for (int channel = 0; channel < 4; ++channel) {
      stripeBrushes[channel] =
          QBrush(rampRow(channel, key.width, key.start, key.stretchLength, key.grayLevels));
    }
    stripeKey = key;
  }
  painter.setBrushOrigin(whole ? p.stripeOffset : 0, 0);
  // The row image is one pixel high and repeats down each band. Height 50 in a window of 120 gives
  // bands at 0, 50 and 100, the last cut to 20 rows.
  for (int64_t band = 0; band * p.stripeHeight < size.height(); ++band) {
    painter.fillRect(clipped(0, band * p.stripeHeight, size.width(), p.stripeHeight, size),
                     stripeBrushes[colors[band % colorCount]]);
  }
}

void PatternPainter::paintLattice(QPainter& painter, const QSize& size, const BlurScreenParams& p) {
  // Form 0 lights the pixels whose x + y is even, any other form the rest.
  if (!latticeReady || latticeColor != p.color) {
    // Both forms are built together, so a change of showMode alone needs no rebuild.
    for (int form = 0; form < 2; ++form) {
      QImage cell(2, 2, QImage::Format_RGB32);
      cell.fill(Qt::black);
      {
        // The inner scope ends this painter before the cell image is used as a brush.
        QPainter c(&cell);
        c.fillRect(QRect(form, 0, 1, 1), packedColor(p.color));
        c.fillRect(QRect(1 - form, 1, 1, 1), packedColor(p.color));
      }
      // The side must be even for the two-pixel pattern to continue across tile joins; 64 makes
      // fewer, larger copies than the 2 by 2 cell.
      QImage tile(64, 64, QImage::Format_RGB32);
      QPainter t(&tile);
      t.fillRect(tile.rect(), QBrush(cell));
      t.end();
      latticeBrushes[size_t(form)] = QBrush(tile);
    }
    latticeColor = p.color;
    latticeReady = true;
  }
  painter.fillRect(QRect(QPoint(0, 0), size), latticeBrushes[p.showMode == 0 ? 0 : 1]);
}

void PatternPainter::paintAgeing(QPainter& painter, const QSize& size, const AgeingTestParams& p) {
  // Mode 1 without its grid, and modes other than 1 and 2, keep the black background.
  if (p.mode == 1 && p.showGrid != 0) {
    // The burn-in grid: one-pixel white lines.
    paintGrid(painter, size,
              GridLook{p.horizontal != 0,
                       p.vertical != 0,
                       p.rightOblique != 0,
                       p.leftOblique != 0,
                       1,
                       p.gridDistance,
                       p.lineOffset,
                       0xFFFFFF,
                       {}});
  } else if (p.mode == 2) {
    painter.fillRect(QRect(QPoint(0, 0), size), packedColor(p.color));
  }
}

void PatternPainter::paintCells(QPainter& painter, const QSize& size,
                                const std::vector<GridCellParams>& cells) {
  // Cells are painted in list order, so a later one covers an earlier one where they overlap.
  for (const GridCellParams& cell : cells) {
    // Right and bottom are exclusive: left 10 and right 20 make a cell 10 pixels wide, with its
    // frame's right side at 19.
    const int64_t width = int64_t(cell.right) - cell.left;
    const int64_t height = int64_t(cell.bottom) - cell.top;
    const QRect area = clipped(cell.left, cell.top, width, height, size);
    if (area.isEmpty()) continue;
    painter.fillRect(area, packedColor(cell.firstColor));
    if (cell.flag == 1) {
      const QColor frame = packedColor(cell.secondColor);
      // The frame follows the cell's own edges, not the clipped area, so a cell reaching past the
      // window shows no false border at the window's edge.
      painter.fillRect(clipped(cell.left, cell.top, width, 1, size), frame);
      painter.fillRect(clipped(cell.left, cell.bottom - 1, width, 1, size), frame);
      painter.fillRect(clipped(cell.left, cell.top, 1, height, size), frame);
      painter.fillRect(clipped(cell.right - 1, cell.top, 1, height, size), frame);
    }
    // The text may fill its array without a terminator; the search then stops at the array's end.
    const auto textEnd = std::find(std::begin(cell.text), std::end(cell.text), u'\0');
    if (textEnd == std::begin(cell.text)) continue;
    QFont font = painter.font();
    // Half the full cell height, held to 6 .. 64: a height of 40 gives 20 and a height of 200
    // gives 64.
    font.setPixelSize(int(std::clamp<int64_t>(height / 2, 6, 64)));
    painter.setFont(font);
    painter.setPen(packedColor(cell.thirdColor));
    // Centred in the part of the cell the window shows.
    painter.drawText(area, Qt::AlignCenter,
                     QString::fromUtf16(cell.text, int(textEnd - std::begin(cell.text))));
  }
}

void PatternPainter::paintCommand(QPainter& painter, const QSize& size,
                                  const std::vector<uint8_t>& bytes) {
  namespace pc = PatternCommand;
  if (bytes.empty()) return;
  const uint8_t kind = bytes[0];
  const size_t itemsAt = kind == pc::kRectangles ? pc::kRectanglesAt : pc::kLinesAt;
  // A fill needs its colour; rectangles and lines their item colour.
  const size_t needed = kind == pc::kFill ? pc::kColorAt + 3 : itemsAt;
  // Unknown kinds and short commands stop here, before any read beyond the first byte, so the
  // fixed fields below lie within the bytes.
  if ((kind != pc::kFill && kind != pc::kRectangles && kind != pc::kLines) ||
      bytes.size() < needed) {
    return;
  }
  painter.fillRect(clipped(0, 0, u16At(bytes, pc::kWidthAt), u16At(bytes, pc::kHeightAt), size),
                   rgbAt(bytes, pc::kColorAt));
  if (kind == pc::kFill) return;
  // Items past the command's length or past its count are not drawn.
  const size_t count =
      std::min<size_t>(bytes[pc::kItemCountAt], (bytes.size() - itemsAt) / pc::kItemSize);
  const QColor color = rgbAt(bytes, pc::kItemColorAt);
  painter.setPen(color);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = itemsAt + i * pc::kItemSize;
    // The four values are x, y, width, height for a rectangle and two end points for a line. A
    // line whose points coincide gets width 0 and draws nothing.
    const int a = u16At(bytes, at), b = u16At(bytes, at + 2);
    const int c = u16At(bytes, at + 4), d = u16At(bytes, at + 6);
    if (kind == pc::kRectangles) {
      painter.fillRect(clipped(a, b, c, d, size), color);
    } else if (b == d) {
      // A line runs from its first point up to, not including, its second.
      painter.fillRect(clipped(std::min(a, c), b, std::abs(c - a), 1, size), color);
    } else if (a == c) {
      // From (5, 10) to (5, 20) this fills rows 10 to 19.
      painter.fillRect(clipped(a, std::min(b, d), 1, std::abs(d - b), size), color);
    } else {
      // Only slanted lines use the pen set above; straight ones are fills.
      painter.drawLine(a, b, c, d);
    }
  }
}
