// The ICN2053 register editor (also the ICN2153's and FM6353's): the nine-bit
// gain in two ranges at its boundaries and without a walk, the scan-offset
// code, the field map with its red-column rows and inverted boxes, the
// per-colour defaults and the enable boxes of the gray offset.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/widgets/DialogTitleBar.h"
#include "chips/icn/ICN2053Gain.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kICN2053 = 271;
constexpr const char* kClass = "WinRegister_ICN2053";
constexpr int R = 0, G = 1, B = 2;

// Slider positions in tenths of a per cent: the field F they store in a
// word of 0 (up to 50.0 low range, step + 64; above, high range, step +
// 320), the position F reads back as, and the text. The boundaries of the
// two ranges and the steps that read back lower.
TEST(ICN2053Gain, PositionsStoreTheirFieldAndReadBack) {
  const struct {
    int value;
    uint32_t field;
    int back;
    const char* text;
  } rows[] = {
      {125, 64, 125, "12.5"},     {126, 64, 125, "12.6"},     {300, 153, 299, "30.0"},
      {500, 255, 500, "50.0"},    {501, 320, 500, "50.1"},    {507, 320, 500, "50.7"},
      {1000, 383, 994, "100.0"},  {1200, 409, 1198, "120.0"}, {1500, 447, 1497, "150.0"},
      {1615, 461, 1607, "161.5"}, {2000, 511, 2000, "200.0"},
  };
  const register_gains::GainCodec& gain = register_gains::icn2053();
  EXPECT_EQ(gain.word, 1);
  EXPECT_EQ(gain.minimum, 125);
  EXPECT_EQ(gain.maximum, 2000);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    const uint32_t word = gain.encode(0, row.value);
    EXPECT_EQ(word, row.field << 1);
    EXPECT_EQ(register_gains::shownValue(gain, word), row.back);
    EXPECT_EQ(gain.text(row.value), QLatin1String(row.text));
  }
  // Fields the editor never writes: a step below 64 reads through the same
  // formula, held at 125 in the low range; 63 in the high range is 49.2.
  EXPECT_EQ(register_gains::shownValue(gain, 0u), 125);
  EXPECT_EQ(register_gains::shownValue(gain, 63u << 1), 125);
  EXPECT_EQ(register_gains::shownValue(gain, 319u << 1), 492);
  EXPECT_EQ(register_gains::shownValue(gain, 0x0FFu << 1), 500);
  EXPECT_EQ(register_gains::shownValue(gain, 0x1FFu << 1), 2000);
  // Bit 0 and bits 10-15 stay, the high half goes.
  EXPECT_EQ(gain.encode(0xFFFFFFFFu, 125), 0x0000FC81u);
}

// Pattern words 0-3, low halves: red 0x1111 0x1314 0x1517 0x171A, green
// 0x2222 0x2425 0x2628 0x282B, blue 0x3333 0x3536 0x3739 0x393C. Loaded:
// scan offsets all "0" (bit 6 clear), gray offsets 14, 13, 12, no enable
// box ticked, clean levels 4, 9, 13, text ghosting ticked for red and blue,
// smoothing 0 and cross-board coupling off from red; gains 1081, green's
// field 18 held at 125, 303.
INSTANTIATE_TEST_SUITE_P(
    ICN2053, EditorFieldMap,
    ::testing::Values(FieldMapCase{"ICN2053_FieldsSet",
                                   kClass,
                                   kICN2053,
                                   Tables::Patterned,
                                   {
                                       {"cbbScanOffset_Red", 4},    // red w3 4-6 = 7
                                       {"cbRedGrayOffset", 1},      // red w3 bit 14
                                       {"cbbGrayOffset_Red", 0},    // red w2 4-7 = 15
                                       {"cbbCleanLevel_Red", 31},   // red w1 10-14
                                       {"gainSlider_Red", 500},     // red w1 1-9 = 255
                                       {"cbbHomogeneity_Red", 2},   // w0 6-7, all three
                                       {"cbPWM", 1},                // w0 bit 3, all three
                                       {"cbbScanOffset_Green", 1},  // green w3 4-6 = 4
                                       {"cbGreenFontClean", 1},     // green w1 bit 0 = 0
                                       {"cbbCleanLevel_Green", 0},  // green w1 10-14
                                       {"cbBlueFontClean", 0},      // blue w1 bit 0 = 1
                                       {"gainSlider_Blue", 2000},   // blue w1 1-9 = 511
                                       {"cbbGrayOffset_Blue", 15},  // blue w2 4-7 = 0
                                   },
                                   // Green's gain was not moved: its field 18 stays. Blue's
                                   // scan offset "0" clears bits 4-5 as well.
                                   {{R, 0, 0x1199},
                                    {R, 1, 0x7DFE},
                                    {R, 2, 0x15F7},
                                    {R, 3, 0x577A},
                                    {G, 0, 0x22AA},
                                    {G, 1, 0x0024},
                                    {G, 2, 0x2628},
                                    {G, 3, 0x284B},
                                    {B, 0, 0x33BB},
                                    {B, 1, 0x37FF},
                                    {B, 2, 0x3709},
                                    {B, 3, 0x390C}}},
                      // Default over zero tables: scan offsets 4, 3, 3, clean levels 31,
                      // 28, 23, coupling on, text ghosting on, gain 161.5 (field 461).
                      FieldMapCase{"ICN2053_Defaults",
                                   kClass,
                                   kICN2053,
                                   Tables::Zero,
                                   {},
                                   {{R, 0, 0x0008},
                                    {R, 1, 0x7F9A},
                                    {R, 2, 0x0000},
                                    {R, 3, 0x0070},
                                    {G, 0, 0x0008},
                                    {G, 1, 0x739A},
                                    {G, 2, 0x0000},
                                    {G, 3, 0x0060},
                                    {B, 0, 0x0008},
                                    {B, 1, 0x5F9A},
                                    {B, 2, 0x0000},
                                    {B, 3, 0x0060}},
                                   true}),
    fieldMapName);

// Word 3 bits 6-4: bit 6 switches the offset on, bits 4-5 are its level
// less one. Without bit 6 every level loads as "0", and the store clears
// the level too. The other bits of word 3 stay.
TEST(ICN2053Editor, TheScanOffsetCodeBothWays) {
  const struct {
    uint32_t bits;
    int item;
    uint32_t stored;
  } rows[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0},
              {4, 1, 4}, {5, 2, 5}, {6, 3, 6}, {7, 4, 7}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.bits);
    EditorHarness h(kICN2053, Tables::Zero);
    h.service.dispParam()->tbl_DriverRegBlue[3] = static_cast<int32_t>(0x8A8Fu | (row.bits << 4));
    ASSERT_NE(h.open(kClass), nullptr);
    EXPECT_EQ(h.value("cbbScanOffset_Blue"), std::optional<double>(row.item));
    h.switchPage();
    EXPECT_EQ(h.working(B, 3), 0x8A8Fu | (row.stored << 4));
  }
}

// A gain nobody moves keeps its field through any number of switches, though
// the slider shows it a step lower; only a move codes it anew.
TEST(ICN2053Editor, AnUnmovedGainDoesNotWalk) {
  EditorHarness h(kICN2053, Tables::Zero);
  ASSERT_NE(h.open(kClass), nullptr);
  h.set("gainSlider_Green", 1615);
  EXPECT_EQ(h.find<QLabel>("gainValue_Green")->text(), QStringLiteral("161.5"));
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    h.switchPage();
    EXPECT_EQ(h.working(G, 1), 461u << 1);
    h.switchPage();
    EXPECT_EQ(h.value("gainSlider_Green"), std::optional<double>(1607));
    EXPECT_EQ(h.find<QLabel>("gainValue_Green")->text(), QStringLiteral("160.7"));
  }
  h.apply();
  EXPECT_EQ(h.record(G, 1), 461u << 1);
  ASSERT_NE(h.open(kClass), nullptr);
  h.switchPage();
  h.apply();
  EXPECT_EQ(h.record(G, 1), 461u << 1);
}

// Each enable box enables its colour's gray offset; every load sets the
// states from bit 14 of word 3, the switch back from the advanced page
// included, and Default unticks all three. The value is stored disabled.
TEST(ICN2053Editor, TheEnableBoxesGateTheGrayOffsets) {
  const char* const boxes[3] = {"cbRedGrayOffset", "cbGreenGrayOffset", "cbBlueGrayOffset"};
  const char* const combos[3] = {"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"};
  EditorHarness h(kICN2053, Tables::Zero);
  h.service.dispParam()->tbl_DriverRegGreen[3] = 0x4000;
  ASSERT_NE(h.open(kClass), nullptr);
  auto enabled = [&h, &combos](int c) { return h.find(combos[c])->isEnabled(); };
  EXPECT_FALSE(enabled(R));
  EXPECT_TRUE(enabled(G));
  EXPECT_FALSE(enabled(B));

  h.set(boxes[R], 1);
  EXPECT_TRUE(enabled(R));
  h.set(boxes[R], 0);
  EXPECT_FALSE(enabled(R));

  h.set(combos[B], 4);
  h.switchPage();
  EXPECT_EQ(h.working(B, 2), 0x00B0u);
  h.setEditText(3, "Red", QStringLiteral("0x4000"));
  h.setEditText(3, "Green", QStringLiteral("0x0000"));
  h.switchPage();
  EXPECT_TRUE(enabled(R));
  EXPECT_FALSE(enabled(G));
  EXPECT_EQ(h.value(boxes[R]), std::optional<double>(1));

  h.defaults(true);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(h.value(boxes[c]), std::optional<double>(0)) << c;
    EXPECT_FALSE(enabled(c)) << c;
  }
  ASSERT_EQ(h.messages.shown.size(), 1u);
  EXPECT_EQ(h.messages.shown[0].title, QStringLiteral("Question"));
  EXPECT_EQ(h.find<QLabel>("gainValue_Red")->text(), QStringLiteral("161.5"));
}

// The form: six rows commonRow<n>, each a label and a content widget with
// three cells row<n>Red, row<n>Green, row<n>Blue; smoothing and cross-board
// coupling stand in the red cell alone; four register rows.
TEST(ICN2053Editor, TheFormsRowsAndCells) {
  EditorHarness h(kICN2053);
  ASSERT_NE(h.open(kClass), nullptr);
  const char* const texts[6] = {"First Scan Dark Offset ：",    "Low Grayscale Smoothing ：",
                                "Low Gray Compensation ：",     "Ghost Elimination Level ：",
                                "Text Ghosting Elimination ：", "Cross-Board Coupling ："};
  for (int n = 0; n < 6; ++n) {
    SCOPED_TRACE(n);
    QWidget* row = h.find(QStringLiteral("commonRow%1").arg(n));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->findChild<QLabel*>(QStringLiteral("labelCommon%1").arg(n))->text(),
              QString::fromUtf8(texts[n]));
    QWidget* content = row->findChild<QWidget*>(QStringLiteral("row%1Content").arg(n));
    ASSERT_NE(content, nullptr);
    for (const char* colour : {"Red", "Green", "Blue"})
      EXPECT_EQ(h.find(QStringLiteral("row%1%2").arg(n).arg(QLatin1String(colour)))->parentWidget(),
                content)
          << colour;
  }
  EXPECT_EQ(h.find("commonRow6"), nullptr);
  EXPECT_EQ(h.find("cbbHomogeneity_Red")->parentWidget()->objectName(), QStringLiteral("row1Red"));
  EXPECT_EQ(h.find("cbPWM")->parentWidget()->objectName(), QStringLiteral("row5Red"));
  for (const char* empty : {"row1Green", "row1Blue", "row5Green", "row5Blue"})
    EXPECT_TRUE(h.find(empty)->findChildren<QWidget*>().isEmpty()) << empty;
  EXPECT_EQ(h.find("cbRedGrayOffset")->parentWidget()->objectName(), QStringLiteral("row2Red"));
  EXPECT_EQ(h.find<QCheckBox>("cbGreenFontClean")->text(), QStringLiteral("Open"));
  EXPECT_EQ(h.find<QCheckBox>("cbBlueGrayOffset")->text(), QString());
  EXPECT_EQ(h.find<QComboBox>("cbbGrayOffset_Red")->itemText(0), QStringLiteral("1"));
  EXPECT_EQ(h.find<QComboBox>("cbbGrayOffset_Red")->count(), 16);
  EXPECT_EQ(h.find<QComboBox>("cbbCleanLevel_Blue")->count(), 32);
  EXPECT_EQ(h.find<QComboBox>("cbbScanOffset_Green")->count(), 5);
  EXPECT_EQ(h.find<QComboBox>("cbbHomogeneity_Red")->size(), QSize(70, 30));
  // The advanced page, built at the first switch to it.
  h.switchPage();
  EXPECT_EQ(h.editor->windowTitle(), QStringLiteral("WinRegister_ICN2053"));
}

// The shared frame over four register rows: an empty edit in the last row
// refuses Apply and Send and commits nothing; "0x" alone is 0; a failed
// Send keeps its commit and reports over the editor.
TEST(ICN2053Editor, TheFrameRunsOverFourRegisterRows) {
  EditorHarness h(kICN2053);
  ASSERT_NE(h.open(kClass), nullptr);
  h.editor->show();
  h.switchPage();
  // Scan offset "0" (bit 6 clear) leaves bits 4-5 clear too.
  EXPECT_EQ(h.editText(3, "Blue"), QStringLiteral("0x390C"));
  EXPECT_FALSE(h.find("pbDefault")->isVisible());
  h.setEditText(3, "Blue", QString());
  h.apply();
  h.send();
  ASSERT_EQ(h.messages.shown.size(), 2u);
  for (const ShownMessage& m : h.messages.shown) {
    EXPECT_EQ(m.parent, h.editor.get());
    EXPECT_EQ(m.text, QStringLiteral("The value of register cannot be empty!"));
  }
  EXPECT_TRUE(h.ops.takeCalls().empty());
  EXPECT_EQ(h.record(B, 3), patternWord(B, 3));
  EXPECT_TRUE(h.editor->isVisible());

  h.messages.shown.clear();
  h.setEditText(3, "Blue", QStringLiteral("0x"));
  h.ops.answer = 5;
  h.send();
  EXPECT_EQ(h.ops.takeCalls().size(), 1u);
  EXPECT_EQ(h.record(B, 3), 0u);
  EXPECT_EQ(h.record(R, 3), 0x170Au);
  EXPECT_EQ(h.record(R, 4), patternWord(R, 4));
  ASSERT_EQ(h.messages.shown.size(), 1u);
  EXPECT_EQ(h.messages.shown[0].parent, h.editor.get());
  EXPECT_EQ(h.messages.shown[0].text,
            QStringLiteral("Parameters sending failed!\nError : ") + RyxCoreAPI::errorString(5));
  EXPECT_TRUE(h.editor->isVisible());
  EXPECT_EQ(h.page(), 1);
}

// The three chips of the layout share the dialog and its title.
TEST(ICN2053Editor, TheTitleIsTheSameForAllThreeCodes) {
  for (const uint16_t code : {271, 272, 783}) {
    EditorHarness h(code);
    ASSERT_NE(h.open(kClass), nullptr) << code;
    EXPECT_EQ(h.editor->titleBar()->title(), QStringLiteral("Register Config ICN2053")) << code;
  }
}

}  // namespace
}  // namespace editor_test
