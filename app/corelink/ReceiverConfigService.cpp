/*
 * Keeps one board record and one display record and hands both to the core for calculations,
 * parameter files, writes and read-back. The constructor presets the records, callers then edit
 * them in place through the pointers the class gives out, and each later call passes the same two
 * addresses, so an edit counts from the next call on. Calculations and files go through the
 * wrapper directly, while card writes, saves and read-back go through the RevCardOps interface.
 * Result codes come back as the core gave them, except in reloadFromCore, which returns nothing.
 */
#include "app/corelink/ReceiverConfigService.h"

#include <cstring>

#include "app/corelink/RevCardOps.h"
#include "app/corelink/RyxCoreAPI.h"

ReceiverConfigService::ReceiverConfigService()
    : ReceiverConfigService(RyxCoreAPI::instance(), coreRevCardOps()) {}

// The two references are only stored, so both objects must outlive the service. The records have
// no initialisers of their own: the presets in the body give them their first values.
ReceiverConfigService::ReceiverConfigService(RyxCoreAPI& api, RevCardOps& ops)
    : api(api), ops(ops) {
  presetBoard(board);
  presetDisp(disp);
}

void ReceiverConfigService::presetBoard(StructBoardParam& b) {
  // Zeroing comes first because only some fields are set below; a field not named here starts at
  // 0. Moving it further down would wipe the presets.
  std::memset(&b, 0, sizeof b);
  b.width = 128;
  b.scanNum = 32;
  b.breakNum = 1;
  b.connDir = 1;
  b.icType = 256;
  b.ch1SigNo = 0;
  b.ch2SigNo = 1;
  b.ch3SigNo = 2;
  // Identity order: entry 5 holds 5. The highest value is 127, so the cast to 8 bits loses
  // nothing.
  for (int i = 0; i < 128; ++i) {
    b.tbl_ScanOrder[i] = static_cast<uint8_t>(i);
    b.tbl_ScanOrder_B[i] = static_cast<uint8_t>(i);
  }
  // The light order is an identity too, but runs to 1023 and so needs 16-bit entries. The jump
  // tables get the same value, 255, in all 1024 entries.
  for (int i = 0; i < 1024; ++i) {
    b.tbl_LightOrder[i] = static_cast<uint16_t>(i);
    b.tbl_LightOrder_B[i] = static_cast<uint16_t>(i);
    b.tbl_JumpOrder[i] = 255;
    b.tbl_JumpOrder_B[i] = 255;
  }
}

void ReceiverConfigService::presetDisp(StructDispParam& d) {
  std::memset(&d, 0, sizeof d);
  d.nCardWidth = 128;
  d.nCardHeight = 128;
  d.nGray = 4096;
  d.ufresh_num = 1;
  d.uSubframe_num = 16;
  d.nFrameBlankTimeUs = 250;
  d.nLineBlankLen = 16;
  d.nLightEndTime = 12;
  d.nCrTime = 8;
  d.uBright = 100;
  d.uContrast = 50;
  d.uClrTemperature = 6500;
  d.uDclk = 7;
  d.uGclk = 7;
  d.uPhaseDCLK = 1;
  d.uPhaseDCLK_2 = 10;
  d.uDutyCycle = 2;
  d.bFadeIn = 1;
  d.dataRate_of_zeroChip = 500;
  d.logic_0_time_ns_h = 300;
  d.logic_1_time_ns_h = 900;
  d.portBreakNum = 1;
  d.nMaxPortCnt = 32;
  d.nPortNumH_Irregular = 1;
}

int ReceiverConfigService::refreshRate() { return api.driverGetFreshRate(&board, &disp); }

float ReceiverConfigService::gclkDivision() { return api.driverGClkDiv(&board, &disp); }

int ReceiverConfigService::bitCount() { return api.driverGetBitCnt(&board, &disp); }

void ReceiverConfigService::getDispLimits(int32_t* maxLoadWidth, int32_t* maxLoadHeight,
                                          float* lightRatio, int32_t* lsbTime) {
  api.getDispLimits(&board, &disp, maxLoadWidth, maxLoadHeight, lightRatio, lsbTime);
}

int ReceiverConfigService::loadDispParamFile(const QString& path) {
  return api.loadDispParamSetting(path, &board, &disp);
}

int ReceiverConfigService::saveDispParamFile(const QString& path) {
  return api.saveDispParamSetting(path, &board, &disp);
}

void ReceiverConfigService::applySmartSetResult() { ops.smartSetResult(&board, &disp); }

void ReceiverConfigService::reloadFromCore() {
  api.getBoardParam(0, &board);
  api.getDispParam(0, &disp);
}

int ReceiverConfigService::writeDriverRegisters() { return ops.writeDriverReg(&board, &disp); }

int ReceiverConfigService::setChannelColor(int red, int green, int blue) {
  return ops.setDisplayChannelColorAll(red, green, blue);
}

int ReceiverConfigService::send(const SendTarget& target, const ProgressFunction& progress,
                                uint8_t portTableFlag) {
  // The plain write takes only resetCoordinates from target; its addressing fields and
  // portTableFlag have no effect on this path.
  if (target.plainWrite)
    return ops.writeRevCardParams(&board, &disp, target.resetCoordinates, progress);
  return ops.writeRevCardParams_3(&board, &disp, target, portTableFlag, progress);
}

int ReceiverConfigService::saveToFlash(const ProgressFunction& progress) {
  return ops.saveRevCardParams(progress);
}

int ReceiverConfigService::sendPortOrder(const SendTarget& target) {
  return ops.changeRevDataPortOrder(&disp, target);
}

int ReceiverConfigService::readFromCard(int sender, int port, int card) {
  return ops.readDispParamFromRev(sender, port, card, &board, &disp);
}
