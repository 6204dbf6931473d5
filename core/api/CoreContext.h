// The library's one context: the screens and the running long operation.
#pragma once

#include <cstdint>

#include "core/model/DisplayObject.h"
#include "vantor/Vantor.h"

inline constexpr int kMaxDisplays = 128;

struct CoreContext {
  // Progress of the running long operation; each operation sets these first.
  ProgressCallback progressCallback = nullptr;
  void* progressUser = nullptr;
  int32_t progressTotal = 0;
  int32_t progressDone = 0;
  int32_t progressLastReported = 0;
  int32_t progressBase = 0;

  int16_t displayCount = 0;
  DisplayObject* displays[kMaxDisplays] = {};

  // The built-in one-card display of the smart setting, also the display the
  // write path works on when no display has an active card.
  DisplayObject smartSettingDisplay;

  // While non-zero the write path first reads the work mode from a card.
  int32_t detectWorkMode = 1;
};

// The context while it exists, else null.
CoreContext* CurrentContext();

// Creates the context if needed and returns it (never null).
CoreContext* CreateContext();

// Destroys every display (last first) and the context; a later CreateContext
// makes a fresh one.
void DestroyContext();
