// The ICN2163 register editor: the field map with its three enable pairs,
// red-column rows and inverted boxes, the per-colour defaults over empty
// and full words, the nine enable links after loads and toggles, and the
// shared nine-bit gain at its boundaries as the slider shows it.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>

#include "app/widgets/DialogTitleBar.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kICN2163 = 273;
constexpr const char* kClass = "WinRegister_ICN2163";
constexpr int R = 0, G = 1, B = 2;

// Pattern words 0-3, low halves: red 0x1111 0x1314 0x1517 0x171A, green
// 0x2222 0x2425 0x2628 0x282B, blue 0x3333 0x3536 0x3739 0x393C. Loaded:
// scan offsets "2", "3", "4" with no enable bit, clean levels 4, 9, 13 with
// red's enable bit (word 2 bit 2) alone set, text ghosting ticked for red
// and blue, gray offsets 14, 13, 12 without enable bits, smoothing 0 and
// coupling off from red; gains 1081, green's field 18 held at 125, 303.
INSTANTIATE_TEST_SUITE_P(
    ICN2163, EditorFieldMap,
    ::testing::Values(FieldMapCase{"ICN2163_FieldsSet",
                                   kClass,
                                   kICN2163,
                                   Tables::Patterned,
                                   {
                                       {"cbRedScanOffset", 1},      // red w3 bit 6
                                       {"cbbScanOffset_Red", 3},    // red w3 4-5
                                       {"cbRedCleanLevel", 0},      // red w2 bit 2
                                       {"sbCleanLevel_Red", 31},    // red w1 10-14
                                       {"cbbGaryOffset_Red", 0},    // red w2 4-7 = 15
                                       {"cbRedGaryOffset", 1},      // red w3 bit 14
                                       {"gainSlider_Red", 125},     // red w1 1-9 = 64
                                       {"cbbGrayImprove_Red", 3},   // w0 6-7, all three
                                       {"cbRedOptimize", 1},        // w0 bit 3, all three
                                       {"cbbScanOffset_Green", 0},  // green w3 4-5
                                       {"cbTextClean_Green", 1},    // green w1 bit 0 = 0
                                       {"sbCleanLevel_Green", 0},   // green w1 10-14
                                       {"cbBlueCleanLevel", 1},     // blue w2 bit 2
                                       {"cbTextClean_Blue", 0},     // blue w1 bit 0 = 1
                                       {"gainSlider_Blue", 2000},   // blue w1 1-9 = 511
                                   },
                                   // Green's gain was not moved: its field 18 stays.
                                   {{R, 0, 0x11D9},
                                    {R, 1, 0x7C80},
                                    {R, 2, 0x15F3},
                                    {R, 3, 0x577A},
                                    {G, 0, 0x22EA},
                                    {G, 1, 0x0024},
                                    {G, 2, 0x2628},
                                    {G, 3, 0x280B},
                                    {B, 0, 0x33FB},
                                    {B, 1, 0x37FF},
                                    {B, 2, 0x373D},
                                    {B, 3, 0x393C}}},
                      // Default over zero tables: scan offsets "2", "4", "4"
                      // and clean levels 31, 28, 23 with no enable box, text
                      // ghosting and coupling on, gain 161.5 (field 461).
                      FieldMapCase{"ICN2163_Defaults",
                                   kClass,
                                   kICN2163,
                                   Tables::Zero,
                                   {},
                                   {{R, 0, 0x0008},
                                    {R, 1, 0x7F9A},
                                    {R, 2, 0x0000},
                                    {R, 3, 0x0010},
                                    {G, 0, 0x0008},
                                    {G, 1, 0x739A},
                                    {G, 2, 0x0000},
                                    {G, 3, 0x0030},
                                    {B, 0, 0x0008},
                                    {B, 1, 0x5F9A},
                                    {B, 2, 0x0000},
                                    {B, 3, 0x0030}},
                                   true}),
    fieldMapName);

// Default on a record whose words 0-3 are 0xFFFF: the fields get the values
// Default gives elsewhere, every other low-half bit remains 1, and words 4-63
// are untouched.
TEST(ICN2163Editor, DefaultOverFullWordsKeepsTheOtherBits) {
  EditorHarness h(kICN2163);
  for (int c = 0; c < 3; ++c)
    for (int n = 0; n < 4; ++n) colourTable(*h.service.dispParam(), c)[n] = 0xFFFF;
  ASSERT_NE(h.open(kClass), nullptr);
  h.defaults(true);
  ASSERT_EQ(h.messages.shown.size(), 1u);
  EXPECT_EQ(h.messages.shown[0].title, QStringLiteral("Question"));
  h.apply();
  const uint32_t expected[3][4] = {{0xFF3F, 0xFF9A, 0xFF0B, 0xBF9F},
                                   {0xFF3F, 0xF39A, 0xFF0B, 0xBFBF},
                                   {0xFF3F, 0xDF9A, 0xFF0B, 0xBFBF}};
  for (int c = 0; c < 3; ++c) {
    for (int n = 0; n < 4; ++n) EXPECT_EQ(h.record(c, n), expected[c][n]) << c << ", " << n;
    for (int n = 4; n < 64; ++n) EXPECT_EQ(h.record(c, n), patternWord(c, n)) << c << ", " << n;
  }
}

// Nine enable boxes. A load enables each value widget exactly when its box's
// bit is 1 (scan offset w3.6, clean level w2.2, gray offset w3.14); toggling
// one box touches its own widget only; coming back from the advanced page
// re-applies all nine.
TEST(ICN2163Editor, EachEnableBoxEnablesItsValueAndLoadsSetTheStates) {
  struct Link {
    const char* box;
    const char* value;
  };
  const Link links[3][3] = {
      {{"cbRedScanOffset", "cbbScanOffset_Red"},
       {"cbGreenScanOffset", "cbbScanOffset_Green"},
       {"cbBlueScanOffset", "cbbScanOffset_Blue"}},
      {{"cbRedCleanLevel", "sbCleanLevel_Red"},
       {"cbGreenCleanLevel", "sbCleanLevel_Green"},
       {"cbBlueCleanLevel", "sbCleanLevel_Blue"}},
      {{"cbRedGaryOffset", "cbbGaryOffset_Red"},
       {"cbGreenGaryOffset", "cbbGaryOffset_Green"},
       {"cbBlueGaryOffset", "cbbGaryOffset_Blue"}},
  };
  EditorHarness h(kICN2163);
  ASSERT_NE(h.open(kClass), nullptr);
  auto expectStates = [&](const bool(&states)[3][3]) {
    for (int f = 0; f < 3; ++f)
      for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(h.find(links[f][c].value)->isEnabled(), states[f][c]) << links[f][c].value;
        EXPECT_EQ(h.value(links[f][c].box), std::optional<double>(states[f][c] ? 1 : 0))
            << links[f][c].box;
      }
  };
  // The pattern sets red's word 2 bit 2 alone.
  expectStates({{false, false, false}, {true, false, false}, {false, false, false}});

  h.set("cbGreenScanOffset", 1);
  h.set("cbRedCleanLevel", 0);
  h.set("cbBlueGaryOffset", 1);
  expectStates({{false, true, false}, {false, false, false}, {false, false, true}});

  // The switch stores the boxes; the edits then change three bits and the
  // load puts the states right.
  h.switchPage();
  h.setEditText(3, "Red", QStringLiteral("0x175A"));    // bit 6 set
  h.setEditText(2, "Green", QStringLiteral("0x262C"));  // bit 2 set
  h.setEditText(3, "Blue", QStringLiteral("0x393C"));   // bit 14 clear
  h.switchPage();
  expectStates({{true, true, false}, {false, true, false}, {false, false, false}});
  // The values were loaded whatever their boxes say.
  EXPECT_EQ(h.value("cbbScanOffset_Red"), std::optional<double>(1));
  EXPECT_EQ(h.value("sbCleanLevel_Green"), std::optional<double>(9));

  h.defaults(true);
  expectStates({{false, false, false}, {false, false, false}, {false, false, false}});
}

// A scan offset without its enable bit keeps its level: bits 4-5 = 2 load
// as a disabled "3", and the store writes them back with bit 6 clear.
TEST(ICN2163Editor, AScanOffsetLevelSurvivesWithoutItsEnableBit) {
  EditorHarness h(kICN2163, Tables::Zero);
  h.service.dispParam()->tbl_DriverRegGreen[3] = 0x0020;
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.value("cbbScanOffset_Green"), std::optional<double>(2));
  EXPECT_EQ(h.find<QComboBox>("cbbScanOffset_Green")->currentText(), QStringLiteral("3"));
  EXPECT_FALSE(h.find("cbbScanOffset_Green")->isEnabled());
  h.set("cbGreenScanOffset", 1);
  h.set("cbGreenScanOffset", 0);
  h.switchPage();
  EXPECT_EQ(h.working(G, 3), 0x0020u);
}

// The gain as the slider shows it: a field written on the advanced page
// loads as its position and text; a moved slider codes it anew and one
// left alone keeps it.
TEST(ICN2163Editor, TheGainFieldAsTheSliderShowsIt) {
  const struct {
    uint32_t word1;
    int slider;
    const char* text;
  } rows[] = {{0x03FE, 2000, "200.0"}, {0x01FE, 500, "50.0"}, {0x0280, 500, "50.0"},
              {0x039A, 1607, "160.7"}, {0x027E, 492, "49.2"}, {0x0000, 125, "12.5"}};
  EditorHarness h(kICN2163, Tables::Zero);
  ASSERT_NE(h.open(kClass), nullptr);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.word1);
    h.switchPage();
    h.setEditText(1, "Blue", QStringLiteral("0x%1").arg(row.word1, 4, 16, QLatin1Char('0')));
    h.switchPage();
    EXPECT_EQ(h.value("gainSlider_Blue"), std::optional<double>(row.slider));
    EXPECT_EQ(h.find<QLabel>("gainValue_Blue")->text(), QLatin1String(row.text));
    h.switchPage();
    EXPECT_EQ(h.working(B, 1), row.word1);
    h.switchPage();
  }
  h.set("gainSlider_Blue", 501);
  EXPECT_EQ(h.find<QLabel>("gainValue_Blue")->text(), QStringLiteral("50.1"));
  h.switchPage();
  EXPECT_EQ(h.working(B, 1), 320u << 1);
}

// The form: six rows with their three cells, the red-only rows, the
// spellings of the gray offset's widgets, the boxes' sizes and ranges.
TEST(ICN2163Editor, TheFormsRowsAndCells) {
  EditorHarness h(kICN2163);
  ASSERT_NE(h.open(kClass), nullptr);
  const struct {
    const char* row;
    const char* label;
    const char* text;
    const char* cell;
  } rows[] = {
      {"commonItem_ScanOffset", "labelCommon0", "First Scan Dark Offset ：", "scanOffset"},
      {"commonItem_CleanLevel", "labelCommon1", "Ghost Elimination Level ：", "cleanLevel"},
      {"commonItem_TextClean", "labelCommon2", "Text Ghosting Elimination ：", "textClean"},
      {"commonItem_GaryOffset", "labelCommon3", "Low Gray Compensation ：", "garyOffset"},
      {"commonItem_GrayImprove", "labelCommon4", "Low Grayscale Smoothing ：", "grayImprove"},
      {"commonItem_Optimize", "labelCommon5", "Cross-Board Coupling ：", "optimize"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.row);
    QWidget* rowWidget = h.find(row.row);
    ASSERT_NE(rowWidget, nullptr);
    EXPECT_EQ(rowWidget->findChild<QLabel*>(QLatin1String(row.label))->text(),
              QString::fromUtf8(row.text));
    for (const char* colour : {"Red", "Green", "Blue"}) {
      QWidget* cell =
          h.find(QStringLiteral("%1_%2").arg(QLatin1String(row.cell), QLatin1String(colour)));
      ASSERT_NE(cell, nullptr) << colour;
      EXPECT_EQ(cell->parentWidget(), rowWidget) << colour;
    }
  }
  for (const char* empty :
       {"grayImprove_Green", "grayImprove_Blue", "optimize_Green", "optimize_Blue"})
    EXPECT_TRUE(h.find(empty)->findChildren<QWidget*>().isEmpty()) << empty;
  EXPECT_EQ(h.find("cbbGrayImprove_Red")->parentWidget()->objectName(),
            QStringLiteral("grayImprove_Red"));
  EXPECT_EQ(h.find("cbRedOptimize")->parentWidget()->objectName(), QStringLiteral("optimize_Red"));
  EXPECT_EQ(h.find("cbGreenGaryOffset")->parentWidget()->objectName(),
            QStringLiteral("garyOffset_Green"));
  EXPECT_EQ(h.find("cbbGaryOffset_Blue")->parentWidget()->objectName(),
            QStringLiteral("garyOffset_Blue"));
  EXPECT_EQ(h.find<QCheckBox>("cbTextClean_Green")->text(), QStringLiteral("Open"));
  EXPECT_EQ(h.find<QCheckBox>("cbRedOptimize")->text(), QStringLiteral("Open"));
  EXPECT_EQ(h.find<QCheckBox>("cbBlueScanOffset")->text(), QString());
  EXPECT_EQ(h.find<QComboBox>("cbbScanOffset_Red")->itemText(0), QStringLiteral("1"));
  EXPECT_EQ(h.find<QComboBox>("cbbScanOffset_Red")->count(), 4);
  EXPECT_EQ(h.find<QComboBox>("cbbGaryOffset_Green")->count(), 16);
  EXPECT_EQ(h.find<QComboBox>("cbbGrayImprove_Red")->count(), 4);
  auto* spin = h.find<QSpinBox>("sbCleanLevel_Blue");
  EXPECT_EQ(spin->maximum(), 31);
  EXPECT_EQ(spin->size(), QSize(75, 30));
  EXPECT_EQ(h.find<QSlider>("gainSlider_Green")->minimum(), 125);
  // The advanced page, built at the first switch to it.
  h.switchPage();
  EXPECT_EQ(h.editor->titleBar()->title(), QStringLiteral("Register Config ICN2163"));
  EXPECT_EQ(h.editor->windowTitle(), QStringLiteral("WinRegister_ICN2163"));
}

// The page reloads after these three editors on its own: none of them
// tells it anything, on Send, Apply or Default.
TEST(ICN2163Editor, TheThreeEditorsOfThisFamilyNeverEmitParamChanged) {
  const struct {
    const char* className;
    uint16_t code;
  } editors[] = {{"WinRegister_ICN2038S", 256}, {"WinRegister_ICN2053", 271}, {kClass, kICN2163}};
  for (const auto& e : editors) {
    SCOPED_TRACE(e.className);
    EditorHarness h(e.code);
    ASSERT_NE(h.open(e.className), nullptr);
    QSignalSpy spy(h.editor.get(), &RegisterEditor::paramChanged);
    h.defaults(true);
    h.send();
    h.ops.answer = 5;
    h.send();
    h.apply();
    EXPECT_EQ(h.ops.takeCalls().size(), 2u);
    EXPECT_EQ(spy.count(), 0);
  }
}

}  // namespace
}  // namespace editor_test
