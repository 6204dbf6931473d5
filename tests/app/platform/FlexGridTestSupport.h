// Gestures on the free-position grid control, sent to its viewport as a
// user's mouse would send them.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include "platform/FlexGridWidget.h"

namespace flexgrid {

// Presses the left button at `from`, moves with it held through the middle
// to `to`, and lets go there.
inline void drag(FlexGridWidget* grid, QPoint from, QPoint to) {
  QWidget* port = grid->viewport();
  QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, from);
  for (const QPoint at : {(from + to) / 2, to}) {
    QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(port, &move);
  }
  QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, to);
}

// What a user's double click delivers: a click, then the double click.
inline void doubleClick(FlexGridWidget* grid, QPoint at) {
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

inline void wheel(FlexGridWidget* grid, int delta, Qt::KeyboardModifiers modifiers) {
  const QPointF at(10, 10);
  QWheelEvent event(at, grid->viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta),
                    Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(grid->viewport(), &event);
}

}  // namespace flexgrid
