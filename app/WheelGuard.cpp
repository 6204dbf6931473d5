#include "app/WheelGuard.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

class WheelGuard : public QObject {
 public:
  explicit WheelGuard(QWidget* widget) : QObject(widget) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->hasFocus()) return false;
    // Accepted, so that the turn does not scroll a parent instead.
    event->accept();
    return true;
  }
};

}  // namespace

void ignoreWheelWhileUnfocused(QWidget* widget) {
  // Qt gives wheel focus before any filter sees the turn.
  if ((widget->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
    widget->setFocusPolicy(Qt::StrongFocus);
  widget->installEventFilter(new WheelGuard(widget));
}
