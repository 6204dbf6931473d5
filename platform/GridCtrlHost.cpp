/*
 * Owns one GridCtrlWidget and passes calls on to it, converting packed colours on the way. Without
 * a control, setters do nothing and queries return 0. Events travel back through the static
 * trampolines, which recover the host from the user pointer and call the stored function.
 */
#include "platform/GridCtrlHost.h"

#include "platform/GridCtrlWidget.h"

template <int N>
void GridCtrlHost::trampoline(int, int row, int column, void* user) {
  // The control takes plain function pointers, so N fixes the callback slot at compile time and
  // the user pointer, set in create, names the host.
  auto* host = static_cast<GridCtrlHost*>(user);
  if (!host || !host->callbacks[N]) return;
  // A copy: the callback may destroy the host.
  const Callback callback = host->callbacks[N];
  callback(row, column);
}

bool GridCtrlHost::create(QWidget* parent, int x, int y, int width, int height, Callback first,
                          Callback second, Callback third) {
  // An existing control keeps its callbacks; the ones passed now are dropped.
  if (control) return false;
  window = parent;
  callbacks[0] = std::move(first);
  callbacks[1] = std::move(second);
  callbacks[2] = std::move(third);
  control = new GridCtrlWidget(parent);
  control->setObjectName(QStringLiteral("gridCtrl"));
  control->setGeometry(x, y, width, height);
  // Slots are stored before they are connected, so a trampoline finds its function from the first
  // event on.
  control->setCallbacks(&trampoline<0>, &trampoline<1>, &trampoline<2>, this);
  control->show();
  return true;
}

void GridCtrlHost::destroy() {
  if (control) {
    // Cut off first, so that deleting the control cannot call back into a host being torn down. A
    // second call finds no control and changes nothing, and create can be used again afterwards.
    control->setCallbacks(nullptr, nullptr, nullptr, nullptr);
    delete control;
  }
  control = nullptr;
  window = nullptr;
  for (Callback& c : callbacks) c = nullptr;
}

void GridCtrlHost::setRowCount(int n) {
  if (control) control->setRowCount(n);
}
void GridCtrlHost::setColCount(int n) {
  if (control) control->setColCount(n);
}
int GridCtrlHost::rowCount() const { return control ? control->rowCount() : 0; }
int GridCtrlHost::colCount() const { return control ? control->colCount() : 0; }
void GridCtrlHost::setRowHeight(int row, int height) {
  if (control) control->setRowHeight(row, height);
}
void GridCtrlHost::setColWidth(int column, int width) {
  if (control) control->setColWidth(column, width);
}
int GridCtrlHost::cellState(int row, int column) const {
  return control ? control->cellState(row, column) : 0;
}
void GridCtrlHost::setCellText(int row, int column, const QString& text) {
  if (control) control->setCellText(row, column, text);
}
void GridCtrlHost::setCellFgColor(int row, int column, unsigned color) {
  // Callers pass packed integers while the control stores QColor, so the conversion happens here.
  if (control) control->setCellFgColor(row, column, GridCtrlWidget::fromHostColor(color));
}
void GridCtrlHost::setCellBkColor(int row, int column, unsigned color) {
  if (control) control->setCellBkColor(row, column, GridCtrlWidget::fromHostColor(color));
}
void GridCtrlHost::addConnNode(int sending, int port, unsigned color, int row, int column) {
  if (control)
    control->addConnNode(sending, port, GridCtrlWidget::fromHostColor(color), row, column);
}
void GridCtrlHost::removeConnNode(int row, int column) {
  if (control) control->removeConnNode(row, column);
}
void GridCtrlHost::removeAllConnNodes() {
  if (control) control->removeAllConnNodes();
}
void GridCtrlHost::hideConnLine(bool hide) {
  if (control) control->hideConnLine(hide);
}
void GridCtrlHost::moveWindow(int x, int y, int width, int height) {
  if (control) control->setGeometry(x, y, width, height);
}
