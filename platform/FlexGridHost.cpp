/*
 * Keeps the callbacks for one grid widget and forwards calls to that widget. The widget takes
 * plain function pointers and a user pointer, so create() registers static trampolines with this
 * host as the user, and they cast it back to reach the stored callbacks. While there is no widget,
 * commands do nothing and getters return a default.
 */
#include "platform/FlexGridHost.h"

#include "platform/FlexGridWidget.h"

// N picks the callback at compile time, as a plain function pointer cannot carry an index: 0
// selected, 1 moved, 2 third, 3 edit.
template <int N>
void FlexGridHost::cellTrampoline(int, int sending, int port, int receiving, void* user) {
  auto* host = static_cast<FlexGridHost*>(user);
  if (!host || !host->cellCallbacks[N]) return;
  // A copy: the callback may rebuild the grid or end the host.
  const CellCallback callback = host->cellCallbacks[N];
  // The host may be gone once this returns, so nothing after it may touch the host.
  callback(sending, port, receiving);
}

void FlexGridHost::scalingTrampoline(int, int scaling, void* user) {
  auto* host = static_cast<FlexGridHost*>(user);
  if (!host || !host->scalingCallback) return;
  const ScalingCallback callback = host->scalingCallback;
  callback(scaling);
}

bool FlexGridHost::isCreated() const { return !control.isNull(); }

FlexGridWidget* FlexGridHost::widget() const { return control.data(); }

// The widget is not deleted here and may outlive the host, so its callbacks are cleared before its
// user pointer dangles.
FlexGridHost::~FlexGridHost() {
  if (control) control->setCallbacks(nullptr, nullptr, nullptr, nullptr, nullptr);
}

bool FlexGridHost::create(QWidget* window, int x, int y, int width, int height,
                          CellCallback selected, CellCallback moved, CellCallback third,
                          ScalingCallback scaled, CellCallback edit) {
  // Tested before any callback is stored, so a refused second call leaves the running set intact.
  if (control) return false;
  cellCallbacks[0] = std::move(selected);
  cellCallbacks[1] = std::move(moved);
  cellCallbacks[2] = std::move(third);
  cellCallbacks[3] = std::move(edit);
  scalingCallback = std::move(scaled);
  control = new FlexGridWidget(window);
  control->setObjectName(QStringLiteral("flexGrid"));
  control->setGeometry(x, y, width, height);
  // Slot 3 has no gesture in this control; its callback is kept, never run.
  control->setCallbacks(&cellTrampoline<0>, &cellTrampoline<1>, &scalingTrampoline,
                        &cellTrampoline<3>, this);
  control->show();
  return true;
}

void FlexGridHost::addCell(int sending, int port, int receiving, int x, int y, int width,
                           int height) {
  if (control) control->addCell(sending, port, receiving, x, y, width, height);
}
void FlexGridHost::deleteAllCells() {
  if (control) control->deleteAllCells();
}
// Without a widget the result is 0, which may also be a real position; isCreated() tells them
// apart.
int FlexGridHost::cellX(int sending, int port, int receiving) const {
  return control ? control->cellX(sending, port, receiving) : 0;
}
int FlexGridHost::cellY(int sending, int port, int receiving) const {
  return control ? control->cellY(sending, port, receiving) : 0;
}
void FlexGridHost::selectCell(int sending, int port, int receiving) {
  if (control) control->selectCell(sending, port, receiving);
}
int FlexGridHost::scaling() const { return control ? control->scaling() : 100; }
// A scaling set before create() is dropped, not remembered.
void FlexGridHost::setScaling(int scaling) {
  if (control) control->setScaling(scaling);
}
void FlexGridHost::hideConnectionLines(bool hide) {
  if (control) control->hideConnLine(hide);
}
void FlexGridHost::moveWindow(int x, int y, int width, int height) {
  if (control) control->setGeometry(x, y, width, height);
}
