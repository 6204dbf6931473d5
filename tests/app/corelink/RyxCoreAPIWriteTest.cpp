// The write wrappers over the real core and the emulated controller: the
// stored progress function hears the core's first and last reports on the
// calling thread.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tests/app/EmulatedWrapperTest.h"

namespace {

struct Heard {
  int status;
  int percent;
  std::thread::id thread;
};

class WriteWrappers : public EmulatedWrapperTest {
 protected:
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    // Send-only: the frames are handed over without the waits between them.
    sendOnly(true);
    board.SetDefaults();
    disp.SetDefaults();
    display = api.createDisplay();
    device.AddReceivingCard(0, 0, 0);
  }

  RyxCoreAPI::ProgressFunction listener() {
    return [this](int status, int percent) {
      heard.push_back({status, percent, std::this_thread::get_id()});
    };
  }

  void expectFirstAndLast(int result) {
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard.front().status, 0);
    EXPECT_EQ(heard.front().percent, 0);
    EXPECT_EQ(heard.back().status, result);
    EXPECT_EQ(heard.back().percent, 100);
    for (const Heard& h : heard) EXPECT_EQ(h.thread, std::this_thread::get_id());
  }

  StructBoardParam board;
  StructDispParam disp;
  DisplayObject* display = nullptr;
  std::vector<Heard> heard;
};

TEST_F(WriteWrappers, EachFormReportsZeroFirstAndItsResultLast) {
  EXPECT_EQ(api.writeRevCardParams(&board, &disp, 0, listener()), 0);
  expectFirstAndLast(0);
  heard.clear();
  EXPECT_EQ(api.writeRevCardParams_2(listener()), 0);
  expectFirstAndLast(0);
  heard.clear();
  EXPECT_EQ(api.writeRevCardParams_3(&board, &disp, {}, 1, listener()), 0);
  expectFirstAndLast(0);
}

// The save reads its control data back and the smart setting asks the card
// for its port count, so both run on the full transport (the test core's
// clock makes the waits free).
TEST_F(WriteWrappers, SaveAndSmartSettingReportThroughTheStoredFunction) {
  sendOnly(false);
  EXPECT_EQ(api.saveRevCardParams(listener()), 0);
  expectFirstAndLast(0);
  heard.clear();
  EXPECT_EQ(api.smartSetting(16, 255, 128, &board, listener()), 0);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front().status, 0);
  EXPECT_EQ(heard.front().percent, 0);
  for (const Heard& h : heard) EXPECT_EQ(h.thread, std::this_thread::get_id());
  StructBoardParam result{};
  api.smartSetResult(&result, nullptr);
  EXPECT_EQ(result.icType, board.icType);
  EXPECT_EQ(result.width, board.width);
}

TEST_F(WriteWrappers, RefusedRecordsReachNoListener) {
  board.scanNum = 0;
  EXPECT_EQ(api.writeRevCardParams(&board, &disp, 0, listener()), 7);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
