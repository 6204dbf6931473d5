/*
 * Guards every library call with a check for a window. Each operation asks windowFor() first, then
 * either forwards to the library or returns its fallback value. The handle is the central state:
 * createOrUpdate() sets it, destroy() clears it, and the other methods only read it. Callers can
 * therefore use the object in any order, even after a failed creation.
 */
#include "screentest/PatternWindow.h"

#include <QtDebug>

#include "screentest/PatternLibrary.h"

namespace {
// Returned by the pattern setters in place of a library result when there is no window.
constexpr int kNoWindow = -1;
}  // namespace

// The backend is chosen once, at construction. A later PatternLibrary::setCurrent() does not reach
// an existing object, and the backend has to outlive it.
PatternWindow::PatternWindow() : PatternWindow(PatternLibrary::current()) {}

PatternWindow::PatternWindow(PatternLibrary& library) : library(&library) {}

// Only the first refused operation is named in the log. Without a window, showWindow, setTopmost
// and moveWindowX in a row leave one warning, about showWindow.
bool PatternWindow::windowFor(const char* operation) {
  if (handle) return true;
  if (!missingReported) {
    qWarning().noquote() << QStringLiteral("PatternWindow::%1: there is no test pattern window")
                                .arg(QLatin1String(operation));
    missingReported = true;
  }
  return false;
}

// The handle is stored only after the library's create returns, so a geometry callback arriving
// during that call would still find hasWindow() false. A failed creation leaves the handle null
// and the warning flag as it was, and a later call tries again.
bool PatternWindow::createOrUpdate(int owner, int x, int y, int width, int height, void* userData,
                                   PatternGeometryCallback callback) {
  if (!handle) {
    handle = library->create(owner, x, y, width, height, userData, callback);
    if (handle) missingReported = false;
    return handle != nullptr;
  }
  // The check comes before any move, so a refused owner leaves the window untouched.
  if (owner != ownerId) return false;
  moveWindowX(x);
  moveWindowY(y);
  sizeWindowW(width);
  sizeWindowH(height);
  return true;
}

// Clearing the handle makes a second call harmless and lets the next createOrUpdate() start
// afresh. The shown flag keeps its last value.
void PatternWindow::destroy() {
  if (handle) library->destroy(handle);
  handle = nullptr;
}

// The flag records what was asked for, so isShown() can be true while hasWindow() is false.
void PatternWindow::showWindow(bool show) {
  shown = show;
  if (windowFor("showWindow")) library->showWindow(handle, show ? 1 : 0);
}

void PatternWindow::setTopmost(bool on) {
  if (windowFor("setTopmost")) library->topmost(handle, on ? 1 : 0);
}

void PatternWindow::enableMouseDrag(bool on) {
  if (windowFor("enableMouseDrag")) library->enableMouseDrag(handle, on ? 1 : 0);
}

void PatternWindow::enableMouseSize(bool on) {
  if (windowFor("enableMouseSize")) library->enableMouseSize(handle, on ? 1 : 0);
}

void PatternWindow::moveWindowX(int x) {
  if (windowFor("moveWindowX")) library->moveWindowX(handle, x);
}

void PatternWindow::moveWindowY(int y) {
  if (windowFor("moveWindowY")) library->moveWindowY(handle, y);
}

void PatternWindow::sizeWindowW(int width) {
  if (windowFor("sizeWindowW")) library->sizeWindowW(handle, width);
}

void PatternWindow::sizeWindowH(int height) {
  if (windowFor("sizeWindowH")) library->sizeWindowH(handle, height);
}

// 0 means that there is no window to measure, so callers that divide by a size must check for it.
int PatternWindow::windowWidth() {
  return windowFor("windowWidth") ? library->windowWidth(handle) : 0;
}

int PatternWindow::windowHeight() {
  return windowFor("windowHeight") ? library->windowHeight(handle) : 0;
}

int PatternWindow::setMonochrome(const MonochromeParams* params) {
  return windowFor("setMonochrome") ? library->setMonochrome(handle, params) : kNoWindow;
}

int PatternWindow::setGridLine(const GridLineParams* params) {
  return windowFor("setGridLine") ? library->setGridLine(handle, params) : kNoWindow;
}

int PatternWindow::setVittaColor(const VittaColorParams* params) {
  return windowFor("setVittaColor") ? library->setVittaColor(handle, params) : kNoWindow;
}

int PatternWindow::setBlurScreen(const BlurScreenParams* params) {
  return windowFor("setBlurScreen") ? library->setBlurScreen(handle, params) : kNoWindow;
}

int PatternWindow::setAgeingTest(const AgeingTestParams* params) {
  return windowFor("setAgeingTest") ? library->setAgeingTest(handle, params) : kNoWindow;
}

int PatternWindow::setGridCellEx(int count, const GridCellParams* cells) {
  return windowFor("setGridCellEx") ? library->setGridCellEx(handle, count, cells) : kNoWindow;
}

int PatternWindow::protocolPattern(const uint8_t* command, int length) {
  return windowFor("protocolPattern") ? library->protocolPattern(handle, command, length)
                                      : kNoWindow;
}
