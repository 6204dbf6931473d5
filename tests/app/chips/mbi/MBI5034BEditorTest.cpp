// The MBI5034B register editor: the gain texts with their two decimals,
// word 0's field map and defaults, the two check boxes read from red and
// written into all three colours, the bits no widget owns, and the form.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/widgets/DialogTitleBar.h"
#include "chips/mbi/MBI5034BGain.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr const char* kClass = "WinRegister_MBI5034B";
constexpr uint16_t kMBI5034B = 516;
constexpr int R = 0, G = 1, B = 2;

// ------------------------------------------------------------------ gain ---

// Below 32 (3v + 32) / 256, from 32 on (3v - 63) / 65, as per cents with
// two decimals. 8 and 24 fall on exact thousandths (21.875, 40.625), where
// a half is rounded up, not to the even digit.
TEST(MBI5034BGain, TextsWithTwoDecimals) {
  const register_gains::GainCodec& gain = register_gains::mbi5034b();
  EXPECT_EQ(gain.word, 0);
  EXPECT_EQ(gain.minimum, 0);
  EXPECT_EQ(gain.maximum, 63);
  const struct {
    int value;
    const char* text;
  } rows[] = {{0, "12.50"},   {1, "13.67"},   {5, "18.36"},  {8, "21.88"},  {16, "31.25"},
              {24, "40.63"},  {31, "48.83"},  {32, "50.77"}, {33, "55.38"}, {43, "101.54"},
              {50, "133.85"}, {62, "189.23"}, {63, "193.85"}};
  for (const auto& row : rows)
    EXPECT_EQ(gain.text(row.value), QLatin1String(row.text)) << row.value;
}

// The six low bits are the slider; the rest of the low half stays.
TEST(MBI5034BGain, SixLowBitsBothWays) {
  const register_gains::GainCodec& gain = register_gains::mbi5034b();
  EXPECT_EQ(gain.decode(0x187C5u), 5);
  EXPECT_EQ(gain.decode(0xFFFFFFC0u), 0);
  EXPECT_EQ(gain.encode(0xFFFFFFFFu, 43), 0xFFEBu);
  EXPECT_EQ(gain.encode(0x00000000u, 63), 0x003Fu);
}

// ------------------------------------------------------------- field map ---

// Pattern words 0, low halves, and what they show:
//   red   0x1111: speed 0, short-circuit 1, leakage 0, bit 8, gain 17;
//                 bits 7 and 6 clear, so both boxes unchecked
//   green 0x2222: speed 0, short-circuit 2, leakage 0, bit 9, gain 34
//   blue  0x3333: speed 0, short-circuit 3, leakage 0, bits 8-9, gain 51
// Every store rewrites word 0 of each colour, so bits 16-31 go; words 1-63
// keep every bit.
const FieldMapCase kFieldMapCases[] = {
    {.name = "MBI5034B_Fields",
     .className = kClass,
     .icType = kMBI5034B,
     .tables = Tables::Patterned,
     .sets = {{"cbbSpeedSwitch_Red", 1},
              {"cbbShortCircuitDetection_Green", 0},
              {"cbbLeakageDetection_Blue", 3},
              {"cb_0_PowerMode", 1},
              {"gainSlider_Green", 63}},
     // Red: bit 15, short-circuit 01, bit 8 kept, bit 7 from the shared box,
     // gain 17. Green: bit 9 kept, bit 7, gain 63. Blue: short-circuit 11,
     // leakage 11, bits 8-9 kept, bit 7, gain 51.
     .words = {{R, 0, 0x9191}, {G, 0, 0x02BF}, {B, 0, 0x3FB3}}},
    // Default over zero words: short-circuit 3 and leakage 3 (0x3C00), the
    // thermal box (0x40), gain 43 (0x2B).
    {.name = "MBI5034B_Defaults",
     .className = kClass,
     .icType = kMBI5034B,
     .tables = Tables::Zero,
     .sets = {},
     .words = {{R, 0, 0x3C6B}, {G, 0, 0x3C6B}, {B, 0, 0x3C6B}},
     .pressDefault = true},
    // Default over the pattern words: 0x3C6B beside each colour's own bits
    // 8, 9 and 14 (red bit 8, green bit 9, blue bits 8 and 9).
    {.name = "MBI5034B_DefaultsKeepTheBitsOfNoWidget",
     .className = kClass,
     .icType = kMBI5034B,
     .tables = Tables::Patterned,
     .sets = {},
     .words = {{R, 0, 0x3D6B}, {G, 0, 0x3E6B}, {B, 0, 0x3F6B}},
     .pressDefault = true},
};

INSTANTIATE_TEST_SUITE_P(MBI5034B, EditorFieldMap, ::testing::ValuesIn(kFieldMapCases),
                         fieldMapName);

// ------------------------------------------------------------------ GUI ---

// Zero tables with each colour's word 0 set, then the editor opened.
struct Opened : OpenedEditor {
  Opened(uint32_t red, uint32_t green, uint32_t blue)
      : OpenedEditor(kMBI5034B, kClass, {{0, 0, red}, {1, 0, green}, {2, 0, blue}}) {}
};

// One word in all three colours: what every field shows, and that a store
// from the normal page gives it back with bits 16-31 cleared.
TEST(MBI5034BEditor, AWordLoadsEveryFieldAndStoresBackUnchanged) {
  const struct {
    uint32_t word;
    const char* speed;
    const char* shortCircuit;
    const char* leakage;
    bool power;
    bool thermal;
    const char* gain;
    uint32_t stored;
    const char* shown;
  } cases[] = {
      {0x187C5, "Low Speed", "2.5", "0.4", true, true, "18.36", 0x87C5, "0x87C5"},
      {0xFFFFFFFF, "Low Speed", "4.5", "0.6", true, true, "193.85", 0xFFFF, "0xFFFF"},
      {0x80000000, "High Speed", "2.5", "0.3", false, false, "12.50", 0x0000, "0x0000"},
      {0x6B2B, "High Speed", "4.0", "0.5", false, false, "101.54", 0x6B2B, "0x6B2B"},
  };
  for (const auto& c : cases) {
    Opened opened(c.word, c.word, c.word);
    ASSERT_NE(opened.editor, nullptr);
    for (const char* colour : {"Red", "Green", "Blue"}) {
      const QString suffix = QLatin1String(colour);
      EXPECT_EQ(
          opened.harness.find<QComboBox>(QStringLiteral("cbbSpeedSwitch_") + suffix)->currentText(),
          QLatin1String(c.speed))
          << std::hex << c.word;
      EXPECT_EQ(
          opened.harness.find<QComboBox>(QStringLiteral("cbbShortCircuitDetection_") + suffix)
              ->currentText(),
          QLatin1String(c.shortCircuit))
          << std::hex << c.word;
      EXPECT_EQ(opened.harness.find<QComboBox>(QStringLiteral("cbbLeakageDetection_") + suffix)
                    ->currentText(),
                QLatin1String(c.leakage))
          << std::hex << c.word;
      EXPECT_EQ(opened.label(("gainValue_" + std::string(colour)).c_str()), QLatin1String(c.gain));
    }
    EXPECT_EQ(opened.check("cb_0_PowerMode")->isChecked(), c.power) << std::hex << c.word;
    EXPECT_EQ(opened.check("cb_ThermalProtectionMode")->isChecked(), c.thermal)
        << std::hex << c.word;
    opened.harness.switchPage();
    for (int colour = 0; colour < 3; ++colour)
      EXPECT_EQ(opened.harness.working(colour, 0), c.stored) << std::hex << c.word;
    for (const char* colour : {"Red", "Green", "Blue"})
      EXPECT_EQ(opened.harness.editText(0, colour), QLatin1String(c.shown));
  }
}

// The two boxes show red's bits 7 and 6 whatever green and blue hold, and
// a store writes their state into all three words.
TEST(MBI5034BEditor, TheTwoBoxesComeFromRedAndGoIntoAllThree) {
  const struct {
    uint32_t red, green, blue;
    bool power, thermal;
    uint32_t storedRed, storedGreen, storedBlue;
  } cases[] = {
      {0x0080, 0x0000, 0x0000, true, false, 0x0080, 0x0080, 0x0080},
      {0x0000, 0x00C0, 0x0040, false, false, 0x0000, 0x0000, 0x0000},
      {0x0040, 0x0080, 0x0000, false, true, 0x0040, 0x0040, 0x0040},
      {0x00C5, 0x0001, 0x0002, true, true, 0x00C5, 0x00C1, 0x00C2},
  };
  for (const auto& c : cases) {
    Opened opened(c.red, c.green, c.blue);
    ASSERT_NE(opened.editor, nullptr);
    EXPECT_EQ(opened.check("cb_0_PowerMode")->isChecked(), c.power) << std::hex << c.red;
    EXPECT_EQ(opened.check("cb_ThermalProtectionMode")->isChecked(), c.thermal)
        << std::hex << c.red;
    opened.harness.switchPage();
    EXPECT_EQ(opened.harness.working(R, 0), c.storedRed) << std::hex << c.red;
    EXPECT_EQ(opened.harness.working(G, 0), c.storedGreen) << std::hex << c.green;
    EXPECT_EQ(opened.harness.working(B, 0), c.storedBlue) << std::hex << c.blue;
  }
}

// Bits 8, 9 and 14 belong to no widget: any number of stores keep them,
// and only the advanced page changes them.
TEST(MBI5034BEditor, BitsOfNoWidgetChangeOnlyOnTheAdvancedPage) {
  Opened opened(0x4300, 0x0100, 0x4200);
  ASSERT_NE(opened.editor, nullptr);
  opened.combo("cbbSpeedSwitch_Red")->setCurrentIndex(1);
  for (int trip = 0; trip < 3; ++trip) {
    opened.harness.switchPage();
    opened.harness.switchPage();
  }
  opened.harness.switchPage();
  EXPECT_EQ(opened.harness.editText(0, "Red"), QLatin1String("0xC300"));
  EXPECT_EQ(opened.harness.editText(0, "Green"), QLatin1String("0x0100"));
  EXPECT_EQ(opened.harness.editText(0, "Blue"), QLatin1String("0x4200"));
  opened.harness.setEditText(0, "Green", QStringLiteral("0x4000"));
  opened.harness.switchPage();
  opened.harness.apply();
  EXPECT_EQ(opened.harness.record(R, 0), 0xC300u);
  EXPECT_EQ(opened.harness.record(G, 0), 0x4000u);
  EXPECT_EQ(opened.harness.record(B, 0), 0x4200u);
}

// Default asks under "Question"; on a word of all ones it keeps bits 8, 9 and
// 14 and Apply commits 0x7F6B in every colour. Answered No it changes no
// widget.
TEST(MBI5034BEditor, DefaultOnAFullWordKeepsTheBitsOfNoWidget) {
  Opened opened(0xFFFF, 0xFFFF, 0xFFFF);
  ASSERT_NE(opened.editor, nullptr);
  opened.harness.defaults(false);
  ASSERT_EQ(opened.harness.messages.shown.size(), 1u);
  EXPECT_EQ(opened.harness.messages.shown[0].title, QLatin1String("Question"));
  EXPECT_EQ(opened.combo("cbbSpeedSwitch_Blue")->currentIndex(), 1);
  EXPECT_TRUE(opened.check("cb_0_PowerMode")->isChecked());
  opened.harness.defaults(true);
  EXPECT_EQ(opened.combo("cbbShortCircuitDetection_Red")->currentText(), QLatin1String("4.5"));
  EXPECT_EQ(opened.combo("cbbLeakageDetection_Green")->currentText(), QLatin1String("0.6"));
  EXPECT_EQ(opened.combo("cbbSpeedSwitch_Blue")->currentText(), QLatin1String("High Speed"));
  EXPECT_FALSE(opened.check("cb_0_PowerMode")->isChecked());
  EXPECT_TRUE(opened.check("cb_ThermalProtectionMode")->isChecked());
  EXPECT_EQ(opened.label("gainValue_Red"), QLatin1String("101.54"));
  opened.harness.apply();
  for (int colour = 0; colour < 3; ++colour)
    EXPECT_EQ(opened.harness.record(colour, 0), 0x7F6Bu) << colour;
}

// The form: size, names, one register row, the two-blank label, the
// narrow boxes in the red column, the speed items translated once in the
// class context and the numeric items as written.
TEST(MBI5034BEditor, FormHasFiveRowsAndOneRegisterRow) {
  std::optional<Opened> opened;
  {
    MarkingLanguage language("WinRegister_MBI5034B");
    opened.emplace(0, 0, 0);
  }
  ASSERT_NE(opened->editor, nullptr);
  EXPECT_EQ(opened->editor->windowTitle(), QLatin1String("WinRegister_MBI5034B"));
  EXPECT_EQ(opened->editor->titleBar()->title(),
            QLatin1String("[WinRegister_MBI5034B] Register Config MBI5034B"));
  // The advanced page, built at the first switch to it.
  opened->harness.switchPage();
  QWidget* registers = opened->harness.find("registerPage");
  ASSERT_NE(registers, nullptr);
  for (const char* colour : {"Red", "Green", "Blue"})
    EXPECT_NE(
        registers->findChild<QLineEdit*>(QStringLiteral("txtRegister_0_") + QLatin1String(colour)),
        nullptr);
  EXPECT_EQ(registers->findChild<QLineEdit*>(QStringLiteral("txtRegister_1_Red")), nullptr);
  EXPECT_EQ(opened->label("registerLabel0"), QString::fromUtf8("Reg 1 \xEF\xBC\x9A"));
  QWidget* blank = opened->harness.find("commonHeaderBlank");
  ASSERT_NE(blank, nullptr);
  EXPECT_GE(blank->minimumWidth(), 220);

  const struct {
    const char* row;
    const char* text;
  } rows[] = {{"commonItem_0", "Threshold Of Leakage Detection \xEF\xBC\x9A"},
              {"commonItem_1", "Short-Circuit Detection(V) \xEF\xBC\x9A"},
              {"commonItem_2", "Speed Switch \xEF\xBC\x9A"},
              {"commonItem_3", "0-Power Mode  \xEF\xBC\x9A"},
              {"commonItem_4", "Thermal Protection Mode \xEF\xBC\x9A"}};
  for (int n = 0; n < 5; ++n) {
    const QString label = QStringLiteral("labelCommon%1").arg(n);
    EXPECT_EQ(opened->harness.find<QLabel>(label)->text(), QString::fromUtf8(rows[n].text));
    EXPECT_EQ(opened->harness.find(label)->parentWidget(), opened->harness.find(rows[n].row));
  }
  for (const char* box : {"cb_0_PowerMode", "cb_ThermalProtectionMode"}) {
    EXPECT_EQ(opened->check(box)->text(), QLatin1String("Open")) << box;
    EXPECT_EQ(opened->check(box)->maximumWidth(), 105) << box;
  }
  EXPECT_EQ(opened->check("cb_0_PowerMode")->parentWidget(), opened->harness.find("redItem_3"));
  EXPECT_EQ(opened->check("cb_ThermalProtectionMode")->parentWidget(),
            opened->harness.find("redItem_4"));
  EXPECT_EQ(opened->harness.find("greenItem_3")->findChildren<QWidget*>().size(), 0);

  QComboBox* speed = opened->combo("cbbSpeedSwitch_Green");
  ASSERT_EQ(speed->count(), 2);
  EXPECT_EQ(speed->itemText(0), QLatin1String("[WinRegister_MBI5034B] High Speed"));
  EXPECT_EQ(speed->itemText(1), QLatin1String("[WinRegister_MBI5034B] Low Speed"));
  QComboBox* leakage = opened->combo("cbbLeakageDetection_Red");
  ASSERT_EQ(leakage->count(), 4);
  EXPECT_EQ(leakage->itemText(3), QLatin1String("0.6"));
  EXPECT_EQ(opened->combo("cbbShortCircuitDetection_Blue")->itemText(1), QLatin1String("3.0"));
  // Each box has a list of its own.
  EXPECT_NE(speed->model(), opened->combo("cbbSpeedSwitch_Red")->model());
}

}  // namespace
}  // namespace editor_test
