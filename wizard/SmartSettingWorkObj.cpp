/*
 * Runs one blocking smart-setting call on the core and reports its result code by signal; board
 * data is passed by pointer only, so the caller's struct must outlive the run.
 */
#include "wizard/SmartSettingWorkObj.h"

#include "app/corelink/RyxCoreAPI.h"
#include "app/jobs/DeviceGate.h"

SmartSettingWorkObj::SmartSettingWorkObj() {
  // The board pointer crosses threads in a queued call.
  qRegisterMetaType<StructBoardParam*>("StructBoardParam*");
}

SmartSettingWorkObj::~SmartSettingWorkObj() = default;

void SmartSettingWorkObj::onSmartSetting(int maxPortCount, int portNO, int portWidth,
                                         StructBoardParam* boardParam, void* state_callback_fun,
                                         void* userParam) {
  auto callback = reinterpret_cast<ProgressCallback>(state_callback_fun);
  int result = 0;
  {
    // The inner scope destroys the hold before the signal is emitted, so directly connected slots
    // don't run under it.
    DeviceGate::Hold hold(DeviceGate::instance());
    // The port number is cut to eight bits: 256 would arrive as 0.
    result =
        RyxCoreAPI::instance().smartSetting(maxPortCount, uint8_t(portNO), portWidth, boardParam,
                                            [callback, userParam](int status, int percent) {
                                              // A null callback just means no progress reports.
                                              if (callback) callback(status, percent, userParam);
                                            });
  }
  emit smartSetting_finished(result);
}
