// The SM16169SH register editor: the field map with its chip-wide boxes of
// either polarity, both default sets from zero, the two Default buttons on
// the frame, the gain texts of the six-bit code in range and out of it, and
// the form with its hidden rows and 32 register rows.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <climits>

#include "app/widgets/DialogTitleBar.h"
#include "chips/sm/SmChips.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kSM16169SH = 1054;
constexpr const char* kClass = "WinRegister_SM16169SH";
constexpr int R = 0, G = 1, B = 2;

// Pattern words, low halves (red, green, blue): w8 0x2129 0x323A 0x434B,
// w9 0x232C 0x343D 0x454E, w10 0x252F 0x3640 0x4751, w13 0x2B38 0x3C49
// 0x4D5A, w18 0x3547 0x4658 0x5769, w20 0x394D 0x4A5E 0x5B6F, w22 0x3D53
// 0x4E64 0x5F75, w23 0x3F56 0x5067 0x6178. Loaded: ghost levels 6, 7, 0;
// text ghosting 3, 0, 1; smoothing 3, 3, 3; compensation 4, 5, 6; streak
// 0, 0, 0; cross board 3, 0, 1; energy saving on and standby on (red w9
// bit 5 set, w8 bit 7 clear); gains 13, 30, 47. Every word the page writes
// loses bits 16-31; the others keep the whole pattern.
INSTANTIATE_TEST_SUITE_P(
    SM16169SH, EditorFieldMap,
    ::testing::Values(
        FieldMapCase{
            "SM16169SH_FieldsSet",
            kClass,
            kSM16169SH,
            Tables::Patterned,
            {
                {"sbGostEliminationLevel_Red", 1},        // red w23 0-2
                {"sbGostEliminationLevel_Blue", 7},       // blue w23 0-2
                {"cbbTextGhostingElimination_Green", 2},  // green w22 0-1
                {"cbbLowGrayscaleSmooting_Red", 0},       // red w9 2-3
                {"cbbLowGrayscaleSmooting_Blue", 1},      // blue w9 2-3
                {"sbLowGaryCompensation_Green", 0},       // green w18 4-6
                {"sbLowGaryCompensation_Blue", 3},        // blue w18 4-6
                {"cbbLowGrayStreakImprove_Red", 1},       // red w13 bit 7
                {"cbbCrossBoardOptimization_Red", 0},     // red w10 0-1
                {"cbbCrossBoardOptimization_Green", 2},   // green w10 0-1
                {"cbDynamicEnergySaving", 0},             // w9 bit 5 = 0, all three
                {"cbStandbyMode", 0},                     // w8 bit 7 = 1, all three
                {"gainSlider_Green", 63},                 // green w20 0-5
            },
            // Red's and blue's gains were not moved: their codes stay.
            {{R, 8, 0x21A9},  {R, 9, 0x2300},  {R, 10, 0x252C}, {R, 13, 0x2BB8}, {R, 18, 0x3547},
             {R, 20, 0x394D}, {R, 22, 0x3D53}, {R, 23, 0x3F51}, {G, 8, 0x32BA},  {G, 9, 0x341D},
             {G, 10, 0x3642}, {G, 13, 0x3C49}, {G, 18, 0x4608}, {G, 20, 0x4A7F}, {G, 22, 0x4E66},
             {G, 23, 0x5067}, {B, 8, 0x43CB},  {B, 9, 0x4546},  {B, 10, 0x4751}, {B, 13, 0x4D5A},
             {B, 18, 0x5739}, {B, 20, 0x5B6F}, {B, 22, 0x5F75}, {B, 23, 0x617F}}},
        // Default 1 over zero tables: ghost level 2, text ghosting 1,
        // smoothing 3 with energy saving (w9 0x2C), compensation 1, 2, 3,
        // streak 0, cross board 0, 1, 3, standby on (w8 bit 7 clear), gain 48.
        FieldMapCase{"SM16169SH_Default1",
                     kClass,
                     kSM16169SH,
                     Tables::Zero,
                     {},
                     {{R, 9, 0x002C},
                      {R, 10, 0x0000},
                      {R, 18, 0x0010},
                      {R, 20, 0x0030},
                      {R, 22, 0x0001},
                      {R, 23, 0x0002},
                      {G, 9, 0x002C},
                      {G, 10, 0x0001},
                      {G, 18, 0x0020},
                      {G, 20, 0x0030},
                      {G, 22, 0x0001},
                      {G, 23, 0x0002},
                      {B, 9, 0x002C},
                      {B, 10, 0x0003},
                      {B, 18, 0x0030},
                      {B, 20, 0x0030},
                      {B, 22, 0x0001},
                      {B, 23, 0x0002}},
                     true,
                     "pbDefault_1"},
        // Default 2: text ghosting 2, compensation 3, 1, 1, cross board 3,
        // 2, 0; the rest as Default 1.
        FieldMapCase{"SM16169SH_Default2",
                     kClass,
                     kSM16169SH,
                     Tables::Zero,
                     {},
                     {{R, 9, 0x002C},
                      {R, 10, 0x0003},
                      {R, 18, 0x0030},
                      {R, 20, 0x0030},
                      {R, 22, 0x0002},
                      {R, 23, 0x0002},
                      {G, 9, 0x002C},
                      {G, 10, 0x0002},
                      {G, 18, 0x0010},
                      {G, 20, 0x0030},
                      {G, 22, 0x0002},
                      {G, 23, 0x0002},
                      {B, 9, 0x002C},
                      {B, 10, 0x0000},
                      {B, 18, 0x0010},
                      {B, 20, 0x0030},
                      {B, 22, 0x0002},
                      {B, 23, 0x0002}},
                     true,
                     "pbDefault_2"}),
    fieldMapName);

// 64 codes in four doublings of sixteen steps, starting at 12.5 %. Two
// decimals, halves up; the rows include every code that sits exactly on a
// half (4, 18, 26, 33, 37, 41, 45). Out-of-range codes read 100 %, the
// text of code 48.
TEST(SM16169SHEditor, TheGainTextOfEveryCodeAndOutsideTheRange) {
  const struct {
    int code;
    const char* text;
  } rows[] = {
      {0, "12.50"},   {1, "13.28"},   {4, "15.63"},     {7, "17.97"},        {15, "24.22"},
      {16, "25.00"},  {18, "28.13"},  {21, "32.81"},    {26, "40.63"},       {31, "48.44"},
      {32, "50.00"},  {33, "53.13"},  {37, "65.63"},    {41, "78.13"},       {45, "90.63"},
      {47, "96.88"},  {48, "100.00"}, {49, "106.25"},   {55, "143.75"},      {63, "193.75"},
      {64, "100.00"}, {-1, "100.00"}, {1000, "100.00"}, {INT_MAX, "100.00"}, {INT_MIN, "100.00"}};
  for (const auto& row : rows)
    EXPECT_EQ(WinRegister_SM16169SH::gainText(row.code), QLatin1String(row.text)) << row.code;
}

// The labels beside the sliders: the text of each colour's loaded code,
// then of a moved slider.
TEST(SM16169SHEditor, TheGainLabelsShowTheCodesText) {
  EditorHarness h(kSM16169SH);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.find<QLabel>("gainValue_Red")->text(), QStringLiteral("22.66"));
  EXPECT_EQ(h.find<QLabel>("gainValue_Green")->text(), QStringLiteral("46.88"));
  EXPECT_EQ(h.find<QLabel>("gainValue_Blue")->text(), QStringLiteral("96.88"));
  EXPECT_EQ(h.find<QSlider>("gainSlider_Blue")->maximum(), 63);
  h.set("gainSlider_Blue", 4);
  EXPECT_EQ(h.find<QLabel>("gainValue_Blue")->text(), QStringLiteral("15.63"));
  EXPECT_EQ(h.find<QLabel>("gainPercent_Blue")->text(), QStringLiteral("%"));
}

// The two Default buttons stand on the normal page only, and each asks
// before it sets its own set; a No changes nothing, and a Default left
// without Apply puts nothing into the record.
TEST(SM16169SHEditor, EachDefaultButtonAsksAndSetsItsOwnSet) {
  EditorHarness h(kSM16169SH);
  ASSERT_NE(h.open(kClass), nullptr);
  auto* first = h.find<QPushButton>("pbDefault_1");
  auto* second = h.find<QPushButton>("pbDefault_2");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->text(), QStringLiteral("Default 1"));
  EXPECT_EQ(second->text(), QStringLiteral("Default 2"));
  EXPECT_EQ(h.find("pbDefault"), nullptr);
  EXPECT_FALSE(first->isHidden());
  EXPECT_FALSE(second->isHidden());

  h.switchPage();
  EXPECT_TRUE(first->isHidden());
  EXPECT_TRUE(second->isHidden());
  EXPECT_EQ(h.find<QPushButton>("pbSwitchMode")->text(), QStringLiteral("Normal Mode"));
  h.switchPage();
  EXPECT_FALSE(first->isHidden());
  EXPECT_FALSE(second->isHidden());
  EXPECT_EQ(h.find<QPushButton>("pbSwitchMode")->text(), QStringLiteral("Advanced Mode"));

  const char* const cross[3] = {"cbbCrossBoardOptimization_Red", "cbbCrossBoardOptimization_Green",
                                "cbbCrossBoardOptimization_Blue"};
  const char* const compensation[3] = {"sbLowGaryCompensation_Red", "sbLowGaryCompensation_Green",
                                       "sbLowGaryCompensation_Blue"};
  auto expectRow = [&](const char* const(&names)[3], std::array<int, 3> values) {
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(h.value(names[c]), std::optional<double>(values[c])) << names[c];
  };
  // Loaded from the pattern.
  expectRow(cross, {3, 0, 1});
  expectRow(compensation, {4, 5, 6});

  const struct {
    const char* button;
    bool yes;
    std::array<int, 3> cross;
    std::array<int, 3> compensation;
  } presses[] = {{"pbDefault_1", false, {3, 0, 1}, {4, 5, 6}},
                 {"pbDefault_1", true, {0, 1, 3}, {1, 2, 3}},
                 {"pbDefault_2", false, {0, 1, 3}, {1, 2, 3}},
                 {"pbDefault_2", true, {3, 2, 0}, {3, 1, 1}},
                 {"pbDefault_1", true, {0, 1, 3}, {1, 2, 3}}};
  for (const auto& press : presses) {
    SCOPED_TRACE(press.button);
    h.messages.shown.clear();
    h.messages.answers << (press.yes ? QelMessageBox::ResultYes : QelMessageBox::ResultNo);
    h.click(press.button);
    ASSERT_EQ(h.messages.shown.size(), 1u);
    const ShownMessage& asked = h.messages.shown[0];
    EXPECT_EQ(asked.parent, h.editor.get());
    EXPECT_EQ(asked.title, QStringLiteral("Question"));
    EXPECT_EQ(asked.text,
              QStringLiteral("Are you sure you want to restore to the default valuse?"));
    EXPECT_EQ(asked.buttons, QelMessageBox::YesNo);
    EXPECT_EQ(asked.icon, QelMessageBox::Question);
    expectRow(cross, press.cross);
    expectRow(compensation, press.compensation);
  }
  EXPECT_EQ(h.value("gainSlider_Green"), std::optional<double>(48));
  EXPECT_EQ(h.find<QLabel>("gainValue_Green")->text(), QStringLiteral("100.00"));

  h.click("pbClose");
  for (int c = 0; c < 3; ++c)
    for (int n = 0; n < 64; ++n) EXPECT_EQ(h.record(c, n), patternWord(c, n)) << c << ", " << n;
}

// The form: the rows and their labels, the chip-wide boxes alone in the red
// column, rows 6 and 7 built whole but hidden, and 32 register rows.
TEST(SM16169SHEditor, TheFormsRowsHiddenRowsAndRegisterRows) {
  EditorHarness h(kSM16169SH);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.editor->titleBar()->title(), QStringLiteral("Register Config SM16169SH"));
  EXPECT_EQ(h.editor->windowTitle(), QStringLiteral("WinRegister_SM16169SH"));

  const struct {
    const char* row;
    const char* label;
    const char* text;
    bool hidden;
  } rows[] = {{"commonItem_0", "labelCommon0", "Ghost Elimination Level ：", false},
              {"commonItem_1", "labelCommon1", "Text Ghosting Elimination ：", false},
              {"commonItem_2", "labelCommon2", "Low Grayscale Smoothing ：", false},
              {"commonItem_3", "labelCommon3", "Low Gray Compensation ：", false},
              {"commonItem_4", "labelCommon4", "Low Gray Streak Improve ：", false},
              {"commonItem_5", "labelCommon5", "Cross Board Optimization ：", false},
              {"commonItem_6", "labelCommon6", "Current Detection Level ：", true},
              {"commonItem_7", "labelCommon7", "Brightness Adjustment ：", true},
              {"commonItem_8", "labelCommon8", "", false},
              {"commonItem_9", "labelCommon9", "", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.row);
    QWidget* rowWidget = h.find(row.row);
    ASSERT_NE(rowWidget, nullptr);
    EXPECT_EQ(rowWidget->isHidden(), row.hidden);
    auto* label = rowWidget->findChild<QLabel*>(QLatin1String(row.label));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8(row.text));
    EXPECT_GE(label->width(), 185);
  }
  // The hidden rows hold their widgets all the same.
  EXPECT_EQ(h.find("sbCurrentDetectionLevel_Red")->parentWidget()->objectName(),
            QStringLiteral("commonItem_6_Red"));
  EXPECT_EQ(h.find("sbBrightnessAdjustment_Red")->parentWidget()->objectName(),
            QStringLiteral("commonItem_7_Red"));
  EXPECT_EQ(h.find<QCheckBox>("cbBrightnessAdjustment")->text(), QString());
  // One box for the chip, in the red column; the other cells are empty.
  EXPECT_EQ(h.find<QCheckBox>("cbDynamicEnergySaving")->text(),
            QStringLiteral("Dynamic Energy-Saving"));
  EXPECT_EQ(h.find("cbDynamicEnergySaving")->parentWidget()->objectName(),
            QStringLiteral("commonItem_8_Red"));
  EXPECT_EQ(h.find<QCheckBox>("cbStandbyMode")->text(), QStringLiteral("Standby Mode"));
  EXPECT_EQ(h.find("cbStandbyMode")->parentWidget()->objectName(),
            QStringLiteral("commonItem_9_Red"));
  for (const char* empty : {"commonItem_8_Green", "commonItem_8_Blue", "commonItem_9_Green",
                            "commonItem_9_Blue", "commonItem_6_Green", "commonItem_7_Blue"})
    EXPECT_TRUE(h.find(empty)->findChildren<QWidget*>().isEmpty()) << empty;

  EXPECT_EQ(h.find<QComboBox>("cbbLowGrayStreakImprove_Green")->count(), 2);
  EXPECT_EQ(h.find<QComboBox>("cbbCrossBoardOptimization_Blue")->count(), 4);
  EXPECT_EQ(h.find<QComboBox>("cbbTextGhostingElimination_Red")->itemText(3), QStringLiteral("3"));
  EXPECT_EQ(h.find<QSpinBox>("sbLowGaryCompensation_Red")->maximum(), 7);
  EXPECT_EQ(h.find<QSpinBox>("sbGostEliminationLevel_Blue")->size(), QSize(90, 30));

  // The advanced page, built at the first switch to it.
  h.switchPage();
  EXPECT_EQ(h.find<QLabel>("registerLabel0")->text(), QStringLiteral("Reg 1 ："));
  EXPECT_EQ(h.find<QLabel>("registerLabel31")->text(), QStringLiteral("Reg 32 ："));
  h.switchPage();
  // The last row shows blue word 31, bit 31 and all.
  EXPECT_EQ(h.editText(31, "Blue"), QStringLiteral("0x831F7190"));
}

// On LanguageChange the form retranslates under its own context (hidden
// rows' labels and both Default buttons too), code-set texts under the
// class's, while the gain labels still show their sliders' values.
TEST(SM16169SHEditor, ALanguageChangeRetextsTheFormAndTheCodeTexts) {
  EditorHarness h(kSM16169SH);
  ASSERT_NE(h.open(kClass), nullptr);
  {
    MarkingLanguage language("WinRegister_SM16169SHClass");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QString mark = QStringLiteral("[WinRegister_SM16169SHClass] ");
    const struct {
      const char* widget;
      const char* text;
    } texts[] = {{"labelCommon5", "Cross Board Optimization ："},
                 {"labelCommon7", "Brightness Adjustment ："},
                 {"cbStandbyMode", "Standby Mode"},
                 {"pbDefault_1", "Default 1"},
                 {"pbDefault_2", "Default 2"},
                 {"pbSwitchMode", "Advanced Mode"}};
    for (const auto& t : texts) {
      QWidget* w = h.find(t.widget);
      ASSERT_NE(w, nullptr) << t.widget;
      const QString shown = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                     : qobject_cast<QAbstractButton*>(w)->text();
      EXPECT_EQ(shown, mark + QString::fromUtf8(t.text)) << t.widget;
    }
    // The advanced page, built at the first switch, takes the language
    // then in force.
    h.switchPage();
    EXPECT_EQ(h.find<QLabel>("registerLabel31")->text(), mark + QString::fromUtf8("Reg 32 ："));
    h.switchPage();
    EXPECT_EQ(h.find<QLabel>("gainValue_Red")->text(), QStringLiteral("22.66"));
  }
  h.switchPage();
  MarkingLanguage language(kClass);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(h.find<QPushButton>("pbSwitchMode")->text(),
            QStringLiteral("[WinRegister_SM16169SH] Normal Mode"));
  EXPECT_TRUE(h.find("pbDefault_2")->isHidden());
}

}  // namespace
}  // namespace editor_test
