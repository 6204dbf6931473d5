// Names one of the core library's displays by its position and forwards the
// display and card calls to it. The library frees handles when it replaces
// its displays, so the handle is only a cache: it is taken again by position
// whenever the wrapper reports the displays replaced, and each call holds the
// wrapper's lock so that no other thread replaces them meanwhile. The
// display itself belongs to the library.
#pragma once

#include "vantor/Vantor.h"

class DisplayRef {
 public:
  // Names no display: getters answer 0 and setters do nothing.
  DisplayRef() = default;
  explicit DisplayRef(int index) : position(index) {}

  void setIndex(int index);
  int index() const { return position; }
  // Names the display at display's current position; no display when it is
  // not one of the library's.
  void setHandle(DisplayObject* display);
  // The handle of the display at the position now; null when there is none.
  DisplayObject* displayHandle() const;

  // ---- The display ----
  int getDisplayType() const;
  void setDisplayType(int type);
  int getDisplayLeft() const;
  void setDisplayLeft(int left);
  int getDisplayTop() const;
  void setDisplayTop(int top);
  int getRevNumV() const;
  void setRevNumV(int rows);
  int getRevNumH() const;
  void setRevNumH(int columns);

  // ---- Its cards, by row and column ----
  bool revIsInit(int row, int column) const;
  bool revIsActive(int row, int column) const;
  bool revIsVirtual(int row, int column) const;
  void revEnterInit(int row, int column);
  void revEnterActive(int row, int column);
  void revEnterVirtual(int row, int column);
  int revGetWidthUser(int row, int column) const;
  void revSetWidthUser(int row, int column, int width);
  int revGetHeightUser(int row, int column) const;
  void revSetHeightUser(int row, int column, int height);
  int revGetLeft(int row, int column) const;
  void revSetLeft(int row, int column, int left);
  int revGetTop(int row, int column) const;
  void revSetTop(int row, int column, int top);
  int revGetID(int row, int column) const;
  void revSetID(int row, int column, int id);
  int revGetTransID(int row, int column) const;
  void revSetTransID(int row, int column, int sendingCard);
  int revGetNetport(int row, int column) const;
  void revSetNetport(int row, int column, int netPort);
  // The free card list: appends a card and returns its position, or removes one.
  int revCardAdd();
  void revCardDelete(int position);

  // ---- Brightness and gamma, live on the display's cards ----
  // Each out-pointer may be null; none is written without a display.
  void getDisplayBrightness(int* brightness, int* contrast, int* colourTemperature) const;
  int setDisplayBrightness(int brightness, int contrast, int colourTemperature);
  // type 1 for custom tables; each table buffer takes 256 entries.
  void getDisplayGamma(int* type, int* gamma, uint16_t* red, uint16_t* green, uint16_t* blue,
                       uint16_t* count) const;
  // gamma in tenths.
  int setDisplayGamma(int gamma);
  // Custom tables of kGammaTableEntries entries each.
  int setDisplayGammaCustom(const uint16_t* red, const uint16_t* green, const uint16_t* blue);
  static constexpr int kGammaTableEntries = 256;

 private:
  // The current handle; called with the wrapper's lock held.
  DisplayObject* current() const;
  // Runs call(current handle, args...) under the wrapper's lock.
  template <typename Result, typename... Params, typename... Args>
  Result forward(Result (*call)(DisplayObject*, Params...), Args... args) const;
  // The same for the display-wide exports, which take a null handle as
  // "every display": without a display nothing is called and the answer is
  // a default Result.
  template <typename Result, typename... Params, typename... Args>
  Result forwardToDisplay(Result (*call)(DisplayObject*, Params...), Args... args) const;

  int position = -1;
  mutable DisplayObject* handle = nullptr;
  mutable unsigned generation = 0;
};
