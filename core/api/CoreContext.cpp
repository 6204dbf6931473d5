/*
 * Owns the library's single context: creating it again returns the existing one, reads without it
 * give null or the default rate, and its destruction is also registered as a state reset.
 */
#include "core/api/CoreContext.h"

#include <memory>

#include "core/base/LibraryState.h"

namespace {

std::unique_ptr<CoreContext> g_context;

const bool g_contextReset = RegisterStateReset([] { DestroyContext(); });

}  // namespace

CoreContext* CurrentContext() { return g_context.get(); }

float LastPreparedCardRate() {
  return g_context ? g_context->lastPreparedCardRate : kUnpreparedFrameRate;
}

CoreContext* CreateContext() {
  if (!g_context) g_context = std::make_unique<CoreContext>();
  return g_context.get();
}

void DestroyContext() { g_context.reset(); }
