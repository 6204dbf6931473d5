/*
 * Draws the spinning ring and the text in its middle. A repeating timer advances step and asks for
 * a repaint, and paintRing() turns step into the places and fading of the dots through the pure
 * functions of ringmath. The setters only rebuild the cached text, so a new value shows with the
 * repaint of the next tick.
 */
#include "app/jobs/ProcessRing.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTimerEvent>
#include <cmath>

namespace {
constexpr int kSpinIntervalMs = 100;
constexpr int kDotCount = 12;
}  // namespace

namespace ringmath {

QString text(int mode, int value, int maximum) {
  if (mode == 0) return QStringLiteral("%1/%2").arg(value).arg(maximum);
  // Integer division drops the fraction: 1 of 3 reads "33%". maximum must not be 0 in this mode.
  if (mode == 1) return QStringLiteral("%1%").arg(value * 100 / maximum);
  return QString::number(value);
}

bool parseColor(const QString& text, QColor& color) {
  static const QRegularExpression pattern(QStringLiteral("^#?([0-9]|[a-f]|[A-F]){6}$"));
  if (!pattern.match(text).hasMatch()) return false;
  const QString digits = text.right(6);
  color = QColor(digits.mid(0, 2).toInt(nullptr, 16), digits.mid(2, 2).toInt(nullptr, 16),
                 digits.mid(4, 2).toInt(nullptr, 16));
  return true;
}

int nextSpinStep(int step) { return step >= kDotCount - 1 ? 0 : step + 1; }

// Dot 0 is solid and the next ones grow fainter: dot 8 has alpha 15, and dots 9 to 11 are held at
// 0, so they do not show.
int dotAlpha(int index) { return std::max(0, 255 - 30 * index); }

// One step is 30 degrees, and a larger spinStep turns the ring clockwise with the fainter dots
// trailing. For radius 28 and ringWidth 5, dot 0 begins at the bottom, its box at (-7, 21) and 10
// wide; three steps later it is at the left.
QRect dotRect(int index, int spinStep, int radius, int ringWidth) {
  const double angle = (index - spinStep) * M_PI / 6;
  return QRect(static_cast<int>(std::trunc(radius * std::sin(angle) - 7)),
               static_cast<int>(std::trunc(radius * std::cos(angle) - 7)), 2 * ringWidth,
               2 * ringWidth);
}

QRect discRect(int radius, int ringWidth) {
  const int corner = 4 - (radius - ringWidth);
  const int side = 2 * (radius - ringWidth) - 10;
  return QRect(corner, corner, side, side);
}

}  // namespace ringmath

ProcessRing::ProcessRing(QWidget* parent) : QDialog(parent) {
  setWindowModality(Qt::WindowModal);
  setAttribute(Qt::WA_TranslucentBackground);
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowCloseButtonHint);
  // The name a window manager lists while the ring is up; it lives only as
  // long as one job, so it keeps the language it was built in.
  setWindowTitle(tr("Working"));
  // This gives 74 pixels: the dot boxes reach from -35 to 31 around the middle, inside the 37
  // there are on each side.
  const int side = 2 * (ringWidth + radius) + 8;
  setFixedSize(side, side);
  font.setFamily(QStringLiteral("Microsoft YaHei UI"));
  font.setStyle(QFont::StyleNormal);
  font.setPixelSize(14);
  font.setWeight(68);
  font.setWordSpacing(2);
  spinTimer.start(kSpinIntervalMs, Qt::CoarseTimer, this);
}

void ProcessRing::setValue(int newValue) {
  value = newValue;
  rebuildText();
}

void ProcessRing::setTextMode(bool show, int mode) {
  showText = show;
  textMode = mode;
  rebuildText();
}

// Colours the middle text only; the dots keep dotColor.
void ProcessRing::setProgressColor(const QString& color) {
  ringmath::parseColor(color, ringTextColor);
}

void ProcessRing::rebuildText() { ringText = ringmath::text(textMode, value, maximum); }

void ProcessRing::timerEvent(QTimerEvent* event) {
  if (event->timerId() != spinTimer.timerId()) {
    QDialog::timerEvent(event);
    return;
  }
  step = ringmath::nextSpinStep(step);
  update();
}

void ProcessRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintRing(painter, size());
}

void ProcessRing::paintRing(QPainter& painter, const QSize& area) const {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.translate(area.width() / 2, area.height() / 2);
  if (showText) {
    QColor disc(QStringLiteral("#FFFFFF"));
    disc.setAlpha(200);
    painter.setBrush(disc);
    painter.drawEllipse(ringmath::discRect(radius, ringWidth));
    painter.setPen(ringTextColor);
    painter.setFont(font);
    painter.drawText(QRect(-25, -25, 50, 50), Qt::AlignCenter, ringText);
    // With the text's pen still set, the dots would get an outline in its colour.
    painter.setPen(Qt::NoPen);
  }
  for (int i = 0; i < kDotCount; ++i) {
    QColor dot = dotColor;
    dot.setAlpha(ringmath::dotAlpha(i));
    painter.setBrush(dot);
    painter.drawEllipse(ringmath::dotRect(i, step, radius, ringWidth));
  }
}
