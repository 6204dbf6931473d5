// The SM16509_389SF register editor: the gain of word 22 with its texts and
// Default 48, the field map with the split and the two chip-wide boxes of
// word 11 (one inverted, both read from red), the one Default button
// pbDefault_1, the sliders' synchronisation, a word with bit 31 set through
// the advanced page, and the form.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "app/widgets/DialogTitleBar.h"
#include "chips/sm/SM16509_389SFGain.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kSM16509_389SF = 1056;
constexpr const char* kClass = "WinRegister_SM16509_389SF";
constexpr int R = 0, G = 1, B = 2;

// The same curve as the other 64-step SM gains, two decimals with halves
// up; a code outside 0-63 reads as 100 %, not as code 0.
TEST(SM16509_389SFGain, SixBitsOfWord22AndTheirTexts) {
  const struct {
    int code;
    const char* text;
  } rows[] = {{0, "12.50"},   {1, "13.28"},   {4, "15.63"},  {5, "16.41"},   {12, "21.88"},
              {15, "24.22"},  {16, "25.00"},  {18, "28.13"}, {20, "31.25"},  {31, "48.44"},
              {32, "50.00"},  {33, "53.13"},  {47, "96.88"}, {48, "100.00"}, {49, "106.25"},
              {63, "193.75"}, {-1, "100.00"}, {64, "100.00"}};
  const register_gains::GainCodec& gain = register_gains::sm16509_389sf();
  EXPECT_EQ(gain.word, 22);
  EXPECT_EQ(gain.minimum, 0);
  EXPECT_EQ(gain.maximum, 63);
  for (const auto& row : rows) EXPECT_EQ(gain.text(row.code), QLatin1String(row.text)) << row.code;
  EXPECT_EQ(gain.encode(0x000001C5u, 9), 0x000001C9u);
  EXPECT_EQ(gain.encode(0xFFFF0000u, 63), 0x0000003Fu);
  EXPECT_EQ(register_gains::shownValue(gain, 0x800001C5u), 5);
}

// Pattern words, low halves (red / green / blue): w10 252F 3640 4751, w11
// 2732 3843 4954, w12 2935 3A46 4B57, w13 2B38 3C49 4D5A, w14 2D3B 3E4C
// 4F5D, w20 394D 4A5E 5B6F, w21 3B50 4C61 5D72, w22 3D53 4E64 5F75, w25
// 435C 546D 657E, w26 455F 5670 6781, w27 4762 5873 6984, w29 4B68 5C79
// 6D8A, w30 4D6B 5E7C 6F8D. Red word 11 (0x32) has bit 4 set (Dynamic
// Energy-Saving unchecked) and bit 5 set (Standby Mode checked); the store
// writes both into all three colours. Word 28 is no field's and keeps the
// pattern.
INSTANTIATE_TEST_SUITE_P(
    SM16509_389SF, EditorFieldMap,
    ::testing::Values(
        FieldMapCase{
            "SM16509_389SF_FieldsSet",
            kClass,
            kSM16509_389SF,
            Tables::Patterned,
            {
                {"cbDynamicEnergySaving", 1},            // w11 bit 4 clear, all three
                {"cbCouplingOptimization_4_Red", 1},     // red w11 bit 7
                {"sbLowGaryCompensation_1_Red", 7},      // red w21 4-6
                {"sbGostEliminationTime_2_Red", 31},     // red w30 0-4
                {"sbCouplingOptimization_3_Green", 3},   // green w10 0-1
                {"cbCouplingOptimization_3_Green", 1},   // green w10 bit 2
                {"cbbCoupingLevel_Green", 0},            // green w21 0-1
                {"gainSlider_Green", 20},                // green w22 0-5
                {"sbCouplingOptimization_2_Blue", 564},  // blue w11 0-1 = 2, w12 = 34
                {"cbGostEliminationLevel_2_Red_3", 0},   // blue w27 bit 7
            },
            {{R, 10, 0x252F}, {R, 11, 0x27A2}, {R, 12, 0x2935}, {R, 13, 0x2B38}, {R, 14, 0x2D3B},
             {R, 20, 0x394D}, {R, 21, 0x3B70}, {R, 22, 0x3D53}, {R, 25, 0x435C}, {R, 26, 0x455F},
             {R, 27, 0x4762}, {R, 29, 0x4B68}, {R, 30, 0x4D7F}, {G, 10, 0x3647}, {G, 11, 0x3863},
             {G, 12, 0x3A46}, {G, 13, 0x3C49}, {G, 14, 0x3E4C}, {G, 20, 0x4A5E}, {G, 21, 0x4C60},
             {G, 22, 0x4E54}, {G, 25, 0x546D}, {G, 26, 0x5670}, {G, 27, 0x5873}, {G, 29, 0x5C79},
             {G, 30, 0x5E7C}, {B, 10, 0x4751}, {B, 11, 0x4966}, {B, 12, 0x4B34}, {B, 13, 0x4D5A},
             {B, 14, 0x4F5D}, {B, 20, 0x5B6F}, {B, 21, 0x5D72}, {B, 22, 0x5F75}, {B, 25, 0x657E},
             {B, 26, 0x6781}, {B, 27, 0x6904}, {B, 29, 0x6D8A}, {B, 30, 0x6F8D}}},
        // Default over zero tables: words 10, 13 and 20 stay 0; word 11 holds
        // smoothing 3 and bit 4 (Dynamic Energy-Saving unchecked), word 22
        // the gain 48.
        FieldMapCase{
            "SM16509_389SF_Defaults",
            kClass,
            kSM16509_389SF,
            Tables::Zero,
            {},
            {{R, 11, 0x001C}, {G, 11, 0x001C}, {B, 11, 0x001C}, {R, 12, 0x0006}, {G, 12, 0x0032},
             {B, 12, 0x0067}, {R, 14, 0x0005}, {G, 14, 0x0005}, {B, 14, 0x0005}, {R, 21, 0x0090},
             {G, 21, 0x0080}, {B, 21, 0x00A0}, {R, 22, 0x0030}, {G, 22, 0x0030}, {B, 22, 0x0030},
             {R, 25, 0x0019}, {G, 25, 0x0016}, {B, 25, 0x0016}, {R, 26, 0x000F}, {G, 26, 0x000B},
             {B, 26, 0x000A}, {R, 27, 0x0014}, {G, 27, 0x0014}, {B, 27, 0x0014}, {R, 29, 0x0019},
             {G, 29, 0x0016}, {B, 29, 0x0016}, {R, 30, 0x0004}, {G, 30, 0x0004}, {B, 30, 0x0004}},
            true}),
    fieldMapName);

// Word 11 bit 4 is "Dynamic Energy-Saving", checked while clear; bit 5 is
// "Standby Mode", checked while set. Both are read from red alone and
// stored into all three colours, whatever green and blue held.
TEST(SM16509_389SFEditor, TheTwoChipWideBoxesOfWord11) {
  const struct {
    uint32_t red;
    uint32_t others;
    bool energySaving;
    bool standby;
  } rows[] = {
      {0x0010, 0x0020, false, false},
      {0x0000, 0x0030, true, false},
      {0x0020, 0x0010, true, true},
      {0x0030, 0x0000, false, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.red);
    EditorHarness h(kSM16509_389SF, Tables::Zero);
    StructDispParam& d = *h.service.dispParam();
    d.tbl_DriverRegRed[11] = static_cast<int32_t>(row.red);
    d.tbl_DriverRegGreen[11] = static_cast<int32_t>(row.others);
    d.tbl_DriverRegBlue[11] = static_cast<int32_t>(row.others);
    ASSERT_NE(h.open(kClass), nullptr);
    EXPECT_EQ(h.value("cbDynamicEnergySaving"), std::optional<double>(row.energySaving));
    EXPECT_EQ(h.value("cbStandbyMode"), std::optional<double>(row.standby));
    h.switchPage();
    for (const int colour : {R, G, B}) EXPECT_EQ(h.working(colour, 11), row.red) << colour;
    h.switchPage();
    // Ticking the inverted box clears bit 4 everywhere, ticking the plain
    // one sets bit 5.
    h.set("cbDynamicEnergySaving", 1);
    h.set("cbStandbyMode", 1);
    h.switchPage();
    for (const int colour : {R, G, B}) EXPECT_EQ(h.working(colour, 11), 0x0020u) << colour;
  }
}

// The one Default button is pbDefault_1 reading "Default", hidden on the
// advanced page; it asks under "Tips", and Yes puts every slider at 48 with
// "100.00" beside it, Synchronize left as it was.
TEST(SM16509_389SFEditor, TheDefaultButtonAndTheGainAt48) {
  EditorHarness h(kSM16509_389SF);
  ASSERT_NE(h.open(kClass), nullptr);
  h.editor->show();
  auto* button = h.find<QPushButton>("pbDefault_1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(h.find("pbDefault"), nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("Default"));
  EXPECT_TRUE(button->isVisible());
  h.switchPage();
  EXPECT_FALSE(button->isVisible());
  h.switchPage();
  EXPECT_TRUE(button->isVisible());

  h.set("sbGostEliminationTime_2_Blue", 9);
  h.messages.answers << QelMessageBox::ResultNo;
  button->click();
  ASSERT_EQ(h.messages.shown.size(), 1u);
  EXPECT_EQ(h.messages.shown[0].title, QStringLiteral("Question"));
  EXPECT_EQ(h.messages.shown[0].text,
            QStringLiteral("Are you sure you want to restore to the default valuse?"));
  EXPECT_EQ(h.value("sbGostEliminationTime_2_Blue"), std::optional<double>(9));

  h.messages.answers << QelMessageBox::ResultYes;
  button->click();
  EXPECT_EQ(h.value("sbGostEliminationTime_2_Blue"), std::optional<double>(4));
  EXPECT_EQ(h.value("cbCouplingEnhanceMode_Green"), std::optional<double>(1));
  EXPECT_EQ(h.value("cbDynamicEnergySaving"), std::optional<double>(0));
  for (const char* colour : {"Red", "Green", "Blue"}) {
    SCOPED_TRACE(colour);
    EXPECT_EQ(h.find<QSlider>(QStringLiteral("gainSlider_%1").arg(QLatin1String(colour)))->value(),
              48);
    EXPECT_EQ(h.find<QLabel>(QStringLiteral("gainValue_%1").arg(QLatin1String(colour)))->text(),
              QStringLiteral("100.00"));
  }
  EXPECT_FALSE(h.find<QCheckBox>("cbSynchronization")->isChecked());
  // The switches stored blue word 30 as 0x6F8D; Default writes no word.
  EXPECT_EQ(h.working(B, 30), 0x6F8Du);
}

// Red word 22 0x1C5 shows code 5 (16.41 %) and stores 0x1C9 once moved to 9.
// With Synchronize a move carries to the other two; a return from the
// advanced page shows each colour's own word even then.
TEST(SM16509_389SFEditor, TheGainSlidersAndSynchronize) {
  EditorHarness h(kSM16509_389SF, Tables::Zero);
  h.service.dispParam()->tbl_DriverRegRed[22] = 0x1C5;
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.value("gainSlider_Red"), std::optional<double>(5));
  EXPECT_EQ(h.find<QLabel>("gainValue_Red")->text(), QStringLiteral("16.41"));
  h.set("gainSlider_Red", 9);
  EXPECT_EQ(h.value("gainSlider_Green"), std::optional<double>(0));
  h.switchPage();
  EXPECT_EQ(h.working(R, 22), 0x1C9u);
  EXPECT_EQ(h.working(G, 22), 0u);
  h.switchPage();

  h.set("cbSynchronization", 1);
  h.set("gainSlider_Green", 20);
  for (const char* colour : {"Red", "Green", "Blue"}) {
    SCOPED_TRACE(colour);
    EXPECT_EQ(h.find<QSlider>(QStringLiteral("gainSlider_%1").arg(QLatin1String(colour)))->value(),
              20);
    EXPECT_EQ(h.find<QLabel>(QStringLiteral("gainValue_%1").arg(QLatin1String(colour)))->text(),
              QStringLiteral("31.25"));
  }
  h.switchPage();
  h.setEditText(22, "Red", QStringLiteral("0x0005"));
  h.setEditText(22, "Green", QStringLiteral("0x0010"));
  h.setEditText(22, "Blue", QStringLiteral("0x0020"));
  h.switchPage();
  EXPECT_EQ(h.value("gainSlider_Red"), std::optional<double>(5));
  EXPECT_EQ(h.value("gainSlider_Green"), std::optional<double>(16));
  EXPECT_EQ(h.value("gainSlider_Blue"), std::optional<double>(32));
  EXPECT_EQ(h.find<QLabel>("gainValue_Blue")->text(), QStringLiteral("50.00"));
}

// Every word of the pattern has bit 31 set: a visit to the advanced page and
// Apply from there bring words 0 to 33 back as they were, the last row's
// included, and words 34 to 63 are never touched.
TEST(SM16509_389SFEditor, WordsWithBit31SurviveTheAdvancedPage) {
  EditorHarness h(kSM16509_389SF);
  ASSERT_NE(h.open(kClass), nullptr);
  h.switchPage();
  h.switchPage();
  h.switchPage();
  h.apply();
  for (const int colour : {R, G, B})
    for (const int n : {0, 9, 15, 28, 33, 34, 63})
      EXPECT_EQ(h.record(colour, n), patternWord(colour, n)) << colour << " " << n;
}

// The form as it stands: eighteen rows with labels of 185 beside a header
// blank of 135, the misspelt names and label, the enable boxes of row 2,
// the single boxes of rows 16 and 17 under empty labels, and 34 register
// rows.
TEST(SM16509_389SFEditor, TheFormsRowsAndRegisterRows) {
  EditorHarness h(kSM16509_389SF);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.editor->titleBar()->title(), QStringLiteral("Register Config SM16509_389SF"));
  EXPECT_EQ(h.editor->windowTitle(), QStringLiteral("WinRegister_SM16509_389SF"));
  const char* const labels[18] = {"Ghost Elimination 1 Level ：",
                                  "Ghost Elimination 1 Time ：",
                                  "Ghost Elimination 2 Level ：",
                                  "Ghost Elimination 2 Time ：",
                                  "1st Scan Dark Offset Level ：",
                                  "1st Scan Dark Offset Time ：",
                                  "Low Gray Compensation 1 ：",
                                  "Low Gray Compensation 2 ：",
                                  "Low Gray Streak Improve ：",
                                  "Low Grayscale Smoothing ：",
                                  "Coupling Enhance Mode ：",
                                  "Couping Level ：",
                                  "Coupling Optimization 1 ：",
                                  "Coupling Optimization 2 ：",
                                  "Coupling Optimization 3 ：",
                                  "Coupling Optimization 4 ：",
                                  "",
                                  ""};
  for (int n = 0; n < 18; ++n) {
    SCOPED_TRACE(n);
    QWidget* row = h.find(QStringLiteral("commonItem_%1").arg(n));
    ASSERT_NE(row, nullptr);
    auto* label = row->findChild<QLabel*>(QStringLiteral("labelCommon%1").arg(n));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8(labels[n]));
    EXPECT_GE(label->maximumWidth(), 185);
  }
  EXPECT_EQ(h.find("commonItem_18"), nullptr);
  EXPECT_GE(h.find("commonHeaderBlank")->minimumWidth(), 135);

  const struct {
    const char* widget;
    const char* cell;
  } places[] = {
      {"cbGostEliminationLevel_2_Red", "commonItem_2_Red"},
      {"cbGostEliminationLevel_2_Red_2", "commonItem_2_Green"},
      {"cbGostEliminationLevel_2_Red_3", "commonItem_2_Blue"},
      {"sbGostEliminationLevel_2_Blue", "commonItem_2_Blue"},
      {"cbCouplingOptimization_3_Green", "commonItem_14_Green"},
      {"cbDynamicEnergySaving", "commonItem_16_Red"},
      {"cbStandbyMode", "commonItem_17_Red"},
  };
  for (const auto& p : places)
    EXPECT_EQ(h.find(p.widget)->parentWidget()->objectName(), QLatin1String(p.cell)) << p.widget;
  for (const char* empty :
       {"commonItem_16_Green", "commonItem_16_Blue", "commonItem_17_Green", "commonItem_17_Blue"})
    EXPECT_TRUE(h.find(empty)->findChildren<QWidget*>().isEmpty()) << empty;
  EXPECT_EQ(h.find<QCheckBox>("cbDynamicEnergySaving")->text(),
            QStringLiteral("Dynamic Energy-Saving"));
  EXPECT_EQ(h.find<QCheckBox>("cbStandbyMode")->text(), QStringLiteral("Standby Mode"));
  EXPECT_EQ(h.find<QCheckBox>("cbCouplingEnhanceMode_Blue")->text(), QStringLiteral("Enabled"));
  EXPECT_EQ(h.find<QCheckBox>("cbCouplingOptimization_4_Red")->text(), QStringLiteral("Enabled"));
  EXPECT_EQ(h.find<QCheckBox>("cbGostEliminationLevel_2_Red_2")->text(), QString());
  EXPECT_EQ(h.find<QCheckBox>("cbCouplingOptimization_3_Blue")->text(), QString());
  EXPECT_EQ(h.find<QSpinBox>("sbLowGaryCompensation_2_Green")->maximum(), 7);
  EXPECT_EQ(h.find<QSpinBox>("sbCouplingOptimization_3_Red")->maximum(), 3);
  EXPECT_EQ(h.find<QSpinBox>("sbCouplingOptimization_2_Blue")->maximum(), 1023);
  EXPECT_EQ(h.find<QComboBox>("cbbLowGrayscaleSmooting_Red")->count(), 4);
  EXPECT_EQ(h.find<QComboBox>("cbbCoupingLevel_Blue")->size(), QSize(90, 30));

  // The advanced page, built at the first switch to it.
  h.switchPage();
  EXPECT_EQ(h.find<QLabel>("registerLabel33")->text(), QString::fromUtf8("Reg 34 ："));
}

}  // namespace
}  // namespace editor_test
