// The Qt cell grid through the handle the editors use: its store, its one
// callback per gesture, and the connection lines on a rendered image.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <vector>

#include "platform/GridCtrlHost.h"
#include "platform/GridCtrlWidget.h"

namespace {

struct Call {
  int callback, row, column;
  int stateDuring;  // the clicked cell's state while the callback runs
  bool operator==(const Call& o) const {
    return callback == o.callback && row == o.row && column == o.column &&
           stateDuring == o.stateDuring;
  }
};

class GridCtrl : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(500, 400);
    const auto record = [this](int n) {
      return [this, n](int row, int column) {
        calls.push_back({n, row, column, host.cellState(row, column)});
      };
    };
    ASSERT_TRUE(host.create(&window, 0, 0, 500, 400, record(1), record(2), record(3)));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  void grid(int rows, int columns, int side) {
    host.setRowCount(rows);
    host.setColCount(columns);
    for (int r = 0; r < rows; ++r) host.setRowHeight(r, r == 0 ? 30 : side);
    for (int c = 0; c < columns; ++c) host.setColWidth(c, c == 0 ? 30 : side);
  }

  QPoint centre(int row, int column) const { return host.widget()->cellRect(row, column).center(); }

  QWidget window;
  GridCtrlHost host;
  std::vector<Call> calls;
};

TEST_F(GridCtrl, TheStoreRoundTrips) {
  EXPECT_EQ(host.widget()->parentWidget(), &window);
  EXPECT_FALSE(host.widget()->testAttribute(Qt::WA_NativeWindow));
  EXPECT_FALSE(window.testAttribute(Qt::WA_NativeWindow));
  grid(4, 5, 96);
  EXPECT_EQ(host.rowCount(), 4);
  EXPECT_EQ(host.colCount(), 5);
  EXPECT_EQ(host.widget()->rowHeight(0), 30);
  EXPECT_EQ(host.widget()->colWidth(3), 96);
  host.setCellText(2, 3, "Sending: 1\nPort: 2\nReceiving: 3");
  EXPECT_EQ(host.widget()->cellText(2, 3), "Sending: 1\nPort: 2\nReceiving: 3");
  const unsigned colours[] = {0x3DAB8E, 0x843F28, 0xF5F5F5, 0x0000FF};
  for (unsigned c : colours) {
    host.setCellBkColor(1, 1, c);
    host.setCellFgColor(1, 2, c);
    EXPECT_EQ(GridCtrlWidget::toHostColor(host.widget()->cellBkColor(1, 1)), c);
    EXPECT_EQ(GridCtrlWidget::toHostColor(host.widget()->cellFgColor(1, 2)), c);
  }
  // Red in the lowest byte.
  EXPECT_EQ(GridCtrlWidget::fromHostColor(0x3DAB8E), QColor(0x8E, 0xAB, 0x3D));

  EXPECT_EQ(host.cellState(2, 3), 0);
  host.widget()->selectCell(2, 3);
  EXPECT_EQ(host.cellState(2, 3) & 1, 1);
  EXPECT_EQ(host.cellState(1, 1), 0);
  // Shrinking keeps the cells that remain and drops the selection outside.
  host.setRowCount(2);
  EXPECT_EQ(host.cellState(2, 3), 0);
  EXPECT_EQ(host.rowCount(), 2);
  host.setRowCount(4);
  EXPECT_EQ(host.widget()->cellText(2, 3), QString());
  EXPECT_EQ(host.widget()->cellText(0, 0), QString());
  // Out of range: nothing stored, nothing answered.
  host.setCellText(9, 9, "x");
  EXPECT_EQ(host.widget()->cellText(9, 9), QString());
  EXPECT_EQ(host.cellState(-1, 0), 0);
}

TEST_F(GridCtrl, EachGestureRaisesOneCallback) {
  grid(5, 5, 60);
  QTest::mouseClick(host.widget(), Qt::LeftButton, Qt::NoModifier, centre(2, 3));
  QTest::mouseClick(host.widget(), Qt::RightButton, Qt::NoModifier, centre(3, 1));
  // The owner takes the focus after a click; the arrows still move the
  // selection from there.
  window.setFocus();
  QTest::keyClick(&window, Qt::Key_Right);
  QTest::keyClick(host.widget(), Qt::Key_Down);
  const std::vector<Call> expected = {{1, 2, 3, 1}, {2, 3, 1, 1}, {3, 3, 2, 1}, {3, 4, 2, 1}};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(host.cellState(4, 2), 1);
  // Headers are cells too: a click there reports row or column 0.
  calls.clear();
  QTest::mouseClick(host.widget(), Qt::LeftButton, Qt::NoModifier, centre(0, 2));
  EXPECT_EQ(calls, std::vector<Call>({{1, 0, 2, 1}}));
  // The keyboard never moves into the headers.
  calls.clear();
  host.widget()->selectCell(1, 1);
  QTest::keyClick(host.widget(), Qt::Key_Up);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(host.cellState(1, 1), 1);
}

TEST(GridCtrlHostAlone, WithoutControlOrCallbacksNothingHappens) {
  QWidget window;
  window.resize(300, 300);
  GridCtrlHost host;
  host.moveWindow(0, 0, 10, 10);  // no control yet
  host.setRowCount(3);
  EXPECT_FALSE(host.isCreated());
  EXPECT_EQ(host.rowCount(), 0);
  ASSERT_TRUE(host.create(&window, 5, 6, 200, 100, {}, {}, {}));
  EXPECT_FALSE(host.create(&window, 0, 0, 1, 1, {}, {}, {}));
  EXPECT_EQ(host.widget()->geometry(), QRect(5, 6, 200, 100));
  host.setRowCount(3);
  host.setColCount(3);
  QTest::mouseClick(host.widget(), Qt::LeftButton, Qt::NoModifier,
                    host.widget()->cellRect(1, 1).center());
  EXPECT_EQ(host.cellState(1, 1), 1);
  host.moveWindow(0, 0, 250, 120);
  EXPECT_EQ(host.widget()->geometry(), QRect(0, 0, 250, 120));
  host.destroy();
  EXPECT_FALSE(host.isCreated());
  EXPECT_EQ(window.findChildren<GridCtrlWidget*>().size(), 0);
}

// The connection line runs through the node centres of one chain, in the
// order the nodes were added, and disappears once hidden.
TEST_F(GridCtrl, RenderedConnectionLines) {
  grid(4, 6, 60);
  for (int r = 1; r < 4; ++r)
    for (int c = 1; c < 6; ++c) host.setCellBkColor(r, c, 0xF5F5F5);
  const unsigned red = 0x2020D0;   // (208, 32, 32)
  const unsigned blue = 0xC58A85;  // (133, 138, 197)
  host.addConnNode(0, 0, red, 1, 1);
  host.addConnNode(0, 0, red, 1, 4);
  host.addConnNode(0, 0, red, 3, 4);
  host.addConnNode(0, 1, blue, 2, 1);
  host.addConnNode(0, 1, blue, 2, 2);
  const auto pixelAt = [&](QPoint p) { return host.widget()->grab().toImage().pixelColor(p); };
  const QPoint onFirst((centre(1, 2).x()), centre(1, 1).y());  // between (1,1) and (1,4)
  const QPoint onTurn(centre(1, 4).x(), centre(2, 4).y());     // between (1,4) and (3,4)
  const QPoint onBlue((centre(2, 1).x() + centre(2, 2).x()) / 2 + 10, centre(2, 1).y());
  const QPoint offLine = host.widget()->cellRect(3, 2).topLeft() + QPoint(8, 8);
  EXPECT_EQ(pixelAt(onFirst), QColor(208, 32, 32));
  EXPECT_EQ(pixelAt(onTurn), QColor(208, 32, 32));
  EXPECT_EQ(pixelAt(onBlue), QColor(133, 138, 197));
  EXPECT_EQ(pixelAt(offLine), QColor(245, 245, 245));
  host.widget()->grab().save(QDir::temp().filePath("pivora-grid-ctrl.png"));

  host.hideConnLine(true);
  EXPECT_EQ(pixelAt(onFirst), QColor(245, 245, 245));
  EXPECT_EQ(pixelAt(onBlue), QColor(245, 245, 245));
  host.hideConnLine(false);
  // A removed node leaves its chain: (1,1) to (3,4) directly now.
  host.removeConnNode(1, 4);
  EXPECT_EQ(pixelAt(onTurn), QColor(245, 245, 245));
  host.removeAllConnNodes();
  EXPECT_EQ(host.widget()->connNodeCount(), 0);
}

// Over cards with text the line runs in the free band above the words, so
// no word is painted over; the words' middle line stays clear of it.
TEST_F(GridCtrl, ConnectionLinesKeepOffTheCardText) {
  grid(2, 4, 96);
  const QString text = QStringLiteral("Sending: 1\nPort: 1\nReceiving: 1\nWidth: 64\nHeight: 32");
  for (int c = 1; c < 4; ++c) {
    host.setCellBkColor(1, c, 0xF5F5F5);
    host.setCellText(1, c, text);
  }
  const unsigned red = 0x2020D0;  // (208, 32, 32)
  host.addConnNode(0, 0, red, 1, 1);
  host.addConnNode(0, 0, red, 1, 3);
  const QImage image = host.widget()->grab().toImage();
  const QRect middle = host.widget()->cellRect(1, 2);
  const auto redIn = [&](int y) {
    int n = 0;
    for (int x = middle.left() + 2; x < middle.right() - 2; ++x)
      n += image.pixelColor(x, y) == QColor(208, 32, 32);
    return n;
  };
  EXPECT_EQ(redIn(middle.center().y()), 0);
  int band = 0;
  for (int y = middle.top(); y < middle.center().y() - 20; ++y) band = std::max(band, redIn(y));
  EXPECT_GT(band, middle.width() / 2);
}

// A chain down a column, or slanting across a card, has to cross a card's
// words: it passes under them, so every pixel of the words stays as it is
// without lines, and the line shows again below the words.
TEST_F(GridCtrl, ConnectionLinesPassUnderTheCardText) {
  grid(3, 3, 96);
  const QString text = QStringLiteral("Sending: 1\nPort: 1\nReceiving: 1\nWidth: 64\nHeight: 32");
  for (int r = 1; r < 3; ++r)
    for (int c = 1; c < 3; ++c) {
      host.setCellBkColor(r, c, 0xF5F5F5);
      host.setCellText(r, c, text);
    }
  const unsigned red = 0x2020D0;  // (208, 32, 32)
  host.addConnNode(0, 0, red, 1, 1);
  host.addConnNode(0, 0, red, 2, 1);  // straight down
  host.addConnNode(0, 0, red, 1, 2);  // slanting back up across both
  const QImage lined = host.widget()->grab().toImage();
  host.widget()->grab().save(QDir::temp().filePath("pivora-grid-ctrl-under-text.png"));
  host.hideConnLine(true);
  const QImage bare = host.widget()->grab().toImage();
  const QColor background(245, 245, 245);
  int wordPixels = 0, struck = 0, below = 0;
  for (const QPoint at : {QPoint(1, 1), QPoint(2, 1), QPoint(1, 2)}) {
    const QRect box = host.widget()->cellRect(at.x(), at.y()).adjusted(2, 2, -2, -2);
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) {
        if (bare.pixelColor(x, y) == background) continue;
        ++wordPixels;
        struck += lined.pixelColor(x, y) != bare.pixelColor(x, y);
      }
  }
  const QRect first = host.widget()->cellRect(1, 1);
  for (int y = first.bottom() - 6; y < first.bottom() - 1; ++y)
    below += lined.pixelColor(first.center().x(), y) == QColor(208, 32, 32);
  EXPECT_GT(wordPixels, 500);
  EXPECT_EQ(struck, 0);
  EXPECT_GT(below, 0);  // the line goes on under the words, down to the next card
}

// The largest frame paints only what it shows, and scrolls itself.
TEST_F(GridCtrl, PaintsOnlyTheCellsInView) {
  grid(257, 257, 96);
  host.moveWindow(0, 0, 400, 300);
  host.widget()->grab();
  const int shown = host.widget()->lastPaintedCells();
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, 60);  // about (400 / 96 + 2) x (300 / 96 + 2) with the headers
  const QRect before = host.widget()->cellRect(5, 5);
  QWheelEvent down(QPointF(200, 150), host.widget()->mapToGlobal(QPoint(200, 150)), QPoint(),
                   QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(host.widget(), &down);
  EXPECT_LT(host.widget()->cellRect(5, 5).top(), before.top());
  EXPECT_EQ(host.widget()->cellRect(0, 5).top(), 0);  // the header row stays
}

// Wheel deltas below a notch (a touchpad's) add up: two halves scroll as one
// notch does.
TEST_F(GridCtrl, HalfNotchesAddUpToANotch) {
  grid(40, 3, 96);
  host.moveWindow(0, 0, 400, 300);
  const auto wheel = [&](int delta) {
    QWheelEvent event(QPointF(200, 150), host.widget()->mapToGlobal(QPoint(200, 150)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(host.widget(), &event);
  };
  const int top = host.widget()->cellRect(5, 1).top();
  wheel(-60);
  EXPECT_EQ(host.widget()->cellRect(5, 1).top(), top);
  wheel(-60);
  const int afterTwoHalves = host.widget()->cellRect(5, 1).top();
  EXPECT_LT(afterTwoHalves, top);
  wheel(120);
  EXPECT_EQ(host.widget()->cellRect(5, 1).top(), top);
}

// Content wider than the view beside the vertical bar, though not wider than
// the whole widget, gets the horizontal bar too, so its last column can be
// scrolled out from under the vertical one; likewise the other way round.
TEST_F(GridCtrl, ABarThatTakesRoomBringsTheOther) {
  host.moveWindow(0, 0, 200, 100);
  const auto bars = [&] {
    QScrollBar* horizontal = nullptr;
    QScrollBar* vertical = nullptr;
    for (QScrollBar* bar : host.widget()->findChildren<QScrollBar*>())
      (bar->orientation() == Qt::Horizontal ? horizontal : vertical) = bar;
    return std::pair{horizontal, vertical};
  };
  // 30 + 2 x 81 = 192 wide, 20 rows tall.
  host.setRowCount(20);
  host.setColCount(3);
  host.setColWidth(0, 30);
  for (int c = 1; c < 3; ++c) host.setColWidth(c, 81);
  auto [horizontal, vertical] = bars();
  ASSERT_TRUE(horizontal && vertical);
  EXPECT_TRUE(vertical->isVisibleTo(host.widget()));
  EXPECT_TRUE(horizontal->isVisibleTo(host.widget()));
  EXPECT_GT(horizontal->maximum(), 0);
}

}  // namespace
