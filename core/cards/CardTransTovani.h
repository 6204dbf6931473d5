// The Tovani sending cards (types 193 and 194): flash work goes to every
// sub-sender at once through port group 7; type 194's reads are verified on
// its second sub-sender. They report their input resolution from FPGA RAM.
#pragma once

#include "core/cards/CardTransTiled.h"

class CCardTransTovani : public CCardTransTiled {
 public:
  CCardTransTovani(int32_t cardType, uint8_t cardId);

  int FwUpgradeCtrl(int value) override;
  int GetCardResolution(int* width, int* height, int* rate) override;
  // 151 when type 194's second sub-sender holds other data.
  int FlashRead(uint32_t flashAddress, uint8_t* buffer, int length, int toMcu) override;
  int FlashWrite(uint32_t flashAddress, const uint8_t* data, int length, int toMcu) override;
  int FlashErase(uint32_t flashAddress, char kind) override;
  int FlashProtectOff() override;
  int FlashProtectOn() override;
};
