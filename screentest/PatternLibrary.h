// Seam in front of the pattern-window functions: the real backend forwards
// to them, and tests install a recording one instead. There is a single
// process-wide current backend.
#pragma once

#include <cstdint>

#include "platform/PatternRecords.h"

class PatternLibrary {
 public:
  virtual ~PatternLibrary() = default;

  virtual MozrelHandle create(int ownerId, int x, int y, int width, int height, void* userData,
                              PatternGeometryCallback callback) = 0;
  virtual void destroy(MozrelHandle handle) = 0;
  virtual void showWindow(MozrelHandle handle, int32_t show) = 0;
  virtual void topmost(MozrelHandle handle, int32_t on) = 0;
  virtual void enableMouseDrag(MozrelHandle handle, int32_t on) = 0;
  virtual void enableMouseSize(MozrelHandle handle, int32_t on) = 0;
  virtual void moveWindowX(MozrelHandle handle, int x) = 0;
  virtual void moveWindowY(MozrelHandle handle, int y) = 0;
  virtual void sizeWindowW(MozrelHandle handle, int width) = 0;
  virtual void sizeWindowH(MozrelHandle handle, int height) = 0;
  virtual int windowWidth(MozrelHandle handle) = 0;
  virtual int windowHeight(MozrelHandle handle) = 0;
  virtual int setMonochrome(MozrelHandle handle, const MonochromeParams* params) = 0;
  virtual int setGridLine(MozrelHandle handle, const GridLineParams* params) = 0;
  virtual int setVittaColor(MozrelHandle handle, const VittaColorParams* params) = 0;
  virtual int setBlurScreen(MozrelHandle handle, const BlurScreenParams* params) = 0;
  virtual int setAgeingTest(MozrelHandle handle, const AgeingTestParams* params) = 0;
  virtual int setGridCellEx(MozrelHandle handle, int count, const GridCellParams* cells) = 0;
  virtual int protocolPattern(MozrelHandle handle, const uint8_t* command, int length) = 0;

  // The backend in use: the library's own windows unless one was installed.
  static PatternLibrary& current();
  // Installs a backend for the whole process; null puts the library back.
  static void setCurrent(PatternLibrary* library);
};
