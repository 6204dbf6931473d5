#include "app/widgets/WindowHelpers.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/widgets/ButtonStyles.h"

int shadowRingAlpha(int ring) {
  return static_cast<int>(120 - 40 * std::sqrt(static_cast<double>(ring)));
}

namespace {

void paintBodyAndRings(QPainter& painter, int width, int height, int margin, int radius) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(QRect(margin, margin, width - 2 * margin, height - 2 * margin), Qt::white);
  painter.setBrush(Qt::NoBrush);
  for (int i = 0; i < margin; ++i) {
    QColor color(50, 50, 50);
    color.setAlpha(shadowRingAlpha(i));
    painter.setPen(color);
    const int inset = margin - i;
    const QRect ring(inset, inset, width - 2 * inset, height - 2 * inset);
    if (radius != 0)
      painter.drawRoundedRect(ring, radius, radius, Qt::AbsoluteSize);
    else
      painter.drawRect(ring);
  }
}

}  // namespace

void paintWindowShadow(QPaintDevice* device, int margin, int radius) {
  const int width = device->width();
  const int height = device->height();
  // Stroking the rings round a whole window costs more than all the rest
  // of its first paint. Along its straight runs a ring gives every column
  // (or row) the same pixels, so the rings are drawn once round a small
  // tile: its corners are the window's corners, its runs are laid along
  // the window's runs piece by piece, unscaled, and the body inside them is
  // plain white. A fractional pixel ratio would put the pieces off the
  // device's pixels.
  constexpr int kRun = 64;
  const int band = margin + radius + 2;
  const qreal ratio = device->devicePixelRatioF();
  const int scale = static_cast<int>(ratio);
  QPainter painter(device);
  if (width <= 2 * band || height <= 2 * band || scale != ratio) {
    paintBodyAndRings(painter, width, height, margin, radius);
    return;
  }
  const int tileSide = 2 * band + kRun;
  QImage tile(tileSide * scale, tileSide * scale, QImage::Format_ARGB32_Premultiplied);
  tile.setDevicePixelRatio(ratio);
  tile.fill(Qt::transparent);
  {
    QPainter tilePainter(&tile);
    paintBodyAndRings(tilePainter, tileSide, tileSide, margin, radius);
  }
  // The tile's piece at (tileX, tileY), w by h units, placed at (x, y).
  const auto piece = [&](int x, int y, int tileX, int tileY, int w, int h) {
    painter.drawImage(QPointF(x, y), tile,
                      QRectF(tileX * scale, tileY * scale, w * scale, h * scale));
  };
  const int far = band + kRun;
  piece(0, 0, 0, 0, band, band);
  piece(width - band, 0, far, 0, band, band);
  piece(0, height - band, 0, far, band, band);
  piece(width - band, height - band, far, far, band, band);
  for (int x = band; x < width - band; x += kRun) {
    const int w = std::min(kRun, width - band - x);
    piece(x, 0, band, 0, w, band);
    piece(x, height - band, band, far, w, band);
  }
  for (int y = band; y < height - band; y += kRun) {
    const int h = std::min(kRun, height - band - y);
    piece(0, y, 0, band, band, h);
    piece(width - band, y, far, band, band, h);
  }
  painter.fillRect(QRect(band, band, width - 2 * band, height - 2 * band), Qt::white);
}

QWidget* findTopLevelWindow(QWidget* widget) {
  for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
    if (w->inherits("QDialog") || w->inherits("QMainWindow") ||
        w->objectName() == QLatin1String("MainWindowClass"))
      return w;
  }
  return nullptr;
}

void centerWidget(QWidget* widget, bool onDesktop) {
  if (!widget) return;
  QRect reference;
  if (onDesktop) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    reference = screen->virtualGeometry();
  } else {
    const QWidget* window = findTopLevelWindow(widget);
    if (!window) return;
    reference = QRect(window->pos(), window->size());
  }
  widget->move(reference.x() + (reference.width() - widget->width()) / 2,
               reference.y() + (reference.height() - widget->height()) / 2);
}

namespace {

// A widget's own sheet wins over its dialog's, whatever their selectors.
void wearEnterMark(QPushButton* button) {
  const QString mark = enterButtonMark();
  const QString own = button->styleSheet();
  if (!own.contains(mark)) button->setStyleSheet(own + mark);
}

// Qt makes a button that takes Enter the default while it holds the focus,
// so every such button of the window wears the mark for that while. Done
// as the window shows, when its buttons stand and their Enter is settled;
// the default itself may stay hidden. One a window, found by its name.
class EnterMarksOnShow : public QObject {
 public:
  static constexpr const char* kName = "enterMarksOnShow";

  explicit EnterMarksOnShow(QWidget* window) : QObject(window), window(window) {
    setObjectName(QLatin1String(kName));
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window && event->type() == QEvent::Show) {
      for (QPushButton* each : window->findChildren<QPushButton*>()) {
        if (each->window() == window && (each->autoDefault() || each->isDefault()))
          wearEnterMark(each);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* const window;
};

}  // namespace

void markDefault(QPushButton* button) {
  button->setDefault(true);
  wearEnterMark(button);
  QWidget* const window = button->window();
  if (!window->findChild<QObject*>(QLatin1String(EnterMarksOnShow::kName),
                                   Qt::FindDirectChildrenOnly))
    new EnterMarksOnShow(window);
}

void keepOffEnter(std::initializer_list<QPushButton*> buttons) {
  for (QPushButton* button : buttons) button->setAutoDefault(false);
}

bool loadStyleSheet(QWidget* widget, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  widget->setStyleSheet(QString::fromUtf8(file.readAll()));
  return true;
}

void adoptStyleSheet(QWidget* widget, const QString& path) {
  // Without a sheet style from its parents, Qt makes the widget one and
  // tells every child; once polished, it polishes them all again.
  const bool resolvedByQt = widget->testAttribute(Qt::WA_WState_Polished) ||
                            !widget->style()->inherits("QStyleSheetStyle");
  if (!loadStyleSheet(widget, path) || resolvedByQt) return;
  QList<QWidget*> widgets = widget->findChildren<QWidget*>();
  widgets.prepend(widget);
  const QWidget* window = widget->window();
  for (QWidget* each : widgets) {
    // A combo box's list is a window of its own that no rule of a page
    // reaches: it takes the box's font when that changes, and laying the
    // lists out again would cost more than all the rest.
    if (each->window() != window) continue;
    if (each->testAttribute(Qt::WA_WState_Polished)) {
      each->style()->unpolish(each);
      each->style()->polish(each);
    }
    QEvent changed(QEvent::StyleChange);
    QCoreApplication::sendEvent(each, &changed);
  }
}

namespace {

// Waits on its page for the placing, adopts the page's sheet there and goes.
class SheetOnPlacing : public QObject {
 public:
  SheetOnPlacing(QWidget* page, QString path) : QObject(page), page(page), path(std::move(path)) {
    page->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == page && ((event->type() == QEvent::ParentChange && page->parentWidget()) ||
                            event->type() == QEvent::Polish)) {
      page->removeEventFilter(this);
      adoptStyleSheet(page, path);
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* const page;
  const QString path;
};

}  // namespace

void loadPageStyleSheet(QWidget* page, const QString& path) {
  if (SheetsWaitForPlacing::active())
    new SheetOnPlacing(page, path);
  else
    loadStyleSheet(page, path);
}
