// The HX8863 register editor: its field map and defaults, the form's
// irregular cell and wrapper names, the Low Gray Optimization codes the
// list lacks, the two rows of one widget for all colours, the two-range
// gain with its text, and the title that names the chip.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

#include "app/widgets/DialogTitleBar.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kHX8863 = 1300;
constexpr const char* kClass = "WinRegister_HX8863";
constexpr int R = 0, G = 1, B = 2;

// Pattern words 1-7, low halves: red 0x1314 0x1517 0x171A 0x191D 0x1B20
// 0x1D23 0x1F26, green 0x2425 0x2628 0x282B 0x2A2E 0x2C31 0x2E34 0x3037,
// blue 0x3536 0x3739 0x393C 0x3B3F 0x3D42 0x3F45 0x4148. A store writes
// words 1-7 through a 16-bit mask, so their bits 16-31 come out 0; word 2
// holds the gain alone, whose bits stay unless its slider moved.
// Words 0 and 8-10 have no field and keep everything.
//
// Loaded from the pattern: gains red 23, green 40, blue 57 (all low
// range); the shared rows read red word 5: Coupling Optimization 1 off,
// Energy Saving off.
INSTANTIATE_TEST_SUITE_P(
    HX8863, EditorFieldMap,
    ::testing::Values(FieldMapCase{"HX8863_FieldsSet",
                                   kClass,
                                   kHX8863,
                                   Tables::Patterned,
                                   {
                                       {"sbCleanLevel_Red", 15},          // red w5 0-3
                                       {"cbbLowAshOptimize_Red", 5},      // red w1 5-7
                                       {"cbCouplingOptimize_2_Red", 1},   // red w6 bit 4
                                       {"sbCouplingEnhance_Red", 15},     // red w7 1-4
                                       {"sbClampTime_Green", 31},         // green w1 0-4
                                       {"cbbGrayOffset_Green", 7},        // green w4 5-7
                                       {"cbCouplingEnhance_Green", 0},    // green w7 bit 5
                                       {"gainSlider_Green", 128},         // green w2 0-7
                                       {"sbRowOffset_Blue", 1},           // blue w3 1-5
                                       {"cbbVoltage_Blue", 3},            // blue w3 6-7
                                       {"sbCouplingOptimize_2_Blue", 0},  // blue w6 0-3
                                       {"gainSlider_Blue", 213},          // blue w2 0-7
                                       {"cbbCouplingOptimize_1_Red", 1},  // w5 bit 7, all
                                       {"cb_WorkModel", 1},               // w5 bit 4, all
                                   },
                                   {{R, 1, 0x13B4}, {R, 2, 0x1517}, {R, 3, 0x171A}, {R, 4, 0x191D},
                                    {R, 5, 0x1BBF}, {R, 6, 0x1D33}, {R, 7, 0x1F3E}, {G, 1, 0x243F},
                                    {G, 2, 0x26AA}, {G, 3, 0x282B}, {G, 4, 0x2AEE}, {G, 5, 0x2CB1},
                                    {G, 6, 0x2E34}, {G, 7, 0x3017}, {B, 1, 0x3536}, {B, 2, 0x37FF},
                                    {B, 3, 0x39C2}, {B, 4, 0x3B3F}, {B, 5, 0x3DD2}, {B, 6, 0x3F40},
                                    {B, 7, 0x4148}}},
                      // Default over zero tables: the same field bits in every colour,
                      // the gain at 149 (high range, step 63).
                      FieldMapCase{"HX8863_Defaults",
                                   kClass,
                                   kHX8863,
                                   Tables::Zero,
                                   {},
                                   {{R, 1, 0x0085},
                                    {R, 2, 0x00BF},
                                    {R, 3, 0x00A0},
                                    {R, 5, 0x008E},
                                    {R, 6, 0x000D},
                                    {R, 7, 0x000C},
                                    {G, 1, 0x0085},
                                    {G, 2, 0x00BF},
                                    {G, 3, 0x00A0},
                                    {G, 5, 0x008E},
                                    {G, 6, 0x000D},
                                    {G, 7, 0x000C},
                                    {B, 1, 0x0085},
                                    {B, 2, 0x00BF},
                                    {B, 3, 0x00A0},
                                    {B, 5, 0x008E},
                                    {B, 6, 0x000D},
                                    {B, 7, 0x000C}},
                                   true}),
    fieldMapName);

// The style sheet and the look-ups select by the form's own names, which
// are irregular: row 0's cells carry underscores, row 2's cells are named
// after row 0, and rows 0, 1, 2 and 4 wrap their cells.
TEST(HX8863Editor, CellsAndWrappersCarryTheFormsIrregularNames) {
  EditorHarness h(kHX8863);
  ASSERT_NE(h.open(kClass), nullptr);
  struct Place {
    const char* widget;
    const char* cell;
    const char* wrapper;  // nullptr: the cell sits in the row itself
    const char* row;
  };
  const Place places[] = {
      {"sbCleanLevel_Red", "row_0_Red", "row0Content", "commonRow0"},
      {"sbCleanLevel_Green", "row_0_Green", "row0Content", "commonRow0"},
      {"sbCleanLevel_Blue", "row_0_Blue", "row0Content", "commonRow0"},
      {"sbClampTime_Red", "row1Red", "row1Content", "commonRow1"},
      {"sbClampTime_Blue", "row1Blue", "row1Content", "commonRow1"},
      {"sbRowOffset_Red", "row0Red", "row2Content", "commonRow2"},
      {"sbRowOffset_Green", "row0Green", "row2Content", "commonRow2"},
      {"sbRowOffset_Blue", "row0Blue", "row2Content", "commonRow2"},
      {"cbbLowAshOptimize_Green", "row3Green", nullptr, "commonRow3"},
      {"cbbGrayOffset_Red", "row4Red", "row4Content", "commonRow4"},
      {"cbbGrayOffset_Blue", "row4Blue", "row4Content", "commonRow4"},
      {"cbbCouplingOptimize_1_Red", "row5Red", nullptr, "commonRow5"},
      {"sbCouplingOptimize_2_Green", "row6Green", nullptr, "commonRow6"},
      {"cbCouplingOptimize_2_Green", "row6Green", nullptr, "commonRow6"},
      {"sbCouplingEnhance_Blue", "row7Blue", nullptr, "commonRow7"},
      {"cbCouplingEnhance_Blue", "row7Blue", nullptr, "commonRow7"},
      {"cbbVoltage_Red", "row8Red", nullptr, "commonRow8"},
      {"cb_WorkModel", "row9Red", nullptr, "commonRow9"},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.widget);
    QWidget* w = h.find(p.widget);
    ASSERT_NE(w, nullptr);
    QWidget* cell = w->parentWidget();
    EXPECT_EQ(cell->objectName(), QLatin1String(p.cell));
    QWidget* above = cell->parentWidget();
    if (p.wrapper) {
      EXPECT_EQ(above->objectName(), QLatin1String(p.wrapper));
      above = above->parentWidget();
    }
    EXPECT_EQ(above->objectName(), QLatin1String(p.row));
  }
  // Row 2's three cells share the width equally.
  auto* row2 = qobject_cast<QHBoxLayout*>(h.find("row2Content")->layout());
  ASSERT_NE(row2, nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(row2->stretch(i), 1) << i;
  // The lead spacer: 25 in every cell with a widget, 40 before cb_WorkModel.
  auto leadWidth = [&h](const char* cell) {
    QLayoutItem* first = h.find(cell)->layout()->itemAt(0);
    return first && first->spacerItem() ? first->spacerItem()->sizeHint().width() : -1;
  };
  EXPECT_EQ(leadWidth("row_0_Red"), 25);
  EXPECT_EQ(leadWidth("row3Blue"), 25);
  EXPECT_EQ(leadWidth("row9Red"), 40);
  // Rows 6, 7 and 9 space their cells' widgets by 5.
  EXPECT_EQ(h.find("row6Red")->layout()->spacing(), 5);
  EXPECT_EQ(h.find("row3Red")->layout()->spacing(), 0);
  EXPECT_GE(h.find("labelCommon5")->maximumWidth(), 180);
  EXPECT_EQ(h.find<QLabel>("labelCommon9")->text(), QString::fromUtf8("Energy Saving Mode ："));
  EXPECT_EQ(h.find<QCheckBox>("cb_WorkModel")->text(), QStringLiteral("Open"));
  EXPECT_EQ(h.find<QCheckBox>("cbCouplingEnhance_Red")->text(), QString());
  EXPECT_EQ(h.find("commonRow10"), nullptr);
  // The advanced page, built at the first switch to it.
  h.switchPage();
  EXPECT_EQ(h.find<QLabel>("registerLabel10")->text(), QString::fromUtf8("Reg 11 ："));
  EXPECT_NE(h.find("registerPage")->findChild<QLineEdit*>(QStringLiteral("txtRegister_10_Blue")),
            nullptr);
  EXPECT_EQ(h.find("register_11"), nullptr);
  EXPECT_EQ(h.editor->windowTitle(), QStringLiteral("WinRegister_HX8863"));
  EXPECT_STREQ(h.editor->metaObject()->className(), "WinRegister_HX8863");
}

// Low Gray Optimization has no item for 6 or 7, so either one shows "0"
// and is stored back as 0; 5 has its item and is kept.
TEST(HX8863Editor, LowGrayOptimizationCodesSixAndSevenShowAndStoreAsZero) {
  EditorHarness h(kHX8863, Tables::Zero);
  StructDispParam& d = *h.service.dispParam();
  d.tbl_DriverRegRed[1] = 0xABD7;    // code 6, clamp 23
  d.tbl_DriverRegGreen[1] = 0xCDFF;  // code 7, clamp 31
  d.tbl_DriverRegBlue[1] = 0x00B0;   // code 5, clamp 16
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.value("cbbLowAshOptimize_Red"), std::optional<double>(0));
  EXPECT_EQ(h.find<QComboBox>("cbbLowAshOptimize_Red")->currentText(), QStringLiteral("0"));
  EXPECT_EQ(h.value("cbbLowAshOptimize_Green"), std::optional<double>(0));
  EXPECT_EQ(h.value("cbbLowAshOptimize_Blue"), std::optional<double>(5));
  EXPECT_EQ(h.find<QComboBox>("cbbLowAshOptimize_Blue")->count(), 6);
  h.switchPage();
  EXPECT_EQ(h.working(R, 1), 0xAB17u);
  EXPECT_EQ(h.working(G, 1), 0xCD1Fu);
  EXPECT_EQ(h.working(B, 1), 0x00B0u);
}

// Coupling Optimization 1 and Energy Saving have one widget, in the red
// cell: they show red word 5 and their store reaches green and blue.
TEST(HX8863Editor, CouplingOptimizationOneAndEnergySavingServeAllColours) {
  EditorHarness h(kHX8863, Tables::Zero);
  StructDispParam& d = *h.service.dispParam();
  d.tbl_DriverRegRed[5] = 0x0083;    // coupling 1 on, energy saving off
  d.tbl_DriverRegGreen[5] = 0x0015;  // coupling 1 off, energy saving on
  d.tbl_DriverRegBlue[5] = 0x0060;   // both off, bits 5-6 outside the map
  ASSERT_NE(h.open(kClass), nullptr);
  for (const char* name : {"cbbCouplingOptimize_1_Green", "cbbCouplingOptimize_1_Blue",
                           "cb_WorkModel_Red", "cb_WorkModel_Green"})
    EXPECT_EQ(h.find(name), nullptr) << name;
  for (const char* cell : {"row5Green", "row5Blue", "row9Green", "row9Blue"})
    EXPECT_TRUE(h.find(cell)->findChildren<QWidget*>().isEmpty()) << cell;
  EXPECT_EQ(h.value("cbbCouplingOptimize_1_Red"), std::optional<double>(1));
  EXPECT_EQ(h.value("cb_WorkModel"), std::optional<double>(0));
  h.switchPage();
  EXPECT_EQ(h.working(R, 5), 0x0083u);
  EXPECT_EQ(h.working(G, 5), 0x0085u);
  EXPECT_EQ(h.working(B, 5), 0x00E0u);
}

// The gain: bit 7 of word 2 picks the range, bits 0-6 the step, the upper
// range offset by 86. The text is 0.52 % a step below 128 and 1.56 % a step
// counted from 85 above, so the upper range's text is one step ahead of its
// code. Each position comes back.
TEST(HX8863Editor, TheGainIsWordTwoInTwoRangesWithItsText) {
  struct Case {
    int slider;
    uint32_t word2;  // red word 2: 0x1517's bits 8-15, the gain's
    const char* text;
  };
  const Case cases[] = {
      {0, 0x1500, "0.00"},    {127, 0x157F, "66.04"},  {128, 0x15AA, "67.08"},
      {149, 0x15BF, "99.84"}, {213, 0x15FF, "199.68"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slider);
    EditorHarness h(kHX8863);
    ASSERT_NE(h.open(kClass), nullptr);
    h.set("gainSlider_Red", c.slider);
    EXPECT_EQ(h.find<QLabel>("gainValue_Red")->text(), QLatin1String(c.text));
    h.switchPage();
    EXPECT_EQ(h.working(R, 2), c.word2);
    EXPECT_EQ(h.working(G, 2), patternWord(G, 2) & 0xFFFFu);
    h.switchPage();
    EXPECT_EQ(h.value("gainSlider_Red"), std::optional<double>(c.slider));
    EXPECT_EQ(h.find<QLabel>("gainValue_Red")->text(), QLatin1String(c.text));
  }
}

// The first load writes the texts itself; an upper-range step below 42,
// which no slider position codes, shows in the lower range and, left alone,
// keeps its bits.
TEST(HX8863Editor, TheOpeningGainTextsFollowTheWords) {
  EditorHarness h(kHX8863);
  h.service.dispParam()->tbl_DriverRegBlue[2] = 0x4280;  // bit 7, step 0
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.value("gainSlider_Red"), std::optional<double>(23));
  EXPECT_EQ(h.value("gainSlider_Blue"), std::optional<double>(86));
  EXPECT_EQ(h.find<QLabel>("gainValue_Red")->text(), QStringLiteral("11.96"));
  EXPECT_EQ(h.find<QLabel>("gainValue_Green")->text(), QStringLiteral("20.80"));
  EXPECT_EQ(h.find<QLabel>("gainValue_Blue")->text(), QStringLiteral("44.72"));
  h.switchPage();
  EXPECT_EQ(h.working(B, 2), 0x4280u);
}

// Row, register and gain captions all close with " ：" (U+FF1A).
TEST(HX8863Editor, CaptionsEndInABlankAndAFullWidthColon) {
  EditorHarness h(kHX8863);
  ASSERT_NE(h.open(kClass), nullptr);
  int captions = 0;
  // The advanced page, built at the first switch to it.
  h.switchPage();
  for (QLabel* label : h.find("winContent")->findChildren<QLabel*>()) {
    const QString name = label->objectName();
    if (!name.startsWith(QLatin1String("labelCommon")) &&
        !name.startsWith(QLatin1String("registerLabel")) &&
        !name.startsWith(QLatin1String("labelGain")))
      continue;
    ++captions;
    EXPECT_TRUE(label->text().endsWith(QString::fromUtf8(" ："))) << name.toStdString();
  }
  EXPECT_EQ(captions, 10 + 11 + 3);
}

// The title names the chip of the board's code.
TEST(HX8863Editor, TheTitleNamesTheBoardsChip) {
  EditorHarness h(kHX8863);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.editor->titleBar()->title(), QStringLiteral("Register Config HX8863_8865"));
}

// The field map compares indices only; what a technician reads is the item
// at that index, in the language the editor was built in where the chip
// translates it. Every combo carries its row's list in the chip's order: a
// row of one widget for all colours has it once, the others in each colour.
// Every spin box and slider holds the range of its field as the chip's
// register map gives it (a double spin box also its decimals and step), so
// no value a technician can set spills out of its bits or falls short of
// them. A widget for all colours has no colour suffix.
TEST(HX8863Editor, SpinBoxesAndSlidersHoldTheirFieldsRanges) {
  const struct {
    const char* name;
    bool perColour;
    double minimum;
    double maximum;
  } ranges[] = {
      {"sbCleanLevel", true, 0, 15},      {"sbClampTime", true, 0, 31},
      {"sbRowOffset", true, 0, 31},       {"sbCouplingOptimize_2", true, 0, 15},
      {"sbCouplingEnhance", true, 0, 15}, {"gainSlider", true, 0, 213},
  };
  EditorHarness h(kHX8863, Tables::Zero);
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

TEST(HX8863Editor, CombosListTheirItemsInTheChipsOrder) {
  const struct {
    const char* name;
    bool perColour;
    QStringList items;
  } rows[] = {
      {"cbbLowAshOptimize", true, {"0", "1", "2", "3", "4", "5"}},
      {"cbbGrayOffset", true, {"0", "1", "2", "3", "4", "5", "6", "7"}},
      {"cbbCouplingOptimize_1_Red", false, {"0", "1"}},
      {"cbbVoltage", true, {"0.25 V", "0.30 V", "0.35 V", "0.45 V"}},
  };
  EditorHarness h(kHX8863, Tables::Zero);
  {
    // Built in a language that marks the class's texts: the translated lists
    // carry the mark and keep it once that language has gone; numbers and
    // voltages are never translated.
    MarkingLanguage language("WinRegister_HX8863");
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
