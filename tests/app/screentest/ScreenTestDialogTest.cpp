// The screen-test dialog against the recording backend: its form, the calls
// it makes on the pattern window when it is built, opened and closed, the
// loop from a user's drag through the boxes back to the window, and the
// bounds it keeps on the stored geometry.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

#include "app/corelink/RyxCoreAPI.h"
#include "app/jobs/DeviceGate.h"
#include "app/settings/PatternSettings.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/QelMessageBox.h"
#include "screentest/PatternPage.h"
#include "screentest/ScreenTestDialog.h"
#include "tests/support/RecordingPatternLibrary.h"
#include "tests/support/WidgetTestHelpers.h"
#include "tests/support/emulator/EmulatedController.h"

namespace {

using Names = std::vector<std::string>;

// Indexed by pattern code, in the same order as the stack's pages, so that one index names a radio
// button and its page together.
const char* const kRadios[5] = {"grayPatternRadio", "gridPatternRadio", "vittaPatternRadio",
                                "blurPatternRadio", "ageingPatternRadio"};

// Gives each test default pattern settings and a library that records the calls made on the
// pattern window. The settings are one object for the whole process, and the dialog both reads and
// writes them, so they are put back after every test.
class ScreenTestDialogTest : public ::testing::Test {
 protected:
  // Runs before the test body, so a test that needs other stored values sets them first and builds
  // its dialog afterwards.
  void SetUp() override { PatternSettings::instance() = PatternSettings(); }
  void TearDown() override {
    // By now the dialogs that live in the test body have gone, so none of them can write to the
    // settings after they are put back.
    PatternSettings::instance() = saved;
    // A hook may capture locals of its test by reference, as the one for a failed window does, and
    // must not outlive them.
    QelMessageBox::setAnswerHook(nullptr);
  }

  // The name is the widget's object name in the form, so these tests also hold the form to its
  // names.
  template <typename W>
  static W* find(QWidget& dialog, const char* name) {
    return namedChild<W>(dialog, name);
  }
  // The first window the library holds, which is the dialog's own as long as a test builds just
  // one. A window must exist: after a failed creation there may be no first entry to read.
  MozrelHandle handle() const { return library.windows.begin()->first; }
  // The calls since the last clear, each as its name and its arguments.
  std::vector<std::pair<std::string, std::vector<int>>> callsWithArgs() const {
    // Leaves out the handle, the callback and the user data, so that a whole sequence can be
    // compared with a list written out in the test.
    std::vector<std::pair<std::string, std::vector<int>>> out;
    for (const PatternCall& call : library.calls) out.emplace_back(call.name, call.args);
    return out;
  }

  // Copied while the fixture is constructed, which is before SetUp replaces the settings with the
  // defaults.
  PatternSettings saved = PatternSettings::instance();
  // A member outlives the locals of the test body, so the calls a dialog makes while it is
  // destroyed still find the library.
  RecordingPatternLibrary library;
};

TEST_F(ScreenTestDialogTest, TheFormHasItsNamesTextsAndRangesAndTheGridPageFirst) {
  ScreenTestDialog dialog;
  EXPECT_EQ(dialog.objectName(), "ScreenTestDialogClass");
  EXPECT_EQ(dialog.windowTitle(), "ScreenTestDialog");
  EXPECT_EQ(find<DialogTitleBar>(dialog, "winTitleBar")->title(), "Screen Test");
  EXPECT_TRUE(dialog.testAttribute(Qt::WA_TranslucentBackground));
  // Without the attribute, closing this dialog does not count towards Qt's rule of ending the
  // program with its last window.
  EXPECT_FALSE(dialog.testAttribute(Qt::WA_QuitOnClose));
  EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(dialog.windowModality(), Qt::NonModal);
  // The labels end in a full-width colon, which takes several bytes in UTF-8, so the expected text
  // is decoded explicitly.
  const std::vector<std::pair<const char*, const char*>> labels = {{"lLocationX", "X："},
                                                                   {"lLocationY", "Y："},
                                                                   {"lSizeWidth", "Width："},
                                                                   {"lSizeHeight", "Height："}};
  for (const auto& [name, text] : labels) {
    EXPECT_EQ(find<QLabel>(dialog, name)->text(), QString::fromUtf8(text)) << name;
  }
  for (const char* name : {"sbLocationX", "sbLocationY", "sbSizeWidth", "sbSizeHeight"}) {
    auto* box = find<QSpinBox>(dialog, name);
    EXPECT_EQ(box->minimum(), 0) << name;
    // The same 0 to 8192 is the range to which the stored geometry is bounded when the dialog is
    // built and opened.
    EXPECT_EQ(box->maximum(), 8192) << name;
    EXPECT_EQ(box->singleStep(), 1) << name;
  }
  const std::vector<std::pair<const char*, const char*>> boxes = {
      {"cbTopWindow", "Top Most"}, {"cbHideWindow", "Hide View"}, {"cbScreenShot", "Screen Shot"}};
  for (const auto& [name, text] : boxes) EXPECT_EQ(find<QCheckBox>(dialog, name)->text(), text);
  const char* const radioTexts[5] = {"Gray", "Grid", "Streaks", "Lattice", "Aging"};
  const char* const pageNames[5] = {"pageGrayPattern", "pageGridPattern", "pageVittaPattern",
                                    "pageBlurPattern", "pageAgeingPattern"};
  auto* stack = find<QStackedWidget>(dialog, "patternPageFrame");
  ASSERT_EQ(stack->count(), 5);
  for (int code = 0; code < 5; ++code) {
    auto* radio = find<QRadioButton>(dialog, kRadios[code]);
    EXPECT_EQ(radio->text(), radioTexts[code]);
    // No button is checked on a form that has not been opened, although the grid page is already
    // the current one. Opening the dialog is what checks the button of the shown page.
    EXPECT_FALSE(radio->isChecked());
    EXPECT_EQ(stack->widget(code)->objectName(), pageNames[code]);
    // The position in the stack must equal the page's own code, because the tests here, like the
    // settings, use the code as the page's index.
    EXPECT_EQ(static_cast<PatternPage*>(stack->widget(code))->patternCode(), code);
  }
  EXPECT_EQ(stack->currentIndex(), kPatternGrid);
}

TEST_F(ScreenTestDialogTest, ScreenShotIsOfferedInEdition4Only) {
  ScreenTestDialog edition2(nullptr, 2);
  ScreenTestDialog edition4(nullptr, 4);
  // The dialogs are never shown, so isVisible would be false for both. isHidden tells whether the
  // box itself was hidden explicitly.
  EXPECT_TRUE(find<QCheckBox>(edition2, "cbScreenShot")->isHidden());
  EXPECT_FALSE(find<QCheckBox>(edition4, "cbScreenShot")->isHidden());
}

TEST_F(ScreenTestDialogTest, ScreenShotCommandBytes) {
  using Bytes = std::array<uint8_t, 16>;
  // The first byte is 0x0E for on and 0x0F for off. Then x, y, width and height follow in two
  // bytes each, low byte first, and zeros fill up the 16 bytes: 1920 is 0x0780 and gives 0x80,
  // 0x07, while 256 is 0x0100 and gives 0, 1.
  EXPECT_EQ(ScreenTestDialog::screenShotCommand(true, 1920, 2, 256, 64),
            (Bytes{0x0E, 0x80, 0x07, 2, 0, 0, 1, 64, 0, 0, 0, 0, 0, 0, 0, 0}));
  // Each number has a high byte or a low byte that would show a swapped order: 8192 is 0x2000 and
  // gives 0, 0x20, and 300 is 0x012C and gives 0x2C, 1.
  EXPECT_EQ(ScreenTestDialog::screenShotCommand(false, 0, 8192, 1, 300),
            (Bytes{0x0F, 0, 0, 0, 0x20, 1, 0, 0x2C, 1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ScreenTestDialogTest, ScreenShotGoesThroughTheCoreToTheSendingCardUnlessAJobRuns) {
  RyxCoreAPI& api = RyxCoreAPI::instance();
  emu::EmulatedController device;
  TransferCallback savedCallback = nullptr;
  void* savedUser = nullptr;
  uint8_t savedMode = 0;
  // The core is shared by the whole process, so its present callback is read out before the
  // emulated device takes its place.
  Vantor_GetConfCallback(api.handle(), &savedCallback, &savedUser, &savedMode);
  api.setConfCallback(&emu::EmulatedController::Transfer, &device, 0);
  // Declared after the device and therefore destroyed before it, also when an ASSERT leaves the
  // test early. The core never keeps a pointer to a device that has gone.
  const struct Restore {
    RyxCoreAPI& api;
    TransferCallback callback;
    void* user;
    uint8_t mode;
    ~Restore() { api.setConfCallback(callback, user, mode); }
  } restore{api, savedCallback, savedUser, savedMode};

  ScreenTestDialog dialog(nullptr, 4);
  dialog.show();
  // Set after the dialog is shown, because the boxes of a dialog that is not open do not reach the
  // settings.
  find<QSpinBox>(dialog, "sbLocationX")->setValue(1920);
  find<QSpinBox>(dialog, "sbLocationY")->setValue(2);
  find<QSpinBox>(dialog, "sbSizeWidth")->setValue(256);
  find<QSpinBox>(dialog, "sbSizeHeight")->setValue(64);
  auto* shot = find<QCheckBox>(dialog, "cbScreenShot");
  shot->setChecked(true);
  shot->setChecked(false);
  // One frame for checking and one for unchecking. The emulated device was already connected when
  // the four boxes were set, so the count also shows that moving the window sends nothing to the
  // card.
  ASSERT_EQ(device.log().size(), 2u);
  for (const emu::LoggedFrame& logged : device.log()) {
    EXPECT_EQ(logged.frame.objectByte, 0x08);  // the SoC sending card
    EXPECT_EQ(logged.frame.command, 0x70);
  }
  // The geometry of both frames: 1920, 2, 256 and 64 with the low byte first, then seven zeros.
  // Only the byte in front of it differs between on and off.
  const std::vector<uint8_t> geometry = {0x80, 0x07, 2, 0, 0, 1, 64, 0, 0, 0, 0, 0, 0, 0, 0};
  std::vector<uint8_t> on{0x0E}, off{0x0F};
  on.insert(on.end(), geometry.begin(), geometry.end());
  off.insert(off.end(), geometry.begin(), geometry.end());
  EXPECT_EQ(device.log()[0].frame.fields, on);
  EXPECT_EQ(device.log()[1].frame.fields, off);

  // A device job holds the gate: the box changes, nothing goes to the card.
  ASSERT_TRUE(DeviceGate::instance().tryAcquire());
  // The box was left unchecked above, so this is a real change, and only the held gate keeps the
  // frame back.
  shot->setChecked(true);
  // The gate is shared by the process, so it is released before the check on the log and is not
  // left held for later tests.
  DeviceGate::instance().release();
  EXPECT_EQ(device.log().size(), 2u);
}

TEST_F(ScreenTestDialogTest, BuildingCreatesTheWindowFromTheSettingsAndHidesIt) {
  PatternSettings& s = PatternSettings::instance();
  s.X = 10, s.Y = 20, s.Width = 300, s.Height = 40;
  ScreenTestDialog dialog;
  ASSERT_EQ(library.names(), (Names{"Mozrel_Create", "Mozrel_ShowWindow"}));
  // The four geometry values follow the leading 0 in the order x, y, width, height, and they come
  // from the settings made before the dialog was built.
  EXPECT_EQ(library.calls[0].args, (std::vector<int>{0, 10, 20, 300, 40}));
  // The dialog hands itself over as the user data, which is what lets a plain callback find the
  // dialog it belongs to.
  EXPECT_EQ(library.calls[0].userData, &dialog);
  EXPECT_NE(library.calls[0].callback, nullptr);
  // ShowWindow with 0 hides: the window exists from the start but stays out of sight until the
  // dialog is opened.
  EXPECT_EQ(library.calls[1].args, std::vector<int>{0});
}

TEST_F(ScreenTestDialogTest, OpeningPlacesAndShowsTheWindowThenTheGridPage) {
  PatternSettings& s = PatternSettings::instance();
  s.X = 5, s.Y = 6, s.Width = 320, s.Height = 48, s.TopMost = true;
  ScreenTestDialog dialog;
  // Drops the creation and the first hiding, so the list below holds the calls of the opening
  // alone.
  library.clear();
  dialog.show();
  using Call = std::pair<std::string, std::vector<int>>;
  // The grid page is shown before the dialog gets its own show event: it
  // draws (and shows the window) first.
  EXPECT_EQ(callsWithArgs(), (std::vector<Call>{{"Mozrel_SetGridLine", {}},
                                                {"Mozrel_ShowWindow", {1}},
                                                {"Mozrel_ShowWindow", {1}},
                                                {"Mozrel_EnMouseDragWin", {1}},
                                                {"Mozrel_EnMouseSizeWin", {1}},
                                                {"Mozrel_MoveWindowX", {5}},
                                                {"Mozrel_MoveWindowY", {6}},
                                                {"Mozrel_SizeWindowW", {320}},
                                                {"Mozrel_SizeWindowH", {48}},
                                                {"Mozrel_Topmost", {1}},
                                                {"Mozrel_ShowWindow", {1}}}));
  // The boxes take the stored values without reacting to them: the exact list above has a single
  // move or size call for each value and no further drawing of the grid.
  EXPECT_EQ(find<QSpinBox>(dialog, "sbLocationX")->value(), 5);
  EXPECT_EQ(find<QSpinBox>(dialog, "sbSizeHeight")->value(), 48);
  EXPECT_TRUE(find<QCheckBox>(dialog, "cbTopWindow")->isChecked());
  EXPECT_TRUE(find<QRadioButton>(dialog, "gridPatternRadio")->isChecked());
  EXPECT_EQ(find<QStackedWidget>(dialog, "patternPageFrame")->currentIndex(), kPatternGrid);
  EXPECT_EQ(s.SelectedType, kPatternGrid);

  library.clear();
  dialog.close();
  // Closing only hides the window. It is not destroyed, so the same one can be shown at the next
  // opening.
  EXPECT_EQ(callsWithArgs(), (std::vector<Call>{{"Mozrel_ShowWindow", {0}}}));
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ScreenTestDialogTest, ReopeningShowsThePageLeftOpenAndPutsTheWindowBack) {
  ScreenTestDialog dialog;
  dialog.show();
  find<QRadioButton>(dialog, "vittaPatternRadio")->click();
  auto* stack = find<QStackedWidget>(dialog, "patternPageFrame");
  EXPECT_EQ(stack->currentIndex(), kPatternVitta);
  EXPECT_EQ(PatternSettings::instance().SelectedType, kPatternVitta);
  // The stored x was 0 by default, so the 70 expected after reopening can only come from this edit
  // having reached the settings.
  find<QSpinBox>(dialog, "sbLocationX")->setValue(70);
  dialog.close();
  // Forgets the move that the edit itself caused, so the single move counted below belongs to the
  // reopening.
  library.clear();

  dialog.show();
  // The first opening showed the grid page. A dialog used again keeps the page it was closed with
  // and does not go back to the grid.
  EXPECT_EQ(stack->currentIndex(), kPatternVitta);
  EXPECT_TRUE(find<QRadioButton>(dialog, "vittaPatternRadio")->isChecked());
  ASSERT_EQ(library.callsNamed("Mozrel_MoveWindowX").size(), 1u);
  EXPECT_EQ(library.callsNamed("Mozrel_MoveWindowX")[0].args, std::vector<int>{70});
}

TEST_F(ScreenTestDialogTest, TheUsersDragSetsBoxesSettingsAndWindowAndRefreshesTheShownPage) {
  ScreenTestDialog dialog;
  dialog.show();
  auto* stack = find<QStackedWidget>(dialog, "patternPageFrame");
  // One spy on the page that is shown and one on a hidden page, to tell a refresh of the current
  // page from one sent to all of them.
  QSignalSpy shownRefresh(stack->widget(kPatternGrid), SIGNAL(refresh()));
  QSignalSpy hiddenRefresh(stack->widget(kPatternGray), SIGNAL(refresh()));
  library.clear();

  // From the defaults 0, 0, 256 x 64: x, y and the height change.
  library.userMoves(handle(), 100, 50, 256, 80);
  // The values reported for the window go into the boxes, and from there each changed box updates
  // its setting and the window. The width stays 256, so its box does not change and no width call
  // appears.
  EXPECT_EQ(find<QSpinBox>(dialog, "sbLocationX")->value(), 100);
  EXPECT_EQ(find<QSpinBox>(dialog, "sbLocationY")->value(), 50);
  EXPECT_EQ(find<QSpinBox>(dialog, "sbSizeHeight")->value(), 80);
  const PatternSettings& s = PatternSettings::instance();
  EXPECT_EQ(QRect(s.X, s.Y, s.Width, s.Height), QRect(100, 50, 256, 80));
  // Each change moves the window once and the grid page draws again.
  EXPECT_EQ(library.names(),
            (Names{"Mozrel_MoveWindowX", "Mozrel_SetGridLine", "Mozrel_ShowWindow",
                   "Mozrel_MoveWindowY", "Mozrel_SetGridLine", "Mozrel_ShowWindow",
                   "Mozrel_SizeWindowH", "Mozrel_SetGridLine", "Mozrel_ShowWindow"}));
  // Three boxes changed, and each of them refreshes the shown page once, which makes the nine
  // calls above three groups of three.
  EXPECT_EQ(shownRefresh.count(), 3);
  EXPECT_EQ(hiddenRefresh.count(), 0);

  // A negative x stops at 0.
  library.clear();
  library.userMoves(handle(), -20, 50, 256, 80);
  // The reported -20 is bounded by the box, which goes from 100 to 0. The other three values are
  // the ones the boxes already hold, so only x reacts.
  EXPECT_EQ(find<QSpinBox>(dialog, "sbLocationX")->value(), 0);
  ASSERT_EQ(library.names(),
            (Names{"Mozrel_MoveWindowX", "Mozrel_SetGridLine", "Mozrel_ShowWindow"}));
  // The bounded value also goes back to the window, so a window dragged past the edge is moved to
  // where the box says it is.
  EXPECT_EQ(library.calls[0].args, std::vector<int>{0});
}

TEST_F(ScreenTestDialogTest, SwitchingPagesUnloadsTheOldAndDrawsTheNewWithTheWindowsSize) {
  ScreenTestDialog dialog;
  dialog.show();
  auto* stack = find<QStackedWidget>(dialog, "patternPageFrame");
  QSignalSpy gridUnloaded(stack->widget(kPatternGrid), SIGNAL(unloaded()));
  library.clear();
  find<QRadioButton>(dialog, "grayPatternRadio")->click();
  EXPECT_EQ(gridUnloaded.count(), 1);
  EXPECT_EQ(PatternSettings::instance().SelectedType, kPatternGray);
  // The gray page asks the window for its size before it draws. Unlike the grid page, it does not
  // show the window itself.
  EXPECT_EQ(library.names(),
            (Names{"Mozrel_GetWindowW", "Mozrel_GetWindowH", "Mozrel_SetMonochrome"}));
  // The record belongs to the last call, which the list above requires to be the drawing one.
  const auto mono = library.calls.back().record<MonochromeParams>();
  EXPECT_EQ(QSize(mono.width, mono.height), QSize(256, 64));

  // The gray page draws again with the new size; the grid page, hidden,
  // draws nothing.
  library.clear();
  // The window must be resized before the page is refreshed, because the page reads its size from
  // the window. In the other order it would still draw with 256.
  find<QSpinBox>(dialog, "sbSizeWidth")->setValue(640);
  EXPECT_EQ(library.names(), (Names{"Mozrel_SizeWindowW", "Mozrel_GetWindowW", "Mozrel_GetWindowH",
                                    "Mozrel_SetMonochrome"}));
  EXPECT_EQ(library.calls.back().record<MonochromeParams>().width, 640);
  library.clear();
  // Raised directly on the grid page, which is no longer the current one: a hidden page ignores a
  // refresh even when it gets one.
  emit static_cast<PatternPage*>(stack->widget(kPatternGrid))->refresh();
  EXPECT_TRUE(library.calls.empty());
}

TEST_F(ScreenTestDialogTest, AStoredPageCodeOutside0To4StaysUntilOpeningShowsAPage) {
  PatternSettings::instance().SelectedType = 9;
  ScreenTestDialog dialog;
  // Building leaves the stored code as it is, unlike the geometry, which is bounded and written
  // back at that point.
  EXPECT_EQ(PatternSettings::instance().SelectedType, 9);
  // The current page loads before the dialog reads the code, so the page
  // the form starts with is the one shown and its code is stored.
  dialog.show();
  EXPECT_TRUE(find<QRadioButton>(dialog, "gridPatternRadio")->isChecked());
  EXPECT_EQ(PatternSettings::instance().SelectedType, kPatternGrid);
}

TEST_F(ScreenTestDialogTest, ATyped9000Gives8192) {
  ScreenTestDialog dialog;
  dialog.show();
  library.clear();
  // The box bounds the value before it reports the change, so the setting and the window both get
  // 8192 and never see 9000.
  find<QSpinBox>(dialog, "sbSizeWidth")->setValue(9000);
  EXPECT_EQ(PatternSettings::instance().Width, 8192);
  ASSERT_EQ(library.callsNamed("Mozrel_SizeWindowW").size(), 1u);
  // The resize comes first, ahead of the calls the shown page makes to draw again.
  EXPECT_EQ(library.calls[0].name, "Mozrel_SizeWindowW");
  EXPECT_EQ(library.calls[0].args, std::vector<int>{8192});
}

TEST_F(ScreenTestDialogTest, HideViewAtOpeningAndUncheckingIt) {
  // Set before the dialog is built, as a choice kept from an earlier run would be.
  PatternSettings::instance().IsHide = true;
  ScreenTestDialog dialog;
  library.clear();
  dialog.show();
  // Only the last call counts here. The grid page shows the window as it draws, so hiding has to
  // come after that to have an effect.
  EXPECT_EQ(library.calls.back().name, "Mozrel_ShowWindow");
  EXPECT_EQ(library.calls.back().args, std::vector<int>{0});
  auto* hide = find<QCheckBox>(dialog, "cbHideWindow");
  EXPECT_TRUE(hide->isChecked());
  library.clear();
  hide->click();
  EXPECT_FALSE(PatternSettings::instance().IsHide);
  // Unchecking shows the window again with a single call, and the page is not drawn anew.
  ASSERT_EQ(library.names(), Names{"Mozrel_ShowWindow"});
  EXPECT_EQ(library.calls[0].args, std::vector<int>{1});
}

TEST_F(ScreenTestDialogTest, ClickingTheCheckedRadioButtonChangesNothing) {
  ScreenTestDialog dialog;
  dialog.show();
  auto* page = find<QStackedWidget>(dialog, "patternPageFrame")->currentWidget();
  QSignalSpy unloaded(page, SIGNAL(unloaded()));
  library.clear();
  // Qt keeps a checked exclusive button checked on a click but still emits clicked, so a switch
  // made on that signal without a check would unload the page and draw it again.
  find<QRadioButton>(dialog, "gridPatternRadio")->click();
  EXPECT_TRUE(find<QRadioButton>(dialog, "gridPatternRadio")->isChecked());
  EXPECT_EQ(find<QStackedWidget>(dialog, "patternPageFrame")->currentWidget(), page);
  EXPECT_EQ(unloaded.count(), 0);
  EXPECT_TRUE(library.calls.empty());
}

// Closed or left with Escape (which hides the dialog without a close
// event), the dialog hides the pattern window and its boxes react no more;
// opened again, each box reacts once.
TEST_F(ScreenTestDialogTest, AClosedDialogReactsToNoBox) {
  using Call = std::pair<std::string, std::vector<int>>;
  // Both ways of leaving must end alike, so each round runs the same checks with a new dialog.
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "close");
    // SetUp runs once for the test and not for each round, and the first round leaves 40 in the
    // stored y.
    PatternSettings::instance().Y = 0;
    PatternSettings::instance().TopMost = false;
    ScreenTestDialog dialog;
    dialog.show();
    library.clear();
    if (escape) {
      QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
      dialog.close();
    }
    EXPECT_FALSE(dialog.isVisible());
    // Exactly one hiding in both rounds. A close brings a close event and a hide event, so hiding
    // the window in answer to each would count twice.
    EXPECT_EQ(callsWithArgs(), (std::vector<Call>{{"Mozrel_ShowWindow", {0}}}));
    library.clear();
    // The widgets of a hidden dialog still change and emit their signals. What is checked is that
    // nothing reaches the window or the settings.
    find<QSpinBox>(dialog, "sbLocationY")->setValue(33);
    find<QCheckBox>(dialog, "cbTopWindow")->click();
    EXPECT_TRUE(library.calls.empty());
    EXPECT_EQ(PatternSettings::instance().Y, 0);
    EXPECT_FALSE(PatternSettings::instance().TopMost);

    dialog.show();
    library.clear();
    find<QSpinBox>(dialog, "sbLocationY")->setValue(40);
    // A second reaction, as from connections added again at each opening, would show here as two
    // moves.
    EXPECT_EQ(library.callsNamed("Mozrel_MoveWindowY").size(), 1u);
    dialog.close();
  }
}

TEST_F(ScreenTestDialogTest, StoredGeometryIsBoundedToTheBoxesRangeAndWrittenBack) {
  PatternSettings& s = PatternSettings::instance();
  s.X = -5, s.Y = 9000, s.Width = 1000000, s.Height = 64;
  ScreenTestDialog dialog;
  // -5 is raised to 0, while 9000 and 1000000 are lowered to 8192. The height of 64 is in range
  // and passes unchanged.
  EXPECT_EQ(library.calls[0].args, (std::vector<int>{0, 0, 8192, 8192, 64}));
  EXPECT_EQ(QRect(s.X, s.Y, s.Width, s.Height), QRect(0, 8192, 8192, 64));

  // Edited again before the next opening.
  s.Width = -1;
  library.clear();
  // Opening bounds the settings once more, so a value changed after the dialog was built does not
  // reach the window as it is: -1 becomes 0.
  dialog.show();
  EXPECT_EQ(library.callsNamed("Mozrel_SizeWindowW")[0].args, std::vector<int>{0});
  EXPECT_EQ(s.Width, 0);
}

TEST_F(ScreenTestDialogTest, WithoutAWindowItWarnsOnceAndStillOpens) {
  // Must be set before the dialog is built, because the constructor is what creates the window.
  library.failCreate = true;
  std::vector<std::tuple<QString, QString, int>> shown;
  // The hook answers in place of a message box that would wait for a user, and keeps the title,
  // text and icon for the checks.
  QelMessageBox::setAnswerHook(
      [&](QWidget*, const QString& title, const QString& text, int, int icon) {
        shown.emplace_back(title, text, icon);
        return 1;
      });
  ScreenTestDialog dialog;
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], std::make_tuple(QString("Tips"),
                                      QString("The test pattern window could not be created!"),
                                      int(QelMessageBox::Warning)));
  library.clear();
  dialog.show();
  find<QSpinBox>(dialog, "sbLocationX")->setValue(40);
  dialog.close();
  // With no window, opening, editing and closing make no library call at all, and the shown page
  // does not draw either.
  EXPECT_TRUE(library.calls.empty());
  // The warning belongs to the building. Opening neither repeats it nor tries to create the window
  // again.
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ScreenTestDialogTest, DestroyingTheDialogDestroysItsWindow) {
  // On the heap, so that the dialog can be destroyed in the middle of the test and its calls
  // looked at afterwards.
  auto* dialog = new ScreenTestDialog;
  // Read while the window still exists, since deleting the dialog destroys it.
  const MozrelHandle window = handle();
  delete dialog;
  ASSERT_EQ(library.callsNamed("Mozrel_Destroy").size(), 1u);
  EXPECT_EQ(library.callsNamed("Mozrel_Destroy")[0].handle, window);
}

}  // namespace
