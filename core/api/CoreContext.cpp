#include "core/api/CoreContext.h"

#include <memory>

#include "core/model/DisplayList.h"

namespace {
std::unique_ptr<CoreContext> g_context;
}

CoreContext* CurrentContext() { return g_context.get(); }

CoreContext* CreateContext() {
  if (!g_context) {
    g_context = std::make_unique<CoreContext>();
    BuildSmartSettingDisplay(g_context->smartSettingDisplay);
  }
  return g_context.get();
}

void DestroyContext() {
  if (!g_context) return;
  for (int i = g_context->displayCount - 1; i >= 0; --i) {
    delete g_context->displays[i];
    g_context->displays[i] = nullptr;
  }
  g_context->displayCount = 0;
  g_context.reset();
}
