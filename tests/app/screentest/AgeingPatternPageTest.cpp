// The ageing page over the recording backend: the burn-in cycle as tables
// of beats and the records they send, the shake offset, the timers each
// setting runs, and the colour dialog through the seam.
#include <QCheckBox>
#include <QColorDialog>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "screentest/AgeingPatternPage.h"
#include "tests/app/screentest/PatternPageFixture.h"
#include "tests/support/DialogAnswers.h"

namespace {

using AgeingPage = PatternPageFixture<AgeingPatternPage>;

// Colours travel as 0xBBGGRR with red in the lowest byte, the reverse of the #RRGGBB text in the
// settings: "#0000FF" there is sent as 0xFF0000.
constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

// One record the page sent, tagged with the beat that caused it. The defaulted equality lets a
// whole run be compared as one vector, so a missing, extra or late record fails as surely as a
// wrong one.
struct Send {
  int beat;  // 0: the load
  int mode;
  uint32_t color;
  bool operator==(const Send&) const = default;
};

// Lets a failed comparison print readable records. The colour is switched to hex and the stream
// put back to decimal, or the beats and modes of the records after it would print in hex too.
std::ostream& operator<<(std::ostream& out, const Send& s) {
  return out << "{beat " << s.beat << ", mode " << s.mode << ", colour " << std::hex << s.color
             << std::dec << "}";
}

// Leaves exactly the picked colour slots checked. Picks are indexes from 0 to 7 and aren't
// range-checked; an empty list unchecks all eight.
void checkOnly(AgeingPattern& a, const std::vector<int>& picked) {
  PatternColor* all[8] = {&a.FirstColor, &a.SecondColor, &a.ThirdColor,   &a.FourthColor,
                          &a.FifthColor, &a.SixthColor,  &a.SeventhColor, &a.EighthColor};
  for (PatternColor* slot : all) slot->IsChecked = false;
  for (int slot : picked) all[slot]->IsChecked = true;
}

TEST_F(AgeingPage, TheCycleSendsOnlyWhenWhatIsShownChanges) {
  // The times are counted in beats, and beats is how many are played after the load. The two flags
  // say which timers must run once the page is loaded.
  struct Case {
    const char* name;
    bool showColor, showGrid;
    std::vector<int> colours;
    int colourTime, gridTime, beats;
    std::vector<Send> sends;
    bool beatRuns, shakeRuns;
  };
  // In the first case the grid (mode 1) holds for beats 0 to 9, then red, green and blue (mode 2)
  // take 5 beats each from 10, 15 and 20, and the grid is back at 25. Times of 0 and -3 act like
  // 1: grid at 0, red at 1, green at 2, grid again at 3.
  const std::vector<Case> cases = {
      {"both halves, three colours, 5 s each, grid 10 s",
       true,
       true,
       {0, 1, 2},
       5,
       10,
       36,
       {{0, 1, kRed}, {10, 2, kRed}, {15, 2, kGreen}, {20, 2, kBlue}, {25, 1, kRed}, {35, 2, kRed}},
       true,
       true},
      {"colours only: they cycle without end",
       true,
       false,
       {1, 2},
       2,
       10,
       6,
       {{0, 2, kGreen}, {2, 2, kBlue}, {4, 2, kGreen}, {6, 2, kBlue}},
       true,
       false},
      {"grid only: the beat does not run", false, true, {0}, 5, 10, 0, {{0, 1, kRed}}, false, true},
      {"both off: one record of mode 0", false, false, {0}, 5, 10, 0, {{0, 0, kRed}}, false, false},
      {"colours on but none checked: black for its time",
       true,
       false,
       {},
       3,
       10,
       6,
       {{0, 2, 0}, {3, 2, 0}, {6, 2, 0}},
       true,
       false},
      {"times below 1: every beat moves on",
       true,
       true,
       {0, 1},
       0,
       -3,
       4,
       {{0, 1, kRed}, {1, 2, kRed}, {2, 2, kGreen}, {3, 1, kRed}, {4, 2, kRed}},
       true,
       true},
  };
  for (const Case& c : cases) {
    AgeingPattern& a = settings().AgeingPattern;
    a.ShowColor = c.showColor, a.ShowGrid = c.showGrid;
    a.ColorRetention = c.colourTime, a.GridRetention = c.gridTime;
    checkOnly(a, c.colours);
    // Drops what earlier cases recorded, so that beat 0 holds the load's records alone.
    library.clear();
    load();
    EXPECT_EQ(timer("beatTimer")->isActive(), c.beatRuns) << c.name;
    EXPECT_EQ(timer("shakeTimer")->isActive(), c.shakeRuns) << c.name;
    if (c.beatRuns) {
      EXPECT_EQ(timer("beatTimer")->interval(), 1000);
    }
    std::vector<Send> got;
    // Moves the records since the last call into got under the given beat. The log has to be
    // emptied each time, or a record would be counted again at every later beat.
    auto collect = [&](int beat) {
      for (const AgeingTestParams& r : sent<AgeingTestParams>("Mozrel_SetAgeingTest")) {
        got.push_back({beat, r.mode, r.color});
      }
      library.clear();
    };
    collect(0);
    for (int beat = 1; beat <= c.beats; ++beat) {
      // The beat is called by hand, so 36 beats don't take 36 seconds of waiting.
      page->onBeatTimerElapsed();
      collect(beat);
    }
    EXPECT_EQ(got, c.sends) << c.name;
    // Hiding the page must stop both timers, whichever of them the case had running.
    page->hide();
    EXPECT_FALSE(timer("beatTimer")->isActive());
    EXPECT_FALSE(timer("shakeTimer")->isActive());
  }
}

TEST_F(AgeingPage, TheShakeRunsTheOffsetOverGridDistancePositionsAndSendsOnlyInTheGrid) {
  // Distance 16 gives offsets 0 to 15: the 16th tick wraps to 0 and the 17th reads 1. Distance 1
  // has a single position, so the offset stays 0.
  for (const auto& [distance, expected] : std::vector<std::pair<int, std::vector<int>>>{
           {16, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1}}, {1, {0, 0, 0}}}) {
    settings().AgeingPattern.GridDistance = distance;
    load();
    // The load sends a record of its own; without this the list would not begin with the first
    // tick.
    library.clear();
    for (size_t i = 0; i < expected.size(); ++i) page->onShakeTimerElapsed();
    std::vector<int> offsets;
    for (const AgeingTestParams& r : sent<AgeingTestParams>("Mozrel_SetAgeingTest")) {
      offsets.push_back(r.lineOffset);
      EXPECT_EQ(r.gridDistance, distance);
    }
    EXPECT_EQ(offsets, expected) << distance;
    page->hide();
  }
  // In the colour phase the lines move on unseen.
  settings().AgeingPattern.ShowGrid = false;
  settings().AgeingPattern.GridDistance = 16;
  load();
  library.clear();
  // With the grid off the tick still moves the offset from 0 to 1, but sends nothing.
  page->onShakeTimerElapsed();
  EXPECT_TRUE(library.calls.empty());
  EXPECT_EQ(page->currentLineOffset(), 1);
}

TEST_F(AgeingPage, EverySendShowsTheWindowAndALineDirectionWaitsForTheNextOne) {
  load();
  ASSERT_EQ(library.names(),
            (std::vector<std::string>{"Mozrel_SetAgeingTest", "Mozrel_ShowWindow"}));
  EXPECT_EQ(library.calls[1].args, std::vector<int>{1});
  EXPECT_EQ(settings().SelectedType, kPatternAgeing);
  library.clear();
  // Both edits are stored at once yet send nothing; the next shake tick carries them. The
  // direction goes out as two opposite flags, so unchecking right gives rightOblique 0 and
  // leftOblique 1.
  widget<QCheckBox>("cbIsRightInclin")->click();
  widget<QSpinBox>("sbLineDistance")->setValue(32);
  EXPECT_TRUE(library.calls.empty());
  EXPECT_FALSE(settings().AgeingPattern.IsRightInclin);
  EXPECT_EQ(settings().AgeingPattern.GridDistance, 32);
  page->onShakeTimerElapsed();
  const AgeingTestParams r = sent<AgeingTestParams>("Mozrel_SetAgeingTest").at(0);
  EXPECT_EQ(r.rightOblique, 0);
  EXPECT_EQ(r.leftOblique, 1);
  EXPECT_EQ(r.gridDistance, 32);
  EXPECT_EQ(library.calls.back().name, "Mozrel_ShowWindow");
}

TEST_F(AgeingPage, ChangesOtherThanTheLinesRestartTheCycle) {
  load();
  // Moves the page away from its starting state, to offset 3 and the colour phase, so that the
  // restart below is visible in both.
  for (int i = 0; i < 3; ++i) page->onShakeTimerElapsed();
  for (int i = 0; i < 10; ++i) page->onBeatTimerElapsed();
  ASSERT_EQ(page->currentPhase(), AgeingPatternPage::Colour);
  library.clear();
  widget<QSpinBox>("sbColorTime")->setValue(7);
  EXPECT_EQ(settings().AgeingPattern.ColorRetention, 7);
  EXPECT_EQ(page->currentPhase(), AgeingPatternPage::Grid);
  EXPECT_EQ(page->currentLineOffset(), 0);
  const auto records = sent<AgeingTestParams>("Mozrel_SetAgeingTest");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].mode, 1);
  EXPECT_EQ(records[0].lineOffset, 0);
  // This click turns the grid off, so the restarted cycle begins in the colour phase and the shake
  // has nothing to move.
  widget<QCheckBox>("cbShowGirds")->click();
  EXPECT_EQ(page->currentPhase(), AgeingPatternPage::Colour);
  EXPECT_FALSE(timer("shakeTimer")->isActive());
}

TEST_F(AgeingPage, TheShakeSpeedIsBoundedWrittenBackAndTruncated) {
  struct Case {
    double stored, bounded;
    int interval;
  };
  // The speed is held between 1 and 20 and the interval is 1000 / speed in whole milliseconds:
  // 1000 / 7 = 142.86 becomes 142. The bounded value also replaces the stored one, so 50 reads
  // back as 20.
  for (const Case& c : std::vector<Case>{{0, 1, 1000}, {50, 20, 50}, {3, 3, 333}, {7, 7, 142}}) {
    settings().AgeingPattern.GridSpeed = c.stored;
    load();
    EXPECT_EQ(settings().AgeingPattern.GridSpeed, c.bounded) << c.stored;
    EXPECT_EQ(widget<QSlider>("horizontalSlider")->value(), int(c.bounded)) << c.stored;
    EXPECT_EQ(timer("shakeTimer")->interval(), c.interval) << c.stored;
    page->hide();
  }
  // The last case left speed 7, so moving the slider to 20 must take the interval from 142 to 50
  // without another load.
  load();
  widget<QSlider>("horizontalSlider")->setValue(20);
  EXPECT_EQ(settings().AgeingPattern.GridSpeed, 20.0);
  EXPECT_EQ(timer("shakeTimer")->interval(), 50);
}

TEST_F(AgeingPage, APickedBlueIsStoredPaintedAndSentAndACancelRestartsTheCycle) {
  checkOnly(settings().AgeingPattern, {2});
  settings().AgeingPattern.ShowGrid = false;
  load();
  auto* button = widget<QPushButton>("pbThirdColor");
  EXPECT_EQ(button->styleSheet(), "background-color:#0000FF;");
  DialogAnswers answers;
  // Answers the dialog in place of a user. The cast is unchecked and relies on the colour button
  // opening a QColorDialog.
  answers.onExec([](QDialog& dialog) {
    auto& colors = static_cast<QColorDialog&>(dialog);
    EXPECT_TRUE(colors.testOption(QColorDialog::ShowAlphaChannel));
    colors.setCurrentColor(QColor(0, 0, 255));
    return int(QDialog::Accepted);
  });
  library.clear();
  button->click();
  // A picked colour is stored with its alpha first, as #AARRGGBB, unlike the six-digit text before
  // it. The record sent leaves the alpha out.
  EXPECT_EQ(settings().AgeingPattern.ThirdColor.Value, "#ff0000ff");
  EXPECT_EQ(button->styleSheet(), "background-color:#ff0000ff;");
  auto records = sent<AgeingTestParams>("Mozrel_SetAgeingTest");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].color, kBlue);

  // A cancel keeps the stored colour but still restarts the cycle, hence exactly one new record;
  // its mode is 2 because the grid is off.
  answers.onExec([](QDialog&) { return int(QDialog::Rejected); });
  page->onBeatTimerElapsed();
  library.clear();
  widget<QPushButton>("pbFirstColor")->click();
  EXPECT_EQ(settings().AgeingPattern.FirstColor.Value, "#FF0000");
  records = sent<AgeingTestParams>("Mozrel_SetAgeingTest");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].mode, 2);
  EXPECT_TRUE(timer("beatTimer")->isActive());
}

}  // namespace
