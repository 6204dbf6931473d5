// The FM6363 register editor: its field map and defaults, the form's widget
// counts, the hidden first-scan switches, the rows of one widget for all
// colours, and the nine-bit gain in two ranges with its texts.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

#include "app/widgets/DialogTitleBar.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kFM6363 = 782;
constexpr const char* kClass = "WinRegister_FM6363";
constexpr int R = 0, G = 1, B = 2;

// Pattern words 0-4, low halves: red 0x1111 0x1314 0x1517 0x171A 0x191D,
// green 0x2222 0x2425 0x2628 0x282B 0x2A2E, blue 0x3333 0x3536 0x3739
// 0x393C 0x3B3F. Every store writes words 0-4 of each colour through a
// 16-bit mask, so their bits 16-31 come out 0.
//
// Loaded from the pattern: gain red 330 (bit 9 set, step 138), green 64
// (step 18, below the range), blue 155; the shared rows 8-11 all off, read
// from red.
INSTANTIATE_TEST_SUITE_P(
    FM6363, EditorFieldMap,
    ::testing::Values(
        FieldMapCase{"FM6363_FieldsSet",
                     kClass,
                     kFM6363,
                     Tables::Patterned,
                     {
                         {"sbLowerGostEliminationLevel_Red", 31},            // red w1 10-14
                         {"gainSlider_Red", 255},                            // red w1 1-9
                         {"cbLowerGostEliminationLevel_Green", 1},           // green w2 bit 2
                         {"sbLowGrayscaleColorCastCompensation_Green", 15},  // green w2 4-7
                         {"cbbChannelOpeningSpeed_Green", 2},                // green w3 8-9
                         {"cbLowGrayscaleColorCastCompensation_Blue", 1},    // blue w3 bit 14
                         {"cbbChannelStaggering_Blue", 3},                   // blue w2 10-11
                         {"cbTextGhostingElimination_Blue", 1},              // blue w1 bit 0
                         {"gainSlider_Blue", 256},                           // blue w1 1-9
                         {"cbbFirstScanOfDimCompensation_Red", 2},           // red w3 4-5
                         {"cbCouplingOptimization_Red", 0},                  // red w3 bit 12
                         {"cbbChannelClosingSpeed_Red", 0},                  // red w3 10-11
                         {"cbbCouplingOptimization_Red", 1},                 // red w4 bit 13
                         {"cbbLowGrayscaleSpotsImprovement", 2},             // w0 6-7, all
                         {"cbCrossBoardCouplingOptimization", 1},            // w0 bit 3, all
                         {"cbGhostEliminationEnhancement", 1},               // w4 bit 10, all
                     },
                     // Green's gain was not moved: its step 18, which no
                     // slider position codes, stays. Clampling Enhancement
                     // stays off and clears bit 9 of green and blue word 4.
                     {{R, 0, 0x1199},
                      {R, 1, 0x7DFE},
                      {R, 2, 0x1517},
                      {R, 3, 0x032A},
                      {R, 4, 0x3D1D},
                      {G, 0, 0x22AA},
                      {G, 1, 0x2425},
                      {G, 2, 0x26FC},
                      {G, 3, 0x2A2B},
                      {G, 4, 0x2C2E},
                      {B, 0, 0x33BB},
                      {B, 1, 0x3681},
                      {B, 2, 0x3F39},
                      {B, 3, 0x793C},
                      {B, 4, 0x3D3F}}},
        // Default over zero tables: the field bits of the chip's defaults,
        // the gain at 398 (high range, step 206).
        FieldMapCase{"FM6363_Defaults",
                     kClass,
                     kFM6363,
                     Tables::Zero,
                     {},
                     {{R, 0, 0x0088},
                      {R, 1, 0x739C},
                      {R, 2, 0x00B4},
                      {R, 3, 0x5A30},
                      {R, 4, 0x2600},
                      {G, 0, 0x0088},
                      {G, 1, 0x679C},
                      {G, 2, 0x00B4},
                      {G, 3, 0x5A30},
                      {G, 4, 0x2600},
                      {B, 0, 0x0088},
                      {B, 1, 0x579C},
                      {B, 2, 0x00B4},
                      {B, 3, 0x5A30},
                      {B, 4, 0x2600}},
                     true}),
    fieldMapName);

// The normal page holds exactly the form's widgets: twelve rows with 6 spin
// boxes, 16 combo boxes and 18 check boxes, the gain group's check box and
// sliders, the advanced page's 15 edits, the five buttons and 33 labels.
TEST(FM6363Editor, TheFormHoldsItsWidgetsAndNoMore) {
  EditorHarness h(kFM6363);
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
  EXPECT_EQ(exactly("QSpinBox"), 6);
  EXPECT_EQ(exactly("QComboBox"), 16);
  EXPECT_EQ(exactly("QCheckBox"), 19);
  EXPECT_EQ(exactly("QSlider"), 3);
  EXPECT_EQ(exactly("QPushButton"), 5);
  EXPECT_EQ(exactly("QLabel"), 33);
  EXPECT_EQ(exactly("QScrollArea"), 2);
  EXPECT_EQ(exactly("QStackedWidget"), 1);
  EXPECT_EQ(h.pages()->count(), 2);
  // The spin boxes' own editors are no register edits.
  int edits = 0;
  for (QLineEdit* e : content->findChildren<QLineEdit*>())
    if (e->objectName().startsWith(QLatin1String("txtRegister_"))) ++edits;
  EXPECT_EQ(edits, 15);
  QStringList frames;
  for (QWidget* w : content->findChildren<QWidget*>())
    if (qstrcmp(w->metaObject()->className(), "QFrame") == 0) frames << w->objectName();
  frames.sort();
  EXPECT_EQ(frames, (QStringList{"groupCommon", "groupGain", "groupRegister"}));

  for (int n = 0; n < 12; ++n)
    EXPECT_NE(h.find(QStringLiteral("commonItem_%1").arg(n)), nullptr) << n;
  EXPECT_EQ(h.find("commonItem_12"), nullptr);
  QWidget* registerPage = h.find("registerPage");
  ASSERT_NE(registerPage, nullptr);
  EXPECT_EQ(h.find<QLabel>("registerLabel4")->text(), QString::fromUtf8("Reg 5 ："));
  EXPECT_EQ(h.find<QLabel>("labelCommon11")->text(), QString::fromUtf8("Clampling Enhancement ："));
  EXPECT_EQ(h.find<QLabel>("labelCommon0")->text(),
            QString::fromUtf8("Lower Ghost Elimination Level ："));
  EXPECT_EQ(h.find<QCheckBox>("cbLowerGostEliminationLevel_Red")->text(), QString());
  EXPECT_EQ(h.find<QCheckBox>("cbTextGhostingElimination_Green")->text(),
            QStringLiteral("Enabled"));
  EXPECT_EQ(h.editor->titleBar()->title(), QStringLiteral("Register Config FM6363"));
  EXPECT_EQ(h.editor->windowTitle(), QStringLiteral("WinRegister_FM6363"));
  EXPECT_STREQ(h.editor->metaObject()->className(), "WinRegister_FM6363");
}

// The title is the chip's own whatever code the board carries.
TEST(FM6363Editor, TheTitleNamesTheChipWhateverTheCode) {
  EditorHarness h(1300);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.editor->titleBar()->title(), QStringLiteral("Register Config FM6363"));
}

// No register bit stands behind the first-scan switches: they start hidden
// and checking one moves no word. A store still zeroes bits 16-31 of words
// 0-4 and copies red's shared rows to green and blue (word 4 bit 9).
TEST(FM6363Editor, TheHiddenFirstScanSwitchesChangeNothing) {
  EditorHarness h(kFM6363);
  ASSERT_NE(h.open(kClass), nullptr);
  h.editor->show();
  for (const char* name : {"cbFirstScanOfDimCompensation_Red", "cbFirstScanOfDimCompensation_Green",
                           "cbFirstScanOfDimCompensation_Blue"}) {
    QCheckBox* box = h.find<QCheckBox>(name);
    ASSERT_NE(box, nullptr) << name;
    EXPECT_FALSE(box->isVisible()) << name;
    box->setChecked(true);
  }
  h.switchPage();
  const uint32_t expected[3][5] = {{0x1111, 0x1314, 0x1517, 0x171A, 0x191D},
                                   {0x2222, 0x2425, 0x2628, 0x282B, 0x282E},
                                   {0x3333, 0x3536, 0x3739, 0x393C, 0x393F}};
  for (int c = 0; c < 3; ++c)
    for (int n = 0; n < 5; ++n)
      EXPECT_EQ(h.working(c, n), expected[c][n]) << "colour " << c << ", word " << n;
  for (int c = 0; c < 3; ++c)
    for (int n = 5; n < 64; ++n) EXPECT_EQ(h.working(c, n), patternWord(c, n));
}

// Rows 8 to 11 have one widget, in the red cell, for all three colours: it
// shows the red word and its store reaches green and blue.
TEST(FM6363Editor, RowsEightToElevenHaveOneWidgetForAllColours) {
  struct Shared {
    int row;
    const char* widget;
    int word;
    uint32_t bit;
  };
  const Shared rows[] = {{8, "cbbLowGrayscaleSpotsImprovement", 0, 0x0040},
                         {9, "cbCrossBoardCouplingOptimization", 0, 0x0008},
                         {10, "cbGhostEliminationEnhancement", 4, 0x0400},
                         {11, "cbClamplingEnhancement", 4, 0x0200}};
  EditorHarness h(kFM6363, Tables::Zero);
  // Red on, green and blue off; each row loads as 1 from red.
  for (const Shared& s : rows) h.service.dispParam()->tbl_DriverRegRed[s.word] |= s.bit;
  ASSERT_NE(h.open(kClass), nullptr);
  for (const Shared& s : rows) {
    SCOPED_TRACE(s.widget);
    QWidget* w = h.find(s.widget);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget()->objectName(), QStringLiteral("commonItem_%1_Red").arg(s.row));
    for (const char* colour : {"_Red", "_Green", "_Blue"})
      EXPECT_EQ(h.find(QLatin1String(s.widget) + QLatin1String(colour)), nullptr);
    for (const char* cell : {"Green", "Blue"})
      EXPECT_TRUE(h.find(QStringLiteral("commonItem_%1_%2").arg(s.row).arg(QLatin1String(cell)))
                      ->findChildren<QWidget*>()
                      .isEmpty());
    EXPECT_EQ(h.value(s.widget), std::optional<double>(1));
  }
  h.switchPage();
  // Word 0: spots code 1 (0x40) and bit 3; word 4: bits 9 and 10.
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(h.working(c, 0) & 0x00C8u, 0x0048u) << c;
    EXPECT_EQ(h.working(c, 4) & 0x0600u, 0x0600u) << c;
  }
}

// The gain: bit 9 of word 1 picks the range, bits 1-8 the step; the text is
// 0.1953125 % a step from 12.5 % in the low range and 0.78125 % from 50 %
// in the high one, two decimals, halves upward. Each position comes back.
TEST(FM6363Editor, TheGainIsNineBitsOfWordOneInTwoRanges) {
  struct Case {
    int slider;
    uint32_t word1;  // red word 1: 0x1314's bits 0 and 10-15, the gain's
    const char* text;
  };
  const Case cases[] = {
      {64, 0x1080, "12.50"},   {80, 0x10A0, "15.63"},  {255, 0x11FE, "49.80"},
      {256, 0x1280, "50.00"},  {257, 0x1282, "50.78"}, {260, 0x1288, "53.13"},
      {447, 0x13FE, "199.22"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slider);
    EditorHarness h(kFM6363);
    ASSERT_NE(h.open(kClass), nullptr);
    h.set("gainSlider_Red", c.slider);
    EXPECT_EQ(h.find<QLabel>("gainValue_Red")->text(), QLatin1String(c.text));
    h.switchPage();
    EXPECT_EQ(h.working(R, 1), c.word1);
    EXPECT_EQ(h.working(G, 1), 0x2425u);
    h.switchPage();
    EXPECT_EQ(h.value("gainSlider_Red"), std::optional<double>(c.slider));
    EXPECT_EQ(h.find<QLabel>("gainValue_Red")->text(), QLatin1String(c.text));
  }
}

// The first load writes the three texts itself: red 330, green's step 18
// held at 64, blue's high-range step 16 held at 256. Steps no slider
// position codes keep their bits while nobody moves the slider.
TEST(FM6363Editor, TheOpeningGainTextsFollowTheWords) {
  EditorHarness h(kFM6363);
  h.service.dispParam()->tbl_DriverRegBlue[1] = 0x4220;  // bit 9, step 16
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.value("gainSlider_Red"), std::optional<double>(330));
  EXPECT_EQ(h.value("gainSlider_Green"), std::optional<double>(64));
  EXPECT_EQ(h.value("gainSlider_Blue"), std::optional<double>(256));
  EXPECT_EQ(h.find<QLabel>("gainValue_Red")->text(), QStringLiteral("107.81"));
  EXPECT_EQ(h.find<QLabel>("gainValue_Green")->text(), QStringLiteral("12.50"));
  EXPECT_EQ(h.find<QLabel>("gainValue_Blue")->text(), QStringLiteral("50.00"));
  h.switchPage();
  EXPECT_EQ(h.working(G, 1), 0x2425u);
  EXPECT_EQ(h.working(B, 1), 0x4220u);
}

// Row, register and gain captions all close with " ：" (U+FF1A).
TEST(FM6363Editor, CaptionsEndInABlankAndAFullWidthColon) {
  EditorHarness h(kFM6363);
  ASSERT_NE(h.open(kClass), nullptr);
  // The advanced page, built at the first switch to it.
  h.switchPage();
  int captions = 0;
  for (QLabel* label : h.find("winContent")->findChildren<QLabel*>()) {
    const QString name = label->objectName();
    if (!name.startsWith(QLatin1String("labelCommon")) &&
        !name.startsWith(QLatin1String("registerLabel")) &&
        !name.startsWith(QLatin1String("labelGain")))
      continue;
    ++captions;
    EXPECT_TRUE(label->text().endsWith(QString::fromUtf8(" ："))) << name.toStdString();
  }
  EXPECT_EQ(captions, 12 + 5 + 3);
}

// The field map compares indices only; what a technician reads is the item
// at that index, in the language the editor was built in where the chip
// translates it. Every combo carries its row's list in the chip's order: a
// row of one widget for all colours has it once, the others in each colour.
// Every spin box and slider holds the range of its field as the chip's
// register map gives it (a double spin box also its decimals and step), so
// no value a technician can set spills out of its bits or falls short of
// them. A widget for all colours has no colour suffix.
TEST(FM6363Editor, SpinBoxesAndSlidersHoldTheirFieldsRanges) {
  const struct {
    const char* name;
    bool perColour;
    double minimum;
    double maximum;
  } ranges[] = {
      {"sbLowerGostEliminationLevel", true, 0, 31},
      {"sbLowGrayscaleColorCastCompensation", true, 0, 15},
      {"gainSlider", true, 64, 447},
  };
  EditorHarness h(kFM6363, Tables::Zero);
  ASSERT_NE(h.open(kClass), nullptr);
  for (const auto& r : ranges)
    for (const char* colour : {"_Red", "_Green", "_Blue"}) {
      const QString name =
          QLatin1String(r.name) + (r.perColour ? QLatin1String(colour) : QLatin1String());
      QWidget* w = h.find(name);
      ASSERT_NE(w, nullptr) << qPrintable(name);
      EXPECT_EQ(w->property("minimum").toDouble(), r.minimum) << qPrintable(name);
      EXPECT_EQ(w->property("maximum").toDouble(), r.maximum) << qPrintable(name);
      if (!r.perColour) break;
    }
}

TEST(FM6363Editor, CombosListTheirItemsInTheChipsOrder) {
  const QStringList two = {"0", "1"};
  const QStringList four = {"0", "1", "2", "3"};
  const struct {
    const char* name;
    bool perColour;
    QStringList items;
  } rows[] = {
      {"cbbFirstScanOfDimCompensation", true, four},
      {"cbbChannelStaggering", true, four},
      {"cbbCouplingOptimization", true, two},
      {"cbbChannelOpeningSpeed", true, four},
      {"cbbChannelClosingSpeed", true, four},
      {"cbbLowGrayscaleSpotsImprovement", false, four},
  };
  EditorHarness h(kFM6363, Tables::Zero);
  {
    // Built in a language that marks the class's texts: the translated lists
    // carry the mark and keep it once that language has gone; numbers and
    // voltages are never translated.
    MarkingLanguage language("WinRegister_FM6363");
    ASSERT_NE(h.open(kClass), nullptr);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  for (const auto& row : rows)
    for (const char* colour : {"_Red", "_Green", "_Blue"}) {
      const QString name =
          QLatin1String(row.name) + (row.perColour ? QLatin1String(colour) : QLatin1String());
      auto* box = h.find<QComboBox>(name);
      ASSERT_NE(box, nullptr) << qPrintable(name);
      QStringList items;
      for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
      EXPECT_EQ(items.join(" | ").toStdString(), row.items.join(" | ").toStdString())
          << qPrintable(name);
      if (!row.perColour) break;
    }
}

}  // namespace
}  // namespace editor_test
