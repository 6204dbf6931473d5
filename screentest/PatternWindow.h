// Owns at most one pattern-library handle and passes calls through to it,
// never throwing. With no handle nothing reaches the library: sizes read
// as 0, pattern setters return -1, and one warning is logged per stretch
// without a window (reset when a window is made again). The destructor does
// not close the window, so the owner must call destroy() itself.
#pragma once

#include <cstdint>

#include "platform/PatternRecords.h"

class PatternLibrary;

class PatternWindow {
 public:
  // Uses the process's current backend (PatternLibrary::current).
  PatternWindow();
  explicit PatternWindow(PatternLibrary& library);
  PatternWindow(const PatternWindow&) = delete;
  PatternWindow& operator=(const PatternWindow&) = delete;

  // Without a window: creates one (the callback may be null) and answers
  // whether the library made it. With one: false and nothing changed for
  // another owner id, else moves and sizes it (x, y, width, height in this
  // order), keeping its user data and callback.
  bool createOrUpdate(int ownerId, int x, int y, int width, int height, void* userData,
                      PatternGeometryCallback callback);
  // Closes the window when there is one; a later createOrUpdate makes a new one.
  void destroy();

  // Stores the flag first, with or without a window.
  void showWindow(bool show);
  void setTopmost(bool on);
  void enableMouseDrag(bool on);
  void enableMouseSize(bool on);
  void moveWindowX(int x);
  void moveWindowY(int y);
  void sizeWindowW(int width);
  void sizeWindowH(int height);
  int windowWidth();
  int windowHeight();

  // The library reads the record during the call only.
  int setMonochrome(const MonochromeParams* params);
  int setGridLine(const GridLineParams* params);
  int setVittaColor(const VittaColorParams* params);
  int setBlurScreen(const BlurScreenParams* params);
  int setAgeingTest(const AgeingTestParams* params);
  int setGridCellEx(int count, const GridCellParams* cells);
  // length is the command's byte count: nothing past it is read.
  int protocolPattern(const uint8_t* command, int length);

  // Remembered even while there is no window.
  bool isShown() const { return shown; }
  bool hasWindow() const { return handle != nullptr; }

 private:
  // True with a window; else writes the warning once and answers false.
  bool windowFor(const char* operation);

  int ownerId = 0;  // never changed: every owner passes 0
  MozrelHandle handle = nullptr;
  bool shown = false;
  PatternLibrary* library;
  bool missingReported = false;
};
