// The window behind one pattern-window handle: a frameless top-level widget
// that shows one pattern, stands where it is placed (the window manager is
// bypassed on X11), takes no focus, and lets the user move and size it with
// the mouse when allowed. Only those mouse changes reach the geometry
// callback; the program's own moves and sizes never do.
#pragma once

#include <QWidget>

#include "platform/PatternPainter.h"
#include "platform/PatternRecords.h"

class PatternWidget : public QWidget {
  Q_OBJECT

 public:
  PatternWidget(const QRect& geometry, void* userData, PatternGeometryCallback callback);

  // Replaces the pattern; a hidden window draws it once shown.
  void setPattern(PatternRecord next);
  const PatternRecord& pattern() const { return current; }

  // Changing the flag hides a window, so a shown one is shown again.
  void setTopmost(bool on);
  void setDragEnabled(bool on) { dragEnabled = on; }
  void setSizeEnabled(bool on);

  void moveX(int x) { move(x, y()); }
  void moveY(int y) { move(x(), y); }
  void sizeWidth(int width) { resize(boundedSide(width), height()); }
  void sizeHeight(int height) { resize(width(), boundedSide(height)); }

  static int boundedSide(int side);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  enum class Gesture { None, Move, Resize };

  Qt::Edges edgesAt(const QPoint& pos) const;
  void updateCursor(const QPoint& pos);

  PatternPainter painter;
  PatternRecord current;
  void* userData;
  PatternGeometryCallback callback;
  bool dragEnabled = false;
  bool sizeEnabled = false;
  Gesture gesture = Gesture::None;
  Qt::Edges edges;
  QPoint pressGlobal;
  QRect pressGeometry;
};
