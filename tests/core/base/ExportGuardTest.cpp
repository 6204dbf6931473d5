/*
 * Checks the wrappers that keep exceptions from leaving exported calls. GuardedResult turns an
 * escape into the code its road names, Guarded returns the fallback value it was given, and
 * GuardedVoid just ends the call. An escape logs one line, which the fixture collects through the
 * debug sink; a body that returns normally logs nothing and keeps its result.
 */
#include "core/base/ExportGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/DebugLog.h"
#include "tests/support/CoreTest.h"

namespace {

class ExportGuardTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    SetDebugSink([this](const std::string& line) { lines.push_back(line); });
  }
  std::vector<std::string> lines;
};

int ThrowsBadAlloc() { throw std::bad_alloc(); }
int ThrowsOther() { throw std::out_of_range("row 9 of 4"); }
// An int is no std::exception, so only a catch-all handler sees it and there is no message text to
// log.
int ThrowsNonStandard() { throw 42; }

// Each road's codes for the three kinds of escape; none may read as a wrong
// parameter.
TEST_F(ExportGuardTest, EachRoadNamesWhatFailed) {
  struct Case {
    const char* road;
    const ExportRoad& guard;
    int allocation;
    int other;
  };
  const Case cases[] = {
      {"core", kCoreRoad, VANTOR_CARD_BUFFER_FAILED, VANTOR_CARD_BUFFER_FAILED},
      {"file load", kFileLoadRoad, VANTOR_CARD_BUFFER_FAILED, VANTOR_FILE_PARSE_FAILED},
      {"file save", kFileSaveRoad, VANTOR_CARD_BUFFER_FAILED, VANTOR_FILE_OPEN_FAILED},
      {"communication", kCommunicationRoad, VANTOR_COMM_BUFFER_FAILED, VANTOR_COMM_DATA_ERROR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.road);
    // The sink appends across the loop, so each road starts from an empty list for the count of
    // three to hold.
    lines.clear();
    EXPECT_EQ(GuardedResult(c.guard, ThrowsBadAlloc), c.allocation);
    EXPECT_EQ(GuardedResult(c.guard, ThrowsOther), c.other);
    EXPECT_EQ(GuardedResult(c.guard, ThrowsNonStandard), c.other);
    EXPECT_EQ(GuardedResult(c.guard, [] { return 1118; }), 1118);  // no exception: the body's code
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("std::bad_alloc"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("row 9 of 4"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("not a std::exception"), std::string::npos) << lines[2];
  }
  // The numbers are pinned as well, because the table compares by name and would still pass if a
  // constant changed.
  EXPECT_EQ(VANTOR_CARD_BUFFER_FAILED, 52);
  EXPECT_EQ(VANTOR_COMM_BUFFER_FAILED, 1102);
}

TEST_F(ExportGuardTest, ValueAndVoidExportsLogAndAnswerTheirFailureValue) {
  EXPECT_EQ(Guarded<int>(0, ThrowsBadAlloc), 0);
  EXPECT_EQ(Guarded<int>(-5, [] { return 17; }), 17);
  // GuardedVoid returns nothing to check, so the flag shows that the body really ran.
  bool ranToTheThrow = false;
  GuardedVoid([&] {
    ranToTheThrow = true;
    ThrowsOther();
  });
  EXPECT_TRUE(ranToTheThrow);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1].find("row 9 of 4"), std::string::npos) << lines[1];
}

}  // namespace
