// What the receiving-card page asks of a register editor: a frameless dialog
// built with (parent, service) that edits the service's register tables
// during one modal run. Editors whose Apply must make the page collect emit
// paramChanged; the others never do.
#pragma once

#include "app/widgets/FramelessDialog.h"

class RegisterEditor : public FramelessDialog {
  Q_OBJECT

 public:
  explicit RegisterEditor(QWidget* parent = nullptr) : FramelessDialog(parent) {
    // Frameless before the form is built: setting the flag re-parents the
    // dialog, which would resolve every widget of the form under the style
    // sheets once more.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  }

 signals:
  void paramChanged();
};
