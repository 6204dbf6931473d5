// The MY9866 register editor (also the FM6129's): the gain texts in single
// precision, the field map of word 0 and its defaults, the bits a store
// carries and drops, the advanced page's one word, and the form.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "app/widgets/DialogTitleBar.h"
#include "chips/my9866/MY9866Gain.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kMY9866 = 1537;
constexpr uint16_t kFM6129 = 780;
constexpr const char* kClass = "WinRegister_MY9866";
constexpr int R = 0, G = 1, B = 2;

// v x 98.44 / 63 + 1.56 with one decimal. The rows near a half of the
// last decimal (7: 12.4978, 15: 24.9981, 31: 49.9987, 39: 62.4991, 59:
// 93.7498) show how close the curve runs to the rounding point.
TEST(MY9866Gain, PositionsStoreTheirBitsAndShowTheirPercentage) {
  const struct {
    int value;
    const char* text;
  } rows[] = {{0, "1.6"},   {1, "3.1"},   {7, "12.5"},  {15, "25.0"}, {31, "50.0"}, {32, "51.6"},
              {39, "62.5"}, {52, "82.8"}, {59, "93.7"}, {62, "98.4"}, {63, "100.0"}};
  const register_gains::GainCodec& gain = register_gains::my9866();
  EXPECT_EQ(gain.word, 0);
  EXPECT_EQ(gain.minimum, 0);
  EXPECT_EQ(gain.maximum, 63);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(gain.encode(0, row.value), static_cast<uint32_t>(row.value));
    EXPECT_EQ(register_gains::shownValue(gain, static_cast<uint32_t>(row.value)), row.value);
    EXPECT_EQ(gain.text(row.value), QLatin1String(row.text));
  }
  // The reaction speed and bits 8-15 stay, the high half goes.
  EXPECT_EQ(gain.encode(0xFFFFFFFFu, 0), 0x0000FFC0u);
  EXPECT_EQ(gain.encode(0x1234ABCDu, 17), 0x0000ABD1u);
}

// Pattern word 0, low halves: red 0x1111, green 0x2222, blue 0x3333.
// Loaded: every speed 0 (bits 6-7), gains 17, 34, 51. Words 1-63 are
// never touched; word 0 loses bits 16-31 at every store.
INSTANTIATE_TEST_SUITE_P(
    MY9866, EditorFieldMap,
    ::testing::Values(FieldMapCase{"MY9866_FieldsSet",
                                   kClass,
                                   kMY9866,
                                   Tables::Patterned,
                                   {
                                       {"cbbRedCurrentSpeed", 3},    // red w0 6-7
                                       {"gainSlider_Red", 0},        // red w0 0-5
                                       {"cbbGreenCurrentSpeed", 2},  // green w0 6-7
                                       {"cbbBlueCurrentSpeed", 1},   // blue w0 6-7
                                       {"gainSlider_Blue", 63},      // blue w0 0-5
                                   },
                                   // Green's gain was not moved and keeps 34.
                                   {{R, 0, 0x11C0}, {G, 0, 0x22A2}, {B, 0, 0x337F}}},
                      // Default over zero tables: speeds 0, gains 63.
                      FieldMapCase{"MY9866_Defaults",
                                   kClass,
                                   kMY9866,
                                   Tables::Zero,
                                   {},
                                   {{R, 0, 0x003F}, {G, 0, 0x003F}, {B, 0, 0x003F}},
                                   true},
                      // Default over full words keeps bits 8-15 of each.
                      FieldMapCase{"MY9866_DefaultsKeepTheHighByte",
                                   kClass,
                                   kMY9866,
                                   Tables::Patterned,
                                   {},
                                   {{R, 0, 0x113F}, {G, 0, 0x223F}, {B, 0, 0x333F}},
                                   true}),
    fieldMapName);

// Only the low byte drives the page. Bits 16-31 are ignored on load and
// dropped by the first store, which keeps the hex page at four digits.
TEST(MY9866Editor, TheLowByteOpensThePageAndTheHighHalfGoes) {
  const struct {
    uint32_t word;
    int speed;
    int gain;
    const char* text;
    const char* shown;
  } rows[] = {{0x000000FF, 3, 63, "100.0", "0x00FF"},
              {0xABCD12C5, 3, 5, "9.4", "0x12C5"},
              {0x80000040, 1, 0, "1.6", "0x0040"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.word);
    EditorHarness h(kMY9866, Tables::Zero);
    for (int c = 0; c < 3; ++c)
      colourTable(*h.service.dispParam(), c)[0] = static_cast<int32_t>(row.word);
    ASSERT_NE(h.open(kClass), nullptr);
    for (const char* colour : {"Red", "Green", "Blue"}) {
      SCOPED_TRACE(colour);
      EXPECT_EQ(h.value(qPrintable(QStringLiteral("cbb%1CurrentSpeed").arg(colour))),
                std::optional<double>(row.speed));
      EXPECT_EQ(h.value(qPrintable(QStringLiteral("gainSlider_%1").arg(colour))),
                std::optional<double>(row.gain));
      EXPECT_EQ(h.find<QLabel>(QStringLiteral("gainValue_%1").arg(colour))->text(),
                QLatin1String(row.text));
    }
    h.switchPage();
    EXPECT_EQ(h.editText(0, "Green"), QLatin1String(row.shown));
  }
}

// A word typed on the advanced page shows its fields, and comes back as
// typed since the page carries bits 8-15; words 1-63 stay as they were.
TEST(MY9866Editor, ATypedWordShowsItsFieldsAndComesBack) {
  EditorHarness h(kMY9866);
  ASSERT_NE(h.open(kClass), nullptr);
  h.switchPage();
  h.setEditText(0, "Red", QStringLiteral("0x1234"));
  h.switchPage();
  EXPECT_EQ(h.value("cbbRedCurrentSpeed"), std::optional<double>(0));
  EXPECT_EQ(h.value("gainSlider_Red"), std::optional<double>(52));
  EXPECT_EQ(h.find<QLabel>("gainValue_Red")->text(), QStringLiteral("82.8"));
  h.switchPage();
  EXPECT_EQ(h.editText(0, "Red"), QStringLiteral("0x1234"));
  h.apply();
  EXPECT_EQ(h.record(R, 0), 0x1234u);
  EXPECT_EQ(h.record(G, 0), 0x2222u);
  for (int c = 0; c < 3; ++c)
    for (int n = 1; n < 64; ++n) EXPECT_EQ(h.record(c, n), patternWord(c, n));
}

// One row whose container `widget` holds the three speed boxes, one
// register row, the "%" units, and the same title for both chip codes.
TEST(MY9866Editor, TheFormIsOneRowOneWordAndOneTitle) {
  for (const uint16_t code : {kMY9866, kFM6129}) {
    SCOPED_TRACE(code);
    EditorHarness h(code);
    ASSERT_NE(h.open(kClass), nullptr);
    EXPECT_EQ(h.editor->titleBar()->title(), QStringLiteral("Register Config MY9866"));
    QWidget* row = h.find("commonItem_CurrentSpeed");
    ASSERT_NE(row, nullptr);
    auto* label = row->findChild<QLabel*>(QStringLiteral("labelCommon0"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8("Current Reaction Speed ："));
    EXPECT_GE(label->width(), 165);
    QWidget* container = row->findChild<QWidget*>(QStringLiteral("widget"));
    ASSERT_NE(container, nullptr);
    for (const char* name : {"cbbRedCurrentSpeed", "cbbGreenCurrentSpeed", "cbbBlueCurrentSpeed"}) {
      auto* combo = h.find<QComboBox>(name);
      ASSERT_NE(combo, nullptr) << name;
      EXPECT_EQ(combo->parentWidget(), container) << name;
      EXPECT_EQ(combo->size(), QSize(100, 30)) << name;
      EXPECT_EQ(combo->count(), 4) << name;
      EXPECT_EQ(combo->itemText(3), QStringLiteral("3")) << name;
    }
    EXPECT_EQ(h.find("labelCommon1"), nullptr);
    for (const char* colour : {"Red", "Green", "Blue"})
      EXPECT_EQ(h.find<QLabel>(QStringLiteral("gainPercent_%1").arg(colour))->text(),
                QStringLiteral("%"));
    EXPECT_EQ(h.find<QSlider>("gainSlider_Blue")->maximum(), 63);
    // The advanced page, built at the first switch to it.
    h.switchPage();
    EXPECT_EQ(h.find<QLabel>("registerLabel0")->text(), QString::fromUtf8("Reg 1 ："));
    EXPECT_EQ(h.editor->windowTitle(), QStringLiteral("WinRegister_MY9866"));
  }
}

// Default answered No changes nothing; the question is titled "Question".
TEST(MY9866Editor, DefaultAnsweredNoChangesNothing) {
  EditorHarness h(kMY9866);
  ASSERT_NE(h.open(kClass), nullptr);
  h.defaults(false);
  ASSERT_EQ(h.messages.shown.size(), 1u);
  EXPECT_EQ(h.messages.shown[0].title, QStringLiteral("Question"));
  EXPECT_EQ(h.value("gainSlider_Red"), std::optional<double>(17));
  h.apply();
  EXPECT_EQ(h.record(R, 0), 0x1111u);
}

}  // namespace
}  // namespace editor_test
