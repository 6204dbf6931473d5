// The pattern-window library itself: real windows on the offscreen platform,
// grabbed to images and checked at pixels whose colour the record decides;
// their geometry, mouse handling and visibility; the platform choice.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QProcessEnvironment>
#include <climits>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/Mozaro.h"
#include "platform/PatternPlatform.h"
#include "platform/PatternWidget.h"

namespace {

// The probes below rely on this size: (299, 149) is the last pixel, and a line distance of 200
// fits the width but exceeds the height.
constexpr int kWidth = 300;
constexpr int kHeight = 150;

// Owns one pattern window for the length of a test: the constructor creates it and the destructor
// destroys it through the library. Copying is deleted because two copies would destroy the same
// handle twice. The window starts hidden, so a test that needs it visible calls Mozrel_ShowWindow
// itself.
class StandIn {
 public:
  // Mozrel_Create takes the position before the size and the user data before the callback, the
  // reverse of this parameter list, so keep the two orders apart when adding an argument.
  StandIn(int width = kWidth, int height = kHeight, PatternGeometryCallback callback = nullptr,
          void* userData = nullptr, int x = 0, int y = 0)
      : handle(Mozrel_Create(0, x, y, width, height, userData, callback)) {}
  ~StandIn() { Mozrel_Destroy(handle); }
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  // The cast is unchecked, so it holds only for a handle that Mozrel_Create returned. The test of
  // unknown handles uses the library calls alone for that reason.
  PatternWidget* widget() const { return static_cast<PatternWidget*>(handle); }
  // QWidget::grab paints the widget afresh, so the image shows the pattern set at that moment,
  // with (0, 0) at the window's top left.
  QImage image() const { return widget()->grab().toImage(); }

  MozrelHandle handle;
};

struct Probe {
  int x, y;
  QRgb rgb;  // 0xRRGGBB
};

// One record to send and the pixels to check afterwards. The setter's result must be 0 before the
// image is grabbed, and the name appears in every failure message.
struct RenderCase {
  const char* name;
  std::function<int(MozrelHandle)> set;
  std::vector<Probe> probes;
};

constexpr QRgb kWhite = 0xFFFFFF;

// The flags are, in order, horizontal, vertical, right oblique and left oblique lines. The
// record's colour has red in its lowest byte, so 0xFF0000 here is probed as 0x0000FF, blue.
GridLineParams grid(uint8_t h, uint8_t v, uint8_t right, uint8_t left, int width, int distance,
                    int offset, uint32_t color) {
  return GridLineParams{h, v, right, left, width, distance, offset, color};
}

// The seventh field is the number of colours switched on and must agree with the four flags, so it
// is summed here: red and blue alone give 2. The flags are therefore passed as 0 or 1.
VittaColorParams stripes(uint8_t r, uint8_t g, uint8_t b, uint8_t w, int height, int length,
                         int offset, int levels) {
  return VittaColorParams{r, g, b, w, height, length, r + g + b + w, offset, levels};
}

// The colour and the horizontal lines are switched on for every record, so that the mode and
// showGrid alone decide what is drawn. Fields not named here stay zero.
AgeingTestParams ageing(int mode, uint8_t showGrid, int distance, int offset, uint32_t color) {
  AgeingTestParams p{};
  p.mode = mode;
  p.showGrid = showGrid;
  p.horizontal = 1;
  p.gridDistance = distance;
  p.lineOffset = offset;
  p.showColor = 1;
  p.color = color;
  return p;
}

// A command of `size` bytes: kind, width, height, colour, count, item colour.
std::vector<uint8_t> command(uint8_t kind, int width, int height, QRgb color, int count,
                             QRgb itemColor, size_t size) {
  // At least 17 bytes, because byte 16 is written below for kind 2. A command that is to look
  // shorter gets its length from sendCommand instead.
  std::vector<uint8_t> c(std::max<size_t>(size, 17), 0);
  c[0] = kind;
  // Sides are two bytes, low byte first: 300 is 0x012C and becomes 0x2C, 0x01.
  c[5] = width & 0xFF, c[6] = width >> 8;
  c[7] = height & 0xFF, c[8] = height >> 8;
  // Commands carry their colours as red, green and blue bytes, so the value given here reads the
  // same as in a probe, unlike the colours of the records.
  c[9] = qRed(color), c[10] = qGreen(color), c[11] = qBlue(color);
  c[12] = uint8_t(count);
  c[13] = qRed(itemColor), c[14] = qGreen(itemColor), c[15] = qBlue(itemColor);
  // Kind 2 has this one byte more before its items, which therefore begin at 17, while those of
  // kind 1 begin at 16.
  if (kind == 2) c[16] = 1;
  return c;
}

// Writes one item of four 16-bit values, low byte first, so the next item starts 8 bytes on.
// Nothing checks the end of the buffer: the caller must have sized it for at + 8 bytes.
void putItem(std::vector<uint8_t>& c, size_t at, int a, int b, int d, int e) {
  for (int value : {a, b, d, e}) {
    c[at++] = value & 0xFF;
    c[at++] = uint8_t(value >> 8);
  }
}

// The lambda keeps its own copy of the bytes, since it runs after the case list has been built.
// The length is separate so that a case can announce fewer bytes than the buffer holds.
std::function<int(MozrelHandle)> sendCommand(std::vector<uint8_t> bytes, int length) {
  return
      [bytes, length](MozrelHandle h) { return Mozrel_ProtocolPattern(h, bytes.data(), length); };
}

// Pairs a record with its setter. The record is copied into the closure, so its address is still
// valid when the test calls it later.
template <typename Record, typename Setter>
std::function<int(MozrelHandle)> sendRecord(Record record, Setter setter) {
  return [record, setter](MozrelHandle h) { return setter(h, &record); };
}

std::vector<RenderCase> renderCases() {
  std::vector<RenderCase> cases;
  auto mono = [](int w, int h, uint32_t color, uint8_t showValue) {
    MonochromeParams p{};
    p.width = w, p.height = h, p.color = color, p.grayValue = 200, p.showValue = showValue;
    return sendRecord(p, Mozrel_SetMonochrome);
  };
  // 200 is 0xC8 and sits in the record's red byte, hence 0xC80000. A width of 100 covers columns 0
  // to 99 and leaves column 100 black.
  cases.push_back({"monochrome red 200 over part of the window",
                   mono(100, kHeight, 200, 0),
                   {{5, 5, 0xC80000}, {99, 149, 0xC80000}, {100, 5, 0}}});
  cases.push_back({"monochrome blue with its value",
                   mono(kWidth, kHeight, 0x7F0000, 1),
                   {{2, 2, 0x00007F}, {297, 147, 0x00007F}}});
  cases.push_back({"horizontal lines 2 wide every 8 from 3",
                   sendRecord(grid(1, 0, 0, 0, 2, 8, 3, 0x00FF00), Mozrel_SetGridLine),
                   {{5, 3, 0x00FF00},
                    {5, 4, 0x00FF00},
                    {5, 5, 0},
                    {5, 2, 0},
                    {200, 11, 0x00FF00},
                    {200, 12, 0x00FF00},
                    {200, 13, 0}}});
  // A negative offset still gives lines inside the window: -1 + 8 = 7, then 15, and -1 + 17 * 8 =
  // 135.
  cases.push_back({"vertical lines from offset -1 in blue",
                   sendRecord(grid(0, 1, 0, 0, 1, 8, -1, 0xFF0000), Mozrel_SetGridLine),
                   {{7, 0, 0x0000FF}, {15, 9, 0x0000FF}, {8, 0, 0}, {135, 100, 0x0000FF}}});
  cases.push_back({"right oblique lines, x + y a multiple of 8",
                   sendRecord(grid(0, 0, 1, 0, 1, 8, 0, 0xFFFFFF), Mozrel_SetGridLine),
                   {{0, 0, kWhite},
                    {1, 0, 0},
                    {7, 1, kWhite},
                    {3, 5, kWhite},
                    {130, 6, kWhite},
                    {130, 2, 0},
                    {299, 149, kWhite}}});
  // The difference is negative below the diagonal and must wrap the same way: 0 - 6 = -6 and 70 -
  // 100 = -30 are both 2 less some multiple of 8, while 71 - 100 = -29 is not.
  cases.push_back({"left oblique lines, x - y two more than a multiple of 8",
                   sendRecord(grid(0, 0, 0, 1, 1, 8, 2, 0xFFFFFF), Mozrel_SetGridLine),
                   {{2, 0, kWhite}, {0, 6, kWhite}, {1, 0, 0}, {70, 100, kWhite}, {71, 100, 0}}});
  // (4, 4) lies on both oblique families and (13, 5) on the left one alone, its difference being
  // 8. (3, 1) and (13, 6) lie on none of the four.
  cases.push_back({"all four families in red",
                   sendRecord(grid(1, 1, 1, 1, 1, 8, 0, 0x0000FF), Mozrel_SetGridLine),
                   {{0, 0, 0xFF0000}, {4, 4, 0xFF0000}, {3, 1, 0}, {13, 5, 0xFF0000}, {13, 6, 0}}});
  cases.push_back({"a distance beyond the tile",
                   sendRecord(grid(1, 0, 0, 0, 1, 100, 0, 0xFFFFFF), Mozrel_SetGridLine),
                   {{5, 0, kWhite}, {5, 100, kWhite}, {5, 50, 0}, {5, 99, 0}}});
  cases.push_back({"a distance beyond the window",
                   sendRecord(grid(0, 1, 0, 0, 1, 500, 250, 0xFFFFFF), Mozrel_SetGridLine),
                   {{250, 7, kWhite}, {249, 7, 0}, {0, 7, 0}}});
  // Column 200 exists but row 200 does not. The oblique line holds where x + y is 200, as at (100,
  // 100); (250, 149) sums to 399 and just misses the next one at 400.
  cases.push_back({"a distance between the window's height and width",
                   sendRecord(grid(1, 1, 1, 0, 1, 200, 0, 0xFFFFFF), Mozrel_SetGridLine),
                   {{200, 5, kWhite},
                    {5, 0, kWhite},
                    {100, 100, kWhite},
                    {101, 100, 0},
                    {199, 5, 0},
                    {250, 149, 0}}});
  cases.push_back({"lines wider than their distance fill everything",
                   sendRecord(grid(1, 0, 0, 0, 10, 4, 0, 0xFFFFFF), Mozrel_SetGridLine),
                   {{1, 1, kWhite}, {299, 149, kWhite}}});
  // With 256 levels over 256 pixels the level equals the column: 100 is 0x64, and 260 wraps to 4.
  // The bands take turns every 4 rows, so row 4 is blue and row 8 red again.
  cases.push_back({"red and blue ramps of 256 levels, 4 rows high",
                   sendRecord(stripes(1, 0, 1, 0, 4, 256, 0, 256), Mozrel_SetVittaColor),
                   {{0, 0, 0},
                    {100, 0, 0x640000},
                    {255, 3, 0xFF0000},
                    {260, 0, 0x040000},
                    {100, 4, 0x000064},
                    {100, 8, 0x640000}}});
  // Each level is 16 pixels long and 17 brighter than the last. Column 40 stands at 40 + 10 = 50,
  // level 3, which is 51 or 0x33. Column 245 stands at 255, the last level, and 246 starts over.
  cases.push_back({"white ramp of 16 levels shifted left by 10",
                   sendRecord(stripes(0, 0, 0, 1, 16, 256, -10, 16), Mozrel_SetVittaColor),
                   {{0, 0, 0}, {40, 0, 0x333333}, {245, 0, 0xFFFFFF}, {246, 0, 0}}});
  // A level is 4 pixels long here. Column 0 stands at 1000, level 250 or 0xFA; column 24 reaches
  // 1024 and wraps to 0; column 30 stands at 6, level 1.
  cases.push_back({"green ramp longer than the window",
                   sendRecord(stripes(0, 1, 0, 0, 16, 1024, -1000, 256), Mozrel_SetVittaColor),
                   {{0, 0, 0x00FA00}, {23, 0, 0x00FF00}, {24, 0, 0}, {30, 0, 0x000100}}});
  // Form 0 lights the pixels whose x + y is even and form 1 those where it is odd. The probes at
  // 64 and 65 check that the alternation carries on further along the row.
  const auto lattice = [](int mode) {
    return sendRecord(BlurScreenParams{mode, 0xFFFFFF}, Mozrel_SetBlurScreen);
  };
  cases.push_back({"lattice form 0",
                   lattice(0),
                   {{0, 0, kWhite}, {1, 0, 0}, {1, 1, kWhite}, {65, 0, 0}, {65, 1, kWhite}}});
  cases.push_back({"lattice form 1", lattice(1), {{0, 0, 0}, {1, 0, kWhite}, {64, 1, kWhite}}});
  cases.push_back(
      {"lattice of another form draws form 1", lattice(5), {{0, 0, 0}, {1, 0, kWhite}}});
  cases.push_back({"ageing colour",
                   sendRecord(ageing(2, 1, 16, 0, 0x00FF00), Mozrel_SetAgeingTest),
                   {{10, 10, 0x00FF00}, {299, 149, 0x00FF00}}});
  // The grid is white although the record's colour is 0, so mode 1 takes no colour from it. Lines
  // begin at the offset: rows 2 and 18.
  cases.push_back({"ageing grid",
                   sendRecord(ageing(1, 1, 16, 2, 0), Mozrel_SetAgeingTest),
                   {{5, 2, kWhite}, {5, 3, 0}, {5, 18, kWhite}}});
  cases.push_back({"ageing grid switched off",
                   sendRecord(ageing(1, 0, 16, 2, 0), Mozrel_SetAgeingTest),
                   {{5, 2, 0}}});
  cases.push_back({"ageing nothing",
                   sendRecord(ageing(0, 1, 16, 0, 0xFFFFFF), Mozrel_SetAgeingTest),
                   {{5, 0, 0}, {10, 10, 0}}});
  cases.push_back(
      {"cells framed and plain",
       [](MozrelHandle h) {
         // The array ends with the lambda, before the image is grabbed, so the setter must have
         // finished reading the cells by the time it returns.
         GridCellParams cells[2]{};
         // A cell is given by left, top, right and bottom, the last two excluded: this one ends at
         // column 19 and row 9, where its red frame is probed, and the next begins at column 20.
         cells[0] = GridCellParams{0, 0, 20, 10, 0xFFFFFF, 0x0000FF, 0xFFFFFF, 1, {}};
         cells[1] = GridCellParams{20, 0, 40, 10, 0x00FF00, 0x0000FF, 0x0000FF, 0, {}};
         // The size of the literal includes its terminator, so three 16-bit units are copied into
         // the text.
         std::memcpy(cells[1].text, u"12", sizeof(u"12"));
         return Mozrel_SetGridCellEx(h, 2, cells);
       },
       {{10, 5, kWhite}, {0, 5, 0xFF0000}, {19, 9, 0xFF0000}, {20, 0, 0x00FF00}, {50, 5, 0}}});
  cases.push_back({"a fill command over its own width and height",
                   sendCommand(command(0, 10, 5, 0x0000FF, 0, 0, 32), 32),
                   {{2, 2, 0x0000FF}, {9, 4, 0x0000FF}, {12, 2, 0}, {2, 6, 0}}});
  {
    std::vector<uint8_t> c = command(1, kWidth, kHeight, 0x0A0A0A, 2, 0xFFFFFF, 32);
    // Rectangle items are x, y, width and height: 2, 2, 3, 3 covers pixels 2 to 4 both ways and
    // leaves (5, 5) in the background colour.
    putItem(c, 16, 2, 2, 3, 3);
    putItem(c, 24, 100, 50, 1, 1);
    cases.push_back({"a rectangles command",
                     sendCommand(c, 32),
                     {{3, 3, kWhite}, {4, 4, kWhite}, {5, 5, 0x0A0A0A}, {100, 50, kWhite}}});
  }
  {
    // The count claims three lines, the length holds one.
    std::vector<uint8_t> c = command(2, kWidth, kHeight, 0, 3, 0xFFFFFF, 64);
    // Line items are two end points, the second excluded: this line lights columns 0 to 9 of row
    // 1, and the third one stops before row 9.
    putItem(c, 17, 0, 1, 10, 1);
    putItem(c, 25, 0, 3, 10, 3);
    putItem(c, 33, 0, 4, 0, 9);
    // The first 25 bytes are the 17 of the header and one item of 8, so the other two lines must
    // stay undrawn although their bytes are in the buffer.
    cases.push_back({"a lines command cut at its length",
                     sendCommand(c, 25),
                     {{0, 1, kWhite}, {9, 1, kWhite}, {10, 1, 0}, {5, 3, 0}, {0, 5, 0}}});
    cases.push_back({"a lines command drawn up to its count",
                     sendCommand(c, 64),
                     {{5, 3, kWhite}, {0, 5, kWhite}, {0, 9, 0}}});
  }
  cases.push_back({"the stop command", sendCommand({3}, 1), {{0, 0, 0}, {150, 75, 0}}});
  // An unknown kind is accepted with result 0, like the cases around it, but leaves the window
  // black.
  cases.push_back({"an unknown command kind",
                   sendCommand(command(9, 10, 5, 0xFFFFFF, 0, 0, 32), 32),
                   {{2, 2, 0}}});
  // The colour fills bytes 9 to 11, so a length of 11 cuts off its blue byte and nothing may be
  // drawn.
  cases.push_back({"a fill command shorter than its colour",
                   sendCommand(command(0, 10, 5, 0xFFFFFF, 0, 0, 32), 11),
                   {{2, 2, 0}}});
  return cases;
}

// Records that the pages may send from an edited settings file.
std::vector<RenderCase> degenerateCases() {
  std::vector<RenderCase> cases;
  auto blank = std::vector<Probe>{{0, 0, 0}, {150, 75, 0}, {299, 149, 0}};
  MonochromeParams mono{};
  mono.width = -5, mono.height = kHeight, mono.color = 0xFFFFFF;
  cases.push_back({"negative monochrome width", sendRecord(mono, Mozrel_SetMonochrome), blank});
  for (auto [width, distance] : {std::pair{1, 0}, {0, 8}, {-1, 8}, {1, -8}}) {
    cases.push_back({"grid without width or distance",
                     sendRecord(grid(1, 1, 1, 1, width, distance, 0, 0xFFFFFF), Mozrel_SetGridLine),
                     blank});
  }
  // Each record spoils one thing: the height, the length, the levels (zero, then negative), and at
  // last the flags, which makes the colour count 0.
  for (auto s : {stripes(1, 1, 1, 1, 0, 256, 0, 256), stripes(1, 1, 1, 1, 16, 0, 0, 256),
                 stripes(1, 1, 1, 1, 16, 256, 0, 0), stripes(1, 1, 1, 1, 16, 256, 0, -3),
                 stripes(0, 0, 0, 0, 16, 256, 0, 256)}) {
    cases.push_back({"stripes without height, length, levels or colour",
                     sendRecord(s, Mozrel_SetVittaColor), blank});
  }
  cases.push_back({"ageing grid of distance 0",
                   sendRecord(ageing(1, 1, 0, 0, 0), Mozrel_SetAgeingTest), blank});
  // Left equals right, so the cell has no width. Its frame flag is set and its height is 85, yet
  // not even the frame may appear.
  cases.push_back({"an empty cell",
                   [](MozrelHandle h) {
                     GridCellParams cell{5, 5, 5, 90, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 1, {}};
                     return Mozrel_SetGridCellEx(h, 1, &cell);
                   },
                   {{5, 5, 0}, {5, 50, 0}}});
  // A null array is accepted when the count is 0, whereas a null record given to
  // Mozrel_SetMonochrome is refused with -1.
  cases.push_back(
      {"no cells", [](MozrelHandle h) { return Mozrel_SetGridCellEx(h, 0, nullptr); }, blank});
  // The count claims 255 lines, but the 17 bytes end where the first would begin. The buffer is no
  // longer than that, so the length has to win over the count.
  cases.push_back({"a command without items",
                   sendCommand(command(2, kWidth, kHeight, 0, 255, 0xFFFFFF, 17), 17), blank});
  // Only the first line of each family fits. Stepping on by the distance would pass INT_MAX, so
  // the drawing has to end without computing such a position in an int.
  cases.push_back({"the largest distances and lengths",
                   sendRecord(grid(1, 1, 1, 1, 1, INT_MAX, 0, 0xFFFFFF), Mozrel_SetGridLine),
                   {{0, 0, kWhite}, {5, 0, kWhite}, {5, 1, 0}, {0, 5, kWhite}}});
  // Taking the offset from column 0 gives 2147483648, one more than an int can hold. Within a
  // length of 2147483647 that is position 1, the dark start of the ramp.
  cases.push_back(
      {"the largest stripe values",
       sendRecord(stripes(1, 0, 0, 0, INT_MAX, INT_MAX, INT_MIN, INT_MAX), Mozrel_SetVittaColor),
       {{0, 0, 0}}});
  return cases;
}

void expectProbes(const RenderCase& c, const QImage& image) {
  for (const Probe& p : c.probes) {
    // QImage::pixel returns the alpha in the top byte, which the mask removes. EXPECT rather than
    // ASSERT lets one run report all wrong probes of a case.
    EXPECT_EQ(image.pixel(p.x, p.y) & 0xFFFFFF, p.rgb)
        << c.name << " at (" << p.x << ", " << p.y << ")";
  }
}

// One window takes the cases in turn with no reset between them, so each setter must also replace
// whatever the case before it had drawn.
TEST(PatternWindowRender, EachPatternKindLightsThePixelsItsRecordDecides) {
  StandIn window;
  Mozrel_ShowWindow(window.handle, 1);
  for (const RenderCase& c : renderCases()) {
    ASSERT_EQ(c.set(window.handle), 0) << c.name;
    expectProbes(c, window.image());
  }
}

TEST(PatternWindowRender, RecordsOfZeroNegativeAndHugeSizesDrawWithinTheWindow) {
  StandIn window;
  Mozrel_ShowWindow(window.handle, 1);
  for (const RenderCase& c : degenerateCases()) {
    ASSERT_EQ(c.set(window.handle), 0) << c.name;
    expectProbes(c, window.image());
  }
}

TEST(PatternWindowRender, APatternSetWhileHiddenIsDrawnWhenShownAndSettersKeepVisibility) {
  StandIn window;
  EXPECT_FALSE(window.widget()->isVisible());
  const BlurScreenParams lattice{0, 0x0000FF};
  ASSERT_EQ(Mozrel_SetBlurScreen(window.handle, &lattice), 0);
  EXPECT_FALSE(window.widget()->isVisible());
  Mozrel_ShowWindow(window.handle, 1);
  EXPECT_TRUE(window.widget()->isVisible());
  EXPECT_EQ(window.image().pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
  const MonochromeParams mono{0, 0, kWidth, kHeight, 0xFFFFFF, 0, 0, {}, 0, 0};
  ASSERT_EQ(Mozrel_SetMonochrome(window.handle, &mono), 0);
  EXPECT_TRUE(window.widget()->isVisible());
}

TEST(PatternWindowRender, TopmostToggledKeepsAShownWindowShownAndInPlace) {
  StandIn window(80, 40, nullptr, nullptr, 30, 20);
  Mozrel_ShowWindow(window.handle, 1);
  // Qt hides a widget whose window flags change, so the library has to show it again and keep its
  // geometry. The last lines check the opposite: a hidden window must not appear through the same
  // call.
  Mozrel_Topmost(window.handle, 1);
  EXPECT_TRUE(window.widget()->isVisible());
  EXPECT_TRUE(window.widget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(window.widget()->geometry(), QRect(30, 20, 80, 40));
  Mozrel_Topmost(window.handle, 0);
  EXPECT_TRUE(window.widget()->isVisible());
  EXPECT_FALSE(window.widget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  Mozrel_ShowWindow(window.handle, 0);
  Mozrel_Topmost(window.handle, 1);
  EXPECT_FALSE(window.widget()->isVisible());
}

// Collects the rectangles reported by the library. The user data leads the static callback back to
// the object, so a Reported must be declared before the window that uses it and thus outlive it.
struct Reported {
  std::vector<QRect> rects;
  static void callback(int, int x, int y, int width, int height, void* data) {
    static_cast<Reported*>(data)->rects.push_back(QRect(x, y, width, height));
  }
};

// Delivers the event directly, so the widget has handled it on return. The global position is
// worked out from the geometry at that moment, which matters once a drag has moved the window.
// Moves carry no button of their own, only the held ones.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint local, Qt::MouseButtons held) {
  const QPoint global = widget->geometry().topLeft() + local;
  QMouseEvent event(type, local, local, global,
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
}

// A drag from `from` (in the window) by `by`, as the user's mouse makes it.
void drag(QWidget* widget, QPoint from, QPoint by) {
  sendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton);
  sendMouse(widget, QEvent::MouseMove, from + by, Qt::LeftButton);
  // After a move the window has followed the pointer, so in its own coordinates the pointer is
  // back at `from`.
  sendMouse(widget, QEvent::MouseButtonRelease, from, Qt::NoButton);
}

TEST(PatternWindowRender, OnlyTheUsersDragAndResizeCallBack) {
  Reported reported;
  StandIn window(80, 40, &Reported::callback, &reported, 100, 50);
  Mozrel_ShowWindow(window.handle, 1);
  // Changes made through the library must not call back, or a page that stores reported positions
  // would hear its own requests.
  Mozrel_MoveWindowX(window.handle, 110);
  Mozrel_MoveWindowY(window.handle, 60);
  Mozrel_SizeWindowW(window.handle, 90);
  Mozrel_SizeWindowH(window.handle, 45);
  EXPECT_EQ(window.widget()->geometry(), QRect(110, 60, 90, 45));
  // Neither drag nor resize is allowed yet.
  drag(window.widget(), QPoint(40, 20), QPoint(5, 5));
  EXPECT_TRUE(reported.rects.empty());
  EXPECT_EQ(window.widget()->geometry(), QRect(110, 60, 90, 45));

  Mozrel_EnMouseDragWin(window.handle, 1);
  // The whole gesture gives one report, with the final rectangle: 110 + 5 = 115 and 60 + 7 = 67.
  drag(window.widget(), QPoint(40, 20), QPoint(5, 7));
  ASSERT_EQ(reported.rects.size(), 1u);
  EXPECT_EQ(reported.rects[0], QRect(115, 67, 90, 45));
  EXPECT_EQ(window.widget()->geometry(), QRect(115, 67, 90, 45));

  Mozrel_EnMouseSizeWin(window.handle, 1);
  // (89, 44) is the last pixel of the 90 by 45 window. Dragging is still enabled, yet this corner
  // resizes: the position stays and the size grows to 110 by 55.
  drag(window.widget(), QPoint(89, 44), QPoint(20, 10));
  ASSERT_EQ(reported.rects.size(), 2u);
  EXPECT_EQ(reported.rects[1], QRect(115, 67, 110, 55));
  EXPECT_EQ(Mozrel_GetWindowW(window.handle), 110);
  EXPECT_EQ(Mozrel_GetWindowH(window.handle), 55);
}

TEST(PatternWindowRender, ANullCallbackNeverReports) {
  StandIn window(80, 40);
  Mozrel_ShowWindow(window.handle, 1);
  Mozrel_EnMouseDragWin(window.handle, 1);
  drag(window.widget(), QPoint(40, 20), QPoint(5, 7));
  EXPECT_EQ(window.widget()->pos(), QPoint(5, 7));
}

TEST(PatternWindowRender, SidesStayWithin1And8192AndUnknownHandlesAreIgnored) {
  StandIn huge(1000000, 0);
  EXPECT_EQ(Mozrel_GetWindowW(huge.handle), kPatternWindowMaxSide);
  EXPECT_EQ(Mozrel_GetWindowH(huge.handle), 1);
  Mozrel_SizeWindowW(huge.handle, -4);
  Mozrel_SizeWindowH(huge.handle, 9000);
  EXPECT_EQ(Mozrel_GetWindowW(huge.handle), 1);
  EXPECT_EQ(Mozrel_GetWindowH(huge.handle), kPatternWindowMaxSide);

  // The address of a plain int is a handle the library never gave out. It has to be recognised
  // without being read as a window; getters then answer 0 and setters -1.
  int notAWindow = 0;
  const MonochromeParams mono{};
  for (MozrelHandle handle : {MozrelHandle(nullptr), MozrelHandle(&notAWindow)}) {
    EXPECT_EQ(Mozrel_GetWindowW(handle), 0);
    EXPECT_EQ(Mozrel_SetMonochrome(handle, &mono), -1);
    Mozrel_ShowWindow(handle, 1);
    Mozrel_Destroy(handle);
  }
  EXPECT_EQ(Mozrel_SetMonochrome(huge.handle, nullptr), -1);
}

// Either sign of a Wayland session is enough, but an X display must be there too. A platform named
// in the environment or in the arguments, in either spelling, wins over both.
TEST(PatternPlatform, ChoosesXWaylandOnlyOnAWaylandDesktopWhenNoPlatformWasForced) {
  struct Case {
    QStringList arguments;
    std::vector<std::pair<QString, QString>> environment;
    bool xcb;
  };
  const std::vector<Case> cases = {
      {{}, {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}}, true},
      {{}, {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":1"}}, true},
      {{}, {{"XDG_SESSION_TYPE", "wayland"}}, false},  // no X server to reach
      {{}, {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}}, false},
      {{},
       {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}},
       false},
      {{"-platform", "wayland"}, {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}}, false},
      {{"-platform=offscreen"}, {{"WAYLAND_DISPLAY", "w"}, {"DISPLAY", ":0"}}, false},
  };
  for (const Case& c : cases) {
    // Starts empty rather than from the system's environment, so the desktop that runs the test
    // has no influence.
    QProcessEnvironment environment;
    for (const auto& [name, value] : c.environment) environment.insert(name, value);
    EXPECT_EQ(needsXcbPlatform(c.arguments, environment), c.xcb)
        << c.arguments.join(' ').toStdString() << " "
        << environment.toStringList().join(' ').toStdString();
  }
}

}  // namespace
