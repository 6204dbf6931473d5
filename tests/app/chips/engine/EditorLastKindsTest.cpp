// The engine's kinds for the editors that stray furthest from the usual
// frame, on small probe editors apart from any chip: a packed advanced page
// of one edit, two sets of defaults on two buttons, one set on a numbered
// button, an editor without a gain group whose Apply closes the dialog; and
// the pure pieces under them (the packed word, pattern rows that leave a
// word alone, the shared six-bit gain table).
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "chips/c8365/C8365Gain.h"
#include "chips/engine/PackedPage.h"
#include "chips/engine/RegisterPatterns.h"
#include "chips/sm/SmGainTables.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

using namespace editor_desc;
using chip_kernels::BitRange;
using chip_kernels::BitRuns;
using register_tables::Colour;
using register_tables::WorkingTables;

// ---------------------------------------------------------- packed word ---

const packed_page::PackedWord kFiveBitSteps = {};

TEST(PackedWord, PacksTheThreeStepsSideBySide) {
  struct Case {
    uint32_t red, green, blue;
    uint32_t packed;
  };
  const Case cases[] = {
      {8, 8, 8, 0x4210},
      {31, 31, 31, 0xFFFE},
      {0, 0, 0, 0x0000},
      // Only each word's five low bits are packed; red's sixth bit would
      // fall outside the 16-bit word.
      {40, 0x8000001F, 0x21, 0x4000 | 0x07C0 | 0x0002},
  };
  for (const Case& c : cases) {
    WorkingTables t;
    t.red[0] = c.red;
    t.green[0] = c.green;
    t.blue[0] = c.blue;
    EXPECT_EQ(packed_page::pack(kFiveBitSteps, t), c.packed) << c.red << " " << c.green;
  }
}

TEST(PackedWord, ParseCutsToSixteenBitsAndUnpackReplacesEachChangedWordWhole) {
  struct Case {
    const char* text;
    bool parses;
    uint32_t red, green, blue;
  };
  const Case cases[] = {
      {"0xFFFF", true, 31, 31, 31},  // bit 0 is dropped
      {"0x12", true, 0, 0, 9},       // fewer digits than the validator ends with
      {"0x4210", true, 8, 8, 8},
      {"0x", true, 0, 0, 0},
      {"0x1FFFF", true, 31, 31, 31},  // cut to 16 bits before unpacking
      {"0xZZ", true, 0, 0, 0},        // no number: 0
      {"", false, 0x80001234, 0x5, 0x6},
      // Red's five low bits, 20, as the packed word shows them: red keeps
      // its whole word, green and blue take their new values.
      {"0xA000", true, 0x80001234, 0, 0},
      {"0xA14D", true, 0x80001234, 0x5, 0x6},
  };
  for (const Case& c : cases) {
    WorkingTables t;
    t.red[0] = 0x80001234;
    t.green[0] = 0x5;
    t.blue[0] = 0x6;
    t.green[1] = 0x8000ABCD;
    const std::optional<uint32_t> word =
        packed_page::parse(kFiveBitSteps, QString::fromLatin1(c.text));
    ASSERT_EQ(word.has_value(), c.parses) << c.text;
    if (word) packed_page::unpack(kFiveBitSteps, t, *word);
    EXPECT_EQ(t.red[0], c.red) << c.text;
    EXPECT_EQ(t.green[0], c.green) << c.text;
    EXPECT_EQ(t.blue[0], c.blue) << c.text;
    EXPECT_EQ(t.green[1], 0x8000ABCDu) << c.text;
  }
}

// ------------------------------------------------ pattern that leaves ---

// A level over word 0 bit 15 and word 1 bits 13-12 with bit 4: level 0
// switches the feature off in word 0 and leaves word 1's tuning alone.
// Word 1's value: bit 4 lowest, then bits 12-13.
const register_patterns::PatternRow kLevels[] = {
    {.value = 0, .values = {0, 0}, .leaves = 1u << 1},
    {.value = 1, .values = {1, 0b111}},
    {.value = 2, .values = {1, 0b110}},
    {.value = 3, .values = {1, 0b101}},
    {.value = 4, .values = {1, 0b100}},
    {.value = 5, .values = {1, 0b000}},
};
const register_patterns::PatternRow kLevelSpellings[] = {
    {.value = 5, .values = {1, 0b001}},
    {.value = 5, .values = {1, 0b010}},
    {.value = 5, .values = {1, 0b011}},
};
const register_patterns::PatternTable kLevelTable = {
    .parts = {{0, BitRange{15, 15}}, {1, BitRuns(BitRange{4, 4}, BitRange{13, 12})}},
    .partCount = 2,
    .rows = listOf(kLevels),
    .alsoLoads = listOf(kLevelSpellings),
};

TEST(PatternLeaves, StoreLeavesTheWordItsRowDoesNotTouch) {
  struct Case {
    int level;
    uint32_t word0, word1;
  };
  // From word 0 = 0x7FFF and word 1 = 0x3FFF.
  const Case cases[] = {
      {0, 0x7FFF, 0x3FFF}, {1, 0xFFFF, 0x3FFF}, {2, 0xFFFF, 0x3FEF},
      {3, 0xFFFF, 0x2FFF}, {4, 0xFFFF, 0x2FEF}, {5, 0xFFFF, 0x0FEF},
  };
  for (const Case& c : cases) {
    register_tables::Table t = {};
    t[0] = 0x7FFF;
    t[1] = 0x3FFF;
    EXPECT_TRUE(register_patterns::storePattern(t, kLevelTable, c.level)) << c.level;
    EXPECT_EQ(t[0], c.word0) << c.level;
    EXPECT_EQ(t[1], c.word1) << c.level;
  }
}

TEST(PatternLeaves, LoadMatchesAnythingInTheLeftWord) {
  struct Case {
    uint32_t word0, word1;
    int level;
  };
  const Case cases[] = {
      {0x0000, 0x3010, 0},  // word 0 off: level 0 whatever word 1 holds
      {0x0000, 0x0000, 0}, {0x8000, 0x3010, 1}, {0x8000, 0x3000, 2}, {0x8000, 0x2010, 3},
      {0x8000, 0x2000, 4}, {0x8000, 0x0000, 5}, {0x8000, 0x1010, 5},  // 01 reads as 5
      {0x8000, 0x0010, 5},
  };
  for (const Case& c : cases) {
    register_tables::Table t = {};
    t[0] = c.word0;
    t[1] = c.word1;
    const register_patterns::Loaded loaded = register_patterns::loadPattern(t, kLevelTable);
    EXPECT_TRUE(loaded.changes);
    EXPECT_EQ(loaded.value, c.level) << std::hex << c.word0 << " " << c.word1;
  }
}

// ---------------------------------------------------- six-bit gain table ---

TEST(SixBitGainTable, TextsAndWhatEachReaderShowsOutsideTheTable) {
  struct Case {
    int code;
    const char* lowest;
    const char* unity;
  };
  // 12.5 x 2^(code / 16) x (16 + code % 16) / 16, two decimals, halves up.
  const Case cases[] = {
      {0, "12.50", "12.50"},    {1, "13.28", "13.28"},     {4, "15.63", "15.63"},
      {15, "24.22", "24.22"},   {16, "25.00", "25.00"},    {17, "26.56", "26.56"},
      {18, "28.13", "28.13"},   {26, "40.63", "40.63"},    {32, "50.00", "50.00"},
      {33, "53.13", "53.13"},   {37, "65.63", "65.63"},    {41, "78.13", "78.13"},
      {45, "90.63", "90.63"},   {47, "96.88", "96.88"},    {48, "100.00", "100.00"},
      {57, "156.25", "156.25"}, {63, "193.75", "193.75"},  {64, "12.50", "100.00"},
      {-1, "12.50", "100.00"},  {1000, "12.50", "100.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sm_gains::textOrLowest(c.code), QLatin1String(c.lowest)) << c.code;
    EXPECT_EQ(sm_gains::textOrUnity(c.code), QLatin1String(c.unity)) << c.code;
  }
}

TEST(SixBitGainTable, CodeInTheLowSixBits) {
  EXPECT_EQ(sm_gains::sixBitCode(0x8000FFC5u), 5);
  EXPECT_EQ(sm_gains::withSixBitCode(0x8001FFFFu, 5), 0xFFC5u);
  EXPECT_EQ(sm_gains::withSixBitCode(0x0040u, 64), 0x0040u);
}

// ---------------------------------------------------------- probe forms ---

const char* const kOneLabel[] = {"Reg 1 ："};
const char* const kFourLevels[] = {"0", "1", "2", "3"};

const Row kLevelRow[] = {
    {.name = "commonItem_0",
     .label = "labelCommon0",
     .labelText = "Level ：",
     .cells = {{.name = "commonItem_0_Red",
                .widgets = {{.kind = WidgetKind::Combo, .name = "cbbLevel_Red"}}},
               {.name = "commonItem_0_Green",
                .widgets = {{.kind = WidgetKind::Combo, .name = "cbbLevel_Green"}}},
               {.name = "commonItem_0_Blue",
                .widgets = {{.kind = WidgetKind::Combo, .name = "cbbLevel_Blue"}}}}},
};

const Field kLevelField[] = {
    {.kind = WidgetKind::Combo,
     .widgets = {"cbbLevel_Red", "cbbLevel_Green", "cbbLevel_Blue"},
     .reg = {.word = 3, .bits = BitRange{1, 0}},
     .items = {.texts = listOf(kFourLevels)}},
};

const DefaultRow kFirstSet[] = {{{"cbbLevel_Red", "cbbLevel_Green", "cbbLevel_Blue"}, {1, 1, 1}}};
const DefaultRow kSecondSet[] = {{{"cbbLevel_Red", "cbbLevel_Green", "cbbLevel_Blue"}, {3, 0, 1}}};

constexpr Frame probeFrame(int registerCount) {
  return {.formContext = "ProbeClass",
          .classContext = "RegisterEditorEngine",
          .registerCount = registerCount,
          .registerLabels = listOf(kOneLabel),
          .title = "Probe",
          .width = 600,
          .height = 400,
          .labelWidth = 160};
}

const FormTexts kTexts = {.defaults = "Default 1", .secondDefaults = "Default 2"};
const CodeTexts kCodeTexts = {.error = "Error",
                              .emptyRegister = "The value of register cannot be empty!",
                              .defaultQuestion = "Restore?",
                              .normalMode = "Normal Mode",
                              .advancedMode = "Advanced Mode"};

const Editor kTwoDefaults = {
    .frame = probeFrame(1),
    .formTexts = kTexts,
    .codeTexts = kCodeTexts,
    .rows = listOf(kLevelRow),
    .fields = listOf(kLevelField),
    .gain = {.codec = &register_gains::c8365, .defaultValue = 10, .secondDefaultValue = 20},
    .defaults = listOf(kFirstSet),
    .defaultButtons = DefaultButtons::Two,
    .secondDefaults = listOf(kSecondSet),
    .defaultQuestionTitle = "Tips",
};

const Editor kNumberedDefault = {
    .frame = probeFrame(1),
    .formTexts = {.defaults = "Default"},
    .codeTexts = kCodeTexts,
    .rows = listOf(kLevelRow),
    .fields = listOf(kLevelField),
    .gain = {.codec = &register_gains::c8365, .defaultValue = 10},
    .defaults = listOf(kFirstSet),
    .defaultButtons = DefaultButtons::OneNumbered,
    .defaultQuestionTitle = "Tips",
};

const Editor kNoGainClosing = {
    .frame = probeFrame(1),
    .codeTexts = kCodeTexts,
    .rows = listOf(kLevelRow),
    .fields = listOf(kLevelField),
    .defaults = listOf(kFirstSet),
    .defaultQuestionTitle = "Tips",
    .applyCloses = true,
};

const Editor kNoGainAccepting = {
    .frame = probeFrame(1),
    .codeTexts = kCodeTexts,
    .rows = listOf(kLevelRow),
    .fields = listOf(kLevelField),
};

// The level written into bits 16-31 kept and into word 5 as well.
const Field kLevelKeepingHigh[] = {
    {.kind = WidgetKind::Combo,
     .widgets = {"cbbLevel_Red", "cbbLevel_Green", "cbbLevel_Blue"},
     .reg = {.word = 3,
             .bits = BitRange{1, 0},
             .form = chip_kernels::WriteForm::KeepHigh,
             .alsoWord = 5},
     .items = {.texts = listOf(kFourLevels)}},
};

const Editor kKeepingHigh = {
    .frame = probeFrame(1),
    .codeTexts = kCodeTexts,
    .rows = listOf(kLevelRow),
    .fields = listOf(kLevelKeepingHigh),
};

// Steps 0-31 in the whole word 0, the text in milliamperes.
int stepDecode(uint32_t word) { return static_cast<int>(word & 0xFFFFu); }
uint32_t stepEncode(uint32_t, int value) { return static_cast<uint32_t>(value); }
QString stepText(int value) {
  return QString::number(value * 0.2 + 0.2, 'g', 6) + QStringLiteral("mA");
}
const register_gains::GainCodec& steps() {
  static const register_gains::GainCodec codec{0, 0, 31, stepDecode, stepEncode, stepText};
  return codec;
}

const Editor kPacked = {
    .frame = {.formContext = "ProbeClass",
              .classContext = "RegisterEditorEngine",
              .registerCount = 1,
              .registerLabels = listOf(kOneLabel),
              .title = "Probe",
              .width = 530,
              .height = 298,
              .commonGroup = false},
    .formTexts = {.percent = "%", .defaults = "Default"},
    .codeTexts = kCodeTexts,
    .gain = {.codec = &steps,
             .defaultValue = 8,
             .unitLabels = false,
             .labelFromDecodedValue = true},
    .defaultQuestionTitle = "Tips",
    .packed = &kFiveBitSteps,
};

class Probe : public RegisterEditorEngine {
 public:
  Probe(QWidget* parent, ReceiverConfigService* service, const Editor& description)
      : RegisterEditorEngine(parent, service, description) {
    build();
  }
};

class EditorLastKinds : public ::testing::Test {
 protected:
  Probe& open(const Editor& description) {
    probe = std::make_unique<Probe>(&harness.window, &harness.service, description);
    probe->show();
    return *probe;
  }
  template <typename W = QWidget>
  W* find(const char* name) {
    return probe->findChild<W*>(QLatin1String(name));
  }
  void click(const char* name) {
    auto* button = find<QPushButton>(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
  }
  void setWord(int colour, int n, uint32_t value) {
    colourTable(*harness.service.dispParam(), colour)[n] = static_cast<int32_t>(value);
  }
  int level(int colour) {
    const char* names[3] = {"cbbLevel_Red", "cbbLevel_Green", "cbbLevel_Blue"};
    return find<QComboBox>(names[colour])->currentIndex();
  }
  int slider(int colour) {
    const char* names[3] = {"gainSlider_Red", "gainSlider_Green", "gainSlider_Blue"};
    return find<QSlider>(names[colour])->value();
  }

  EditorHarness harness{1300, Tables::Patterned};
  std::unique_ptr<Probe> probe;
};

// Each Default button asks, and only after Yes sets its own set; both
// leave the page as the advanced page shows and come back with the normal.
TEST_F(EditorLastKinds, TwoDefaultButtonsEachAskAndSetTheirOwnSet) {
  open(kTwoDefaults);
  EXPECT_EQ(find("pbDefault"), nullptr);
  ASSERT_NE(find("pbDefault_2"), nullptr);
  EXPECT_EQ(find<QPushButton>("pbDefault_1")->text(), QLatin1String("Default 1"));
  EXPECT_EQ(find<QPushButton>("pbDefault_2")->text(), QLatin1String("Default 2"));

  click("pbSwitchMode");
  EXPECT_FALSE(find("pbDefault_1")->isVisible());
  EXPECT_FALSE(find("pbDefault_2")->isVisible());
  click("pbSwitchMode");
  EXPECT_TRUE(find("pbDefault_1")->isVisible());
  EXPECT_TRUE(find("pbDefault_2")->isVisible());

  struct Step {
    const char* button;
    bool yes;
    int levels[3];
    int gain;
  };
  // The pattern's word 3 is 0x171A, 0x282B and 0x393C: levels 2, 3 and 0;
  // its word 0 bits 0-5 give gains 17, 34 and 51.
  const Step steps[] = {
      {"pbDefault_2", false, {2, 3, 0}, -1}, {"pbDefault_2", true, {3, 0, 1}, 20},
      {"pbDefault_1", false, {3, 0, 1}, 20}, {"pbDefault_1", true, {1, 1, 1}, 10},
      {"pbDefault_2", true, {3, 0, 1}, 20},
  };
  for (const Step& s : steps) {
    harness.messages.shown.clear();
    harness.messages.answers << (s.yes ? QelMessageBox::ResultYes : QelMessageBox::ResultNo);
    click(s.button);
    ASSERT_EQ(harness.messages.shown.size(), 1u) << s.button;
    EXPECT_EQ(harness.messages.shown[0].title, QLatin1String("Tips"));
    EXPECT_EQ(harness.messages.shown[0].text, QLatin1String("Restore?"));
    EXPECT_EQ(harness.messages.shown[0].parent, probe.get());
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(level(c), s.levels[c]) << s.button << " " << s.yes << " " << c;
      if (s.gain >= 0) {
        EXPECT_EQ(slider(c), s.gain) << s.button << " " << c;
      }
    }
  }
  // Only widgets changed: the record still holds the pattern.
  EXPECT_EQ(harness.record(1, 3), patternWord(1, 3));
  click("pbEffect");
  EXPECT_EQ(harness.record(0, 3), 0x171Bu);
  EXPECT_EQ(harness.record(1, 3), 0x2828u);
  EXPECT_EQ(harness.record(2, 3), 0x393Du);
  // Blue's word 0 is 0x3333: 0x3300 | 20.
  EXPECT_EQ(harness.record(2, 0), 0x3314u);
}

TEST_F(EditorLastKinds, OneNumberedDefaultButton) {
  open(kNumberedDefault);
  EXPECT_EQ(find("pbDefault"), nullptr);
  EXPECT_EQ(find("pbDefault_2"), nullptr);
  EXPECT_EQ(find<QPushButton>("pbDefault_1")->text(), QLatin1String("Default"));
  click("pbSwitchMode");
  EXPECT_FALSE(find("pbDefault_1")->isVisible());
  click("pbSwitchMode");
  EXPECT_TRUE(find("pbDefault_1")->isVisible());
  harness.messages.answers << QelMessageBox::ResultYes;
  click("pbDefault_1");
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(level(c), 1) << c;
    EXPECT_EQ(slider(c), 10) << c;
  }
}

// Without a gain group no word is a gain: word 0 keeps every bit.
TEST_F(EditorLastKinds, NoGainGroupAndApplyThatCloses) {
  struct Case {
    const Editor* description;
    int result;
  };
  const Case cases[] = {{&kNoGainClosing, QDialog::Rejected},
                        {&kNoGainAccepting, QDialog::Accepted}};
  for (const Case& c : cases) {
    fillTables(*harness.service.dispParam(), Tables::Patterned);
    open(*c.description);
    for (const char* name : {"groupGain", "cbSynchronization", "gainSlider_Red", "gainValue_Blue",
                             "gainPercent_Green", "gainHeader"})
      EXPECT_EQ(find(name), nullptr) << name;
    EXPECT_NE(find("groupCommon"), nullptr);
    find<QComboBox>("cbbLevel_Green")->setCurrentIndex(2);
    probe->setResult(-1);
    click("pbEffect");
    EXPECT_EQ(probe->result(), c.result);
    EXPECT_FALSE(probe->isVisible());
    // Green's word 3 is 0x282B.
    EXPECT_EQ(harness.record(1, 3), 0x282Au);
    for (int colour = 0; colour < 3; ++colour)
      EXPECT_EQ(harness.record(colour, 0), patternWord(colour, 0)) << colour;
  }
}

// An editor's field is stored as its register says, as a panel's is: the
// usual form clears bits 16-31 and leaves other words alone; a keep-high
// field with a further word keeps them and writes that word too.
TEST_F(EditorLastKinds, FieldsStoreInTheirRegistersForm) {
  struct Case {
    const Editor* editor;
    uint32_t word3;
    uint32_t word5;
  };
  const Case cases[] = {{&kNoGainAccepting, 0x00000002u, 0xABCD0000u},
                        {&kKeepingHigh, 0xABCD0002u, 0xABCD0002u}};
  for (const Case& c : cases) {
    for (int colour = 0; colour < 3; ++colour) {
      setWord(colour, 3, 0xABCD0001u);
      setWord(colour, 5, 0xABCD0000u);
    }
    open(*c.editor);
    for (const char* name : {"cbbLevel_Red", "cbbLevel_Green", "cbbLevel_Blue"}) {
      ASSERT_EQ(find<QComboBox>(name)->currentIndex(), 1) << name;
      find<QComboBox>(name)->setCurrentIndex(2);
    }
    click("pbSwitchMode");
    for (const Colour colour : {Colour::Red, Colour::Green, Colour::Blue}) {
      EXPECT_EQ(probe->workingTables().of(colour)[3], c.word3);
      EXPECT_EQ(probe->workingTables().of(colour)[5], c.word5);
    }
  }
}

TEST_F(EditorLastKinds, PackedPageHasOneEditAndNoFieldGroup) {
  open(kPacked);
  // The advanced page, built at the first switch to it.
  find<QPushButton>("pbSwitchMode")->click();
  for (const char* name : {"groupCommon", "commonHeader", "gainPercent_Red", "gainPercent_Blue",
                           "registerHeader", "registerHeader_Red", "txtRegister_0_Green",
                           "txtRegister_0_Blue", "txtRegister_1_Red", "register_0_Red"})
    EXPECT_EQ(find(name), nullptr) << name;
  for (const char* name : {"groupGain", "cbSynchronization", "gainValue_Green", "register_0",
                           "registerLabel0", "registersScroll"})
    EXPECT_NE(find(name), nullptr) << name;
  EXPECT_EQ(find<QLineEdit>("txtRegister_0_Red")->parentWidget(), find("register_0"));
}

TEST_F(EditorLastKinds, PackedPageFillsAndParsesTheThreeSteps) {
  fillTables(*harness.service.dispParam(), Tables::Zero);
  setWord(0, 0, 8);
  setWord(1, 0, 8);
  setWord(2, 0, 40);  // above the slider's range
  setWord(1, 5, 0x8000ABCD);
  open(kPacked);
  EXPECT_EQ(slider(2), 31);
  // The label tells what the word holds, not the held slider: 40 x 0.2 + 0.2.
  EXPECT_EQ(find<QLabel>("gainValue_Blue")->text(), QLatin1String("8.2mA"));
  EXPECT_EQ(find<QLabel>("gainValue_Red")->text(), QLatin1String("1.8mA"));

  click("pbSwitchMode");
  // 40's five low bits are 8: 0x4210 as for 8, 8, 8.
  EXPECT_EQ(find<QLineEdit>("txtRegister_0_Red")->text(), QLatin1String("0x4210"));
  find<QLineEdit>("txtRegister_0_Red")->setText(QStringLiteral("0x12"));
  click("pbSwitchMode");
  EXPECT_EQ(slider(0), 0);
  EXPECT_EQ(slider(1), 0);
  EXPECT_EQ(slider(2), 9);

  click("pbSwitchMode");
  find<QLineEdit>("txtRegister_0_Red")->setText(QString());
  click("pbEffect");
  ASSERT_EQ(harness.messages.shown.size(), 1u);
  EXPECT_EQ(harness.messages.shown[0].text,
            QLatin1String("The value of register cannot be empty!"));
  EXPECT_EQ(harness.record(2, 0), 40u);

  find<QLineEdit>("txtRegister_0_Red")->setText(QStringLiteral("0xFFFF"));
  click("pbEffect");
  for (int c = 0; c < 3; ++c) EXPECT_EQ(harness.record(c, 0), 31u) << c;
  EXPECT_EQ(harness.record(1, 5), 0x8000ABCDu);
}

// A step nobody moved keeps its word, even above the slider's range; a
// moved one replaces the whole word.
TEST_F(EditorLastKinds, PackedEditorsUnmovedStepKeepsItsWord) {
  fillTables(*harness.service.dispParam(), Tables::Zero);
  setWord(0, 0, 40);
  setWord(1, 0, 0x0F00 | 3);
  open(kPacked);
  find<QSlider>("gainSlider_Green")->setValue(4);
  click("pbEffect");
  EXPECT_EQ(harness.record(0, 0), 40u);
  EXPECT_EQ(harness.record(1, 0), 4u);
  EXPECT_EQ(harness.record(2, 0), 0u);
}

}  // namespace
}  // namespace editor_test
