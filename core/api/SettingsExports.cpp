// Exports of the screen file and the display-parameter file.
#include "core/base/ExportGuard.h"
#include "core/base/TextCodec.h"
#include "core/settings/DispParamFile.h"
#include "core/settings/ScreenFile.h"
#include "vantor/Vantor.h"

VANTOR_API int Vantor_LoadSetting(CoreContext* ctx, const char16_t* path) {
  if (!ctx || !path) return VANTOR_INVALID_PARAMETER;
  return Guarded<int>(VANTOR_FILE_PARSE_FAILED,
                      [&] { return LoadSettingsFile(*ctx, Utf16ToUtf8(path)); });
}

VANTOR_API int Vantor_SaveSetting(CoreContext* ctx, const char16_t* path) {
  if (!ctx || !path) return VANTOR_INVALID_PARAMETER;
  return Guarded<int>(VANTOR_FILE_OPEN_FAILED,
                      [&] { return SaveSettingsFile(*ctx, Utf16ToUtf8(path)); });
}

VANTOR_API int Vantor_LoadDispParamSetting(CoreContext* ctx, const char16_t* path,
                                           StructBoardParam* board, StructDispParam* disp) {
  if (!ctx || !path || !board || !disp) return VANTOR_INVALID_PARAMETER;
  return Guarded<int>(VANTOR_FILE_PARSE_FAILED,
                      [&] { return LoadDispParamFile(*ctx, Utf16ToUtf8(path), *board, *disp); });
}

VANTOR_API int Vantor_SaveDispParamSetting(CoreContext* ctx, const char16_t* path,
                                           const StructBoardParam* board,
                                           const StructDispParam* disp) {
  if (!ctx || !path || !board || !disp) return VANTOR_INVALID_PARAMETER;
  return Guarded<int>(VANTOR_FILE_OPEN_FAILED,
                      [&] { return SaveDispParamFile(Utf16ToUtf8(path), *board, *disp); });
}
