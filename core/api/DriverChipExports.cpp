// Exports of the driver-chip engine. The first argument is ignored or only
// tested for null; null records give 7 (or 0 for the value exports).
#include "core/api/DriverChipExports.h"

#include <cmath>

#include "core/api/CoreContext.h"
#include "core/base/ExportGuard.h"
#include "core/engine/ChipCatalogue.h"
#include "core/engine/ChipRows.h"
#include "core/engine/ClockTable.h"
#include "core/engine/DisplayLimits.h"
#include "core/engine/EngineMath.h"
#include "core/engine/RegisterDecoders.h"

namespace {

// Only chips that differ from the default need a row, since the lookup supplies AsCounted for the
// rest.
constexpr ChipValue<GrayCountSteps> kGrayCountSteps[] = {
    {1054, GrayCountSteps::PowersOfTwoFrom4096},
    {1055, GrayCountSteps::PowersOfTwoFrom4096},
};

int32_t RaisedGrayCount(int icType, int32_t n) {
  if (GrayCountStepsOf(icType) == GrayCountSteps::AsCounted) return n;
  for (int32_t step : {4096, 8192, 16384, 32768}) {
    // The comparison is strict: 3000 gives 4096, but 4096 itself gives 8192, and 32768 passes
    // every step and ends at 65536.
    if (n < step) return step;
  }
  return 65536;
}

}  // namespace

GrayCountSteps GrayCountStepsOf(int icType) {
  return ChipColumn(kGrayCountSteps, icType, GrayCountSteps::AsCounted);
}

VANTOR_API int Vantor_GetDispLimits(CoreContext*, StructBoardParam* board, StructDispParam* disp,
                                    int32_t* maxLoadWidth, int32_t* maxLoadHeight,
                                    float* lightRatio, int32_t* lsbTime) {
  if (!board || !disp) return VANTOR_INVALID_PARAMETER;
  return GuardedResult(kCoreRoad, [&] {
    // The braces fill the limits structure by position, so the four pointers must keep this order.
    return GetDispLimits(*board, *disp, {maxLoadWidth, maxLoadHeight, lightRatio, lsbTime},
                         LastPreparedCardRate());
  });
}

VANTOR_API int Vantor_GetClkFreq(CoreContext* ctx, int index) {
  if (!ctx) return 0;
  return DclkOfIndex(index);
}

VANTOR_API int Vantor_Driver_GetFreshRate(CoreContext* ctx, StructBoardParam* board,
                                          StructDispParam* disp) {
  if (!ctx || !board || !disp || board->scanNum == 0) return 0;
  return Guarded<int>(0, [&] {
    const float frameRate = ctx->lastPreparedCardRate;
    // The rate is rounded before it is multiplied: 59.94 counts as 60, so a multiple of 32 gives
    // 1920, not 1918.
    const int32_t rate = TruncToInt(std::round(frameRate));
    // The product is formed in 64 bits so that a large multiple cannot overflow before Sat brings
    // it back to the result's range.
    return Sat(int64_t(GetRefreshMultiple(*board, *disp, frameRate)) * rate);
  });
}

VANTOR_API int Vantor_Driver_GetBitCnt(CoreContext* ctx, StructBoardParam* board,
                                       StructDispParam* disp) {
  if (!ctx || !board || !disp || board->scanNum == 0) return 0;
  return Guarded<int>(0, [&] {
    const int32_t n =
        RaisedGrayCount(board->icType, GetGrayLevelCount(*board, *disp, ctx->lastPreparedCardRate));
    // The logarithm below needs a positive number.
    if (n <= 0) return 0;
    // The number of bits that can hold n levels, rounded up: 5000 has a base-2 logarithm of about
    // 12.3 and gives 13.
    return CeilToInt(std::log(static_cast<double>(n)) / std::log(2.0));
  });
}

VANTOR_API float Vantor_Driver_GClkDiv(CoreContext* ctx, StructBoardParam* board,
                                       StructDispParam* disp) {
  if (!ctx || !board || !disp) return 0.0f;
  return Guarded<float>(0.0f, [&] { return GetGclkDivider(*board, *disp); });
}

VANTOR_API int Vantor_chipRegDefault(CoreContext*, StructBoardParam* board, StructDispParam* disp) {
  if (!board || !disp) return VANTOR_INVALID_PARAMETER;
  return GuardedResult(kCoreRoad, [&] {
    // Fills the caller's records in place. No code is taken from this call, so past the null check
    // only an exception prevents VANTOR_OK.
    SetDefaultDriverRegisters(*board, *disp, LastPreparedCardRate());
    return static_cast<int>(VANTOR_OK);
  });
}

VANTOR_API void Vantor_DefaultConfForSmartSetting(CoreContext* ctx, int icType, int mosType,
                                                  uint16_t* width, uint8_t* scanNum) {
  if (!ctx) return;
  // Each output is optional. The width depends on the chip alone, the scan number on mosType as
  // well.
  if (width) *width = SmartSettingWidth(icType);
  if (scanNum) *scanNum = SmartSettingScan(icType, mosType);
}
