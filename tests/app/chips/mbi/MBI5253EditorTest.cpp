// The MBI5253 register editor: the linear gain text, the field map of words
// 0-5 and the per-colour defaults, the bits no field owns (the chip panel's
// among them), bits 16-31 of a stored word, the empty-edit refusal, and
// the form.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

#include "app/widgets/DialogTitleBar.h"
#include "chips/mbi/MBI5253Gain.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr const char* kClass = "WinRegister_MBI5253";
constexpr uint16_t kMBI5253 = 531;
constexpr int R = 0, G = 1, B = 2;

// ------------------------------------------------------------------ gain ---

// (v x 0.875 / 63 + 0.125) x 100 with one decimal: 12.5 at 0, 100.0 at 63.
TEST(MBI5253Gain, LinearTextWithOneDecimal) {
  const register_gains::GainCodec& gain = register_gains::mbi5253();
  EXPECT_EQ(gain.word, 0);
  EXPECT_EQ(gain.minimum, 0);
  EXPECT_EQ(gain.maximum, 63);
  const struct {
    int value;
    const char* text;
  } rows[] = {{0, "12.5"},  {1, "13.9"},  {9, "25.0"},  {18, "37.5"}, {27, "50.0"}, {31, "55.6"},
              {36, "62.5"}, {40, "68.1"}, {45, "75.0"}, {62, "98.6"}, {63, "100.0"}};
  for (const auto& row : rows)
    EXPECT_EQ(gain.text(row.value), QLatin1String(row.text)) << row.value;
  EXPECT_EQ(gain.decode(0xFFFFFFEAu), 42);
  EXPECT_EQ(gain.encode(0x8000FFFFu, 27), 0xFFDBu);
}

// ------------------------------------------------------------- field map ---

// Pattern words 0-5, low halves:
//   red   0x1111 0x1314 0x1517 0x171A 0x191D 0x1B20
//   green 0x2222 0x2425 0x2628 0x282B 0x2A2E 0x2C31
//   blue  0x3333 0x3536 0x3739 0x393C 0x3B3F 0x3D42
// Every store writes a field of each of the six words of every colour, so
// all eighteen lose bits 16-31; words 6-63 keep every bit.
const FieldMapCase kFieldMapCases[] = {
    {.name = "MBI5253_Fields",
     .className = kClass,
     .icType = kMBI5253,
     .tables = Tables::Patterned,
     .sets = {{"sbDarkOffset_1_Red", 31},
              {"sbDarkOffset_3_Green", 0},
              {"sbFirstScanClean_Blue", 1},
              {"cbStripeClean_Green", 1},
              {"sbCleanLevel_Red", 0},
              {"sbLowAsh_Offset_Blue", 15},
              {"sbLowAsh_Intensify1_Green", 31},
              {"sbLowAsh_Intensify2_Red", 7},
              {"sbLowAsh_Intensify3_Blue", 0},
              {"cbbGradientOffset_0_Red", 3},
              {"cbbGradientOffset_1_Green", 15},
              {"gainSlider_Blue", 0}},
     .words =
         {// Red: word 1 bits 13-11 from 011 to 111, word 2 bits 14-10
          // from 5 to 31, word 4 bits 4-0 from 29 to 0, word 5 bits
          // 2-1 from 0 to 3.
          {R, 0, 0x1111},
          {R, 1, 0x3B14},
          {R, 2, 0x7D17},
          {R, 3, 0x171A},
          {R, 4, 0x1900},
          {R, 5, 0x1B26},
          // Green: word 0 bit 14 set, word 2 bits 4-0 from 8 to 0,
          // word 3 bits 9-5 from 1 to 31, word 5 bits 6-3 from 6 to 15.
          {G, 0, 0x6222},
          {G, 1, 0x2425},
          {G, 2, 0x2620},
          {G, 3, 0x2BEB},
          {G, 4, 0x2A2E},
          {G, 5, 0x2C79},
          // Blue: gain 51 to 0, word 1 bits 4-1 from 11 to 15, word 3
          // bits 14-10 from 14 to 1 and bits 4-0 from 28 to 0.
          {B, 0, 0x3300},
          {B, 1, 0x353E},
          {B, 2, 0x3739},
          {B, 3, 0x0520},
          {B, 4, 0x3B3F},
          {B, 5, 0x3D42}}},
    // Default over zero words, each colour its own values.
    {.name = "MBI5253_Defaults",
     .className = kClass,
     .icType = kMBI5253,
     .tables = Tables::Zero,
     .sets = {},
     .words = {{R, 0, 0x401B},
               {R, 1, 0x3004},
               {R, 2, 0x5AB5},
               {R, 3, 0x4DDC},
               {R, 4, 0x001C},
               {R, 5, 0x0002},
               {G, 0, 0x001B},
               {G, 1, 0x1006},
               {G, 2, 0x4550},
               {G, 3, 0x2511},
               {G, 4, 0x0011},
               {G, 5, 0x0002},
               {B, 0, 0x001B},
               {B, 1, 0x3006},
               {B, 2, 0x316B},
               {B, 3, 0x1029},
               {B, 4, 0x000D},
               {B, 5, 0x001E}},
     .pressDefault = true},
};

INSTANTIATE_TEST_SUITE_P(MBI5253, EditorFieldMap, ::testing::ValuesIn(kFieldMapCases),
                         fieldMapName);

// ------------------------------------------------------------------ GUI ---

// Zero tables with some words set, then the editor opened.
struct Opened : OpenedEditor {
  explicit Opened(Words words = {}) : OpenedEditor(kMBI5253, kClass, words) {}
};

// A word past 0xFFFF loads by its low half and a store drops bits 16-31
// only; a word whose fields are all ones comes back whole, bit 15 included.
TEST(MBI5253Editor, AStoreDropsBits16To31Only) {
  Opened opened({{R, 3, 0x12345}, {G, 2, 0x7FFF}, {B, 2, 0xFFFF7FFFu}});
  ASSERT_NE(opened.editor, nullptr);
  EXPECT_EQ(opened.harness.value("sbFirstScanClean_Red"), std::optional<double>(8));
  EXPECT_EQ(opened.harness.value("sbLowAsh_Intensify1_Red"), std::optional<double>(26));
  EXPECT_EQ(opened.harness.value("sbLowAsh_Intensify3_Red"), std::optional<double>(5));
  for (const char* spin : {"sbDarkOffset_1_Green", "sbDarkOffset_2_Green", "sbDarkOffset_3_Green",
                           "sbDarkOffset_1_Blue"})
    EXPECT_EQ(opened.harness.value(spin), std::optional<double>(31)) << spin;
  opened.harness.switchPage();
  EXPECT_EQ(opened.harness.editText(3, "Red"), QLatin1String("0x2345"));
  EXPECT_EQ(opened.harness.editText(2, "Green"), QLatin1String("0x7FFF"));
  EXPECT_EQ(opened.harness.editText(2, "Blue"), QLatin1String("0x7FFF"));
}

// The bits no field owns survive any number of stores, the chip panel's
// (word 0 bits 7 and 6, word 1 bit 10) among them; only the advanced page
// changes them.
TEST(MBI5253Editor, BitsOfNoFieldSurviveEveryStore) {
  // Word by word, the bits no field owns, all set.
  const uint32_t kept[6] = {0xBFC0, 0xC7E1, 0x8000, 0x8000, 0xFFE0, 0xFF81};
  std::initializer_list<std::tuple<int, int, uint32_t>> words = {
      {R, 0, kept[0]}, {R, 1, kept[1]}, {R, 2, kept[2]}, {R, 3, kept[3]},
      {R, 4, kept[4]}, {R, 5, kept[5]}, {B, 0, 0x00C0},  {B, 1, 0x0400}};
  Opened opened(words);
  ASSERT_NE(opened.editor, nullptr);
  opened.harness.set("sbCleanLevel_Red", 9);
  opened.harness.set("cbStripeClean_Blue", 1);
  for (int trip = 0; trip < 3; ++trip) {
    opened.harness.switchPage();
    opened.harness.switchPage();
  }
  opened.harness.apply();
  for (int n = 0; n < 6; ++n)
    EXPECT_EQ(opened.harness.record(R, n), kept[n] | (n == 4 ? 9u : 0u)) << n;
  EXPECT_EQ(opened.harness.record(B, 0), 0x40C0u);
  EXPECT_EQ(opened.harness.record(B, 1), 0x0400u);
}

// Default changes widgets only: Close after it commits nothing; Apply
// after it writes the fields and keeps the other bits (red word 5 of
// 0xFFFF gives 0xFF83).
TEST(MBI5253Editor, DefaultThenCloseOrApply) {
  {
    Opened opened({{R, 5, 0xFFFF}});
    ASSERT_NE(opened.editor, nullptr);
    opened.harness.defaults(true);
    EXPECT_EQ(opened.harness.messages.shown[0].title, QLatin1String("Question"));
    opened.harness.click("pbClose");
    EXPECT_EQ(opened.harness.record(R, 5), 0xFFFFu);
    EXPECT_EQ(opened.harness.record(G, 2), 0u);
  }
  {
    Opened opened({{R, 5, 0xFFFF}});
    ASSERT_NE(opened.editor, nullptr);
    opened.harness.defaults(true);
    for (const char* label : {"gainValue_Red", "gainValue_Green", "gainValue_Blue"})
      EXPECT_EQ(opened.label(label), QLatin1String("50.0")) << label;
    opened.harness.apply();
    EXPECT_EQ(opened.harness.record(R, 5), 0xFF83u);
    EXPECT_EQ(opened.harness.record(G, 2), 0x4550u);
  }
}

// Synchronized sliders move as one: green set to 40 drags red and blue to
// 40 too, and every label shows 68.1.
TEST(MBI5253Editor, SynchronizedSlidersShareOneGain) {
  Opened opened({{R, 0, 0x0005}, {B, 0, 0x003F}});
  ASSERT_NE(opened.editor, nullptr);
  opened.harness.set("cbSynchronization", 1);
  EXPECT_EQ(opened.harness.value("gainSlider_Red"), std::optional<double>(5));
  opened.harness.set("gainSlider_Green", 40);
  for (const char* slider : {"gainSlider_Red", "gainSlider_Green", "gainSlider_Blue"})
    EXPECT_EQ(opened.harness.value(slider), std::optional<double>(40)) << slider;
  for (const char* label : {"gainValue_Red", "gainValue_Green", "gainValue_Blue"})
    EXPECT_EQ(opened.label(label), QLatin1String("68.1")) << label;
}

// One blank hex field makes Apply and Send fail as a whole: the valid
// rows above it are not written either. Switching back leaves that word
// as it was and takes the rest from their edits.
TEST(MBI5253Editor, AnEmptyEditIsRefusedButKeptOnTheWayBack) {
  Opened opened({{G, 3, 0x1234}, {R, 0, 0x0001}});
  ASSERT_NE(opened.editor, nullptr);
  opened.harness.switchPage();
  opened.harness.setEditText(0, "Red", QStringLiteral("0x00AB"));
  opened.harness.setEditText(3, "Green", QString());
  for (const char* button : {"pbEffect", "pbSend"}) {
    opened.harness.messages.shown.clear();
    opened.harness.click(button);
    ASSERT_EQ(opened.harness.messages.shown.size(), 1u) << button;
    EXPECT_EQ(opened.harness.messages.shown[0].title, QLatin1String("Error"));
    EXPECT_EQ(opened.harness.messages.shown[0].text,
              QLatin1String("The value of register cannot be empty!"));
    EXPECT_EQ(opened.harness.working(R, 0), 0x0001u) << button;
    EXPECT_EQ(opened.harness.record(R, 0), 0x0001u) << button;
    EXPECT_EQ(opened.harness.page(), 1);
  }
  EXPECT_TRUE(opened.harness.ops.takeCalls().empty());
  opened.harness.switchPage();
  EXPECT_EQ(opened.harness.working(G, 3), 0x1234u);
  EXPECT_EQ(opened.harness.working(R, 0), 0x00ABu);
}

// The form: size, names, twelve rows in their scroll area, six register
// rows, the labels and the ranges.
TEST(MBI5253Editor, FormHasTwelveRowsAndSixRegisterRows) {
  Opened opened;
  ASSERT_NE(opened.editor, nullptr);
  EXPECT_EQ(opened.editor->windowTitle(), QLatin1String("WinRegister_MBI5253"));
  EXPECT_EQ(opened.editor->titleBar()->title(), QLatin1String("Register Config MBI5253"));
  // The advanced page, built at the first switch to it.
  opened.harness.switchPage();
  QWidget* registers = opened.harness.find("registerPage");
  ASSERT_NE(registers, nullptr);
  EXPECT_NE(registers->findChild<QLineEdit*>(QStringLiteral("txtRegister_5_Blue")), nullptr);
  EXPECT_EQ(registers->findChild<QLineEdit*>(QStringLiteral("txtRegister_6_Red")), nullptr);
  EXPECT_EQ(opened.label("registerLabel5"), QString::fromUtf8("Reg 6 \xEF\xBC\x9A"));
  EXPECT_GE(opened.harness.find("commonHeaderBlank")->minimumWidth(), 240);

  const struct {
    const char* row;
    const char* text;
    const char* cell;
    const char* widget;
    int maximum;
  } rows[] = {
      {"commonItem_DarkOffset_1", "Dark Block Compensation 1", "darkOffset_1_Red",
       "sbDarkOffset_1_Red", 31},
      {"commonItem_DarkOffset_2", "Dark Block Compensation 2", "darkOffset_2_Green",
       "sbDarkOffset_2_Green", 31},
      {"commonItem_DarkOffset_3", "Dark Block Compensation 3", "darkOffset_3_Blue",
       "sbDarkOffset_3_Blue", 31},
      {"commonItem_FirstScanClean", "First Scan Dim Elimination", "firstScanClean_Red",
       "sbFirstScanClean_Red", 31},
      {"commonItem__LowAsh_StripeClean", "Low Gray Streak Elimination", "stripeClean_Green",
       "cbStripeClean_Green", 0},
      {"commonItem__CleanLevel", "Lower Ghost Elimination Level", "cleanLevel_Blue",
       "sbCleanLevel_Blue", 31},
      {"commonItem_LowAsh_Offset", "Low Gray Color Cast Compensation", "lowAsh_Offset_Red",
       "sbLowAsh_Offset_Red", 15},
      {"commonItem_LowAsh_Intensify_1", "Low Gray Offset Compensation 1", "intensify_1_Green",
       "sbLowAsh_Intensify1_Green", 31},
      {"commonItem_LowAsh_Intensify_2", "Low Gray Offset Compensation 2", "intensify_2_Blue",
       "sbLowAsh_Intensify2_Blue", 7},
      {"commonItem_LowAsh_Intensify_3", "Low Gray Offset Compensation 3", "intensify_3_Red",
       "sbLowAsh_Intensify3_Red", 31},
      {"commonItem_GradientOffset_0", "Gradient Compensation 0", "gradientOffset_0_Green",
       "cbbGradientOffset_0_Green", 3},
      {"commonItem_GradientOffset_1", "Gradient Compensation 1", "gradientOffset_1_Blue",
       "cbbGradientOffset_1_Blue", 15},
  };
  QWidget* items = opened.harness.find("commonItems");
  ASSERT_NE(items, nullptr);
  for (int n = 0; n < 12; ++n) {
    QWidget* row = opened.harness.find(rows[n].row);
    ASSERT_NE(row, nullptr) << rows[n].row;
    EXPECT_EQ(row->parentWidget(), items) << rows[n].row;
    const QString label = QStringLiteral("labelCommon%1").arg(n);
    EXPECT_EQ(opened.harness.find<QLabel>(label)->text(),
              QString::fromUtf8(rows[n].text) + QString::fromUtf8(" \xEF\xBC\x9A"));
    EXPECT_EQ(opened.harness.find(label)->parentWidget(), row);
    QWidget* widget = opened.harness.find(rows[n].widget);
    ASSERT_NE(widget, nullptr) << rows[n].widget;
    EXPECT_EQ(widget->parentWidget(), opened.harness.find(rows[n].cell)) << rows[n].widget;
    if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
      EXPECT_EQ(spin->maximum(), rows[n].maximum) << rows[n].widget;
      EXPECT_EQ(spin->size(), QSize(75, 30)) << rows[n].widget;
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      EXPECT_EQ(combo->count(), rows[n].maximum + 1) << rows[n].widget;
      EXPECT_EQ(combo->itemText(rows[n].maximum), QString::number(rows[n].maximum));
    } else {
      EXPECT_EQ(qobject_cast<QCheckBox*>(widget)->text(), QLatin1String("Enabled"));
    }
  }
}

}  // namespace
}  // namespace editor_test
