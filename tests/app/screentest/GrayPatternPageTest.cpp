// The gray page over the recording backend: what a load sends, the colour
// choice, the automatic step with its two sends a tick, and the speed.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include "screentest/GrayPatternPage.h"
#include "tests/app/screentest/PatternPageFixture.h"

namespace {

using GrayPage = PatternPageFixture<GrayPatternPage>;

// The tests put values into GrayPattern, load the page, act on its widgets or call
// onTimerElapsed(), and compare the recorded Mozrel_SetMonochrome records. Ticks are called by
// hand, so nothing waits for the timer, which is asked for its state and interval alone. Because
// load() itself sends, a test that counts later sends clears the library first. The index into
// this array is the stored colour code, 0 to 3.
const char* const kRadios[4] = {"redColorRadio", "greenColorRadio", "blueColorRadio",
                                "whiteColorRadio"};

std::vector<int> levels(const std::vector<MonochromeParams>& records) {
  std::vector<int> out;
  for (const MonochromeParams& r : records) out.push_back(r.grayValue);
  return out;
}

TEST_F(GrayPage, TheFormHasItsNamesRangesAndTexts) {
  load();
  EXPECT_EQ(widget<QSpinBox>("spGrayValue")->maximum(), 255);
  EXPECT_EQ(widget<QSpinBox>("spGrayValue")->minimum(), 0);
  EXPECT_EQ(widget<QSlider>("sliderAuto")->minimum(), 1);
  EXPECT_EQ(widget<QSlider>("sliderAuto")->maximum(), 20);
  EXPECT_EQ(widget<QCheckBox>("cbIsAuto")->text(), "Is Auto");
  EXPECT_EQ(widget<QCheckBox>("cbHideGrayValue")->text(), "Hide Value");
  EXPECT_EQ(widget<QPushButton>("whiteColorButton")->size(), QSize(82, 27));
}

// The level 128 is 0x80, placed in the low byte for red, the second for green, the third for blue
// and in all three for white. The stored code 7 has no radio of its own and falls to white.
TEST_F(GrayPage, ALoadChecksTheStoredColourAndSendsOnceWithTheWindowsSize) {
  struct Case {
    int stored;
    int radio;
    uint32_t color;
  };
  for (const Case& c : std::vector<Case>{
           {0, 0, 0x80}, {1, 1, 0x8000}, {2, 2, 0x800000}, {3, 3, 0x808080}, {7, 3, 0x808080}}) {
    settings().GrayPattern.Color = c.stored;
    settings().GrayPattern.Value = 128;
    library.clear();
    load();
    EXPECT_TRUE(widget<QRadioButton>(kRadios[c.radio])->isChecked()) << c.stored;
    EXPECT_EQ(settings().SelectedType, kPatternGray);
    const auto records = sent<MonochromeParams>("Mozrel_SetMonochrome");
    ASSERT_EQ(records.size(), 1u) << c.stored;
    EXPECT_EQ(records[0].color, c.color) << c.stored;
    EXPECT_EQ(QSize(records[0].width, records[0].height), QSize(256, 64));
    // The page never shows or hides the window.
    EXPECT_TRUE(library.callsNamed("Mozrel_ShowWindow").empty());
    // load() works through show(), which Qt ignores on a visible widget. Without this hide() the
    // next case would send nothing.
    page->hide();
  }
}

// The library is not cleared between the two later clicks, so the records add up: the colour
// change is the first, the hidden value the second. The colour is 0x00FF00 because the default
// level is 255.
TEST_F(GrayPage, ColourRadiosAndSwatchesSendOnlyForANewChoice) {
  load();
  library.clear();
  widget<QPushButton>("redColorButton")->click();  // red is already chosen
  EXPECT_TRUE(library.calls.empty());
  widget<QPushButton>("greenColorButton")->click();
  EXPECT_EQ(settings().GrayPattern.Color, 1);
  auto records = sent<MonochromeParams>("Mozrel_SetMonochrome");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].color, 0x00FF00u);
  widget<QCheckBox>("cbHideGrayValue")->click();
  records = sent<MonochromeParams>("Mozrel_SetMonochrome");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].showValue, 0);
  EXPECT_TRUE(settings().GrayPattern.HideValue);
}

// From 254 each tick moves the level by one and sends it twice: 255, then the wrap to 0, then 1.
// The last level is also written to the settings. The interval is 1000 / 5 = 200 ms.
TEST_F(GrayPage, TheAutomaticStepWrapsFrom255To0WithTwoSendsATick) {
  settings().GrayPattern.Value = 254;
  settings().GrayPattern.isAuto = true;
  load();
  EXPECT_TRUE(timer()->isActive());
  EXPECT_EQ(timer()->interval(), 200);  // speed 5
  library.clear();
  for (int tick = 0; tick < 3; ++tick) page->onTimerElapsed();
  EXPECT_EQ(levels(sent<MonochromeParams>("Mozrel_SetMonochrome")),
            (std::vector<int>{255, 255, 0, 0, 1, 1}));
  EXPECT_EQ(settings().GrayPattern.Value, 1);
}

// The spin box cuts 300 to its maximum, yet the load sends the stored 300 as it is. The next step
// goes to 0, as it does from 255.
TEST_F(GrayPage, AStoredLevelAbove255IsShownAs255AndStepsTo0) {
  settings().GrayPattern.Value = 300;
  load();
  EXPECT_EQ(widget<QSpinBox>("spGrayValue")->value(), 255);
  EXPECT_EQ(sent<MonochromeParams>("Mozrel_SetMonochrome")[0].grayValue, 300);
  library.clear();
  page->onTimerElapsed();
  EXPECT_EQ(levels(sent<MonochromeParams>("Mozrel_SetMonochrome")), (std::vector<int>{0, 0}));
}

// The interval is 1000 divided by the speed in whole numbers: 1000 / 3 gives 333 and 1000 / 20
// gives 50. Moving the slider changes the interval of a running timer but does not start a stopped
// one.
TEST_F(GrayPage, TheSpeedRestartsARunningStepAndLeavesAStoppedOneStopped) {
  load();
  auto* slider = widget<QSlider>("sliderAuto");
  library.clear();
  slider->setValue(3);
  EXPECT_EQ(settings().GrayPattern.Speed, 3);
  EXPECT_FALSE(timer()->isActive());
  widget<QCheckBox>("cbIsAuto")->click();
  EXPECT_TRUE(settings().GrayPattern.isAuto);
  EXPECT_TRUE(timer()->isActive());
  EXPECT_EQ(timer()->interval(), 333);
  slider->setValue(20);
  EXPECT_TRUE(timer()->isActive());
  EXPECT_EQ(timer()->interval(), 50);
  EXPECT_TRUE(library.calls.empty());  // speed and auto send nothing
  widget<QCheckBox>("cbIsAuto")->click();
  EXPECT_FALSE(timer()->isActive());
}

// A hidden page stays silent both for a refresh and for an edit of its spin box. The clear() after
// the second load drops that load's own send, so the final count of one belongs to the refresh.
TEST_F(GrayPage, HidingStopsTheStepAndShowingAgainResumesIt) {
  settings().GrayPattern.isAuto = true;
  load();
  page->hide();
  EXPECT_FALSE(timer()->isActive());
  library.clear();
  emit page->refresh();
  widget<QSpinBox>("spGrayValue")->setValue(3);
  EXPECT_TRUE(library.calls.empty());
  load();
  EXPECT_TRUE(timer()->isActive());
  library.clear();
  emit page->refresh();
  EXPECT_EQ(sent<MonochromeParams>("Mozrel_SetMonochrome").size(), 1u);
}

// Both 0 and -4 rise to 1, an interval of 1000 ms, and 500 falls to 20, an interval of 50 ms.
// Bounding before the division also keeps a stored 0 from becoming the divisor.
TEST_F(GrayPage, AStoredSpeedIsBoundedToTheSliderAndWrittenBack) {
  for (const auto& [stored, bounded] :
       std::vector<std::pair<int, int>>{{0, 1}, {-4, 1}, {500, 20}}) {
    settings().GrayPattern.Speed = stored;
    settings().GrayPattern.isAuto = true;
    load();
    EXPECT_EQ(settings().GrayPattern.Speed, bounded) << stored;
    EXPECT_EQ(widget<QSlider>("sliderAuto")->value(), bounded) << stored;
    EXPECT_EQ(timer()->interval(), 1000 / bounded) << stored;
    page->hide();
  }
}

}  // namespace
