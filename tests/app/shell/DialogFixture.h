// What the program's dialogs are built over in a test: the settings on disk,
// the program's clock, and a receiving-card service over fake card calls.
// DialogTableFixture adds a display, the register editors and the table of
// every dialog over them.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <vector>

#include "app/corelink/DisplayRef.h"
#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/settings/AppSettings.h"
#include "chips/RegisterEditors.h"
#include "chips/engine/ChipRegistries.h"
#include "tests/app/DialogTable.h"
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

class DialogTableFixture : public DialogFixture {
 protected:
  void SetUp() override {
    addRegisterEditors(registry);
    display.setHandle(RyxCoreAPI::instance().createDisplay());
    rows = dialogRows(world);
  }
  void TearDown() override { RyxCoreAPI::instance().destroyDisplay(display.displayHandle()); }

  DisplayRef display;
  RegisterEditorRegistry registry;
  DialogWorld world{service, settings, display, ops, registry};
  std::vector<DialogRow> rows;
  // The window the dialogs open over.
  QWidget owner;
};
