// What the receiving-card page asks of a register editor: a frameless dialog
// built with (parent, service) that edits the service's register tables
// during one modal run. Editors whose Apply must make the page collect emit
// paramChanged; the others never do.
#pragma once

#include "app/widgets/FramelessDialog.h"

class RegisterEditor : public FramelessDialog {
  Q_OBJECT

 public:
  explicit RegisterEditor(QWidget* parent = nullptr) : FramelessDialog(parent) {}

 signals:
  void paramChanged();
};
