// The card layout view over displays of the real core library: which items
// it builds, where it places them, how it labels, zooms and marks them, and
// what the rendered picture holds.
#include <gtest/gtest.h>

#include <QDir>
#include <QGraphicsTextItem>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <utility>
#include <vector>

#include "app/corelink/DisplayRef.h"
#include "pages/shared/ScreenGraphicsView.h"
#include "tests/app/EmulatedWrapperTest.h"

namespace {

// One card as the test lays it out: 0-based numbers as the library keeps them.
struct Card {
  int row, column;
  int state;  // 0 initial, 1 active, 2 virtual
  int sending, port, id;
  int width = 100, height = 60;
  int left = 0, top = 0;
};

class LayoutView : public EmulatedWrapperTest {
 protected:
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    ref.setHandle(api.createDisplay());
  }

  void grid(int rows, int columns, const std::vector<Card>& cards) {
    ref.setDisplayType(1);
    ref.setRevNumV(rows);
    ref.setRevNumH(columns);
    for (const Card& c : cards) write(c);
  }

  void freeList(const std::vector<Card>& cards) {
    ref.setDisplayType(2);
    ref.setRevNumH(0);
    for (Card c : cards) {
      c.row = 0;
      c.column = ref.revCardAdd();
      write(c);
    }
  }

  void write(const Card& c) {
    if (c.state == 1) ref.revEnterActive(c.row, c.column);
    if (c.state == 2) ref.revEnterVirtual(c.row, c.column);
    if (c.state == 0) ref.revEnterInit(c.row, c.column);
    ref.revSetTransID(c.row, c.column, c.sending);
    ref.revSetNetport(c.row, c.column, c.port);
    ref.revSetID(c.row, c.column, c.id);
    ref.revSetWidthUser(c.row, c.column, c.width);
    ref.revSetHeightUser(c.row, c.column, c.height);
    ref.revSetLeft(c.row, c.column, c.left);
    ref.revSetTop(c.row, c.column, c.top);
  }

  std::vector<RevCardItem*> cards() const {
    std::vector<RevCardItem*> found;
    for (QGraphicsItem* item : view.scene()->items(Qt::AscendingOrder))
      if (item->type() == 65537) found.push_back(static_cast<RevCardItem*>(item));
    return found;
  }

  std::vector<ArrowLineItem*> arrows() const {
    std::vector<ArrowLineItem*> found;
    for (QGraphicsItem* item : view.scene()->items(Qt::AscendingOrder))
      if (item->type() == 65539) found.push_back(static_cast<ArrowLineItem*>(item));
    return found;
  }

  RevCardItem* card(int sending, int port, int receiving) const {
    for (RevCardItem* c : cards())
      if (c->sending() == sending && c->port() == port && c->receiving() == receiving) return c;
    return nullptr;
  }

  void show() {
    view.resize(700, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  }

  void wheel(int delta, Qt::KeyboardModifiers modifiers) {
    const QPointF at(50, 50);
    QWheelEvent event(at, view.viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view.viewport(), &event);
  }

  void click(RevCardItem* item, Qt::MouseButton button) {
    const QPoint at = view.mapFromScene(item->sceneBoundingRect().topLeft() + QPointF(5, 5));
    QTest::mouseClick(view.viewport(), button, Qt::NoModifier, at);
  }

  DisplayRef ref;
  ScreenGraphicsView view;
};

TEST_F(LayoutView, ChainsAndArrowsFollowTheDisplayType) {
  struct Expected {
    int from, to;  // receiving numbers
    bool first, last;
  };
  struct Case {
    const char* name;
    bool isGrid;
    std::vector<Card> cards;
    int cardItems;
    std::vector<Expected> arrows;
  };
  const std::vector<Case> cases = {
      {"grid chain of two, an initial and a virtual cell beside it",
       true,
       {{0, 0, 1, 0, 0, 0}, {0, 1, 1, 0, 0, 1}, {0, 2, 0, 0, 0, 2}, {0, 3, 2, 0, 0, 3}},
       4,
       {{1, 2, true, true}}},
      {"grid chain of one", true, {{0, 0, 1, 0, 0, 0}, {0, 1, 0, 0, 0, 1}}, 2, {}},
      {"free list: every card chains, sorted by receiving number",
       false,
       {{0, 0, 1, 1, 2, 2}, {0, 0, 0, 1, 2, 0}, {0, 0, 2, 1, 2, 1}},
       3,
       {{1, 2, true, false}, {2, 3, false, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.isGrid) {
      grid(1, int(c.cards.size()), c.cards);
    } else {
      freeList(c.cards);
    }
    view.setDisplay(&ref);
    EXPECT_EQ(int(cards().size()), c.cardItems);
    const std::vector<ArrowLineItem*> built = arrows();
    ASSERT_EQ(built.size(), c.arrows.size());
    for (size_t i = 0; i < built.size(); ++i) {
      EXPECT_EQ(built[i]->fromCard()->receiving(), c.arrows[i].from);
      EXPECT_EQ(built[i]->toCard()->receiving(), c.arrows[i].to);
      EXPECT_EQ(built[i]->isFirst(), c.arrows[i].first);
      EXPECT_EQ(built[i]->isLast(), c.arrows[i].last);
    }
  }
  // A grid's inactive cells join no chain.
  grid(1, 3, {{0, 0, 1, 0, 0, 0}, {0, 1, 0, 0, 0, 1}, {0, 2, 2, 0, 0, 2}});
  view.setDisplay(&ref);
  ASSERT_EQ(view.chains().size(), 1);
  EXPECT_EQ(view.chains().value("1_1").size(), 1);

  // No display at all: an empty canvas.
  view.setDisplay(nullptr);
  EXPECT_TRUE(view.scene()->items().isEmpty());
}

TEST_F(LayoutView, ChainsAreKeyedBySendingAndPortInKeyOrder) {
  freeList({{0, 0, 1, 1, 9, 0}, {0, 0, 1, 1, 9, 1}, {0, 0, 1, 0, 1, 0}, {0, 0, 1, 0, 1, 1}});
  view.setDisplay(&ref);
  EXPECT_EQ(view.chains().keys(), QStringList({"1_2", "2_10"}));
  const std::vector<ArrowLineItem*> built = arrows();
  ASSERT_EQ(built.size(), 2u);
  // Arrow colours follow the port of the chain; port 10 is beyond the list.
  std::vector<QColor> colours;
  for (ArrowLineItem* a : built) colours.push_back(a->color());
  EXPECT_NE(std::find(colours.begin(), colours.end(), QColor(133, 138, 197)), colours.end());
  EXPECT_NE(std::find(colours.begin(), colours.end(), QColor(133, 133, 133)), colours.end());
}

TEST_F(LayoutView, GridCardsArePackedAndFreeCardsSitAtTheirPlace) {
  // The library's left and top are nonsense for a grid: packing ignores them.
  // Every card holds its label, so the drawing is at one unit per pixel.
  grid(2, 2,
       {{0, 0, 1, 0, 0, 0, 140, 80, 999, 999},
        {0, 1, 0, 0, 0, 1, 150, 90, -5, 3},
        {1, 0, 1, 0, 1, 0, 130, 70, 7, 7},
        {1, 1, 2, 0, 1, 1, 180, 70, 0, 0}});
  view.setDisplay(&ref);
  EXPECT_EQ(view.drawnScale(), 1);
  EXPECT_EQ(card(1, 1, 1)->pos(), QPointF(0, 0));
  EXPECT_EQ(card(1, 1, 2)->pos(), QPointF(141, 0));
  // The second row sits below the first row's column-0 card (80 high).
  EXPECT_EQ(card(1, 2, 1)->pos(), QPointF(0, 81));
  EXPECT_EQ(card(1, 2, 2)->pos(), QPointF(131, 81));

  freeList({{0, 0, 1, 0, 0, 0, 140, 80, 300, 120}, {0, 0, 0, 0, 1, 1, 140, 80, -20, 5}});
  view.setDisplay(&ref);
  EXPECT_EQ(card(1, 1, 1)->pos(), QPointF(300, 120));
  EXPECT_EQ(card(1, 2, 2)->pos(), QPointF(-20, 5));
}

// Cards smaller than their labels (a wall of 64 x 16 strips) are drawn
// larger, all by one factor: each holds its whole label, the wall keeps its
// proportions and packing, and a click still reports the card's own size.
TEST_F(LayoutView, SmallCardsAreDrawnLargeEnoughToRead) {
  std::vector<Card> strips;
  for (int j = 0; j < 3; ++j) strips.push_back({0, j, 1, 0, 0, j, 64, 16});
  grid(1, 3, strips);
  show();
  view.setDisplay(&ref);
  const qreal scale = view.drawnScale();
  EXPECT_GT(scale, 2);  // three lines of words need far more than 16 pixels
  for (RevCardItem* c : cards()) {
    EXPECT_TRUE(c->boundingRect().contains(c->label()->boundingRect())) << c->receiving();
    EXPECT_EQ(c->toolTip(), QString());
    EXPECT_NEAR(c->boundingRect().width() / c->boundingRect().height(), 64.0 / 16, 0.1);
  }
  EXPECT_EQ(card(1, 1, 2)->pos().x(), card(1, 1, 1)->boundingRect().width() + 1);

  std::vector<std::vector<int>> reported;
  QObject::connect(&view, &ScreenGraphicsView::cardSelected,
                   [&](int, int, int, int, int, int w, int h, bool) {
                     reported.push_back({w, h});
                   });
  click(card(1, 1, 2), Qt::LeftButton);
  EXPECT_EQ(reported, (std::vector<std::vector<int>>{{64, 16}}));

  // A free list places its cards by the same factor.
  freeList({{0, 0, 1, 0, 0, 0, 64, 16, 0, 0}, {0, 0, 1, 0, 0, 1, 64, 16, 64, 16}});
  view.setDisplay(&ref);
  EXPECT_NEAR(card(1, 1, 2)->pos().x(), 64 * view.drawnScale(), 1);
  EXPECT_NEAR(card(1, 1, 2)->pos().y(), 16 * view.drawnScale(), 1);
  view.grab().save(QDir::temp().filePath("pivora-layout-view-strips.png"));
}

TEST_F(LayoutView, CardColoursByStateAndSendingCard) {
  grid(1, 6,
       {{0, 0, 1, 0, 0, 0},
        {0, 1, 1, 1, 0, 0},
        {0, 2, 1, 2, 0, 0},
        {0, 3, 1, 3, 0, 0},
        {0, 4, 2, 4, 0, 0},
        {0, 5, 0, 1, 0, 1}});
  view.setDisplay(&ref);
  struct Expected {
    int sending, receiving;
    QColor text, fill;
  };
  const Expected expected[] = {
      {1, 1, {40, 63, 132}, {245, 245, 245}},   {2, 1, {40, 63, 132}, {229, 245, 245}},
      {3, 1, {40, 63, 132}, {229, 245, 229}},   {4, 1, {40, 63, 132}, {224, 229, 245}},
      {5, 1, {208, 208, 208}, {148, 148, 148}}, {2, 2, {152, 152, 152}, {250, 250, 250}},
  };
  for (const Expected& e : expected) {
    RevCardItem* c = card(e.sending, 1, e.receiving);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->textColor(), e.text) << e.sending;
    EXPECT_EQ(c->fillColor(), e.fill) << e.sending;
    EXPECT_EQ(c->label()->defaultTextColor(), e.text);
  }
}

TEST_F(LayoutView, LabelPointSizeFromTheTallestCard) {
  const std::vector<std::pair<int, int>> thresholds = {{0, 8},    {63, 8},   {64, 10},  {127, 10},
                                                       {128, 12}, {255, 12}, {256, 14}, {300, 14}};
  for (auto [height, size] : thresholds)
    EXPECT_EQ(ScreenGraphicsView::labelPointSize(height), size) << height;

  // Every label of a display takes the size of its tallest card.
  grid(1, 2, {{0, 0, 1, 0, 0, 0, 100, 32}, {0, 1, 0, 0, 0, 1, 300, 130}});
  view.setDisplay(&ref);
  for (RevCardItem* c : cards()) {
    EXPECT_EQ(c->labelPointSize(), 12);
    EXPECT_EQ(c->label()->font().pointSizeF(), 12);
    EXPECT_EQ(c->label()->toPlainText(),
              QString("Sending: %1\nPort: 1\nReceiving: %2").arg(1).arg(c->receiving()));
  }
}

TEST_F(LayoutView, TooltipWhenTheLabelDoesNotFitOrTheViewIsZoomedOut) {
  // A card 2 high beside one 300 high: even drawn eight times its size, the
  // most the drawing enlarges, its 14-point label cannot fit.
  grid(1, 2, {{0, 0, 1, 0, 0, 0, 400, 2}, {0, 1, 1, 0, 0, 1, 400, 300}});
  show();
  view.setDisplay(&ref);
  EXPECT_EQ(view.drawnScale(), 8);
  RevCardItem* low = card(1, 1, 1);
  RevCardItem* tall = card(1, 1, 2);
  EXPECT_FALSE(low->boundingRect().contains(low->label()->boundingRect()));
  EXPECT_EQ(low->toolTip(), "Sending: 1\r\nPort: 1\r\nReceiving: 1");
  EXPECT_TRUE(tall->boundingRect().contains(tall->label()->boundingRect()));
  EXPECT_EQ(tall->toolTip(), QString());
  // The label of the tall card sits centred in it, as drawn.
  const QRectF box = tall->label()->boundingRect();
  EXPECT_EQ(tall->label()->pos(), QPointF(std::trunc((400 * 8 - box.width()) / 2),
                                          std::trunc((300 * 8 - box.height()) / 2)));
  // The label that does not fit starts at the card's top.
  EXPECT_EQ(low->label()->pos().y(), 0);

  // Zoomed out below 0.8, every card tells its numbers; the labels keep
  // their size on screen.
  wheel(-120, Qt::ControlModifier);
  wheel(-120, Qt::ControlModifier);  // 1 / 1.15^2 = 0.756
  EXPECT_LT(view.transform().m11(), 0.8);
  EXPECT_EQ(tall->toolTip(), "Sending: 1\r\nPort: 1\r\nReceiving: 2");
  EXPECT_NEAR(tall->label()->font().pointSizeF(), 14 / view.transform().m11(), 1e-6);
  wheel(120, Qt::ControlModifier);
  wheel(120, Qt::ControlModifier);
  EXPECT_EQ(tall->toolTip(), QString());
  EXPECT_NEAR(tall->label()->font().pointSizeF(), 14, 1e-6);
}

TEST_F(LayoutView, CtrlWheelZoomsWithinItsBoundsAndNothingElseMoves) {
  grid(4, 8, {});
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 8; ++j) write({i, j, 1, 0, i, j, 200, 200});
  view.resize(300, 200);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  view.setDisplay(&ref);
  for (int i = 0; i < 10; ++i) wheel(120, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(view.transform().m11(), 2.0);
  EXPECT_DOUBLE_EQ(view.transform().m22(), 2.0);
  wheel(-120, Qt::ControlModifier);
  EXPECT_NEAR(view.transform().m11(), 2.0 / 1.15, 1e-9);
  for (int i = 0; i < 30; ++i) wheel(-120, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(view.transform().m11(), 0.2);

  // Without Ctrl, or with more keys, the wheel neither zooms nor scrolls.
  for (int i = 0; i < 3; ++i) wheel(120, Qt::ControlModifier);
  const qreal scale = view.transform().m11();
  view.verticalScrollBar()->setValue(50);
  for (Qt::KeyboardModifiers keys :
       {Qt::KeyboardModifiers(Qt::NoModifier), Qt::ControlModifier | Qt::ShiftModifier,
        Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
    wheel(-120, keys);
    wheel(120, keys);
    EXPECT_EQ(view.transform().m11(), scale);
    EXPECT_EQ(view.verticalScrollBar()->value(), 50);
  }
}

TEST_F(LayoutView, ClicksMarkActiveCardsAndSignalTheirValues) {
  grid(1, 3,
       {{0, 0, 1, 1, 2, 3, 100, 60, 40, 50},
        {0, 1, 2, 0, 0, 1, 100, 60},
        {0, 2, 0, 0, 0, 2, 100, 60}});
  show();
  view.setDisplay(&ref);
  QSignalSpy spy(&view, &ScreenGraphicsView::cardSelected);
  RevCardItem* active = card(2, 3, 4);
  ASSERT_NE(active, nullptr);

  click(active, Qt::LeftButton);
  ASSERT_EQ(spy.size(), 1);
  EXPECT_EQ(spy[0], QVariantList({2, 3, 4, 40, 50, 100, 60, true}));
  EXPECT_TRUE(active->isMarked());
  click(active, Qt::LeftButton);  // a marked card signals true again
  ASSERT_EQ(spy.size(), 2);
  EXPECT_EQ(spy[1].last().toBool(), true);
  click(active, Qt::RightButton);
  ASSERT_EQ(spy.size(), 3);
  EXPECT_EQ(spy[2].last().toBool(), false);
  EXPECT_FALSE(active->isMarked());

  // Virtual and initial cards never signal and never take the mark.
  for (RevCardItem* other : {card(1, 1, 2), card(1, 1, 3)}) {
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
      click(other, b);
      EXPECT_FALSE(other->isMarked());
    }
  }
  EXPECT_EQ(spy.size(), 3);

  // Marking from the program is silent, and only active cards take it.
  view.setCardSelected(2, 3, 4, true);
  view.setCardSelected(1, 1, 2, true);
  EXPECT_TRUE(active->isMarked());
  EXPECT_FALSE(card(1, 1, 2)->isMarked());
  view.setCardSelected(2, 3, 4, false);
  EXPECT_FALSE(active->isMarked());
  EXPECT_EQ(spy.size(), 3);

  // A new display starts unmarked.
  view.setCardSelected(2, 3, 4, true);
  view.setDisplay(&ref);
  EXPECT_FALSE(card(2, 3, 4)->isMarked());
}

class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

// Once the first frame is drawn, an idle view paints nothing more: no item
// changes itself while it is painted.
TEST_F(LayoutView, AnIdleViewPaintsNoMoreAfterItsFirstFrame) {
  grid(2, 3, {});
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) write({i, j, 1, 0, i, j, 120, 30 + 40 * j});
  PaintCounter counter;
  view.viewport()->installEventFilter(&counter);
  show();
  view.setDisplay(&ref);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  ASSERT_GT(counter.paints, 0);
  counter.paints = 0;
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, 0);
}

QColor pixel(const QImage& image, QPointF at) { return image.pixelColor(at.toPoint()); }

// Colour of `top` at its alpha over `under`, as the painter blends it.
bool dominated(const QColor& c, int channel) {
  const int values[] = {c.red(), c.green(), c.blue()};
  for (int i = 0; i < 3; ++i)
    if (i != channel && values[channel] < values[i] + 60) return false;
  return true;
}

// Two chains of two cards, an initial card beside each; the picture is kept
// for a reviewer under the temporary folder.
TEST_F(LayoutView, RenderedTwoChainLayout) {
  grid(2, 3,
       {{0, 0, 1, 0, 0, 0, 160, 120},
        {0, 1, 1, 0, 0, 1, 160, 120},
        {0, 2, 0, 0, 0, 2, 160, 120},
        {1, 0, 1, 0, 1, 0, 160, 120},
        {1, 1, 1, 0, 1, 1, 160, 120},
        {1, 2, 0, 0, 1, 2, 160, 120}});
  view.resize(560, 300);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  view.setDisplay(&ref);
  const QImage image = view.viewport()->grab().toImage();
  const QString folder = QDir::temp().filePath("pivora-test-artefacts");
  QDir().mkpath(folder);
  image.save(folder + "/card-layout-view.png");

  const auto at = [&](RevCardItem* c, QPointF offset) {
    return QPointF(view.mapFromScene(c->scenePos() + offset));
  };
  // An initial card's fill, off its label.
  EXPECT_EQ(pixel(image, at(card(1, 1, 3), {4, 4})), QColor(250, 250, 250));
  // Each chain's line in the band above the words, in its port's colour.
  const qreal band = card(1, 1, 1)->chainPoint().y();
  EXPECT_LT(band + ArrowLineItem::kCircleRadius, card(1, 1, 1)->label()->y());
  EXPECT_EQ(pixel(image, at(card(1, 1, 1), {130, band})), QColor(133, 133, 133));
  EXPECT_EQ(pixel(image, at(card(1, 2, 1), {130, band})), QColor(133, 138, 197));
  // The Start circle in the first card's band (green), the End circle in
  // the last card's (mauve).
  for (int port : {1, 2}) {
    EXPECT_TRUE(dominated(pixel(image, at(card(1, port, 1), {80, band - 11})), 1)) << port;
    const QColor end = pixel(image, at(card(1, port, 2), {80, band - 11}));
    EXPECT_TRUE(end.red() > end.green() + 60 && end.blue() > end.green() + 50) << port;
  }
  // Outside any card and arrow the view shows its background.
  EXPECT_EQ(pixel(image, QPointF(540, 280)), view.palette().color(QPalette::Base));
}

// A chain's lines and its Start and End marks run in a band above the
// cards' words, never across them, and the words keep off the cards' left
// and right edges: cards too small for that are drawn larger, all by one
// factor. A card of no chain stays centred on its own.
TEST_F(LayoutView, ChainsRunAboveTheWordsAndWordsKeepOffTheEdges) {
  struct Size {
    int width, height;
  };
  for (const Size s : {Size{64, 16}, Size{100, 60}, Size{128, 64}, Size{160, 120}}) {
    SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
    grid(2, 3,
         {{0, 0, 1, 0, 0, 0, s.width, s.height},
          {0, 1, 1, 0, 0, 1, s.width, s.height},
          {0, 2, 1, 0, 0, 2, s.width, s.height},
          {1, 0, 1, 0, 1, 0, s.width, s.height},
          {1, 1, 0, 0, 1, 1, s.width, s.height},
          {1, 2, 0, 0, 1, 2, s.width, s.height}});
    view.setDisplay(&ref);
    for (RevCardItem* c : cards()) {
      const QRectF words(c->label()->pos(), c->label()->boundingRect().size());
      EXPECT_GE(words.left(), 4) << c->port() << " " << c->receiving();
      EXPECT_LE(words.right(), c->boundingRect().width() - 4) << c->port() << c->receiving();
      EXPECT_EQ(c->isChained(), c->port() == 1) << c->receiving();
    }
    const std::vector<ArrowLineItem*> built = arrows();
    ASSERT_EQ(built.size(), 2u);
    for (ArrowLineItem* a : built) {
      for (const auto& [end, point] :
           {std::pair{a->fromCard(), a->startPoint()}, std::pair{a->toCard(), a->endPoint()}}) {
        const QPointF onCard = end->mapFromItem(a, point);
        EXPECT_LE(onCard.y() + ArrowLineItem::kCircleRadius, end->label()->y()) << end->receiving();
        EXPECT_GE(onCard.y() - ArrowLineItem::kCircleRadius, 0) << end->receiving();
      }
    }
  }
}

// The lines of a card's words as painted: the ink is what differs between
// the view's picture with the words and without them, and each run of inked
// rows is one line of text, boxed from its first to its last inked pixel.
std::vector<QRect> inkLines(const QImage& withWords, const QImage& withoutWords, QRect within) {
  within &= withWords.rect();
  std::vector<QRect> lines;
  QRect line;
  for (int y = within.top(); y <= within.bottom(); ++y) {
    QRect row;
    for (int x = within.left(); x <= within.right(); ++x)
      if (withWords.pixel(x, y) != withoutWords.pixel(x, y)) row |= QRect(x, y, 1, 1);
    if (!row.isNull()) {
      line |= row;
    } else if (!line.isNull()) {
      lines.push_back(std::exchange(line, QRect()));
    }
  }
  if (!line.isNull()) lines.push_back(line);
  return lines;
}

// A chain down one column runs from each card's band through the card below
// its words to the next card's band: the words, found from what the view
// paints, stand clear of the line, while the line shows beside and below
// them.
TEST_F(LayoutView, AChainDownAColumnLeavesEveryCardsWordsClear) {
  grid(3, 1,
       {{0, 0, 1, 0, 0, 0, 160, 120}, {1, 0, 1, 0, 0, 1, 160, 120}, {2, 0, 1, 0, 0, 2, 160, 120}});
  view.resize(300, 500);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  view.setDisplay(&ref);
  ASSERT_EQ(arrows().size(), 2u);
  const QImage drawn = view.viewport()->grab().toImage();
  const QString folder = QDir::temp().filePath("pivora-test-artefacts");
  QDir().mkpath(folder);
  drawn.save(folder + "/card-layout-column.png");
  for (ArrowLineItem* a : arrows()) a->hide();
  const QImage cardsAlone = view.viewport()->grab().toImage();
  for (RevCardItem* c : cards()) {
    c->label()->hide();
    c->setFillColor(c->fillColor());  // the card's kept picture holds its words
  }
  const QImage faces = view.viewport()->grab().toImage();

  int lineBelowWords = 0;
  for (RevCardItem* c : {card(1, 1, 1), card(1, 1, 2)}) {
    SCOPED_TRACE(c->receiving());
    const QRect onView = view.mapFromScene(c->sceneBoundingRect()).boundingRect();
    const std::vector<QRect> lines = inkLines(cardsAlone, faces, onView);
    // "Sending", "Port" and "Receiving", each with its number.
    ASSERT_EQ(lines.size(), 3u);
    for (const QRect& line : lines)
      for (int y = line.top(); y <= line.bottom(); ++y)
        for (int x = line.left(); x <= line.right(); ++x)
          ASSERT_EQ(drawn.pixel(x, y), cardsAlone.pixel(x, y)) << x << ", " << y;
    // Between the words and the card's lower edge the line is in sight.
    const QPoint at(view.mapFromScene(c->mapToScene(c->chainPoint())).x(),
                    (lines.back().bottom() + onView.bottom()) / 2);
    if (drawn.pixel(at) != cardsAlone.pixel(at)) ++lineBelowWords;
  }
  EXPECT_EQ(lineBelowWords, 2);
}

// An arrow far from the scene's origin is drawn on the very first frame.
TEST_F(LayoutView, ArrowsFarFromTheOriginDrawOnTheFirstFrame) {
  freeList({{0, 0, 1, 0, 3, 0, 120, 100, 400, 200}, {0, 0, 1, 0, 3, 1, 120, 100, 600, 200}});
  view.resize(800, 400);
  view.setDisplay(&ref);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  ASSERT_EQ(view.drawnScale(), 1);
  ArrowLineItem* arrow = arrows().front();
  // The line runs in the band above the words, level from card to card.
  const qreal band = 200 + card(1, 4, 1)->chainPoint().y();
  EXPECT_EQ(arrow->startPoint(), QPointF(460, band));
  const QImage image = view.viewport()->grab().toImage();
  const QPointF middle = view.mapFromScene(QPointF(560, band));
  EXPECT_EQ(pixel(image, middle), QColor(133, 197, 197));
  EXPECT_TRUE(arrow->sceneBoundingRect().contains(QPointF(560, band)));
  EXPECT_TRUE(arrow->sceneBoundingRect().contains(arrow->startPoint()));
  ASSERT_EQ(arrow->head().size(), 3);
  EXPECT_EQ(arrow->head()[0], QPointF(660 - 14, band));  // the tip, at the End circle's edge
}

// At one unit per pixel cards and arrows repaint from pictures they keep of
// themselves: whatever changes a card's looks shows on the next frame, and
// scrolling or zooming away and back gives the same picture as before.
class LayoutPictures : public LayoutView {
 protected:
  void SetUp() override {
    LayoutView::SetUp();
    grid(2, 4, {});
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 4; ++j) write({i, j, 1, 0, i, j, 60, 40});
    view.resize(240, 140);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.setDisplay(&ref);
  }

  QImage frame() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    return view.viewport()->grab().toImage();
  }

  QColor at(RevCardItem* c, QPointF offset) {
    const QImage image = frame();
    return pixel(image, view.mapFromScene(c->scenePos() + offset));
  }
  // Whether the colour shows anywhere down the card's left edge (a mark is
  // dashed).
  bool edgeShows(RevCardItem* c, const QColor& colour) {
    const QImage image = frame();
    for (int y = 0; y < int(c->boundingRect().height()); ++y)
      if (pixel(image, view.mapFromScene(c->scenePos() + QPointF(0, y))) == colour) return true;
    return false;
  }
};

TEST_F(LayoutPictures, ChangedLooksShowOnTheNextFrame) {
  RevCardItem* c = card(1, 1, 2);
  ASSERT_NE(c, nullptr);
  const QColor outline(192, 192, 192), mark(235, 39, 110);
  EXPECT_EQ(at(c, {0, 5}), outline);
  EXPECT_FALSE(edgeShows(c, mark));

  view.setCardSelected(1, 1, 2, true);
  EXPECT_TRUE(edgeShows(c, mark));
  view.setCardSelected(1, 1, 2, false);
  EXPECT_EQ(at(c, {0, 5}), outline);
  EXPECT_FALSE(edgeShows(c, mark));

  // Low on the card's left, clear of its words and of the chain's band.
  const QPointF fill(3, c->boundingRect().height() - 4);
  EXPECT_EQ(at(c, fill), QColor(245, 245, 245));
  c->setFillColor(QColor(10, 120, 30));
  c->update();
  EXPECT_EQ(at(c, fill), QColor(10, 120, 30));
}

TEST_F(LayoutPictures, ScrollingOrZoomingBackGivesTheSamePicture) {
  const QImage before = frame();
  view.horizontalScrollBar()->setValue(37);
  frame();
  view.horizontalScrollBar()->setValue(0);
  EXPECT_EQ(frame(), before);

  wheel(-120, Qt::ControlModifier);
  wheel(-120, Qt::ControlModifier);
  EXPECT_NE(frame(), before);
  view.setTransform(QTransform());
  wheel(120, Qt::ControlModifier);
  wheel(-120, Qt::ControlModifier);
  ASSERT_DOUBLE_EQ(view.transform().m11(), 1.0);
  view.horizontalScrollBar()->setValue(0);
  view.verticalScrollBar()->setValue(0);
  EXPECT_EQ(frame(), before);
}

}  // namespace
