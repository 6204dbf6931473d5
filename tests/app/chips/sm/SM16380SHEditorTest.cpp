// The SM16380SH register editor: the field map with the ten-bit cross-board
// value over words 9 and 10, both default sets from zero, the split at its
// extremes, the gain texts it shares with the SM16169SH editor and the form
// with its three hidden rows. Beside it, for both editors of this family:
// the chip-wide boxes read from red and written into all three colours, and
// the hidden rows that nothing loads or stores.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <array>
#include <vector>

#include "app/widgets/DialogTitleBar.h"
#include "chips/sm/SmChips.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kSM16169SH = 1054;
constexpr uint16_t kSM16380SH = 1055;
constexpr const char* kClass = "WinRegister_SM16380SH";
constexpr int R = 0, G = 1, B = 2;

// Pattern words, low halves (red, green, blue): w8 0x2129 0x323A 0x434B,
// w9 0x232C 0x343D 0x454E, w10 0x252F 0x3640 0x4751, w13 0x2B38 0x3C49
// 0x4D5A, w18 0x3547 0x4658 0x5769, w19 0x374A 0x485B 0x596C, w20 0x394D
// 0x4A5E 0x5B6F, w22 0x3D53 0x4E64 0x5F75, w23 0x3F56 0x5067 0x6178, w24
// 0x4159 0x526A 0x637B. Loaded: ghost levels 6, 7, 0; text ghosting 3, 0,
// 1; dark offsets 1, 2, 3; smoothing 3, 3, 3; compensation 1 4, 5, 6 and
// 2 4, 5, 6; streak 0, 1, 1; cross board 47, 320 and 593 (w9 bits 0-1
// times 256 plus w10's low byte); energy saving on and standby on from
// red; gains 13, 30, 47.
INSTANTIATE_TEST_SUITE_P(
    SM16380SH, EditorFieldMap,
    ::testing::Values(
        FieldMapCase{
            "SM16380SH_FieldsSet",
            kClass,
            kSM16380SH,
            Tables::Patterned,
            {
                {"sbGostEliminationLevel_Blue", 5},       // blue w23 0-2
                {"cbbTextGhostingElimination_Red", 0},    // red w22 0-1
                {"sbFirstScanDarkOffsetLevel_Green", 7},  // green w24 0-2
                {"cbbLowGrayscaleSmooting_Green", 0},     // green w9 2-3
                {"sbLowGaryCompensation_1_Blue", 15},     // blue w18 4-7
                {"sbLowGaryCompensation_2_Red", 0},       // red w19 4-6
                {"sbLowGaryCompensation_2_Green", 7},     // green w19 4-6
                {"cbbLowGrayStreakImprove_Red", 3},       // red w13 6-7
                {"cbbLowGrayStreakImprove_Blue", 2},      // blue w13 6-7
                {"sbCrossBoardOptimization_Red", 1023},   // red w9 0-1 = 3, w10 0-7 = 0xFF
                {"sbCrossBoardOptimization_Green", 256},  // green w9 0-1 = 1, w10 0-7 = 0
                {"sbCrossBoardOptimization_Blue", 0},     // blue w9 0-1 = 0, w10 0-7 = 0
                {"cbStandbyMode", 0},                     // w8 bit 7 = 1, all three
                {"gainSlider_Blue", 0},                   // blue w20 0-5
            },
            // Energy saving stays on from red, so blue's w9 gains
            // bit 5; red's and green's gains were not moved.
            {{R, 8, 0x21A9},  {R, 9, 0x232F},  {R, 10, 0x25FF}, {R, 13, 0x2BF8}, {R, 18, 0x3547},
             {R, 19, 0x370A}, {R, 20, 0x394D}, {R, 22, 0x3D50}, {R, 23, 0x3F56}, {R, 24, 0x4159},
             {G, 8, 0x32BA},  {G, 9, 0x3431},  {G, 10, 0x3600}, {G, 13, 0x3C49}, {G, 18, 0x4658},
             {G, 19, 0x487B}, {G, 20, 0x4A5E}, {G, 22, 0x4E64}, {G, 23, 0x5067}, {G, 24, 0x526F},
             {B, 8, 0x43CB},  {B, 9, 0x456C},  {B, 10, 0x4700}, {B, 13, 0x4D9A}, {B, 18, 0x57F9},
             {B, 19, 0x596C}, {B, 20, 0x5B40}, {B, 22, 0x5F75}, {B, 23, 0x617D}, {B, 24, 0x637B}}},
        // Default 1 over zero tables: ghost levels 4, 3, 3, text ghosting 1,
        // dark offsets 3, 1, 1, smoothing 3 (w9 0x0C, energy saving off),
        // compensation 1 1, 2, 3 and 2 0, streak 0, cross board 8, 24, 48,
        // standby on (w8 bit 7 clear), gain 48.
        FieldMapCase{
            "SM16380SH_Default1",
            kClass,
            kSM16380SH,
            Tables::Zero,
            {},
            {{R, 9, 0x000C},  {R, 10, 0x0008}, {R, 18, 0x0010}, {R, 20, 0x0030}, {R, 22, 0x0001},
             {R, 23, 0x0004}, {R, 24, 0x0003}, {G, 9, 0x000C},  {G, 10, 0x0018}, {G, 18, 0x0020},
             {G, 20, 0x0030}, {G, 22, 0x0001}, {G, 23, 0x0003}, {G, 24, 0x0001}, {B, 9, 0x000C},
             {B, 10, 0x0030}, {B, 18, 0x0030}, {B, 20, 0x0030}, {B, 22, 0x0001}, {B, 23, 0x0003},
             {B, 24, 0x0001}},
            true,
            "pbDefault_1"},
        // Default 2: text ghosting 2, compensation 1 3, 1, 1 and 2 2,
        // cross board 128, 32, 8; the rest as Default 1.
        FieldMapCase{
            "SM16380SH_Default2",
            kClass,
            kSM16380SH,
            Tables::Zero,
            {},
            {{R, 9, 0x000C},  {R, 10, 0x0080}, {R, 18, 0x0030}, {R, 19, 0x0020}, {R, 20, 0x0030},
             {R, 22, 0x0002}, {R, 23, 0x0004}, {R, 24, 0x0003}, {G, 9, 0x000C},  {G, 10, 0x0020},
             {G, 18, 0x0010}, {G, 19, 0x0020}, {G, 20, 0x0030}, {G, 22, 0x0002}, {G, 23, 0x0003},
             {G, 24, 0x0001}, {B, 9, 0x000C},  {B, 10, 0x0008}, {B, 18, 0x0010}, {B, 19, 0x0020},
             {B, 20, 0x0030}, {B, 22, 0x0002}, {B, 23, 0x0003}, {B, 24, 0x0001}},
            true,
            "pbDefault_2"}),
    fieldMapName);

// The ten-bit value in red: word 9 bits 0-1 are its bits 8-9, word 10's
// low byte its bits 0-7. The neighbouring bits of both words stay, bits
// 16-31 go.
TEST(SM16380SHEditor, CrossBoardOptimizationSplitsOverWords9And10) {
  const struct {
    uint32_t word9;
    uint32_t word10;
    int shown;
    int set;
    uint32_t word9After;
    uint32_t word10After;
  } rows[] = {
      {0xFFFE, 0xFF34, 564, 1023, 0xFFFF, 0xFFFF},
      {0x0002, 0x0034, 564, 256, 0x0001, 0x0000},
      {0xFFFF, 0xFFFF, 1023, 0, 0xFFFC, 0xFF00},
      {0x0000, 0x00FF, 255, 256, 0x0001, 0x0000},
      {0x00010003, 0x80020080, 896, 896, 0x0003, 0x0080},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.shown);
    EditorHarness h(kSM16380SH, Tables::Zero);
    h.service.dispParam()->tbl_DriverRegRed[9] = static_cast<int32_t>(row.word9);
    h.service.dispParam()->tbl_DriverRegRed[10] = static_cast<int32_t>(row.word10);
    ASSERT_NE(h.open(kClass), nullptr);
    EXPECT_EQ(h.value("sbCrossBoardOptimization_Red"), std::optional<double>(row.shown));
    h.set("sbCrossBoardOptimization_Red", row.set);
    h.switchPage();
    EXPECT_EQ(h.working(R, 9), row.word9After);
    EXPECT_EQ(h.working(R, 10), row.word10After);
  }
}

// Every slider code reads exactly as in the SM16169SH editor.
TEST(SM16380SHEditor, TheGainLabelsShowTheSM16169SHTexts) {
  EditorHarness h(kSM16380SH);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.find<QLabel>("gainValue_Red")->text(), QStringLiteral("22.66"));
  EXPECT_EQ(h.find<QLabel>("gainValue_Green")->text(), QStringLiteral("46.88"));
  EXPECT_EQ(h.find<QLabel>("gainValue_Blue")->text(), QStringLiteral("96.88"));
  EXPECT_EQ(h.find<QSlider>("gainSlider_Red")->maximum(), 63);
  for (int code = 63; code >= 0; --code) {
    h.set("gainSlider_Red", code);
    EXPECT_EQ(h.find<QLabel>("gainValue_Red")->text(), WinRegister_SM16169SH::gainText(code));
  }
  EXPECT_EQ(h.find<QLabel>("gainValue_Red")->text(), QStringLiteral("12.50"));
}

// The form: thirteen rows, rows 7, 9 and 10 built whole but hidden, the
// red cross-board cell's own name, row 10's narrower lead, the ranges, and
// 32 register rows.
TEST(SM16380SHEditor, TheFormsRowsHiddenRowsAndRegisterRows) {
  EditorHarness h(kSM16380SH);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.editor->titleBar()->title(), QStringLiteral("Register Config SM16380SH"));
  EXPECT_EQ(h.editor->windowTitle(), QStringLiteral("WinRegister_SM16380SH"));

  const struct {
    const char* row;
    const char* label;
    const char* text;
    bool hidden;
  } rows[] = {{"commonItem_0", "labelCommon0", "Ghost Elimination Level ：", false},
              {"commonItem_1", "labelCommon1", "Text Ghosting Elimination ：", false},
              {"commonItem_2", "labelCommon2", "First Scan Dark Offset ：", false},
              {"commonItem_3", "labelCommon3", "Low Grayscale Smoothing ：", false},
              {"commonItem_4", "labelCommon4", "Low Gray Compensation 1 ：", false},
              {"commonItem_5", "labelCommon5", "Low Gray Compensation 2 ：", false},
              {"commonItem_6", "labelCommon6", "Low Gray Streak Improve ：", false},
              {"commonItem_7", "labelCommon7", "Coupling Optimization ：", true},
              {"commonItem_8", "labelCommon8", "Cross Board Optimization ：", false},
              {"commonItem_9", "labelCommon9", "Current Detection Level ：", true},
              {"commonItem_10", "labelCommon10", "Brightness Adjustment ：", true},
              {"commonItem_11", "labelCommon11", "", false},
              {"commonItem_12", "labelCommon12", "", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.row);
    QWidget* rowWidget = h.find(row.row);
    ASSERT_NE(rowWidget, nullptr);
    EXPECT_EQ(rowWidget->isHidden(), row.hidden);
    auto* label = rowWidget->findChild<QLabel*>(QLatin1String(row.label));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8(row.text));
  }
  for (const char* box : {"cbbCouplingOptimization_Red", "cbbCouplingOptimization_Green",
                          "cbbCouplingOptimization_Blue"}) {
    ASSERT_NE(h.find<QComboBox>(box), nullptr) << box;
    EXPECT_EQ(h.find<QComboBox>(box)->count(), 0) << box;
  }
  EXPECT_EQ(h.find("sbCurrentDetectionLevel_Red")->parentWidget()->objectName(),
            QStringLiteral("commonItem_9_Red"));
  QWidget* brightness = h.find("commonItem_10_Red");
  ASSERT_NE(brightness, nullptr);
  EXPECT_EQ(h.find("cbBrightnessAdjustment")->parentWidget(), brightness);
  QSpacerItem* lead = brightness->layout()->itemAt(0)->spacerItem();
  ASSERT_NE(lead, nullptr);
  EXPECT_EQ(lead->sizeHint().width(), 17);

  EXPECT_EQ(h.find("sbCrossBoardOptimization_Red")->parentWidget()->objectName(),
            QStringLiteral("commonItem_8_Red_2"));
  EXPECT_EQ(h.find("commonItem_8_Red"), nullptr);
  EXPECT_EQ(h.find("sbCrossBoardOptimization_Green")->parentWidget()->objectName(),
            QStringLiteral("commonItem_8_Green"));
  EXPECT_EQ(h.find("cbDynamicEnergySaving")->parentWidget()->objectName(),
            QStringLiteral("commonItem_11_Red"));
  EXPECT_EQ(h.find("cbStandbyMode")->parentWidget()->objectName(),
            QStringLiteral("commonItem_12_Red"));

  EXPECT_EQ(h.find<QSpinBox>("sbCrossBoardOptimization_Blue")->maximum(), 1023);
  EXPECT_EQ(h.find<QSpinBox>("sbLowGaryCompensation_1_Green")->maximum(), 15);
  EXPECT_EQ(h.find<QSpinBox>("sbLowGaryCompensation_2_Green")->maximum(), 7);
  EXPECT_EQ(h.find<QSpinBox>("sbFirstScanDarkOffsetLevel_Red")->maximum(), 7);
  EXPECT_EQ(h.find<QComboBox>("cbbLowGrayStreakImprove_Blue")->count(), 4);
  const struct {
    const char* button;
    const char* text;
  } defaults[] = {{"pbDefault_1", "Default 1"}, {"pbDefault_2", "Default 2"}};
  for (const auto& d : defaults) {
    auto* button = h.find<QPushButton>(d.button);
    ASSERT_NE(button, nullptr) << d.button;
    EXPECT_EQ(button->text(), QLatin1String(d.text));
  }

  // The advanced page, built at the first switch to it.
  h.switchPage();
  EXPECT_EQ(h.find<QLabel>("registerLabel31")->text(), QStringLiteral("Reg 32 ："));
}

struct FamilyEditor {
  const char* className;
  uint16_t code;
};
const FamilyEditor kFamily[] = {{"WinRegister_SM16169SH", kSM16169SH}, {kClass, kSM16380SH}};

// Energy saving (word 9 bit 5, checked = 1) and standby (word 8 bit 7,
// checked = 0) show red's bit and write it into all three colours, over
// zero tables.
TEST(SM16SHEditors, TheChipWideBoxesReadRedAndWriteAllThree) {
  const struct {
    uint32_t word9[3];
    uint32_t word8[3];
    int energyShown;
    int standbyShown;
    int energySet;   // -1: left as loaded
    int standbySet;  // -1: left as loaded
    uint32_t word9After;
    uint32_t word8After;
  } rows[] = {
      {{0, 0x20, 0}, {0, 0, 0}, 0, 1, -1, -1, 0x00, 0x00},
      {{0x20, 0, 0}, {0x80, 0, 0x80}, 1, 0, -1, -1, 0x20, 0x80},
      {{0x20, 0x20, 0x20}, {0x80, 0x80, 0x80}, 1, 0, 0, 1, 0x00, 0x00},
      {{0, 0, 0}, {0, 0x80, 0}, 0, 1, 1, 0, 0x20, 0x80},
  };
  for (const FamilyEditor& e : kFamily)
    for (const auto& row : rows) {
      SCOPED_TRACE(testing::Message() << e.className << ", red w9 0x" << std::hex << row.word9[0]
                                      << ", w8 0x" << row.word8[0]);
      EditorHarness h(e.code, Tables::Zero);
      for (int c = 0; c < 3; ++c) {
        colourTable(*h.service.dispParam(), c)[9] = static_cast<int32_t>(row.word9[c]);
        colourTable(*h.service.dispParam(), c)[8] = static_cast<int32_t>(row.word8[c]);
      }
      ASSERT_NE(h.open(e.className), nullptr);
      EXPECT_EQ(h.value("cbDynamicEnergySaving"), std::optional<double>(row.energyShown));
      EXPECT_EQ(h.value("cbStandbyMode"), std::optional<double>(row.standbyShown));
      if (row.energySet >= 0) h.set("cbDynamicEnergySaving", row.energySet);
      if (row.standbySet >= 0) h.set("cbStandbyMode", row.standbySet);
      h.switchPage();
      for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(h.working(c, 9), row.word9After) << "colour " << c;
        EXPECT_EQ(h.working(c, 8), row.word8After) << "colour " << c;
      }
    }
}

// Whatever the hidden rows' widgets hold, the words come out as they would
// without them, and a reload leaves them as they were.
TEST(SM16SHEditors, TheHiddenRowsAreNeitherLoadedNorStored) {
  // The same hidden widgets in both forms; SM16380SH's coupling boxes,
  // also hidden, have no item to select.
  const WidgetSet sets[] = {{"sbCurrentDetectionLevel_Red", 5},
                            {"sbBrightnessAdjustment_Red", 9},
                            {"cbBrightnessAdjustment", 1}};
  for (const FamilyEditor& e : kFamily) {
    SCOPED_TRACE(e.className);
    EditorHarness plain(e.code);
    EditorHarness touched(e.code);
    ASSERT_NE(plain.open(e.className), nullptr);
    ASSERT_NE(touched.open(e.className), nullptr);
    for (const WidgetSet& s : sets) {
      // Nothing loaded them from the pattern.
      EXPECT_EQ(touched.value(s.widget), std::optional<double>(0)) << s.widget;
      touched.set(s.widget, s.value);
    }
    plain.switchPage();
    touched.switchPage();
    for (int c = 0; c < 3; ++c)
      for (int n = 0; n < 64; ++n)
        EXPECT_EQ(touched.working(c, n), plain.working(c, n)) << c << ", " << n;
    touched.switchPage();
    for (const WidgetSet& s : sets)
      EXPECT_EQ(touched.value(s.widget), std::optional<double>(s.value)) << s.widget;
  }
}

// A Default over words of all ones, then Apply: each field takes its
// default through its own keep mask and every other bit stays 1, in the
// words the page writes and in all the others.
TEST(SM16SHEditors, ADefaultOverFullWordsKeepsEveryOtherBit) {
  struct Word {
    int word;
    uint32_t values[3];
  };
  const struct {
    FamilyEditor editor;
    const char* button;
    std::vector<Word> words;
  } cases[] = {
      // Ghost level 2, text ghosting 2, smoothing 3 and energy saving on
      // (word 9 stays), compensation 3, 1, 1, streak 0, cross board 3, 2,
      // 0, standby on, gain 48.
      {kFamily[0],
       "pbDefault_2",
       {{8, {0xFF7F, 0xFF7F, 0xFF7F}},
        {9, {0xFFFF, 0xFFFF, 0xFFFF}},
        {10, {0xFFFF, 0xFFFE, 0xFFFC}},
        {13, {0xFF7F, 0xFF7F, 0xFF7F}},
        {18, {0xFFBF, 0xFF9F, 0xFF9F}},
        {20, {0xFFF0, 0xFFF0, 0xFFF0}},
        {22, {0xFFFE, 0xFFFE, 0xFFFE}},
        {23, {0xFFFA, 0xFFFA, 0xFFFA}}}},
      // Ghost levels 4, 3, 3, text ghosting 1, dark offsets 3, 1, 1,
      // smoothing 3 with the cross-board high part 0 and energy saving off,
      // compensation 1 1, 2, 3 and 2 0, streak 0, cross-board low bytes 8,
      // 24, 48, standby on, gain 48.
      {kFamily[1],
       "pbDefault_1",
       {{8, {0xFF7F, 0xFF7F, 0xFF7F}},
        {9, {0xFFDC, 0xFFDC, 0xFFDC}},
        {10, {0xFF08, 0xFF18, 0xFF30}},
        {13, {0xFF3F, 0xFF3F, 0xFF3F}},
        {18, {0xFF1F, 0xFF2F, 0xFF3F}},
        {19, {0xFF8F, 0xFF8F, 0xFF8F}},
        {20, {0xFFF0, 0xFFF0, 0xFFF0}},
        {22, {0xFFFD, 0xFFFD, 0xFFFD}},
        {23, {0xFFFC, 0xFFFB, 0xFFFB}},
        {24, {0xFFFB, 0xFFF9, 0xFFF9}}}},
  };
  for (const auto& e : cases) {
    SCOPED_TRACE(e.editor.className);
    EditorHarness h(e.editor.code);
    for (int c = 0; c < 3; ++c)
      for (int n = 0; n < 64; ++n) colourTable(*h.service.dispParam(), c)[n] = 0xFFFF;
    ASSERT_NE(h.open(e.editor.className), nullptr);
    h.defaults(true, e.button);
    h.apply();
    std::array<std::array<uint32_t, 64>, 3> expected;
    for (auto& colour : expected) colour.fill(0xFFFF);
    for (const Word& w : e.words)
      for (int c = 0; c < 3; ++c) expected[c][w.word] = w.values[c];
    for (int c = 0; c < 3; ++c)
      for (int n = 0; n < 64; ++n)
        EXPECT_EQ(h.record(c, n), expected[c][n]) << "colour " << c << ", word " << n;
  }
}

}  // namespace
}  // namespace editor_test
