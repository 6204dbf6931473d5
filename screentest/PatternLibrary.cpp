/*
 * Connects PatternLibrary's virtual calls to the Mozrel functions. The backend class below adds no
 * checks and keeps no state: arguments, flags and result codes pass through unchanged, so handling
 * a missing handle is left to the caller. A process-wide pointer decides which backend current()
 * returns, and setCurrent() changes that pointer.
 */
#include "screentest/PatternLibrary.h"

#include "platform/Mozaro.h"

namespace {

// Each operation is the library function of the same meaning.
class MozaroLibrary final : public PatternLibrary {
 public:
  MozrelHandle create(int ownerId, int x, int y, int width, int height, void* userData,
                      PatternGeometryCallback callback) override {
    return Mozrel_Create(ownerId, x, y, width, height, userData, callback);
  }
  void destroy(MozrelHandle handle) override { Mozrel_Destroy(handle); }
  void showWindow(MozrelHandle handle, int32_t show) override { Mozrel_ShowWindow(handle, show); }
  void topmost(MozrelHandle handle, int32_t on) override { Mozrel_Topmost(handle, on); }
  void enableMouseDrag(MozrelHandle handle, int32_t on) override {
    Mozrel_EnMouseDragWin(handle, on);
  }
  void enableMouseSize(MozrelHandle handle, int32_t on) override {
    Mozrel_EnMouseSizeWin(handle, on);
  }
  void moveWindowX(MozrelHandle handle, int x) override { Mozrel_MoveWindowX(handle, x); }
  void moveWindowY(MozrelHandle handle, int y) override { Mozrel_MoveWindowY(handle, y); }
  void sizeWindowW(MozrelHandle handle, int width) override { Mozrel_SizeWindowW(handle, width); }
  void sizeWindowH(MozrelHandle handle, int height) override { Mozrel_SizeWindowH(handle, height); }
  int windowWidth(MozrelHandle handle) override { return Mozrel_GetWindowW(handle); }
  int windowHeight(MozrelHandle handle) override { return Mozrel_GetWindowH(handle); }
  int setMonochrome(MozrelHandle handle, const MonochromeParams* params) override {
    return Mozrel_SetMonochrome(handle, params);
  }
  int setGridLine(MozrelHandle handle, const GridLineParams* params) override {
    return Mozrel_SetGridLine(handle, params);
  }
  int setVittaColor(MozrelHandle handle, const VittaColorParams* params) override {
    return Mozrel_SetVittaColor(handle, params);
  }
  int setBlurScreen(MozrelHandle handle, const BlurScreenParams* params) override {
    return Mozrel_SetBlurScreen(handle, params);
  }
  int setAgeingTest(MozrelHandle handle, const AgeingTestParams* params) override {
    return Mozrel_SetAgeingTest(handle, params);
  }
  int setGridCellEx(MozrelHandle handle, int count, const GridCellParams* cells) override {
    return Mozrel_SetGridCellEx(handle, count, cells);
  }
  int protocolPattern(MozrelHandle handle, const uint8_t* command, int length) override {
    return Mozrel_ProtocolPattern(handle, command, length);
  }
};

// Not owned and never deleted here. Null stands for the built-in backend.
PatternLibrary* installed = nullptr;

}  // namespace

// The built-in backend is constructed on the first call and lives until the program ends, so its
// reference stays valid. A caller that keeps the returned reference stays on that backend even if
// setCurrent() is called afterwards.
PatternLibrary& PatternLibrary::current() {
  static MozaroLibrary own;
  return installed ? *installed : own;
}

// Only the pointer is stored, so whoever installs a backend must keep it alive while it is in use
// and pass null before destroying it.
void PatternLibrary::setCurrent(PatternLibrary* library) { installed = library; }
