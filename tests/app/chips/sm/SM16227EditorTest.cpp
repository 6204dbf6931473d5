// The SM16227 register editor: its rows of the field map over word 0, worked
// out by hand from the chip's register map, the defaults, the five-bit gain
// and its texts, the way back from the advanced page with an emptied edit,
// and the form.
#include <QLabel>
#include <QLayout>
#include <QSpacerItem>

#include "app/widgets/DialogTitleBar.h"
#include "chips/sm/SM16227Gain.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kSM16227 = 1026;
constexpr const char* kClass = "WinRegister_SM16227";

// Pattern word 0, low halves: red 0x1111, green 0x2222, blue 0x3333. A store
// writes word 0 only and clears its bits 16-31; words 1-63 keep the pattern.
//
// Red 0x1111 loads ghost 1 "0" (bits 14-15), colour cast "1" (12-13), first
// scan "0" (10-11), ghost 2 "1" (8-9), gain 2 (3-7), bits 0-2 = 1. Set
// ghost 1 "3" (0xC000), ghost 2 "2" (0x0200), colour cast "0", first scan
// "3" (0x0C00), gain 31 (0x00F8), bits 0-2 kept:             = 0xCEF9
// Green 0x2222 loads gain 4 and ghost 1 "0"; set gain 0 (bits 3-7 clear)
// and ghost 1 "1" (0x4000):                                  = 0x6202
// Blue: nothing set; its gain did not move, so its bits stay: = 0x3333
const FieldMapCase kEveryFieldOfRed = {
    .name = "EveryFieldOfRedSomeOfGreen",
    .className = kClass,
    .icType = kSM16227,
    .tables = Tables::Patterned,
    .sets = {{"cbbCleanLevel_1_Red", 3},
             {"cbbCleanLevel_2_Red", 2},
             {"cbbGrayOffset_Red", 0},
             {"cbbScanOffset_Red", 3},
             {"gainSlider_Red", 31},
             {"gainSlider_Green", 0},
             {"cbbCleanLevel_1_Green", 1}},
    .words = {{0, 0, 0xCEF9}, {1, 0, 0x6202}, {2, 0, 0x3333}},
};

// Default over zero tables: ghost 1 "2" in all three (0x8000); green and
// blue also ghost 2 "1" (0x0100), colour cast "1" (0x1000) and first scan
// "1" (0x0400); the gain 0 leaves bits 3-7 clear.
const FieldMapCase kDefaults = {
    .name = "DefaultsOverZeroTables",
    .className = kClass,
    .icType = kSM16227,
    .tables = Tables::Zero,
    .sets = {},
    .words = {{0, 0, 0x8000}, {1, 0, 0x9500}, {2, 0, 0x9500}},
    .pressDefault = true,
};

INSTANTIATE_TEST_SUITE_P(SM16227, EditorFieldMap, ::testing::Values(kEveryFieldOfRed, kDefaults),
                         fieldMapName);

TEST(SM16227Editor, GainCodesAndTexts) {
  const register_gains::GainCodec& gain = register_gains::sm16227();
  EXPECT_EQ(gain.word, 0);
  EXPECT_EQ(gain.minimum, 0);
  EXPECT_EQ(gain.maximum, 31);
  // Bits 3-7 alone.
  const std::pair<uint32_t, int> decoded[] = {{0x0000, 0},  {0x0007, 0}, {0xFF07, 0},
                                              {0x00F8, 31}, {0x1111, 2}, {0x80000088, 17}};
  for (const auto& [word, value] : decoded) EXPECT_EQ(gain.decode(word), value) << std::hex << word;
  // Bits 0-2 and 8-15 kept, 16-31 cleared.
  const std::tuple<uint32_t, int, uint32_t> encoded[] = {
      {0x0000, 31, 0x00F8}, {0xFFFF, 0, 0xFF07}, {0x8C05ABCD, 5, 0xAB2D}, {0x1111, 17, 0x1189}};
  for (const auto& [word, value, result] : encoded)
    EXPECT_EQ(gain.encode(word, value), result) << value;
  // Percent = (8 + b2..b0) / 15 x 100, halved unless b3 is set and
  // quartered unless b4 is set; printed with two decimals (3 gives
  // 9.1666..., 4 exactly 10). Bits from 5 up are ignored.
  const std::pair<int, const char*> texts[] = {
      {0, "6.67"},   {1, "7.50"},    {3, "9.17"},   {4, "10.00"},  {7, "12.50"},  {8, "13.33"},
      {9, "15.00"},  {15, "25.00"},  {16, "26.67"}, {17, "30.00"}, {23, "50.00"}, {24, "53.33"},
      {25, "60.00"}, {31, "100.00"}, {32, "6.67"},  {63, "100.00"}};
  for (const auto& [value, text] : texts) EXPECT_EQ(gain.text(value), QLatin1String(text)) << value;
}

TEST(SM16227Editor, FullAndEmptyWordsLoadAndStoreBack) {
  struct Case {
    uint32_t word;
    int combo;
    int slider;
    const char* label;
    const char* edit;
  };
  // Bits 0-2 belong to no field and survive the store.
  const Case cases[] = {{0x0000, 0, 0, "6.67", "0x0000"}, {0xFFFF, 3, 31, "100.00", "0xFFFF"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    EditorHarness h(kSM16227, Tables::Zero);
    setWord(h, 0, c.word, c.word, c.word);
    ASSERT_NE(h.open(kClass), nullptr);
    for (const char* combo : {"cbbCleanLevel_1_Red", "cbbCleanLevel_2_Green", "cbbGrayOffset_Blue",
                              "cbbScanOffset_Red"})
      EXPECT_EQ(h.value(combo), std::optional<double>(c.combo)) << combo;
    for (const char* colour : {"Red", "Green", "Blue"}) {
      const QString slider = QStringLiteral("gainSlider_%1").arg(colour);
      EXPECT_EQ(h.value(slider.toLatin1().constData()), std::optional<double>(c.slider));
      EXPECT_EQ(labelText(h, QStringLiteral("gainValue_%1").arg(colour).toLatin1().constData()),
                QLatin1String(c.label));
    }
    h.switchPage();
    for (const char* colour : {"Red", "Green", "Blue"})
      EXPECT_EQ(h.editText(0, colour), QLatin1String(c.edit)) << colour;
  }
}

TEST(SM16227Editor, AnEmptiedEditKeepsItsWordOnTheWayBack) {
  EditorHarness h(kSM16227);
  ASSERT_NE(h.open(kClass), nullptr);
  h.switchPage();
  // Green 0x2222 cleared: the switch back keeps it, and the normal page shows
  // it again. Red's bare "0x" converts to nothing and gives 0.
  h.setEditText(0, "Green", QString());
  h.setEditText(0, "Red", QStringLiteral("0x"));
  h.setEditText(0, "Blue", QStringLiteral("0x1"));
  h.switchPage();
  ASSERT_EQ(h.page(), 0);
  EXPECT_EQ(h.working(1, 0), 0x2222u);
  EXPECT_EQ(h.value("cbbCleanLevel_2_Green"), std::optional<double>(2));
  EXPECT_EQ(h.value("cbbGrayOffset_Green"), std::optional<double>(2));
  EXPECT_EQ(h.value("gainSlider_Green"), std::optional<double>(4));
  EXPECT_EQ(h.working(0, 0), 0x0000u);
  EXPECT_EQ(labelText(h, "gainValue_Red"), QStringLiteral("6.67"));
  EXPECT_EQ(h.working(2, 0), 0x0001u);
  EXPECT_TRUE(h.messages.shown.empty());

  // On the advanced page Apply and Send refuse an empty edit and commit
  // nothing.
  h.switchPage();
  EXPECT_EQ(h.editText(0, "Green"), QStringLiteral("0x2222"));
  h.setEditText(0, "Green", QString());
  h.apply();
  h.send();
  ASSERT_EQ(h.messages.shown.size(), 2u);
  for (const ShownMessage& m : h.messages.shown) {
    EXPECT_EQ(m.title, QStringLiteral("Error"));
    EXPECT_EQ(m.text, QStringLiteral("The value of register cannot be empty!"));
    EXPECT_EQ(m.parent, h.editor.get());
  }
  EXPECT_EQ(h.record(0, 0), patternWord(0, 0));
  EXPECT_EQ(h.record(1, 0), patternWord(1, 0));
  EXPECT_EQ(h.page(), 1);
}

TEST(SM16227Editor, FormFactsOfTheChip) {
  EditorHarness h(kSM16227);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.find<DialogTitleBar>("winTitleBar")->title(),
            QStringLiteral("Register Config SM16227"));
  EXPECT_EQ(h.editor->windowTitle(), QLatin1String(kClass));

  struct RowFacts {
    const char* row;
    const char* label;
    const char* text;
    const char* cell;
    const char* combo;
  };
  const RowFacts rows[] = {
      {"commonItem_CleanLevel1", "labelCommon0", "Lower Ghost Elimination 1 ：", "cleanLevel_1",
       "cbbCleanLevel_1"},
      {"commonItem_CleanLevel2", "labelCommon1", "Lower Ghost Elimination 2 ：", "cleanLevel_2",
       "cbbCleanLevel_2"},
      {"commonItem_GrayOffset", "labelCommon2", "Color Cast Compensation ：", "grayOffset",
       "cbbGrayOffset"},
      {"commonItem_ScanOffset", "labelCommon3", "First Scan Dim Compensation ：", "scanOffset",
       "cbbScanOffset"},
  };
  QWidget* previous = nullptr;
  for (const RowFacts& r : rows) {
    SCOPED_TRACE(r.row);
    QWidget* row = h.find(r.row);
    ASSERT_NE(row, nullptr);
    // The rows stand in the table's order.
    if (previous) {
      EXPECT_GT(row->parentWidget()->layout()->indexOf(row),
                row->parentWidget()->layout()->indexOf(previous));
    }
    previous = row;
    auto* label = h.find<QLabel>(r.label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parentWidget(), row);
    EXPECT_EQ(label->text(), QString::fromUtf8(r.text));
    EXPECT_GE(label->maximumWidth(), 200);
    for (const char* colour : {"Red", "Green", "Blue"}) {
      QWidget* cell = h.find(QStringLiteral("%1_%2").arg(r.cell, colour));
      ASSERT_NE(cell, nullptr) << colour;
      auto* combo = h.find<QComboBox>(QStringLiteral("%1_%2").arg(r.combo, colour));
      ASSERT_NE(combo, nullptr) << colour;
      EXPECT_EQ(combo->parentWidget(), cell);
      EXPECT_EQ(combo->size(), QSize(100, 30));
      // Centred between two stretches.
      QLayout* layout = cell->layout();
      ASSERT_EQ(layout->count(), 3);
      EXPECT_EQ(layout->itemAt(0)->spacerItem()->sizePolicy().horizontalPolicy(),
                QSizePolicy::Expanding);
      EXPECT_EQ(layout->indexOf(combo), 1);
      QStringList items;
      for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
      EXPECT_EQ(items, QStringList({"0", "1", "2", "3"}));
    }
  }
  EXPECT_EQ(h.find<QSlider>("gainSlider_Blue")->maximum(), 31);
  EXPECT_EQ(labelText(h, "gainPercent_Green"), QStringLiteral("%"));
  // The advanced page, built at the first switch to it.
  h.switchPage();
  EXPECT_EQ(labelText(h, "registerLabel0"), QString::fromUtf8("Reg 1 ："));

  h.defaults(false);
  ASSERT_EQ(h.messages.shown.size(), 1u);
  EXPECT_EQ(h.messages.shown[0].title, QStringLiteral("Question"));
}

}  // namespace
}  // namespace editor_test
