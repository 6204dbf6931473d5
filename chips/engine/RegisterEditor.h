// What the receiving-card page asks of a register editor: a dialog built with
// (parent, service) that edits the service's register tables during one
// modal run. Editors whose Apply must make the page collect emit
// paramChanged; the others never do.
#pragma once

#include <QDialog>

class RegisterEditor : public QDialog {
  Q_OBJECT

 public:
  explicit RegisterEditor(QWidget* parent = nullptr) : QDialog(parent) {}

 signals:
  void paramChanged();
};
