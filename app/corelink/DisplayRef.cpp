/*
 * Stands for one display of the core by its position and passes calls on to the core's C
 * functions. Each access goes through RyxCoreAPI's run, where current() turns the position into a
 * handle and keeps it until the display generation changes. Getters and setters then hand that
 * handle and their arguments to the matching Vantor function by way of forward or, for brightness
 * and gamma, forwardToDisplay. Callers therefore need not hold a raw handle themselves, which
 * could go stale when displays change.
 */
#include "app/corelink/DisplayRef.h"

#include "app/corelink/RyxCoreAPI.h"

namespace {

// The core reads a position's low 8 bits as a signed number, so 0..127 are
// the only positions that cannot wrap onto another display.
constexpr int kPositions = 128;

}  // namespace

// The old handle is cleared together with the change of position; otherwise current() would go on
// returning the former display while the generation stayed the same.
void DisplayRef::setIndex(int index) {
  RyxCoreAPI::instance().run([&] {
    position = index;
    handle = nullptr;
  });
}

// Remembers where the display stands, not the pointer: if another display later takes that
// position, this reference names the new one.
void DisplayRef::setHandle(DisplayObject* display) {
  RyxCoreAPI& api = RyxCoreAPI::instance();
  api.run([&] {
    position = api.displayIndex(display);
    handle = nullptr;
  });
}

DisplayObject* DisplayRef::displayHandle() const {
  return RyxCoreAPI::instance().run([&] { return current(); });
}

// To be called inside run, as its callers here do. It refreshes the cached handle and generation
// although it is const, so even a getter may change them.
DisplayObject* DisplayRef::current() const {
  RyxCoreAPI& api = RyxCoreAPI::instance();
  // A null handle is asked again too: a display may have been created at the
  // position since.
  if (handle == nullptr || generation != api.displaysGeneration()) {
    generation = api.displaysGeneration();
    // Positions 0 to 127 are looked up; -1 or 128 gives null without asking the core. A null
    // result is not relied on later, so the next call tries again.
    handle = position >= 0 && position < kPositions ? api.getDisplay(position) : nullptr;
  }
  return handle;
}

// Params come from the core function and Args from the values passed, deduced apart, so an
// argument may convert to the parameter's type instead of having to match it exactly.
template <typename Result, typename... Params, typename... Args>
Result DisplayRef::forward(Result (*call)(DisplayObject*, Params...), Args... args) const {
  // The handle is fetched in the same run as the call that uses it, so the two belong together. It
  // is passed on as it is, null included.
  return RyxCoreAPI::instance().run([&] { return call(current(), args...); });
}

template <typename Result, typename... Params, typename... Args>
Result DisplayRef::forwardToDisplay(Result (*call)(DisplayObject*, Params...), Args... args) const {
  return RyxCoreAPI::instance().run([&]() -> Result {
    DisplayObject* display = current();
    // Without a display the core is not called: a number comes back as 0, a void call just ends,
    // and output pointers are left untouched.
    if (!display) return Result();
    return call(display, args...);
  });
}

// ---- The display ----

int DisplayRef::getDisplayType() const { return forward(Vantor_GetDisplayType); }
void DisplayRef::setDisplayType(int type) { forward(Vantor_SetDisplayType, type); }
int DisplayRef::getDisplayLeft() const { return forward(Vantor_GetDisplayLeft); }
void DisplayRef::setDisplayLeft(int left) { forward(Vantor_SetDisplayLeft, left); }
int DisplayRef::getDisplayTop() const { return forward(Vantor_GetDisplayTop); }
void DisplayRef::setDisplayTop(int top) { forward(Vantor_SetDisplayTop, top); }
int DisplayRef::getRevNumV() const { return forward(Vantor_GetRevNumV); }
void DisplayRef::setRevNumV(int rows) { forward(Vantor_SetRevNumV, rows); }
int DisplayRef::getRevNumH() const { return forward(Vantor_GetRevNumH); }
void DisplayRef::setRevNumH(int columns) { forward(Vantor_SetRevNumH, columns); }

// ---- Its cards, by row and column ----

bool DisplayRef::revIsInit(int row, int column) const {
  // The core answers with a number, and anything but 0 counts as true; the two tests below work
  // the same way.
  return forward(Vantor_RevIsInit, row, column) != 0;
}
// For a display of type 1, DisplayCardStore counts a card in a chain only when this is true.
bool DisplayRef::revIsActive(int row, int column) const {
  return forward(Vantor_RevIsActive, row, column) != 0;
}
bool DisplayRef::revIsVirtual(int row, int column) const {
  return forward(Vantor_RevIsVirtual, row, column) != 0;
}
void DisplayRef::revEnterInit(int row, int column) { forward(Vantor_RevEnterInit, row, column); }
void DisplayRef::revEnterActive(int row, int column) {
  forward(Vantor_RevEnterActive, row, column);
}
void DisplayRef::revEnterVirtual(int row, int column) {
  forward(Vantor_RevEnterVirtual, row, column);
}

int DisplayRef::revGetWidthUser(int row, int column) const {
  return forward(Vantor_RevGetWidthUser, row, column);
}
void DisplayRef::revSetWidthUser(int row, int column, int width) {
  forward(Vantor_RevSetWidthUser, row, column, width);
}
int DisplayRef::revGetHeightUser(int row, int column) const {
  return forward(Vantor_RevGetHeightUser, row, column);
}
void DisplayRef::revSetHeightUser(int row, int column, int height) {
  forward(Vantor_RevSetHeightUser, row, column, height);
}
int DisplayRef::revGetLeft(int row, int column) const {
  return forward(Vantor_RevGetLeft, row, column);
}
void DisplayRef::revSetLeft(int row, int column, int left) {
  forward(Vantor_RevSetLeft, row, column, left);
}
int DisplayRef::revGetTop(int row, int column) const {
  return forward(Vantor_RevGetTop, row, column);
}
void DisplayRef::revSetTop(int row, int column, int top) {
  forward(Vantor_RevSetTop, row, column, top);
}
// With the sending card and port below, this is what chain numbering reads; closeUp writes the ID
// back through revSetID.
int DisplayRef::revGetID(int row, int column) const {
  return forward(Vantor_RevGetID, row, column);
}
void DisplayRef::revSetID(int row, int column, int id) {
  forward(Vantor_RevSetID, row, column, id);
}
int DisplayRef::revGetTransID(int row, int column) const {
  return forward(Vantor_RevGetTransID, row, column);
}
void DisplayRef::revSetTransID(int row, int column, int sendingCard) {
  forward(Vantor_RevSetTransID, row, column, sendingCard);
}
int DisplayRef::revGetNetport(int row, int column) const {
  return forward(Vantor_RevGetNetport, row, column);
}
void DisplayRef::revSetNetport(int row, int column, int netPort) {
  forward(Vantor_RevSetNetport, row, column, netPort);
}

int DisplayRef::revCardAdd() { return forward(Vantor_RevCardAdd); }
// This position is the card's and hides the member of the same name; the display is still found by
// the member, inside current().
void DisplayRef::revCardDelete(int position) { forward(Vantor_RevCardDelete, position); }

// ---- Brightness and gamma ----

void DisplayRef::getDisplayBrightness(int* brightness, int* contrast,
                                      int* colourTemperature) const {
  forwardToDisplay(Vantor_GetDisplayBrightness, brightness, contrast, colourTemperature);
}
int DisplayRef::setDisplayBrightness(int brightness, int contrast, int colourTemperature) {
  return forwardToDisplay(Vantor_SetDisplayBrightness, brightness, contrast, colourTemperature);
}
void DisplayRef::getDisplayGamma(int* type, int* gamma, uint16_t* red, uint16_t* green,
                                 uint16_t* blue, uint16_t* count) const {
  forwardToDisplay(Vantor_GetDisplayGamma, type, gamma, red, green, blue, count);
}
int DisplayRef::setDisplayGamma(int gamma) {
  return forwardToDisplay(Vantor_SetDisplayGamma, gamma);
}
int DisplayRef::setDisplayGammaCustom(const uint16_t* red, const uint16_t* green,
                                      const uint16_t* blue) {
  // The entry count is fixed here, so red, green and blue must each hold at least
  // kGammaTableEntries values.
  return forwardToDisplay(Vantor_SetDisplayGammaCustom, red, green, blue, kGammaTableEntries);
}
