// What the program's dialogs are built over in a test: the settings on disk,
// the program's clock, and a receiving-card service over fake card calls.
#pragma once

#include <gtest/gtest.h>

#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/settings/AppSettings.h"
#include "tests/app/FakeProgramClock.h"
#include "tests/app/FakeRevCardOps.h"
#include "tests/app/SettingsFileOnDisk.h"

class DialogFixture : public ::testing::Test {
 protected:
  SettingsFileOnDisk file;
  AppSettings settings{0, QString()};
  FakeProgramClock clock;
  ScopedProgramClock useClock{clock};
  FakeRevCardOps ops;
  ReceiverConfigService service{RyxCoreAPI::instance(), ops};
};
