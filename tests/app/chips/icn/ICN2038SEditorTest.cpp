// The ICN2038S register editor: the four-bit gain on two slopes with its
// texts, the coded gray offset both ways, the field map and defaults, the
// bits the normal page leaves alone, and the form's one container per row.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "app/widgets/DialogTitleBar.h"
#include "chips/icn/ICN2038SGain.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kICN2038S = 256;
constexpr const char* kClass = "WinRegister_ICN2038S";
constexpr int R = 0, G = 1, B = 2;

// Every position: its bits 7-10 in a word of 0 and its text. 25 % plus
// 3.125 a step up to 6, then 50 % plus 6.25 a step; the halves (31.25,
// 43.75, 56.25 ...) show their upper decimal.
TEST(ICN2038SGain, EveryPositionHasItsBitsAndText) {
  const struct {
    int value;
    uint32_t bits;
    const char* text;
  } rows[] = {
      {0, 0x000, "25.0"},  {1, 0x080, "28.1"},  {2, 0x100, "31.3"},  {3, 0x180, "34.4"},
      {4, 0x200, "37.5"},  {5, 0x280, "40.6"},  {6, 0x300, "43.8"},  {7, 0x380, "50.0"},
      {8, 0x400, "56.3"},  {9, 0x480, "62.5"},  {10, 0x500, "68.8"}, {11, 0x580, "75.0"},
      {12, 0x600, "81.3"}, {13, 0x680, "87.5"}, {14, 0x700, "93.8"}, {15, 0x780, "100.0"},
  };
  const register_gains::GainCodec& gain = register_gains::icn2038s();
  EXPECT_EQ(gain.word, 0);
  EXPECT_EQ(gain.minimum, 0);
  EXPECT_EQ(gain.maximum, 15);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(gain.encode(0, row.value), row.bits);
    EXPECT_EQ(register_gains::shownValue(gain, row.bits), row.value);
    EXPECT_EQ(gain.text(row.value), QLatin1String(row.text));
  }
  // The other low bits stay, the high half goes.
  EXPECT_EQ(gain.encode(0xFFFFFFFFu, 0), 0x0000F87Fu);
  EXPECT_EQ(gain.encode(0x12348005u, 9), 0x00008485u);
}

// Pattern words 0 and 1, low halves: red 0x1111 0x1314, green 0x2222
// 0x2425, blue 0x3333 0x3536. Loaded: clean levels 2, 4, 6 (bits 11-14),
// gains 2, 4, 6 (bits 7-10), gray offsets "0", "1" and, for blue's bits
// 1 0, "0". Every store writes words 0 and 1 back without bits 16-31.
INSTANTIATE_TEST_SUITE_P(
    ICN2038S, EditorFieldMap,
    ::testing::Values(FieldMapCase{"ICN2038S_FieldsSet",
                                   kClass,
                                   kICN2038S,
                                   Tables::Patterned,
                                   {
                                       {"cbbCleanRed", 15},         // red w0 11-14
                                       {"cbbGrayOffset_Red", 2},    // red w1 bits 1 0 = 1 1
                                       {"gainSlider_Red", 9},       // red w0 7-10
                                       {"cbbCleanGreen", 0},        // green w0 11-14
                                       {"cbbGrayOffset_Green", 0},  // green w1 bits 1 0 = 0 0
                                       {"cbbCleanBlue", 7},         // blue w0 11-14
                                       {"gainSlider_Blue", 15},     // blue w0 7-10
                                   },
                                   // Green's gain was not moved and keeps its bits; blue's
                                   // gray offset loaded as "0" and its store clears bit 1.
                                   {{R, 0, 0x7C91},
                                    {R, 1, 0x1317},
                                    {G, 0, 0x0222},
                                    {G, 1, 0x2424},
                                    {B, 0, 0x3FB3},
                                    {B, 1, 0x3534}}},
                      // Default over zero tables: clean level 15, gray offset "0", gain 14.
                      FieldMapCase{"ICN2038S_Defaults",
                                   kClass,
                                   kICN2038S,
                                   Tables::Zero,
                                   {},
                                   {{R, 0, 0x7F00},
                                    {R, 1, 0x0000},
                                    {G, 0, 0x7F00},
                                    {G, 1, 0x0000},
                                    {B, 0, 0x7F00},
                                    {B, 1, 0x0000}},
                                   true}),
    fieldMapName);

// Bits 1 and 0 of word 1: item "0" is 0 0, "1" is 0 1, "2" is 1 1; bit 1
// without bit 0 loads as "0" and the next store clears it. Bits 2-15 stay.
TEST(ICN2038SEditor, TheGrayOffsetIsCodedBothWays) {
  const struct {
    uint32_t word1;
    int item;
    uint32_t stored;
  } rows[] = {{0xA5A0, 0, 0xA5A0}, {0xA5A1, 1, 0xA5A1}, {0xA5A2, 0, 0xA5A0}, {0xA5A3, 2, 0xA5A3}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.word1);
    EditorHarness h(kICN2038S, Tables::Zero);
    h.service.dispParam()->tbl_DriverRegGreen[1] = static_cast<int32_t>(row.word1);
    ASSERT_NE(h.open(kClass), nullptr);
    EXPECT_EQ(h.value("cbbGrayOffset_Green"), std::optional<double>(row.item));
    h.switchPage();
    EXPECT_EQ(h.working(G, 1), row.stored);
  }
}

// The normal page owns word 0 bits 7-14 and word 1 bits 0-1: bit 15 and
// bits 0-6 of word 0 survive a store, and so do words 2 to 63; after
// Default the words take the defaults over whatever they held.
TEST(ICN2038SEditor, BitsTheNormalPageLeavesAloneSurvive) {
  EditorHarness h(kICN2038S);
  h.service.dispParam()->tbl_DriverRegRed[0] = 0x8005;
  ASSERT_NE(h.open(kClass), nullptr);
  h.set("cbbCleanRed", 3);
  h.set("gainSlider_Red", 9);
  h.switchPage();
  EXPECT_EQ(h.working(R, 0), 0x9C85u);
  EXPECT_EQ(h.editText(0, "Red"), QStringLiteral("0x9C85"));
  for (int c = 0; c < 3; ++c)
    for (int n = 2; n < 64; ++n) EXPECT_EQ(h.working(c, n), patternWord(c, n));

  EditorHarness full(kICN2038S, Tables::Zero);
  for (int c = 0; c < 3; ++c) colourTable(*full.service.dispParam(), c)[0] = 0xFFFF;
  ASSERT_NE(full.open(kClass), nullptr);
  full.defaults(true);
  EXPECT_EQ(full.find<QLabel>("gainValue_Blue")->text(), QStringLiteral("93.8"));
  full.apply();
  for (int c = 0; c < 3; ++c) EXPECT_EQ(full.record(c, 0), 0xFF7Fu) << c;
}

// One container per row holds the row's three combo boxes; the title keeps
// its lower-case s and trailing blank; two register rows.
TEST(ICN2038SEditor, TheFormHasOneContainerPerRow) {
  EditorHarness h(kICN2038S);
  ASSERT_NE(h.open(kClass), nullptr);
  const struct {
    const char* row;
    const char* label;
    const char* text;
    const char* container;
    const char* combos[3];
    int items;
  } rows[] = {
      {"commonItem_CleanLevel",
       "labelCommon0",
       "Ghost Elimination Level ：",
       "Common_Items_0",
       {"cbbCleanRed", "cbbCleanGreen", "cbbCleanBlue"},
       16},
      {"commonItem_GrayOffset",
       "labelCommon1",
       "Low Gray Compensation ：",
       "Common_Items_1",
       {"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"},
       3},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.row);
    QWidget* rowWidget = h.find(row.row);
    ASSERT_NE(rowWidget, nullptr);
    QWidget* container = rowWidget->findChild<QWidget*>(QLatin1String(row.container));
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->parentWidget(), rowWidget);
    EXPECT_EQ(rowWidget->findChild<QLabel*>(QLatin1String(row.label))->text(),
              QString::fromUtf8(row.text));
    for (const char* name : row.combos) {
      auto* combo = container->findChild<QComboBox*>(QLatin1String(name));
      ASSERT_NE(combo, nullptr) << name;
      EXPECT_EQ(combo->size(), QSize(100, 30)) << name;
      EXPECT_EQ(combo->count(), row.items) << name;
    }
    // The container holds the combo boxes themselves, no cells.
    EXPECT_EQ(container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 3);
    EXPECT_EQ(h.find(row.combos[0])->parentWidget(), container);
  }
  EXPECT_EQ(h.find<QComboBox>("cbbCleanGreen")->itemText(15), QStringLiteral("15"));
  EXPECT_EQ(h.find("commonItem_2"), nullptr);
  EXPECT_EQ(h.find<QSlider>("gainSlider_Red")->maximum(), 15);
  // The advanced page, built at the first switch to it.
  h.switchPage();
  EXPECT_EQ(h.find<QLabel>("registerLabel1")->text(), QString::fromUtf8("Reg 2 ："));
  EXPECT_EQ(h.editor->titleBar()->title(), QStringLiteral("Register Config ICN2038s "));
  EXPECT_EQ(h.editor->windowTitle(), QStringLiteral("WinRegister_ICN2038S"));
  // The opening gain texts come from the words, with no slot run.
  EXPECT_EQ(h.find<QLabel>("gainValue_Red")->text(), QStringLiteral("31.3"));
  EXPECT_EQ(h.find<QLabel>("gainValue_Green")->text(), QStringLiteral("37.5"));
  EXPECT_EQ(h.find<QLabel>("gainValue_Blue")->text(), QStringLiteral("43.8"));

  // The Default question is titled "Question", as in every editor.
  h.defaults(false);
  ASSERT_EQ(h.messages.shown.size(), 1u);
  EXPECT_EQ(h.messages.shown[0].title, QStringLiteral("Question"));
  EXPECT_EQ(h.value("cbbCleanRed"), std::optional<double>(2));
}

}  // namespace
}  // namespace editor_test
