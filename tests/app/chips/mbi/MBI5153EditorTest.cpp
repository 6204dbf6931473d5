// The MBI5153 register editor: the gain text with its tie, the coded
// ghost-elimination level over words 0 and 1 both ways (level 0 leaving
// word 1 alone, the patterns no level stands for), the compensation split
// over words 1 and 2, the inverted boxes, the kept bits (the chip panel's
// among them), the field map and the defaults, and the form.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "app/widgets/DialogTitleBar.h"
#include "chips/mbi/MBI5153Gain.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr const char* kClass = "WinRegister_MBI5153";
constexpr uint16_t kMBI5153 = 533;
constexpr int R = 0, G = 1, B = 2;

// ------------------------------------------------------------------ gain ---

// With b the low five bits: (3b + 32) / 256 below 32, (3b + 33) / 65 from
// 32, one decimal. 16 gives exactly 31.25, which is rounded up (printf's
// even rounding would write 31.2).
TEST(MBI5153Gain, TextsWithOneDecimal) {
  const register_gains::GainCodec& gain = register_gains::mbi5153();
  EXPECT_EQ(gain.word, 0);
  EXPECT_EQ(gain.minimum, 0);
  EXPECT_EQ(gain.maximum, 63);
  const struct {
    int value;
    const char* text;
  } rows[] = {{0, "12.5"},  {1, "13.7"},  {16, "31.3"},  {17, "32.4"},  {31, "48.8"},
              {32, "50.8"}, {34, "60.0"}, {43, "101.5"}, {48, "124.6"}, {63, "193.8"}};
  for (const auto& row : rows)
    EXPECT_EQ(gain.text(row.value), QLatin1String(row.text)) << row.value;
  EXPECT_EQ(gain.decode(0x8000FFEBu), 43);
  EXPECT_EQ(gain.encode(0x8000FFFFu, 0), 0xFFC0u);
}

// ------------------------------------------------------------- field map ---

// Pattern words 0-2, low halves, and what they show (bit 15 of every
// word 0 is clear, so every level reads 0):
//   red   0x1111 0x1314 0x1517: streak checked, improvement off, gain 17;
//         word 1 bits 13-12 01, bit 4 set, minor 2; primary 1,
//         compensation 1 1, mode 2 checked, weakness unchecked
//   green 0x2222 0x2425 0x2628: improvement on, gain 34; bits 13-12 10,
//         compensation 2 low bits 001; primary 2, mode 2 unchecked
//   blue  0x3333 0x3536 0x3739: improvement on, gain 51; bits 13-12 11,
//         bit 4 set, minor 3; primary 3, weakness checked
// Every store writes words 0-2 of each colour, so their bits 16-31 go.
const FieldMapCase kFieldMapCases[] = {
    {.name = "MBI5153_Fields",
     .className = kClass,
     .icType = kMBI5153,
     .tables = Tables::Patterned,
     .sets = {{"cbbCleanLevel_Red", 3},
              {"cbbCleanLevel_Green", 5},
              {"cbCleanIntensify_1_Blue", 1},
              {"cbCleanIntensify_2_Red", 0},
              {"sbDarkClean_Major_Green", 15},
              {"cbDarkClean_Abate_Red", 1},
              {"sbDarkClean_Minor_Blue", 7},
              {"sbLowAsh_Offset1_Red", 0},
              {"sbLowAsh_Offset2_Red", 9},
              {"sbLowAsh_Offset2_Blue", 6},
              {"cbLowAsh_Improve_Red", 1},
              {"cbLowAsh_StripeClean_Green", 0},
              {"cbSlowOpen_Blue", 0},
              {"gainSlider_Red", 43}},
     .words =
         {// Red: level 3 sets word 0 bit 15 and writes 10 and 1 into
          // word 1; compensation 2 at 9 is word 2 bit 7 and 001 in
          // word 1 bits 7-5; mode 2 off sets word 2 bit 5, weakness
          // on clears bit 1.
          {R, 0, 0xB12B},
          {R, 1, 0x2334},
          {R, 2, 0x14B5},
          // Green: level 5 writes 00 and 0; streak off sets bit 14.
          {G, 0, 0xE222},
          {G, 1, 0x0425},
          {G, 2, 0xF628},
          // Blue: with level 0, w1.13-12 and w1.4 are clear; mode 1
          // and slow opening off give w1.15 and w1.14; compensation 2
          // at 6 is 110 in w1.7-5 with w2.7 clear.
          {B, 0, 0x3333},
          {B, 1, 0xF5DE},
          {B, 2, 0x3739}}},
    // Default over zero words: word 0 bits 15, 14, 13 and gain 43; word 1
    // all owned bits 0; word 2 the primary value and bit 1.
    {.name = "MBI5153_Defaults",
     .className = kClass,
     .icType = kMBI5153,
     .tables = Tables::Zero,
     .sets = {},
     .words = {{R, 0, 0xE02B},
               {G, 0, 0xE02B},
               {B, 0, 0xE02B},
               {R, 2, 0xC002},
               {G, 2, 0x5002},
               {B, 2, 0x4002}},
     .pressDefault = true},
};

INSTANTIATE_TEST_SUITE_P(MBI5153, EditorFieldMap, ::testing::ValuesIn(kFieldMapCases),
                         fieldMapName);

// ------------------------------------------------------------------ GUI ---

// Zero tables with some words set, then the editor opened.
struct Opened : OpenedEditor {
  explicit Opened(Words words = {}) : OpenedEditor(kMBI5153, kClass, words) {}
};

// The level a pair of words shows, and the words a store from the normal
// page makes of them: word 0 bit 15 clear is level 0 whatever word 1
// holds, and word 1 keeps its bits; 11 and 10 in bits 13-12 give levels 1
// to 4 by bit 4; 00 and 01 read as 5 whatever bit 4 holds and are stored
// as 00 and 0.
TEST(MBI5153Level, WordsReadAsTheirLevel) {
  const struct {
    uint32_t word0, word1;
    int level;
    uint32_t stored1;
  } cases[] = {
      {0x0000, 0x3010, 0, 0x3010}, {0x0000, 0x1010, 0, 0x1010}, {0x8000, 0x3010, 1, 0x3010},
      {0x8000, 0x3000, 2, 0x3000}, {0x8000, 0x2010, 3, 0x2010}, {0x8000, 0x2000, 4, 0x2000},
      {0x8000, 0x0000, 5, 0x0000}, {0x8000, 0x1000, 5, 0x0000}, {0x8000, 0x1010, 5, 0x0000},
      {0x8000, 0x0010, 5, 0x0000},
  };
  for (const auto& c : cases) {
    Opened opened({{G, 0, c.word0}, {G, 1, c.word1}});
    ASSERT_NE(opened.editor, nullptr);
    EXPECT_EQ(opened.harness.value("cbbCleanLevel_Green"), std::optional<double>(c.level))
        << std::hex << c.word0 << " " << c.word1;
    opened.harness.switchPage();
    EXPECT_EQ(opened.harness.working(G, 0), c.word0) << std::hex << c.word1;
    EXPECT_EQ(opened.harness.working(G, 1), c.stored1) << std::hex << c.word1;
  }
}

// Each level set on words of all ones (but bit 15) and on zero words, its
// words, and the level shown again after the way back.
TEST(MBI5153Level, EachLevelStoresItsPatternAndReadsBack) {
  const struct {
    int level;
    uint32_t word0Bit15;
    uint32_t pattern;  // word 1 bits 13, 12 and 4
  } levels[] = {{1, 0x8000, 0x3010},
                {2, 0x8000, 0x3000},
                {3, 0x8000, 0x2010},
                {4, 0x8000, 0x2000},
                {5, 0x8000, 0x0000}};
  for (const auto& l : levels)
    for (const uint32_t rest : {0x0000u, 0xCFEFu}) {
      Opened opened({{B, 1, rest}});
      ASSERT_NE(opened.editor, nullptr);
      opened.harness.set("cbbCleanLevel_Blue", l.level);
      opened.harness.switchPage();
      EXPECT_EQ(opened.harness.working(B, 0) & 0x8000u, l.word0Bit15) << l.level;
      EXPECT_EQ(opened.harness.working(B, 1), rest | l.pattern) << l.level << std::hex << rest;
      opened.harness.switchPage();
      EXPECT_EQ(opened.harness.value("cbbCleanLevel_Blue"), std::optional<double>(l.level));
    }
  // Level 0 switches off and keeps the tuning of level 3.
  Opened opened({{R, 0, 0x8000}, {R, 1, 0x2010}});
  ASSERT_NE(opened.editor, nullptr);
  opened.harness.set("cbbCleanLevel_Red", 0);
  opened.harness.switchPage();
  EXPECT_EQ(opened.harness.working(R, 0), 0x0000u);
  EXPECT_EQ(opened.harness.working(R, 1), 0x2010u);
  opened.harness.switchPage();
  EXPECT_EQ(opened.harness.value("cbbCleanLevel_Red"), std::optional<double>(0));
}

// Compensation 2 is word 2 bit 7 above word 1 bits 7-5, both ways.
TEST(MBI5153Compensation, TheSplitValueOverWordsOneAndTwo) {
  const struct {
    uint32_t word1, word2;
    int shown;
  } loads[] = {{0x00E0, 0x0080, 15},
               {0x0020, 0x0000, 1},
               {0x0000, 0x0080, 8},
               {0xFF1F, 0xFF7F, 0},
               {0x00A0, 0x0000, 5}};
  for (const auto& c : loads) {
    Opened opened({{R, 1, c.word1}, {R, 2, c.word2}});
    ASSERT_NE(opened.editor, nullptr);
    EXPECT_EQ(opened.harness.value("sbLowAsh_Offset2_Red"), std::optional<double>(c.shown))
        << std::hex << c.word1 << " " << c.word2;
  }
  const struct {
    int value;
    uint32_t bits1, bit2;
  } stores[] = {{9, 0x0020, 0x0080}, {15, 0x00E0, 0x0080}, {7, 0x00E0, 0x0000}, {0, 0, 0}};
  for (const auto& s : stores) {
    Opened opened({{G, 1, 0x00E0}, {G, 2, 0x0080}});
    ASSERT_NE(opened.editor, nullptr);
    opened.harness.set("sbLowAsh_Offset2_Green", s.value);
    opened.harness.switchPage();
    EXPECT_EQ(opened.harness.working(G, 1) & 0x00E0u, s.bits1) << s.value;
    EXPECT_EQ(opened.harness.working(G, 2) & 0x0080u, s.bit2) << s.value;
  }
}

// Zero words: the inverted boxes show checked, the others unchecked.
TEST(MBI5153Editor, ZeroWordsShowTheInvertedBoxesChecked) {
  Opened opened;
  ASSERT_NE(opened.editor, nullptr);
  const struct {
    const char* widget;
    double value;
  } shown[] = {{"cbbCleanLevel_Red", 0},       {"cbCleanIntensify_1_Red", 0},
               {"cbCleanIntensify_2_Red", 1},  {"sbDarkClean_Major_Green", 0},
               {"cbDarkClean_Abate_Green", 1}, {"sbDarkClean_Minor_Blue", 0},
               {"sbLowAsh_Offset1_Blue", 0},   {"sbLowAsh_Offset2_Red", 0},
               {"cbLowAsh_Improve_Green", 0},  {"cbLowAsh_StripeClean_Blue", 1},
               {"cbSlowOpen_Red", 1},          {"gainSlider_Blue", 0}};
  for (const auto& s : shown)
    EXPECT_EQ(opened.harness.value(s.widget), std::optional<double>(s.value)) << s.widget;
  EXPECT_EQ(opened.label("gainValue_Blue"), QLatin1String("12.5"));
}

// Bits no field owns (the chip panel's w0.7, w0.6 and w1.10 included)
// come through Default plus Apply intact; the primary value differs
// per colour. Default answered No changes nothing; Default then Close
// commits nothing.
TEST(MBI5153Editor, DefaultKeepsTheKeptBits) {
  // Every kept bit set: word 0 bits 12-6, word 1 bits 11-8 and 0, word 2
  // bits 11-10, 6, 4-2 and 0.
  const uint32_t kept[3] = {0x1FC0, 0x0F01, 0x0C5D};
  {
    Opened opened({{R, 0, kept[0]}, {R, 1, kept[1]}, {R, 2, kept[2]}});
    ASSERT_NE(opened.editor, nullptr);
    opened.harness.defaults(false);
    EXPECT_EQ(opened.harness.messages.shown[0].title, QLatin1String("Question"));
    EXPECT_EQ(opened.harness.value("cbbCleanLevel_Red"), std::optional<double>(0));
    opened.harness.defaults(true);
    EXPECT_EQ(opened.harness.value("cbbCleanLevel_Red"), std::optional<double>(5));
    EXPECT_EQ(opened.label("gainValue_Green"), QLatin1String("101.5"));
    opened.harness.click("pbClose");
    EXPECT_EQ(opened.harness.record(R, 0), kept[0]);
    EXPECT_EQ(opened.harness.record(G, 2), 0u);
  }
  const std::initializer_list<std::tuple<int, int, uint32_t>> words = {
      {R, 0, kept[0]}, {R, 1, kept[1]}, {R, 2, kept[2]}, {G, 0, kept[0]}, {G, 1, kept[1]},
      {G, 2, kept[2]}, {B, 0, kept[0]}, {B, 1, kept[1]}, {B, 2, kept[2]}};
  Opened opened(words);
  ASSERT_NE(opened.editor, nullptr);
  opened.harness.defaults(true);
  opened.harness.apply();
  const uint32_t word2[3] = {0xCC5F, 0x5C5F, 0x4C5F};
  for (int colour = 0; colour < 3; ++colour) {
    EXPECT_EQ(opened.harness.record(colour, 0), 0xFFEBu) << colour;
    EXPECT_EQ(opened.harness.record(colour, 1), 0x0F01u) << colour;
    EXPECT_EQ(opened.harness.record(colour, 2), word2[colour]) << colour;
  }
}

// The form: size, names, eleven rows in their scroll area, three register
// rows, the labels.
TEST(MBI5153Editor, FormHasElevenRowsAndThreeRegisterRows) {
  Opened opened;
  ASSERT_NE(opened.editor, nullptr);
  EXPECT_EQ(opened.editor->windowTitle(), QLatin1String("WinRegister_MBI5153"));
  EXPECT_EQ(opened.editor->titleBar()->title(), QLatin1String("Register Config MBI5153"));
  // The advanced page, built at the first switch to it.
  opened.harness.switchPage();
  QWidget* registers = opened.harness.find("registerPage");
  ASSERT_NE(registers, nullptr);
  EXPECT_NE(registers->findChild<QLineEdit*>(QStringLiteral("txtRegister_2_Blue")), nullptr);
  EXPECT_EQ(registers->findChild<QLineEdit*>(QStringLiteral("txtRegister_3_Red")), nullptr);
  EXPECT_EQ(opened.label("registerLabel2"), QString::fromUtf8("Reg 3 \xEF\xBC\x9A"));
  EXPECT_GE(opened.harness.find("commonHeaderBlank")->minimumWidth(), 230);

  const struct {
    const char* row;
    const char* text;
    const char* cell;
    const char* widget;
  } rows[] = {
      {"commonItem_CleanLevel", "Lower Ghost Elimination Level", "cleanLevel_Red",
       "cbbCleanLevel_Red"},
      {"commonItem_CleanIntensify_1", "Lower Ghost Elimination Mode 1", "cleanIntensify_1_Green",
       "cbCleanIntensify_1_Green"},
      {"commonItem_CleanIntensify_2", "Lower Ghost Elimination Mode 2", "cleanIntensify_2_Blue",
       "cbCleanIntensify_2_Blue"},
      {"commonItem_DarkClean_Major", "Eliminate 1st Scan Dim(Primay)", "darkClean_Major_Red",
       "sbDarkClean_Major_Red"},
      {"commonItem_DarkClean_Abate", "Eliminate 1st Scan Dim(Weakness)", "darkClean_Abate_Green",
       "cbDarkClean_Abate_Green"},
      {"commonItem_DarkClean_Minor", "Eliminate 1st Scan Dim(Minor)", "darkClean_Minor_Blue",
       "sbDarkClean_Minor_Blue"},
      {"commonItem_LowAsh_Offset1", "Low Grayscale Compensation 1", "lowAsh_Offset1_Red",
       "sbLowAsh_Offset1_Red"},
      {"commonItem_LowAsh_Offset2", "Low Grayscale Compensation 2", "lowAsh_Offset2_Green",
       "sbLowAsh_Offset2_Green"},
      {"commonItem_LowAsh_Improve", "Low Gray Smooth Improvement", "LowAsh_Improve_Blue",
       "cbLowAsh_Improve_Blue"},
      {"commonItem_LowAsh_StripeClean", "Low Grayscale Streak Elimination", "stripeClean_Red",
       "cbLowAsh_StripeClean_Red"},
      {"commonItem_SlowOpen", "Slow Opening", "slowOpen_Green", "cbSlowOpen_Green"},
  };
  QWidget* items = opened.harness.find("commonItems");
  ASSERT_NE(items, nullptr);
  for (int n = 0; n < 11; ++n) {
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
    if (auto* check = qobject_cast<QCheckBox*>(widget))
      EXPECT_EQ(check->text(), QLatin1String("Enabled")) << rows[n].widget;
    else
      EXPECT_EQ(widget->size(), QSize(75, 30)) << rows[n].widget;
  }
  QComboBox* level = opened.harness.find<QComboBox>("cbbCleanLevel_Blue");
  ASSERT_EQ(level->count(), 6);
  EXPECT_EQ(level->itemText(5), QLatin1String("5"));
  const struct {
    const char* spin;
    int maximum;
  } ranges[] = {{"sbDarkClean_Major_Red", 15},
                {"sbDarkClean_Minor_Green", 7},
                {"sbLowAsh_Offset1_Blue", 3},
                {"sbLowAsh_Offset2_Red", 15}};
  for (const auto& r : ranges)
    EXPECT_EQ(opened.harness.find<QSpinBox>(r.spin)->maximum(), r.maximum) << r.spin;
}

}  // namespace
}  // namespace editor_test
