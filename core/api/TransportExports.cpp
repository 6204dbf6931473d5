// The exports that register and report the program's transport.
#include "core/base/ExportGuard.h"
#include "core/base/LibrarySettings.h"

VANTOR_API void Vantor_SetConfCallback(CoreContext* ctx, TransferCallback callback, void* user,
                                       uint8_t mode) {
  if (!ctx) return;
  // The settings do not belong to the handle, so a registration made through one context replaces
  // that of every other.
  LibrarySettings& s = Settings();
  s.transferCallback = callback;
  s.transferUser = user;
  s.transferMode = mode;
}

VANTOR_API void Vantor_GetConfCallback(CoreContext* ctx, TransferCallback* callback, void** user,
                                       uint8_t* mode) {
  if (!ctx) return;
  const LibrarySettings& s = Settings();
  // Each output is optional, so a caller can ask for one value and pass null for the rest.
  if (callback) *callback = s.transferCallback;
  if (user) *user = s.transferUser;
  if (mode) *mode = s.transferMode;
}
