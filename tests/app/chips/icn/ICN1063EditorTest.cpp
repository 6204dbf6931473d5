// The ICN1063 register editor: its rows of the field map, worked out by hand
// from the chip's register map, its defaults, the inverted ghost level, the
// coupling list that holds a wider field to its last item, the smoothing box
// that red holds for all three colours, the gain and its texts, and the
// form's wrappers and cells.
#include <QLabel>
#include <QLayout>
#include <QSpacerItem>

#include "app/widgets/DialogTitleBar.h"
#include "chips/icn/ICN1063Gain.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kICN1063 = 280;
constexpr const char* kClass = "WinRegister_ICN1063";

// Pattern words 3-9 and 11, low halves:
//   red   0x171A 0x191D 0x1B20 0x1D23 0x1F26 0x2129 0x232C  0x2732
//   green 0x282B 0x2A2E 0x2C31 0x2E34 0x3037 0x323A 0x343D  0x3843
//   blue  0x393C 0x3B3F 0x3D42 0x3F45 0x4148 0x434B 0x454E  0x4954
// A store writes words 3-9 and 11 and clears their bits 16-31; word 5
// holds only the gain, whose bits stay unless its slider moved. Words 0-2, 10 and 12-63 keep the
// pattern whole.
//
// Red loads level 31 - 26 = 5, offset 8, compensation 5, coupling 2 and 6,
// box on, voltage 3, slow opening off, smoothing off, gain 32. Set:
//   word 6: level 12 is field 19 (0x980), offset 30 (0x78); bits 0-1 and
//           12-15 kept (0x1003)                                          = 0x19FB
//   word 4: compensation 2 in bits 0-2                                   = 0x191A
//   word 11: coupling 1 item 8                                           = 0x2738
//   word 7: coupling 2 value 31                                          = 0x1F3F
//   word 8: coupling 2 box off (bit 8), slow opening on (bit 7)          = 0x20A9
//   word 9: voltage 1 in bits 8-9                                        = 0x212C
//   word 3: smoothing on, bit 0, in all three: red 0x171B, green 0x282B
//           (already set), blue 0x393D
//   word 5: gain 100 is 36 in bits 0-5, bits 6 and 7 set                 = 0x1BE4
// Green: nothing set but the shared smoothing; every field comes back as it
// loaded.
// Blue loads level 31 - 30 = 1, voltage 1, box on, gain 2. Set:
//   word 6: level 0 is field 31                                          = 0x3FC5
//   word 9: voltage 2                                                    = 0x464E
//   word 8: coupling 2 box off                                           = 0x424B
//   word 5: gain 0 is 0x40                                               = 0x3D40
const FieldMapCase kEveryFieldOfRed = {
    .name = "EveryFieldOfRedSomeOfBlue",
    .className = kClass,
    .icType = kICN1063,
    .tables = Tables::Patterned,
    .sets = {{"sbCleanLevel_Red", 12},
             {"sbRowOffset_Red", 30},
             {"cbbGrayOffset_Red", 2},
             {"cbbCouplingOptimize_1_Red", 8},
             {"sbCouplingOptimize_2_Red", 31},
             {"cbCouplingOptimize_2_Red", 0},
             {"cbbVoltage_Red", 1},
             {"cbSlowOpen_Red", 1},
             {"cb_LowAsh_Smooth", 1},
             {"gainSlider_Red", 100},
             {"sbCleanLevel_Blue", 0},
             {"cbbVoltage_Blue", 2},
             {"cbCouplingOptimize_2_Blue", 0},
             {"gainSlider_Blue", 0}},
    .words = {{1, 5, 0x2C31}, {0, 3, 0x171B},  {0, 4, 0x191A}, {0, 5, 0x1BE4},  {0, 6, 0x19FB},
              {0, 7, 0x1F3F}, {0, 8, 0x20A9},  {0, 9, 0x212C}, {0, 11, 0x2738},

              {1, 3, 0x282B}, {1, 4, 0x2A2E},  {1, 6, 0x2E34}, {1, 7, 0x3037},  {1, 8, 0x323A},
              {1, 9, 0x343D}, {1, 11, 0x3843},

              {2, 3, 0x393D}, {2, 4, 0x3B3F},  {2, 5, 0x3D40}, {2, 6, 0x3FC5},  {2, 7, 0x4148},
              {2, 8, 0x424B}, {2, 9, 0x464E},  {2, 11, 0x4954}},
};

// Default over zero tables: levels 31, 25, 23 are fields 0, 6, 8 in bits
// 7-11 of word 6 with offsets 7, 8, 9 in bits 2-6 (0x001C, 0x0320,
// 0x0424); coupling 1 items 2, 3, 3 in word 11; coupling 2 values 7, 12, 12
// in word 7 and its box on for green and blue (word 8 bit 8); gain 64 is
// 0xC0 in word 5. Compensation, voltage, slow opening and smoothing are 0.
const FieldMapCase kDefaults = {
    .name = "DefaultsOverZeroTables",
    .className = kClass,
    .icType = kICN1063,
    .tables = Tables::Zero,
    .sets = {},
    .words = {{0, 5, 0x00C0},
              {0, 6, 0x001C},
              {0, 7, 0x0007},
              {0, 11, 0x0002},

              {1, 5, 0x00C0},
              {1, 6, 0x0320},
              {1, 7, 0x000C},
              {1, 8, 0x0100},
              {1, 11, 0x0003},

              {2, 5, 0x00C0},
              {2, 6, 0x0424},
              {2, 7, 0x000C},
              {2, 8, 0x0100},
              {2, 11, 0x0003}},
    .pressDefault = true,
};

INSTANTIATE_TEST_SUITE_P(ICN1063, EditorFieldMap, ::testing::Values(kEveryFieldOfRed, kDefaults),
                         fieldMapName);

TEST(ICN1063Editor, GhostLevelIsStoredInverted) {
  // Red 0x0F9C: field 31 in bits 7-11 shows level 0, offset 7 in bits 2-6.
  // Green field 0 shows 31, blue field 6 shows 25.
  EditorHarness h(kICN1063, Tables::Zero);
  setWord(h, 6, 0x0F9C, 0x0000, 0x0300);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.value("sbCleanLevel_Red"), std::optional<double>(0));
  EXPECT_EQ(h.value("sbRowOffset_Red"), std::optional<double>(7));
  EXPECT_EQ(h.value("sbCleanLevel_Green"), std::optional<double>(31));
  EXPECT_EQ(h.value("sbCleanLevel_Blue"), std::optional<double>(25));

  // Level 12 is field 19; 31 is field 0, 1 is field 30.
  h.set("sbCleanLevel_Red", 12);
  h.set("sbCleanLevel_Green", 1);
  h.set("sbCleanLevel_Blue", 31);
  h.switchPage();
  EXPECT_EQ(h.working(0, 6), 0x099Cu);
  EXPECT_EQ(h.working(1, 6), 0x0F00u);
  EXPECT_EQ(h.working(2, 6), 0x0000u);
}

TEST(ICN1063Editor, CouplingFieldPastTheListShowsAndStoresTheLastItem) {
  // Four bits, nine items: 9 to 15 show "8", and the store writes 8. The
  // word's other bits stay.
  EditorHarness h(kICN1063, Tables::Zero);
  setWord(h, 11, 0x0009, 0xA00F, 0x0008);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(items(h, "cbbCouplingOptimize_1_Red"),
            QStringList({"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
  for (const char* box :
       {"cbbCouplingOptimize_1_Red", "cbbCouplingOptimize_1_Green", "cbbCouplingOptimize_1_Blue"})
    EXPECT_EQ(h.value(box), std::optional<double>(8)) << box;
  h.switchPage();
  EXPECT_EQ(h.working(0, 11), 0x0008u);
  EXPECT_EQ(h.working(1, 11), 0xA008u);
  EXPECT_EQ(h.working(2, 11), 0x0008u);
  h.switchPage();
  EXPECT_EQ(h.value("cbbCouplingOptimize_1_Green"), std::optional<double>(8));
}

TEST(ICN1063Editor, SmoothingShowsRedAndStoresIntoAllThree) {
  for (const bool redOn : {false, true}) {
    SCOPED_TRACE(redOn);
    EditorHarness h(kICN1063, Tables::Zero);
    // Green and blue differ from red; bits 1-15 stay.
    setWord(h, 3, redOn ? 0x0101 : 0x0100, redOn ? 0x0200 : 0x0201, 0x0301);
    ASSERT_NE(h.open(kClass), nullptr);
    EXPECT_EQ(h.value("cb_LowAsh_Smooth"), std::optional<double>(redOn ? 1 : 0));
    h.switchPage();
    const uint32_t bit = redOn ? 1 : 0;
    EXPECT_EQ(h.working(0, 3), 0x0100u | bit);
    EXPECT_EQ(h.working(1, 3), 0x0200u | bit);
    EXPECT_EQ(h.working(2, 3), 0x0300u | bit);
  }
}

TEST(ICN1063Editor, GainCodesAndTexts) {
  const register_gains::GainCodec& gain = register_gains::icn1063();
  EXPECT_EQ(gain.word, 5);
  EXPECT_EQ(gain.minimum, 0);
  EXPECT_EQ(gain.maximum, 127);
  // Bits 0-5 and the upper half of bit 7; bit 6 is not read.
  const std::pair<uint32_t, int> decoded[] = {{0x00, 0},    {0x40, 0},     {0x3F, 63},  {0x7F, 63},
                                              {0x80, 64},   {0xC0, 64},    {0xA4, 100}, {0xFF, 127},
                                              {0x1B20, 32}, {0xFFFF3F, 63}};
  for (const auto& [word, value] : decoded) EXPECT_EQ(gain.decode(word), value) << std::hex << word;
  // Bit 6 always written as 1, bits 8-15 kept, 16-31 cleared.
  const std::tuple<uint32_t, int, uint32_t> encoded[] = {
      {0x0000, 0, 0x0040},   {0x0000, 63, 0x007F},      {0x0000, 64, 0x00C0},
      {0x0000, 127, 0x00FF}, {0x8C05AB3F, 100, 0xABE4}, {0x12FF, 1, 0x1241}};
  for (const auto& [word, value, result] : encoded)
    EXPECT_EQ(gain.encode(word, value), result) << value;
  // Two decimals of the single-precision gain, a tie rounded up: 4 is
  // 53.125 and 20 is 65.625, which a round-half-even would show as 53.12
  // and 65.62.
  const std::pair<int, const char*> texts[] = {{0, "50.00"},   {1, "50.78"},    {4, "53.13"},
                                               {20, "65.63"},  {63, "99.22"},   {64, "100.00"},
                                               {65, "101.56"}, {100, "156.25"}, {127, "198.44"}};
  for (const auto& [value, text] : texts) EXPECT_EQ(gain.text(value), QLatin1String(text)) << value;
}

TEST(ICN1063Editor, GainBitSixIsWrittenByAMoveAndKeptOtherwise) {
  // Red 0x1230: bit 6 clear, slider 48. Green 0x00BF: bit 6 clear, 127.
  // Blue 0x0040: slider 0.
  EditorHarness h(kICN1063, Tables::Zero);
  setWord(h, 5, 0x1230, 0x00BF, 0x0040);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.value("gainSlider_Red"), std::optional<double>(48));
  EXPECT_EQ(h.value("gainSlider_Green"), std::optional<double>(127));
  EXPECT_EQ(h.value("gainSlider_Blue"), std::optional<double>(0));
  EXPECT_EQ(labelText(h, "gainValue_Red"), QStringLiteral("87.50"));
  EXPECT_EQ(labelText(h, "gainValue_Green"), QStringLiteral("198.44"));
  EXPECT_EQ(labelText(h, "gainValue_Blue"), QStringLiteral("50.00"));
  h.switchPage();
  EXPECT_EQ(h.working(0, 5), 0x1230u);
  EXPECT_EQ(h.working(1, 5), 0x00BFu);
  h.switchPage();

  // Moved: 64 is 0xC0, 63 is 0x7F, the high byte kept.
  h.set("gainSlider_Red", 64);
  h.set("gainSlider_Green", 63);
  EXPECT_EQ(labelText(h, "gainValue_Red"), QStringLiteral("100.00"));
  h.switchPage();
  EXPECT_EQ(h.working(0, 5), 0x12C0u);
  EXPECT_EQ(h.working(1, 5), 0x007Fu);
  EXPECT_EQ(h.working(2, 5), 0x0040u);
}

TEST(ICN1063Editor, DefaultWritesTheGainTextsAndAsksFirst) {
  EditorHarness h(kICN1063);
  ASSERT_NE(h.open(kClass), nullptr);
  h.defaults(false);
  EXPECT_EQ(h.value("sbCleanLevel_Green"), std::optional<double>(31 - 28));
  h.set("gainSlider_Blue", 64);
  h.find<QLabel>("gainValue_Blue")->clear();
  h.defaults(true);
  ASSERT_EQ(h.messages.shown.size(), 2u);
  EXPECT_EQ(h.messages.shown[1].title, QStringLiteral("Question"));
  EXPECT_EQ(h.messages.shown[1].buttons, int(QelMessageBox::YesNo));
  EXPECT_EQ(h.value("sbCleanLevel_Green"), std::optional<double>(25));
  EXPECT_EQ(h.value("cbCouplingOptimize_2_Red"), std::optional<double>(0));
  EXPECT_EQ(h.value("cbCouplingOptimize_2_Blue"), std::optional<double>(1));
  // The slider already stood at 64; Default writes its text all the same.
  EXPECT_EQ(labelText(h, "gainValue_Blue"), QStringLiteral("100.00"));
}

TEST(ICN1063Editor, FormFactsOfTheChip) {
  EditorHarness h(kICN1063);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(QLatin1String(h.editor->metaObject()->className()), QLatin1String(kClass));
  EXPECT_EQ(h.find<DialogTitleBar>("winTitleBar")->title(),
            QStringLiteral("Register Config ICN1063"));
  EXPECT_EQ(h.editor->windowTitle(), QStringLiteral("WinRegister_ICN1063"));

  // Rows 0 to 2 hold their cells in a wrapper, rows 3 to 7 directly.
  const char* wrappers[3] = {"row0Content", "row1Content", "row2Content"};
  for (int n = 0; n < 8; ++n) {
    SCOPED_TRACE(n);
    const QString row = QStringLiteral("commonRow%1").arg(n);
    QWidget* rowWidget = h.find(row);
    ASSERT_NE(rowWidget, nullptr);
    QWidget* holder = n < 3 ? h.find(wrappers[n]) : rowWidget;
    ASSERT_NE(holder, nullptr);
    if (n < 3) {
      EXPECT_EQ(holder->parentWidget(), rowWidget);
    }
    for (const char* colour : {"Red", "Green", "Blue"}) {
      QWidget* cell = h.find(QStringLiteral("row_%1_%2").arg(n).arg(colour));
      ASSERT_NE(cell, nullptr) << colour;
      EXPECT_EQ(cell->parentWidget(), holder) << colour;
    }
    auto* label = h.find<QLabel>(QStringLiteral("labelCommon%1").arg(n));
    ASSERT_NE(label, nullptr);
    EXPECT_GE(label->minimumWidth(), 180);
    EXPECT_GE(label->maximumWidth(), 180);
    EXPECT_TRUE(label->text().endsWith(QString::fromUtf8(" ：")));
  }

  // Each control stands 25 pixels into its cell, five from its neighbour.
  QLayout* pair = h.find("row_4_Green")->layout();
  EXPECT_EQ(pair->spacing(), 5);
  ASSERT_NE(pair->itemAt(0)->spacerItem(), nullptr);
  EXPECT_EQ(pair->itemAt(0)->spacerItem()->sizeHint().width(), 25);
  EXPECT_EQ(pair->itemAt(0)->spacerItem()->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
  EXPECT_EQ(pair->indexOf(h.find<QSpinBox>("sbCouplingOptimize_2_Green")), 1);
  EXPECT_EQ(pair->indexOf(h.find<QCheckBox>("cbCouplingOptimize_2_Green")), 2);
  EXPECT_EQ(h.find<QSpinBox>("sbCleanLevel_Blue")->size(), QSize(80, 30));
  EXPECT_TRUE(h.find<QCheckBox>("cbCouplingOptimize_2_Blue")->text().isEmpty());
  EXPECT_EQ(h.find<QCheckBox>("cbSlowOpen_Green")->text(), QStringLiteral("Open"));
  // The smoothing box stands in the red cell; green and blue hold only
  // their spacer.
  EXPECT_EQ(h.find("cb_LowAsh_Smooth")->parentWidget(), h.find("row_7_Red"));
  EXPECT_EQ(h.find<QCheckBox>("cb_LowAsh_Smooth")->text(), QStringLiteral("Open"));
  EXPECT_EQ(h.find("row_7_Green")->layout()->count(), 1);
  EXPECT_EQ(h.find("row_7_Blue")->layout()->count(), 1);
  EXPECT_EQ(items(h, "cbbGrayOffset_Blue"), QStringList({"0", "1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(items(h, "cbbVoltage_Red"), QStringList({"0", "1", "2", "3"}));
  EXPECT_EQ(h.find<QSpinBox>("sbRowOffset_Green")->maximum(), 31);
  // The advanced page, built at the first switch to it.
  h.switchPage();

  // 16 rows, captioned "Reg 1 ：" (word 0) up to "Reg 16 ：" (word 15).
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(labelText(h, QStringLiteral("registerLabel%1").arg(i).toLatin1().constData()),
              QString::fromUtf8("Reg %1 ：").arg(i + 1));
}

}  // namespace
}  // namespace editor_test
