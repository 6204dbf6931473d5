// A label that drags the window it sits in and reports a double click; the
// title bars of the program's windows are built on it.
#pragma once

#include <QLabel>
#include <QPoint>

class ClickableLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClickableLabel(QWidget* parent = nullptr);

 signals:
  void changeState();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool dragging = false;
  bool systemMoveTried = false;
  QPoint lastPosition;
};
