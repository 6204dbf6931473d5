/*
 * Owns up to 128 displays and hands out borrowed pointers to them, which stay valid until that
 * display is destroyed, even when others are added or removed. New displays get the lowest unused
 * index, which is separate from their position in the list. While no display has a usable active
 * card, the Effective calls answer with the built-in display instead.
 */
#include "core/model/DisplayList.h"

#include <algorithm>
#include <utility>

namespace {

void MakeOneActiveCard(DisplayObject& display) {
  display.SetRowCount(1, kTargetCurrent);
  display.SetColumnCount(1, kTargetCurrent);
  display.Card(0, 0)->state = kCardActive;
}

}  // namespace

std::unique_ptr<DisplayObject> MakeDisplay(uint8_t index) {
  auto display = std::make_unique<DisplayObject>();
  // The index must be set before the card is made, because NewCard copies it into the card's
  // uScreenID.
  display->index = index;
  MakeOneActiveCard(*display);
  return display;
}

DisplayList::DisplayList() {
  MakeOneActiveCard(smartSettingDisplay);
  CCardRecASIC* card = smartSettingDisplay.Card(0, 0);
  card->left = 0;
  card->top = 0;
  card->transCardID = 0;
}

DisplayObject* DisplayList::operator[](int position) const {
  if (position < 0 || position >= Count()) return nullptr;
  return displays_[static_cast<size_t>(position)].get();
}

uint8_t DisplayList::LowestFreeIndex() const {
  bool used[kMaxDisplays] = {};
  for (const auto& display : displays_) {
    if (display->index < kMaxDisplays) used[display->index] = true;
  }
  // Indices 0, 1 and 3 in use give 2. The search stops at 127 even if that is taken, so Add checks
  // for a full list first.
  int free = 0;
  while (free < kMaxDisplays - 1 && used[free]) ++free;
  return static_cast<uint8_t>(free);
}

DisplayObject* DisplayList::Add() {
  if (Count() >= kMaxDisplays) return nullptr;
  displays_.push_back(MakeDisplay(LowestFreeIndex()));
  return displays_.back().get();
}

bool DisplayList::Destroy(const DisplayObject* display) {
  const auto found = std::find_if(displays_.begin(), displays_.end(),
                                  [&](const auto& held) { return held.get() == display; });
  if (!display || found == displays_.end()) return false;
  displays_.erase(found);
  return true;
}

void DisplayList::Clear() {
  while (!displays_.empty()) displays_.pop_back();
}

void DisplayList::Replace(std::vector<std::unique_ptr<DisplayObject>> displays) {
  Clear();
  if (displays.size() > static_cast<size_t>(kMaxDisplays)) displays.resize(kMaxDisplays);
  displays_ = std::move(displays);
}

std::vector<std::unique_ptr<DisplayObject>> DisplayList::Release() {
  return std::exchange(displays_, {});
}

// FirstActiveCard skips IDs from 255 up, so a display whose active cards all have such IDs does
// not count here.
bool DisplayList::AnyActiveCard() const {
  return std::any_of(displays_.begin(), displays_.end(),
                     [](const auto& display) { return display->FirstActiveCard() != nullptr; });
}

int DisplayList::EffectiveCount() const { return AnyActiveCard() ? Count() : 1; }

const DisplayObject* DisplayList::Effective(int position) const {
  if (!AnyActiveCard()) return &smartSettingDisplay;
  return (*this)[position];
}

DisplayObject* DisplayList::Effective(int position) {
  // as_const selects the const overload; without it this function would call itself forever.
  return const_cast<DisplayObject*>(std::as_const(*this).Effective(position));
}
