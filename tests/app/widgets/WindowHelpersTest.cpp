#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include "app/settings/ColorText.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/WindowHelpers.h"

TEST(ColorText, HexRoundTrip) {
  EXPECT_EQ(colorToHex(QColor(0, 128, 255)), "#ff0080ff");
  EXPECT_EQ(colorToHex(QColor(255, 0, 0)), "#ffff0000");
  EXPECT_EQ(colorToHex(QColor(0, 0, 0, 10)), "#ff000000");  // alpha is always ff
  EXPECT_EQ(colorFromHex("#ff0080ff"), QColor(0, 128, 255));
  EXPECT_EQ(colorFromHex("#0080ff"), QColor(0, 128, 255));
  EXPECT_EQ(colorFromHex("#0080ff").alpha(), 255);
  EXPECT_EQ(colorFromHex("#12ABCDEF"), QColor(0xAB, 0xCD, 0xEF));
  EXPECT_EQ(colorFromHex("#858AC5"), QColor(0x85, 0x8A, 0xC5));
  EXPECT_EQ(colorFromHex("#zz0000"), QColor(0, 0, 0));
  EXPECT_EQ(colorFromHex(""), QColor(0, 0, 0));
}

TEST(WindowHelpers, FindTopLevelWindow) {
  QMainWindow main;
  auto* central = new QWidget(&main);
  main.setCentralWidget(central);
  auto* button = new QPushButton(central);
  EXPECT_EQ(findTopLevelWindow(central), &main);
  EXPECT_EQ(findTopLevelWindow(button), &main);
  EXPECT_EQ(findTopLevelWindow(&main), nullptr);  // never the widget itself

  QDialog dialog(&main);
  auto* inDialog = new QWidget(&dialog);
  EXPECT_EQ(findTopLevelWindow(inDialog), &dialog);

  QWidget named;
  named.setObjectName("MainWindowClass");
  auto* onNamed = new QWidget(&named);
  EXPECT_EQ(findTopLevelWindow(onNamed), &named);

  QWidget plain;
  auto* orphan = new QWidget(&plain);
  EXPECT_EQ(findTopLevelWindow(orphan), nullptr);
  EXPECT_EQ(findTopLevelWindow(nullptr), nullptr);
}

TEST(WindowHelpers, CenterOverTheOwningWindow) {
  QMainWindow main;
  main.setGeometry(100, 50, 1155, 710);
  main.move(100, 50);
  QDialog box(&main);
  box.resize(340, 180);
  centerWidget(&box);
  EXPECT_EQ(box.pos(), QPoint(507, 315));

  // No owning window: nothing moves.
  QWidget plain;
  auto* child = new QWidget(&plain);
  child->setGeometry(3, 4, 10, 10);
  centerWidget(child);
  EXPECT_EQ(child->pos(), QPoint(3, 4));
  QWidget alone;
  alone.move(5, 6);
  centerWidget(&alone);
  EXPECT_EQ(alone.pos(), QPoint(5, 6));
}

TEST(WindowHelpers, LoadStyleSheet) {
  QWidget widget;
  widget.setStyleSheet("color: red;");
  loadStyleSheet(&widget, ":/style/no/such.qss");
  EXPECT_EQ(widget.styleSheet(), "color: red;");
  loadStyleSheet(&widget, ":/style/common/dialogTitleBar.qss");
  EXPECT_TRUE(widget.styleSheet().contains("#rootBar"));
}

// A page built without its sheet, placed under a window with a sheet and
// then given its own: a caption measured and a spin box sized before (both
// polished then) take the page's rules as well as the window's, as widgets
// built under both sheets from the start do.
TEST(WindowHelpers, AnAdoptedSheetReachesWhatWasPolishedBefore) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("page.qss"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("QLabel { font-size: 29px; } QSpinBox { padding: 9px; }");
  file.close();
  const QString windowSheet = QStringLiteral("QLabel { color: #FF0000; }");

  QWidget builtStyled;
  builtStyled.setStyleSheet(windowSheet);
  auto* styledPage = new QWidget(&builtStyled);
  loadStyleSheet(styledPage, path);
  auto* styledSpin = new QSpinBox(styledPage);

  QWidget window;
  window.setStyleSheet(windowSheet);
  auto* page = new QWidget;
  auto* caption = new QLabel(QStringLiteral("Width"), page);
  auto* spin = new QSpinBox(page);
  caption->ensurePolished();
  const QSize unstyled = spin->sizeHint();
  page->setParent(&window);
  adoptStyleSheet(page, path);

  EXPECT_EQ(caption->font().pixelSize(), 29);
  EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
  EXPECT_NE(spin->sizeHint(), unstyled);
  EXPECT_EQ(spin->sizeHint(), styledSpin->sizeHint());
}

// A page's sheet comes at once, or, built while sheets wait, once the page
// stands under a parent (a caption polished before takes its rules there),
// or at its first polish when it is shown without ever being placed.
TEST(WindowHelpers, APageSheetComesAtOnceOrAtThePlacing) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("page.qss"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("QLabel { font-size: 29px; }");
  file.close();

  QWidget atOnce;
  loadPageStyleSheet(&atOnce, path);
  EXPECT_FALSE(atOnce.styleSheet().isEmpty());

  QWidget window;
  window.setStyleSheet(QStringLiteral("QLabel { color: #FF0000; }"));
  auto* placed = new QWidget;
  auto* caption = new QLabel(QStringLiteral("Width"), placed);
  QWidget shown;
  {
    const SheetsWaitForPlacing waits;
    loadPageStyleSheet(placed, path);
    loadPageStyleSheet(&shown, path);
  }
  caption->ensurePolished();
  EXPECT_TRUE(placed->styleSheet().isEmpty());
  placed->setParent(&window);
  EXPECT_FALSE(placed->styleSheet().isEmpty());
  EXPECT_EQ(caption->font().pixelSize(), 29);
  EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));

  EXPECT_TRUE(shown.styleSheet().isEmpty());
  shown.ensurePolished();
  EXPECT_FALSE(shown.styleSheet().isEmpty());
}

TEST(WindowHelpers, ShadowRingsAndBody) {
  // trunc(120 - 40 sqrt(i)) from the body outwards.
  EXPECT_EQ(shadowRingAlpha(0), 120);
  EXPECT_EQ(shadowRingAlpha(1), 80);
  EXPECT_EQ(shadowRingAlpha(2), 63);

  QImage image(40, 30, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  paintWindowShadow(&image, 3, 0);
  // The body is white; the antialiased one-pixel rings straddle pixel edges,
  // so the shadow fades from the body to the outermost row, which holds
  // part of the faintest ring in its (50, 50, 50).
  EXPECT_EQ(image.pixelColor(20, 15), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(20, 3).alpha(), 255);
  const QColor middle = image.pixelColor(20, 2);
  const QColor outer = image.pixelColor(20, 1);
  const QColor edge = image.pixelColor(20, 0);
  EXPECT_GT(middle.alpha(), outer.alpha());
  EXPECT_GT(outer.alpha(), edge.alpha());
  EXPECT_GT(edge.alpha(), 0);
  EXPECT_LT(edge.alpha(), 63);
  EXPECT_NEAR(edge.red(), 50, 2);                            // premultiplied storage rounds
  EXPECT_EQ(image.pixelColor(0, 15).alpha(), edge.alpha());  // the same on every side

  QImage plain(20, 10, QImage::Format_ARGB32);
  plain.fill(Qt::transparent);
  paintWindowShadow(&plain, 0, 3);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(plain.pixelColor(x, y), QColor(Qt::white)) << x << y;
}

namespace {

// The body and every ring stroked round the whole image, as plainly as
// the look is told.
QImage strokedShadow(QSize size, int margin, int radius, qreal ratio) {
  QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const int width = image.width();
  const int height = image.height();
  painter.fillRect(QRect(margin, margin, width - 2 * margin, height - 2 * margin), Qt::white);
  for (int ring = 0; ring < margin; ++ring) {
    QColor color(50, 50, 50);
    color.setAlpha(shadowRingAlpha(ring));
    painter.setPen(color);
    const int inset = margin - ring;
    const QRect outline(inset, inset, width - 2 * inset, height - 2 * inset);
    if (radius != 0)
      painter.drawRoundedRect(outline, radius, radius, Qt::AbsoluteSize);
    else
      painter.drawRect(outline);
  }
  return image;
}

}  // namespace

TEST(WindowHelpers, ShadowHasThePixelsOfRingsStrokedRoundTheWholeWindow) {
  struct Case {
    QSize size;
    int margin;
    int radius;
    qreal ratio;
  };
  const Case cases[] = {
      {{816, 620}, 3, 3, 1.0},  // a register editor's size and look
      {{301, 97}, 3, 3, 2.0},   // odd sides, two device pixels a unit
      {{120, 80}, 6, 5, 1.0},   // wider rings and corners
      {{40, 30}, 3, 0, 1.0},    // square corners
      {{64, 48}, 0, 3, 1.0},    // no rings at all
      {{12, 12}, 3, 3, 1.0},    // smaller than the pieces
      {{17, 150}, 3, 3, 1.0},   // one column of run, runs in part pieces
      {{200, 100}, 3, 3, 1.5},  // a ratio off the device's pixels
  };
  for (const Case& c : cases) {
    QImage painted(c.size * c.ratio, QImage::Format_ARGB32_Premultiplied);
    painted.setDevicePixelRatio(c.ratio);
    painted.fill(Qt::transparent);
    paintWindowShadow(&painted, c.margin, c.radius);
    EXPECT_TRUE(painted == strokedShadow(c.size, c.margin, c.radius, c.ratio))
        << c.size.width() << "x" << c.size.height() << " margin " << c.margin << " radius "
        << c.radius << " ratio " << c.ratio;
  }
}

namespace {

class ClosableDialog : public QDialog {
 public:
  ClosableDialog() {
    bar = new DialogTitleBar(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
  }
  DialogTitleBar* bar;
};

}  // namespace

TEST(DialogTitleBar, ClosesOnlyWhenTheDialogAgrees) {
  ClosableDialog silent;
  silent.show();
  QTest::mouseClick(silent.findChild<QPushButton*>("titleBar_CloseButton"), Qt::LeftButton);
  EXPECT_TRUE(silent.isVisible());

  ClosableDialog agreeing;
  QObject::connect(agreeing.bar, &DialogTitleBar::closeDialog, [] { return true; });
  agreeing.show();
  agreeing.setResult(QDialog::Accepted);
  QTest::mouseClick(agreeing.findChild<QPushButton*>("titleBar_CloseButton"), Qt::LeftButton);
  EXPECT_FALSE(agreeing.isVisible());
  EXPECT_EQ(agreeing.result(), QDialog::Rejected);
}

TEST(DialogTitleBar, TitleStyleAndDoubleClick) {
  ClosableDialog dialog;
  auto* title = dialog.findChild<ClickableLabel*>("lDialogTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "弹窗标题");
  dialog.bar->setTitle("Send Options");
  EXPECT_EQ(title->text(), "Send Options");
  dialog.show();
  EXPECT_TRUE(dialog.bar->styleSheet().contains("#rootBar"));  // applied when shown

  QSignalSpy changed(dialog.bar, &DialogTitleBar::changeState);
  QTest::mouseDClick(title, Qt::LeftButton);
  EXPECT_EQ(changed.count(), 1);
}

TEST(ClickableLabel, DragRestoresAndMovesTheWindow) {
  ClosableDialog dialog;
  dialog.setGeometry(200, 100, 300, 200);
  dialog.show();
  dialog.setWindowState(Qt::WindowMaximized);
  auto* title = dialog.findChild<ClickableLabel*>("lDialogTitle");
  const auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(5, 5), QPointF(global), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(title, &event);
    EXPECT_TRUE(event.isAccepted());
  };
  send(QEvent::MouseButtonPress, QPoint(400, 300), Qt::LeftButton);
  send(QEvent::MouseMove, QPoint(430, 320), Qt::LeftButton);
  EXPECT_FALSE(dialog.windowState() & Qt::WindowMaximized);
  const QPoint afterFirst = dialog.pos();
  send(QEvent::MouseMove, QPoint(440, 325), Qt::LeftButton);
  EXPECT_EQ(dialog.pos(), afterFirst + QPoint(10, 5));
  send(QEvent::MouseButtonRelease, QPoint(440, 325), Qt::NoButton);
  send(QEvent::MouseMove, QPoint(500, 400), Qt::NoButton);
  EXPECT_EQ(dialog.pos(), afterFirst + QPoint(10, 5));  // released: no more moving
}
