// The SM16389 register editor: the six-bit gain of word 22 with its texts,
// the field map with the ten-bit split and the per-colour defaults, the
// split at its extremes, the form with its seventeen rows and 34 register
// rows, and the Default question.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

#include "app/widgets/DialogTitleBar.h"
#include "chips/sm/SM16389Gain.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kSM16389 = 1053;
constexpr const char* kClass = "WinRegister_SM16389";
constexpr int R = 0, G = 1, B = 2;

// Each block of sixteen codes doubles the base of 12.5 %, and within a
// block the step adds a sixteenth of it: (16 + c % 16) / 16 x 12.5 x
// 2^(c / 16). Two decimals, halves rounding up (15.625 for 4, 21.875 for 12,
// 53.125 for 33, where printf would pick the even digit). Codes beyond 0-63
// show code 0's text.
TEST(SM16389Gain, SixBitsOfWord22AndTheirTexts) {
  const struct {
    int code;
    const char* text;
  } rows[] = {{0, "12.50"},  {1, "13.28"},  {4, "15.63"},   {12, "21.88"},  {15, "24.22"},
              {16, "25.00"}, {17, "26.56"}, {18, "28.13"},  {31, "48.44"},  {32, "50.00"},
              {33, "53.13"}, {47, "96.88"}, {48, "100.00"}, {57, "156.25"}, {63, "193.75"},
              {-1, "12.50"}, {64, "12.50"}, {1000, "12.50"}};
  const register_gains::GainCodec& gain = register_gains::sm16389();
  EXPECT_EQ(gain.word, 22);
  EXPECT_EQ(gain.minimum, 0);
  EXPECT_EQ(gain.maximum, 63);
  for (const auto& row : rows) EXPECT_EQ(gain.text(row.code), QLatin1String(row.text)) << row.code;
  // Bits 6-15 stay, bits 16-31 go; only bits 0-5 are read.
  EXPECT_EQ(gain.encode(0xFFFFFFFFu, 9), 0x0000FFC9u);
  EXPECT_EQ(gain.encode(0x000001C5u, 57), 0x000001F9u);
  EXPECT_EQ(register_gains::shownValue(gain, 0x8000FFC5u), 5);
  EXPECT_EQ(register_gains::shownValue(gain, 0x0000003Fu), 63);
}

// Pattern words, low halves (red / green / blue): w11 2732 3843 4954, w12
// 2935 3A46 4B57, w13 2B38 3C49 4D5A, w14 2D3B 3E4C 4F5D, w20 394D 4A5E
// 5B6F, w21 3B50 4C61 5D72, w22 3D53 4E64 5F75, w25 435C 546D 657E, w26
// 455F 5670 6781, w27 4762 5873 6984, w28 4965 5A76 6B87, w29 4B68 5C79
// 6D8A. Every word the normal page owns comes back with bits 16-31 clear;
// all others keep the pattern, bit 31 included.
INSTANTIATE_TEST_SUITE_P(
    SM16389, EditorFieldMap,
    ::testing::Values(
        FieldMapCase{
            "SM16389_FieldsSet",
            kClass,
            kSM16389,
            Tables::Patterned,
            {
                {"sbCouplingOptimize_2_Red", 1023},   // red w11 0-1 = 3, w12 0-7 = FF
                {"cbbLowAshOffset_2_Red", 7},         // red w20 4-6
                {"gainSlider_Red", 57},               // red w22 0-5 = 0x39
                {"sbCouplingOptimize_2_Green", 255},  // green w11 0-1 = 0, w12 FF
                {"cbbSaveEnergy_Green", 3},           // green w11 4-5
                {"cbCleanEnable_2_Green", 1},         // green w27 bit 7
                {"cbbCouplingLevel_Blue", 1},         // blue w21 0-1
                {"cbCoupling_Enhance_Blue", 1},       // blue w21 bit 7
                {"sbCleanLevel_3_Blue", 31},          // blue w28 0-4
            },
            {{R, 11, 0x2733}, {R, 12, 0x29FF}, {R, 13, 0x2B38}, {R, 14, 0x2D3B}, {R, 20, 0x397D},
             {R, 21, 0x3B50}, {R, 22, 0x3D79}, {R, 25, 0x435C}, {R, 26, 0x455F}, {R, 27, 0x4762},
             {R, 28, 0x4965}, {R, 29, 0x4B68}, {G, 11, 0x3870}, {G, 12, 0x3AFF}, {G, 13, 0x3C49},
             {G, 14, 0x3E4C}, {G, 20, 0x4A5E}, {G, 21, 0x4C61}, {G, 22, 0x4E64}, {G, 25, 0x546D},
             {G, 26, 0x5670}, {G, 27, 0x58F3}, {G, 28, 0x5A76}, {G, 29, 0x5C79}, {B, 11, 0x4954},
             {B, 12, 0x4B57}, {B, 13, 0x4D5A}, {B, 14, 0x4F5D}, {B, 20, 0x5B6F}, {B, 21, 0x5DF1},
             {B, 22, 0x5F75}, {B, 25, 0x657E}, {B, 26, 0x6781}, {B, 27, 0x6984}, {B, 28, 0x6B9F},
             {B, 29, 0x6D8A}}},
        // Default over zero tables: levels 25/22/22, 20, 26/15/13, scan level
        // 15/11/10 and time 5, low gray offset 1 at 1/0/2, smoothing 3,
        // coupling enhanced on, optimisation 1 at 25/22/22 and 2 at 6/50/103
        // (top bits 0), gain 57. Words 13 and 20 stay 0.
        FieldMapCase{
            "SM16389_Defaults",
            kClass,
            kSM16389,
            Tables::Zero,
            {},
            {{R, 11, 0x000C}, {G, 11, 0x000C}, {B, 11, 0x000C}, {R, 12, 0x0006}, {G, 12, 0x0032},
             {B, 12, 0x0067}, {R, 14, 0x0005}, {G, 14, 0x0005}, {B, 14, 0x0005}, {R, 21, 0x0090},
             {G, 21, 0x0080}, {B, 21, 0x00A0}, {R, 22, 0x0039}, {G, 22, 0x0039}, {B, 22, 0x0039},
             {R, 25, 0x0019}, {G, 25, 0x0016}, {B, 25, 0x0016}, {R, 26, 0x000F}, {G, 26, 0x000B},
             {B, 26, 0x000A}, {R, 27, 0x0014}, {G, 27, 0x0014}, {B, 27, 0x0014}, {R, 28, 0x001A},
             {G, 28, 0x000F}, {B, 28, 0x000D}, {R, 29, 0x0019}, {G, 29, 0x0016}, {B, 29, 0x0016}},
            true}),
    fieldMapName);

// Coupling Optimization 2 is ten bits split as w11.1-0 (value bits 9-8)
// and w12.7-0 (value bits 7-0). Other low bits of both words survive; the
// high halves are cleared.
TEST(SM16389Editor, TheTenBitSplitAtItsEdges) {
  const struct {
    uint32_t w11;
    uint32_t w12;
    int shown;
    int stored;
    uint32_t w11After;
    uint32_t w12After;
  } rows[] = {
      {0x0002, 0x0034, 564, 1023, 0x0003, 0x00FF},
      {0xFFFF, 0xFFFF, 1023, 0, 0xFFFC, 0xFF00},
      {0x80010001, 0x00012300, 256, 511, 0x0001, 0x23FF},
      {0x0000, 0x0000, 0, 768, 0x0003, 0x0000},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.shown);
    EditorHarness h(kSM16389, Tables::Zero);
    h.service.dispParam()->tbl_DriverRegBlue[11] = static_cast<int32_t>(row.w11);
    h.service.dispParam()->tbl_DriverRegBlue[12] = static_cast<int32_t>(row.w12);
    ASSERT_NE(h.open(kClass), nullptr);
    EXPECT_EQ(h.value("sbCouplingOptimize_2_Blue"), std::optional<double>(row.shown));
    h.set("sbCouplingOptimize_2_Blue", row.stored);
    h.switchPage();
    EXPECT_EQ(h.working(B, 11), row.w11After);
    EXPECT_EQ(h.working(B, 12), row.w12After);
    EXPECT_EQ(h.working(R, 11), 0u);
  }
}

// The form as it stands: seventeen rows with their labels, the header blank
// 160 beside labels of 180, "Open" boxes, the ranges and items, and 34
// register rows, the last "Reg 34 ：".
TEST(SM16389Editor, TheFormsRowsAndRegisterRows) {
  EditorHarness h(kSM16389);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.editor->titleBar()->title(), QStringLiteral("Register Config SM16389"));
  EXPECT_EQ(h.editor->windowTitle(), QStringLiteral("WinRegister_SM16389"));
  EXPECT_EQ(h.page(), 0);
  const char* const labels[17] = {"Ghost Elimination 1 Level ：",  "Ghost Elimination 1 Time ：",
                                  "Ghost Elimination 2 Enable ：", "Ghost Elimination 2 Level ：",
                                  "Ghost Elimination 3 Enable ：", "Ghost Elimination 3 Level ：",
                                  "First Scan Offset Level ：",    "First Scan Offset Time ：",
                                  "Low Gray Offset 1 ：",          "Low Gray Offset 2 ：",
                                  "Low Gray Streak Improve ：",    "Low Gray Smooth ：",
                                  "Coupling Enhanced Mode ：",     "Coupling Level ：",
                                  "Coupling Optimization 1 ：",    "Coupling Optimization 2 ：",
                                  "Energy Saving Mode ："};
  for (int n = 0; n < 17; ++n) {
    SCOPED_TRACE(n);
    QWidget* row = h.find(QStringLiteral("commonItem_%1").arg(n));
    ASSERT_NE(row, nullptr);
    auto* label = row->findChild<QLabel*>(QStringLiteral("labelCommon%1").arg(n));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8(labels[n]));
    EXPECT_GE(label->minimumWidth(), 180);
    EXPECT_GE(label->maximumWidth(), 180);
    for (const char* colour : {"Red", "Green", "Blue"})
      EXPECT_EQ(h.find(QStringLiteral("commonItem_%1_%2").arg(n).arg(QLatin1String(colour)))
                    ->parentWidget(),
                row)
          << colour;
  }
  EXPECT_EQ(h.find("commonItem_17"), nullptr);
  QWidget* blank = h.find("commonHeaderBlank");
  EXPECT_GE(blank->minimumWidth(), 160);
  EXPECT_GE(blank->maximumWidth(), 160);

  for (const char* box :
       {"cbCleanEnable_2_Red", "cbCleanEnable_3_Green", "cbCoupling_Enhance_Blue"})
    EXPECT_EQ(h.find<QCheckBox>(box)->text(), QStringLiteral("Open")) << box;
  EXPECT_EQ(h.find("sbCleanTime_1_Green")->parentWidget()->objectName(),
            QStringLiteral("commonItem_1_Green"));
  EXPECT_EQ(h.find<QComboBox>("cbbLowAshOffset_1_Blue")->count(), 8);
  EXPECT_EQ(h.find<QComboBox>("cbbLowAshOffset_2_Red")->itemText(7), QStringLiteral("7"));
  EXPECT_EQ(h.find<QComboBox>("cbbCouplingLevel_Green")->count(), 4);
  EXPECT_EQ(h.find<QComboBox>("cbbSaveEnergy_Blue")->size(), QSize(90, 30));
  EXPECT_EQ(h.find<QSpinBox>("sbCouplingOptimize_2_Green")->maximum(), 1023);
  EXPECT_EQ(h.find<QSpinBox>("sbScanTime_Red")->maximum(), 31);
  EXPECT_EQ(h.find<QSlider>("gainSlider_Blue")->maximum(), 63);
  EXPECT_EQ(h.find<QPushButton>("pbDefault")->text(), QStringLiteral("Default"));
  // Gains 19, 36 and 53 of the pattern's words 22 (0x3D53, 0x4E64, 0x5F75).
  EXPECT_EQ(h.find<QLabel>("gainValue_Red")->text(), QStringLiteral("29.69"));
  EXPECT_EQ(h.find<QLabel>("gainValue_Green")->text(), QStringLiteral("62.50"));
  EXPECT_EQ(h.find<QLabel>("gainValue_Blue")->text(), QStringLiteral("131.25"));

  // The advanced page is built, and filled, at the first switch to it.
  EXPECT_EQ(h.find("registerPage"), nullptr);
  h.switchPage();
  EXPECT_GE(h.find("registerHeaderBlank")->maximumWidth(), 80);
  EXPECT_GE(h.find("registerLabel0")->maximumWidth(), 80);
  EXPECT_EQ(h.find<QLabel>("registerLabel33")->text(), QString::fromUtf8("Reg 34 ："));
}

// Default asks under "Question"; No leaves every widget, Yes sets them and
// the gains at 57 (156.25 %), writing nothing yet.
TEST(SM16389Editor, DefaultAsksUnderQuestion) {
  EditorHarness h(kSM16389);
  ASSERT_NE(h.open(kClass), nullptr);
  h.set("sbCleanLevel_3_Green", 3);
  h.defaults(false);
  ASSERT_EQ(h.messages.shown.size(), 1u);
  const ShownMessage& asked = h.messages.shown[0];
  EXPECT_EQ(asked.parent, h.editor.get());
  EXPECT_EQ(asked.title, QStringLiteral("Question"));
  EXPECT_EQ(asked.text, QStringLiteral("Are you sure you want to restore to the default valuse?"));
  EXPECT_EQ(asked.buttons, int(QelMessageBox::YesNo));
  EXPECT_EQ(asked.icon, int(QelMessageBox::Question));
  EXPECT_EQ(h.value("sbCleanLevel_3_Green"), std::optional<double>(3));

  h.defaults(true);
  EXPECT_EQ(h.value("sbCleanLevel_3_Green"), std::optional<double>(15));
  EXPECT_EQ(h.value("sbCouplingOptimize_2_Blue"), std::optional<double>(103));
  EXPECT_EQ(h.value("cbCoupling_Enhance_Red"), std::optional<double>(1));
  for (const char* colour : {"Red", "Green", "Blue"}) {
    SCOPED_TRACE(colour);
    EXPECT_EQ(h.find<QSlider>(QStringLiteral("gainSlider_%1").arg(QLatin1String(colour)))->value(),
              57);
    EXPECT_EQ(h.find<QLabel>(QStringLiteral("gainValue_%1").arg(QLatin1String(colour)))->text(),
              QStringLiteral("156.25"));
  }
  EXPECT_EQ(h.working(G, 28), patternWord(G, 28));
  EXPECT_EQ(h.record(G, 28), patternWord(G, 28));
}

}  // namespace
}  // namespace editor_test
