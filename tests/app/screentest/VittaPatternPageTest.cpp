// The stripe page over the recording backend: the left and right runs of
// the automatic step, a change of direction midway, the combo boxes and a
// gray count off their list, and the colour flags.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include "screentest/VittaPatternPage.h"
#include "tests/app/screentest/PatternPageFixture.h"

namespace {

using VittaPage = PatternPageFixture<VittaPatternPage>;

// The offsets sent at the given steps after a load (step 0 is the load).
std::vector<int> offsetsAt(VittaPage* test, const std::vector<int>& at) {
  // A load sends one record and each timer step sends one more, so a step's number is its index,
  // provided the library was cleared before the load. A step that was never sent makes at() throw
  // instead of reading past the end.
  const auto records = test->sent<VittaColorParams>("Mozrel_SetVittaColor");
  std::vector<int> out;
  for (int step : at) out.push_back(records.at(size_t(step)).stripeOffset);
  return out;
}

TEST_F(VittaPage, TheFormFillsItsCombosAndNeverShowsTheWindow) {
  load();
  auto* stretch = widget<QComboBox>("combStretchNum");
  auto* gray = widget<QComboBox>("combGrayNum");
  ASSERT_EQ(stretch->count(), 4);
  ASSERT_EQ(gray->count(), 5);
  EXPECT_EQ(stretch->itemText(3), "4");
  EXPECT_EQ(gray->itemText(0), "16");
  EXPECT_EQ(gray->currentText(), "256");
  EXPECT_EQ(widget<QSpinBox>("sbVittaHeight")->maximum(), 512);
  EXPECT_EQ(widget<QSlider>("sliderAuto")->maximum(), 100);
  EXPECT_TRUE(widget<QRadioButton>("rbMoveToRight")->isChecked());
  EXPECT_EQ(settings().SelectedType, kPatternVitta);
  // Calling the slot directly makes one step without waiting for the timer. The list below is then
  // one record for the load and one for the step, with no ShowWindow as the grid page would send.
  page->onTimerElapsed();
  EXPECT_EQ(library.names(),
            (std::vector<std::string>{"Mozrel_SetVittaColor", "Mozrel_SetVittaColor"}));
}

TEST_F(VittaPage, WithStretch4TheLeftRunHasS1PositionsAndTheRightRunS) {
  struct Case {
    const char* name;
    int direction;
    std::vector<int> steps, offsets;
  };
  // Stretch 4 makes a length S of 4 * 256 = 1024. To the left the offset falls from 0 to -1024 and
  // is back at 0 with step 1025, so there are S+1 positions. To the right it jumps from 0 to -1023
  // and climbs to -1 at step 1023, then reaches 0 at step 1024, which gives S positions.
  const std::vector<Case> cases = {
      {"left", 1, {0, 1, 2, 1024, 1025, 1026}, {0, -1, -2, -1024, 0, -1}},
      {"right", 0, {0, 1, 2, 1023, 1024, 1025}, {0, -1023, -1022, -1, 0, -1023}},
  };
  for (const Case& c : cases) {
    settings().VittaPattern.StretchNum = 4;
    settings().VittaPattern.Direction = c.direction;
    // Step 0 has to be this round's load, so the records of the round before are dropped.
    library.clear();
    load();
    EXPECT_EQ(widget<QComboBox>("combStretchNum")->currentText(), "4");
    for (int step = 1; step <= c.steps.back(); ++step) page->onTimerElapsed();
    EXPECT_EQ(offsetsAt(this, c.steps), c.offsets) << c.name;
    EXPECT_EQ(sent<VittaColorParams>("Mozrel_SetVittaColor")[0].stretchLength, 1024);
    // The left run ends at -1, yet the next round expects 0 at step 0: each new load starts the
    // offset again.
    page->hide();
  }
}

TEST_F(VittaPage, ADirectionChangeContinuesFromTheCurrentOffset) {
  settings().VittaPattern.Direction = 1;
  load();
  for (int step = 0; step < 100; ++step) page->onTimerElapsed();
  ASSERT_EQ(page->currentStripeOffset(), -100);
  // The click changes the direction and leaves the offset alone. Two steps to the right lead from
  // -100 to -98, whereas a run started again from 0 would stand at -1022.
  widget<QRadioButton>("rbMoveToRight")->click();
  EXPECT_EQ(settings().VittaPattern.Direction, 0);
  page->onTimerElapsed();
  page->onTimerElapsed();
  EXPECT_EQ(page->currentStripeOffset(), -98);
  widget<QRadioButton>("rbMoveToLeft")->click();
  page->onTimerElapsed();
  EXPECT_EQ(page->currentStripeOffset(), -99);
  EXPECT_EQ(sent<VittaColorParams>("Mozrel_SetVittaColor").back().stripeOffset, -99);
}

TEST_F(VittaPage, AGrayCountOffTheListStaysInTheRecordsUntilAnItemIsPicked) {
  settings().VittaPattern.GrayNum = 100;
  load();
  auto* gray = widget<QComboBox>("combGrayNum");
  EXPECT_EQ(gray->currentText(), "16");  // the item it had
  page->onTimerElapsed();
  for (const VittaColorParams& r : sent<VittaColorParams>("Mozrel_SetVittaColor")) {
    // The combo box shows 16 because 100 is not in its list, but that display is not taken as a
    // choice, and both records keep the stored 100.
    EXPECT_EQ(r.grayLevels, 100);
  }
  gray->setCurrentIndex(3);
  EXPECT_EQ(settings().VittaPattern.GrayNum, 128);
  EXPECT_EQ(sent<VittaColorParams>("Mozrel_SetVittaColor").back().grayLevels, 128);
  // The second item is a stretch of 2, so the length sent is 2 * 256 = 512.
  widget<QComboBox>("combStretchNum")->setCurrentIndex(1);
  EXPECT_EQ(settings().VittaPattern.StretchNum, 2);
  EXPECT_EQ(sent<VittaColorParams>("Mozrel_SetVittaColor").back().stretchLength, 512);
}

TEST_F(VittaPage, AColourButtonTogglesItsBoxAndSendsOnce) {
  load();
  library.clear();
  widget<QPushButton>("greenColorButton")->click();
  widget<QPushButton>("blueColorButton")->click();
  auto records = sent<VittaColorParams>("Mozrel_SetVittaColor");
  // Each button changes its check box, and that makes one record for each click, not one for the
  // button and another for the box.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_FALSE(widget<QCheckBox>("cbGreenColor")->isChecked());
  // The last number counts the flags that are on: red and white remain after green and blue are
  // switched off, which makes 2.
  EXPECT_EQ((std::array<int, 5>{records[1].redOn, records[1].greenOn, records[1].blueOn,
                                records[1].whiteOn, records[1].colorCount}),
            (std::array<int, 5>{1, 0, 0, 1, 2}));
  widget<QCheckBox>("cbRedColor")->click();
  widget<QCheckBox>("cbWhiteColor")->click();
  // All four colours may be off. The page still sends its record, then with a count of 0, and a
  // change of the height below is sent as well.
  EXPECT_EQ(sent<VittaColorParams>("Mozrel_SetVittaColor").back().colorCount, 0);
  EXPECT_FALSE(settings().VittaPattern.IsWhite);
  widget<QSpinBox>("sbVittaHeight")->setValue(40);
  EXPECT_EQ(sent<VittaColorParams>("Mozrel_SetVittaColor").back().stripeHeight, 40);
}

TEST_F(VittaPage, SpeedAndAutoRunAndAHiddenPage) {
  settings().VittaPattern.Speed = 0;
  load();
  // A stored speed below the range is raised to 1 on loading and written back. The 500 further
  // down is lowered to 100, the slider's maximum.
  EXPECT_EQ(settings().VittaPattern.Speed, 1);
  auto* slider = widget<QSlider>("sliderAuto");
  // Moving the slider sets the speed only. The timer does not run until the automatic step is
  // switched on.
  slider->setValue(30);
  EXPECT_FALSE(timer()->isActive());
  widget<QCheckBox>("cbAuto")->click();
  // The interval is 1000 ms divided by the speed: 1000 / 30 gives 33 and 1000 / 100 gives 10. A
  // change of the slider takes effect while the timer runs.
  EXPECT_EQ(timer()->interval(), 33);
  slider->setValue(100);
  EXPECT_EQ(timer()->interval(), 10);
  page->hide();
  EXPECT_FALSE(timer()->isActive());
  library.clear();
  emit page->refresh();
  EXPECT_TRUE(library.calls.empty());
  settings().VittaPattern.Speed = 500;
  load();
  EXPECT_EQ(settings().VittaPattern.Speed, 100);
  // Hiding stopped the timer without switching the automatic step off, so loading the page starts
  // it again.
  EXPECT_TRUE(timer()->isActive());
}

}  // namespace
