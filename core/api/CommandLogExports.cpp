// The export that configures the command log.
#include "core/base/ExportGuard.h"
#include "core/protocol/CommandLog.h"

VANTOR_API void Vantor_CmdLogConf(CoreContext* ctx, const char16_t* folder, int toFile,
                                  int toConsole, int time, int pktCounter) {
  if (!ctx) return;
  GuardedVoid([&] { SetCmdLogConfig(folder, toFile, toConsole, time, pktCounter); });
}
