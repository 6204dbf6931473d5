#include "app/widgets/FocusWheelGuard.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

class WheelGuard final : public QObject {
 public:
  explicit WheelGuard(QWidget* widget) : QObject(widget), widget(widget) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget && event->type() == QEvent::Wheel && !widget->hasFocus()) {
      event->ignore();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* widget;
};

}  // namespace

void ignoreWheelUnlessFocused(QWidget* widget) {
  // A wheel-focus policy would hand the focus over before the wheel event
  // arrives, and the turn would count as the user's choice.
  if ((widget->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
    widget->setFocusPolicy(Qt::StrongFocus);
  widget->installEventFilter(new WheelGuard(widget));
}
