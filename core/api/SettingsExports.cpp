// Exports of the screen file and the display-parameter file.
#include "core/api/CoreContext.h"
#include "core/base/ExportGuard.h"
#include "core/base/TextCodec.h"
#include "core/settings/DispParamFile.h"
#include "core/settings/ScreenFile.h"
#include "vantor/Vantor.h"

VANTOR_API int Vantor_LoadSetting(CoreContext* ctx, const char16_t* path) {
  // Tested before the guard, so a null argument gives 7 and not a code of the file road.
  if (!ctx || !path) return VANTOR_INVALID_PARAMETER;
  return GuardedResult(kFileLoadRoad, [&] {
    // The path is converted inside the guard because building the string can throw.
    return LoadSettingsFile(ctx->displays, Utf16ToUtf8(path), ctx->lastPreparedCardRate);
  });
}

VANTOR_API int Vantor_SaveSetting(CoreContext* ctx, const char16_t* path) {
  if (!ctx || !path) return VANTOR_INVALID_PARAMETER;
  return GuardedResult(kFileSaveRoad,
                       [&] { return SaveSettingsFile(ctx->displays, Utf16ToUtf8(path)); });
}

VANTOR_API int Vantor_LoadDispParamSetting(CoreContext* ctx, const char16_t* path,
                                           StructBoardParam* board, StructDispParam* disp) {
  // All four pointers are required: the lambda dereferences both records without a further test.
  if (!ctx || !path || !board || !disp) return VANTOR_INVALID_PARAMETER;
  return GuardedResult(kFileLoadRoad, [&] {
    // The caller's records are passed by reference to be filled, and the display handed over is
    // the smart setting's, not one from the list.
    return LoadDispParamFile(ctx->displays.smartSettingDisplay, Utf16ToUtf8(path), *board, *disp,
                             ctx->lastPreparedCardRate);
  });
}

VANTOR_API int Vantor_SaveDispParamSetting(CoreContext* ctx, const char16_t* path,
                                           const StructBoardParam* board,
                                           const StructDispParam* disp) {
  if (!ctx || !path || !board || !disp) return VANTOR_INVALID_PARAMETER;
  // The file is made from the two given records; the context is tested for null but supplies no
  // data.
  return GuardedResult(kFileSaveRoad,
                       [&] { return SaveDispParamFile(Utf16ToUtf8(path), *board, *disp); });
}
