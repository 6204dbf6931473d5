// The SM16380 register editor: its rows of the field map over words 0-3 and
// 5, worked out by hand from the chip's register map, the defaults, the
// inverted energy-saving switch, the nine-bit coupling value, words 4 and 6
// that only the advanced page edits, the Default question's own title, the
// form with its irregular cell name, and the shared 64-step gain text.
#include <QLabel>
#include <QLayout>
#include <climits>

#include "app/widgets/DialogTitleBar.h"
#include "chips/sm/SmChips.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kSM16380 = 1052;
constexpr const char* kClass = "WinRegister_SM16380";

// Pattern words 0-6, low halves:
//   red   0x1111 0x1314 0x1517 0x171A 0x191D 0x1B20 0x1D23
//   green 0x2222 0x2425 0x2628 0x282B 0x2A2E 0x2C31 0x2E34
//   blue  0x3333 0x3536 0x3739 0x393C 0x3B3F 0x3D42 0x3F45
// Storing rewrites w0-3 and w5 with their high halves cleared; w4 and
// w6-63 still hold the full pattern.
//
// Red loads gain 17, smoothing "0", time 5, level "5", offset 0, saving
// off (bit 1 set), mode "2", low-gray offset "0", coupling 288, enhance on.
// Set:
//   word 0: gain 57 in bits 0-5                                  = 0x1139
//   word 1: smoothing "3" (bits 0-1), time 10 (bits 2-5)         = 0x132B
//   word 2: level "2" (bits 10-12), offset 6 (bits 5-7), saving on
//           (bit 1 clear), mode "1" (bit 0 clear)                = 0x09D4
//   word 3: low-gray offset "3" in bits 13-14                    = 0x771A
//   word 5: coupling 511 in bits 0-8, enhance off (bit 11)       = 0x13FF
// Green: nothing set; words 0-3 and 5 come back as they loaded.
// Blue loads saving on and enhance on. Set coupling 0 (enhance kept), saving
// off (bit 1 set) and gain 0:
//   word 5 = 0x3C00, word 2 = 0x373B, word 0 = 0x3300.
const FieldMapCase kEveryFieldOfRed = {
    .name = "EveryFieldOfRedSomeOfBlue",
    .className = kClass,
    .icType = kSM16380,
    .tables = Tables::Patterned,
    .sets = {{"cbbCleanLevel_Red", 2},
             {"sbCleanTime_Red", 10},
             {"cbCleanEnhance_Red", 0},
             {"sbScanOffset_Red", 6},
             {"cbbLowAshOffset_Red", 3},
             {"cbbGraySmooth_Red", 3},
             {"sbCouplingOptimization_Red", 511},
             {"cbEnergySave_Red", 1},
             {"cbbEnergySaveMode_Red", 0},
             {"gainSlider_Red", 57},
             {"sbCouplingOptimization_Blue", 0},
             {"cbEnergySave_Blue", 0},
             {"gainSlider_Blue", 0}},
    .words = {{0, 0, 0x1139},
              {0, 1, 0x132B},
              {0, 2, 0x09D4},
              {0, 3, 0x771A},
              {0, 5, 0x13FF},

              {1, 0, 0x2222},
              {1, 1, 0x2425},
              {1, 2, 0x2628},
              {1, 3, 0x282B},
              {1, 5, 0x2C31},

              {2, 0, 0x3300},
              {2, 1, 0x3536},
              {2, 2, 0x373B},
              {2, 3, 0x393C},
              {2, 5, 0x3C00}},
};

// Default over zero tables: gain 57 (0x39) in word 0; smoothing "3" in word
// 1; word 2 level "4", "5", "4" (bits 10-12), offset 5, 3, 3 (bits 5-7),
// saving off (bit 1 set) and mode "2" (bit 0 set); word 5 coupling 5, 25,
// 46. Word 3 stays 0.
const FieldMapCase kDefaults = {
    .name = "DefaultsOverZeroTables",
    .className = kClass,
    .icType = kSM16380,
    .tables = Tables::Zero,
    .sets = {},
    .words = {{0, 0, 0x0039},
              {0, 1, 0x0003},
              {0, 2, 0x10A3},
              {0, 5, 0x0005},
              {1, 0, 0x0039},
              {1, 1, 0x0003},
              {1, 2, 0x1463},
              {1, 5, 0x0019},
              {2, 0, 0x0039},
              {2, 1, 0x0003},
              {2, 2, 0x1063},
              {2, 5, 0x002E}},
    .pressDefault = true,
};

INSTANTIATE_TEST_SUITE_P(SM16380, EditorFieldMap, ::testing::Values(kEveryFieldOfRed, kDefaults),
                         fieldMapName);

TEST(RT5965_5966GainText, SixtyFourStepsWithHalvesRoundedUp) {
  // 12.5 % in steps of 0.78125 up to 16, then steps of 1.5625, 3.125 and
  // 6.25 from 25, 50 and 100. The exact halves at 4, 18, 26, 33, 37, 41, 45
  // and 47 round up, where a round-half-even would give ...62, ...12 and
  // ...88; every position outside 0-63 reads as 0.
  const std::pair<int, const char*> texts[] = {
      {0, "12.50"},   {1, "13.28"},  {4, "15.63"},  {16, "25.00"},      {17, "26.56"},
      {18, "28.13"},  {26, "40.63"}, {32, "50.00"}, {33, "53.13"},      {37, "65.63"},
      {41, "78.13"},  {45, "90.63"}, {47, "96.88"}, {48, "100.00"},     {57, "156.25"},
      {63, "193.75"}, {64, "12.50"}, {-1, "12.50"}, {INT_MIN, "12.50"}, {INT_MAX, "12.50"}};
  for (const auto& [value, text] : texts)
    EXPECT_EQ(WinRegister_RT5965_5966::gainText(value), QLatin1String(text)) << value;
}

TEST(SM16380Editor, EnergySavingIsInvertedBesideItsPlainNeighbours) {
  struct Case {
    uint32_t word2;
    int saving;
    int mode;
    int offset;
    int level;
    // Word 2 after the saving box is toggled and stored.
    uint32_t toggled;
    const char* edit;
  };
  // Saving is on while bit 1 is clear; no field owns bits 2-4, 8-9, 13-15.
  const Case cases[] = {{0x0000, 1, 0, 0, 0, 0x0002, "0x0002"},
                        {0xFFFF, 0, 1, 7, 7, 0xFFFD, "0xFFFD"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word2);
    EditorHarness h(kSM16380, Tables::Zero);
    setWord(h, 2, c.word2, c.word2, c.word2);
    ASSERT_NE(h.open(kClass), nullptr);
    EXPECT_EQ(h.value("cbEnergySave_Green"), std::optional<double>(c.saving));
    EXPECT_EQ(h.value("cbbEnergySaveMode_Green"), std::optional<double>(c.mode));
    EXPECT_EQ(h.value("sbScanOffset_Green"), std::optional<double>(c.offset));
    EXPECT_EQ(h.value("cbbCleanLevel_Green"), std::optional<double>(c.level));
    h.set("cbEnergySave_Green", 1 - c.saving);
    h.switchPage();
    EXPECT_EQ(h.working(0, 2), c.word2);
    EXPECT_EQ(h.working(1, 2), c.toggled);
    EXPECT_EQ(h.editText(2, "Green"), QLatin1String(c.edit));
  }
}

TEST(SM16380Editor, CouplingIsNineBitsBesideTheEnhanceBit) {
  // 0x092C: coupling 300 in bits 0-8, enhance (bit 11) on.
  EditorHarness h(kSM16380, Tables::Zero);
  setWord(h, 5, 0x092C, 0xF000, 0x0000);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.value("sbCouplingOptimization_Red"), std::optional<double>(300));
  EXPECT_EQ(h.value("cbCleanEnhance_Red"), std::optional<double>(1));
  EXPECT_EQ(h.value("cbCleanEnhance_Green"), std::optional<double>(0));
  h.set("sbCouplingOptimization_Green", 511);
  h.switchPage();
  EXPECT_EQ(h.editText(5, "Red"), QStringLiteral("0x092C"));
  EXPECT_EQ(h.working(1, 5), 0xF1FFu);
  h.switchPage();
  EXPECT_EQ(h.value("sbCouplingOptimization_Red"), std::optional<double>(300));
  EXPECT_EQ(h.value("sbCouplingOptimization_Green"), std::optional<double>(511));
}

TEST(SM16380Editor, WordsFourAndSixChangeOnlyOnTheAdvancedPage) {
  EditorHarness h(kSM16380);
  ASSERT_NE(h.open(kClass), nullptr);
  h.switchPage();
  h.setEditText(4, "Red", QStringLiteral("0x1234"));
  h.setEditText(6, "Blue", QStringLiteral("0xABCD"));
  h.switchPage();
  h.defaults(true);
  h.apply();
  EXPECT_EQ(h.editor->result(), int(QDialog::Accepted));
  EXPECT_EQ(h.record(0, 4), 0x1234u);
  EXPECT_EQ(h.record(2, 6), 0xABCDu);
  // The others keep the pattern whole, bits 16-31 with it, while every word
  // a field covers has lost them.
  EXPECT_EQ(h.record(1, 4), patternWord(1, 4));
  EXPECT_EQ(h.record(0, 6), patternWord(0, 6));
  EXPECT_EQ(h.record(2, 7), patternWord(2, 7));
  EXPECT_EQ(h.record(1, 5) >> 16, 0u);
}

TEST(SM16380Editor, DefaultAsksUnderQuestionAndShowsTheDefaultGain) {
  EditorHarness h(kSM16380);
  ASSERT_NE(h.open(kClass), nullptr);
  h.set("gainSlider_Red", 4);
  EXPECT_EQ(labelText(h, "gainValue_Red"), QStringLiteral("15.63"));
  h.set("gainSlider_Green", 33);
  EXPECT_EQ(labelText(h, "gainValue_Green"), QStringLiteral("53.13"));
  h.set("gainSlider_Blue", 63);
  EXPECT_EQ(labelText(h, "gainValue_Blue"), QStringLiteral("193.75"));
  h.defaults(true);
  ASSERT_EQ(h.messages.shown.size(), 1u);
  EXPECT_EQ(h.messages.shown[0].title, QStringLiteral("Question"));
  EXPECT_EQ(h.messages.shown[0].text,
            QStringLiteral("Are you sure you want to restore to the default valuse?"));
  EXPECT_EQ(h.messages.shown[0].buttons, int(QelMessageBox::YesNo));
  EXPECT_EQ(h.messages.shown[0].icon, int(QelMessageBox::Question));
  for (const char* label : {"gainValue_Red", "gainValue_Green", "gainValue_Blue"})
    EXPECT_EQ(labelText(h, label), QStringLiteral("156.25")) << label;
}

TEST(SM16380Editor, FormFactsOfTheChip) {
  EditorHarness h(kSM16380);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.find<DialogTitleBar>("winTitleBar")->title(),
            QStringLiteral("Register Config SM16380"));
  EXPECT_EQ(h.editor->windowTitle(), QLatin1String(kClass));

  struct RowFacts {
    int n;
    const char* text;
    const char* stem;
  };
  const RowFacts rows[] = {
      {0, "Ghost Elimination Level ：", "cbbCleanLevel"},
      {1, "Ghost Elimination Time ：", "sbCleanTime"},
      {2, "Ghost Elimination Enhance ：", "cbCleanEnhance"},
      {3, "First Scan Dark Offset ：", "sbScanOffset"},
      {4, "Low Grayscale Offset ：", "cbbLowAshOffset"},
      {6, "Grayscale Smooth Level ：", "cbbGraySmooth"},
      {7, "Coupling Optimization ：", "sbCouplingOptimization"},
      {8, "Energy Saving Enable ：", "cbEnergySave"},
      {9, "Energy Saving Mode ：", "cbbEnergySaveMode"},
  };
  for (const RowFacts& r : rows) {
    SCOPED_TRACE(r.n);
    ASSERT_NE(h.find(QStringLiteral("commonItem_%1").arg(r.n)), nullptr);
    auto* label = h.find<QLabel>(QStringLiteral("labelCommon%1").arg(r.n));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8(r.text));
    EXPECT_GE(label->maximumWidth(), 180);
    for (const char* colour : {"Red", "Green", "Blue"}) {
      // Row 4's green cell keeps the odd name the form gave it.
      const QString cellName = r.n == 4 && qstrcmp(colour, "Green") == 0
                                   ? QStringLiteral("commonItem_4_Green_5")
                                   : QStringLiteral("commonItem_%1_%2").arg(r.n).arg(colour);
      QWidget* cell = h.find(cellName);
      ASSERT_NE(cell, nullptr) << colour;
      QWidget* w = h.find(QStringLiteral("%1_%2").arg(r.stem, colour));
      ASSERT_NE(w, nullptr) << colour;
      EXPECT_EQ(w->parentWidget(), cell) << colour;
      if (auto* check = qobject_cast<QCheckBox*>(w))
        EXPECT_EQ(check->text(), QStringLiteral("Open"));
      else
        EXPECT_EQ(w->size(), QSize(90, 30));
    }
  }
  EXPECT_EQ(h.find("commonItem_5"), nullptr);
  EXPECT_EQ(h.find("labelCommon5"), nullptr);
  EXPECT_EQ(h.find("commonItem_4_Green"), nullptr);

  auto items = [&h](const char* name) {
    QStringList out;
    if (auto* box = h.find<QComboBox>(name))
      for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
  };
  EXPECT_EQ(items("cbbCleanLevel_Blue"), QStringList({"0", "1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(items("cbbLowAshOffset_Red"), QStringList({"0", "1", "2", "3"}));
  EXPECT_EQ(items("cbbGraySmooth_Green"), QStringList({"0", "1", "2", "3"}));
  EXPECT_EQ(items("cbbEnergySaveMode_Blue"), QStringList({"1", "2"}));
  const std::pair<const char*, int> maxima[] = {
      {"sbCleanTime_Red", 15}, {"sbScanOffset_Green", 7}, {"sbCouplingOptimization_Blue", 511}};
  for (const auto& [name, maximum] : maxima) EXPECT_EQ(h.find<QSpinBox>(name)->maximum(), maximum);
  EXPECT_EQ(h.find<QSlider>("gainSlider_Green")->maximum(), 63);
  EXPECT_EQ(labelText(h, "gainPercent_Blue"), QStringLiteral("%"));

  // The advanced page, built at the first switch to it.
  h.switchPage();
  EXPECT_EQ(labelText(h, "registerLabel6"), QString::fromUtf8("Reg 7 ："));
}

// Each editor of the family commits before the write and reports on the
// main window; the dialog stays open. Every one of them stores word 0, so
// the write already sees red word 0 without its bits 16-31.
TEST(SMFamilyEditors, SendCommitsFirstAndReportsOnTheMainWindow) {
  const std::pair<const char*, uint16_t> editors[] = {
      {"WinRegister_SM16227", 1026}, {"WinRegister_SM16237", 1027}, {kClass, kSM16380}};
  for (const auto& [className, icType] : editors) {
    SCOPED_TRACE(className);
    EditorHarness h(icType);
    std::optional<uint32_t> seen;
    h.ops.onWriteDriverReg = [&seen](StructBoardParam*, StructDispParam* disp) {
      seen = recordWord(*disp, 0, 0);
      return 0;
    };
    ASSERT_NE(h.open(className), nullptr);
    h.send();
    EXPECT_EQ(seen, std::optional<uint32_t>(0x1111u));
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].title, QStringLiteral("Tips"));
    EXPECT_EQ(h.messages.shown[0].text, QStringLiteral("Parameters sent successfully!"));
    EXPECT_EQ(h.messages.shown[0].parent, h.editor.get());
    EXPECT_EQ(h.editor->result(), 0);
  }
}

}  // namespace
}  // namespace editor_test
