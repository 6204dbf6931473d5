// The P4N1X sending cards (types 17, 18 and 288). Type 18 has two
// sub-senders, and every operation on its FPGA's flash is repeated on the
// second one; a flash read is verified by reading it there again.
#pragma once

#include "core/cards/CardTransTiled.h"

class CCardTrans_P4N1X : public CCardTransTiled {
 public:
  CCardTrans_P4N1X(int32_t cardType, uint8_t cardId);

  // 151 when the second sub-sender's copy differs.
  int FlashRead(uint32_t flashAddress, uint8_t* buffer, int length, int toMcu) override;
  int FlashWrite(uint32_t flashAddress, const uint8_t* data, int length, int toMcu) override;
  int FlashErase(uint32_t flashAddress, char kind) override;
  int FlashProtectOff() override;
  int FlashProtectOn() override;
  // Type 288 takes the block on its MCU; the others have none.
  int WriteExtConfig(const uint8_t* block, int length) override;
  int GetLookupTableFlag() const;

 private:
  bool MirrorsFlash() const;
  // Runs op on the FPGA, then, when mirrored and it succeeded, on the second
  // sub-sender.
  template <typename Op>
  int OnBothFpgas(Op&& op);
};
