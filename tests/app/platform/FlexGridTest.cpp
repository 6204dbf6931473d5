// The free-position grid control through the handle the editor uses: its
// cells, one callback per gesture, the scaling, and the picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <vector>

#include "pages/shared/ScreenGraphicsView.h"
#include "platform/CardLook.h"
#include "platform/FlexGridHost.h"
#include "platform/FlexGridWidget.h"
#include "tests/app/platform/FlexGridTestSupport.h"

namespace {

struct Call {
  int slot, a, b, c;  // the scaling callback fills only `a`
  bool operator==(const Call& o) const {
    return slot == o.slot && a == o.a && b == o.b && c == o.c;
  }
};

std::ostream& operator<<(std::ostream& out, const Call& c) {
  return out << "{" << c.slot << ": " << c.a << ", " << c.b << ", " << c.c << "}";
}

class FlexGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(600, 400);
    const auto record = [this](int slot) {
      return [this, slot](int s, int p, int r) { calls.push_back({slot, s, p, r}); };
    };
    ASSERT_TRUE(host.create(
        &window, 0, 0, 600, 400, record(1), record(2), record(3),
        [this](int value) {
          calls.push_back({4, value, 0, 0});
        },
        record(5)));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  FlexGridWidget* grid() const { return host.widget(); }
  QPoint centre(int s, int p, int r) const { return grid()->cellViewCentre(s, p, r); }
  QImage picture() const { return grid()->viewport()->grab().toImage(); }

  QWidget window;
  FlexGridHost host;
  std::vector<Call> calls;
};

TEST_F(FlexGrid, CellsAreKeyedByTheirThreeNumbers) {
  EXPECT_EQ(grid()->parentWidget(), &window);
  EXPECT_FALSE(window.testAttribute(Qt::WA_NativeWindow));
  EXPECT_FALSE(host.create(&window, 0, 0, 1, 1, {}, {}, {}, {}, {}));
  host.addCell(1, 1, 1, 10, 20, 64, 64);
  host.addCell(1, 1, 2, 300, 40, 64, 64);
  host.addCell(2, 1, 1, 0, 200, 32, 32);
  EXPECT_EQ(grid()->cellCount(), 3);
  EXPECT_EQ(host.cellX(1, 1, 2), 300);
  EXPECT_EQ(host.cellY(1, 1, 2), 40);
  EXPECT_EQ(host.cellY(2, 1, 1), 200);
  // The same key again replaces the cell; an unknown key reads 0.
  host.addCell(1, 1, 2, 5, 6, 64, 64);
  EXPECT_EQ(grid()->cellCount(), 3);
  EXPECT_EQ(host.cellX(1, 1, 2), 5);
  EXPECT_EQ(host.cellX(9, 9, 9), 0);
  // One line per chain of two cells or more.
  EXPECT_EQ(grid()->connLineCount(), 1);
  host.addCell(2, 1, 2, 100, 200, 32, 32);
  EXPECT_EQ(grid()->connLineCount(), 2);

  host.selectCell(2, 1, 1);
  EXPECT_TRUE(grid()->isCellSelected(2, 1, 1));
  host.selectCell(1, 1, 1);
  EXPECT_FALSE(grid()->isCellSelected(2, 1, 1));
  EXPECT_TRUE(grid()->isCellSelected(1, 1, 1));
  EXPECT_TRUE(calls.empty());  // selecting from the program raises nothing

  host.deleteAllCells();
  EXPECT_EQ(grid()->cellCount(), 0);
  EXPECT_EQ(grid()->connLineCount(), 0);
  host.moveWindow(0, 0, 320, 240);
  EXPECT_EQ(grid()->geometry(), QRect(0, 0, 320, 240));
}

// A click on a cell the view cuts off selects it where it stands, also when
// the program selects it again on being told (as the screen page does): the
// view does not scroll under the pressed mouse, which would move the cell.
// Selected from the program alone, the cell is scrolled into view.
TEST(FlexGridAlone, AClickOnAPartlyHiddenCellLeavesItWhereItIs) {
  QWidget window;
  window.resize(300, 200);
  FlexGridHost host;
  int moves = 0;
  ASSERT_TRUE(host.create(
      &window, 0, 0, 300, 200, [&](int s, int p, int r) { host.selectCell(s, p, r); },
      [&](int, int, int) { ++moves; }, {}, {}, {}));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  host.addCell(1, 1, 1, 260, 20, 64, 64);
  host.addCell(1, 1, 2, 600, 20, 64, 64);
  FlexGridWidget* grid = host.widget();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(270, 50));
  EXPECT_TRUE(grid->isCellSelected(1, 1, 1));
  EXPECT_EQ(host.cellX(1, 1, 1), 260);
  EXPECT_EQ(moves, 0);

  host.selectCell(1, 1, 2);
  EXPECT_GT(grid->horizontalScrollBar()->value(), 0);
}

TEST_F(FlexGrid, EachGestureRaisesItsOneCallback) {
  host.addCell(1, 2, 3, 40, 40, 64, 64);
  host.addCell(1, 2, 4, 300, 40, 64, 64);
  QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, centre(1, 2, 4));
  EXPECT_EQ(calls, std::vector<Call>({{1, 1, 2, 4}}));
  EXPECT_TRUE(grid()->isCellSelected(1, 2, 4));

  // A drag selects, moves and reports the end once; the place reads back.
  calls.clear();
  flexgrid::drag(grid(), centre(1, 2, 3), centre(1, 2, 3) + QPoint(100, 50));
  EXPECT_EQ(calls, std::vector<Call>({{1, 1, 2, 3}, {2, 1, 2, 3}}));
  EXPECT_EQ(host.cellX(1, 2, 3), 140);
  EXPECT_EQ(host.cellY(1, 2, 3), 90);
  // Dragged past the origin the cell stops at 0.
  calls.clear();
  flexgrid::drag(grid(), centre(1, 2, 3), centre(1, 2, 3) - QPoint(400, 400));
  EXPECT_EQ(host.cellX(1, 2, 3), 0);
  EXPECT_EQ(host.cellY(1, 2, 3), 0);

  // A double click: the press selects, the double click asks for an edit.
  calls.clear();
  flexgrid::doubleClick(grid(), centre(1, 2, 4));
  EXPECT_EQ(calls, std::vector<Call>({{1, 1, 2, 4}, {5, 1, 2, 4}}));

  // Ctrl + wheel steps the scaling; a plain wheel, a right click or a click
  // on empty ground raises nothing.
  calls.clear();
  flexgrid::wheel(grid(), 120, Qt::ControlModifier);
  flexgrid::wheel(grid(), -120, Qt::ControlModifier);
  flexgrid::wheel(grid(), -120, Qt::ControlModifier);
  flexgrid::wheel(grid(), 120, Qt::NoModifier);
  QTest::mouseClick(grid()->viewport(), Qt::RightButton, Qt::NoModifier, centre(1, 2, 4));
  QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(590, 390));
  EXPECT_EQ(calls, std::vector<Call>({{4, 110, 0, 0}, {4, 100, 0, 0}, {4, 90, 0, 0}}));
  EXPECT_EQ(host.scaling(), 90);
}

TEST_F(FlexGrid, TheScalingIsAPercentAndStaysWithinItsRange) {
  const struct {
    int set, read;
  } cases[] = {{20, 20}, {300, 300}, {150, 150}, {10, 20}, {301, 300}};
  for (const auto& c : cases) {
    host.setScaling(c.set);
    EXPECT_EQ(host.scaling(), c.read) << c.set;
    EXPECT_DOUBLE_EQ(grid()->transform().m11(), c.read / 100.0) << c.set;
  }
  // At a limit the wheel changes nothing and reports nothing.
  flexgrid::wheel(grid(), 120, Qt::ControlModifier);
  EXPECT_EQ(host.scaling(), 300);
  EXPECT_TRUE(calls.empty());
  // Positions stay in grid units whatever the scaling.
  host.setScaling(50);
  host.addCell(1, 1, 1, 200, 100, 64, 64);
  EXPECT_EQ(centre(1, 1, 1), QPoint(116, 66));
  flexgrid::drag(grid(), centre(1, 1, 1), centre(1, 1, 1) + QPoint(10, 20));
  EXPECT_EQ(host.cellX(1, 1, 1), 220);
  EXPECT_EQ(host.cellY(1, 1, 1), 140);
}

TEST(FlexGridHostAlone, EmptyCallbacksAndAnEndedHostDoNothing) {
  QWidget window;
  window.resize(300, 300);
  FlexGridHost idle;
  idle.moveWindow(0, 0, 10, 10);  // no control yet
  EXPECT_FALSE(idle.isCreated());
  EXPECT_EQ(idle.scaling(), 100);
  FlexGridWidget* grid = nullptr;
  {
    FlexGridHost host;
    ASSERT_TRUE(host.create(&window, 5, 6, 200, 100, {}, {}, {}, {}, {}));
    grid = host.widget();
    EXPECT_EQ(grid->geometry(), QRect(5, 6, 200, 100));
    host.addCell(1, 1, 1, 0, 0, 64, 64);
    window.show();
    flexgrid::doubleClick(grid, grid->cellViewCentre(1, 1, 1));
    EXPECT_TRUE(grid->isCellSelected(1, 1, 1));
  }
  // The control lives on with its window; its gestures reach no one.
  ASSERT_EQ(window.findChildren<FlexGridWidget*>().size(), 1);
  flexgrid::drag(grid, grid->cellViewCentre(1, 1, 1), QPoint(150, 80));
  flexgrid::wheel(grid, 120, Qt::ControlModifier);
  EXPECT_EQ(grid->scaling(), 110);
}

// Cells draw as the layout view's active cards; the chain line joins the
// cell centres in receiving order and goes once hidden.
TEST_F(FlexGrid, RenderedCellsAndLines) {
  host.addCell(1, 2, 2, 200, 0, 64, 64);
  host.addCell(1, 2, 1, 0, 0, 64, 64);
  host.addCell(1, 2, 3, 200, 200, 64, 64);
  host.addCell(3, 1, 1, 0, 200, 64, 64);
  host.selectCell(1, 2, 3);
  const QColor line = cardlook::arrowColor(2);
  const QPoint onFirst(132, 32);    // between the centres of receiving 1 and 2
  const QPoint onSecond(232, 132);  // between 2 and 3
  const QPoint offLine(132, 132);   // 1 to 3 directly is no part of the chain
  const QPoint fill(6, 6);
  QImage image = picture();
  image.save(QDir::temp().filePath("pivora-flex-grid.png"));
  EXPECT_EQ(image.pixelColor(onFirst), line);
  EXPECT_EQ(image.pixelColor(onSecond), line);
  EXPECT_EQ(image.pixelColor(offLine), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(fill), cardlook::fillColor(1, 1));
  EXPECT_EQ(image.pixelColor(QPoint(6, 206)), cardlook::fillColor(1, 3));
  // The selected cell wears the layout view's mark on its border.
  const auto marks = [&image](int x, int fromY) {
    int n = 0;
    for (int y = fromY; y < fromY + 64; ++y) n += image.pixelColor(x, y) == QColor(235, 39, 110);
    return n;
  };
  EXPECT_GT(marks(200, 200), 10);
  EXPECT_EQ(marks(0, 200), 0);

  host.hideConnectionLines(true);
  image = picture();
  EXPECT_EQ(image.pixelColor(onFirst), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(onSecond), QColor(Qt::white));
  // A cell added while hidden brings no line with it.
  host.addCell(3, 1, 2, 200, 300, 64, 64);
  EXPECT_EQ(picture().pixelColor(QPoint(132, 282)), QColor(Qt::white));
  host.hideConnectionLines(false);
  EXPECT_EQ(picture().pixelColor(QPoint(132, 282)), cardlook::arrowColor(1));
}

// A cell shows the form of its label that fits it, a little inside its
// border, in the font it is drawn in (the cell's size over the view's
// family), so no label runs into its neighbour's: the long form, else the
// three numbers, else nothing.
TEST_F(FlexGrid, ACellShowsTheFormOfItsLabelThatFitsItInTheViewsFont) {
  grid()->setFont(QFont(QStringLiteral("DejaVu Sans Mono")));
  const int height = 64;
  QFont drawn(QStringLiteral("DejaVu Sans Mono"));
  drawn.setPointSize(cardlook::labelPointSize(height));
  QFont application = QApplication::font();
  application.setPointSize(drawn.pointSize());
  const QString longForm = QStringLiteral("Sending: 1\nPort: 1\nReceiving: %1");
  const QFontMetrics metrics(drawn);
  const int longWidth = metrics.size(0, longForm.arg(1)).width();
  const int shortWidth = metrics.size(0, QStringLiteral("1-1-1")).width();
  // As wide as the long form needs in the application's font: too narrow
  // in the view's.
  const int applicationWidth = QFontMetrics(application).size(0, longForm.arg(1)).width() + 4;
  ASSERT_LT(applicationWidth, longWidth + 4);
  struct Case {
    int width;
    QString shown;
  };
  const Case cases[] = {
      {longWidth + 4, longForm.arg(1)},
      {longWidth + 3, QStringLiteral("1-1-2")},
      {applicationWidth, QStringLiteral("1-1-3")},
      {shortWidth + 4, QStringLiteral("1-1-4")},
      {shortWidth + 3, QString()},
  };
  int x = 0;
  int receiving = 1;
  for (const Case& c : cases) {
    grid()->addCell(1, 1, receiving, x, 0, c.width, height);
    EXPECT_EQ(grid()->cellLabel(1, 1, receiving), c.shown) << c.width;
    x += c.width;
    ++receiving;
  }
  picture().save(QDir::temp().filePath("pivora-flex-grid-labels.png"));
}

}  // namespace
