#include <gtest/gtest.h>

#include "tests/support/EmulatedCoreTest.h"
#include "tests/support/emulator/EmulatedSendingCard.h"
#include "vantor/Vantor.h"

namespace {

using emu::kTimingBlock;

class SendingCardResolutionGuard : public EmulatedCoreTest {
 protected:
  SendingCardResolutionGuard() : EmulatedCoreTest(0x10) {}
};

// The timing block divides by the rate and the height: a request without a
// usable one is refused before it reaches any card class.
TEST_F(SendingCardResolutionGuard, RateAndHeightAreCheckedForEveryClass) {
  emu::AddEmulatedSendingCard(controller, 0, 16);
  emu::AddEmulatedSendingCard(controller, 1, 2);
  emu::AddEmulatedSendingCard(controller, 2, 288);
  ASSERT_EQ(Vantor_ScanLedSystem(ctx), 3);
  const struct {
    int height;
    int rate;
  } refused[] = {{1080, 0}, {1080, -5}, {1080, 241}, {0, 60}, {-1, 60}};
  for (int card = 0; card < 3; ++card) {
    for (const auto& r : refused) {
      controller.ClearLog();
      EXPECT_EQ(Vantor_TransSetCardResolution(ctx, card, 1920, r.height, r.rate),
                VANTOR_INVALID_PARAMETER)
          << card << " " << r.height << " " << r.rate;
      EXPECT_TRUE(controller.log().empty());
    }
    controller.ClearLog();
    EXPECT_EQ(Vantor_TransSetCardResolution(ctx, card, 1920, 1, 240), 0) << card;
    EXPECT_EQ(controller.FramesWithCommand(kTimingBlock).size(), 1u) << card;
  }
}

}  // namespace
