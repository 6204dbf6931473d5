// A combo box of a fixed size that makes its pop-up list only when the list
// is first needed. Qt's box makes its list at the first change of style or
// font it is told of, and a box under a style sheet is told of one when its
// window takes the sheet: in a register editor of ninety boxes, making lists
// nobody opens took more than a third of the opening. Until its list exists
// such a change reaches the box as it reaches any widget; the box's own work
// on it (the list's look, its size hints found again) has nothing to do
// then, since the list takes the box's font, palette and rules as it is made
// and a box of a fixed size asks no size of its hints.
#pragma once

#include <QComboBox>

class QEvent;

namespace form {

class LazyListComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  void changeEvent(QEvent* event) override;
};

}  // namespace form
