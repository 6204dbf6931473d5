// The RT5967 register editor: the gain texts and the six codes the slider
// cannot reach, the field map and both kinds of Default, the lists shorter
// than their fields, the coded decoupling intensity, the four widgets that
// serve all colours, and the form of fifteen rows.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>

#include "app/widgets/DialogTitleBar.h"
#include "chips/sm/RT5967Gain.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kRT5967 = 1150;
constexpr const char* kClass = "WinRegister_RT5967";
constexpr int R = 0, G = 1, B = 2;

// 51.25 + 1.875 v with two decimals; every position is a multiple of 1/8,
// and the halves of the third decimal show their upper neighbour (53.125 as
// 53.13, where rounding to even would give 53.12). Outside 0 to 57 the
// text is "100.00".
TEST(RT5967Gain, PositionsAreCodesLessSixAndTheirTexts) {
  const struct {
    int value;
    const char* text;
  } rows[] = {{0, "51.25"},   {1, "53.13"},   {3, "56.88"},   {5, "60.63"},
              {26, "100.00"}, {28, "103.75"}, {29, "105.63"}, {30, "107.50"},
              {57, "158.13"}, {-1, "100.00"}, {58, "100.00"}, {200, "100.00"}};
  const register_gains::GainCodec& gain = register_gains::rt5967();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(gain.text(row.value), QLatin1String(row.text));
  }
  EXPECT_EQ(gain.word, 3);
  EXPECT_EQ(gain.minimum, 0);
  EXPECT_EQ(gain.maximum, 57);
  const struct {
    uint32_t code;
    int shown;
  } codes[] = {{0, 0}, {5, 0}, {6, 0}, {7, 1}, {32, 26}, {63, 57}};
  for (const auto& row : codes) {
    SCOPED_TRACE(row.code);
    EXPECT_EQ(register_gains::shownValue(gain, 0xF000u | row.code), row.shown);
  }
  EXPECT_EQ(gain.encode(0, 0), 6u);
  EXPECT_EQ(gain.encode(0, 57), 63u);
  // Bits 6-15 stay, the high half goes.
  EXPECT_EQ(gain.encode(0xFFFFFFFFu, 26), 0x0000FFE0u);
}

// Pattern words 0-4, low halves: red 0x1111 0x1314 0x1517 0x171A 0x191D,
// green 0x2222 0x2425 0x2628 0x282B 0x2A2E, blue 0x3333 0x3536 0x3739
// 0x393C 0x3B3F. Loaded: ghost levels 2, 2, 3; enhance 0, 1, 0; compensation
// modes 3, 4, 5 and levels 1, 2, 3; bright levels 1, 2, 3, unchecked; dark
// levels 1, 2, 3, unchecked; offset levels 2 and, for green and blue (3),
// no item; per-decoupling levels 1, 2, 3; dynamic saving 0, 1, 1; saving
// intensities 28, 0, 4; decoupling intensities "3", "2", "3"; from red
// blank and ultimate saving on, gradient off, low-gray refresh 5 (no item);
// gains 20, 37, 54. Every store writes words 0-4 without bits 16-31.
INSTANTIATE_TEST_SUITE_P(RT5967, EditorFieldMap,
                         ::testing::Values(
                             FieldMapCase{
                                 "RT5967_FieldsSet",
                                 kClass,
                                 kRT5967,
                                 Tables::Patterned,
                                 {
                                     {"cbbGhostEliminationLevel_Red", 7},        // red w1 1-3
                                     {"sbEnergySavingIntensity_Red", 31},        // red w3 6-10
                                     {"cbBrightCouplingOptimization_Green", 1},  // green w1 bit 11
                                     {"cbbDecouplingIntensity_Green", 2},        // green w4 3-4 = 3
                                     {"cbbOffsetLevel_Green", 1},                // green w2 9-10
                                     {"gainSlider_Green", 0},                    // green w3 0-5 = 6
                                     {"sbPerDecouplingLevel_Blue", 15},          // blue w3 12-15
                                     {"cbbCompensationMode_Blue", 1},            // blue w1 8-10
                                     {"cbUltimateEnergySaving", 0},      // w2 bit 1, all three
                                     {"cbGradientOptimization_Red", 1},  // w0 bit 1, all three
                                     {"cbbLowGrayHighRefreshLevel", 4},  // w4 0-2, all three
                                 },
                                 // Blank saving (on, from red) reaches green's bit 0; blue's offset
                                 // level had no item and keeps its 3; red's and blue's gains were
                                 // not moved.
                                 {{R, 0, 0x1113},
                                  {R, 1, 0x131E},
                                  {R, 2, 0x1515},
                                  {R, 3, 0x17DA},
                                  {R, 4, 0x191C},
                                  {G, 0, 0x2222},
                                  {G, 1, 0x2C25},
                                  {G, 2, 0x2229},
                                  {G, 3, 0x2806},
                                  {G, 4, 0x2A3C},
                                  {B, 0, 0x3333},
                                  {B, 1, 0x3136},
                                  {B, 2, 0x3739},
                                  {B, 3, 0xF93C},
                                  {B, 4, 0x3B3C}}},
                             // Default over zero tables: the words the chip's defaults make.
                             FieldMapCase{"RT5967_Defaults",
                                          kClass,
                                          kRT5967,
                                          Tables::Zero,
                                          {},
                                          {{R, 0, 0x0000},
                                           {R, 1, 0xFC0B},
                                           {R, 2, 0xF800},
                                           {R, 3, 0xF820},
                                           {R, 4, 0x0018},
                                           {G, 0, 0x0000},
                                           {G, 1, 0x9C0B},
                                           {G, 2, 0xFA00},
                                           {G, 3, 0x9820},
                                           {G, 4, 0x0018},
                                           {B, 0, 0x0000},
                                           {B, 1, 0x9C0B},
                                           {B, 2, 0xFC00},
                                           {B, 3, 0x9820},
                                           {B, 4, 0x0018}},
                                          true},
                             // Default over full words: word 0 keeps all but bit 1, word 2 its bits
                             // 2-8, word 4 its bits 5-15; words 1 and 3 are all fields.
                             FieldMapCase{"RT5967_DefaultsKeepTheOtherBits",
                                          kClass,
                                          kRT5967,
                                          Tables::Patterned,
                                          {},
                                          {{R, 0, 0x1111},
                                           {R, 1, 0xFC0B},
                                           {R, 2, 0xF914},
                                           {R, 3, 0xF820},
                                           {R, 4, 0x1918},
                                           {G, 0, 0x2220},
                                           {G, 1, 0x9C0B},
                                           {G, 2, 0xFA28},
                                           {G, 3, 0x9820},
                                           {G, 4, 0x2A38},
                                           {B, 0, 0x3331},
                                           {B, 1, 0x9C0B},
                                           {B, 2, 0xFD38},
                                           {B, 3, 0x9820},
                                           {B, 4, 0x3B38}},
                                          true}),
                         fieldMapName);

// Values the lists do not hold (compensation mode 6 and 7, offset level 3,
// low-gray refresh 5 to 7) leave their boxes without an item, and a store
// leaves those fields as loaded in every colour, beside fields of the same
// words that were changed; low-gray refresh, read from red, then writes no
// colour at all.
TEST(RT5967Editor, ValuesTheListsLackKeepTheirFields) {
  EditorHarness h(kRT5967, Tables::Zero);
  StructDispParam& d = *h.service.dispParam();
  const uint32_t word1[3] = {0x0700, 0x0600, 0x0700};
  const uint32_t word4[3] = {0x0005, 0x0006, 0x0007};
  for (int c = 0; c < 3; ++c) {
    colourTable(d, c)[1] = static_cast<int32_t>(word1[c]);
    colourTable(d, c)[2] = 0x0600;
    colourTable(d, c)[4] = static_cast<int32_t>(word4[c]);
  }
  ASSERT_NE(h.open(kClass), nullptr);
  for (const char* box : {"cbbCompensationMode_Red", "cbbCompensationMode_Green",
                          "cbbCompensationMode_Blue", "cbbOffsetLevel_Red", "cbbOffsetLevel_Green",
                          "cbbOffsetLevel_Blue", "cbbLowGrayHighRefreshLevel"})
    EXPECT_EQ(h.value(box), std::optional<double>(-1)) << box;
  h.set("sbCompensationLevel_Red", 2);
  h.set("cbDarkCouplingOptimization_Green", 1);
  h.set("cbbDecouplingIntensity_Blue", 1);
  h.switchPage();
  const uint32_t expected[3][3] = {
      {0x0720, 0x0600, 0x0005}, {0x0600, 0x0E00, 0x0006}, {0x0700, 0x0600, 0x000F}};
  const int words[3] = {1, 2, 4};
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(h.working(c, words[i]), expected[c][i]) << "colour " << c << ", word " << words[i];
  h.switchPage();
  h.apply();
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(h.record(c, words[i]), expected[c][i]) << "committed " << c << ", " << words[i];
}

// w4.4-3 holds the intensity: items "1", "2", "3" map to codes 0, 1, 3.
// A stray code 2 opens on "1", so the next store turns it into 0. Bits
// outside the field are untouched.
TEST(RT5967Editor, TheDecouplingIntensityIsCodedBothWays) {
  const struct {
    uint32_t code;
    int item;
    uint32_t stored;
  } rows[] = {{0, 0, 0}, {1, 1, 1}, {2, 0, 0}, {3, 2, 3}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.code);
    EditorHarness h(kRT5967, Tables::Zero);
    h.service.dispParam()->tbl_DriverRegGreen[4] = static_cast<int32_t>(0xA5A0u | (row.code << 3));
    ASSERT_NE(h.open(kClass), nullptr);
    EXPECT_EQ(h.value("cbbDecouplingIntensity_Green"), std::optional<double>(row.item));
    h.switchPage();
    EXPECT_EQ(h.working(G, 4), 0xA5A0u | (row.stored << 3));
  }
}

// Codes 0-5 have no slider position: the slider rests at 0 reading 51.25
// and the stored code is left alone until the slider is moved. Once moved,
// its position is what gets stored, 0 included.
TEST(RT5967Editor, GainCodesBelowSixStayUntilTheSliderMoves) {
  const struct {
    uint32_t code;
    int shown;
    const char* text;
  } rows[] = {{0, 0, "51.25"}, {3, 0, "51.25"},    {5, 0, "51.25"},
              {6, 0, "51.25"}, {32, 26, "100.00"}, {63, 57, "158.13"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.code);
    EditorHarness h(kRT5967, Tables::Zero);
    h.service.dispParam()->tbl_DriverRegBlue[3] = static_cast<int32_t>(0x8000u | row.code);
    ASSERT_NE(h.open(kClass), nullptr);
    EXPECT_EQ(h.value("gainSlider_Blue"), std::optional<double>(row.shown));
    EXPECT_EQ(h.find<QLabel>("gainValue_Blue")->text(), QLatin1String(row.text));
    h.switchPage();
    EXPECT_EQ(h.working(B, 3), 0x8000u | row.code);
    h.switchPage();
    h.apply();
    EXPECT_EQ(h.record(B, 3), 0x8000u | row.code);
  }
  EditorHarness h(kRT5967, Tables::Zero);
  h.service.dispParam()->tbl_DriverRegRed[3] = 3;
  ASSERT_NE(h.open(kClass), nullptr);
  h.set("gainSlider_Red", 1);
  EXPECT_EQ(h.find<QLabel>("gainValue_Red")->text(), QStringLiteral("53.13"));
  h.switchPage();
  EXPECT_EQ(h.working(R, 3), 7u);
  h.switchPage();
  h.set("gainSlider_Red", 0);
  h.switchPage();
  EXPECT_EQ(h.working(R, 3), 6u);
}

// Blank screen and ultimate saving (word 2 bits 0, 1), gradient
// optimisation (word 0 bit 1) and low-gray refresh (word 4 bits 0-2) show
// the red words and are stored into all three, whatever green and blue held.
TEST(RT5967Editor, TheFourSingleWidgetsReadRedAndWriteAllThree) {
  const struct {
    uint32_t red[3];  // words 0, 2, 4
    uint32_t others[3];
    double shown[4];  // blank, ultimate, gradient, refresh
  } rows[] = {{{0x0002, 0x0003, 0x0003}, {0, 0, 0}, {1, 1, 1, 3}},
              {{0, 0, 0}, {0x0002, 0x0003, 0x0004}, {0, 0, 0, 0}}};
  const int words[3] = {0, 2, 4};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.red[0]);
    EditorHarness h(kRT5967, Tables::Zero);
    for (int i = 0; i < 3; ++i) {
      colourTable(*h.service.dispParam(), R)[words[i]] = static_cast<int32_t>(row.red[i]);
      colourTable(*h.service.dispParam(), G)[words[i]] = static_cast<int32_t>(row.others[i]);
      colourTable(*h.service.dispParam(), B)[words[i]] = static_cast<int32_t>(row.others[i]);
    }
    ASSERT_NE(h.open(kClass), nullptr);
    EXPECT_EQ(h.value("cbBlankSceenEnergySaving"), std::optional<double>(row.shown[0]));
    EXPECT_EQ(h.value("cbUltimateEnergySaving"), std::optional<double>(row.shown[1]));
    EXPECT_EQ(h.value("cbGradientOptimization_Red"), std::optional<double>(row.shown[2]));
    EXPECT_EQ(h.value("cbbLowGrayHighRefreshLevel"), std::optional<double>(row.shown[3]));
    h.switchPage();
    for (int c = 0; c < 3; ++c)
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(h.working(c, words[i]), row.red[i]) << "colour " << c << ", word " << words[i];
  }
}

// Fifteen rows commonItem_<n> in the scroll, each a label 235 wide and the
// cells commonItem_<n>_<Colour>; rows 11 to 14 hold their one widget in
// the red cell; the lists, ranges and texts; five register rows; the
// Default question.
TEST(RT5967Editor, TheFormsFifteenRowsAndFiveWords) {
  EditorHarness h(kRT5967);
  ASSERT_NE(h.open(kClass), nullptr);
  const char* const labels[15] = {"Ghost Elimination Level ：",
                                  "Ghost Elimination Enhance ：",
                                  "Per Decoupling Level ：",
                                  "Dark Block Coupling Optimization ：",
                                  "Bright Block Coupling Optimization ：",
                                  "Decoupling Intensity ：",
                                  "Compensation Mode ：",
                                  "Compensation Level ：",
                                  "Offset Level ：",
                                  "Dynamic Energy Saving ：",
                                  "Energy Saving Intensity ：",
                                  "Blank Screen Energy Saving ：",
                                  "Ultimate Energy Saving ：",
                                  "Gradient Optimization ：",
                                  "Low Grayscale High Refresh Level ："};
  auto* scroll = h.find<QScrollArea>("commonScroll");
  ASSERT_NE(scroll, nullptr);
  for (int n = 0; n < 15; ++n) {
    SCOPED_TRACE(n);
    QWidget* row = h.find(QStringLiteral("commonItem_%1").arg(n));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(scroll->widget()->isAncestorOf(row));
    auto* label = row->findChild<QLabel*>(QStringLiteral("labelCommon%1").arg(n));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8(labels[n]));
    EXPECT_GE(label->width(), 235);
    for (const char* colour : {"Red", "Green", "Blue"})
      EXPECT_NE(row->findChild<QWidget*>(
                    QStringLiteral("commonItem_%1_%2").arg(n).arg(QLatin1String(colour))),
                nullptr)
          << colour;
  }
  EXPECT_EQ(h.find("commonItem_15"), nullptr);
  const struct {
    const char* widget;
    int row;
  } singles[] = {{"cbBlankSceenEnergySaving", 11},
                 {"cbUltimateEnergySaving", 12},
                 {"cbGradientOptimization_Red", 13},
                 {"cbbLowGrayHighRefreshLevel", 14}};
  for (const auto& single : singles) {
    SCOPED_TRACE(single.widget);
    ASSERT_NE(h.find(single.widget), nullptr);
    EXPECT_EQ(h.find(single.widget)->parentWidget()->objectName(),
              QStringLiteral("commonItem_%1_Red").arg(single.row));
    for (const char* colour : {"Green", "Blue"})
      EXPECT_TRUE(h.find(QStringLiteral("commonItem_%1_%2").arg(single.row).arg(colour))
                      ->findChildren<QWidget*>()
                      .isEmpty());
  }
  EXPECT_EQ(h.find("cbGradientOptimization_Green"), nullptr);
  // Rows 3 and 4: the level and its untitled switch side by side.
  EXPECT_EQ(h.find("cbDarkCouplingOptimization_Blue")->parentWidget(),
            h.find("sbDarkCouplingOptimization_Blue")->parentWidget());
  EXPECT_EQ(h.find<QCheckBox>("cbBrightCouplingOptimization_Red")->text(), QString());
  EXPECT_EQ(h.find<QCheckBox>("cbGhostEliminationEnhance_Green")->text(),
            QStringLiteral("Enabled"));
  EXPECT_EQ(h.find<QCheckBox>("cbBlankSceenEnergySaving")->text(), QStringLiteral("Enabled"));
  const struct {
    const char* combo;
    int items;
    const char* first;
  } lists[] = {{"cbbGhostEliminationLevel_Blue", 8, "0"},
               {"cbbDecouplingIntensity_Red", 3, "1"},
               {"cbbCompensationMode_Green", 6, "0"},
               {"cbbOffsetLevel_Blue", 3, "0"},
               {"cbbLowGrayHighRefreshLevel", 5, "0"}};
  for (const auto& list : lists) {
    auto* combo = h.find<QComboBox>(list.combo);
    ASSERT_NE(combo, nullptr) << list.combo;
    EXPECT_EQ(combo->count(), list.items) << list.combo;
    EXPECT_EQ(combo->itemText(0), QLatin1String(list.first)) << list.combo;
    EXPECT_EQ(combo->size(), QSize(90, 30)) << list.combo;
  }
  const struct {
    const char* spin;
    int maximum;
  } spins[] = {{"sbPerDecouplingLevel_Green", 15},
               {"sbDarkCouplingOptimization_Red", 15},
               {"sbBrightCouplingOptimization_Blue", 15},
               {"sbCompensationLevel_Red", 15},
               {"sbEnergySavingIntensity_Green", 31}};
  for (const auto& spin : spins) {
    auto* box = h.find<QSpinBox>(spin.spin);
    ASSERT_NE(box, nullptr) << spin.spin;
    EXPECT_EQ(box->minimum(), 0) << spin.spin;
    EXPECT_EQ(box->maximum(), spin.maximum) << spin.spin;
  }
  EXPECT_EQ(h.find<QSlider>("gainSlider_Green")->maximum(), 57);
  EXPECT_EQ(h.find<QLabel>("gainPercent_Blue")->text(), QStringLiteral("%"));
  // The advanced page, built at the first switch to it.
  h.switchPage();
  EXPECT_EQ(h.find<QLabel>("registerLabel4")->text(), QString::fromUtf8("Reg 5 ："));
  EXPECT_EQ(h.editor->titleBar()->title(), QStringLiteral("Register Config RT5967"));
  EXPECT_EQ(h.editor->windowTitle(), QStringLiteral("WinRegister_RT5967"));

  // The Default question is titled "Question"; No leaves the widgets.
  h.defaults(false);
  ASSERT_EQ(h.messages.shown.size(), 1u);
  EXPECT_EQ(h.messages.shown[0].title, QStringLiteral("Question"));
  EXPECT_EQ(h.value("sbEnergySavingIntensity_Red"), std::optional<double>(28));
}

// The frame over five rows: an empty last edit refuses Apply and commits
// nothing; an emptied edit on the way back keeps its word.
TEST(RT5967Editor, AnEmptyLastEditRefusesTheCommit) {
  EditorHarness h(kRT5967);
  ASSERT_NE(h.open(kClass), nullptr);
  h.switchPage();
  h.setEditText(4, "Blue", QString());
  h.apply();
  ASSERT_EQ(h.messages.shown.size(), 1u);
  EXPECT_EQ(h.messages.shown[0].text, QStringLiteral("The value of register cannot be empty!"));
  EXPECT_EQ(h.record(B, 4), patternWord(B, 4));
  h.switchPage();
  EXPECT_EQ(h.working(B, 4), 0x3B3Fu);
}

}  // namespace
}  // namespace editor_test
