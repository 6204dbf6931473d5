// The free-position editor's handle on one FlexGridWidget: creates it inside
// a window, forwards each operation to it, and turns its callbacks into
// stored functions. The control is a child of that window and goes with it;
// there is no call that destroys it.
#pragma once

#include <QPointer>
#include <functional>

class QWidget;
class FlexGridWidget;

class FlexGridHost {
 public:
  // Slots 1, 2, 3 and 5: (sending, port, receiving), all 1-based.
  using CellCallback = std::function<void(int sending, int port, int receiving)>;
  // Slot 4: the new scaling.
  using ScalingCallback = std::function<void(int scaling)>;

  FlexGridHost() = default;
  // Releases the callbacks: the control may outlive its host.
  ~FlexGridHost();
  FlexGridHost(const FlexGridHost&) = delete;
  FlexGridHost& operator=(const FlexGridHost&) = delete;

  // Creates the control as a child of `window` unless one exists; false
  // (and nothing called) when one does.
  bool create(QWidget* window, int x, int y, int width, int height, CellCallback selected,
              CellCallback moved, CellCallback third, ScalingCallback scaled, CellCallback edit);
  bool isCreated() const;
  FlexGridWidget* widget() const;

  void addCell(int sending, int port, int receiving, int x, int y, int width, int height);
  void deleteAllCells();
  int cellX(int sending, int port, int receiving) const;
  int cellY(int sending, int port, int receiving) const;
  void selectCell(int sending, int port, int receiving);
  int scaling() const;
  // 20..300.
  void setScaling(int scaling);
  void hideConnectionLines(bool hide);
  void moveWindow(int x, int y, int width, int height);

 private:
  template <int N>
  static void cellTrampoline(int unused, int sending, int port, int receiving, void* user);
  static void scalingTrampoline(int unused, int scaling, void* user);

  QPointer<FlexGridWidget> control;
  // Slots 1, 2, 3 and 5, in that order.
  CellCallback cellCallbacks[4];
  ScalingCallback scalingCallback;
};
