/*
 * Shows one pattern in a bare window and turns mouse drags into moves or resizes of it. A new
 * record is stored and a repaint requested; the paint event hands it to the painter with the
 * window's size. A press fixes the gesture, the pointer position and the geometry, and later moves
 * work out the new rectangle from those, so errors do not add up.
 */
#include "platform/PatternWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

PatternWidget::PatternWidget(const QRect& geometry, void* userData,
                             PatternGeometryCallback callback)
    : QWidget(nullptr,
              Qt::Window | Qt::FramelessWindowHint | Qt::Tool | Qt::X11BypassWindowManagerHint),
      userData(userData),
      callback(callback) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Qt clears nothing before a paint event, so the painter has to cover the whole window.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_QuitOnClose, false);
  setFocusPolicy(Qt::NoFocus);
  setMinimumSize(1, 1);
  setMaximumSize(kPatternWindowMaxSide, kPatternWindowMaxSide);
  setGeometry(geometry.x(), geometry.y(), boundedSide(geometry.width()),
              boundedSide(geometry.height()));
}

int PatternWidget::boundedSide(int side) { return std::clamp(side, 1, kPatternWindowMaxSide); }

void PatternWidget::setPattern(PatternRecord next) {
  current = std::move(next);
  update();
}

void PatternWidget::setTopmost(bool on) {
  // Leaves early when nothing changes, which spares the window being hidden and shown again.
  if (on == windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return;
  const bool wasVisible = isVisible();
  const QRect place = geometry();
  setWindowFlag(Qt::WindowStaysOnTopHint, on);
  setGeometry(place);
  if (wasVisible) show();
}

void PatternWidget::setSizeEnabled(bool on) {
  sizeEnabled = on;
  // Without tracking, Qt sends moves only while a button is held, and the cursor would not change
  // on hovering.
  setMouseTracking(on);
  if (!on) unsetCursor();
}

void PatternWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  painter.paint(p, size(), current);
}

void PatternWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Unmanaged by the window manager, the window is kept on top by raising it.
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint)) raise();
}

Qt::Edges PatternWidget::edgesAt(const QPoint& pos) const {
  // A quarter of the shorter side, held to 1..6 pixels: 200 x 100 gives 25, so 6; 40 x 12 gives 3.
  // A window one pixel wide reports both its left and right edge.
  const int margin = std::clamp(std::min(width(), height()) / 4, 1, 6);
  Qt::Edges found;
  if (pos.x() < margin) found |= Qt::LeftEdge;
  if (pos.x() >= width() - margin) found |= Qt::RightEdge;
  if (pos.y() < margin) found |= Qt::TopEdge;
  if (pos.y() >= height() - margin) found |= Qt::BottomEdge;
  return found;
}

void PatternWidget::updateCursor(const QPoint& pos) {
  const Qt::Edges at = sizeEnabled ? edgesAt(pos) : Qt::Edges();
  const bool horizontal = at & (Qt::LeftEdge | Qt::RightEdge);
  const bool vertical = at & (Qt::TopEdge | Qt::BottomEdge);
  if (horizontal && vertical) {
    const bool falling =
        at == (Qt::LeftEdge | Qt::TopEdge) || at == (Qt::RightEdge | Qt::BottomEdge);
    setCursor(falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
  } else if (horizontal) {
    setCursor(Qt::SizeHorCursor);
  } else if (vertical) {
    setCursor(Qt::SizeVerCursor);
  } else {
    unsetCursor();
  }
}

void PatternWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  edges = sizeEnabled ? edgesAt(event->pos()) : Qt::Edges();
  // An edge wins over a drag, so a sizable window still resizes at its border when dragging is on.
  gesture = edges ? Gesture::Resize : dragEnabled ? Gesture::Move : Gesture::None;
  pressGlobal = event->globalPos();
  pressGeometry = geometry();
}

void PatternWidget::mouseMoveEvent(QMouseEvent* event) {
  if (gesture == Gesture::None) {
    updateCursor(event->pos());
    return;
  }
  const QPoint delta = event->globalPos() - pressGlobal;
  QRect next = pressGeometry;
  if (gesture == Gesture::Move) {
    next.translate(delta);
  } else {
    const int max = kPatternWindowMaxSide;
    if (edges & Qt::LeftEdge) {
      // QRect's right is left + width - 1, so these bounds keep the width in 1..8192: with right
      // at 299, left may run from -7892 to 299. The opposite edge stays put.
      next.setLeft(std::clamp(next.left() + delta.x(), next.right() - max + 1, next.right()));
    }
    if (edges & Qt::RightEdge) {
      next.setRight(std::clamp(next.right() + delta.x(), next.left(), next.left() + max - 1));
    }
    if (edges & Qt::TopEdge) {
      next.setTop(std::clamp(next.top() + delta.y(), next.bottom() - max + 1, next.bottom()));
    }
    if (edges & Qt::BottomEdge) {
      next.setBottom(std::clamp(next.bottom() + delta.y(), next.top(), next.top() + max - 1));
    }
  }
  if (next == geometry()) return;
  setGeometry(next);
  if (callback) callback(0, next.x(), next.y(), next.width(), next.height(), userData);
}

void PatternWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) gesture = Gesture::None;
}
