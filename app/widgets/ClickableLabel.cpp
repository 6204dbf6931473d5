/*
 * Turns mouse events on a label into moves of the window around it. A press records the cursor's
 * global position, moves carry the window along unless the window system takes the drag over, and
 * a release or double click ends it.
 */
#include "app/widgets/ClickableLabel.h"

#include <QMouseEvent>
#include <QWindow>

#include "app/widgets/WindowHelpers.h"

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  dragging = true;
  systemMoveTried = false;
  lastPosition = event->globalPos();
  event->accept();
}

void ClickableLabel::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (!dragging) return;
  QWidget* window = findTopLevelWindow(this);
  if (!window) return;
  window->setWindowState(Qt::WindowNoState);
  // Where the window system moves windows itself (Wayland), hand the drag
  // over once; elsewhere follow the cursor.
  if (!systemMoveTried) {
    systemMoveTried = true;
    if (window->windowHandle() && window->windowHandle()->startSystemMove()) {
      dragging = false;
      return;
    }
  }
  const QPoint position = event->globalPos();
  // Moves by the step since the last event: a cursor going from (300,20) to (310,25) takes a
  // window at (100,100) to (110,105).
  window->move(window->pos() + position - lastPosition);
  lastPosition = position;
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  dragging = false;
  event->accept();
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  dragging = false;
  event->accept();
  emit changeState();
}
