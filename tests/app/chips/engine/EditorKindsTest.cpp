// The engine's field codings and behaviour kinds on a small probe editor
// that has one of each, apart from any chip: code tables with a load
// fallback, a switch with a list rebuilt by its box, a limit kept only while
// its switch is on and shown for one mode, followers, tool tips on a shared
// model, the flagged gamma byte and the clock-counted coefficient.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QtGlobal>

#include "chips/c8365/C8365Gain.h"
#include "chips/engine/PanelFigures.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

using namespace editor_desc;
using chip_kernels::BitRange;

// Builds a cell holding a single widget, so the rows below spell out only cells that have several
// widgets, none, or a stretch. The cell name and the widget name are separate keys: fields and
// behaviours refer to the widget name.
constexpr Cell box(const char* cell, WidgetKind kind, const char* name) {
  return {.name = cell,
          .spacing = 3,
          .lead = {LeadKind::Fixed, 20},
          .widgets = {{.kind = kind, .name = name, .width = 90, .height = 30}}};
}

// Six items for a field three bits wide: codes 6 and 7 fit the bits but have no item, which is
// what makes the load fallback reachable.
const char* const kCodes6[] = {"0", "1", "2", "3", "4", "5"};
const int kCodeValues[] = {0, 1, 2, 3, 4, 5};
// loadMiss names item 0, so a stored code 7 shows as "0" and goes back as code 0 at the next
// store.
const CodeTable kCodeTable = {.codes = listOf(kCodeValues), .loadMiss = 0};
const char* const kModes[] = {"A", "B", "C"};
const char* const kOff[] = {"Off"};
const char* const kRefresh[] = {"Sync", "Async"};
const char* const kLeader[] = {"x", "y"};
const char* const kFollower[] = {"fx", "fy"};
const char* const kEdges[] = {"Falling Edge", "Rising Edge"};

// Rows, fields and behaviours are joined only by the name strings, so a renamed widget has to be
// renamed in all three tables and in the tests. Row 0 alone has a wrapper and a stretched cell,
// row 7 alone is hidden, and the cells without widgets just fill the blue column.
const Row kRows[] = {
    {.name = "row0",
     .label = "label0",
     .labelText = "Code ：",
     .wrapper = "row0Content",
     .cells = {box("row0Red", WidgetKind::Combo, "cbbCode_Red"),
               box("row0Green", WidgetKind::Combo, "cbbCode_Green"),
               {.name = "row0Blue",
                .widgets = {{.kind = WidgetKind::Combo, .name = "cbbCode_Blue"},
                            {.kind = WidgetKind::Check, .name = "cbHidden_Blue"}},
                .stretch = 1}}},
    {.name = "row1",
     .label = "label1",
     .labelText = "Switch ：",
     .cells = {{.name = "row1Red", .widgets = {{.kind = WidgetKind::Check, .name = "cbSwitch"}}},
               box("row1Green", WidgetKind::Combo, "cbbList"),
               {.name = "row1Blue"}}},
    {.name = "row2",
     .label = "label2",
     .labelText = "Refresh ：",
     .cells = {{.name = "row2Red",
                .widgets = {{.kind = WidgetKind::Combo, .name = "cbbRefresh"},
                            {.kind = WidgetKind::Check, .name = "cbRefresh"}}},
               box("row2Green", WidgetKind::Spin, "sbLimit"),
               {.name = "row2Blue"}}},
    {.name = "row3",
     .label = "label3",
     .labelText = "Leader ：",
     .cells = {box("row3Red", WidgetKind::Combo, "cbbLeader_Red"),
               box("row3Green", WidgetKind::Combo, "cbbLeader_Green"),
               box("row3Blue", WidgetKind::Combo, "cbbLeader_Blue")}},
    {.name = "row4",
     .label = "label4",
     .labelText = "Follower ：",
     .cells = {box("row4Red", WidgetKind::Combo, "cbbFollower_Red"),
               box("row4Green", WidgetKind::Combo, "cbbFollower_Green"),
               box("row4Blue", WidgetKind::Combo, "cbbFollower_Blue")}},
    {.name = "row5",
     .label = "label5",
     .labelText = "Output ：",
     .cells = {box("row5Red", WidgetKind::Combo, "cbbOut_Red"),
               box("row5Green", WidgetKind::Combo, "cbbOut_Green"),
               box("row5Blue", WidgetKind::Combo, "cbbOut_Blue")}},
    {.name = "row6",
     .label = "label6",
     .labelText = "Gamma ：",
     .cells = {box("row6Red", WidgetKind::Spin, "sbGamma_Red"),
               box("row6Green", WidgetKind::Spin, "sbGamma_Green"),
               box("row6Blue", WidgetKind::Spin, "sbGamma_Blue")}},
    {.name = "row7",
     .label = "label7",
     .labelText = "Coefficient ：",
     .cells = {box("row7Red", WidgetKind::DoubleSpin, "sbCoef_Red"),
               box("row7Green", WidgetKind::DoubleSpin, "sbCoef_Green"),
               box("row7Blue", WidgetKind::DoubleSpin, "sbCoef_Blue")},
     .hidden = true},
};

// BitRange is written high bit first, so {7, 5} is a three-bit field shifted by 5. Several fields
// share a word: word 10 holds the switch in bits 5-4 and the refresh in bits 7-6, and word 4 holds
// the edge in bit 2 below the coefficient in bits 7-3. Each store must therefore leave its
// neighbours' bits alone. An offset is the distance between what is shown and what is stored: the
// limit range 1 to 64 becomes 0 to 63, which just fills six bits.
const Field kFields[] = {
    {.kind = WidgetKind::Combo,
     .widgets = {"cbbCode_Red", "cbbCode_Green", "cbbCode_Blue"},
     .reg = {.word = 2, .bits = BitRange{7, 5}, .codes = &kCodeTable},
     .coding = Coding::CodeTable,
     .items = {.texts = listOf(kCodes6)}},
    {.kind = WidgetKind::Check,
     .widgets = {"cbSwitch"},
     .reg = {.word = 10, .bits = BitRange{5, 4}, .colours = Colours::Shared},
     .coding = Coding::SwitchList,
     .list = "cbbList",
     .switchList = {.offset = 1}},
    {.kind = WidgetKind::Check,
     .widgets = {"cbRefresh"},
     .reg = {.word = 10, .bits = BitRange{7, 6}, .colours = Colours::Shared},
     .coding = Coding::SwitchList,
     .items = {.texts = listOf(kRefresh)},
     .list = "cbbRefresh",
     .switchList = {.offset = 2, .storesWithoutItem = true}},
    {.kind = WidgetKind::Spin,
     .widgets = {"sbLimit"},
     .reg = {.word = 1, .bits = BitRange{5, 0}, .colours = Colours::Shared, .offset = 1},
     .range = {1, 64},
     .onlyWhileChecked = "cbRefresh"},
    {.kind = WidgetKind::Combo,
     .widgets = {"cbbLeader_Red", "cbbLeader_Green", "cbbLeader_Blue"},
     .reg = {.word = 9, .bits = BitRange{5, 5}},
     .items = {.texts = listOf(kLeader)}},
    {.kind = WidgetKind::Combo,
     .widgets = {"cbbFollower_Red", "cbbFollower_Green", "cbbFollower_Blue"},
     .items = {.texts = listOf(kFollower)},
     .disabled = true,
     .bound = false},
    {.kind = WidgetKind::Combo,
     .widgets = {"cbbOut_Red", "cbbOut_Green", "cbbOut_Blue"},
     .reg = {.word = 4, .bits = BitRange{2, 2}},
     .items = {.texts = listOf(kEdges), .sharedModel = true, .itemToolTips = true}},
    {.kind = WidgetKind::Spin,
     .widgets = {"sbGamma_Red", "sbGamma_Green", "sbGamma_Blue"},
     .reg = {.word = 5, .bits = BitRange{7, 0}},
     .coding = Coding::GammaSplitFlagged,
     .range = {0, 32}},
    {.kind = WidgetKind::DoubleSpin,
     .widgets = {"sbCoef_Red", "sbCoef_Green", "sbCoef_Blue"},
     .reg = {.word = 4, .bits = BitRange{7, 3}},
     .coding = Coding::ClockCoefficient,
     .range = {0.5, 2.0},
     .decimals = 1,
     .step = 0.1},
    {.kind = WidgetKind::Check, .widgets = {"cbHidden_Blue"}, .hidden = true, .bound = false},
};

// Only the first entry brings its own item lists; the refresh list gets its texts from its field.
// ShownWhileIndex governs the visibility of sbLimit alone, while storing it depends on
// onlyWhileChecked in the field table.
const Behaviour kBehaviours[] = {
    {.kind = BehaviourKind::CheckRebuildsList,
     .source = {"cbSwitch"},
     .target = {"cbbList"},
     .checkedItems = {.texts = listOf(kModes)},
     .uncheckedItems = {.texts = listOf(kOff)},
     .runInLoad = true},
    {.kind = BehaviourKind::CheckRebuildsList, .source = {"cbRefresh"}, .target = {"cbbRefresh"}},
    {.kind = BehaviourKind::ShownWhileIndex,
     .source = {"cbbRefresh"},
     .target = {"sbLimit"},
     .index = 1},
    {.kind = BehaviourKind::ComboDrivesFollower,
     .source = {"cbbLeader_Red", "cbbLeader_Green", "cbbLeader_Blue"},
     .target = {"cbbFollower_Red", "cbbFollower_Green", "cbbFollower_Blue"}},
    {.kind = BehaviourKind::ToolTipFollowsText,
     .source = {"cbbOut_Red", "cbbOut_Green", "cbbOut_Blue"},
     .allOnAnyChange = true},
};

// The count has to agree with registerCount in the frame. Labels count from 1, but the edits of
// the advanced page are named from 0, so "Reg 11" belongs to the txtRegister_10 edits.
const char* const kRegisterLabels[] = {"Reg 1 ：", "Reg 2 ：",  "Reg 3 ：", "Reg 4 ：",
                                       "Reg 5 ：", "Reg 6 ：",  "Reg 7 ：", "Reg 8 ：",
                                       "Reg 9 ：", "Reg 10 ：", "Reg 11 ："};

const Editor kProbe = {
    .frame = {.formContext = "ProbeClass",
              .classContext = "RegisterEditorEngine",
              .registerCount = 11,
              .registerLabels = listOf(kRegisterLabels),
              .title = "Probe",
              .width = 680,
              .height = 720,
              .labelWidth = 180,
              .labelHeight = 0,
              .commonHeaderBlankWidth = 180},
    .codeTexts = {.normalMode = "Normal Mode", .advancedMode = "Advanced Mode"},
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::c8365, .defaultValue = 63},
    .behaviours = listOf(kBehaviours),
};

// build() runs in the constructor once the base has received kProbe, so the widgets can be looked
// up as soon as a Probe exists.
class Probe : public RegisterEditorEngine {
 public:
  Probe(QWidget* parent, ReceiverConfigService* service)
      : RegisterEditorEngine(parent, service, kProbe) {
    build();
  }
};

// Stands in for the panel's clock, whatever argument is passed. The frequency is a plain member so
// that a test can take the clock away while the editor is open.
class ClockFigures : public PanelFigures {
 public:
  int clkFreq(int) override { return hz; }
  int hz = 25000000;
};

// Tests write raw words into the record, open the probe over them, work its widgets by name and
// then read the working copy. The order of the members matters: the figures are in place before
// the probe loads, and the probe, built with the harness window as parent, is declared last so
// that it is destroyed before that window.
class EditorKinds : public ::testing::Test {
 protected:
  // Changes the record, not the working copy of an open probe, so words meant to be loaded must be
  // set before open().
  void setWord(int colour, int n, uint32_t value) {
    colourTable(*harness.service.dispParam(), colour)[n] = static_cast<int32_t>(value);
  }
  // The probe has to be shown because isVisible() is false for every child of a hidden window,
  // which would make the visibility checks meaningless.
  Probe& open() {
    probe = std::make_unique<Probe>(&harness.window, &harness.service);
    probe->show();
    return *probe;
  }
  // Gives null when no child has both the name and the type W. Callers use the result unchecked,
  // so a misspelt name ends in a crash rather than a failed expectation.
  template <typename W = QWidget>
  W* find(const char* name) {
    return probe->findChild<W*>(QLatin1String(name));
  }
  QComboBox* combo(const char* name) { return find<QComboBox>(name); }
  // Reads the editor's working copy, which a store changes without a commit to the record.
  uint32_t working(int colour, int n) {
    const register_tables::WorkingTables& t = probe->workingTables();
    return (colour == 0 ? t.red : colour == 1 ? t.green : t.blue)[n];
  }
  // Presses the mode button. Leaving the normal page stores the widgets into the working copy; the
  // next press comes back and loads them again. Tests therefore call it in pairs when they go on
  // editing: the first call stores, the second returns to the normal page.
  void store() { probe->findChild<QPushButton*>(QStringLiteral("pbSwitchMode"))->click(); }

  ClockFigures figures;
  ScopedPanelFigures useFigures{figures};
  EditorHarness harness{1300, Tables::Zero};
  std::unique_ptr<Probe> probe;
};

TEST_F(EditorKinds, FormTakesWrappersStretchesAndHiddenParts) {
  open();
  // With a wrapper the cells hang under it and the wrapper under the row; row 1 has no wrapper, so
  // its cells are direct children of the row.
  EXPECT_EQ(find("row0Red")->parentWidget(), find("row0Content"));
  EXPECT_EQ(find("row0Content")->parentWidget(), find("row0"));
  EXPECT_EQ(find("row1Red")->parentWidget(), find("row1"));
  EXPECT_EQ(find("cbHidden_Blue")->parentWidget(), find("row0Blue"));
  EXPECT_FALSE(find("cbHidden_Blue")->isVisible());
  EXPECT_FALSE(find("row7")->isVisible());
  EXPECT_FALSE(find("cbbFollower_Green")->isEnabled());
  // A label of free height and fixed width.
  EXPECT_EQ(find("label3")->minimumWidth(), 180);
  // QWIDGETSIZE_MAX is Qt's value for no maximum, so a labelHeight of 0 means an unrestricted
  // height and not a flat label.
  EXPECT_EQ(find("label3")->maximumHeight(), QWIDGETSIZE_MAX);
  // The advanced page, built at the first switch to it.
  find<QPushButton>("pbSwitchMode")->click();
  EXPECT_NE(find("txtRegister_10_Blue"), nullptr);
  EXPECT_EQ(find("txtRegister_11_Red"), nullptr);
}

// Codes without an item load as the fallback item and store as its code;
// a box without an item leaves its field.
TEST_F(EditorKinds, CodeTableFallsBackAndStoresWhatIsShown) {
  setWord(0, 2, 7u << 5);
  // Bit 15 lies outside the field in bits 7-5 and must come through the store untouched.
  setWord(1, 2, 3u << 5 | 0x8000);
  open();
  EXPECT_EQ(combo("cbbCode_Red")->currentIndex(), 0);
  EXPECT_EQ(combo("cbbCode_Green")->currentIndex(), 3);
  combo("cbbCode_Blue")->setCurrentIndex(-1);
  setWord(2, 2, 0);
  store();
  EXPECT_EQ(working(0, 2), 0u);
  EXPECT_EQ(working(1, 2), 3u << 5 | 0x8000);
  EXPECT_EQ(working(2, 2), 0u);
}

// The switch loads from red, rebuilds its list in the load and on each
// toggle, and stores code index + 1 into every colour.
TEST_F(EditorKinds, SwitchRebuildsItsListAndStoresForAllColours) {
  // Stored 2 less the offset 1 is index 1, item "B". Only red is set, so equal words in all
  // colours later can only come from the store.
  setWord(0, 10, 2u << 4);
  open();
  EXPECT_TRUE(find<QCheckBox>("cbSwitch")->isChecked());
  ASSERT_EQ(combo("cbbList")->count(), 3);
  EXPECT_EQ(combo("cbbList")->currentIndex(), 1);
  EXPECT_TRUE(combo("cbbList")->isEnabled());
  combo("cbbList")->setCurrentIndex(2);
  store();
  // The shift binds tighter than the mask, so this is the two-bit field itself: index 2 + 1 = 3.
  for (int c = 0; c < 3; ++c) EXPECT_EQ(working(c, 10) >> 4 & 3u, 3u) << c;
  store();
  find<QCheckBox>("cbSwitch")->setChecked(false);
  EXPECT_EQ(combo("cbbList")->count(), 1);
  EXPECT_EQ(combo("cbbList")->currentText(), QLatin1String("Off"));
  EXPECT_FALSE(combo("cbbList")->isEnabled());
  find<QCheckBox>("cbSwitch")->setChecked(true);
  // The rebuilt list starts at its first item again, not at the earlier choice "C", so the next
  // store gives 0 + 1 = 1.
  EXPECT_EQ(combo("cbbList")->currentText(), QLatin1String("A"));
  store();
  for (int c = 0; c < 3; ++c) EXPECT_EQ(working(c, 10) >> 4 & 3u, 1u) << c;
}

// The limit counts only while its switch is on: loaded and stored then,
// shown only for the second mode.
TEST_F(EditorKinds, LimitFollowsItsSwitchAndMode) {
  // Stored 3 less the offset 2 is index 1, "Async"; with index 0 the field would hold 2, and 0
  // means switched off.
  setWord(0, 10, 3u << 6);
  setWord(0, 1, 0x0009);
  // Bit 8 of green is outside the limit's bits 5-0. The shared limit is written into green as
  // well, but this bit has to stay.
  setWord(1, 1, 0x0100);
  open();
  EXPECT_TRUE(find<QCheckBox>("cbRefresh")->isChecked());
  EXPECT_EQ(combo("cbbRefresh")->currentIndex(), 1);
  EXPECT_EQ(find<QSpinBox>("sbLimit")->value(), 10);
  EXPECT_TRUE(find("sbLimit")->isVisible());
  combo("cbbRefresh")->setCurrentIndex(0);
  EXPECT_FALSE(find("sbLimit")->isVisible());
  // The box is hidden now but its switch is still on, so the value is stored all the same: 33 - 1
  // = 32.
  find<QSpinBox>("sbLimit")->setValue(33);
  store();
  EXPECT_EQ(working(0, 1), 32u);
  EXPECT_EQ(working(1, 1), 0x0100u | 32u);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(working(c, 10) >> 6, 2u) << c;
  store();
  find<QCheckBox>("cbRefresh")->setChecked(false);
  // With the switch off this 5, which would be stored as 4, must not reach the word; 32 stays from
  // the earlier store.
  find<QSpinBox>("sbLimit")->setValue(5);
  store();
  EXPECT_EQ(working(0, 1), 32u);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(working(c, 10) >> 6, 0u) << c;
}

// Followers have no bits of their own, so their state right after open() shows that the load
// itself runs the behaviours, before any user change.
TEST_F(EditorKinds, FollowersAndToolTipsFromTheFirstLoad) {
  setWord(1, 9, 1u << 5);
  setWord(0, 4, 1u << 2);
  open();
  EXPECT_EQ(combo("cbbFollower_Red")->currentIndex(), 0);
  EXPECT_EQ(combo("cbbFollower_Green")->currentIndex(), 1);
  combo("cbbLeader_Blue")->setCurrentIndex(1);
  EXPECT_EQ(combo("cbbFollower_Blue")->currentIndex(), 1);
  EXPECT_EQ(combo("cbbFollower_Red")->currentIndex(), 0);

  EXPECT_EQ(combo("cbbOut_Red")->model(), combo("cbbOut_Blue")->model());
  EXPECT_EQ(combo("cbbOut_Red")->toolTip(), QLatin1String("Rising Edge"));
  EXPECT_EQ(combo("cbbOut_Green")->toolTip(), QLatin1String("Falling Edge"));
  EXPECT_EQ(combo("cbbOut_Green")->itemData(1, Qt::ToolTipRole).toString(),
            QLatin1String("Rising Edge"));
  // The boxes share one model but not their selection: green moves to item 1 while blue stays on
  // item 0, and every tip must still match its own box.
  combo("cbbOut_Green")->setCurrentIndex(1);
  EXPECT_EQ(combo("cbbOut_Green")->toolTip(), QLatin1String("Rising Edge"));
  EXPECT_EQ(combo("cbbOut_Blue")->toolTip(), QLatin1String("Falling Edge"));
  EXPECT_EQ(combo("cbbOut_Red")->currentIndex(), 1);
}

// The remainder nibble counts only with its flag; the coefficient is a
// count of data-clock periods, and without a clock the word stays.
TEST_F(EditorKinds, FlaggedGammaAndClockCoefficient) {
  // Bit 3 is set with zero below it, giving 8. The high nibble is 5 with bit 7 clear, so it adds
  // nothing.
  setWord(0, 5, 0x58);  // flag 3 with 0: 8; remainder 5 without flag 7
  // Bits 7-3 hold the count 19 and bit 0 holds the d = 1 that enters the divisor as d + 1.
  setWord(0, 4, 19u << 3 | 1u);
  setWord(1, 4, 0x0001);
  open();
  EXPECT_EQ(find<QSpinBox>("sbGamma_Red")->value(), 8);
  // (19 + 1) / ((1 + 1) x 25 x 0.4) = 1.0.
  EXPECT_DOUBLE_EQ(find<QDoubleSpinBox>("sbCoef_Red")->value(), 1.0);
  find<QSpinBox>("sbGamma_Red")->setValue(13);
  // 0.7 over 25 MHz and d = 1: (7 x 4 x 25 x 2 - 100) / 100 = 13.
  find<QDoubleSpinBox>("sbCoef_Green")->setValue(0.7);
  store();
  // 13 splits into 8 and a remainder of 5: the low nibble stays 8, and the high nibble becomes 5
  // with its flag, 0xD.
  EXPECT_EQ(working(0, 5), 0xD8u);
  EXPECT_EQ(working(1, 4), 13u << 3 | 1u);

  // Returns to the normal page while the clock is still there, so only the next store and load
  // meet a frequency of 0.
  store();
  figures.hz = 0;
  find<QDoubleSpinBox>("sbCoef_Green")->setValue(2.0);
  store();
  EXPECT_EQ(working(1, 4), 13u << 3 | 1u);
  store();
  // Without a clock the load cannot turn the count 13 back into 0.7, and the box shows 0.5, the
  // lower end of its range.
  EXPECT_DOUBLE_EQ(find<QDoubleSpinBox>("sbCoef_Green")->value(), 0.5);
}

}  // namespace
}  // namespace editor_test
