// The library's displays in index order, and the built-in display that stands
// in for them while none has an active card. Every long operation walks the
// displays through the effective-display rule below.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/DisplayObject.h"

inline constexpr int kMaxDisplays = 128;

// A display as a new one is made: one row holding one active card.
std::unique_ptr<DisplayObject> MakeDisplay(uint8_t index);

class DisplayList {
 public:
  DisplayList();
  DisplayList(const DisplayList&) = delete;
  DisplayList& operator=(const DisplayList&) = delete;
  // Displays go last first, as they went in.
  ~DisplayList() { Clear(); }

  int16_t Count() const { return static_cast<int16_t>(displays_.size()); }

  // The display at a position, or null outside 0 .. Count() - 1.
  DisplayObject* operator[](int position) const;

  // The lowest index no display uses, so that screen numbers never repeat
  // after a destroy.
  uint8_t LowestFreeIndex() const;

  // A new display appended; null when 128 are held already.
  DisplayObject* Add();

  // Destroys the display when the list holds it; later displays move up and
  // keep their index. False when the display is not one of the list's.
  bool Destroy(const DisplayObject* display);

  // Destroys every display, last first.
  void Clear();

  // Puts the given displays (the first 128) in place of the list's.
  void Replace(std::vector<std::unique_ptr<DisplayObject>> displays);

  // Hands every display over to the caller and leaves the list empty.
  std::vector<std::unique_ptr<DisplayObject>> Release();

  // Count(), or 1 when no display has an active card, because the built-in
  // display is then used in their place.
  int EffectiveCount() const;

  // Same rule as EffectiveCount: normally the display at position (null if
  // out of range); with no active card anywhere, always the built-in one.
  DisplayObject* Effective(int position);
  const DisplayObject* Effective(int position) const;

  // One active card in a 1 x 1 grid at the origin, fed by sending card 0. The
  // smart setting edits it, and the write path falls back to it while no
  // display of the model has an active card.
  DisplayObject smartSettingDisplay;

 private:
  bool AnyActiveCard() const;

  std::vector<std::unique_ptr<DisplayObject>> displays_;
};
