// The lattice page over the recording backend: one send per load and per
// refresh, the flips of the automatic run, and the bounded speed.
#include <QCheckBox>
#include <QSlider>

#include "screentest/BlurPatternPage.h"
#include "tests/app/screentest/PatternPageFixture.h"

namespace {

using BlurPage = PatternPageFixture<BlurPatternPage>;

// Each test seeds the settings, drives the page with load(), refresh or direct onTimerElapsed()
// calls, and reads back what the library recorded. This function cuts the records down to their
// showMode, so one vector comparison checks the number, order and content of the sends. Seeds must
// be in place before load(), which reads them and bounds the speed.
std::vector<int> modes(const std::vector<BlurScreenParams>& records) {
  std::vector<int> out;
  for (const BlurScreenParams& r : records) out.push_back(r.showMode);
  return out;
}

TEST_F(BlurPage, WithoutAutoItSendsOnceOnLoadAndOncePerRefresh) {
  load();
  EXPECT_EQ(settings().SelectedType, kPatternBlur);
  EXPECT_EQ(widget<QSlider>("sliderAuto")->maximum(), 4);
  emit page->refresh();
  emit page->refresh();
  const auto records = sent<BlurScreenParams>("Mozrel_SetBlurScreen");
  EXPECT_EQ(modes(records), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(records[0].color, 0xFFFFFFu);
  EXPECT_FALSE(timer()->isActive());
  EXPECT_TRUE(library.callsNamed("Mozrel_ShowWindow").empty());
}

TEST_F(BlurPage, TheDefaultSpeedOf5IsBroughtTo4AndFlipsEvery250ms) {
  load();
  EXPECT_EQ(settings().BlurPattern.Speed, 4);
  EXPECT_EQ(widget<QSlider>("sliderAuto")->value(), 4);
  widget<QCheckBox>("cbIsAuto")->click();
  EXPECT_TRUE(timer()->isActive());
  EXPECT_EQ(timer()->interval(), 250);
  widget<QSlider>("sliderAuto")->setValue(1);
  EXPECT_EQ(timer()->interval(), 1000);
}

// The load bounds the speed, 0 to 1, but not the mode, so 5 goes out as stored. The first tick
// then gives 0, and from there 0 and 1 alternate.
TEST_F(BlurPage, AStoredMode5IsSentOnceThenFlipsFrom0) {
  settings().BlurPattern.ShowMode = 5;
  settings().BlurPattern.Speed = 0;
  settings().BlurPattern.isAuto = true;
  load();
  EXPECT_EQ(settings().BlurPattern.Speed, 1);
  EXPECT_EQ(timer()->interval(), 1000);
  for (int tick = 0; tick < 3; ++tick) page->onTimerElapsed();
  EXPECT_EQ(modes(sent<BlurScreenParams>("Mozrel_SetBlurScreen")), (std::vector<int>{5, 0, 1, 0}));
}

// The mode survives hide() in the settings: the second load sends 1, and the next tick flips it to
// 0.
TEST_F(BlurPage, LeavingStopsTheFlipsAndComingBackResumesFromTheLastMode) {
  settings().BlurPattern.isAuto = true;
  load();
  page->onTimerElapsed();  // 0 -> 1
  page->hide();
  EXPECT_FALSE(timer()->isActive());
  library.clear();
  emit page->refresh();
  EXPECT_TRUE(library.calls.empty());
  load();
  EXPECT_TRUE(timer()->isActive());
  page->onTimerElapsed();
  EXPECT_EQ(modes(sent<BlurScreenParams>("Mozrel_SetBlurScreen")), (std::vector<int>{1, 0}));
}

}  // namespace
