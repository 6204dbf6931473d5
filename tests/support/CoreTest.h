// Base fixture of the core tests: every case starts from the library's initial
// state, with a virtual clock and a private dump folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/FakeClock.h"
#include "tests/support/TempDir.h"

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  FakeClock clock;
  TempDir temp;
  std::string savedStateHome;
  bool hadStateHome = false;
};
