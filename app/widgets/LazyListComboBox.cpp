#include "app/widgets/LazyListComboBox.h"

#include <QAbstractItemView>
#include <QEvent>

namespace form {

void LazyListComboBox::changeEvent(QEvent* event) {
  const bool lookChanged =
      event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange;
  // The list, once made, is a child of the box.
  const bool listMade = findChild<QAbstractItemView*>() != nullptr;
  if (lookChanged && !listMade && minimumSize() == maximumSize()) {
    QWidget::changeEvent(event);
    return;
  }
  QComboBox::changeEvent(event);
}

}  // namespace form
