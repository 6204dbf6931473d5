// The library's one context: the screens and the running long operation.
#pragma once

#include <cstdint>

#include "core/model/DisplayList.h"
#include "vantor/Vantor.h"

struct CoreContext {
  // Progress of the running long operation; each operation sets these first.
  ProgressCallback progressCallback = nullptr;
  void* progressUser = nullptr;
  int32_t progressTotal = 0;
  int32_t progressDone = 0;
  int32_t progressLastReported = 0;
  int32_t progressBase = 0;

  DisplayList displays;

  // Non-zero: before writing, the write road asks a card for its work mode.
  int32_t detectWorkMode = 1;
};

// The context while it exists, else null.
CoreContext* CurrentContext();

// Creates the context if needed and returns it (never null).
CoreContext* CreateContext();

// Destroys every display (last first) and the context; a later CreateContext
// makes a fresh one.
void DestroyContext();
