#include "core/model/DisplayList.h"

#include <algorithm>

namespace {

void MakeOneActiveCard(DisplayObject& display) {
  display.SetRowCount(1, kTargetCurrent);
  display.SetColumnCount(1, kTargetCurrent);
  display.Card(0, 0)->state = kCardActive;
}

bool AnyDisplayHasActiveCard(const CoreContext& ctx) {
  for (int i = 0; i < ctx.displayCount; ++i) {
    if (ctx.displays[i] && ctx.displays[i]->FirstActiveCard()) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<DisplayObject> MakeDisplay(uint8_t index) {
  auto display = std::make_unique<DisplayObject>();
  display->index = index;
  MakeOneActiveCard(*display);
  return display;
}

void BuildSmartSettingDisplay(DisplayObject& display) {
  MakeOneActiveCard(display);
  CCardRecASIC* card = display.Card(0, 0);
  card->left = 0;
  card->top = 0;
  card->transCardID = 0;
}

uint8_t LowestFreeDisplayIndex(const CoreContext& ctx) {
  bool used[kMaxDisplays] = {};
  for (int i = 0; i < ctx.displayCount; ++i) {
    if (ctx.displays[i] && ctx.displays[i]->index < kMaxDisplays) {
      used[ctx.displays[i]->index] = true;
    }
  }
  int free = 0;
  while (free < kMaxDisplays - 1 && used[free]) ++free;
  return static_cast<uint8_t>(free);
}

DisplayObject* AddDisplay(CoreContext& ctx) {
  if (ctx.displayCount >= kMaxDisplays) return nullptr;
  DisplayObject* display = MakeDisplay(LowestFreeDisplayIndex(ctx)).release();
  ctx.displays[ctx.displayCount++] = display;
  return display;
}

bool DestroyDisplay(CoreContext& ctx, DisplayObject* display) {
  DisplayObject** end = ctx.displays + ctx.displayCount;
  DisplayObject** found = std::find(ctx.displays, end, display);
  if (!display || found == end) return false;
  delete *found;
  std::move(found + 1, end, found);
  ctx.displays[--ctx.displayCount] = nullptr;
  return true;
}

void ClearDisplays(CoreContext& ctx) {
  while (ctx.displayCount > 0) {
    --ctx.displayCount;
    delete ctx.displays[ctx.displayCount];
    ctx.displays[ctx.displayCount] = nullptr;
  }
}

void ReplaceDisplays(CoreContext& ctx, std::vector<std::unique_ptr<DisplayObject>> displays) {
  ClearDisplays(ctx);
  for (auto& display : displays) {
    if (ctx.displayCount >= kMaxDisplays) break;
    ctx.displays[ctx.displayCount++] = display.release();
  }
}

int EffectiveDisplayCount(const CoreContext& ctx) {
  return AnyDisplayHasActiveCard(ctx) ? ctx.displayCount : 1;
}

DisplayObject* GetEffectiveDisplay(CoreContext& ctx, int index) {
  if (!AnyDisplayHasActiveCard(ctx)) return &ctx.smartSettingDisplay;
  if (index < 0 || index >= ctx.displayCount) return nullptr;
  return ctx.displays[index];
}
