// A pattern-window backend that draws nothing and records every call: its
// name, handle, integer arguments, user data, callback and a byte copy of the
// record, the cells or the command it was handed. It keeps each window's
// place and size as the program set them, so the size getters answer them,
// and can play the user's mouse changes back through a window's callback.
// Constructed, it is the process's backend; destroyed, the library is again.
#pragma once

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "screentest/PatternLibrary.h"

struct PatternCall {
  std::string name;  // the library function's name, e.g. "Mozrel_MoveWindowX"
  MozrelHandle handle = nullptr;
  std::vector<int> args;  // the integer arguments after the handle, in order
  void* userData = nullptr;
  PatternGeometryCallback callback = nullptr;
  std::vector<uint8_t> bytes;  // the record, cells or command as handed over

  template <typename Record>
  Record record() const {
    Record r{};
    if (bytes.size() >= sizeof(Record)) std::memcpy(&r, bytes.data(), sizeof(Record));
    return r;
  }
};

class RecordingPatternLibrary : public PatternLibrary {
 public:
  struct Window {
    int x = 0, y = 0, width = 0, height = 0;
    bool shown = false;
    void* userData = nullptr;
    PatternGeometryCallback callback = nullptr;
  };

  RecordingPatternLibrary() { PatternLibrary::setCurrent(this); }
  ~RecordingPatternLibrary() override { PatternLibrary::setCurrent(nullptr); }

  // When set, create answers null as a library that cannot make a window.
  bool failCreate = false;
  std::vector<PatternCall> calls;
  std::map<MozrelHandle, Window> windows;

  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const PatternCall& call : calls) out.push_back(call.name);
    return out;
  }
  std::vector<PatternCall> callsNamed(const std::string& name) const {
    std::vector<PatternCall> out;
    for (const PatternCall& call : calls) {
      if (call.name == name) out.push_back(call);
    }
    return out;
  }
  void clear() { calls.clear(); }

  // What the user's drag or resize reports, through the window's callback.
  void userMoves(MozrelHandle handle, int x, int y, int width, int height) {
    Window& w = windows.at(handle);
    w.x = x, w.y = y, w.width = width, w.height = height;
    if (w.callback) w.callback(0, x, y, width, height, w.userData);
  }

  MozrelHandle create(int ownerId, int x, int y, int width, int height, void* userData,
                      PatternGeometryCallback callback) override {
    PatternCall call{"Mozrel_Create", nullptr,  {ownerId, x, y, width, height},
                     userData,        callback, {}};
    calls.push_back(call);
    if (failCreate) return nullptr;
    // Distinct, never dereferenced.
    auto* handle = reinterpret_cast<MozrelHandle>(uintptr_t(0x1000 + 0x10 * ++created));
    windows[handle] = Window{x, y, width, height, false, userData, callback};
    return handle;
  }
  void destroy(MozrelHandle handle) override {
    note("Mozrel_Destroy", handle, {});
    windows.erase(handle);
  }
  void showWindow(MozrelHandle handle, int32_t show) override {
    note("Mozrel_ShowWindow", handle, {show});
    if (Window* w = find(handle)) w->shown = show != 0;
  }
  void topmost(MozrelHandle handle, int32_t on) override { note("Mozrel_Topmost", handle, {on}); }
  void enableMouseDrag(MozrelHandle handle, int32_t on) override {
    note("Mozrel_EnMouseDragWin", handle, {on});
  }
  void enableMouseSize(MozrelHandle handle, int32_t on) override {
    note("Mozrel_EnMouseSizeWin", handle, {on});
  }
  void moveWindowX(MozrelHandle handle, int x) override {
    note("Mozrel_MoveWindowX", handle, {x});
    if (Window* w = find(handle)) w->x = x;
  }
  void moveWindowY(MozrelHandle handle, int y) override {
    note("Mozrel_MoveWindowY", handle, {y});
    if (Window* w = find(handle)) w->y = y;
  }
  void sizeWindowW(MozrelHandle handle, int width) override {
    note("Mozrel_SizeWindowW", handle, {width});
    if (Window* w = find(handle)) w->width = width;
  }
  void sizeWindowH(MozrelHandle handle, int height) override {
    note("Mozrel_SizeWindowH", handle, {height});
    if (Window* w = find(handle)) w->height = height;
  }
  int windowWidth(MozrelHandle handle) override {
    note("Mozrel_GetWindowW", handle, {});
    const Window* w = find(handle);
    return w ? w->width : 0;
  }
  int windowHeight(MozrelHandle handle) override {
    note("Mozrel_GetWindowH", handle, {});
    const Window* w = find(handle);
    return w ? w->height : 0;
  }
  int setMonochrome(MozrelHandle handle, const MonochromeParams* params) override {
    return noteRecord("Mozrel_SetMonochrome", handle, params);
  }
  int setGridLine(MozrelHandle handle, const GridLineParams* params) override {
    return noteRecord("Mozrel_SetGridLine", handle, params);
  }
  int setVittaColor(MozrelHandle handle, const VittaColorParams* params) override {
    return noteRecord("Mozrel_SetVittaColor", handle, params);
  }
  int setBlurScreen(MozrelHandle handle, const BlurScreenParams* params) override {
    return noteRecord("Mozrel_SetBlurScreen", handle, params);
  }
  int setAgeingTest(MozrelHandle handle, const AgeingTestParams* params) override {
    return noteRecord("Mozrel_SetAgeingTest", handle, params);
  }
  int setGridCellEx(MozrelHandle handle, int count, const GridCellParams* cells) override {
    PatternCall& call = note("Mozrel_SetGridCellEx", handle, {count});
    if (cells && count > 0) call.bytes = bytesOf(cells, sizeof(GridCellParams) * size_t(count));
    return 0;
  }
  int protocolPattern(MozrelHandle handle, const uint8_t* command, int length) override {
    PatternCall& call = note("Mozrel_ProtocolPattern", handle, {length});
    if (command && length > 0) call.bytes = bytesOf(command, size_t(length));
    return 0;
  }

 private:
  PatternCall& note(const char* name, MozrelHandle handle, std::vector<int> args) {
    calls.push_back(PatternCall{name, handle, std::move(args), nullptr, nullptr, {}});
    return calls.back();
  }
  template <typename Record>
  int noteRecord(const char* name, MozrelHandle handle, const Record* params) {
    PatternCall& call = note(name, handle, {});
    if (params) call.bytes = bytesOf(params, sizeof(Record));
    return 0;
  }
  static std::vector<uint8_t> bytesOf(const void* data, size_t size) {
    const auto* begin = static_cast<const uint8_t*>(data);
    return std::vector<uint8_t>(begin, begin + size);
  }
  Window* find(MozrelHandle handle) {
    auto it = windows.find(handle);
    return it == windows.end() ? nullptr : &it->second;
  }

  int created = 0;
};
