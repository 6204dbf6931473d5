/*
 * Puts a plain function interface over PatternWidget, with the widget's pointer serving as the
 * handle. Mozrel_Create enters each new window in a set of live windows, Mozrel_Destroy takes it
 * out, and the calls in between look the handle up there before they touch the widget. The set is
 * shared by all of them and has no lock, which is why the calls belong on one thread.
 */
#include "platform/Mozaro.h"

#include <QApplication>
#include <QThread>
#include <algorithm>
#include <unordered_set>

#include "platform/PatternWidget.h"

namespace {

// More cells than any picture needs; a larger count draws the first ones.
constexpr int32_t kMaxCells = 65536;

std::unordered_set<PatternWidget*>& liveWindows() {
  static std::unordered_set<PatternWidget*> windows;
  return windows;
}

// The pointer is only compared with the set's entries, so one that is absent gives null without
// being dereferenced.
PatternWidget* windowOf(MozrelHandle handle) {
  auto* window = static_cast<PatternWidget*>(handle);
  return window && liveWindows().count(window) ? window : nullptr;
}

template <typename Record>
int32_t setRecord(MozrelHandle handle, const Record* params) {
  // The five setters with a single fixed record share this path; both pointers are checked before
  // the record is read.
  PatternWidget* window = windowOf(handle);
  if (!window || !params) return -1;
  window->setPattern(*params);
  return 0;
}

}  // namespace

MozrelHandle Mozrel_Create(int32_t, int32_t x, int32_t y, int32_t width, int32_t height,
                           void* userData, PatternGeometryCallback callback) {
  // The cast of a null instance gives null, so without an application the test ends before
  // instance()->thread() is reached. A QCoreApplication that is not a QApplication fails the same
  // cast.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()) ||
      QThread::currentThread() != QCoreApplication::instance()->thread()) {
    return nullptr;
  }
  auto* window = new PatternWidget(QRect(x, y, width, height), userData, callback);
  liveWindows().insert(window);
  return window;
}

void Mozrel_Destroy(MozrelHandle handle) {
  PatternWidget* window = windowOf(handle);
  if (!window) return;
  // The handle leaves the set before the delete, so a call made while the widget is being torn
  // down finds it unknown.
  liveWindows().erase(window);
  delete window;
}

void Mozrel_ShowWindow(MozrelHandle handle, int32_t show) {
  if (PatternWidget* window = windowOf(handle)) window->setVisible(show != 0);
}

void Mozrel_Topmost(MozrelHandle handle, int32_t on) {
  if (PatternWidget* window = windowOf(handle)) window->setTopmost(on != 0);
}

void Mozrel_EnMouseDragWin(MozrelHandle handle, int32_t on) {
  if (PatternWidget* window = windowOf(handle)) window->setDragEnabled(on != 0);
}

void Mozrel_EnMouseSizeWin(MozrelHandle handle, int32_t on) {
  if (PatternWidget* window = windowOf(handle)) window->setSizeEnabled(on != 0);
}

void Mozrel_MoveWindowX(MozrelHandle handle, int32_t x) {
  if (PatternWidget* window = windowOf(handle)) window->moveX(x);
}

void Mozrel_MoveWindowY(MozrelHandle handle, int32_t y) {
  if (PatternWidget* window = windowOf(handle)) window->moveY(y);
}

void Mozrel_SizeWindowW(MozrelHandle handle, int32_t width) {
  if (PatternWidget* window = windowOf(handle)) window->sizeWidth(width);
}

void Mozrel_SizeWindowH(MozrelHandle handle, int32_t height) {
  if (PatternWidget* window = windowOf(handle)) window->sizeHeight(height);
}

int32_t Mozrel_GetWindowW(MozrelHandle handle) {
  const PatternWidget* window = windowOf(handle);
  return window ? window->width() : 0;
}

int32_t Mozrel_GetWindowH(MozrelHandle handle) {
  const PatternWidget* window = windowOf(handle);
  return window ? window->height() : 0;
}

int32_t Mozrel_SetMonochrome(MozrelHandle handle, const MonochromeParams* params) {
  return setRecord(handle, params);
}

int32_t Mozrel_SetGridLine(MozrelHandle handle, const GridLineParams* params) {
  return setRecord(handle, params);
}

int32_t Mozrel_SetVittaColor(MozrelHandle handle, const VittaColorParams* params) {
  return setRecord(handle, params);
}

int32_t Mozrel_SetBlurScreen(MozrelHandle handle, const BlurScreenParams* params) {
  return setRecord(handle, params);
}

int32_t Mozrel_SetAgeingTest(MozrelHandle handle, const AgeingTestParams* params) {
  return setRecord(handle, params);
}

int32_t Mozrel_SetGridCellEx(MozrelHandle handle, int32_t count, const GridCellParams* cells) {
  PatternWidget* window = windowOf(handle);
  // A null array is refused only when cells are announced; count 0 with null goes on and sets an
  // empty list.
  if (!window || (count > 0 && !cells)) return -1;
  std::vector<GridCellParams> kept;
  // A count of 70000 keeps the first 65536 cells.
  if (count > 0) kept.assign(cells, cells + std::min(count, kMaxCells));
  window->setPattern(std::move(kept));
  return 0;
}

int32_t Mozrel_ProtocolPattern(MozrelHandle handle, const uint8_t* command, int32_t length) {
  PatternWidget* window = windowOf(handle);
  if (!window || !command) return -1;
  // A negative length becomes 0 and gives an empty command, rather than an end pointer that lies
  // before the start.
  window->setPattern(PatternCommandBytes{{command, command + std::max(length, 0)}});
  return 0;
}
