// The ICN1065S register editor: its field map and defaults, the form's rows
// and 34 register rows, the rotated slow-opening code, the energy-saving
// pattern over two words, the split compensations, the gain byte of word 17
// with its single-precision texts, the tool tips of the energy-saving list,
// and paramChanged after every commit the page must see.
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>

#include "app/widgets/DialogTitleBar.h"
#include "chips/icn/ICN1065SGain.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kICN1065S = 282;
constexpr const char* kClass = "WinRegister_ICN1065S";
constexpr int R = 0, G = 1, B = 2;

// Pattern words, low halves (red, green, blue):
//   6: 0x1D23 0x2E34 0x3F45    7: 0x1F26 0x3037 0x4148
//   8: 0x2129 0x323A 0x434B    9: 0x232C 0x343D 0x454E
//  10: 0x252F 0x3640 0x4751   13: 0x2B38 0x3C49 0x4D5A
//  15: 0x2F3E 0x404F 0x5160   16: 0x3141 0x4252 0x5363
//  17: 0x3344 0x4455 0x5566   18: 0x3547 0x4658 0x5769
//  19: 0x374A 0x485B 0x596C   21: 0x3B50 0x4C61 0x5D72
//  23: 0x3F56 0x5067 0x6178   24: 0x4159 0x526A 0x637B
// A store writes these fourteen words through a 16-bit mask, so their bits
// 16-31 come out 0; word 17 holds the gain alone and is written only for a
// moved slider.
//
// Loaded from the pattern, red: level 31 - 10 = 21, first scan 3 * 8 + 2 =
// 26, colour cast 2 * 8 + 4 = 20, slow opening bits 7-5 010 = item "2",
// gain 0x44 = 4; green's gain 0x55 = 21. The single rows read red only:
// enhancement on (word 23 bit 1), energy saving "Effect First" (word 13
// has bit 4 but not bit 2), smoothing 0.
INSTANTIATE_TEST_SUITE_P(
    ICN1065S, EditorFieldMap,
    ::testing::Values(
        FieldMapCase{
            "ICN1065S_FieldsSet",
            kClass,
            kICN1065S,
            Tables::Patterned,
            {
                {"sbGhostEliminationLevel_Red", 0},               // red w19 0-4 = 31
                {"sbFirstScanDimCompensation_Red", 31},           // red w16 5-7, w15 4-5
                {"sbCouplingoptimization_1_Red", 200},            // red w6 0-7
                {"cbbSlowOpening_Red", 4},                        // red w18 7-5 = 001
                {"gainSlider_Red", 64},                           // red w17 = 0xC0
                {"sbLowGrayColorCastCompensation_Green", 13},     // green w24 1-3, w9 4-5
                {"cbSlowOpening_Enable_Green", 1},                // green w24 bit 4
                {"cbbVoltageInflection_Green", 3},                // green w18 2-3
                {"sbGhostEliminationTime_Green", 17},             // green w7 0-4
                {"sbCouplingoptimization_2_Blue", 31},            // blue w21 0-4
                {"sbTimeOfFirstScanDimCompensation_Blue", 0},     // blue w8 0-4
                {"gainSlider_Blue", 0},                           // blue w17 = 0x40
                {"cbCouplingOptimization_2_Enhancement_Red", 0},  // w23 bit 1, all
                {"cbbEnergySavingMode", 2},                       // w13 2+4, w24 7, all
                {"cbbLowGrayscaleSmoothing", 1},                  // w10 6-7, all
            },
            // Green's gain was not moved: word 17 keeps its gain bits.
            {{G, 17, 0x4455}, {R, 6, 0x1DC8},  {R, 7, 0x1F26},  {R, 8, 0x2129},  {R, 9, 0x232C},
             {R, 10, 0x256F}, {R, 13, 0x2B3C}, {R, 15, 0x2F3E}, {R, 16, 0x31E1}, {R, 17, 0x33C0},
             {R, 18, 0x3527}, {R, 19, 0x375F}, {R, 21, 0x3B50}, {R, 23, 0x3F54}, {R, 24, 0x41D9},
             {G, 6, 0x2E34},  {G, 7, 0x3031},  {G, 8, 0x323A},  {G, 9, 0x341D},  {G, 10, 0x3640},
             {G, 13, 0x3C5D}, {G, 15, 0x404F}, {G, 16, 0x4252}, {G, 18, 0x465C}, {G, 19, 0x485B},
             {G, 21, 0x4C61}, {G, 23, 0x5065}, {G, 24, 0x52FA}, {B, 6, 0x3F45},  {B, 7, 0x4148},
             {B, 8, 0x4340},  {B, 9, 0x454E},  {B, 10, 0x4751}, {B, 13, 0x4D5E}, {B, 15, 0x5160},
             {B, 16, 0x5363}, {B, 17, 0x5540}, {B, 18, 0x5769}, {B, 19, 0x596C}, {B, 21, 0x5D7F},
             {B, 23, 0x6178}, {B, 24, 0x63FB}}},
        // Default over zero tables. Level 28 and 25 store 3 and 6; first
        // scan 10 = 0b01010 gives word 16 code 2 (0x40) and word 15 code 1
        // (0x10), 12 = 0b01100 gives 4 (0x80) and 1, 16 = 0b10000 gives 0
        // and 2 (0x20); slow opening "8" 0xE0 with voltage "3" 0x08; the
        // gain byte 0x00 loaded as 64 and Default's 63 writes 0x7F.
        FieldMapCase{
            "ICN1065S_Defaults",
            kClass,
            kICN1065S,
            Tables::Zero,
            {},
            {{R, 6, 0x0010},  {R, 7, 0x0001},  {R, 8, 0x0006},  {R, 10, 0x00C0}, {R, 15, 0x0010},
             {R, 16, 0x0040}, {R, 17, 0x007F}, {R, 18, 0x00E8}, {R, 19, 0x0003}, {R, 21, 0x0009},
             {G, 6, 0x001E},  {G, 7, 0x0001},  {G, 8, 0x0006},  {G, 10, 0x00C0}, {G, 15, 0x0010},
             {G, 16, 0x0080}, {G, 17, 0x007F}, {G, 18, 0x00E8}, {G, 19, 0x0006}, {G, 21, 0x0009},
             {B, 6, 0x001E},  {B, 7, 0x0001},  {B, 8, 0x0006},  {B, 10, 0x00C0}, {B, 15, 0x0020},
             {B, 17, 0x007F}, {B, 18, 0x00E8}, {B, 19, 0x0006}, {B, 21, 0x000D}},
            true}),
    fieldMapName);

// Checks that each row, register and gain caption has the suffix " ："
// (space, full-width colon) and returns the number of captions.
int captionsEndingInAFullWidthColon(QWidget* content) {
  int captions = 0;
  for (QLabel* label : content->findChildren<QLabel*>()) {
    const QString name = label->objectName();
    if (!name.startsWith(QLatin1String("labelCommon")) &&
        !name.startsWith(QLatin1String("registerLabel")) &&
        !name.startsWith(QLatin1String("labelGain")))
      continue;
    ++captions;
    EXPECT_TRUE(label->text().endsWith(QString::fromUtf8(" ："))) << name.toStdString();
  }
  return captions;
}

// Twelve rows of the form and 34 register rows: every name as the form has
// it, the single widgets in the red cells with empty green and blue cells,
// and nothing past row 33.
TEST(ICN1065SEditor, TheFormHoldsItsRowsAndThirtyFourRegisters) {
  EditorHarness h(kICN1065S);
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
  // Rows 0-6 three spin boxes each; slow opening, voltage, energy saving
  // and smoothing eight combos; enhancement, three slow-opening switches
  // and Synchronize five check boxes; 3 + 12 + 1 + 9 + 3 + 34 labels.
  EXPECT_EQ(exactly("QSpinBox"), 21);
  EXPECT_EQ(exactly("QComboBox"), 8);
  EXPECT_EQ(exactly("QCheckBox"), 5);
  EXPECT_EQ(exactly("QSlider"), 3);
  EXPECT_EQ(exactly("QPushButton"), 5);
  EXPECT_EQ(exactly("QLabel"), 62);

  for (int n = 0; n < 12; ++n) {
    EXPECT_NE(h.find(QStringLiteral("commonItem_%1").arg(n)), nullptr) << n;
    EXPECT_GE(h.find<QLabel>(QStringLiteral("labelCommon%1").arg(n))->width(), 260) << n;
  }
  EXPECT_EQ(h.find("commonItem_12"), nullptr);
  for (const char* name :
       {"sbGhostEliminationLevel_Red", "sbGhostEliminationTime_Green",
        "sbFirstScanDimCompensation_Blue", "sbTimeOfFirstScanDimCompensation_Red",
        "sbLowGrayColorCastCompensation_Green", "sbCouplingoptimization_1_Blue",
        "sbCouplingoptimization_2_Red", "cbbSlowOpening_Green", "cbSlowOpening_Enable_Blue",
        "cbbVoltageInflection_Red", "gainSlider_Green", "gainValue_Blue", "gainPercent_Red"})
    EXPECT_NE(h.find(name), nullptr) << name;
  EXPECT_EQ(h.find<QCheckBox>("cbSlowOpening_Enable_Red")->text(), QString());
  EXPECT_EQ(h.find<QCheckBox>("cbCouplingOptimization_2_Enhancement_Red")->text(),
            QStringLiteral("Open"));
  EXPECT_EQ(h.find<QLabel>("labelCommon3")->text(),
            QString::fromUtf8("Time Of 1st Scan Dim Compensation ："));
  EXPECT_EQ(h.find<QLabel>("labelCommon10")->text(), QString::fromUtf8("Energy Saving Mode ："));

  const struct {
    int row;
    const char* widget;
  } singles[] = {{7, "cbCouplingOptimization_2_Enhancement_Red"},
                 {10, "cbbEnergySavingMode"},
                 {11, "cbbLowGrayscaleSmoothing"}};
  for (const auto& s : singles) {
    SCOPED_TRACE(s.widget);
    QWidget* w = h.find(s.widget);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget()->objectName(), QStringLiteral("commonItem_%1_Red").arg(s.row));
    for (const char* cell : {"Green", "Blue"})
      EXPECT_TRUE(h.find(QStringLiteral("commonItem_%1_%2").arg(s.row).arg(QLatin1String(cell)))
                      ->findChildren<QWidget*>()
                      .isEmpty());
  }

  QWidget* registerPage = h.find("registerPage");
  ASSERT_NE(registerPage, nullptr);
  for (const char* name : {"txtRegister_0_Red", "txtRegister_17_Green", "txtRegister_33_Blue"})
    EXPECT_NE(registerPage->findChild<QLineEdit*>(QLatin1String(name)), nullptr) << name;
  EXPECT_EQ(registerPage->findChild<QLineEdit*>(QStringLiteral("txtRegister_34_Red")), nullptr);
  EXPECT_EQ(h.find<QLabel>("registerLabel0")->text(), QString::fromUtf8("Reg 1 ："));
  EXPECT_EQ(h.find<QLabel>("registerLabel33")->text(), QString::fromUtf8("Reg 34 ："));
  EXPECT_EQ(h.find("registerLabel34"), nullptr);
  EXPECT_EQ(captionsEndingInAFullWidthColon(content), 12 + 34 + 3);

  EXPECT_EQ(h.editor->titleBar()->title(), QStringLiteral("Register Config ICN1065S"));
  EXPECT_EQ(h.editor->windowTitle(), QStringLiteral("WinRegister_ICN1065S"));
  EXPECT_STREQ(h.editor->metaObject()->className(), "WinRegister_ICN1065S");
}

// The ICN2153S codes its slow opening and energy saving as the ICN1065S
// does, from tables of its own: both chips' editors run the same cases.
struct SameCodes {
  uint16_t icType;
  const char* className;
};
constexpr SameCodes kSameCodes[] = {{kICN1065S, kClass}, {277, "WinRegister_ICN2153S"}};

// Slow opening: index bits 1, 0, 2 go to word 18 bits 7, 6, 5. Each item
// stores its code and keeps the voltage inflection bits 2-3 and the other
// bits, and each code loads as its item.
TEST(ICN1065SEditor, SlowOpeningIsTheIndexWithItsBitsRotated) {
  // Bits 7-5 of word 18 as part of the word, item "1" to "8".
  const uint32_t codes[8] = {0x00, 0x40, 0x80, 0xC0, 0x20, 0x60, 0xA0, 0xE0};
  for (const SameCodes& chip : kSameCodes)
    for (int index = 0; index < 8; ++index) {
      SCOPED_TRACE(testing::Message() << chip.className << " " << index);
      EditorHarness h(chip.icType, Tables::Zero);
      h.service.dispParam()->tbl_DriverRegGreen[18] = 0x5A1F;  // bits 7-5 clear: item "1"
      ASSERT_NE(h.open(chip.className), nullptr);
      EXPECT_EQ(h.value("cbbSlowOpening_Green"), std::optional<double>(0));
      h.set("cbbSlowOpening_Green", index);
      h.switchPage();
      EXPECT_EQ(h.working(G, 18), 0x5A1Fu | codes[index]);

      EditorHarness loaded(chip.icType, Tables::Zero);
      loaded.service.dispParam()->tbl_DriverRegBlue[18] =
          static_cast<int32_t>(0x0C0Cu | codes[index]);
      ASSERT_NE(loaded.open(chip.className), nullptr);
      EXPECT_EQ(loaded.value("cbbSlowOpening_Blue"), std::optional<double>(index));
      EXPECT_EQ(loaded.value("cbbVoltageInflection_Blue"), std::optional<double>(3));
    }
}

// Energy saving is a single list shared by the colours (w13.2, w13.4,
// w24.7), loaded from red. Just the two known patterns come back as
// themselves; every other one, bit 7 regardless, shows "Effect First", whose
// pattern the following store then puts into all three tables.
TEST(ICN1065SEditor, EnergySavingIsAPatternOverTwoWords) {
  struct Load {
    uint32_t red13, red24, green13, green24;
    int index;
  };
  const Load loads[] = {
      {0x0014, 0x0000, 0x0000, 0x0000, 1},  // bits 2 and 4: Performance First
      {0x0014, 0x0080, 0x0000, 0x0000, 2},  // and bit 7: Low Power First
      {0x0004, 0x0080, 0x0014, 0x0080, 0},  // bit 2 alone, whatever green holds
      {0x0010, 0x0080, 0x0014, 0x0080, 0},  // bit 4 alone
      {0x0000, 0x0080, 0x0014, 0x0000, 0},  // bit 7 alone
      {0xFFEB, 0xFF7F, 0x0014, 0x0080, 0},  // every other bit set
  };
  for (const SameCodes& chip : kSameCodes)
    for (const Load& l : loads) {
      SCOPED_TRACE(testing::Message()
                   << chip.className << " " << std::hex << l.red13 << " " << l.red24);
      EditorHarness h(chip.icType, Tables::Zero);
      StructDispParam& d = *h.service.dispParam();
      d.tbl_DriverRegRed[13] = static_cast<int32_t>(l.red13);
      d.tbl_DriverRegRed[24] = static_cast<int32_t>(l.red24);
      d.tbl_DriverRegGreen[13] = static_cast<int32_t>(l.green13);
      d.tbl_DriverRegGreen[24] = static_cast<int32_t>(l.green24);
      ASSERT_NE(h.open(chip.className), nullptr);
      EXPECT_EQ(h.value("cbbEnergySavingMode"), std::optional<double>(l.index));
      h.switchPage();
      const uint32_t bits13 = l.index == 0 ? 0x0000 : 0x0014;
      const uint32_t bit24 = l.index == 2 ? 0x0080 : 0x0000;
      for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(h.working(c, 13) & 0x0014u, bits13) << c;
        EXPECT_EQ(h.working(c, 24) & 0x0080u, bit24) << c;
      }
      // Red's other bits stay.
      EXPECT_EQ(h.working(R, 13) & ~0x0014u, l.red13 & ~0x0014u);
      EXPECT_EQ(h.working(R, 24) & ~0x0080u, l.red24 & ~0x0080u);
    }

  // Each item stores its pattern in all three tables.
  const uint32_t stored[3][2] = {{0x0000, 0x0000}, {0x0014, 0x0000}, {0x0014, 0x0080}};
  for (const SameCodes& chip : kSameCodes)
    for (int index = 0; index < 3; ++index) {
      SCOPED_TRACE(testing::Message() << chip.className << " " << index);
      EditorHarness h(chip.icType);
      ASSERT_NE(h.open(chip.className), nullptr);
      h.set("cbbEnergySavingMode", index);
      h.switchPage();
      for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(h.working(c, 13), (patternWord(c, 13) & 0xFFEBu) | stored[index][0]) << c;
        EXPECT_EQ(h.working(c, 24) & 0x0080u, stored[index][1]) << c;
      }
    }

  // A later load that finds no listed pattern shows "Effect First" too,
  // whatever the box showed before.
  for (const SameCodes& chip : kSameCodes) {
    SCOPED_TRACE(chip.className);
    EditorHarness h(chip.icType, Tables::Zero);
    ASSERT_NE(h.open(chip.className), nullptr);
    h.set("cbbEnergySavingMode", 2);
    h.switchPage();
    h.setEditText(13, "Red", QStringLiteral("0x0004"));
    h.switchPage();
    EXPECT_EQ(h.value("cbbEnergySavingMode"), std::optional<double>(0));
  }
}

// Each item of the energy-saving list carries its own text as tool tip; the
// box itself carries the first item's, given once when the widgets are set
// up: neither the item the record loads nor a later choice changes it.
TEST(ICN1065SEditor, EnergySavingToolTips) {
  EditorHarness h(kICN1065S, Tables::Zero);
  h.service.dispParam()->tbl_DriverRegRed[13] = 0x0014;
  h.service.dispParam()->tbl_DriverRegRed[24] = 0x0080;
  ASSERT_NE(h.open(kClass), nullptr);
  auto* box = h.find<QComboBox>("cbbEnergySavingMode");
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->count(), 3);
  const char* texts[3] = {"Effect First", "Performance First", "Low Power First"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(box->itemText(i), QLatin1String(texts[i]));
    EXPECT_EQ(box->itemData(i, Qt::ToolTipRole).toString(), QLatin1String(texts[i]));
  }
  EXPECT_EQ(box->currentIndex(), 2);
  EXPECT_EQ(box->toolTip(), QStringLiteral("Effect First"));
  h.set("cbbEnergySavingMode", 1);
  h.switchPage();
  h.switchPage();
  EXPECT_EQ(box->currentIndex(), 1);
  EXPECT_EQ(box->toolTip(), QStringLiteral("Effect First"));
}

// Fields split over two words:
//   first scan  value 0-2 -> w16.5-7, value 3-4 -> w15.4-5
//   colour cast value 0-2 -> w24.1-3, value 3-4 -> w9.4-5
// Storing one rewrites exactly those bits.
TEST(ICN1065SEditor, TheCompensationsAreSplitOverTwoWords) {
  EditorHarness h(kICN1065S, Tables::Zero);
  StructDispParam& d = *h.service.dispParam();
  // Red colour cast 31: w24.1-3 and w9.4-5 set, next to set bits that belong
  // to other fields (w24.0, the slow-opening switch w24.4).
  d.tbl_DriverRegRed[24] = 0xA57F;
  d.tbl_DriverRegRed[9] = 0x5A7F;
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.value("sbLowGrayColorCastCompensation_Red"), std::optional<double>(31));
  h.set("sbLowGrayColorCastCompensation_Red", 0);
  h.set("sbFirstScanDimCompensation_Green", 10);
  h.switchPage();
  EXPECT_EQ(h.working(R, 24), 0xA571u);
  EXPECT_EQ(h.working(R, 9), 0x5A4Fu);
  EXPECT_EQ(h.working(G, 16), 0x0040u);
  EXPECT_EQ(h.working(G, 15), 0x0010u);
}

// The gain byte of word 17: 0-63 as 0x40-0x7F and 64-127 as 0xC0-0xFF, bit
// 6 always written; a byte with bit 6 clear shows as 64. The text is
// (v + 64) x 0.793 below 64 and v x 1.59 from 64 on, in double and then in
// single precision, one decimal: where the double would round the other way
// (65, 85, 105) the text is the single-precision one.
TEST(ICN1065SGain, BytesAndTexts) {
  const register_gains::GainCodec& gain = register_gains::icn1065s();
  EXPECT_EQ(gain.word, 17);
  EXPECT_EQ(gain.minimum, 0);
  EXPECT_EQ(gain.maximum, 127);
  const struct {
    int value;
    uint32_t byte;
    const char* text;
  } positions[] = {
      {0, 0x40, "50.8"},    {1, 0x41, "51.5"},    {31, 0x5F, "75.3"},   {63, 0x7F, "100.7"},
      {64, 0xC0, "101.8"},  {65, 0xC1, "103.3"},  {80, 0xD0, "127.2"},  {85, 0xD5, "135.1"},
      {100, 0xE4, "159.0"}, {105, 0xE9, "166.9"}, {127, 0xFF, "201.9"},
  };
  for (const auto& p : positions) {
    SCOPED_TRACE(p.value);
    EXPECT_EQ(gain.text(p.value), QLatin1String(p.text));
    EXPECT_EQ(gain.encode(0xFFFF5A00u, p.value), 0x5A00u | p.byte);
    EXPECT_EQ(gain.decode(0x1200u | p.byte), p.value);
  }
  for (const uint32_t uncoded : {0x00u, 0x3Fu, 0x80u, 0xBFu})
    EXPECT_EQ(gain.decode(0xC300u | uncoded), 64) << uncoded;
  EXPECT_EQ(&register_gains::icn2153s(), &gain);
}

// In the editor: a moved slider writes its byte with bit 6 set and its
// text; a byte with bit 6 clear shows 64 and keeps every bit while its
// slider stays where the load put it.
TEST(ICN1065SEditor, TheGainIsTheLowByteOfWordSeventeen) {
  EditorHarness h(kICN1065S, Tables::Zero);
  StructDispParam& d = *h.service.dispParam();
  d.tbl_DriverRegRed[17] = 0x1285;    // bit 6 clear
  d.tbl_DriverRegGreen[17] = 0x3400;  // bit 6 clear
  d.tbl_DriverRegBlue[17] = 0x567F;   // 63
  ASSERT_NE(h.open(kClass), nullptr);
  EXPECT_EQ(h.value("gainSlider_Red"), std::optional<double>(64));
  EXPECT_EQ(h.find<QLabel>("gainValue_Red")->text(), QStringLiteral("101.8"));
  EXPECT_EQ(h.find<QLabel>("gainValue_Blue")->text(), QStringLiteral("100.7"));
  h.set("gainSlider_Green", 65);
  EXPECT_EQ(h.find<QLabel>("gainValue_Green")->text(), QStringLiteral("103.3"));
  h.set("gainSlider_Blue", 64);
  h.switchPage();
  EXPECT_EQ(h.working(R, 17), 0x1285u);
  EXPECT_EQ(h.working(G, 17), 0x34C1u);
  EXPECT_EQ(h.working(B, 17), 0x56C0u);
}

// The Default question is titled "Question"; Default sets the widgets only,
// and the gain texts follow the sliders to 63.
TEST(ICN1065SEditor, DefaultAsksAQuestion) {
  EditorHarness h(kICN1065S);
  ASSERT_NE(h.open(kClass), nullptr);
  h.defaults(false);
  ASSERT_EQ(h.messages.shown.size(), 1u);
  EXPECT_EQ(h.messages.shown[0].title, QStringLiteral("Question"));
  EXPECT_EQ(h.messages.shown[0].parent, h.editor.get());
  EXPECT_EQ(h.value("sbGhostEliminationLevel_Red"), std::optional<double>(21));
  h.defaults(true);
  EXPECT_EQ(h.value("sbGhostEliminationLevel_Red"), std::optional<double>(28));
  EXPECT_EQ(h.value("cbbVoltageInflection_Blue"), std::optional<double>(2));
  for (const char* label : {"gainValue_Red", "gainValue_Green", "gainValue_Blue"})
    EXPECT_EQ(h.find<QLabel>(label)->text(), QStringLiteral("100.7")) << label;
  for (int c = 0; c < 3; ++c)
    for (int n = 0; n < 64; ++n) EXPECT_EQ(h.record(c, n), patternWord(c, n));
}

// paramChanged tells the page after each commit it must see: once after
// Apply's commit, once after every Send past its commit (the failed write
// too, after its box), and never for a refused commit, Default or a switch.
TEST(ICN1065SEditor, ParamChangedAfterEveryCommit) {
  EditorHarness h(kICN1065S);
  ASSERT_NE(h.open(kClass), nullptr);
  QSignalSpy spy(h.editor.get(), &RegisterEditor::paramChanged);
  // The signal comes after the box has been answered.
  h.messages.onShown = [&spy](const ShownMessage&) { EXPECT_EQ(spy.count(), 0); };

  h.defaults(true);
  h.switchPage();
  h.switchPage();
  EXPECT_EQ(spy.count(), 0);
  h.messages.shown.clear();

  h.send();
  ASSERT_EQ(h.messages.shown.size(), 1u);
  EXPECT_EQ(h.messages.shown[0].text, QStringLiteral("Parameters sent successfully!"));
  EXPECT_EQ(spy.count(), 1);

  h.ops.answer = 5;
  spy.clear();
  h.send();
  ASSERT_EQ(h.messages.shown.size(), 2u);
  EXPECT_TRUE(h.messages.shown[1].text.startsWith(QStringLiteral("Parameters sending failed!")));
  EXPECT_EQ(spy.count(), 1);

  // An empty edit in the last register row refuses the commit: no word is
  // committed, nothing is written, nothing emitted.
  spy.clear();
  h.messages.onShown = nullptr;
  h.switchPage();
  h.setEditText(5, "Red", QStringLiteral("0x1234"));
  h.setEditText(33, "Blue", QString());
  const uint32_t before = h.record(R, 5);
  h.ops.takeCalls();
  h.send();
  h.apply();
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(h.record(R, 5), before);
  EXPECT_TRUE(h.ops.takeCalls().empty());
  ASSERT_EQ(h.messages.shown.size(), 4u);
  EXPECT_EQ(h.messages.shown[3].text, QStringLiteral("The value of register cannot be empty!"));

  h.setEditText(33, "Blue", QStringLiteral("0x0033"));
  h.apply();
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(h.editor->result(), int(QDialog::Accepted));
  EXPECT_EQ(h.record(R, 5), 0x1234u);
  EXPECT_EQ(h.record(B, 33), 0x0033u);
}

}  // namespace
}  // namespace editor_test
