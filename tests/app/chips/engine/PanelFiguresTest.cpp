// The panels' read-out figures: by default the service's and the core's
// own, and for one scope whatever a test puts in place.
#include "chips/engine/PanelFigures.h"

#include <gtest/gtest.h>

#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "tests/app/FakeRevCardOps.h"

namespace {

class FixedFigures : public PanelFigures {
 public:
  int refreshRate(ReceiverConfigService&) override { return 0; }
  int bitCount(ReceiverConfigService&) override { return 0; }
  float gclkDivision(ReceiverConfigService&) override { return 9.0f; }
  int clkFreq(int) override { return 0; }
};

TEST(PanelFigures, ComeFromTheRecordsThroughTheCoreUnlessReplaced) {
  FakeRevCardOps ops;
  ReceiverConfigService service{RyxCoreAPI::instance(), ops};
  StructBoardParam& board = *service.boardParam();
  StructDispParam& disp = *service.dispParam();
  ReceiverConfigService::presetBoard(board);
  ReceiverConfigService::presetDisp(disp);
  // A chip whose GCLK division is R word 4 bits 2-0 plus 1.
  board.icType = 1220;
  disp.tbl_DriverRegRed[4] = 0x0003;

  PanelFigures& real = PanelFigures::current();
  EXPECT_FLOAT_EQ(real.gclkDivision(service), 4.0f);
  EXPECT_EQ(real.refreshRate(service), service.refreshRate());
  EXPECT_GT(real.refreshRate(service), 0);
  EXPECT_EQ(real.bitCount(service), service.bitCount());
  EXPECT_EQ(real.clkFreq(0), 31666666);
  EXPECT_EQ(real.clkFreq(-1), 13194444);

  {
    FixedFigures fixed;
    const ScopedPanelFigures use(fixed);
    EXPECT_EQ(&PanelFigures::current(), &fixed);
    EXPECT_FLOAT_EQ(PanelFigures::current().gclkDivision(service), 9.0f);
    EXPECT_EQ(PanelFigures::current().clkFreq(0), 0);
  }
  EXPECT_EQ(&PanelFigures::current(), &real);
}

}  // namespace
