// The SM16237 register editor: its rows of the field map over words 0 and 1,
// worked out by hand from the chip's register map, the defaults, the gain of
// word 1 with its own table of texts, the empty-edit check over both words,
// and the form.
#include <QLabel>
#include <QLayout>
#include <QSpacerItem>
#include <climits>

#include "app/widgets/DialogTitleBar.h"
#include "chips/sm/SM16237Gain.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kSM16237 = 1027;
constexpr const char* kClass = "WinRegister_SM16237";

// Pattern words 0 and 1, low halves: red 0x1111 0x1314, green 0x2222
// 0x2425, blue 0x3333 0x3536. A store writes words 0 and 1 and clears their
// bits 16-31; words 2-63 keep the pattern.
//
// Red word 0 (0x1111) loads level 1 = 0 (bits 13-15), level 2 = 1 (4-6),
// low gray 2 (7-9), first scan "4" (10-12). Set level 1 7 (0xE000), level 2
// 0, low gray 7 (0x0380), first scan "1" (0x0400), bits 0-3 kept: = 0xE781
// Red word 1: gain 20 set to 5, bits 5-15 kept:                   = 0x1305
// Green: nothing set; both words come back as they loaded.
// Blue word 0: first scan "7" (0x1C00) over 0x3333:               = 0x3F33
// Blue word 1: gain 22 set to 31:                                 = 0x353F
const FieldMapCase kEveryFieldOfRed = {
    .name = "EveryFieldOfRedSomeOfBlue",
    .className = kClass,
    .icType = kSM16237,
    .tables = Tables::Patterned,
    .sets = {{"sbLowerGostEliminationLevel_1_Red", 7},
             {"sbLowerGostEliminationLevel_2_Red", 0},
             {"sbLowGrayscaleColorCastCompensation_Red", 7},
             {"cbbFirstScanOfDimCompensation_Red", 1},
             {"gainSlider_Red", 5},
             {"cbbFirstScanOfDimCompensation_Blue", 7},
             {"gainSlider_Blue", 31}},
    .words = {{0, 0, 0xE781},
              {0, 1, 0x1305},
              {1, 0, 0x2222},
              {1, 1, 0x2425},
              {2, 0, 0x3F33},
              {2, 1, 0x353F}},
};

// Default over zero tables: level 1 5 (0xA000) and level 2 4 (0x0040) in
// all three; green and blue also low gray 5 (0x0280) and first scan "1"
// (0x0400); gain 31 in word 1.
const FieldMapCase kDefaults = {
    .name = "DefaultsOverZeroTables",
    .className = kClass,
    .icType = kSM16237,
    .tables = Tables::Zero,
    .sets = {},
    .words = {{0, 0, 0xA040},
              {0, 1, 0x001F},
              {1, 0, 0xA6C0},
              {1, 1, 0x001F},
              {2, 0, 0xA6C0},
              {2, 1, 0x001F}},
    .pressDefault = true,
};

INSTANTIATE_TEST_SUITE_P(SM16237, EditorFieldMap, ::testing::Values(kEveryFieldOfRed, kDefaults),
                         fieldMapName);

TEST(SM16237Editor, GainCodesAndTheChipsOwnTexts) {
  const register_gains::GainCodec& gain = register_gains::sm16237();
  EXPECT_EQ(gain.word, 1);
  EXPECT_EQ(gain.minimum, 0);
  EXPECT_EQ(gain.maximum, 31);
  const std::pair<uint32_t, int> decoded[] = {
      {0x001F, 31}, {0xFFE0, 0}, {0x3536, 22}, {0x80000025, 5}};
  for (const auto& [word, value] : decoded) EXPECT_EQ(gain.decode(word), value) << std::hex << word;
  const std::tuple<uint32_t, int, uint32_t> encoded[] = {
      {0x0000, 31, 0x001F}, {0xFFFF, 0, 0xFFE0}, {0x8C05ABCD, 5, 0xABC5}};
  for (const auto& [word, value, result] : encoded)
    EXPECT_EQ(gain.encode(word, value), result) << value;
  // The list is the chip's: many positions read a hundredth or two off the
  // SM16227's curve (3 "9.16", not 9.17; 7 "12.48", not 12.50; 11 "18.34",
  // not 18.33), and every position outside 0-31 reads as 7.
  const std::pair<int, const char*> texts[] = {
      {0, "6.67"},    {1, "7.50"},   {3, "9.16"},   {4, "9.99"},        {7, "12.48"},
      {8, "13.31"},   {9, "15.00"},  {11, "18.34"}, {15, "25.02"},      {16, "26.69"},
      {17, "30.00"},  {23, "49.98"}, {24, "53.31"}, {27, "73.34"},      {30, "93.35"},
      {31, "100.00"}, {-1, "12.48"}, {32, "12.48"}, {INT_MIN, "12.48"}, {INT_MAX, "12.48"}};
  for (const auto& [value, text] : texts) EXPECT_EQ(gain.text(value), QLatin1String(text)) << value;
}

TEST(SM16237Editor, EachSliderShowsAndStoresItsOwnColoursGain) {
  // Word 1: red 31, green 0, blue 21 under bits 5-15 of its own.
  EditorHarness h(kSM16237, Tables::Zero);
  setWord(h, 1, 0x001F, 0x0000, 0x0AB5);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.value("gainSlider_Red"), std::optional<double>(31));
  EXPECT_EQ(h.value("gainSlider_Green"), std::optional<double>(0));
  EXPECT_EQ(h.value("gainSlider_Blue"), std::optional<double>(21));
  EXPECT_EQ(labelText(h, "gainValue_Red"), QStringLiteral("100.00"));
  EXPECT_EQ(labelText(h, "gainValue_Green"), QStringLiteral("6.67"));
  EXPECT_EQ(labelText(h, "gainValue_Blue"), QStringLiteral("43.32"));
  h.set("gainSlider_Green", 10);
  EXPECT_EQ(labelText(h, "gainValue_Green"), QStringLiteral("16.67"));
  h.switchPage();
  EXPECT_EQ(h.working(0, 1), 0x001Fu);
  EXPECT_EQ(h.working(1, 1), 0x000Au);
  EXPECT_EQ(h.working(2, 1), 0x0AB5u);
}

TEST(SM16237Editor, AnEmptyEditOfTheSecondWordStopsApplyAndSend) {
  EditorHarness h(kSM16237);
  ASSERT_NE(h.open(kClass), nullptr);
  h.switchPage();
  EXPECT_EQ(h.editText(1, "Blue"), QStringLiteral("0x3536"));
  h.setEditText(0, "Red", QStringLiteral("0x1234"));
  h.setEditText(1, "Blue", QString());
  h.apply();
  h.send();
  ASSERT_EQ(h.messages.shown.size(), 2u);
  for (const ShownMessage& m : h.messages.shown)
    EXPECT_EQ(m.text, QStringLiteral("The value of register cannot be empty!"));
  EXPECT_EQ(h.record(0, 0), patternWord(0, 0));
  EXPECT_EQ(h.record(2, 1), patternWord(2, 1));
  EXPECT_EQ(h.working(0, 0), 0x1111u);
}

TEST(SM16237Editor, FormFactsOfTheChip) {
  EditorHarness h(kSM16237);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.find<DialogTitleBar>("winTitleBar")->title(),
            QStringLiteral("Register Config SM16237"));
  EXPECT_EQ(h.editor->windowTitle(), QLatin1String(kClass));

  struct RowFacts {
    const char* text;
    const char* stem;
  };
  const RowFacts rows[] = {
      {"Lower Ghost Elimination 1 Level ：", "sbLowerGostEliminationLevel_1"},
      {"Lower Ghost Elimination 2 Level ：", "sbLowerGostEliminationLevel_2"},
      {"Low Gray Color Cast Compensation ：", "sbLowGrayscaleColorCastCompensation"},
      {"First Scan Of Dim Compensation ：", "cbbFirstScanOfDimCompensation"},
  };
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    QWidget* row = h.find(QStringLiteral("commonItem_%1").arg(n));
    ASSERT_NE(row, nullptr);
    auto* label = h.find<QLabel>(QStringLiteral("labelCommon%1").arg(n));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8(rows[n].text));
    EXPECT_EQ(label->minimumHeight(), 30);
    EXPECT_GE(label->minimumWidth(), 240);
    EXPECT_EQ(label->maximumHeight(), 30);
    EXPECT_GE(label->maximumWidth(), 240);
    for (const char* colour : {"Red", "Green", "Blue"}) {
      QWidget* cell = h.find(QStringLiteral("commonItem_%1_%2").arg(n).arg(colour));
      ASSERT_NE(cell, nullptr) << colour;
      QWidget* box = h.find(QStringLiteral("%1_%2").arg(rows[n].stem, colour));
      ASSERT_NE(box, nullptr) << colour;
      EXPECT_EQ(box->parentWidget(), cell);
      EXPECT_EQ(box->size(), QSize(80, 30));
      // 20 pixels from the cell's left edge, a stretch after.
      QSpacerItem* lead = cell->layout()->itemAt(0)->spacerItem();
      ASSERT_NE(lead, nullptr);
      EXPECT_EQ(lead->sizeHint().width(), 20);
      EXPECT_EQ(lead->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
      if (auto* spin = qobject_cast<QSpinBox*>(box)) {
        EXPECT_EQ(spin->minimum(), 0);
        EXPECT_EQ(spin->maximum(), 7);
      } else {
        auto* combo = qobject_cast<QComboBox*>(box);
        ASSERT_NE(combo, nullptr);
        ASSERT_EQ(combo->count(), 8);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(combo->itemText(i), QString::number(i));
      }
    }
  }
  EXPECT_EQ(h.find<QSlider>("gainSlider_Red")->maximum(), 31);
  // The advanced page, built at the first switch to it.
  h.switchPage();
  EXPECT_EQ(labelText(h, "registerLabel1"), QString::fromUtf8("Reg 2 ："));
}

}  // namespace
}  // namespace editor_test
