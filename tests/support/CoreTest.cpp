/*
 * Runs each test between two library resets, pointing XDG_STATE_HOME into the fixture's temporary
 * folder meanwhile.
 */
#include "tests/support/CoreTest.h"

#include <cstdlib>

#include "core/base/Clock.h"
#include "core/base/LibraryState.h"

void CoreTest::SetUp() {
  ResetLibraryState();
  SetClock(&clock);
  // The flag keeps an unset variable distinct from an empty one, so TearDown can unset it again.
  if (const char* s = std::getenv("XDG_STATE_HOME")) {
    hadStateHome = true;
    savedStateHome = s;
  }
  setenv("XDG_STATE_HOME", (temp.Path() + "/state").c_str(), 1);
}

void CoreTest::TearDown() {
  ResetLibraryState();
  if (hadStateHome) {
    setenv("XDG_STATE_HOME", savedStateHome.c_str(), 1);
  } else {
    unsetenv("XDG_STATE_HOME");
  }
}
