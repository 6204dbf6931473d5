// The grid page over the recording backend: the automatic step's offsets
// and colours, what resets them, the colour dialog through the seam, and
// the window shown after every send.
#include <QCheckBox>
#include <QColorDialog>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "screentest/GridPatternPage.h"
#include "tests/app/screentest/PatternPageFixture.h"
#include "tests/support/DialogAnswers.h"

namespace {

using GridPage = PatternPageFixture<GridPatternPage>;

// The tests drive the page by loads, hand-called ticks, widget clicks and a scripted colour
// dialog, then compare the offset and colour of the recorded grid lines. The page carries two
// counters between sends, the offset and the place in the list of checked colours, and many tests
// turn on which actions keep them and which reset them. The settings supply the gap, the colours
// and the speed, and take the user's changes back. The constants are packed with red in the lowest
// byte.
constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF;

std::vector<std::pair<int, uint32_t>> steps(const std::vector<GridLineParams>& records) {
  std::vector<std::pair<int, uint32_t>> out;
  for (const GridLineParams& r : records) out.emplace_back(r.lineOffset, r.lineColor);
  return out;
}

// A load, a refresh and a tick make three sends, so the expected list holds the same pair of names
// three times. The comparison is on the whole call list, so an extra or misplaced library call
// would fail it.
TEST_F(GridPage, EverySendIsFollowedByShowingTheWindow) {
  load();
  emit page->refresh();
  page->onTimerElapsed();
  const std::vector<std::string> once = {"Mozrel_SetGridLine", "Mozrel_ShowWindow"};
  std::vector<std::string> expected;
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), once.begin(), once.end());
  EXPECT_EQ(library.names(), expected);
  for (const PatternCall& call : library.callsNamed("Mozrel_ShowWindow")) {
    EXPECT_EQ(call.args, std::vector<int>{1});
  }
  EXPECT_EQ(settings().SelectedType, kPatternGrid);
}

// The offset runs from 0 to the gap inclusive, so gap 8 has nine positions. The colour turns on
// its own: at the ninth step the offset is back at 0 while the colour is at 9 % 4 = 1, green. With
// one colour it repeats, and with none the offset still moves and the colour sent is 0.
TEST_F(GridPage, StepsRunTheOffsetOverGapPlusOnePositionsWithTheColoursInTurn) {
  struct Case {
    const char* name;
    std::array<bool, 4> checked;
    std::vector<std::pair<int, uint32_t>> records;  // the load's, then one per step
  };
  const std::vector<Case> cases = {
      {"four colours, gap 8",
       {true, true, true, true},
       {{0, kRed},
        {1, kGreen},
        {2, kBlue},
        {3, kWhite},
        {4, kRed},
        {5, kGreen},
        {6, kBlue},
        {7, kWhite},
        {8, kRed},
        {0, kGreen},
        {1, kBlue}}},
      {"one colour", {false, true, false, false}, {{0, kGreen}, {1, kGreen}, {2, kGreen}}},
      {"no colour", {false, false, false, false}, {{0, 0}, {1, 0}, {2, 0}}},
  };
  for (const Case& c : cases) {
    GridPattern& g = settings().GridPattern;
    // The pointers lead into the live settings, so the checks must be set before load() builds the
    // page's colours from them.
    PatternColor* slotList[4] = {&g.FirstColor, &g.SecondColor, &g.ThirdColor, &g.FourthColor};
    for (int i = 0; i < 4; ++i) slotList[i]->IsChecked = c.checked[i];
    library.clear();
    load();
    // The count starts at 1 because the load has already sent the first record.
    for (size_t i = 1; i < c.records.size(); ++i) page->onTimerElapsed();
    EXPECT_EQ(steps(sent<GridLineParams>("Mozrel_SetGridLine")), c.records) << c.name;
    page->hide();
  }
}

TEST_F(GridPage, LineChangesKeepTheStepWhileColourBoxesResetIt) {
  settings().GridPattern.isAuto = true;
  load();
  // Five ticks from offset 0 and red lead to offset 5 and colour 5 % 4 = 1, green.
  for (int i = 0; i < 5; ++i) page->onTimerElapsed();  // offset 5, colour 1
  library.clear();
  widget<QCheckBox>("cbHorizontalLine")->click();
  widget<QSpinBox>("sbLineWidth")->setValue(3);
  // The gap shrinks to 3 while the offset is 5. The send keeps 5, and only the next tick, finding
  // it past the gap, returns to 0.
  widget<QSpinBox>("sbLineDistance")->setValue(3);  // below the offset
  auto records = sent<GridLineParams>("Mozrel_SetGridLine");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2].horizontal, 0);
  EXPECT_EQ(records[2].lineWidth, 3);
  EXPECT_EQ(records[2].gridDistance, 3);
  EXPECT_EQ(steps(records)[2], std::make_pair(5, kGreen));
  EXPECT_EQ(QPoint(settings().GridPattern.LineWidth, settings().GridPattern.GridDistance),
            QPoint(3, 3));
  page->onTimerElapsed();
  EXPECT_EQ(sent<GridLineParams>("Mozrel_SetGridLine").back().lineOffset, 0);

  // This tick moves the offset on to 1, so the 0 expected after the box is unchecked can come only
  // from a reset.
  page->onTimerElapsed();
  library.clear();
  widget<QCheckBox>("thirdCheckBox")->click();
  EXPECT_FALSE(settings().GridPattern.ThirdColor.IsChecked);
  records = sent<GridLineParams>("Mozrel_SetGridLine");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(steps(records)[0], std::make_pair(0, kRed));
  EXPECT_TRUE(timer()->isActive());
  EXPECT_EQ(timer()->interval(), 200);
  // With the third colour off the list is red, green, white. Two ticks after the reset to red
  // therefore end on white, with blue left out.
  page->onTimerElapsed();
  page->onTimerElapsed();
  EXPECT_EQ(sent<GridLineParams>("Mozrel_SetGridLine").back().lineColor, kWhite);
}

// The three clicks leave just the left oblique line on, and it must come out in the last of the
// four flags. If the two obliques were swapped the record would read 0, 0, 1, 0.
TEST_F(GridPage, TheObliqueBoxesLandRightBeforeLeftInTheRecord) {
  load();
  library.clear();
  for (const char* name : {"cbHorizontalLine", "cbVerticalLine", "cbRightObliqueLine"}) {
    widget<QCheckBox>(name)->click();
  }
  const GridLineParams last = sent<GridLineParams>("Mozrel_SetGridLine").back();
  EXPECT_EQ(
      (std::array<int, 4>{last.horizontal, last.vertical, last.rightOblique, last.leftOblique}),
      (std::array<int, 4>{0, 0, 0, 1}));
  EXPECT_FALSE(settings().GridPattern.IsRightInclin);
  EXPECT_TRUE(settings().GridPattern.IsLeftInclin);
}

TEST_F(GridPage, TheColourDialogStoresThePickAndACancelStillRestartsTheRun) {
  settings().GridPattern.isAuto = true;
  load();
  auto* button = widget<QPushButton>("secondColorButton");
  EXPECT_EQ(button->styleSheet(), "background-color:#00FF00;");
  DialogAnswers answers;
  bool alphaShown = false;
  QWidget* dialogParent = nullptr;
  // The handler stands in for the user: it runs when the page executes the dialog, and its return
  // value is the dialog's result.
  answers.onExec([&](QDialog& dialog) {
    auto& colors = static_cast<QColorDialog&>(dialog);
    alphaShown = colors.testOption(QColorDialog::ShowAlphaChannel);
    dialogParent = colors.parentWidget();
    colors.setCurrentColor(QColor(0, 0, 255));
    return int(QDialog::Accepted);
  });
  // Stepping to offset 1 first makes the restart visible. After the pick the run begins again at
  // 0, so the next tick gives offset 1 and the second colour, now blue. Without a restart the
  // offset would be 2.
  page->onTimerElapsed();
  button->click();
  EXPECT_TRUE(alphaShown);
  EXPECT_EQ(dialogParent, page.get());
  // The stored text has the alpha first, so ff is full opacity and 0000ff is the blue.
  EXPECT_EQ(settings().GridPattern.SecondColor.Value, "#ff0000ff");
  EXPECT_EQ(button->styleSheet(), "background-color:#ff0000ff;");
  page->onTimerElapsed();
  EXPECT_EQ(steps(sent<GridLineParams>("Mozrel_SetGridLine")).back(), std::make_pair(1, kBlue));

  // Yellow is set in the dialog but rejected, so the stored blue must stay. The single record with
  // offset 0 and red shows that the run was restarted all the same.
  answers.onExec([](QDialog& dialog) {
    static_cast<QColorDialog&>(dialog).setCurrentColor(Qt::yellow);
    return int(QDialog::Rejected);
  });
  library.clear();
  button->click();
  EXPECT_EQ(settings().GridPattern.SecondColor.Value, "#ff0000ff");
  EXPECT_EQ(steps(sent<GridLineParams>("Mozrel_SetGridLine")),
            (std::vector<std::pair<int, uint32_t>>{{0, kRed}}));
  EXPECT_TRUE(timer()->isActive());
}

// Speed 0 is raised to 1 and gives 1000 ms, 500 is cut to 10 and gives 100 ms, and 7 stays, with
// 1000 / 7 rounded down to 142.
TEST_F(GridPage, SpeedsAreBoundedToTheSliderAndGiveTheirIntervals) {
  for (const auto& [stored, interval] :
       std::vector<std::pair<int, int>>{{0, 1000}, {500, 100}, {7, 142}}) {
    settings().GridPattern.Speed = stored;
    settings().GridPattern.isAuto = true;
    load();
    EXPECT_EQ(settings().GridPattern.Speed, widget<QSlider>("sliderAuto")->value()) << stored;
    EXPECT_EQ(timer()->interval(), interval) << stored;
    page->hide();
    EXPECT_FALSE(timer()->isActive());
  }
  settings().GridPattern.isAuto = false;
  load();
  widget<QSlider>("sliderAuto")->setValue(9);
  EXPECT_FALSE(timer()->isActive());
  EXPECT_EQ(settings().GridPattern.Speed, 9);
}

// Two ticks leave the page at offset 2, but the position does not outlast hide(): the next load
// sends offset 0 and red again.
TEST_F(GridPage, ShowingAgainStartsFromOffset0AndTheFirstColour) {
  load();
  page->onTimerElapsed();
  page->onTimerElapsed();
  page->hide();
  library.clear();
  emit page->refresh();
  EXPECT_TRUE(library.calls.empty());
  load();
  EXPECT_EQ(steps(sent<GridLineParams>("Mozrel_SetGridLine")),
            (std::vector<std::pair<int, uint32_t>>{{0, kRed}}));
}

}  // namespace
