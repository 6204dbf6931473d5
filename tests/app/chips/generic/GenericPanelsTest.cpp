// The two generic driver-chip panels: every field to its record field and
// back, the refresh lists that follow gray level, mode and refresh times, the
// focus rule, the load that saves itself through the page, the load log
// line, language changes and a panel that is never bound.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLoggingCategory>
#include <QSpinBox>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/settings/AppSettings.h"
#include "chips/generic/GenericChips.h"
#include "chips/generic/GenericDescriptions.h"
#include "tests/app/FakeRevCardOps.h"
#include "tests/app/WindowLanguage.h"
#include "tests/app/chips/CategoryLogCapture.h"
#include "tests/support/WidgetTestHelpers.h"

namespace {

using Factory = std::function<std::unique_ptr<ChipPanel>()>;

const Factory kSingle = [] { return std::make_unique<CommonSingleDisplay>(); };
const Factory kDouble = [] { return std::make_unique<CommonDoubleDisplay>(); };

// Every scalar a driver-chip panel may edit, by name.
std::map<std::string, int> scalars(const StructDispParam& d) {
  // Keyed by name so that a test can change one entry and compare the whole map, which also
  // catches a save that touched a neighbouring field. Narrow fields are widened to int, so they
  // print as numbers.
  return {{"uDclk", d.uDclk},
          {"uPhaseDCLK", d.uPhaseDCLK},
          {"uGclk", d.uGclk},
          {"nLineBlankLen", d.nLineBlankLen},
          {"nCrTime", d.nCrTime},
          {"nLightEndTime", d.nLightEndTime},
          {"nGray", d.nGray},
          {"uMode", d.uMode},
          {"ufresh_num", d.ufresh_num},
          {"uSubframe_num", d.uSubframe_num},
          {"uGrayOffset", d.uGrayOffset}};
}

class GenericPanels : public ::testing::Test {
 protected:
  // Also called by hand at the top of several table loops, to give each row the same record again.
  // It must therefore set absolute values and never build on what is there.
  void SetUp() override {
    // Every scalar and register word non-zero, and values both panels show.
    StructDispParam& d = disp();
    d.uDclk = 3;
    d.uPhaseDCLK = 5;
    d.uGclk = 7;
    d.nLineBlankLen = 40;
    d.nCrTime = 9;
    d.nLightEndTime = 11;
    d.nGray = 8192;
    d.uMode = 1;
    d.ufresh_num = 2;
    d.uSubframe_num = 16;
    d.uGrayOffset = 6;
    // Each colour has its own base and stride, so a word saved to the wrong colour or index shows
    // up. The values lie above 0xFFFF, so a cut to 16 bits would show as well.
    for (int n = 0; n < 64; ++n) {
      d.tbl_DriverRegRed[n] = 0x10000 + 3 * n + 1;
      d.tbl_DriverRegGreen[n] = 0x20000 + 5 * n + 2;
      d.tbl_DriverRegBlue[n] = 0x30000 + 7 * n + 3;
    }
  }

  // Returns a reference to the live record, so tests prepare and inspect the very data the panels
  // load and save.
  StructDispParam& disp() { return *service.dispParam(); }

  // The page's step for a panel's paramChanged: save it, then refresh it.
  void wirePage(ChipPanel& panel) {
    // The panel is also the context object, so the connection ends with the panel and the captured
    // reference can't be used after it.
    QObject::connect(&panel, &ChipPanel::paramChanged, &panel, [this, &panel] {
      ++pageSteps;
      panel.saveParam();
      panel.updateDerivedValues();
    });
  }

  static QComboBox* combo(QWidget& panel, const char* name) {
    auto* box = panel.findChild<QComboBox*>(QLatin1String(name));
    EXPECT_NE(box, nullptr) << name;
    return box;
  }
  static QSpinBox* spin(QWidget& panel, const char* name) {
    auto* box = panel.findChild<QSpinBox*>(QLatin1String(name));
    EXPECT_NE(box, nullptr) << name;
    return box;
  }
  static QStringList items(QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
  }
  // The expected rate texts for a number of refresh times. Item k - 1 stands for multiple k: with
  // 16 times the list runs from 960 to 32 * 16 * 60 = 30720.
  static QStringList rates(int times) {
    QStringList texts;
    for (int k = 1; k <= 32; ++k) texts << QString::number(k * times * 60);
    return texts;
  }

  FakeRevCardOps ops;
  ReceiverConfigService service{RyxCoreAPI::instance(), ops};
  int pageSteps = 0;
};

struct FieldCase {
  const char* panel;
  Factory make;
  const char* widget;
  // A combo box is set by text when it has one, else by index; a spin box
  // by value.
  const char* text;
  // Ignored when text is set; those rows carry 0 here.
  int indexOrValue;
  const char* field;
  int expected;
};

TEST_F(GenericPanels, EachFieldReachesItsRecordFieldAloneAndLoadsBack) {
  // What gets saved depends on the field. The DCLK boxes and the mode save their index, gray level
  // and refresh times save the number in the text, and the rate box saves its index plus one, so
  // index 4 becomes multiple 5.
  const FieldCase cases[] = {
      {"single", kSingle, "cbbDCLKRate", nullptr, 20, "uDclk", 20},
      {"single", kSingle, "cbbDCLKPhase", nullptr, 9, "uPhaseDCLK", 9},
      {"single", kSingle, "cbbPriorityMode", nullptr, 2, "uMode", 2},
      {"single", kSingle, "cbbGrayLevel", "65536", 0, "nGray", 65536},
      {"single", kSingle, "cppRefreshRate", "32", 0, "uSubframe_num", 32},
      {"single", kSingle, "cbbDispFrameRate", nullptr, 4, "ufresh_num", 5},
      {"single", kSingle, "sbLineBlank", nullptr, 200, "nLineBlankLen", 200},
      {"single", kSingle, "sbLineBreakTime", nullptr, 77, "nCrTime", 77},
      {"single", kSingle, "sbLightEnd", nullptr, 99, "nLightEndTime", 99},
      {"single", kSingle, "sbGrayOffset", nullptr, 31, "uGrayOffset", 31},
      {"double", kDouble, "cbbDCLKRate", nullptr, 30, "uDclk", 30},
      {"double", kDouble, "cbbDCLKPhase", nullptr, 15, "uPhaseDCLK", 15},
      {"double", kDouble, "cbbGrayLevel", "32768", 0, "nGray", 32768},
      {"double", kDouble, "cppRefreshRate", "128", 0, "uSubframe_num", 128},
      {"double", kDouble, "cbbDispFrameRate", nullptr, 31, "ufresh_num", 32},
      {"double", kDouble, "sbLineBlank", nullptr, 3, "nLineBlankLen", 3},
      {"double", kDouble, "sbLineBreakTime", nullptr, 255, "nCrTime", 255},
      {"double", kDouble, "sbLightEnd", nullptr, 2, "nLightEndTime", 2},
      {"double", kDouble, "sbGrayOffset", nullptr, 17, "uGrayOffset", 17},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(std::string(c.panel) + " " + c.widget);
    SetUp();
    std::unique_ptr<ChipPanel> panel = c.make();
    panel->setService(&service);
    // A first save settles whatever loading and saving alone would change, so the snapshot below
    // differs from the later record only through the edited widget.
    panel->saveParam();
    const StructDispParam before = disp();

    // Null when the name belongs to a spin box, since findChild also matches the type. That null
    // picks the spin box branch here and in the check after reloading.
    auto* box = panel->findChild<QComboBox*>(QLatin1String(c.widget));
    if (box && c.text)
      box->setCurrentIndex(box->findText(QLatin1String(c.text)));
    else if (box)
      box->setCurrentIndex(c.indexOrValue);
    else
      spin(*panel, c.widget)->setValue(c.indexOrValue);
    // The page isn't wired in this test, so the change reaches the record only through this call.
    panel->saveParam();

    std::map<std::string, int> expected = scalars(before);
    expected[c.field] = c.expected;
    EXPECT_EQ(scalars(disp()), expected);
    for (int n = 0; n < 64; ++n) {
      EXPECT_EQ(disp().tbl_DriverRegRed[n], before.tbl_DriverRegRed[n]) << n;
      EXPECT_EQ(disp().tbl_DriverRegGreen[n], before.tbl_DriverRegGreen[n]) << n;
      EXPECT_EQ(disp().tbl_DriverRegBlue[n], before.tbl_DriverRegBlue[n]) << n;
    }

    // A second panel is loaded from the same record while the first still lives, so its box can be
    // compared with the one that was edited.
    std::unique_ptr<ChipPanel> fresh = c.make();
    fresh->setService(&service);
    if (box) {
      QComboBox* shown = combo(*fresh, c.widget);
      EXPECT_EQ(shown->currentIndex(), box->currentIndex());
      EXPECT_EQ(shown->currentText(), box->currentText());
    } else {
      EXPECT_EQ(spin(*fresh, c.widget)->value(), c.indexOrValue);
    }
  }
}

// The test never calls saveParam itself. A corrected value can reach the record only because the
// load emits paramChanged and the wired page answers with a save.
TEST_F(GenericPanels, ALoadShowsWhatTheRecordHoldsAndThePageSavesItAtOnce) {
  struct Case {
    const char* what;
    Factory make;
    std::function<void(StructDispParam&)> store;
    const char* widget;
    const char* shown;  // nullptr: no current item
    const char* field;
    int saved;
  };
  // An unlisted gray level or number of refresh times falls back to another item. DCLK is
  // different: its list ends at index 30, so 31 leaves the box without a current item, and the -1
  // ends up in the record as 255. The rates follow from the 16 refresh times SetUp stores: 1 * 16
  // * 60 = 960.
  const Case cases[] = {
      {"single, gray level not listed", kSingle, [](StructDispParam& d) { d.nGray = 3000; },
       "cbbGrayLevel", "1024", "nGray", 1024},
      {"single, refresh times not offered", kSingle,
       [](StructDispParam& d) { d.uSubframe_num = 5; }, "cppRefreshRate", "1", "uSubframe_num", 1},
      // A refresh multiple past either end of the list shows and saves the
      // nearest one the bit timing can work with, never 0.
      {"single, refresh multiple 0", kSingle, [](StructDispParam& d) { d.ufresh_num = 0; },
       "cbbDispFrameRate", "960", "ufresh_num", 1},
      {"single, refresh multiple 33", kSingle, [](StructDispParam& d) { d.ufresh_num = 33; },
       "cbbDispFrameRate", "30720", "ufresh_num", 32},
      {"single, DCLK index past the list", kSingle, [](StructDispParam& d) { d.uDclk = 31; },
       "cbbDCLKRate", nullptr, "uDclk", 255},
      {"double, gray level 1024", kDouble, [](StructDispParam& d) { d.nGray = 1024; },
       "cbbGrayLevel", "4096", "nGray", 4096},
      {"double, refresh times 2", kDouble, [](StructDispParam& d) { d.uSubframe_num = 2; },
       "cppRefreshRate", "16", "uSubframe_num", 16},
      {"double, refresh multiple 0", kDouble, [](StructDispParam& d) { d.ufresh_num = 0; },
       "cbbDispFrameRate", "960", "ufresh_num", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.store(disp());
    std::unique_ptr<ChipPanel> panel = c.make();
    // Must come before setService, because the load emits its signal during that call.
    wirePage(*panel);
    pageSteps = 0;
    panel->setService(&service);
    // Exactly one step: filling the boxes doesn't emit for each widget, and the save made in the
    // handler doesn't start another round.
    EXPECT_EQ(pageSteps, 1);
    QComboBox* box = combo(*panel, c.widget);
    if (c.shown)
      EXPECT_EQ(box->currentText(), QLatin1String(c.shown));
    else
      EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_EQ(scalars(disp())[c.field], c.saved);
  }
}

// Each stored value lies outside its box's range, and loading pulls it to the nearest end: 0 to 3,
// 300 to 255, -5 to 2 and 200 to 31. The wired page then writes the clamped numbers back.
TEST_F(GenericPanels, SpinBoxesClampWhatTheRecordHolds) {
  disp().nLineBlankLen = 0;
  disp().nCrTime = 300;
  disp().nLightEndTime = -5;
  disp().uGrayOffset = 200;
  CommonSingleDisplay panel;
  wirePage(panel);
  panel.setService(&service);
  EXPECT_EQ(disp().nLineBlankLen, 3);
  EXPECT_EQ(disp().nCrTime, 255);
  EXPECT_EQ(disp().nLightEndTime, 2);
  EXPECT_EQ(disp().uGrayOffset, 31);
}

// The page is left unwired, so the record keeps the stored gray level, even the unlisted 3000,
// while the list is built. Mode 2 gives short lists, and in mode 0 the last entry depends on the
// gray level: 24 for 3000 but 20 for 16384.
TEST_F(GenericPanels, RefreshTimesFollowTheRecordsGrayLevelAndMode) {
  struct Case {
    int gray;
    int mode;
    QStringList times;
  };
  const Case cases[] = {
      {1024, 2, {"4", "9", "12"}},
      {65536, 2, {"6", "13"}},
      {3000, 0, {"1", "2", "4", "8", "16", "24"}},
      {4096, 1, {"1", "2", "4", "8", "16", "32"}},
      {16384, 0, {"1", "2", "4", "8", "16", "20"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gray);
    disp().nGray = c.gray;
    disp().uMode = static_cast<uint8_t>(c.mode);
    CommonSingleDisplay panel;
    panel.setService(&service);
    EXPECT_EQ(items(combo(panel, "cppRefreshRate")), c.times);
  }
}

TEST_F(GenericPanels, ChoosingBrightnessFirstKeepsTheTimesWhereOfferedAndTheMultiple) {
  struct Case {
    int times;
    const char* kept;
  };
  // Brightness first offers 6, 8 and 12 at gray level 4096. The stored 2 isn't among them and
  // gives way to 6, while 8 is and stays.
  for (const Case& c : {Case{2, "6"}, Case{8, "8"}}) {
    SCOPED_TRACE(c.times);
    disp().nGray = 4096;
    disp().uMode = 0;
    disp().uSubframe_num = static_cast<uint8_t>(c.times);
    disp().ufresh_num = 3;
    CommonSingleDisplay panel;
    wirePage(panel);
    panel.setService(&service);
    pageSteps = 0;
    QComboBox* mode = combo(panel, "cbbPriorityMode");
    // The panel takes a change as the user's only while the widget has the focus, so without this
    // line the new index would count as set from code.
    focusOn(panel, mode);
    mode->setCurrentIndex(2);
    // One step although two further lists are rebuilt, so their own index changes must not reach
    // the page.
    EXPECT_EQ(pageSteps, 1);
    EXPECT_EQ(items(combo(panel, "cppRefreshRate")), (QStringList{"6", "8", "12"}));
    EXPECT_EQ(combo(panel, "cppRefreshRate")->currentText(), QLatin1String(c.kept));
    const int times = QString::fromLatin1(c.kept).toInt();
    EXPECT_EQ(items(combo(panel, "cbbDispFrameRate")), rates(times));
    // Multiple 3 sits at index 2. The multiple is kept and not the rate: with 6 refresh times the
    // item reads 3 * 6 * 60 = 1080, with 8 it reads 1440.
    EXPECT_EQ(combo(panel, "cbbDispFrameRate")->currentIndex(), 2);
    EXPECT_EQ(disp().uMode, 2);
    EXPECT_EQ(disp().uSubframe_num, times);
    EXPECT_EQ(disp().ufresh_num, 3);
  }
}

TEST_F(GenericPanels, ChangingTheRefreshTimesRebuildsTheRatesKeepingTheMultiple) {
  struct Case {
    Factory make;
    const char* times;
  };
  for (const Case& c : {Case{kSingle, "16"}, Case{kDouble, "128"}}) {
    SCOPED_TRACE(c.times);
    disp().nGray = 4096;
    disp().uMode = 0;
    disp().uSubframe_num = 16;
    disp().ufresh_num = 4;
    std::unique_ptr<ChipPanel> panel = c.make();
    wirePage(*panel);
    panel->setService(&service);
    QComboBox* times = combo(*panel, "cppRefreshRate");
    // The single panel has just loaded 16, the value chosen below. Without moving away first,
    // setting it again would be no change and Qt would send no signal.
    times->setCurrentIndex(0);  // from code: no step, nothing rebuilt
    pageSteps = 0;
    focusOn(*panel, times);
    times->setCurrentIndex(times->findText(QLatin1String(c.times)));
    EXPECT_EQ(pageSteps, 1);
    const int t = QString::fromLatin1(c.times).toInt();
    EXPECT_EQ(items(combo(*panel, "cbbDispFrameRate")), rates(t));
    // Multiple 4 is kept as index 3, so the rate shown moves with the refresh times: 4 * 16 * 60 =
    // 3840 for the single panel and 4 * 128 * 60 = 30720 for the double one.
    EXPECT_EQ(combo(*panel, "cbbDispFrameRate")->currentIndex(), 3);
    EXPECT_EQ(disp().uSubframe_num, t);
    EXPECT_EQ(disp().ufresh_num, 4);
  }
}

// Which fields reach the page, one user's change at a time.
TEST_F(GenericPanels, OnlyWatchedFieldsReachThePageAndOnlyFromTheUser) {
  struct Case {
    const char* panel;
    Factory make;
    const char* widget;
    bool watched;
  };
  const Case cases[] = {
      {"single", kSingle, "cbbDispFrameRate", true}, {"single", kSingle, "cbbDCLKRate", true},
      {"single", kSingle, "cppRefreshRate", true},   {"single", kSingle, "cbbGrayLevel", true},
      {"single", kSingle, "cbbPriorityMode", true},  {"single", kSingle, "sbLineBlank", true},
      {"single", kSingle, "sbGrayOffset", true},     {"single", kSingle, "cbbDCLKPhase", false},
      {"single", kSingle, "sbLineBreakTime", false}, {"single", kSingle, "sbLightEnd", false},
      {"double", kDouble, "cbbDispFrameRate", true}, {"double", kDouble, "cbbDCLKRate", true},
      {"double", kDouble, "cppRefreshRate", true},   {"double", kDouble, "cbbGrayLevel", true},
      {"double", kDouble, "sbLineBlank", true},      {"double", kDouble, "sbGrayOffset", true},
      {"double", kDouble, "cbbDCLKPhase", false},    {"double", kDouble, "sbLineBreakTime", false},
      {"double", kDouble, "sbLightEnd", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.panel) + " " + c.widget);
    SetUp();
    std::unique_ptr<ChipPanel> panel = c.make();
    wirePage(*panel);
    panel->setService(&service);
    QWidget* widget = panel->findChild<QWidget*>(QLatin1String(c.widget));
    ASSERT_NE(widget, nullptr);
    // Must give a different value on each call, since Qt doesn't signal an unchanged one. A combo
    // box at index 1 goes to 2 and any other goes to 1; a spin box counts up by one.
    const auto change = [widget] {
      if (auto* box = qobject_cast<QComboBox*>(widget))
        box->setCurrentIndex(box->currentIndex() == 1 ? 2 : 1);
      else
        static_cast<QSpinBox*>(widget)->setValue(static_cast<QSpinBox*>(widget)->value() + 1);
    };
    // Focus elsewhere: a value set from code is no change of the user's.
    QWidget* other = panel->findChild<QWidget*>(QStringLiteral("cbbDCLKPhase"));
    // When the row tests the DCLK phase box itself, the focus has to rest on another widget, or
    // the change from code would pass for the user's.
    if (other == widget) other = panel->findChild<QWidget*>(QStringLiteral("sbLightEnd"));
    focusOn(*panel, other);
    pageSteps = 0;
    change();
    EXPECT_EQ(pageSteps, 0);
    focusOn(*panel, widget);
    change();
    // The unwatched widgets stay at 0 even with the focus; their values wait for the next save.
    EXPECT_EQ(pageSteps, c.watched ? 1 : 0);
  }
}

TEST_F(GenericPanels, DoubleGrayLevelChangeReachesThePageButRebuildsNothing) {
  CommonDoubleDisplay panel;
  wirePage(panel);
  panel.setService(&service);
  // Taken after the load, so the comparison below is with the lists built for this record and not
  // with those of an unbound form.
  const QStringList times = items(combo(panel, "cppRefreshRate"));
  const QStringList shownRates = items(combo(panel, "cbbDispFrameRate"));
  pageSteps = 0;
  QComboBox* gray = combo(panel, "cbbGrayLevel");
  focusOn(panel, gray);
  // The record was loaded with 8192, so this is a real change.
  gray->setCurrentIndex(gray->findText(QStringLiteral("65536")));
  EXPECT_EQ(pageSteps, 1);
  EXPECT_EQ(disp().nGray, 65536);
  EXPECT_EQ(items(combo(panel, "cppRefreshRate")), times);
  EXPECT_EQ(items(combo(panel, "cbbDispFrameRate")), shownRates);
}

#ifdef QT_NO_DEBUG

// A description that leaves out one of its class's hooks: the log names the
// class and the hook, and each change of the user's still reaches the record
// while what needs the missing widget is left undone.
TEST_F(GenericPanels, AHookTheDescriptionLeavesOutIsNamedAndNeverWorkedOn) {
  using panel_desc::Hook;
  using Made = std::function<std::unique_ptr<ChipPanel>(const panel_desc::Description&)>;
  // The tests elsewhere use the class's own description; these factories pass in an altered one.
  const Made single = [](const panel_desc::Description& d) {
    return std::make_unique<CommonSingleDisplay>(d);
  };
  const Made twin = [](const panel_desc::Description& d) {
    return std::make_unique<CommonDoubleDisplay>(d);
  };
  struct Case {
    const char* className;
    const panel_desc::Description& table;
    Made make;
    Hook left;
    const char* hookName;
  };
  const Case cases[] = {
      {"CommonSingleDisplay", commonSingleDisplayTable(), single, Hook::RefreshTimes,
       "RefreshTimes"},
      {"CommonSingleDisplay", commonSingleDisplayTable(), single, Hook::RefreshRates,
       "RefreshRates"},
      {"CommonSingleDisplay", commonSingleDisplayTable(), single, Hook::GrayLevel, "GrayLevel"},
      {"CommonSingleDisplay", commonSingleDisplayTable(), single, Hook::PriorityMode,
       "PriorityMode"},
      {"CommonDoubleDisplay", commonDoubleDisplayTable(), twin, Hook::RefreshTimes, "RefreshTimes"},
      {"CommonDoubleDisplay", commonDoubleDisplayTable(), twin, Hook::RefreshRates, "RefreshRates"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.className) + " without " + c.hookName);
    SetUp();
    // A copy, because the class's table is const and shared. The description refers to this
    // vector's storage, so the vector is declared before the panel and outlives it.
    std::vector<panel_desc::Field> fields(c.table.fields.begin(), c.table.fields.end());
    // Only the hook is cleared and the field itself stays. The widget is thus still built and
    // saved, but the panel class can't reach it through the hook.
    for (panel_desc::Field& field : fields)
      if (field.hook == c.left) field.hook = Hook::None;
    panel_desc::Description description = c.table;
    description.fields = {fields.data(), static_cast<int>(fields.size())};
    // Installed before the panel is made, so that a line logged while building is caught as well
    // as one logged while loading.
    const CategoryLogCapture refusals("pivora.chips.descriptions");
    std::unique_ptr<ChipPanel> panel = c.make(description);
    wirePage(*panel);
    panel->setService(&service);
    // One line for the one hook left out, however often the panel asks for it while it is built
    // and loaded. ASSERT also keeps the next line from indexing an empty list.
    ASSERT_EQ(refusals.lines.size(), 1) << refusals.lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(refusals.lines[0], QStringLiteral("%1: the panel hook %2 names no field: its "
                                                "description leaves it out")
                                     .arg(QLatin1String(c.className), QLatin1String(c.hookName)));

    const struct {
      const char* widget;
      std::function<int()> recorded;
      bool byText;
    } changes[] = {
        {"cbbGrayLevel", [this] { return disp().nGray; }, true},
        {"cbbPriorityMode", [this] { return int(disp().uMode); }, false},
        {"cppRefreshRate", [this] { return int(disp().uSubframe_num); }, true},
    };
    for (const auto& change : changes) {
      auto* box = panel->findChild<QComboBox*>(QLatin1String(change.widget));
      if (!box) continue;  // the dual-latch panel has no priority mode
      SCOPED_TRACE(change.widget);
      focusOn(*panel, box);
      // Moves to index 0 or 1, whichever isn't current, so that a change signal is certain.
      box->setCurrentIndex(box->currentIndex() == 1 ? 0 : 1);
      // Compared with what the box shows and not with a fixed number: gray level and refresh times
      // are recorded as the number in the text, the mode as its index.
      EXPECT_EQ(change.recorded(),
                change.byText ? box->currentText().toInt() : box->currentIndex());
    }
  }
}

#endif

// Debug lines of the panels' category, while one test reads them.
QStringList* capturedLog = nullptr;
// Qt takes a plain function pointer as its message handler, which can't capture anything, so the
// target list is reached through the pointer above. Messages of other categories are dropped while
// this is installed.
void captureLog(QtMsgType, const QMessageLogContext& context, const QString& text) {
  if (capturedLog && QLatin1String(context.category) == QLatin1String("pivora.chips.panels"))
    capturedLog->append(text);
}

TEST_F(GenericPanels, OnlyTheSingleEdgePanelLogsItsLoadAfterThePageSavedIt) {
  QStringList log;
  capturedLog = &log;
  QLoggingCategory::setFilterRules(QStringLiteral("pivora.chips.panels.debug=true"));
  const QtMessageHandler previous = qInstallMessageHandler(captureLog);
  {
    CommonSingleDisplay single;
    // The page's step is written into the same list as the log lines, so the final comparison also
    // proves their order: the save comes before the load line.
    QObject::connect(&single, &ChipPanel::paramChanged, &single, [&] {
      log << QStringLiteral("page step");
      single.saveParam();
    });
    single.setService(&service);
    // Binding the same service again counts as a new load, with its own page step and its own
    // line.
    single.setService(&service);
    CommonDoubleDisplay twin;
    twin.setService(&service);
  }
  // The old handler goes back before the pointer is cleared and the local list dies; otherwise the
  // output of later tests would be swallowed.
  qInstallMessageHandler(previous);
  QLoggingCategory::setFilterRules(QString());
  capturedLog = nullptr;
  const QString line = QStringLiteral("______CommonSignal 数据已加载!");
  EXPECT_EQ(log, (QStringList{"page step", line, "page step", line}));
}

// The panels never get a service, so there is no record behind any of these calls. The language
// event is sent directly and handled before sendEvent returns.
TEST_F(GenericPanels, UnboundPanelsBuildChangeLanguageAndEmitWithoutTouchingARecord) {
  for (const Factory& make : {kSingle, kDouble}) {
    std::unique_ptr<ChipPanel> panel = make();
    int emitted = 0;
    QObject::connect(panel.get(), &ChipPanel::paramChanged, [&] { ++emitted; });
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(panel.get(), &change);
    for (const char* name : {"cbbGrayLevel", "cppRefreshRate", "cbbDispFrameRate"}) {
      QComboBox* box = combo(*panel, name);
      focusOn(*panel, box);
      box->setCurrentIndex(box->count() - 1);
    }
    // One signal for each of the three boxes. The signal doesn't depend on a bound record, and
    // lists rebuilt along the way add none.
    EXPECT_EQ(emitted, 3);
    // Neither call has a result to check; the point is that both return when no record is there.
    panel->saveParam();
    panel->updateDerivedValues();
  }
}

TEST_F(GenericPanels, FormsCarryTheirNamesAndFrame) {
  CommonSingleDisplay single;
  EXPECT_EQ(single.objectName(), QStringLiteral("CommonSingleDisplayClass"));
  EXPECT_EQ(QLatin1String(single.metaObject()->className()), QLatin1String("CommonSingleDisplay"));
  for (const char* name : {"commonSignalLeft", "commonSingleRight", "widget", "widget_11",
                           "widget_10", "dispFrameRate", "grayOffset", "priorityMode"})
    EXPECT_NE(single.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
  // These are the lists of a form before any load: 16 rates here, where a bound panel offers 32.
  // The 31 DCLK entries are why index 31 counts as past the list in the load test.
  EXPECT_EQ(items(combo(single, "cbbDispFrameRate")).size(), 16);
  EXPECT_EQ(items(combo(single, "cppRefreshRate")).size(), 19);
  EXPECT_EQ(items(combo(single, "cbbDCLKRate")).size(), 31);

  CommonDoubleDisplay twin;
  EXPECT_EQ(twin.objectName(), QStringLiteral("CommonDoubleDisplayClass"));
  EXPECT_EQ(QLatin1String(twin.metaObject()->className()), QLatin1String("CommonDoubleDisplay"));
  for (const char* name :
       {"commonDoubleLeft", "commonDoubleRight", "widget", "widget_7", "widget_2", "widget_11"})
    EXPECT_NE(twin.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
  EXPECT_EQ(items(combo(twin, "cbbGrayLevel")),
            (QStringList{"4096", "8192", "16384", "32768", "65536"}));
  // Each label must end in a space and a full-width colon, in the text it has without a language
  // being set here.
  for (QLabel* label : twin.findChildren<QLabel*>())
    EXPECT_TRUE(label->text().endsWith(QStringLiteral(" ："))) << label->objectName().toStdString();
}

TEST_F(GenericPanels, EachPanelShowsOneLanguageAndFollowsAChange) {
  langcheck::expectEachInOneLanguage(
      {{"CommonSingleDisplay", [] { return std::make_unique<CommonSingleDisplay>(); }},
       {"CommonDoubleDisplay", [] { return std::make_unique<CommonDoubleDisplay>(); }}},
      true);
}

TEST_F(GenericPanels, ALanguageChangeReTextsThePriorityModesKeepingTheChoice) {
  const QString dir = QCoreApplication::applicationDirPath();
  AppSettings languages(2, dir);
  languages.setLanguage(1);
  CommonSingleDisplay panel;
  QComboBox* mode = combo(panel, "cbbPriorityMode");
  EXPECT_EQ(items(mode),
            (QStringList{"Refreshing Rate First", "Grayscale First", "Brightness First"}));
  // Moves off the first item, so that a refilled list falling back to index 0 can be told from one
  // that keeps the choice.
  mode->setCurrentIndex(1);
  languages.setLanguage(0);
  // Qt posts language change events to the widgets, and no event loop runs here, so they are
  // delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(mode->currentIndex(), 1);
  EXPECT_EQ(mode->itemText(1),
            QCoreApplication::translate("CommonSingleDisplay", "Grayscale First"));
  // translate returns the source text when it finds no translation, so the comparison above could
  // pass with English on both sides. This check rules that out.
  EXPECT_TRUE(langcheck::hasChinese(mode->itemText(1)));
}

}  // namespace
