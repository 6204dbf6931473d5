// A core of its own for one benchmark: fresh library state, a virtual clock
// (so protocol waits cost nothing) and the in-process emulated controller
// attached as its transport. Everything is undone when it goes.
#pragma once

#include "core/api/CoreContext.h"
#include "core/base/Clock.h"
#include "core/base/LibraryState.h"
#include "core/cards/SendingCardList.h"
#include "tests/support/FakeClock.h"
#include "tests/support/emulator/EmulatedController.h"
#include "vantor/Vantor.h"

struct EmulatedBenchCore {
  EmulatedBenchCore() {
    ResetLibraryState();
    SetClock(&clock);
    ctx = Vantor_Init();
    device.Attach(ctx, 0);
  }
  ~EmulatedBenchCore() {
    Vantor_DeInit(ctx);
    ClearSendingCards();
    SetClock(nullptr);
  }
  EmulatedBenchCore(const EmulatedBenchCore&) = delete;
  EmulatedBenchCore& operator=(const EmulatedBenchCore&) = delete;

  FakeClock clock;
  CoreContext* ctx = nullptr;
  emu::EmulatedController device;
};
