// The engine's compound field kinds, its enable links, its paramChanged
// road and its hook points on a small probe editor apart from any chip:
// inverted numbers, a list clamped to its last item, pattern tables over
// two words with each load rule, a value split over two words, a red-only
// pattern, per-colour enable links, gain labels from the decoded value and
// Default writing them.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

using namespace editor_desc;
using chip_kernels::BitRange;
using chip_kernels::BitRuns;

constexpr Cell one(const char* cell, WidgetKind kind, const char* name) {
  return {.name = cell,
          .spacing = 3,
          .lead = {LeadKind::Fixed, 20},
          .widgets = {{.kind = kind, .name = name, .width = 90, .height = 30}}};
}
constexpr Cell two(const char* cell, WidgetKind kind, const char* name, const char* check) {
  return {.name = cell,
          .spacing = 3,
          .lead = {LeadKind::Fixed, 20},
          .widgets = {{.kind = kind, .name = name, .width = 90, .height = 30},
                      {.kind = WidgetKind::Check, .name = check, .text = "Enabled"}}};
}

const char* const kEight[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
const char* const kThree[] = {"a", "b", "c"};
const char* const kFour[] = {"0", "1", "2", "3"};
const char* const kTwo[] = {"Off", "On"};

const Row kRows[] = {
    {.name = "row0",
     .label = "label0",
     .labelText = "Level ：",
     .cells = {one("row0Red", WidgetKind::Spin, "sbLevel_Red"),
               one("row0Green", WidgetKind::Spin, "sbLevel_Green"),
               one("row0Blue", WidgetKind::Spin, "sbLevel_Blue")}},
    {.name = "row1",
     .label = "label1",
     .labelText = "Wide ：",
     .cells = {one("row1Red", WidgetKind::Combo, "cbbWide_Red"),
               one("row1Green", WidgetKind::Combo, "cbbWide_Green"),
               one("row1Blue", WidgetKind::Combo, "cbbWide_Blue")}},
    {.name = "row2",
     .label = "label2",
     .labelText = "Shape ：",
     .cells = {one("row2Red", WidgetKind::Combo, "cbbShape_Red"),
               one("row2Green", WidgetKind::Combo, "cbbShape_Green"),
               one("row2Blue", WidgetKind::Combo, "cbbShape_Blue")}},
    {.name = "row3",
     .label = "label3",
     .labelText = "Mode ：",
     .cells = {one("row3Red", WidgetKind::Combo, "cbbMode"),
               {.name = "row3Green"},
               {.name = "row3Blue"}}},
    {.name = "row4",
     .label = "label4",
     .labelText = "Split ：",
     .cells = {one("row4Red", WidgetKind::Spin, "sbSplit_Red"),
               one("row4Green", WidgetKind::Spin, "sbSplit_Green"),
               one("row4Blue", WidgetKind::Spin, "sbSplit_Blue")}},
    {.name = "row5",
     .label = "label5",
     .labelText = "Red Only ：",
     .cells = {one("row5Red", WidgetKind::Combo, "cbbRedOnly"),
               {.name = "row5Green"},
               {.name = "row5Blue"}}},
    {.name = "row6",
     .label = "label6",
     .labelText = "Linked ：",
     .cells = {two("row6Red", WidgetKind::Combo, "cbbLinked_Red", "cbLinked_Red"),
               two("row6Green", WidgetKind::Combo, "cbbLinked_Green", "cbLinked_Green"),
               two("row6Blue", WidgetKind::Combo, "cbbLinked_Blue", "cbLinked_Blue")}},
    {.name = "row7",
     .label = "label7",
     .labelText = "Coded ：",
     .cells = {one("row7Red", WidgetKind::Combo, "cbbCoded_Red"),
               one("row7Green", WidgetKind::Combo, "cbbCoded_Green"),
               one("row7Blue", WidgetKind::Combo, "cbbCoded_Blue")}},
    {.name = "row8",
     .label = "label8",
     .labelText = "Together ：",
     .cells =
         {{.name = "row8Items",
           .widgets = {{.kind = WidgetKind::Combo, .name = "cbbTogether_Red", .width = 100},
                       {.kind = WidgetKind::Combo, .name = "cbbTogether_Green", .width = 100},
                       {.kind = WidgetKind::Combo, .name = "cbbTogether_Blue", .width = 100}}}},
     .oneContainer = true},
};

// Word 3 bit 7 and word 4 bit 11: (0, 0) a, (1, 0) b, (1, 1) c; (0, 1) none.
const PatternRow kShapeRows[] = {{0, {0, 0}}, {1, {1, 0}}, {2, {1, 1}}};
const PatternTable kShape = {.parts = {{3, BitRange{7, 7}}, {4, BitRange{11, 11}}},
                             .partCount = 2,
                             .rows = listOf(kShapeRows),
                             .miss = PatternMiss::KeepValue};
// Word 5 bits 0-1 and word 6 bit 3: a (0, 0), b (1, 1), c (3, 0); (2, 1)
// reads as b too; anything else as a.
const PatternRow kModeRows[] = {{0, {0, 0}}, {1, {1, 1}}, {2, {3, 0}}};
const PatternRow kModeAliases[] = {{1, {2, 1}}};
const PatternTable kMode = {.parts = {{5, BitRange{1, 0}}, {6, BitRange{3, 3}}},
                            .partCount = 2,
                            .rows = listOf(kModeRows),
                            .alsoLoads = listOf(kModeAliases),
                            .miss = PatternMiss::Value,
                            .missValue = 0};
// Red word 9 bits 2 and 4 together.
const PatternRow kBothRows[] = {{0, {0}}, {1, {3}}};
const PatternTable kBoth = {.parts = {{9, BitRuns(BitRange{2, 2}, BitRange{4, 4})}},
                            .partCount = 1,
                            .rows = listOf(kBothRows),
                            .miss = PatternMiss::Value,
                            .missValue = 0};
// Word 11 bits 0-1: 00, 01, 11; 10 shows no item.
const PatternRow kCodedRows[] = {{0, {0}}, {1, {1}}, {2, {3}}};
const PatternTable kCoded = {.parts = {{11, BitRange{1, 0}}},
                             .partCount = 1,
                             .rows = listOf(kCodedRows),
                             .miss = PatternMiss::NoItem};

const Field kFields[] = {
    {.kind = WidgetKind::Spin,
     .widgets = {"sbLevel_Red", "sbLevel_Green", "sbLevel_Blue"},
     .reg = {.word = 1, .bits = BitRange{4, 0}},
     .coding = Coding::InvertedNumber,
     .range = {0, 31}},
    {.kind = WidgetKind::Combo,
     .widgets = {"cbbWide_Red", "cbbWide_Green", "cbbWide_Blue"},
     .reg = {.word = 2, .bits = BitRange{3, 0}},
     .items = {.texts = listOf(kEight)},
     .clampToLastItem = true},
    {.kind = WidgetKind::Combo,
     .widgets = {"cbbShape_Red", "cbbShape_Green", "cbbShape_Blue"},
     .coding = Coding::Pattern,
     .items = {.texts = listOf(kThree)},
     .pattern = &kShape},
    {.kind = WidgetKind::Combo,
     .widgets = {"cbbMode"},
     .reg = {.colours = Colours::Shared},
     .coding = Coding::Pattern,
     .items = {.texts = listOf(kThree)},
     .pattern = &kMode},
    {.kind = WidgetKind::Spin,
     .widgets = {"sbSplit_Red", "sbSplit_Green", "sbSplit_Blue"},
     .range = {0, 31},
     .split = {.parts = {{7, BitRange{7, 5}}, {8, BitRange{5, 4}}}, .count = 2}},
    {.kind = WidgetKind::Combo,
     .widgets = {"cbbRedOnly"},
     .reg = {.colours = Colours::RedOnly},
     .coding = Coding::Pattern,
     .items = {.texts = listOf(kTwo)},
     .pattern = &kBoth},
    {.kind = WidgetKind::Check,
     .widgets = {"cbLinked_Red", "cbLinked_Green", "cbLinked_Blue"},
     .reg = {.word = 10, .bits = BitRange{14, 14}}},
    {.kind = WidgetKind::Combo,
     .widgets = {"cbbLinked_Red", "cbbLinked_Green", "cbbLinked_Blue"},
     .reg = {.word = 10, .bits = BitRange{1, 0}},
     .coding = Coding::InvertedNumber,
     .items = {.texts = listOf(kFour)}},
    {.kind = WidgetKind::Combo,
     .widgets = {"cbbCoded_Red", "cbbCoded_Green", "cbbCoded_Blue"},
     .coding = Coding::Pattern,
     .items = {.texts = listOf(kThree)},
     .pattern = &kCoded},
};

const Behaviour kBehaviours[] = {
    {.kind = BehaviourKind::CheckEnables,
     .source = {"cbLinked_Red", "cbLinked_Green", "cbLinked_Blue"},
     .target = {"cbbLinked_Red", "cbbLinked_Green", "cbbLinked_Blue"}},
    {.kind = BehaviourKind::ToolTipFromText,
     .source = {"cbLinked_Red", "cbLinked_Green", "cbLinked_Blue"}},
    {.kind = BehaviourKind::ToolTipFollowsText, .source = {"cbbMode"}, .setUpOnly = true},
};

// A gain of 0 to 100 whose word may hold up to 255: the label of a loaded
// word tells the register's value, the slider what it can show.
int byteDecode(uint32_t word) { return static_cast<int>(word & 0xFFu); }
uint32_t byteEncode(uint32_t word, int value) {
  return ((word & 0xFF00u) | static_cast<uint32_t>(value)) & 0xFFFFu;
}
QString byteText(int value) { return QString::number(value); }
const register_gains::GainCodec& byteGain() {
  static const register_gains::GainCodec codec{0, 0, 100, byteDecode, byteEncode, byteText};
  return codec;
}

const char* const kRegisterLabels[] = {"Reg 1 ：", "Reg 2 ：",  "Reg 3 ：",  "Reg 4 ：",
                                       "Reg 5 ：", "Reg 6 ：",  "Reg 7 ：",  "Reg 8 ：",
                                       "Reg 9 ：", "Reg 10 ：", "Reg 11 ：", "Reg 12 ："};

const DefaultRow kDefaults[] = {
    {.widgets = {"sbLevel_Red", "sbLevel_Green", "sbLevel_Blue"}, .values = {1, 2, 3}},
};

const Editor kProbe = {
    .frame = {.formContext = "ProbeClass",
              .classContext = "RegisterEditorEngine",
              .registerCount = 12,
              .registerLabels = listOf(kRegisterLabels),
              .title = "Probe",
              .width = 680,
              .height = 720,
              .labelWidth = 180,
              .commonHeaderBlankWidth = 180},
    .codeTexts = {.tips = "Tips",
                  .error = "Error",
                  .emptyRegister = "The value of register cannot be empty!",
                  .sentOk = "Parameters sent successfully!",
                  .sendFailed = "Parameters sending failed!\nError : ",
                  .defaultQuestion = "Restore?",
                  .normalMode = "Normal Mode",
                  .advancedMode = "Advanced Mode"},
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &byteGain,
             .defaultValue = 100,
             .defaultWritesTexts = true,
             .labelFromDecodedValue = true},
    .defaults = listOf(kDefaults),
    .defaultQuestionTitle = "Question",
    .behaviours = listOf(kBehaviours),
    .emitsParamChanged = true,
};

// The same editor without the signal and with the plain gain labels.
const Editor kQuiet = [] {
  Editor quiet = kProbe;
  quiet.emitsParamChanged = false;
  quiet.gain.defaultWritesTexts = false;
  quiet.gain.labelFromDecodedValue = false;
  return quiet;
}();

// Writes down every hook the engine calls, in order, and shows what a hook
// can do: its after-store hook sets bit 15 of red word 20 in the working
// tables, its closing hook clears bit 0 of red word 21 in the record.
class Probe : public RegisterEditorEngine {
 public:
  Probe(QWidget* parent, ReceiverConfigService* service, const Editor& description = kProbe)
      : RegisterEditorEngine(parent, service, description) {
    build();
  }
  std::vector<std::string> calls;

 protected:
  void connectHook() override {
    calls.push_back("connect");
    // A hook's own connection: the red level box drives nothing of the
    // engine, so this one is the subclass's alone.
    connect(findChild<QSpinBox*>(QStringLiteral("sbLevel_Red")),
            QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int) { calls.push_back("level"); });
  }
  void beforeLoadHook() override { calls.push_back("beforeLoad"); }
  void afterLoadHook() override { calls.push_back("afterLoad"); }
  void beforeStoreHook() override { calls.push_back("beforeStore"); }
  void afterStoreHook() override {
    calls.push_back("afterStore");
    workingTablesForHook().red[20] |= 0x8000u;
  }
  void beforeDefaultsHook() override { calls.push_back("beforeDefaults"); }
  void afterDefaultsHook() override { calls.push_back("afterDefaults"); }
  void closingHook() override {
    calls.push_back("closing");
    receiverService()->dispParam()->tbl_DriverRegRed[21] &= ~1;
  }
};

class EditorCompoundKinds : public ::testing::Test {
 protected:
  void setWord(int colour, int n, uint32_t value) {
    colourTable(*harness.service.dispParam(), colour)[n] = static_cast<int32_t>(value);
  }
  Probe& open(const Editor& description = kProbe) {
    probe = std::make_unique<Probe>(&harness.window, &harness.service, description);
    probe->show();
    return *probe;
  }
  template <typename W = QWidget>
  W* find(const char* name) {
    return probe->findChild<W*>(QLatin1String(name));
  }
  int index(const char* name) { return find<QComboBox>(name)->currentIndex(); }
  int spin(const char* name) { return find<QSpinBox>(name)->value(); }
  uint32_t working(int colour, int n) {
    const register_tables::WorkingTables& t = probe->workingTables();
    return (colour == 0 ? t.red : colour == 1 ? t.green : t.blue)[n];
  }
  uint32_t record(int colour, int n) { return harness.record(colour, n); }
  void setEdit(int row, const char* colour, const QString& text) {
    auto* edit =
        probe->findChild<QLineEdit*>(QStringLiteral("txtRegister_%1_%2").arg(row).arg(colour));
    ASSERT_NE(edit, nullptr);
    edit->setText(text);
  }
  void click(const char* button) { find<QAbstractButton>(button)->click(); }
  void store() { click("pbSwitchMode"); }

  EditorHarness harness{1300, Tables::Zero};
  std::unique_ptr<Probe> probe;
};

// The level shows 31 less the field; a four-bit list of eight shows its
// last item for 8 to 15 and stores that item's index.
TEST_F(EditorCompoundKinds, InvertedNumbersAndAListClampedToItsLastItem) {
  setWord(0, 1, 0x0000);
  setWord(1, 1, 0xFFE0 | 21);
  setWord(2, 1, 0x001F);
  setWord(0, 2, 0x0003);
  setWord(1, 2, 0x0009);
  setWord(2, 2, 0x00FF);
  open();
  EXPECT_EQ(spin("sbLevel_Red"), 31);
  EXPECT_EQ(spin("sbLevel_Green"), 10);
  EXPECT_EQ(spin("sbLevel_Blue"), 0);
  EXPECT_EQ(index("cbbWide_Red"), 3);
  EXPECT_EQ(index("cbbWide_Green"), 7);
  EXPECT_EQ(index("cbbWide_Blue"), 7);
  find<QSpinBox>("sbLevel_Red")->setValue(6);
  store();
  EXPECT_EQ(working(0, 1), 25u);
  EXPECT_EQ(working(1, 1), 0xFFE0u | 21);
  EXPECT_EQ(working(2, 1), 0x001Fu);
  EXPECT_EQ(working(0, 2), 0x0003u);
  EXPECT_EQ(working(1, 2), 0x0007u);
  EXPECT_EQ(working(2, 2), 0x00F7u);
}

// A pattern over two words per colour: each row both ways, and bits
// without a row keep what the box showed, on the first load (item 0, as
// the box comes) as on a later one.
TEST_F(EditorCompoundKinds, PatternOverTwoWordsKeepsTheIndexForAnUnknownPattern) {
  setWord(0, 3, 0x0080);  // (1, 0): b
  setWord(1, 3, 0x0080);
  setWord(1, 4, 0x0800);  // (1, 1): c
  setWord(2, 4, 0x0800);  // (0, 1): none
  open();
  EXPECT_EQ(index("cbbShape_Red"), 1);
  EXPECT_EQ(index("cbbShape_Green"), 2);
  EXPECT_EQ(index("cbbShape_Blue"), 0);
  find<QComboBox>("cbbShape_Red")->setCurrentIndex(2);
  find<QComboBox>("cbbShape_Green")->setCurrentIndex(0);
  find<QComboBox>("cbbShape_Blue")->setCurrentIndex(1);
  store();
  EXPECT_EQ(working(0, 3), 0x0080u);
  EXPECT_EQ(working(0, 4), 0x0800u);
  EXPECT_EQ(working(1, 3), 0x0000u);
  EXPECT_EQ(working(1, 4), 0x0000u);
  EXPECT_EQ(working(2, 3), 0x0080u);
  EXPECT_EQ(working(2, 4), 0x0000u);
  // (0, 1) typed on the advanced page: the box keeps b.
  setEdit(3, "Blue", QStringLiteral("0x0000"));
  setEdit(4, "Blue", QStringLiteral("0x0800"));
  store();
  EXPECT_EQ(index("cbbShape_Blue"), 1);
}

// The shared pattern is read from red, written into all three tables; an
// alias loads as its value and is rewritten in the value's own pattern;
// anything else loads as item 0.
TEST_F(EditorCompoundKinds, SharedPatternWithAliasAndFallback) {
  setWord(0, 5, 0x0002);
  setWord(0, 6, 0x0008);  // (2, 1): the alias of b
  setWord(1, 5, 0x0003);  // green and blue are not read
  open();
  EXPECT_EQ(index("cbbMode"), 1);
  store();
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(working(c, 5), 0x0001u) << c;
    EXPECT_EQ(working(c, 6), 0x0008u) << c;
  }
  setEdit(5, "Red", QStringLiteral("0x0002"));
  setEdit(6, "Red", QStringLiteral("0x0000"));
  store();
  EXPECT_EQ(index("cbbMode"), 0);
}

// Value bits 0-2 in word 7 bits 5-7, bits 3-4 in word 8 bits 4-5.
TEST_F(EditorCompoundKinds, ValueSplitOverTwoWords) {
  setWord(0, 7, 0x00C0);
  setWord(0, 8, 0x0020);  // 10 110 = 22
  setWord(1, 7, 0x801F);
  setWord(1, 8, 0xFFCF);  // 0
  open();
  EXPECT_EQ(spin("sbSplit_Red"), 22);
  EXPECT_EQ(spin("sbSplit_Green"), 0);
  find<QSpinBox>("sbSplit_Green")->setValue(9);  // 01 001
  store();
  EXPECT_EQ(working(1, 7), 0x803Fu);
  EXPECT_EQ(working(1, 8), 0xFFDFu);
  EXPECT_EQ(working(0, 7), 0x00C0u);
  EXPECT_EQ(working(0, 8), 0x0020u);
}

// Bits 2 and 4 of red word 9 decode together; a lone one loads as Off and
// the store clears it; green and blue word 9 are never touched.
TEST_F(EditorCompoundKinds, RedOnlyPatternLeavesGreenAndBlue) {
  struct Case {
    uint32_t red;
    int shown;
    uint32_t stored;
  };
  const Case cases[] = {
      {0x0004, 0, 0x0000}, {0x0010, 0, 0x0000}, {0x0014, 1, 0x0014}, {0x80000015, 1, 0x0015}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.red);
    setWord(0, 9, c.red);
    setWord(1, 9, 0x0004);
    setWord(2, 9, 0x0010);
    open();
    EXPECT_EQ(index("cbbRedOnly"), c.shown);
    store();
    EXPECT_EQ(working(0, 9), c.stored);
    EXPECT_EQ(working(1, 9), 0x0004u);
    EXPECT_EQ(working(2, 9), 0x0010u);
    store();
    find<QComboBox>("cbbRedOnly")->setCurrentIndex(1 - c.shown);
    store();
    EXPECT_EQ(working(0, 9) & 0x14u, c.shown ? 0u : 0x14u);
    EXPECT_EQ(working(1, 9), 0x0004u);
  }
}

// A pattern that says "no item" for bits it does not know leaves the box
// without an item, and such a box leaves its field.
TEST_F(EditorCompoundKinds, NoItemForAnUnknownPatternLeavesTheField) {
  setWord(0, 11, 0x0002);
  setWord(1, 11, 0x0003);
  open();
  EXPECT_EQ(index("cbbCoded_Red"), -1);
  EXPECT_EQ(index("cbbCoded_Green"), 2);
  store();
  EXPECT_EQ(working(0, 11), 0x0002u);
  EXPECT_EQ(working(1, 11), 0x0003u);
}

// Each box enables its own colour's list, from the first load and again at
// every load, and only its own; the list is stored either way.
TEST_F(EditorCompoundKinds, EnableLinksPerColourFromEveryLoad) {
  setWord(0, 10, 0x4000);
  setWord(2, 10, 0x4000 | 0x2);
  open();
  EXPECT_TRUE(find("cbbLinked_Red")->isEnabled());
  EXPECT_FALSE(find("cbbLinked_Green")->isEnabled());
  EXPECT_TRUE(find("cbbLinked_Blue")->isEnabled());
  EXPECT_EQ(index("cbbLinked_Blue"), 1);  // 3 - 2
  find<QCheckBox>("cbLinked_Green")->setChecked(true);
  EXPECT_TRUE(find("cbbLinked_Green")->isEnabled());
  EXPECT_TRUE(find("cbbLinked_Blue")->isEnabled());
  find<QCheckBox>("cbLinked_Red")->setChecked(false);
  EXPECT_FALSE(find("cbbLinked_Red")->isEnabled());
  EXPECT_TRUE(find("cbbLinked_Green")->isEnabled());
  find<QComboBox>("cbbLinked_Red")->setCurrentIndex(0);
  store();
  EXPECT_EQ(working(0, 10), 0x0003u);
  EXPECT_EQ(working(1, 10), 0x4000u);  // index 3 of the empty field
  // Typed on the advanced page: the load sets the states again.
  setEdit(10, "Red", QStringLiteral("0x4000"));
  setEdit(10, "Green", QStringLiteral("0x0000"));
  setEdit(10, "Blue", QStringLiteral("0x0000"));
  store();
  EXPECT_TRUE(find("cbbLinked_Red")->isEnabled());
  EXPECT_FALSE(find("cbbLinked_Green")->isEnabled());
  EXPECT_FALSE(find("cbbLinked_Blue")->isEnabled());
}

// The label of a loaded gain tells the word's value even past the slider's
// range; Default then writes the label of the default even where the
// slider already stood at it. Without the two flags the labels follow the
// sliders only.
TEST_F(EditorCompoundKinds, GainLabelsFromTheDecodedValueAndFromDefault) {
  setWord(0, 0, 0x00C8);  // 200, past the slider's 100
  setWord(1, 0, 0x0032);  // 50
  open();
  EXPECT_EQ(find<QSlider>("gainSlider_Red")->value(), 100);
  EXPECT_EQ(find<QLabel>("gainValue_Red")->text(), QLatin1String("200"));
  EXPECT_EQ(find<QLabel>("gainValue_Green")->text(), QLatin1String("50"));
  harness.messages.answers << QelMessageBox::ResultYes;
  click("pbDefault");
  EXPECT_EQ(find<QLabel>("gainValue_Red")->text(), QLatin1String("100"));
  EXPECT_EQ(find<QLabel>("gainValue_Green")->text(), QLatin1String("100"));
  ASSERT_EQ(harness.messages.shown.size(), 1u);
  EXPECT_EQ(harness.messages.shown[0].title, QLatin1String("Question"));
  // The untouched red gain keeps its 200, the moved green one is coded.
  store();
  EXPECT_EQ(working(0, 0), 0x00C8u);
  EXPECT_EQ(working(1, 0), 0x0064u);

  open(kQuiet);
  EXPECT_EQ(find<QLabel>("gainValue_Red")->text(), QLatin1String("100"));
  find<QLabel>("gainValue_Red")->setText(QStringLiteral("stale"));
  harness.messages.answers << QelMessageBox::ResultYes;
  click("pbDefault");
  EXPECT_EQ(find<QLabel>("gainValue_Red")->text(), QLatin1String("stale"));
}

// paramChanged comes after Apply's commit while the dialog is still open,
// and after every Send past its commit once its box was answered, failed
// writes included; never for a refused commit, Default or a page switch,
// and never from an editor whose description does not ask for it.
TEST_F(EditorCompoundKinds, ParamChangedAfterEachCommitOnly) {
  open();
  QSignalSpy spy(probe.get(), &RegisterEditor::paramChanged);
  struct Seen {
    uint32_t recordLevel;
    size_t boxes;
    bool visible;
  };
  std::vector<Seen> seen;
  QObject::connect(probe.get(), &RegisterEditor::paramChanged, [&] {
    seen.push_back({record(0, 1), harness.messages.shown.size(), probe->isVisible()});
  });

  harness.messages.answers << QelMessageBox::ResultYes << QelMessageBox::ResultNo;
  click("pbDefault");
  click("pbDefault");
  store();
  store();
  EXPECT_EQ(spy.count(), 0);

  // Sends: a success, a failed write, then one refused for an empty edit.
  find<QSpinBox>("sbLevel_Red")->setValue(30);
  click("pbSend");
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(seen[0].recordLevel, 1u);
  EXPECT_EQ(seen[0].boxes, 3u);
  harness.ops.answer = 5;
  find<QSpinBox>("sbLevel_Red")->setValue(29);
  click("pbSend");
  ASSERT_EQ(spy.count(), 2);
  EXPECT_EQ(seen[1].recordLevel, 2u);
  EXPECT_EQ(seen[1].boxes, 4u);
  EXPECT_EQ(harness.messages.shown.back().title, QLatin1String("Error"));
  store();
  setEdit(11, "Blue", QString());
  click("pbSend");
  click("pbEffect");
  EXPECT_EQ(spy.count(), 2);
  EXPECT_EQ(
      harness.messages.texts().count(QStringLiteral("The value of register cannot be empty!")), 2);
  EXPECT_TRUE(probe->isVisible());

  // Apply: committed, still open, then accepted.
  setEdit(11, "Blue", QStringLiteral("0x0000"));
  setEdit(1, "Red", QStringLiteral("0x0007"));
  click("pbEffect");
  ASSERT_EQ(spy.count(), 3);
  EXPECT_EQ(seen[2].recordLevel, 7u);
  EXPECT_TRUE(seen[2].visible);
  EXPECT_EQ(probe->result(), QDialog::Accepted);

  open(kQuiet);
  QSignalSpy quiet(probe.get(), &RegisterEditor::paramChanged);
  click("pbSend");
  click("pbEffect");
  EXPECT_EQ(quiet.count(), 0);
  EXPECT_EQ(probe->result(), QDialog::Accepted);
}

// A row of one container holds its three widgets itself, each under its
// colour's header.
TEST_F(EditorCompoundKinds, OneContainerRowLinesItsWidgetsUpUnderTheHeaders) {
  open();
  probe->resize(1000, 900);
  QCoreApplication::processEvents();
  EXPECT_EQ(find("row8Items")->parentWidget(), find("row8"));
  EXPECT_EQ(find("row8Green"), nullptr);
  const char* const colours[3] = {"Red", "Green", "Blue"};
  for (const char* colour : colours) {
    SCOPED_TRACE(colour);
    QWidget* box = find(QStringLiteral("cbbTogether_%1").arg(colour).toLatin1().constData());
    QWidget* header = find(QStringLiteral("commonHeader_%1").arg(colour).toLatin1().constData());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parentWidget(), find("row8Items"));
    const int boxCentre = box->mapTo(probe.get(), box->rect().center()).x();
    const int headerCentre = header->mapTo(probe.get(), header->rect().center()).x();
    EXPECT_NEAR(boxCentre, headerCentre, 12);
  }
  if (qEnvironmentVariableIsSet("EDITOR_PROBE_IMAGE"))
    probe->grab().save(qEnvironmentVariable("EDITOR_PROBE_IMAGE"));
}

// Tool tips set once at construction: a combo's first item whatever the
// load or the user select later, a check box's text whatever it reads
// later.
TEST_F(EditorCompoundKinds, ToolTipsSetOnceWhenBuilt) {
  setWord(0, 5, 0x0003);  // c
  open();
  EXPECT_EQ(index("cbbMode"), 2);
  EXPECT_EQ(find("cbbMode")->toolTip(), QLatin1String("a"));
  find<QComboBox>("cbbMode")->setCurrentIndex(1);
  store();
  store();
  EXPECT_EQ(find("cbbMode")->toolTip(), QLatin1String("a"));
  for (const char* name : {"cbLinked_Red", "cbLinked_Green", "cbLinked_Blue"})
    EXPECT_EQ(find(name)->toolTip(), QLatin1String("Enabled")) << name;
  find<QCheckBox>("cbLinked_Red")->setText(QStringLiteral("Aktiviert"));
  store();
  store();
  EXPECT_EQ(find("cbLinked_Red")->toolTip(), QLatin1String("Enabled"));
}

TEST_F(EditorCompoundKinds, HooksRunAtTheirMomentsAndOnEveryWayOfClosing) {
  Probe& p = open();
  EXPECT_EQ(p.calls, (std::vector<std::string>{"beforeLoad", "afterLoad", "connect"}));
  p.calls.clear();
  store();
  EXPECT_EQ(p.calls, (std::vector<std::string>{"beforeStore", "afterStore"}));
  // What the after-store hook wrote is in the working copy the page shows.
  EXPECT_EQ(working(0, 20), 0x8000u);
  p.calls.clear();
  store();
  EXPECT_EQ(p.calls, (std::vector<std::string>{"beforeLoad", "afterLoad"}));
  p.calls.clear();
  harness.messages.answers << QelMessageBox::ResultNo << QelMessageBox::ResultYes;
  click("pbDefault");
  EXPECT_TRUE(p.calls.empty());
  click("pbDefault");
  // Default's value for red moves the level box: the hook's own connection.
  EXPECT_EQ(p.calls, (std::vector<std::string>{"beforeDefaults", "level", "afterDefaults"}));

  enum Way { Apply, CloseButton, TitleBar, Escape };
  for (const Way way : {Apply, CloseButton, TitleBar, Escape}) {
    SCOPED_TRACE(way);
    setWord(0, 21, 0x0001);
    Probe& q = open();
    q.calls.clear();
    switch (way) {
      case Apply:
        click("pbEffect");
        break;
      case CloseButton:
        click("pbClose");
        break;
      case TitleBar:
        click("titleBar_CloseButton");
        break;
      case Escape:
        QTest::keyClick(&q, Qt::Key_Escape);
        break;
    }
    EXPECT_FALSE(q.isVisible());
    EXPECT_EQ(record(0, 21), 0u);
    const std::vector<std::string> expected =
        way == Apply ? std::vector<std::string>{"beforeStore", "afterStore", "closing"}
                     : std::vector<std::string>{"closing"};
    EXPECT_EQ(q.calls, expected);
    if (way == Apply) {
      EXPECT_EQ(record(0, 20), 0x8000u);
    }
  }
}

}  // namespace
}  // namespace editor_test
