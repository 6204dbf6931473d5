// Library-wide settings: process-wide values shared by every caller of the
// library and not guarded (callers keep device work apart).
#pragma once

#include <cstdint>

#include "vantor/Vantor.h"

struct LibrarySettings {
  int workMode = 3;
  float srcFrameRate = 60.0f;
  int lightOrderProcFront = 0;

  TransferCallback transferCallback = nullptr;
  void* transferUser = nullptr;
  uint8_t transferMode = 0x10;
  int writeAckEnabled = 0;

  int sysClockOption = 1;
  int sysPwmWeightOption = 1;
  int sysJumpOption = 0;
  int revDataToFile = 0;
  int sysWaveOption = 0;
  int simuDataToFile = 0;

  int writeCtrlData = 1;
  int writeWaveData = 1;
  int writeDriverReg = 1;
  int writeScanOrder = 1;
  int writeLightOrder = 1;
  int writeBufWrite = 1;
  int writePsramAddr = 1;
  int writeBitOrder = 1;
  int writeGamma = 1;

  int autoDecide = 1;

  // [otherCtrl] logConsole of "logConf.ini": debug lines go to standard error.
  int logConsole = 0;
};

// The one set of settings of this process.
LibrarySettings& Settings();

// The source frame rate forced into [10, 120]; NaN becomes 10.
float ClampSrcFrameRate(float rate);
