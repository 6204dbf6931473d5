// Core test fixture with the emulated controller registered as the
// library's transport (mode 0: nothing dropped).
#pragma once

#include "tests/support/CoreTest.h"
#include "tests/support/emulator/EmulatedController.h"
#include "vantor/Vantor.h"

class EmulatedCoreTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ctx = Vantor_Init();
    device.Attach(ctx, 0);
  }

  // The frames the device saw with this command, in order.
  std::vector<const emu::LoggedFrame*> Sent(uint8_t command) const {
    return device.FramesWithCommand(command);
  }

  CoreContext* ctx = nullptr;
  emu::EmulatedController device;
};
