// The program's wrappers over the real core library, with the emulated
// controller as its transport. The program's tests share one core context
// (the wrapper's), so each case restores the transport it found and leaves
// no display behind.
#pragma once

#include <gtest/gtest.h>

#include "app/corelink/RyxCoreAPI.h"
#include "tests/support/emulator/EmulatedController.h"

class EmulatedWrapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Vantor_GetConfCallback(api.handle(), &savedCallback, &savedUser, &savedMode);
    removeAllDisplays();
    api.setConfCallback(&emu::EmulatedController::Transfer, &device, 0);
  }

  void TearDown() override {
    api.setConfCallback(savedCallback, savedUser, savedMode);
    removeAllDisplays();
  }

  // Send-only mode hands each frame over with its delay instead of waiting
  // it out: the protection switches wait 800 ms on the real clock.
  void sendOnly(bool on) {
    api.setConfCallback(&emu::EmulatedController::Transfer, &device, on ? 0x80 : 0);
  }

  void removeAllDisplays() {
    while (DisplayObject* display = api.getDisplay(0)) api.destroyDisplay(display);
  }

  RyxCoreAPI& api = RyxCoreAPI::instance();
  emu::EmulatedController device;

 private:
  TransferCallback savedCallback = nullptr;
  void* savedUser = nullptr;
  uint8_t savedMode = 0;
};
