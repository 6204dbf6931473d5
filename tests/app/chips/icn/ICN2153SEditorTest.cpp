// The ICN2153S register editor: its field map and defaults, the form's
// thirteen rows and 34 register rows under its own window title, the
// inverted stripe bit shared by all colours, the coupling switch of word 20
// that enables nothing, the energy-saving tool tip that follows its text,
// and paramChanged after its commits.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>

#include "app/widgets/DialogTitleBar.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kICN2153S = 277;
constexpr const char* kClass = "WinRegister_ICN2153S";
constexpr int R = 0, G = 1, B = 2;

// Pattern words, low halves (red, green, blue), as for the ICN1065S, and
// word 20: 0x394D 0x4A5E 0x5B6F. A store writes the fifteen words of the
// normal page through a 16-bit mask; word 17 holds the gain alone, whose
// bits stay unless its slider moved.
//
// Loaded from the pattern: word 20 bit 5 clear in red and green, set in
// blue; the stripe optimisation reads red word 10 bit 5, which is set:
// unchecked. Red's slow opening is item "2" (bits 7-5 010).
INSTANTIATE_TEST_SUITE_P(
    ICN2153S, EditorFieldMap,
    ::testing::Values(
        FieldMapCase{
            "ICN2153S_FieldsSet",
            kClass,
            kICN2153S,
            Tables::Patterned,
            {
                {"sbGhostEliminationLevel_Red", 31},           // red w19 0-4 = 0
                {"sbLowGrayColorCastCompensation_Red", 0},     // red w24 1-3, w9 4-5
                {"cbbSlowOpening_Red", 2},                     // red w18 7-5 = 100
                {"cbCouplingoptimization_2_Enable_Red", 1},    // red w20 bit 5
                {"sbFirstScanDimCompensation_Green", 10},      // green w16 5-7, w15 4-5
                {"cbCouplingoptimization_2_Enable_Green", 1},  // green w20 bit 5
                {"gainSlider_Green", 127},                     // green w17 = 0xFF
                {"cbCouplingoptimization_2_Enable_Blue", 0},   // blue w20 bit 5
                {"sbCouplingoptimization_1_Blue", 255},        // blue w6 0-7
                {"cbbVoltageInflection_Blue", 0},              // blue w18 2-3
                {"cbOptimizationOfPhotographyStripes", 1},     // w10 bit 5 = 0, all
                {"cbbEnergySavingMode", 1},                    // w13 2+4, w24 7, all
                {"cbbLowGrayscaleSmoothing", 3},               // w10 6-7, all
            },
            {{R, 17, 0x3344}, {B, 17, 0x5566}, {R, 6, 0x1D23},  {R, 7, 0x1F26},  {R, 8, 0x2129},
             {R, 9, 0x230C},  {R, 10, 0x25CF}, {R, 13, 0x2B3C}, {R, 15, 0x2F3E}, {R, 16, 0x3141},
             {R, 18, 0x3587}, {R, 19, 0x3740}, {R, 20, 0x396D}, {R, 21, 0x3B50}, {R, 23, 0x3F56},
             {R, 24, 0x4151}, {G, 6, 0x2E34},  {G, 7, 0x3037},  {G, 8, 0x323A},  {G, 9, 0x343D},
             {G, 10, 0x36C0}, {G, 13, 0x3C5D}, {G, 15, 0x405F}, {G, 16, 0x4252}, {G, 17, 0x44FF},
             {G, 18, 0x4658}, {G, 19, 0x485B}, {G, 20, 0x4A7E}, {G, 21, 0x4C61}, {G, 23, 0x5067},
             {G, 24, 0x526A}, {B, 6, 0x3FFF},  {B, 7, 0x4148},  {B, 8, 0x434B},  {B, 9, 0x454E},
             {B, 10, 0x47D1}, {B, 13, 0x4D5E}, {B, 15, 0x5160}, {B, 16, 0x5363}, {B, 18, 0x5761},
             {B, 19, 0x596C}, {B, 20, 0x5B4F}, {B, 21, 0x5D72}, {B, 23, 0x617A}, {B, 24, 0x637B}}},
        // Default over zero tables: level 25 stores 6 in every colour,
        // coupling 1 is 31, 30, 29, the coupling switch off in red and on in
        // green and blue (0x20), voltage "1" leaves word 18 at the slow
        // opening's 0xE0, smoothing 3 and the stripe optimisation off make
        // word 10 0xC0 | 0x20; the gain 63 writes 0x7F.
        FieldMapCase{
            "ICN2153S_Defaults",
            kClass,
            kICN2153S,
            Tables::Zero,
            {},
            {{R, 6, 0x001F},  {R, 7, 0x0001},  {R, 8, 0x0006},  {R, 10, 0x00E0}, {R, 15, 0x0010},
             {R, 16, 0x0040}, {R, 17, 0x007F}, {R, 18, 0x00E0}, {R, 19, 0x0006}, {R, 21, 0x0009},
             {G, 6, 0x001E},  {G, 7, 0x0001},  {G, 8, 0x0006},  {G, 10, 0x00E0}, {G, 15, 0x0010},
             {G, 16, 0x0080}, {G, 17, 0x007F}, {G, 18, 0x00E0}, {G, 19, 0x0006}, {G, 20, 0x0020},
             {G, 21, 0x0009}, {B, 6, 0x001D},  {B, 7, 0x0001},  {B, 8, 0x0006},  {B, 10, 0x00E0},
             {B, 15, 0x0020}, {B, 17, 0x007F}, {B, 18, 0x00E0}, {B, 19, 0x0006}, {B, 20, 0x0020},
             {B, 21, 0x000D}},
            true}),
    fieldMapName);

// Checks that each row, register and gain caption has the suffix " ："
// (space, full-width colon) and returns the number of captions.
int captionsEndingInAFullWidthColon(QWidget* content) {
  int captions = 0;
  for (QLabel* label : content->findChildren<QLabel*>()) {
    const QString name = label->objectName();
    if (!name.startsWith(QLatin1String("labelCommon")) &&
        !name.startsWith(QLatin1String("registerLabel")) &&
        !name.startsWith(QLatin1String("labelGain")))
      continue;
    ++captions;
    EXPECT_TRUE(label->text().endsWith(QString::fromUtf8(" ："))) << name.toStdString();
  }
  return captions;
}

// Thirteen rows, the coupling switches beside the spin boxes of row 6, the
// stripe optimisation alone in row 12, 34 register rows, the window title
// of its own.
TEST(ICN2153SEditor, TheFormHoldsItsRowsAndThirtyFourRegisters) {
  EditorHarness h(kICN2153S);
  ASSERT_NE(h.open(kClass), nullptr);
  // The advanced page, built at the first switch to it.
  h.switchPage();
  QWidget* content = h.find("winContent");
  ASSERT_NE(content, nullptr);
  auto exactly = [content](const char* className) {
    int n = 0;
    for (QWidget* w : content->findChildren<QWidget*>())
      if (qstrcmp(w->metaObject()->className(), className) == 0) ++n;
    return n;
  };
  EXPECT_EQ(exactly("QSpinBox"), 21);
  EXPECT_EQ(exactly("QComboBox"), 8);
  // The ICN1065S's five and the three coupling switches and the stripes.
  EXPECT_EQ(exactly("QCheckBox"), 9);
  EXPECT_EQ(exactly("QLabel"), 63);

  for (int n = 0; n < 13; ++n)
    EXPECT_GE(h.find<QLabel>(QStringLiteral("labelCommon%1").arg(n))->width(), 260) << n;
  EXPECT_EQ(h.find("commonItem_13"), nullptr);
  for (const char* colour : {"Red", "Green", "Blue"}) {
    auto* check =
        h.find<QCheckBox>(QStringLiteral("cbCouplingoptimization_2_Enable_%1").arg(colour));
    ASSERT_NE(check, nullptr) << colour;
    EXPECT_EQ(check->text(), QString());
    EXPECT_EQ(check->parentWidget()->objectName(), QStringLiteral("commonItem_6_%1").arg(colour));
  }
  auto* stripes = h.find<QCheckBox>("cbOptimizationOfPhotographyStripes");
  ASSERT_NE(stripes, nullptr);
  EXPECT_EQ(stripes->text(), QStringLiteral("Open"));
  EXPECT_EQ(stripes->parentWidget()->objectName(), QStringLiteral("commonItem_12_Red"));
  EXPECT_EQ(h.find<QLabel>("labelCommon12")->text(),
            QString::fromUtf8("Optimization Of Photography Stripes ："));
  for (int row : {7, 10, 11, 12})
    for (const char* cell : {"Green", "Blue"})
      EXPECT_TRUE(h.find(QStringLiteral("commonItem_%1_%2").arg(row).arg(QLatin1String(cell)))
                      ->findChildren<QWidget*>()
                      .isEmpty())
          << row << cell;

  QWidget* registerPage = h.find("registerPage");
  ASSERT_NE(registerPage, nullptr);
  EXPECT_EQ(h.find<QLabel>("registerLabel33")->text(), QString::fromUtf8("Reg 34 ："));
  EXPECT_EQ(captionsEndingInAFullWidthColon(content), 13 + 34 + 3);

  EXPECT_EQ(h.editor->titleBar()->title(), QStringLiteral("Register Config ICN2153S"));
  EXPECT_EQ(h.editor->windowTitle(), QStringLiteral("WinRegister_ICN2153S"));
}

// The stripe optimisation is one box for all colours over word 10 bit 5,
// read from red and checked while the bit is clear; the coupling switch is
// each colour's word 20 bit 5 and enables or disables nothing.
TEST(ICN2153SEditor, StripeBitIsInvertedAndSharedTheCouplingSwitchIsPlain) {
  const struct {
    uint32_t red10, green10;
    bool checked;
  } loads[] = {{0x0020, 0x0000, false}, {0x0000, 0x0020, true}, {0xFFDF, 0xFFFF, true}};
  for (const auto& l : loads) {
    SCOPED_TRACE(l.red10);
    EditorHarness h(kICN2153S, Tables::Zero);
    h.service.dispParam()->tbl_DriverRegRed[10] = static_cast<int32_t>(l.red10);
    h.service.dispParam()->tbl_DriverRegGreen[10] = static_cast<int32_t>(l.green10);
    ASSERT_NE(h.open(kClass), nullptr);
    EXPECT_EQ(h.value("cbOptimizationOfPhotographyStripes"), std::optional<double>(l.checked));
    h.switchPage();
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(h.working(c, 10) & 0x0020u, l.checked ? 0u : 0x0020u) << c;
  }

  EditorHarness h(kICN2153S, Tables::Zero);
  h.service.dispParam()->tbl_DriverRegGreen[20] = 0x1F20;
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.value("cbCouplingoptimization_2_Enable_Red"), std::optional<double>(0));
  EXPECT_EQ(h.value("cbCouplingoptimization_2_Enable_Green"), std::optional<double>(1));
  h.editor->show();
  h.set("cbCouplingoptimization_2_Enable_Green", 0);
  h.set("cbCouplingoptimization_2_Enable_Blue", 1);
  for (const char* spin : {"sbCouplingoptimization_2_Red", "sbCouplingoptimization_2_Green",
                           "sbCouplingoptimization_2_Blue"})
    EXPECT_TRUE(h.find(spin)->isEnabled()) << spin;
  h.switchPage();
  EXPECT_EQ(h.working(R, 20), 0x0000u);
  EXPECT_EQ(h.working(G, 20), 0x1F00u);
  EXPECT_EQ(h.working(B, 20), 0x0020u);
}

// The energy-saving tool tip follows the selected item's text, whether the
// selection came from a load, from the user or from Default.
TEST(ICN2153SEditor, EnergySavingToolTipFollowsItsText) {
  EditorHarness h(kICN2153S, Tables::Zero);
  h.service.dispParam()->tbl_DriverRegRed[13] = 0x0014;
  h.service.dispParam()->tbl_DriverRegRed[24] = 0x0080;
  ASSERT_NE(h.open(kClass), nullptr);
  auto* box = h.find<QComboBox>("cbbEnergySavingMode");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->currentIndex(), 2);
  EXPECT_EQ(box->toolTip(), QStringLiteral("Low Power First"));
  EXPECT_EQ(box->itemData(1, Qt::ToolTipRole).toString(), QStringLiteral("Performance First"));
  h.set("cbbEnergySavingMode", 1);
  EXPECT_EQ(box->toolTip(), QStringLiteral("Performance First"));
  h.defaults(true);
  EXPECT_EQ(box->toolTip(), QStringLiteral("Effect First"));
  h.switchPage();
  h.setEditText(13, "Red", QStringLiteral("0x0014"));
  h.switchPage();
  EXPECT_EQ(box->toolTip(), QStringLiteral("Performance First"));
}

// Apply and Send tell the page once each, a refused commit not at all; the
// Default question is titled "Question".
TEST(ICN2153SEditor, ParamChangedAfterItsCommits) {
  EditorHarness h(kICN2153S);
  ASSERT_NE(h.open(kClass), nullptr);
  QSignalSpy spy(h.editor.get(), &RegisterEditor::paramChanged);
  h.defaults(false);
  ASSERT_EQ(h.messages.shown.size(), 1u);
  EXPECT_EQ(h.messages.shown[0].title, QStringLiteral("Question"));
  h.send();
  EXPECT_EQ(spy.count(), 1);
  h.switchPage();
  h.setEditText(20, "Green", QString());
  h.apply();
  EXPECT_EQ(spy.count(), 1);
  h.setEditText(20, "Green", QStringLiteral("0x0020"));
  h.apply();
  EXPECT_EQ(spy.count(), 2);
  EXPECT_EQ(h.record(G, 20), 0x0020u);
}

}  // namespace
}  // namespace editor_test
