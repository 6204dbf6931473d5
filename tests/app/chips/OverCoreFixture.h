// What the register editors' tests over the real core and the in-process
// emulated controller share: one display with one receiving card, the
// service over the core with patterned tables, the message recorder and the
// window above the editor; the card's two phases of the driver-register
// block, and the record a write of the core itself leaves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/corelink/DisplayRef.h"
#include "tests/app/EmulatedWrapperTest.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {

// Where a card keeps the two phases of the driver-register block.
inline constexpr uint32_t kDriverRegPhase0 = 0x1E03C0;
inline constexpr uint32_t kDriverRegPhase1 = 0x5E03C0;

class OverCoreFixture : public EmulatedWrapperTest {
 protected:
  // The block's size at each phase, which depends on the chip.
  explicit OverCoreFixture(size_t blockBytes = 512) : blockBytes(blockBytes) {}

  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    display.setHandle(api.createDisplay());
    card = &device.AddReceivingCard(0, 0, 0);
    fillTables(*service.dispParam(), Tables::Patterned);
  }

  virtual std::vector<uint8_t> phase(uint32_t address) const {
    return card->psram.Read(address, blockBytes);
  }
  virtual void clearPhases() {
    const std::vector<uint8_t> zeros(blockBytes, 0);
    card->psram.Write(kDriverRegPhase0, zeros);
    card->psram.Write(kDriverRegPhase1, zeros);
  }

  // What the core writes for these tables, written by the core itself; the
  // record comes back as the core's write leaves it.
  StructDispParam writtenByTheCore(const register_tables::WorkingTables& tables) {
    StructDispParam disp = *service.dispParam();
    tables.copyInto(disp);
    StructBoardParam board = *service.boardParam();
    EXPECT_EQ(api.writeDriverReg(&board, &disp), 0);
    return disp;
  }

  const size_t blockBytes;
  DisplayRef display;
  emu::ReceivingCard* card = nullptr;
  ReceiverConfigService service;
  MessageRecorder messages;
  MainWindow window;
};

}  // namespace editor_test
