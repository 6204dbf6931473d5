// The context's displays: creation, destruction and the effective-display
// rule that every long operation walks.
#pragma once

#include <memory>
#include <vector>

#include "core/api/CoreContext.h"
#include "core/model/DisplayObject.h"

// A display as a new one is made: one row holding one active card.
std::unique_ptr<DisplayObject> MakeDisplay(uint8_t index);

// The built-in display: a 1 x 1 grid whose card is active at left 0, top 0,
// on sending card 0.
void BuildSmartSettingDisplay(DisplayObject& display);

// The lowest index no display of the context uses, so that screen numbers
// never repeat after a destroy.
uint8_t LowestFreeDisplayIndex(const CoreContext& ctx);

// A new display appended to the context; null when it holds 128 already.
DisplayObject* AddDisplay(CoreContext& ctx);

// Destroys the display when the context holds it; later displays move up
// and keep their index. False when the display is not the context's.
bool DestroyDisplay(CoreContext& ctx, DisplayObject* display);

// Destroys every display, last first.
void ClearDisplays(CoreContext& ctx);

// Puts the given displays (at most 128) in place of the context's.
void ReplaceDisplays(CoreContext& ctx, std::vector<std::unique_ptr<DisplayObject>> displays);

// The display count when any display has an active card, otherwise 1 (the
// built-in display stands in).
int EffectiveDisplayCount(const CoreContext& ctx);

// displays[index] when any display has an active card (null for an index
// out of range), otherwise the built-in display whatever the index.
DisplayObject* GetEffectiveDisplay(CoreContext& ctx, int index);
