/*
 * Turns a resize of the watched grid area into the hostResize signal, whose queued connection
 * calls fitGrid once control is back in the event loop.
 */
#include "pages/screen/ScreenEditor.h"

#include <QEvent>

void ScreenEditor::watchGridArea(QWidget* area) {
  area->installEventFilter(this);
  connect(this, &ScreenEditor::hostResize, this, &ScreenEditor::onHostResized,
          Qt::QueuedConnection);
}

bool ScreenEditor::eventFilter(QObject* watched, QEvent* event) {
  // The area must be named "gridHost", or its resizes are ignored.
  if (event->type() == QEvent::Resize && watched->objectName() == QLatin1String("gridHost"))
    emit hostResize(watched);
  return QWidget::eventFilter(watched, event);
}

void ScreenEditor::onHostResized(QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget && fitGrid) fitGrid(widget->width(), widget->height());
}
