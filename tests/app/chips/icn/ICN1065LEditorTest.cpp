// The ICN1065L register editor: its rows of the field map, worked out by
// hand from the chip's register map, its defaults, the gain in two bands
// and its texts, the coded coupling mode and energy saving, the
// compensation split over two words, the energy-saving tool tips, and the
// paramChanged it emits after each commit, also over the real core and the
// emulated cards.
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QSpacerItem>

#include "app/corelink/DisplayRef.h"
#include "app/widgets/DialogTitleBar.h"
#include "chips/icn/ICN1065LGain.h"
#include "chips/icn/IcnChips.h"
#include "tests/app/EmulatedWrapperTest.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kICN1065L = 283;
constexpr const char* kClass = "WinRegister_ICN1065L";

// Pattern words, low halves:
//          0      6      7      8      9      13     14     15     16     17     18     19
//   red   0x1111 0x1D23 0x1F26 0x2129 0x232C 0x2B38 0x2D3B 0x2F3E 0x3141 0x3344 0x3547 0x374A
//   green 0x2222 0x2E34 0x3037 0x323A 0x343D 0x3C49 0x3E4C 0x404F 0x4252 0x4455 0x4658 0x485B
//   blue  0x3333 0x3F45 0x4148 0x434B 0x454E 0x4D5A 0x4F5D 0x5160 0x5363 0x5566 0x5769 0x596C
// A store writes words 0, 6-9 and 13-19 and clears their bits 16-31;
// word 14 holds only the gain, whose bits stay unless its slider moved. Words 1-5, 10-12 and 20-63
// keep the pattern whole.
//
// Red, every field set:
//   word 0: smoothing on, bit 6                                          = 0x1151
//   word 6: coupling 1 200 in bits 0-7                                   = 0x1DC8
//   word 7: time 17 in bits 0-4                                          = 0x1F31
//   word 8: time of compensation 31 in bits 0-4                          = 0x213F
//   word 9: compensation 13 = 0b1101, bit 3 is word 9 bit 4              = 0x233C
//   word 13: dim 15 in bits 0-3, coarse off (bit 4), "Mode 3" sets bit 5 = 0x2B2F
//   word 14: gain 40 is code 104 in bits 0-6                             = 0x2D68
//   word 15: slow opening "3" is 2 in bits 6-7, voltage "2" 1 in 2-3     = 0x2FB6
//   word 16: level 3 is field 12 in bits 0-3, coupling 2 9 in bits 4-7  = 0x319C
//   word 17: coupling 2 box on (bit 5), enhancement off (bit 6)          = 0x3324
//   word 18: "Performance First" sets bits 4 and 5, clears bit 2         = 0x3573
//   word 19: compensation bits 0-2 are 5, "Mode 3" sets bit 7            = 0x37CD
// Green: nothing set; every field comes back as it loaded, but the shared
// enhancement clears bit 6 of word 17 (0x4415) and word 18, bits 5, 4, 2 =
// 0, 1, 0, loads "Effect First", which stores all three clear (0x4648). Its
// gain code 76 lies between the bands; untouched, it stays.
// Blue, a few fields:
//   word 14: code 93 shows 32; gain 0 is code 32                         = 0x4F20
//   word 15: slow opening "4" is 3 in bits 6-7                           = 0x51E0
//   word 16: level 15 is field 0                                         = 0x5360
//   word 17: enhancement off                                             = 0x5526
//   word 18: "Low Power First" sets bits 2, 4 and 5                      = 0x577D
const FieldMapCase kEveryFieldOfRed = {
    .name = "EveryFieldOfRedSomeOfBlue",
    .className = kClass,
    .icType = kICN1065L,
    .tables = Tables::Patterned,
    .sets = {{"sbGhostEliminationLevel_Red", 3},
             {"sbGhostEliminationTime_Red", 17},
             {"sbFirstRowDimCompensation_Red", 15},
             {"cbCoarseTuningOfFirstRowDimCompensation_Red", 0},
             {"sbTimeOfFirstRowDimCompensation_Red", 31},
             {"cbLowGrayscaleSmoothing_Red", 1},
             {"sbLowGrayColorCastCompensation_Red", 13},
             {"sbCouplingoptimization_1_Red", 200},
             {"sbCouplingoptimization_2_Red", 9},
             {"cbCouplingoptimization_2_Enable_Red", 1},
             {"cbbCouplingOptimizationMode_Red", 2},
             {"cbCouplingOptimizationEnhancement", 0},
             {"cbbSlowOpening_Red", 2},
             {"cbbVoltageInflection_Red", 1},
             {"cbbEnergySavingMode_Red", 1},
             {"gainSlider_Red", 40},
             {"sbGhostEliminationLevel_Blue", 15},
             {"cbbSlowOpening_Blue", 3},
             {"cbbEnergySavingMode_Blue", 2},
             {"gainSlider_Blue", 0}},
    .words = {{1, 14, 0x3E4C}, {0, 0, 0x1151},  {0, 6, 0x1DC8},  {0, 7, 0x1F31},  {0, 8, 0x213F},
              {0, 9, 0x233C},  {0, 13, 0x2B2F}, {0, 14, 0x2D68}, {0, 15, 0x2FB6}, {0, 16, 0x319C},
              {0, 17, 0x3324}, {0, 18, 0x3573}, {0, 19, 0x37CD},

              {1, 0, 0x2222},  {1, 6, 0x2E34},  {1, 7, 0x3037},  {1, 8, 0x323A},  {1, 9, 0x343D},
              {1, 13, 0x3C49}, {1, 15, 0x404F}, {1, 16, 0x4252}, {1, 17, 0x4415}, {1, 18, 0x4648},
              {1, 19, 0x485B},

              {2, 0, 0x3333},  {2, 6, 0x3F45},  {2, 7, 0x4148},  {2, 8, 0x434B},  {2, 9, 0x454E},
              {2, 13, 0x4D5A}, {2, 14, 0x4F20}, {2, 15, 0x51E0}, {2, 16, 0x5360}, {2, 17, 0x5526},
              {2, 18, 0x577D}, {2, 19, 0x596C}},
};

// Default over zero tables: levels 14, 10, 10 are fields 1, 5, 5 in bits
// 0-3 of word 16 beside coupling 2 values 7, 11, 11 in bits 4-7 (0x71,
// 0xB5, 0xB5); time 1 (word 7); dim 6, 8, 10 (word 13); time of
// compensation 8 (word 8); coupling 1 24, 30, 30 (word 6); word 17 holds
// the enhancement (bit 6) in all three and the coupling 2 box (bit 5) in
// green and blue; slow opening and voltage "4" are 3 in bits 6-7 and 2-3 of
// word 15 (0xCC); gain 32 is code 96 (0x60) in word 14.
const FieldMapCase kDefaults = {
    .name = "DefaultsOverZeroTables",
    .className = kClass,
    .icType = kICN1065L,
    .tables = Tables::Zero,
    .sets = {},
    .words = {{0, 6, 0x0018},  {0, 7, 0x0001},  {0, 8, 0x0008},  {0, 13, 0x0006},
              {0, 14, 0x0060}, {0, 15, 0x00CC}, {0, 16, 0x0071}, {0, 17, 0x0040},

              {1, 6, 0x001E},  {1, 7, 0x0001},  {1, 8, 0x0008},  {1, 13, 0x0008},
              {1, 14, 0x0060}, {1, 15, 0x00CC}, {1, 16, 0x00B5}, {1, 17, 0x0060},

              {2, 6, 0x001E},  {2, 7, 0x0001},  {2, 8, 0x0008},  {2, 13, 0x000A},
              {2, 14, 0x0060}, {2, 15, 0x00CC}, {2, 16, 0x00B5}, {2, 17, 0x0060}},
    .pressDefault = true,
};

INSTANTIATE_TEST_SUITE_P(ICN1065L, EditorFieldMap, ::testing::Values(kEveryFieldOfRed, kDefaults),
                         fieldMapName);

TEST(ICN1065LEditor, GainBandsCodesAndTexts) {
  const register_gains::GainCodec& gain = register_gains::icn1065l();
  EXPECT_EQ(gain.word, 14);
  EXPECT_EQ(gain.minimum, 0);
  EXPECT_EQ(gain.maximum, 63);
  // Codes 32-63 and 96-127; below a band its lowest position.
  const std::pair<uint32_t, int> decoded[] = {{0, 0},   {16, 0},   {31, 0},     {32, 0},
                                              {63, 31}, {64, 32},  {80, 32},    {95, 32},
                                              {96, 32}, {127, 63}, {0xFFA0, 0}, {0x1B6A, 42}};
  for (const auto& [word, value] : decoded) EXPECT_EQ(gain.decode(word), value) << std::hex << word;
  // Bits 7-15 kept, bit 5 always set.
  const std::tuple<uint32_t, int, uint32_t> encoded[] = {
      {0x0000, 0, 0x0020},  {0x0000, 31, 0x003F},     {0x0000, 32, 0x0060},
      {0x0000, 63, 0x007F}, {0xABCDFFFF, 40, 0xFFE8}, {0x0080, 1, 0x00A1}};
  for (const auto& [word, value, result] : encoded)
    EXPECT_EQ(gain.encode(word, value), result) << value;
  // One decimal, a tie rounded up: 4 is 56.25 and 34 is 106.25, which a
  // round-half-even would show as 56.2 and 106.2.
  const std::pair<int, const char*> texts[] = {{0, "50.0"},   {2, "53.1"},   {4, "56.3"},
                                               {31, "98.4"},  {32, "100.0"}, {34, "106.3"},
                                               {41, "128.1"}, {63, "196.9"}};
  for (const auto& [value, text] : texts) EXPECT_EQ(gain.text(value), QLatin1String(text)) << value;
}

TEST(ICN1065LEditor, GainOutsideTheBandsKeepsItsCodeUntilMoved) {
  // Red code 16 shows 0, green code 80 shows 32, blue code 127 shows 63.
  EditorHarness h(kICN1065L, Tables::Zero);
  setWord(h, 14, 0x0010, 0xC3D0, 0xFF7F);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.value("gainSlider_Red"), std::optional<double>(0));
  EXPECT_EQ(h.value("gainSlider_Green"), std::optional<double>(32));
  EXPECT_EQ(h.value("gainSlider_Blue"), std::optional<double>(63));
  EXPECT_EQ(labelText(h, "gainValue_Red"), QStringLiteral("50.0"));
  EXPECT_EQ(labelText(h, "gainValue_Green"), QStringLiteral("100.0"));
  EXPECT_EQ(labelText(h, "gainValue_Blue"), QStringLiteral("196.9"));
  h.switchPage();
  EXPECT_EQ(h.working(0, 14), 0x0010u);
  EXPECT_EQ(h.working(1, 14), 0xC3D0u);
  EXPECT_EQ(h.working(2, 14), 0xFF7Fu);
  h.switchPage();

  // Moved, the slider writes its code and bits 7-15 stay.
  h.set("gainSlider_Red", 1);
  h.set("gainSlider_Green", 31);
  EXPECT_EQ(labelText(h, "gainValue_Green"), QStringLiteral("98.4"));
  h.switchPage();
  EXPECT_EQ(h.working(0, 14), 0x0021u);
  EXPECT_EQ(h.working(1, 14), 0xC3BFu);
  EXPECT_EQ(h.working(2, 14), 0xFF7Fu);
}

TEST(ICN1065LEditor, CouplingModeOverWords19And13) {
  // (word 19 bit 7, word 13 bit 5): bit 7 clear is "Mode 1" whatever bit 5
  // holds; with bit 7 set, bit 5 tells "Mode 3" from "Mode 2".
  EditorHarness h(kICN1065L, Tables::Zero);
  setWord(h, 19, 0x0100, 0x0080, 0x0080);
  setWord(h, 13, 0x0120, 0x0000, 0x0020);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(items(h, "cbbCouplingOptimizationMode_Blue"),
            QStringList({"Mode 1", "Mode 2", "Mode 3"}));
  EXPECT_EQ(h.value("cbbCouplingOptimizationMode_Red"), std::optional<double>(0));
  EXPECT_EQ(h.value("cbbCouplingOptimizationMode_Green"), std::optional<double>(1));
  EXPECT_EQ(h.value("cbbCouplingOptimizationMode_Blue"), std::optional<double>(2));
  h.switchPage();
  // "Mode 1" stored clears bit 5.
  EXPECT_EQ(h.working(0, 13), 0x0100u);
  h.switchPage();
  h.set("cbbCouplingOptimizationMode_Red", 2);
  h.set("cbbCouplingOptimizationMode_Green", 0);
  h.set("cbbCouplingOptimizationMode_Blue", 1);
  h.switchPage();
  EXPECT_EQ(h.working(0, 19), 0x0180u);
  EXPECT_EQ(h.working(0, 13), 0x0120u);
  EXPECT_EQ(h.working(1, 19), 0x0000u);
  EXPECT_EQ(h.working(1, 13), 0x0000u);
  EXPECT_EQ(h.working(2, 19), 0x0080u);
  EXPECT_EQ(h.working(2, 13), 0x0000u);
}

TEST(ICN1065LEditor, EnergySavingPatternOverWord18) {
  // Bits 5, 4 and 2: "Performance First" with 5 and 4, "Low Power First"
  // with all three; anything else reads as "Effect First".
  const std::pair<uint32_t, int> loads[] = {{0x0000, 0}, {0x0004, 0}, {0x0010, 0}, {0x0020, 0},
                                            {0x0024, 0}, {0x0014, 0}, {0x0030, 1}, {0x0034, 2},
                                            {0x0F3B, 1}, {0xFFFF, 2}};
  for (const auto& [word, index] : loads) {
    EditorHarness h(kICN1065L, Tables::Zero);
    setWord(h, 18, word, 0, 0);
    ASSERT_NE(h.open(kClass), nullptr);
    EXPECT_EQ(h.value("cbbEnergySavingMode_Red"), std::optional<double>(index)) << std::hex << word;
  }

  // Each colour writes its own word, keeping its other bits.
  EditorHarness h(kICN1065L, Tables::Zero);
  setWord(h, 18, 0xFFFF, 0x1200, 0x0008);
  ASSERT_NE(h.open(kClass), nullptr);
  h.set("cbbEnergySavingMode_Red", 0);
  h.set("cbbEnergySavingMode_Green", 2);
  h.set("cbbEnergySavingMode_Blue", 1);
  h.switchPage();
  EXPECT_EQ(h.working(0, 18), 0xFFCBu);
  EXPECT_EQ(h.working(1, 18), 0x1234u);
  EXPECT_EQ(h.working(2, 18), 0x0038u);
  // A pattern of its own reads as "Effect First" also on a later load, not
  // as the item the box showed.
  h.setEditText(18, "Blue", QStringLiteral("0x0014"));
  h.switchPage();
  EXPECT_EQ(h.value("cbbEnergySavingMode_Blue"), std::optional<double>(0));
}

TEST(ICN1065LEditor, CompensationSplitOverWords9And19) {
  // Value bit 3 is word 9 bit 4, bits 0-2 are word 19 bits 0-2.
  EditorHarness h(kICN1065L, Tables::Zero);
  setWord(h, 9, 0x0010, 0x00EF, 0x0000);
  setWord(h, 19, 0x0007, 0x00F9, 0x0000);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.value("sbLowGrayColorCastCompensation_Red"), std::optional<double>(15));
  EXPECT_EQ(h.value("sbLowGrayColorCastCompensation_Green"), std::optional<double>(1));
  EXPECT_EQ(h.value("sbLowGrayColorCastCompensation_Blue"), std::optional<double>(0));
  h.set("sbLowGrayColorCastCompensation_Red", 9);
  h.set("sbLowGrayColorCastCompensation_Green", 14);
  h.set("sbLowGrayColorCastCompensation_Blue", 6);
  h.switchPage();
  EXPECT_EQ(h.working(0, 9), 0x0010u);
  EXPECT_EQ(h.working(0, 19), 0x0001u);
  EXPECT_EQ(h.working(1, 9), 0x00FFu);
  EXPECT_EQ(h.working(1, 19), 0x00FEu);
  EXPECT_EQ(h.working(2, 9), 0x0000u);
  EXPECT_EQ(h.working(2, 19), 0x0006u);
}

TEST(ICN1065LEditor, EnergySavingToolTipsFollowEveryChange) {
  EditorHarness h(kICN1065L);
  ASSERT_NE(h.open(kClass), nullptr);
  const char* boxes[3] = {"cbbEnergySavingMode_Red", "cbbEnergySavingMode_Green",
                          "cbbEnergySavingMode_Blue"};
  QAbstractItemModel* model = h.find<QComboBox>(boxes[0])->model();
  for (const char* name : boxes) {
    auto* box = h.find<QComboBox>(name);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->model(), model);
    EXPECT_EQ(items(h, name),
              QStringList({"Effect First", "Performance First", "Low Power First"}));
    EXPECT_EQ(box->itemData(2, Qt::ToolTipRole).toString(), QStringLiteral("Low Power First"));
    EXPECT_EQ(box->toolTip(), box->currentText()) << name;
  }
  // A change of one box renews the tool tips of all three.
  h.find(boxes[0])->setToolTip(QStringLiteral("stale"));
  h.set(boxes[2], 2);
  EXPECT_EQ(h.find(boxes[2])->toolTip(), QStringLiteral("Low Power First"));
  EXPECT_EQ(h.find(boxes[0])->toolTip(), h.find<QComboBox>(boxes[0])->currentText());
  // And so does every load.
  h.find(boxes[1])->setToolTip(QStringLiteral("stale"));
  h.switchPage();
  h.switchPage();
  EXPECT_EQ(h.find(boxes[1])->toolTip(), h.find<QComboBox>(boxes[1])->currentText());
}

TEST(ICN1065LEditor, ParamChangedAfterEveryCommitAndNothingElse) {
  EditorHarness h(kICN1065L, Tables::Zero);
  ASSERT_NE(h.open(kClass), nullptr);
  QSignalSpy spy(h.editor.get(), &RegisterEditor::paramChanged);
  // When the page hears it, the record holds the commit and the Send box
  // has closed.
  std::vector<std::pair<uint32_t, size_t>> seen;
  QObject::connect(h.editor.get(), &RegisterEditor::paramChanged, [&] {
    seen.push_back({h.record(1, 7), h.messages.shown.size()});
  });

  h.switchPage();
  h.switchPage();
  h.defaults(false);
  h.defaults(true);
  EXPECT_EQ(h.messages.shown.back().title, QStringLiteral("Question"));
  EXPECT_EQ(spy.count(), 0);

  // Send: once each, the failed write included.
  h.set("sbGhostEliminationTime_Green", 5);
  h.send();
  EXPECT_EQ(spy.count(), 1);
  h.ops.answer = 1117;
  h.set("sbGhostEliminationTime_Green", 6);
  h.send();
  EXPECT_EQ(spy.count(), 2);
  EXPECT_EQ(h.messages.shown.back().title, QStringLiteral("Error"));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_pair(5u, size_t{3}));
  EXPECT_EQ(seen[1], std::make_pair(6u, size_t{4}));

  // A refused commit emits nothing.
  h.switchPage();
  h.setEditText(20, "Blue", QString());
  h.apply();
  EXPECT_EQ(spy.count(), 2);
  EXPECT_EQ(h.messages.shown.back().text, QStringLiteral("The value of register cannot be empty!"));
  EXPECT_EQ(h.editor->result(), 0);

  // Apply: once, after the commit and before the accept.
  h.setEditText(20, "Blue", QStringLiteral("0x0001"));
  h.setEditText(7, "Green", QStringLiteral("0x0009"));
  std::optional<int> resultWhenHeard;
  QObject::connect(h.editor.get(), &RegisterEditor::paramChanged,
                   [&] { resultWhenHeard = h.editor->result(); });
  h.apply();
  EXPECT_EQ(spy.count(), 3);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[2].first, 9u);
  EXPECT_EQ(resultWhenHeard, std::optional<int>(0));
  EXPECT_EQ(h.editor->result(), int(QDialog::Accepted));
}

TEST(ICN1065LEditor, DefaultLeavesTheGainTextsToTheSliders) {
  // Red's gain code 59 shows 27; moved to 32 and its label cleared, Default
  // finds the slider at 32 already and writes no text.
  EditorHarness h(kICN1065L);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.value("gainSlider_Red"), std::optional<double>(27));
  h.set("gainSlider_Red", 32);
  h.find<QLabel>("gainValue_Red")->clear();
  h.defaults(true);
  EXPECT_EQ(h.value("gainSlider_Green"), std::optional<double>(32));
  EXPECT_EQ(labelText(h, "gainValue_Red"), QString());
  EXPECT_EQ(h.value("cbbSlowOpening_Blue"), std::optional<double>(3));
  EXPECT_EQ(h.value("cbCouplingOptimizationEnhancement"), std::optional<double>(1));
}

TEST(ICN1065LEditor, FormFactsOfTheChip) {
  EditorHarness h(kICN1065L);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(QLatin1String(h.editor->metaObject()->className()), QLatin1String(kClass));
  EXPECT_EQ(h.find<DialogTitleBar>("winTitleBar")->title(),
            QStringLiteral("Register Config ICN1065L"));
  EXPECT_EQ(h.editor->windowTitle(), QStringLiteral("WinRegister_ICN1065L"));
  // The header blank is narrower than the labels, as the form has it.
  for (int n = 0; n < 14; ++n) {
    auto* label = h.find<QLabel>(QStringLiteral("labelCommon%1").arg(n));
    ASSERT_NE(label, nullptr) << n;
    EXPECT_EQ(label->minimumHeight(), 30) << n;
    EXPECT_GE(label->minimumWidth(), 260) << n;
    EXPECT_EQ(label->maximumHeight(), 30) << n;
    EXPECT_GE(label->maximumWidth(), 260) << n;
    EXPECT_TRUE(label->text().endsWith(QString::fromUtf8(" ："))) << n;
  }
  EXPECT_EQ(labelText(h, "labelCommon3"),
            QString::fromUtf8("Coarse-tuning Of 1st Row Compensation ："));

  // Row 8: the spin box and a check box without text; the names spelt with
  // the form's lower-case o.
  QLayout* pair = h.find("commonItem_8_Green")->layout();
  EXPECT_EQ(pair->itemAt(0)->spacerItem()->sizeHint().width(), 20);
  EXPECT_EQ(pair->indexOf(h.find<QSpinBox>("sbCouplingoptimization_2_Green")), 1);
  EXPECT_EQ(pair->indexOf(h.find<QCheckBox>("cbCouplingoptimization_2_Enable_Green")), 2);
  EXPECT_TRUE(h.find<QCheckBox>("cbCouplingoptimization_2_Enable_Blue")->text().isEmpty());
  EXPECT_NE(h.find<QSpinBox>("sbCouplingoptimization_1_Red"), nullptr);
  // Row 10: one box in the red cell; every cell 35 pixels in, green and
  // blue holding their two spacers only.
  EXPECT_EQ(h.find("cbCouplingOptimizationEnhancement")->parentWidget(),
            h.find("commonItem_10_Red"));
  EXPECT_EQ(h.find<QCheckBox>("cbCouplingOptimizationEnhancement")->text(), QStringLiteral("Open"));
  for (const char* cell : {"commonItem_10_Red", "commonItem_10_Green", "commonItem_10_Blue"})
    EXPECT_EQ(h.find(cell)->layout()->itemAt(0)->spacerItem()->sizeHint().width(), 35) << cell;
  EXPECT_EQ(h.find("commonItem_10_Green")->layout()->count(), 2);
  EXPECT_EQ(h.find("commonItem_10_Blue")->layout()->count(), 2);
  EXPECT_EQ(h.find<QCheckBox>("cbLowGrayscaleSmoothing_Blue")->text(), QStringLiteral("Open"));
  EXPECT_EQ(h.find<QSpinBox>("sbCouplingoptimization_1_Blue")->maximum(), 255);
  EXPECT_EQ(h.find<QSpinBox>("sbGhostEliminationLevel_Green")->maximum(), 15);
  EXPECT_EQ(h.find<QSpinBox>("sbGhostEliminationTime_Green")->maximum(), 31);
  EXPECT_EQ(h.find<QSlider>("gainSlider_Blue")->maximum(), 63);
  EXPECT_EQ(items(h, "cbbVoltageInflection_Green"), QStringList({"1", "2", "3", "4"}));
  // The advanced page, built at the first switch to it.
  h.switchPage();

  // 21 rows, captioned "Reg 1 ：" (word 0) up to "Reg 21 ：" (word 20).
  for (int i = 0; i < 21; ++i)
    EXPECT_EQ(labelText(h, QStringLiteral("registerLabel%1").arg(i).toLatin1().constData()),
              QString::fromUtf8("Reg %1 ：").arg(i + 1));
}

class ICN1065LOverCore : public EmulatedWrapperTest {
 protected:
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    display.setHandle(api.createDisplay());
    device.AddReceivingCard(0, 0, 0);
    service.boardParam()->icType = kICN1065L;
    fillTables(*service.dispParam(), Tables::Patterned);
  }

  DisplayRef display;
  ReceiverConfigService service;
  MessageRecorder messages;
  MainWindow window;
};

// A Send whose transfer fails shows the failure and still tells the page,
// which must refresh from the committed record.
TEST_F(ICN1065LOverCore, FailedTransferStillEmitsParamChanged) {
  WinRegister_ICN1065L editor(&window, &service);
  editor.show();
  QSignalSpy spy(&editor, &RegisterEditor::paramChanged);
  editor.findChild<QSpinBox*>(QStringLiteral("sbGhostEliminationTime_Blue"))->setValue(3);
  device.InjectFault(emu::Fault::TransportError, 0, 1, -1, 1117);
  editor.findChild<QPushButton*>(QStringLiteral("pbSend"))->click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, QLatin1String("Error"));
  EXPECT_EQ(messages.shown[0].text,
            QStringLiteral("Parameters sending failed!\nError : ") + RyxCoreAPI::errorString(1117));
  EXPECT_EQ(spy.count(), 1);
  // Blue word 7 0x4148 with 3 in bits 0-4.
  EXPECT_EQ(recordWord(*service.dispParam(), 2, 7) & 0xFFFFu, 0x4143u);
  EXPECT_TRUE(editor.isVisible());
}

}  // namespace
}  // namespace editor_test
