// Core test fixture: a fresh context with the emulated controller registered
// as its transport. The mode byte is 0 (nothing dropped) unless a fixture
// derived from this one passes another.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/CoreTest.h"
#include "tests/support/emulator/EmulatedController.h"
#include "tests/support/emulator/EmulatorCommands.h"
#include "vantor/Vantor.h"

class EmulatedCoreTest : public CoreTest {
 protected:
  explicit EmulatedCoreTest(uint8_t transportMode = 0) : mode(transportMode) {}

  void SetUp() override {
    CoreTest::SetUp();
    ctx = Vantor_Init();
    controller.Attach(ctx, mode);
  }

  // The frames the controller saw with this command, in order.
  std::vector<const emu::LoggedFrame*> Sent(uint8_t command) const {
    return controller.FramesWithCommand(command);
  }

  CoreContext* ctx = nullptr;
  emu::EmulatedController controller;

 private:
  uint8_t mode;
};
