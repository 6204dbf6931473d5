/*
 * Exercises the exports that create and end the context, and those that read or change the
 * library's settings. Two kinds of state are involved: the context, which ends with Vantor_DeInit,
 * and the record behind Settings(), which outlives it. The tests make a change through an export,
 * then read it back through a getter, the context or Settings(). Several of them also pass a null
 * handle to tell which exports need a context. Expected starting values such as work mode 3 and 60
 * Hz hold only if the settings are at their initial values when a test begins.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/api/CoreContext.h"
#include "core/base/LibrarySettings.h"
#include "core/engine/RegisterDecoders.h"
#include "tests/support/CoreTest.h"
#include "vantor/Vantor.h"

namespace {

class ContextExports : public CoreTest {};

TEST_F(ContextExports, InitReturnsOneHandleUntilDeInit) {
  CoreContext* first = Vantor_Init();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Vantor_Init(), first);
  EXPECT_EQ(first->displays.Count(), 0);
  EXPECT_EQ(first->detectWorkMode, 1);

  Vantor_DeInit(first);
  EXPECT_EQ(CurrentContext(), nullptr);
  // The new context may get the address of the old one, so the two handles are not compared; only
  // its starting state is checked.
  CoreContext* second = Vantor_Init();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->displays.Count(), 0);
  EXPECT_EQ(second->detectWorkMode, 1);
}

TEST_F(ContextExports, DeInitOfNullDoesNothing) {
  CoreContext* ctx = Vantor_Init();
  Vantor_DeInit(nullptr);
  EXPECT_EQ(CurrentContext(), ctx);
}

TEST_F(ContextExports, SettingsSurviveDeInitAndInit) {
  CoreContext* ctx = Vantor_Init();
  Vantor_SetWorkMode(ctx, 1);
  Vantor_SetSrcFrameRate(ctx, 50.0f);
  Vantor_DeInit(ctx);
  ctx = Vantor_Init();
  // With a null handle the call stores nothing and returns the mode in force. 1 differs from the
  // initial 3, so it can only have come from before the DeInit.
  EXPECT_EQ(Vantor_SetWorkMode(nullptr, 0), 1);
  EXPECT_FLOAT_EQ(Vantor_GetSrcFrameRate(ctx), 50.0f);
}

// The frame rate of the card prepared last is the context's, not the
// library's: within the context the exports that take no card answer at it,
// and a new context starts from 60 Hz again while the settings live on.
TEST_F(ContextExports, TheRateOfTheCardPreparedLastEndsWithItsContext) {
  CoreContext* ctx = Vantor_Init();
  DisplayObject* display = Vantor_CreateDisplay(ctx);
  // Copies, because the display and its records belong to the context that is ended further down.
  const StructBoardParam board = *display->boardParams[0];
  const StructDispParam disp = *display->dispParams[0];
  auto freshRate = [&] {
    StructBoardParam b = board;
    StructDispParam d = disp;
    // Vantor_Init returns the current context, or a new one after a DeInit, so the same lambda
    // serves both halves of the test. Each call gets its own copies of the records.
    return Vantor_Driver_GetFreshRate(Vantor_Init(), &b, &d);
  };
  auto expectedAt = [&](float rate) {
    StructDispParam d = disp;
    return GetRefreshMultiple(board, d, rate) * static_cast<int>(rate);
  };
  // If both rates gave the same product, the checks below could not tell which rate was used.
  ASSERT_NE(expectedAt(50.0f), expectedAt(60.0f));
  EXPECT_EQ(freshRate(), expectedAt(60.0f));

  // No sending card: a card runs at the source rate once it is prepared.
  Vantor_SetSrcFrameRate(ctx, 50.0f);
  EXPECT_EQ(freshRate(), expectedAt(60.0f));
  // Without correction data nothing is sent, but every card is prepared.
  EXPECT_EQ(Vantor_DisplayDemuraDataWrite(display, 0, nullptr), 0);
  EXPECT_EQ(freshRate(), expectedAt(50.0f));

  Vantor_DeInit(ctx);
  // This Init makes the new context: the setting still says 50, while the rate used for the answer
  // is back at 60.
  EXPECT_FLOAT_EQ(Vantor_GetSrcFrameRate(Vantor_Init()), 50.0f);
  EXPECT_EQ(freshRate(), expectedAt(60.0f));
}

TEST_F(ContextExports, SourceFrameRateIsClamped) {
  CoreContext* ctx = Vantor_Init();
  // The range is 10 to 120. NaN fails every ordered comparison, so it needs a case of its own: it
  // ends at the lower bound.
  const struct {
    float in;
    float stored;
  } cases[] = {{5.0f, 10.0f},    {std::numeric_limits<float>::quiet_NaN(), 10.0f},
               {10.0f, 10.0f},   {59.94f, 59.94f},
               {120.0f, 120.0f}, {200.0f, 120.0f}};
  for (const auto& c : cases) {
    Vantor_SetSrcFrameRate(ctx, c.in);
    EXPECT_FLOAT_EQ(Vantor_GetSrcFrameRate(ctx), c.stored) << "rate " << c.in;
  }
  // 120 is stored at this point, so 60 is a fixed answer for a null handle, not the setting.
  EXPECT_FLOAT_EQ(Vantor_GetSrcFrameRate(nullptr), 60.0f);
  Vantor_SetSrcFrameRate(nullptr, 30.0f);
  // The last case left 120; the 30 sent with a null handle was dropped.
  EXPECT_FLOAT_EQ(Vantor_GetSrcFrameRate(ctx), 120.0f);
}

TEST_F(ContextExports, WorkModeNeedsAHandleAndIsNotRangeChecked) {
  CoreContext* ctx = Vantor_Init();
  EXPECT_EQ(Vantor_SetWorkMode(nullptr, 0), 3);
  EXPECT_EQ(Vantor_SetWorkMode(ctx, 9), 9);
  EXPECT_EQ(Vantor_SetWorkMode(nullptr, 1), 9);
}

TEST_F(ContextExports, LightOrderFlagIgnoresTheHandle) {
  EXPECT_EQ(Vantor_IsLightOrderProcFront(nullptr), 0);
  EXPECT_EQ(Vantor_SetLightOrderProcFront(nullptr, 1), 1);
  EXPECT_EQ(Vantor_IsLightOrderProcFront(nullptr), 1);
  // The flag was set without a handle and still reads 1 after Vantor_Init, which does not reset
  // it.
  EXPECT_EQ(Vantor_IsLightOrderProcFront(Vantor_Init()), 1);
}

TEST_F(ContextExports, AutoDecideIsStoredWithoutAHandleButDetectIsNot) {
  // The second argument goes to the context's detectWorkMode, the third to the autoDecide setting,
  // which is also the return value. Without a context only the third has a place to go.
  EXPECT_EQ(Vantor_AutoDecideCtrl(nullptr, 0, 0), 0);
  EXPECT_EQ(Settings().autoDecide, 0);
  CoreContext* ctx = Vantor_Init();
  EXPECT_EQ(ctx->detectWorkMode, 1);
  EXPECT_EQ(Vantor_AutoDecideCtrl(ctx, 0, 1), 1);
  EXPECT_EQ(ctx->detectWorkMode, 0);
  EXPECT_EQ(Settings().autoDecide, 1);
}

TEST_F(ContextExports, SysConfReportsStoredValuesInGetterOrder) {
  CoreContext* ctx = Vantor_Init();
  // Filled with -1, which is not among the expected values, so an output left unwritten would
  // show.
  int out[7] = {-1, -1, -1, -1, -1, -1, -1};
  Vantor_GetSysConf(ctx, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6]);
  EXPECT_EQ(std::vector<int>(out, out + 7), (std::vector<int>{3, 1, 1, 0, 0, 0, 0}));

  Vantor_SetSysConf(ctx, 2, 0, 5, 77, 0, 4, 1);
  Vantor_GetSysConf(ctx, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6]);
  // The fourth value of the setter is ignored; sysJumpOption stays 0.
  EXPECT_EQ(std::vector<int>(out, out + 7), (std::vector<int>{2, 0, 5, 0, 0, 4, 1}));

  Vantor_SetSysConf(nullptr, 1, 1, 1, 1, 1, 1, 1);
  int mode = -1;
  Vantor_GetSysConf(nullptr, &mode, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(mode, -1);
  Vantor_GetSysConf(ctx, &mode, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  // Still the 2 set above: the call with a null handle stored none of its ones. The null outputs
  // beside it are skipped.
  EXPECT_EQ(mode, 2);
}

TEST_F(ContextExports, DataWriteEnablesInTableOrder) {
  CoreContext* ctx = Vantor_Init();
  // Alternating values make a shift by one place or a swap of neighbouring arguments visible.
  Vantor_DataWriteCtrl(ctx, 0, 1, 0, 1, 0, 1, 0, 1, 0);
  const LibrarySettings& s = Settings();
  EXPECT_EQ(std::vector<int>({s.writeCtrlData, s.writeWaveData, s.writeDriverReg, s.writeScanOrder,
                              s.writeLightOrder, s.writeBufWrite, s.writePsramAddr, s.writeBitOrder,
                              s.writeGamma}),
            (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 1, 0}));
  Vantor_DataWriteCtrl(nullptr, 1, 1, 1, 1, 1, 1, 1, 1, 1);
  EXPECT_EQ(Settings().writeCtrlData, 0);
}

TEST_F(ContextExports, VersionWritesSixToEachGivenPointer) {
  int a = 0, b = 0;
  Vantor_Version(&a, &b);
  EXPECT_EQ(a, 6);
  EXPECT_EQ(b, 6);
  Vantor_Version(nullptr, nullptr);
  // Cleared first, so that the 6 has to come from the call with one null pointer.
  b = 0;
  Vantor_Version(nullptr, &b);
  EXPECT_EQ(b, 6);
}

TEST_F(ContextExports, InitialLibrarySettings) {
  const LibrarySettings& s = Settings();
  EXPECT_EQ(s.workMode, 3);
  EXPECT_FLOAT_EQ(s.srcFrameRate, 60.0f);
  EXPECT_EQ(s.transferCallback, nullptr);
  EXPECT_EQ(s.transferMode, 0x10);
  EXPECT_EQ(s.writeAckEnabled, 0);
  EXPECT_EQ(s.sysClockOption, 1);
  EXPECT_EQ(s.sysPwmWeightOption, 1);
  EXPECT_EQ(s.autoDecide, 1);
}

}  // namespace
