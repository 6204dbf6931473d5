// Exports of the context and the library-wide settings.
#include "core/api/CoreContext.h"
#include "core/base/ExportGuard.h"
#include "core/base/LibrarySettings.h"
#include "core/base/LogConf.h"
#include "core/base/SystemPaths.h"
#include "core/protocol/CommandLog.h"

namespace {
constexpr int kLibraryVersion = 6;
}

// Both outputs receive the same number, and either pointer may be null.
VANTOR_API void Vantor_Version(int* version, int* versionAgain) {
  if (version) *version = kLibraryVersion;
  if (versionAgain) *versionAgain = kLibraryVersion;
}

// A repeated call returns the existing context before the log configuration is read, so settings
// changed since the first call survive it.
VANTOR_API CoreContext* Vantor_Init() {
  return Guarded<CoreContext*>(nullptr, [] {
    if (CoreContext* existing = CurrentContext()) return existing;
    CoreContext* ctx = CreateContext();
    // The configuration file is looked for beside the executable, not in the working directory.
    const LogConf conf = ReadLogConf(ExecutableDir() + "/" + kLogConfFileName);
    SetStartupLogConf(conf);
    Settings().revDataToFile = conf.revDataToFile;
    Settings().logConsole = conf.logConsole;
    SetCmdLogConfigUtf8(conf.fileDir, conf.outputToFile, conf.outputToConsole, conf.outputTime,
                        conf.pktCounter);
    return ctx;
  });
}

// The pointer is only compared with the current context, not dereferenced, so a second call after
// the context has gone does nothing.
VANTOR_API void Vantor_DeInit(CoreContext* ctx) {
  if (!ctx || ctx != CurrentContext()) return;
  GuardedVoid([] { DestroyContext(); });
}

// The context only opens the gate: the rate itself is stored library-wide, after clamping, so a
// later read may differ from the value passed in.
VANTOR_API void Vantor_SetSrcFrameRate(CoreContext* ctx, float rate) {
  if (!ctx) return;
  Settings().srcFrameRate = ClampSrcFrameRate(rate);
}

// Without a context the answer is a fixed 60, whatever rate is stored.
VANTOR_API float Vantor_GetSrcFrameRate(CoreContext* ctx) {
  if (!ctx) return 60.0f;
  return Settings().srcFrameRate;
}

// The context is ignored, so this also works before Vantor_Init.
VANTOR_API int Vantor_SetLightOrderProcFront(CoreContext*, uint8_t flag) {
  Settings().lightOrderProcFront = flag;
  return flag;
}

VANTOR_API int Vantor_IsLightOrderProcFront(CoreContext*) { return Settings().lightOrderProcFront; }

// With a null context this changes nothing and simply reports the current mode.
VANTOR_API int Vantor_SetWorkMode(CoreContext* ctx, int mode) {
  if (ctx) Settings().workMode = mode;
  return Settings().workMode;
}

// The fourth number is accepted but dropped, so the sysJumpOption that Vantor_GetSysConf reports
// does not come from here.
VANTOR_API void Vantor_SetSysConf(CoreContext* ctx, int workMode, int sysClockOption,
                                  int sysPwmWeightOption, int /*ignored*/, int revDataToFile,
                                  int sysWaveOption, int simuDataToFile) {
  if (!ctx) return;
  LibrarySettings& s = Settings();
  s.workMode = workMode;
  s.sysClockOption = sysClockOption;
  s.sysPwmWeightOption = sysPwmWeightOption;
  s.revDataToFile = revDataToFile;
  s.sysWaveOption = sysWaveOption;
  s.simuDataToFile = simuDataToFile;
}

// Each output may be null to skip it. With a null context none is written, so the caller's
// variables keep their old values.
VANTOR_API void Vantor_GetSysConf(CoreContext* ctx, int* workMode, int* sysClockOption,
                                  int* sysPwmWeightOption, int* sysJumpOption, int* revDataToFile,
                                  int* sysWaveOption, int* simuDataToFile) {
  if (!ctx) return;
  const LibrarySettings& s = Settings();
  if (workMode) *workMode = s.workMode;
  if (sysClockOption) *sysClockOption = s.sysClockOption;
  if (sysPwmWeightOption) *sysPwmWeightOption = s.sysPwmWeightOption;
  if (sysJumpOption) *sysJumpOption = s.sysJumpOption;
  if (revDataToFile) *revDataToFile = s.revDataToFile;
  if (sysWaveOption) *sysWaveOption = s.sysWaveOption;
  if (simuDataToFile) *simuDataToFile = s.simuDataToFile;
}

// Replaces all nine switches at once; a caller changing one must pass the others again.
VANTOR_API void Vantor_DataWriteCtrl(CoreContext* ctx, int writeCtrlData, int writeWaveData,
                                     int writeDriverReg, int writeScanOrder, int writeLightOrder,
                                     int writeBufWrite, int writePsramAddr, int writeBitOrder,
                                     int writeGamma) {
  if (!ctx) return;
  LibrarySettings& s = Settings();
  s.writeCtrlData = writeCtrlData;
  s.writeWaveData = writeWaveData;
  s.writeDriverReg = writeDriverReg;
  s.writeScanOrder = writeScanOrder;
  s.writeLightOrder = writeLightOrder;
  s.writeBufWrite = writeBufWrite;
  s.writePsramAddr = writePsramAddr;
  s.writeBitOrder = writeBitOrder;
  s.writeGamma = writeGamma;
}

// The two values live in different places: detect in the context, autoDecide in the library
// settings. A null context therefore still changes autoDecide.
VANTOR_API int Vantor_AutoDecideCtrl(CoreContext* ctx, int detect, int autoDecide) {
  if (ctx) ctx->detectWorkMode = detect;
  Settings().autoDecide = autoDecide;
  return autoDecide;
}
