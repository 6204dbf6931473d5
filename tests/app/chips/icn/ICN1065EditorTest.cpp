// The ICN1065 register editor: its rows of the field map, worked out by hand
// from the chip's register map, its defaults, the coded lists and their
// load rules, the rows red holds for all three colours, the energy-saving
// boxes that drive no register, and the current verification: its test
// bits in the working tables, and the clean-up of the display record on
// every way the editor closes, also over the real core and the emulated
// cards.
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSpacerItem>
#include <QTest>

#include "app/corelink/DisplayRef.h"
#include "app/widgets/DialogTitleBar.h"
#include "chips/icn/IcnChips.h"
#include "tests/app/EmulatedWrapperTest.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kICN1065 = 281;
constexpr const char* kClass = "WinRegister_ICN1065";

// Over zero tables, so the clean-up that follows Apply finds no test bit
// to clear and the record holds exactly what the page committed.
//   red:   slow opening "2" is word 9 bit 11                            0x0800
//   green: level 10 is field 21 in bits 7-11 of word 6                  0x0A80
//          slow opening "3" is word 8 bit 7                             0x0080
//          gain 63 is 0x7F in word 5
//   blue:  Low Gray Optimization "3" is code 3 in bits 7-9 of word 4   0x0180
//          offset time 31 in bits 4-8 of word 3                         0x01F0
//   all:   smoothing "3" sets word 3 bit 0 and clears word 4 bit 6;
//          gradient 7 is 0xE0 in word 11.
// The untouched levels load as 31 and store field 0 again.
const FieldMapCase kSomeFields = {
    .name = "SharedAndCodedFieldsOverZeroTables",
    .className = kClass,
    .icType = kICN1065,
    .tables = Tables::Zero,
    .sets = {{"sbCleanLevel_Green", 10},
             {"cbbLowAshOffset_Blue", 2},
             {"cbbSlowOpen_Red", 1},
             {"cbbSlowOpen_Green", 2},
             {"cbbLowAshSmooth_Red", 2},
             {"sbGradient_Red", 7},
             {"gainSlider_Green", 63},
             {"sbFristRowOffset_Time_Blue", 31}},
    .words = {{0, 3, 0x0001},
              {0, 9, 0x0800},
              {0, 11, 0x00E0},

              {1, 3, 0x0001},
              {1, 5, 0x007F},
              {1, 6, 0x0A80},
              {1, 8, 0x0080},
              {1, 11, 0x00E0},

              {2, 3, 0x01F1},
              {2, 4, 0x0180},
              {2, 11, 0x00E0}},
};

// Default over zero tables: levels 31, 25, 23 are fields 0, 6, 8 in bits
// 7-11 of word 6 beside offsets 7, 8, 9 in bits 2-6 (0x001C, 0x0320,
// 0x0424); time 2 in bits 4-8 of word 2 (0x20) and offset time 4 in bits 4-8
// of word 3 (0x40); coupling 1 values 6, 7, 8 with gradient 2 (0x40) in
// word 11; coupling 2 values 7, 12, 12 in word 7, its box on for red only
// (word 8 bit 8); voltage "0.24 V" is 1 in bits 8-9 of word 9; gain 64 is
// 0xC0. Low Gray Optimization "1", slow opening "1" and smoothing "2" are
// all bits clear.
const FieldMapCase kDefaults = {
    .name = "DefaultsOverZeroTables",
    .className = kClass,
    .icType = kICN1065,
    .tables = Tables::Zero,
    .sets = {},
    .words = {{0, 2, 0x0020}, {0, 3, 0x0040}, {0, 5, 0x00C0},  {0, 6, 0x001C},
              {0, 7, 0x0007}, {0, 8, 0x0100}, {0, 9, 0x0100},  {0, 11, 0x0046},

              {1, 2, 0x0020}, {1, 3, 0x0040}, {1, 5, 0x00C0},  {1, 6, 0x0320},
              {1, 7, 0x000C}, {1, 9, 0x0100}, {1, 11, 0x0047},

              {2, 2, 0x0020}, {2, 3, 0x0040}, {2, 5, 0x00C0},  {2, 6, 0x0424},
              {2, 7, 0x000C}, {2, 9, 0x0100}, {2, 11, 0x0048}},
    .pressDefault = true,
};

INSTANTIATE_TEST_SUITE_P(ICN1065, EditorFieldMap, ::testing::Values(kSomeFields, kDefaults),
                         fieldMapName);

TEST(ICN1065Editor, PatternedStoreWritesItsFieldsAndKeepsEveryOtherBit) {
  // Pattern words 2-11, low halves:
  //   red   0x1517 0x171A 0x191D 0x1B20 0x1D23 0x1F26 0x2129 0x232C 0x252F 0x2732
  //   green 0x2628 0x282B 0x2A2E 0x2C31 0x2E34 0x3037 0x323A 0x343D 0x3640 0x3843
  //   blue  0x3739 0x393C 0x3B3F 0x3D42 0x3F45 0x4148 0x434B 0x454E 0x4751 0x4954
  // Green's Low Gray Optimization bits hold code 4 and blue's code 6: no
  // item stands for them, the boxes keep "1" and the store writes 0.
  EditorHarness h(kICN1065);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.value("cbbLowAshOffset_Red"), std::optional<double>(1));
  EXPECT_EQ(h.value("cbbLowAshOffset_Green"), std::optional<double>(0));
  EXPECT_EQ(h.value("cbbLowAshSmooth_Red"), std::optional<double>(1));
  EXPECT_EQ(h.value("sbGradient_Red"), std::optional<double>(1));
  EXPECT_EQ(h.value("sbCleanLevel_Red"), std::optional<double>(31 - 26));

  // Red, every field: time 3, optimisation "3", offset 31, offset time 0,
  // low gray offset 5, coupling 1 0, coupling 2 20 with its box off,
  // voltage "0.16 V", slow opening "4", gradient 6, smoothing "1", gain 127.
  const std::pair<const char*, int> red[] = {
      {"sbCleanLevel_Red", 0},      {"sbCleanTime_Red", 3},           {"cbbLowAshOffset_Red", 2},
      {"sbFirstRowOffset_Red", 31}, {"sbFristRowOffset_Time_Red", 0}, {"sbLowAshOffset_Red", 5},
      {"sbCoupling_1_Red", 0},      {"cbCoupling_2_Enable_Red", 0},   {"sbCoupling_2_Red", 20},
      {"cbbVoltage_Red", 0},        {"cbbSlowOpen_Red", 3},           {"sbGradient_Red", 6},
      {"cbbLowAshSmooth_Red", 0},   {"gainSlider_Red", 127},          {"cbbLowAshOffset_Blue", 1},
      {"cbbSlowOpen_Blue", 2},      {"gainSlider_Blue", 64}};
  for (const auto& [name, value] : red) h.set(name, value);
  h.switchPage();

  // Expected low halves; bits 16-31 of every written word are cleared, and
  // green's gain, never moved, keeps its gain bits.
  struct Word {
    int colour;
    int n;
    uint32_t value;
  };
  const Word written[] = {
      // red
      {0, 2, 0x1437},   // time 3 in bits 4-8
      {0, 3, 0x160A},   // offset time 0, smoothing "1" clears bit 0
      {0, 4, 0x19D5},   // code 3 in bits 7-9, offset 5, smoothing sets bit 6
      {0, 5, 0x1BFF},   // gain 127
      {0, 6, 0x1FFF},   // level 0 is field 31, offset 31
      {0, 7, 0x1F34},   // coupling 2 value 20
      {0, 8, 0x20A9},   // box off (bit 8), slow opening "4" sets bit 7 ...
      {0, 9, 0x282C},   // ... and bit 11 here; voltage 0
      {0, 11, 0x27C0},  // coupling 1 0, gradient 6
      // green: what it loaded, with the shared rows of red
      {1, 2, 0x2628},
      {1, 3, 0x282A},
      {1, 4, 0x286E},
      {1, 5, 0x2C31},  // the gain nobody moved: its bits, not the high half
      {1, 6, 0x2E34},
      {1, 7, 0x3037},
      {1, 8, 0x323A},
      {1, 9, 0x343D},
      {1, 11, 0x38C3},
      // blue: optimisation "2" is code 2, slow opening "3" sets word 8
      // bit 7 only, gain 64 is 0xC0
      {2, 2, 0x3739},
      {2, 3, 0x393C},
      {2, 4, 0x397F},
      {2, 5, 0x3DC0},
      {2, 6, 0x3F45},
      {2, 7, 0x4148},
      {2, 8, 0x43CB},
      {2, 9, 0x454E},
      {2, 11, 0x49D4},
  };
  uint32_t expected[3][64];
  for (int c = 0; c < 3; ++c)
    for (int n = 0; n < 64; ++n) expected[c][n] = patternWord(c, n);
  for (const Word& w : written) expected[w.colour][w.n] = w.value;
  for (int c = 0; c < 3; ++c)
    for (int n = 0; n < 64; ++n)
      EXPECT_EQ(h.working(c, n), expected[c][n]) << "colour " << c << ", word " << n;

  // Apply commits them; the clean-up then takes the verification test bits
  // out of the record: blue's word 10 bit 4, green's and blue's word 11
  // bit 11 and the low nibble of every word 14. Word 13 stays, the box was
  // never used.
  h.apply();
  expected[2][10] &= ~0x0010u;
  expected[1][11] &= ~0x0800u;
  expected[2][11] &= ~0x0800u;
  for (int c = 0; c < 3; ++c) expected[c][14] &= ~0x000Fu;
  for (int c = 0; c < 3; ++c)
    for (int n = 0; n < 64; ++n)
      EXPECT_EQ(h.record(c, n), expected[c][n]) << "committed colour " << c << ", word " << n;
}

TEST(ICN1065Editor, LowGrayOptimizationCodesAndTheIndexAMissKeeps) {
  // Codes 0, 2 and 3 in bits 7-9 of word 4 are items "1", "2", "3"; codes 1
  // and 4-7 leave the box where it stood.
  EditorHarness h(kICN1065, Tables::Zero);
  setWord(h, 4, 0x0080, 0x0280, 0x0180);  // codes 1, 5, 3
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(items(h, "cbbLowAshOffset_Red"), QStringList({"1", "2", "3"}));
  EXPECT_EQ(h.value("cbbLowAshOffset_Red"), std::optional<double>(0));
  EXPECT_EQ(h.value("cbbLowAshOffset_Green"), std::optional<double>(0));
  EXPECT_EQ(h.value("cbbLowAshOffset_Blue"), std::optional<double>(2));
  h.set("cbbLowAshOffset_Green", 1);
  h.switchPage();
  EXPECT_EQ(h.working(0, 4), 0x0000u);
  EXPECT_EQ(h.working(1, 4), 0x0100u);
  EXPECT_EQ(h.working(2, 4), 0x0180u);

  // Code 7 typed on the advanced page: the boxes keep "2" and "3".
  h.setEditText(4, "Green", QStringLiteral("0x0380"));
  h.setEditText(4, "Blue", QStringLiteral("0x0200"));
  h.switchPage();
  EXPECT_EQ(h.value("cbbLowAshOffset_Green"), std::optional<double>(1));
  EXPECT_EQ(h.value("cbbLowAshOffset_Blue"), std::optional<double>(2));
  h.switchPage();
  EXPECT_EQ(h.working(1, 4), 0x0100u);
  EXPECT_EQ(h.working(2, 4), 0x0180u);
}

TEST(ICN1065Editor, SmoothingCodesOverTwoWordsOfAllThree) {
  struct Case {
    uint32_t redWord4;
    uint32_t redWord3;
    int index;
  };
  // (word 4 bit 6, word 3 bit 0): (1, 0) is "1", (0, 0) "2", (0, 1) "3";
  // both set stands for nothing and keeps "1", the opening index.
  const Case cases[] = {
      {0x0040, 0x0000, 0}, {0x0000, 0x0000, 1}, {0x0000, 0x0001, 2}, {0x0040, 0x0001, 0}};
  // Each index's bits, written into all three colours.
  const std::pair<uint32_t, uint32_t> bits[3] = {
      {0x0040, 0x0000}, {0x0000, 0x0000}, {0x0000, 0x0001}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.redWord4 << " " << c.redWord3);
    EditorHarness h(kICN1065, Tables::Zero);
    setWord(h, 4, 0x5000 | c.redWord4, 0x0040, 0x0000);
    setWord(h, 3, 0x0C00 | c.redWord3, 0x0001, 0x0000);
    ASSERT_NE(h.open(kClass), nullptr);
    EXPECT_EQ(h.value("cbbLowAshSmooth_Red"), std::optional<double>(c.index));
    h.switchPage();
    EXPECT_EQ(h.working(0, 4), 0x5000 | bits[c.index].first);
    EXPECT_EQ(h.working(0, 3), 0x0C00 | bits[c.index].second);
    for (int colour = 1; colour < 3; ++colour) {
      EXPECT_EQ(h.working(colour, 4), bits[c.index].first) << colour;
      EXPECT_EQ(h.working(colour, 3), bits[c.index].second) << colour;
    }
  }
}

TEST(ICN1065Editor, SlowOpeningIndexOverWordEightAndNine) {
  // Index bit 1 is word 8 bit 7, bit 0 word 9 bit 11; the voltage in bits
  // 8-9 of word 9 and the coupling box in bit 8 of word 8 stay.
  EditorHarness h(kICN1065, Tables::Zero);
  setWord(h, 8, 0x0100, 0x0080, 0x0080);
  setWord(h, 9, 0x0A00, 0x0000, 0x0800);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(items(h, "cbbSlowOpen_Red"), QStringList({"1", "2", "3", "4"}));
  EXPECT_EQ(h.value("cbbSlowOpen_Red"), std::optional<double>(1));
  EXPECT_EQ(h.value("cbbSlowOpen_Green"), std::optional<double>(2));
  EXPECT_EQ(h.value("cbbSlowOpen_Blue"), std::optional<double>(3));
  EXPECT_EQ(h.value("cbbVoltage_Red"), std::optional<double>(2));
  h.set("cbbSlowOpen_Red", 2);
  h.set("cbbSlowOpen_Green", 3);
  h.set("cbbSlowOpen_Blue", 0);
  h.switchPage();
  EXPECT_EQ(h.working(0, 8), 0x0180u);
  EXPECT_EQ(h.working(0, 9), 0x0200u);
  EXPECT_EQ(h.working(1, 8), 0x0080u);
  EXPECT_EQ(h.working(1, 9), 0x0800u);
  EXPECT_EQ(h.working(2, 8), 0x0000u);
  EXPECT_EQ(h.working(2, 9), 0x0000u);
}

// Per-colour distinct contents for the test words (10, 11, 13, 14).
void setVerificationWords(EditorHarness& h) {
  setWord(h, 10, 0x0100, 0x0110, 0x0000);
  setWord(h, 11, 0x0005, 0x0800, 0x0000);
  setWord(h, 13, 0xA123, 0x5456, 0x0789);
  setWord(h, 14, 0x00F0, 0x0003, 0x0000);
}

TEST(ICN1065Editor, VerificationSetsTestBitsAndUncheckingGivesEachColourItsWord13) {
  EditorHarness h(kICN1065, Tables::Zero);
  setVerificationWords(h);
  ASSERT_NE(h.open(kClass), nullptr);
  auto* box = h.find<QCheckBox>("cbCurrentVerify_Red");
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(box->text(), QStringLiteral("Open"));

  h.set("cbCurrentVerify_Red", 1);
  const uint32_t on[4][3] = {{0x0110, 0x0110, 0x0010},   // w10.4
                             {0x0805, 0x0800, 0x0800},   // w11.11
                             {0xAFFF, 0x5FFF, 0x0FFF},   // w13.0-11
                             {0x00FF, 0x000F, 0x000F}};  // w14.0-3
  const int words[4] = {10, 11, 13, 14};
  for (int i = 0; i < 4; ++i)
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(h.working(c, words[i]), on[i][c]) << "word " << words[i] << ", colour " << c;
  // Only the working tables: the record is untouched until a commit.
  EXPECT_EQ(h.record(0, 13), 0xA123u);

  h.set("cbCurrentVerify_Red", 0);
  const uint32_t off[4][3] = {{0x0100, 0x0100, 0x0000},
                              {0x0005, 0x0000, 0x0000},
                              {0xA123, 0x5456, 0x0789},
                              {0x00F0, 0x0000, 0x0000}};
  for (int i = 0; i < 4; ++i)
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(h.working(c, words[i]), off[i][c]) << "word " << words[i] << ", colour " << c;

  // Checked again, the advanced page shows the test bits.
  h.set("cbCurrentVerify_Red", 1);
  h.switchPage();
  EXPECT_EQ(h.editText(13, "Green"), QStringLiteral("0x5FFF"));
  EXPECT_EQ(h.editText(10, "Blue"), QStringLiteral("0x0010"));
}

TEST(ICN1065Editor, DefaultUnchecksVerificationFirst) {
  EditorHarness h(kICN1065, Tables::Zero);
  setVerificationWords(h);
  ASSERT_NE(h.open(kClass), nullptr);
  h.set("cbCurrentVerify_Red", 1);
  h.set("cbbSaveEnergy_Green", 1);
  h.defaults(true);
  ASSERT_EQ(h.messages.shown.size(), 1u);
  EXPECT_EQ(h.messages.shown[0].title, QStringLiteral("Question"));
  EXPECT_EQ(h.value("cbCurrentVerify_Red"), std::optional<double>(0));
  EXPECT_EQ(h.working(1, 13), 0x5456u);
  EXPECT_EQ(h.working(2, 10), 0x0000u);
  EXPECT_EQ(h.value("sbCoupling_1_Blue"), std::optional<double>(8));
  EXPECT_EQ(h.value("cbbLowAshSmooth_Red"), std::optional<double>(1));
  // The energy-saving boxes keep their choice.
  EXPECT_EQ(h.value("cbbSaveEnergy_Green"), std::optional<double>(1));
}

enum class Closing { Close, TitleBar, Escape, Apply };

TEST(ICN1065Editor, EveryWayOfClosingCleansTheRecord) {
  const std::pair<Closing, const char*> ways[] = {{Closing::Close, "Close"},
                                                  {Closing::TitleBar, "title bar"},
                                                  {Closing::Escape, "Escape"},
                                                  {Closing::Apply, "Apply"}};
  for (const auto& [way, name] : ways) {
    SCOPED_TRACE(name);
    EditorHarness h(kICN1065, Tables::Zero);
    setVerificationWords(h);
    ASSERT_NE(h.open(kClass), nullptr);
    h.editor->show();
    h.set("cbCurrentVerify_Red", 1);
    // Send puts the test bits into the record.
    h.send();
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.record(1, 13), 0x5FFFu);
    EXPECT_EQ(h.record(2, 11), 0x0800u);

    switch (way) {
      case Closing::Close:
        h.click("pbClose");
        break;
      case Closing::TitleBar:
        h.click("titleBar_CloseButton");
        break;
      case Closing::Escape:
        QTest::keyClick(h.editor.get(), Qt::Key_Escape);
        break;
      case Closing::Apply:
        h.apply();
        break;
    }
    EXPECT_FALSE(h.editor->isVisible());
    EXPECT_EQ(h.editor->result(), way == Closing::Apply ? QDialog::Accepted : QDialog::Rejected);
    // Test bits cleared, each colour's own word 13 back, every other bit
    // as it was; a second clean-up changes nothing more.
    for (int pass = 0; pass < 2; ++pass) {
      EXPECT_EQ(h.record(0, 10), 0x0100u);
      EXPECT_EQ(h.record(1, 10), 0x0100u);
      EXPECT_EQ(h.record(2, 10), 0x0000u);
      EXPECT_EQ(h.record(0, 11), 0x0005u);
      EXPECT_EQ(h.record(1, 11), 0x0000u);
      EXPECT_EQ(h.record(0, 13), 0xA123u);
      EXPECT_EQ(h.record(1, 13), 0x5456u);
      EXPECT_EQ(h.record(2, 13), 0x0789u);
      EXPECT_EQ(h.record(0, 14), 0x00F0u);
      EXPECT_EQ(h.record(1, 14), 0x0000u);
      h.editor->reject();
    }
  }
}

// Once the verification is off again, a word 13 the user commits from the
// advanced page is the record's own: the clean-up at closing restores the
// saved word only where the test pattern is still in the record.
TEST(ICN1065Editor, AWord13CommittedAfterVerificationSurvivesClosing) {
  EditorHarness h(kICN1065, Tables::Zero);
  setVerificationWords(h);
  ASSERT_NE(h.open(kClass), nullptr);
  h.editor->show();
  h.set("cbCurrentVerify_Red", 1);
  h.set("cbCurrentVerify_Red", 0);
  h.switchPage();
  h.editor->findChild<QLineEdit*>(QStringLiteral("txtRegister_13_Red"))
      ->setText(QStringLiteral("0x0ABC"));
  h.apply();
  EXPECT_FALSE(h.editor->isVisible());
  EXPECT_EQ(h.record(0, 13), 0x0ABCu);
  EXPECT_EQ(h.record(1, 13), 0x5456u);
}

TEST(ICN1065Editor, OpenedAndClosedAtOnceKeepsWord13AndClearsOnlyTestBits) {
  // Green's and blue's word 13 differ from red's; the box was never used,
  // so they stay. The test bits of words 10, 11 and 14 go.
  EditorHarness h(kICN1065);
  ASSERT_NE(h.open(kClass), nullptr);
  h.click("pbClose");
  for (int c = 0; c < 3; ++c)
    for (int n = 0; n < 64; ++n) {
      uint32_t expected = patternWord(c, n);
      if (n == 10) expected &= ~0x0010u;
      if (n == 11) expected &= ~0x0800u;
      if (n == 14) expected &= ~0x000Fu;
      EXPECT_EQ(h.record(c, n), expected) << "colour " << c << ", word " << n;
    }
}

TEST(ICN1065Editor, EnergySavingBoxesDriveNoWordAndFollowTheirToolTips) {
  EditorHarness h(kICN1065, Tables::Zero);
  ASSERT_NE(h.open(kClass), nullptr);
  const char* boxes[3] = {"cbbSaveEnergy_Red", "cbbSaveEnergy_Green", "cbbSaveEnergy_Blue"};
  QAbstractItemModel* model = h.find<QComboBox>(boxes[0])->model();
  for (const char* name : boxes) {
    auto* box = h.find<QComboBox>(name);
    ASSERT_NE(box, nullptr) << name;
    EXPECT_EQ(box->model(), model) << name;
    EXPECT_EQ(items(h, name), QStringList({"Effect First", "Low Power First"})) << name;
    EXPECT_EQ(box->toolTip(), QStringLiteral("Effect First")) << name;
    EXPECT_EQ(box->itemData(1, Qt::ToolTipRole).toString(), QStringLiteral("Low Power First"));
  }
  h.set("cbbSaveEnergy_Green", 1);
  EXPECT_EQ(h.find(boxes[1])->toolTip(), QStringLiteral("Low Power First"));
  EXPECT_EQ(h.find(boxes[0])->toolTip(), QStringLiteral("Effect First"));
  h.set("cbbSaveEnergy_Blue", 1);
  // Zero tables come back zero: the boxes wrote nothing, and a load leaves
  // them as chosen.
  h.switchPage();
  for (int c = 0; c < 3; ++c)
    for (int n = 0; n < 64; ++n) EXPECT_EQ(h.working(c, n), 0u) << c << " " << n;
  h.switchPage();
  EXPECT_EQ(h.value(boxes[1]), std::optional<double>(1));
  EXPECT_EQ(h.value(boxes[2]), std::optional<double>(1));
}

TEST(ICN1065Editor, FormFactsOfTheChip) {
  EditorHarness h(kICN1065);
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(QLatin1String(h.editor->metaObject()->className()), QLatin1String(kClass));
  // The title names the chip of the board's code.
  EXPECT_EQ(h.find<DialogTitleBar>("winTitleBar")->title(),
            QStringLiteral("Register Config ICN1065"));
  EXPECT_EQ(h.editor->windowTitle(), QStringLiteral("WinRegister_ICN1065"));
  EXPECT_EQ(h.find("groupCommon")->layout()->contentsMargins(), QMargins(15, 0, 15, 1));
  // The advanced page, built at the first switch to it.
  h.switchPage();
  EXPECT_EQ(h.find("groupRegister")->layout()->contentsMargins(), QMargins(11, 11, 11, 11));
  EXPECT_EQ(h.find("groupRegister")->layout()->spacing(), 6);
  for (int n = 0; n < 14; ++n) {
    auto* label = h.find<QLabel>(QStringLiteral("labelCommon%1").arg(n));
    ASSERT_NE(label, nullptr) << n;
    EXPECT_GE(label->maximumWidth(), 185) << n;
    EXPECT_EQ(label->parentWidget(), h.find(QStringLiteral("commonItem_%1").arg(n))) << n;
  }
  EXPECT_EQ(labelText(h, "labelCommon4"), QString::fromUtf8("First Row Offset Time ："));
  EXPECT_NE(h.find<QSpinBox>("sbFristRowOffset_Time_Green"), nullptr);
  EXPECT_EQ(h.find("sbFirstRowOffset_Time_Green"), nullptr);

  // A control 15 pixels into its cell; the verification box 33.
  QLayout* cell = h.find("commonItem_7_Blue")->layout();
  EXPECT_EQ(cell->spacing(), 3);
  EXPECT_EQ(cell->itemAt(0)->spacerItem()->sizeHint().width(), 15);
  EXPECT_EQ(cell->indexOf(h.find("sbCoupling_2_Blue")), 1);
  EXPECT_EQ(cell->indexOf(h.find("cbCoupling_2_Enable_Blue")), 2);
  EXPECT_TRUE(h.find<QCheckBox>("cbCoupling_2_Enable_Red")->text().isEmpty());
  EXPECT_EQ(h.find("commonItem_13_Red")->layout()->itemAt(0)->spacerItem()->sizeHint().width(), 33);
  // Rows 11 to 13: one control in the red cell, the others only a spacer.
  const char* single[3] = {"sbGradient_Red", "cbbLowAshSmooth_Red", "cbCurrentVerify_Red"};
  for (int n = 11; n <= 13; ++n) {
    EXPECT_EQ(h.find(single[n - 11])->parentWidget(),
              h.find(QStringLiteral("commonItem_%1_Red").arg(n)));
    for (const char* colour : {"Green", "Blue"})
      EXPECT_EQ(h.find(QStringLiteral("commonItem_%1_%2").arg(n).arg(colour))->layout()->count(), 1)
          << n << colour;
  }
  EXPECT_EQ(h.find<QSpinBox>("sbLowAshOffset_Blue")->maximum(), 15);
  EXPECT_EQ(h.find<QSpinBox>("sbGradient_Red")->maximum(), 7);
  EXPECT_EQ(h.find<QSpinBox>("sbCleanTime_Green")->maximum(), 31);
  EXPECT_EQ(items(h, "cbbVoltage_Green"), QStringList({"0.16 V", "0.24 V", "0.32 V", "0.40 V"}));
  EXPECT_EQ(items(h, "cbbLowAshSmooth_Red"), QStringList({"1", "2", "3"}));

  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(labelText(h, QStringLiteral("registerLabel%1").arg(i).toLatin1().constData()),
              QString::fromUtf8("Reg %1 ：").arg(i + 1));
}

// Where a card keeps the two phases of the driver-register block.
constexpr uint32_t kDriverRegPhase0 = 0x1E03C0;
constexpr uint32_t kDriverRegPhase1 = 0x5E03C0;
constexpr size_t kBlockBytes = 512;

class ICN1065OverCore : public EmulatedWrapperTest {
 protected:
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    display.setHandle(api.createDisplay());
    card = &device.AddReceivingCard(0, 0, 0);
    service.boardParam()->icType = kICN1065;
    fillTables(*service.dispParam(), Tables::Patterned);
  }

  std::vector<uint8_t> phase(uint32_t address) const {
    return card->psram.Read(address, kBlockBytes);
  }
  void clearPhases() {
    const std::vector<uint8_t> zeros(kBlockBytes, 0);
    card->psram.Write(kDriverRegPhase0, zeros);
    card->psram.Write(kDriverRegPhase1, zeros);
  }

  DisplayRef display;
  emu::ReceivingCard* card = nullptr;
  ReceiverConfigService service;
  MessageRecorder messages;
  MainWindow window;
};

// A Send with the verification on puts the test bits on the cards and into
// the record; the Close after it takes them out of the record only.
TEST_F(ICN1065OverCore, SendCarriesTheTestBitsAndCloseCleansOnlyTheRecord) {
  WinRegister_ICN1065 editor(&window, &service);
  editor.show();
  editor.findChild<QCheckBox*>(QStringLiteral("cbCurrentVerify_Red"))->setChecked(true);
  editor.findChild<QPushButton*>(QStringLiteral("pbSend"))->click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, QLatin1String("Parameters sent successfully!"));
  const std::vector<uint8_t> sent0 = phase(kDriverRegPhase0);
  const std::vector<uint8_t> sent1 = phase(kDriverRegPhase1);

  EXPECT_NE(sent0, std::vector<uint8_t>(kBlockBytes, 0));

  // The block the core builds from the working tables, test bits and all.
  clearPhases();
  StructDispParam reference = *service.dispParam();
  editor.workingTables().copyInto(reference);
  StructBoardParam board = *service.boardParam();
  ASSERT_EQ(api.writeDriverReg(&board, &reference), 0);
  EXPECT_EQ(phase(kDriverRegPhase0), sent0);
  EXPECT_EQ(phase(kDriverRegPhase1), sent1);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(recordWord(*service.dispParam(), c, 10) & 0x0010u, 0x0010u) << c;
    EXPECT_EQ(recordWord(*service.dispParam(), c, 11) & 0x0800u, 0x0800u) << c;
    EXPECT_EQ(recordWord(*service.dispParam(), c, 13) & 0x0FFFu, 0x0FFFu) << c;
    EXPECT_EQ(recordWord(*service.dispParam(), c, 14) & 0x000Fu, 0x000Fu) << c;
  }

  device.ClearLog();
  editor.findChild<QPushButton*>(QStringLiteral("pbClose"))->click();
  EXPECT_TRUE(device.log().empty());
  EXPECT_EQ(phase(kDriverRegPhase0), sent0);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(recordWord(*service.dispParam(), c, 10) & 0x0010u, 0u) << c;
    EXPECT_EQ(recordWord(*service.dispParam(), c, 11) & 0x0800u, 0u) << c;
    EXPECT_EQ(recordWord(*service.dispParam(), c, 13) & 0x0FFFu, patternWord(c, 13) & 0x0FFFu) << c;
    EXPECT_EQ(recordWord(*service.dispParam(), c, 14) & 0x000Fu, 0u) << c;
  }
}

}  // namespace
}  // namespace editor_test
