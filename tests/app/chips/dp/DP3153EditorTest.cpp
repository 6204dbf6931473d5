// The DP3153 register editor: its rows of the field map, worked out by hand
// from the chip's register map, its defaults, the coefficient code table,
// the gamma split code and the gain through the widgets, the current-output
// follower, and the energy-saving switch and list that red holds for all
// three colours.
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLayout>

#include "app/widgets/DialogTitleBar.h"
#include "chips/dp/DpChips.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kDP3153 = 1220;

// Pattern words 3-12 and 14, low halves:
//   red   0x171A 0x191D 0x1B20 0x1D23 0x1F26 0x2129 0x232C 0x252F 0x2732 0x2935 0x2D3B
//   green 0x282B 0x2A2E 0x2C31 0x2E34 0x3037 0x323A 0x343D 0x3640 0x3843 0x3A46 0x3E4C
//   blue  0x393C 0x3B3F 0x3D42 0x3F45 0x4148 0x434B 0x454E 0x4751 0x4954 0x4B57 0x4F5D
// A store writes words 3-12 and 14 and clears their bits 16-31; word 6
// holds only the gain, whose bits stay unless its slider moved.
// Words 0-2, 13 and 15-63 keep the pattern whole.
//
// Red: every field set to a value it did not load.
//   word 3: moment 15 << 4 | time 0, bits 8-15 kept                    = 0x17F0
//   word 4: 0.7 is code 9 in bits 3-7; bits 0-2 (5) and 8-15 kept      = 0x194D
//   word 5: level 13 = one eighth (0x08) and 5 (0xD0)                  = 0x1BD8
//   word 6: gain 47 is segment 1, step 40: 0x40 | 0x28                 = 0x1D68
//   word 7: optimisation 1 level 17 in bits 0-4, bits 5-15 kept        = 0x1F31
//   word 8: enhancement 0, spots 3 (0x06), coupling 0, ghost on (0x10),
//           enhance mode on (0x40); bits 5 and 7-15 kept (0x2120)      = 0x2176
//   word 9: ghost level 31, voltage 0; bits 6-15 kept                  = 0x231F
//   word 10: "Low Power First" is code 3 in bits 4-5                   = 0x253F
//   word 11: coupling level 9                                          = 0x2729
//   word 12: optimisation 2 level 4, its switch off                    = 0x2904
//   word 14: optimisation 1 on sets bit 7                              = 0x2DBB
// Green: nothing set; what it loaded comes back, but in the one form the
// store writes: coefficient code 5 loads as 0.5 and stores 6 (0x2A36), the
// gamma byte 0x31 with bit 3 clear loads as 3 and stores 0xB0 (0x2CB0), and
// word 10 takes red's energy-saving code 3 (0x3670).
// Blue: a few fields.
//   word 4: 1.9 is code 27 (0xD8), bits 0-2 (7) kept                   = 0x3BDF
//   word 5: byte 0x42 loads as 4 and stores 0xC0                       = 0x3DC0
//   word 9: ghost level 0, voltage 1                                   = 0x4560
//   word 10: red's code 3                                              = 0x4771
//   word 12: optimisation 2 switch on                                  = 0x4B77
// Blue's gain byte 0x45 (segment 1, step 5) lies outside every segment; no
// slider moved it, so it stays.
const FieldMapCase kEveryFieldOfRed = {
    .name = "EveryFieldOfRedSomeOfBlue",
    .className = "WinRegister_DP3153",
    .icType = kDP3153,
    .tables = Tables::Patterned,
    .sets = {{"cbbVoltageInflection_Red", 0},
             {"cbbLowGrayscaleSpots_Red", 3},
             {"sbGammaSmoothingLevel_Red", 13},
             {"cbGostEliminationLevel_Red", 1},
             {"sbGostEliminationLevel_Red", 31},
             {"sbGostEliminationMoment_Red", 15},
             {"sbGostEliminationTime_Red", 0},
             {"cbLowGrayscalEnhancement_Red", 0},
             {"cbCouplingOptimizationEnable_Red", 0},
             {"cbCouplingOptimizationEnhancement_Red", 1},
             {"sbCouplingLevel_Red", 9},
             {"sbCouplingCoefficient_Red", 0.7},
             {"cbCouplingOptimization_1_Red", 1},
             {"sbCouplingOptimization_1_Red", 17},
             {"cbCouplingOptimization_2_Red", 0},
             {"sbCouplingOptimization_2_Red", 4},
             {"cbbEnergySavingMode", 2},
             {"gainSlider_Red", 47},
             {"cbbVoltageInflection_Blue", 1},
             {"sbCouplingCoefficient_Blue", 1.9},
             {"sbGostEliminationLevel_Blue", 0},
             {"cbCouplingOptimization_2_Blue", 1}},
    .words = {{1, 6, 0x2E34},  {2, 6, 0x3F45},  {0, 3, 0x17F0},  {0, 4, 0x194D},  {0, 5, 0x1BD8},
              {0, 6, 0x1D68},  {0, 7, 0x1F31},  {0, 8, 0x2176},  {0, 9, 0x231F},  {0, 10, 0x253F},
              {0, 11, 0x2729}, {0, 12, 0x2904}, {0, 14, 0x2DBB},

              {1, 3, 0x282B},  {1, 4, 0x2A36},  {1, 5, 0x2CB0},  {1, 7, 0x3037},  {1, 8, 0x323A},
              {1, 9, 0x343D},  {1, 10, 0x3670}, {1, 11, 0x3843}, {1, 12, 0x3A46}, {1, 14, 0x3E4C},

              {2, 3, 0x393C},  {2, 4, 0x3BDF},  {2, 5, 0x3DC0},  {2, 7, 0x4148},  {2, 8, 0x434B},
              {2, 9, 0x4560},  {2, 10, 0x4771}, {2, 11, 0x4954}, {2, 12, 0x4B77}, {2, 14, 0x4F5D}},
};

// Red's word 10 holds code 2, so the switch loads on; switched off, bits 4-5
// of word 10 go to 0 in all three colours. Everything else comes back as in
// the green of the row above: coefficient codes 3, 5 and 7 store 6, gamma
// bytes 0x20, 0x31 and 0x42 store 0xA0, 0xB0 and 0xC0.
const FieldMapCase kEnergySavingOff = {
    .name = "EnergySavingSwitchedOff",
    .className = "WinRegister_DP3153",
    .icType = kDP3153,
    .tables = Tables::Patterned,
    .sets = {{"cbEnergySavingEnabled", 0}},
    .words = {{0, 6, 0x1D23},  {1, 6, 0x2E34},  {2, 6, 0x3F45},  {0, 3, 0x171A},  {0, 4, 0x1935},
              {0, 5, 0x1BA0},  {0, 7, 0x1F26},  {0, 8, 0x2129},  {0, 9, 0x232C},  {0, 10, 0x250F},
              {0, 11, 0x2732}, {0, 12, 0x2935}, {0, 14, 0x2D3B},

              {1, 3, 0x282B},  {1, 4, 0x2A36},  {1, 5, 0x2CB0},  {1, 7, 0x3037},  {1, 8, 0x323A},
              {1, 9, 0x343D},  {1, 10, 0x3640}, {1, 11, 0x3843}, {1, 12, 0x3A46}, {1, 14, 0x3E4C},

              {2, 3, 0x393C},  {2, 4, 0x3B37},  {2, 5, 0x3DC0},  {2, 7, 0x4148},  {2, 8, 0x434B},
              {2, 9, 0x454E},  {2, 10, 0x4741}, {2, 11, 0x4954}, {2, 12, 0x4B57}, {2, 14, 0x4F5D}},
};

// Default over zero tables: time 4 (word 3), coefficient 0.6 is code 8
// (0x40), gamma 8 is 0x08 and 16 is 0x09, gain 91 is 0xBF, spots 3, coupling
// and ghost switches on (word 8 0x1E), ghost levels 8, 11, 17 with voltage 1
// (word 9 0x28, 0x2B, 0x31), coupling levels 8, 18, 24, optimisation 1 on
// (word 14 0x80); energy saving off and the rest 0. Low Gray Enhancement is
// left as it loaded, off.
const FieldMapCase kDefaults = {
    .name = "DefaultsOverZeroTables",
    .className = "WinRegister_DP3153",
    .icType = kDP3153,
    .tables = Tables::Zero,
    .sets = {},
    .words = {{0, 3, 0x0004}, {0, 4, 0x0040}, {0, 5, 0x0008},  {0, 6, 0x00BF},
              {0, 8, 0x001E}, {0, 9, 0x0028}, {0, 11, 0x0008}, {0, 14, 0x0080},

              {1, 3, 0x0004}, {1, 4, 0x0040}, {1, 5, 0x0009},  {1, 6, 0x00BF},
              {1, 8, 0x001E}, {1, 9, 0x002B}, {1, 11, 0x0012}, {1, 14, 0x0080},

              {2, 3, 0x0004}, {2, 4, 0x0040}, {2, 5, 0x0009},  {2, 6, 0x00BF},
              {2, 8, 0x001E}, {2, 9, 0x0031}, {2, 11, 0x0018}, {2, 14, 0x0080}},
    .pressDefault = true,
};

INSTANTIATE_TEST_SUITE_P(DP3153, EditorFieldMap,
                         ::testing::Values(kEveryFieldOfRed, kEnergySavingOff, kDefaults),
                         fieldMapName);

TEST(DP3153Editor, CouplingCoefficientCodes) {
  // Tenths 5 to 20 and their codes; anything else is coded as 0.5.
  const std::pair<int, int> table[] = {{5, 6},   {6, 8},   {7, 9},   {8, 11},  {9, 12},  {10, 14},
                                       {11, 15}, {12, 17}, {13, 18}, {14, 20}, {15, 21}, {16, 23},
                                       {17, 24}, {18, 26}, {19, 27}, {20, 29}, {4, 6},   {21, 6},
                                       {0, 6},   {-1, 6},  {100, 6}};
  for (const auto& [tenths, code] : table)
    EXPECT_EQ(WinRegister_DP3153::mapFieldCode(tenths), code) << tenths;
}

TEST(DP3153Editor, CoefficientStepsStoreTheirCodeWorkedInDouble) {
  // Stepped up from 0.5 as a user would: 0.7, 0.9, 1.3, 1.4, 1.8 and 1.9
  // lie just below their decimal in single precision and would truncate to
  // the tenth below.
  const int codes[] = {6, 8, 9, 11, 12, 14, 15, 17, 18, 20, 21, 23, 24, 26, 27, 29};
  EditorHarness h(kDP3153, Tables::Zero);
  ASSERT_NE(h.open("WinRegister_DP3153"), nullptr);
  auto* spin = h.find<QDoubleSpinBox>("sbCouplingCoefficient_Green");
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->decimals(), 1);
  EXPECT_EQ(spin->value(), 0.5);
  for (int i = 0; i < 16; ++i) {
    if (i > 0) spin->stepBy(1);
    h.switchPage();
    EXPECT_EQ((h.working(1, 4) >> 3) & 0x1Fu, static_cast<uint32_t>(codes[i]))
        << "at " << spin->value();
    h.switchPage();
  }
  EXPECT_EQ(spin->value(), 2.0);
}

TEST(DP3153Editor, CoefficientCodesWithoutAnEntryLoadAsTheLowest) {
  // No coefficient has code 7, 30 or 31; code 14 reads 1.0. The rest of
  // word 4 (bits 0-2, 8-15) is left as loaded.
  EditorHarness h(kDP3153, Tables::Zero);
  setWord(h, 4, 0xA53D, 0x00F5, 0x5AFA);  // codes 7, 30, 31
  ASSERT_NE(h.open("WinRegister_DP3153"), nullptr);
  for (const char* spin :
       {"sbCouplingCoefficient_Red", "sbCouplingCoefficient_Green", "sbCouplingCoefficient_Blue"})
    EXPECT_EQ(h.value(spin), std::optional<double>(0.5)) << spin;
  h.set("sbCouplingCoefficient_Blue", 1.0);
  h.switchPage();
  EXPECT_EQ(h.working(0, 4), 0xA535u);
  EXPECT_EQ(h.working(1, 4), 0x0035u);
  EXPECT_EQ(h.working(2, 4), 0x5A72u);
}

TEST(DP3153Editor, GammaLevelsThroughTheWidgets) {
  struct Loaded {
    uint32_t byte;
    int level;
    uint32_t stored;
  };
  // Bit 7 is not read, bits 0-2 count only with bit 3, and a level above 32
  // is held to 32; the store writes each level's one form.
  const Loaded loaded[] = {{0x50, 5, 0xD0},  {0x80, 0, 0x00},  {0x07, 0, 0x00},
                           {0xFF, 32, 0x0B}, {0x99, 17, 0x99}, {0x0A, 24, 0x0A}};
  for (const Loaded& l : loaded) {
    SCOPED_TRACE(::testing::Message() << "byte 0x" << std::hex << l.byte);
    EditorHarness h(kDP3153, Tables::Zero);
    setWord(h, 5, 0xC300 | l.byte, 0x0100 | l.byte, l.byte);
    ASSERT_NE(h.open("WinRegister_DP3153"), nullptr);
    EXPECT_EQ(h.value("sbGammaSmoothingLevel_Red"), std::optional<double>(l.level));
    EXPECT_EQ(h.value("sbGammaSmoothingLevel_Blue"), std::optional<double>(l.level));
    h.switchPage();
    EXPECT_EQ(h.working(0, 5), 0xC300 | l.stored);
    EXPECT_EQ(h.working(1, 5), 0x0100 | l.stored);
    EXPECT_EQ(h.working(2, 5), l.stored);
  }

  const std::pair<int, uint32_t> set[] = {{0, 0x00},  {1, 0x90},  {7, 0xF0},  {8, 0x08},
                                          {13, 0xD8}, {16, 0x09}, {31, 0xFA}, {32, 0x0B}};
  EditorHarness h(kDP3153, Tables::Zero);
  setWord(h, 5, 0x7700, 0, 0);
  ASSERT_NE(h.open("WinRegister_DP3153"), nullptr);
  for (const auto& [level, byte] : set) {
    h.set("sbGammaSmoothingLevel_Red", level);
    h.switchPage();
    EXPECT_EQ(h.working(0, 5), 0x7700 | byte) << level;
    h.switchPage();
    EXPECT_EQ(h.value("sbGammaSmoothingLevel_Red"), std::optional<double>(level));
  }
}

TEST(DP3153Editor, VoltageInflectionMovesOnlyItsColoursCurrentOutput) {
  EditorHarness h(kDP3153, Tables::Zero);
  setWord(h, 9, 0x0020, 0x0000, 0x0000);  // bit 5 in red only
  ASSERT_NE(h.open("WinRegister_DP3153"), nullptr);
  const QStringList currents = {QStringLiteral("0.5 - 18"), QStringLiteral("0.5 - 36")};
  for (const char* follower :
       {"cbbCurrentOutput_Red", "cbbCurrentOutput_Green", "cbbCurrentOutput_Blue"}) {
    EXPECT_EQ(items(h, follower), currents) << follower;
    EXPECT_FALSE(h.find(follower)->isEnabled()) << follower;
  }
  EXPECT_EQ(items(h, "cbbVoltageInflection_Red"),
            QStringList({QStringLiteral("0.18 - 0.28"), QStringLiteral("0.20 - 0.30")}));
  EXPECT_EQ(h.value("cbbCurrentOutput_Red"), std::optional<double>(1));
  EXPECT_EQ(h.value("cbbCurrentOutput_Green"), std::optional<double>(0));
  EXPECT_EQ(h.value("cbbCurrentOutput_Blue"), std::optional<double>(0));

  h.set("cbbVoltageInflection_Green", 1);
  EXPECT_EQ(h.value("cbbCurrentOutput_Red"), std::optional<double>(1));
  EXPECT_EQ(h.value("cbbCurrentOutput_Green"), std::optional<double>(1));
  EXPECT_EQ(h.value("cbbCurrentOutput_Blue"), std::optional<double>(0));
  h.set("cbbVoltageInflection_Red", 0);
  EXPECT_EQ(h.value("cbbCurrentOutput_Red"), std::optional<double>(0));
  EXPECT_EQ(h.value("cbbCurrentOutput_Green"), std::optional<double>(1));

  // The current output is never stored: only the voltage reaches word 9.
  h.set("cbbCurrentOutput_Blue", 1);
  h.switchPage();
  EXPECT_EQ(h.working(0, 9), 0x0000u);
  EXPECT_EQ(h.working(1, 9), 0x0020u);
  EXPECT_EQ(h.working(2, 9), 0x0000u);
  // Nothing else of blue moves but word 4, where the coefficient 0.5 that
  // code 0 loads as is stored as code 6.
  for (int n = 0; n < 64; ++n) EXPECT_EQ(h.working(2, n), n == 4 ? 0x0030u : 0u) << n;
}

TEST(DP3153Editor, EnergySavingSwitchAndListWriteWordTenOfAllThree) {
  const QStringList modes = {QStringLiteral("Effect First"),
                             QStringLiteral("Blackout Energy Saving"),
                             QStringLiteral("Low Power First")};
  const QStringList off = {QStringLiteral("Dynamic Energy Saving")};

  // Red's code 0 decides, whatever green and blue hold.
  EditorHarness h(kDP3153, Tables::Zero);
  setWord(h, 10, 0xC00F, 0x0020, 0x0030);
  ASSERT_NE(h.open("WinRegister_DP3153"), nullptr);
  auto* list = h.find<QComboBox>("cbbEnergySavingMode");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(h.value("cbEnergySavingEnabled"), std::optional<double>(0));
  EXPECT_EQ(items(h, "cbbEnergySavingMode"), off);
  EXPECT_FALSE(list->isEnabled());
  h.switchPage();
  EXPECT_EQ(h.working(0, 10), 0xC00Fu);
  EXPECT_EQ(h.working(1, 10), 0x0000u);
  EXPECT_EQ(h.working(2, 10), 0x0000u);
  h.switchPage();

  // Checking starts at "Effect First", code 1.
  h.set("cbEnergySavingEnabled", 1);
  EXPECT_EQ(items(h, "cbbEnergySavingMode"), modes);
  EXPECT_TRUE(list->isEnabled());
  EXPECT_EQ(list->currentIndex(), 0);
  h.switchPage();
  EXPECT_EQ(h.working(0, 10), 0xC01Fu);
  EXPECT_EQ(h.working(1, 10), 0x0010u);
  EXPECT_EQ(h.working(2, 10), 0x0010u);

  // Back on the normal page the load shows the code again.
  h.switchPage();
  EXPECT_EQ(h.value("cbEnergySavingEnabled"), std::optional<double>(1));
  EXPECT_EQ(list->currentIndex(), 0);
  h.set("cbbEnergySavingMode", 2);
  h.switchPage();
  for (int c = 0; c < 3; ++c) EXPECT_EQ((h.working(c, 10) >> 4) & 3u, 3u) << "colour " << c;
  h.switchPage();
  EXPECT_EQ(list->currentText(), QStringLiteral("Low Power First"));

  // Unchecked again: the one disabled item, and code 0 everywhere.
  h.set("cbEnergySavingEnabled", 0);
  EXPECT_EQ(items(h, "cbbEnergySavingMode"), off);
  EXPECT_FALSE(list->isEnabled());
  h.switchPage();
  for (int c = 0; c < 3; ++c) EXPECT_EQ((h.working(c, 10) >> 4) & 3u, 0u) << "colour " << c;
}

// The energy-saving list is filled anew at every toggle, each time in the
// language of the moment: a toggle after a language change shows the new one.
TEST(DP3153Editor, EnergySavingListTakesTheLanguageOfEachToggle) {
  EditorHarness h(kDP3153, Tables::Zero);
  ASSERT_NE(h.open("WinRegister_DP3153"), nullptr);
  EXPECT_EQ(items(h, "cbbEnergySavingMode"), QStringList{QStringLiteral("Dynamic Energy Saving")});
  MarkingLanguage language("WinRegister_DP3153");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  // Set in code, the items keep their language until the list is filled again.
  EXPECT_EQ(items(h, "cbbEnergySavingMode"), QStringList{QStringLiteral("Dynamic Energy Saving")});
  h.set("cbEnergySavingEnabled", 1);
  const QString mark = QStringLiteral("[WinRegister_DP3153] ");
  EXPECT_EQ(items(h, "cbbEnergySavingMode"),
            (QStringList{mark + "Effect First", mark + "Blackout Energy Saving",
                         mark + "Low Power First"}));
}

TEST(DP3153Editor, DefaultMovesTheFollowersAndSwitchesEnergySavingOff) {
  // Patterned: red word 10 holds code 2 (switch on), word 8 bit 0 is set in
  // red and blue (Low Gray Enhancement on), voltage 1 in red and green.
  EditorHarness h(kDP3153);
  ASSERT_NE(h.open("WinRegister_DP3153"), nullptr);
  ASSERT_EQ(h.value("cbEnergySavingEnabled"), std::optional<double>(1));
  ASSERT_EQ(h.value("cbbCurrentOutput_Blue"), std::optional<double>(0));

  h.defaults(false);
  EXPECT_EQ(h.value("cbEnergySavingEnabled"), std::optional<double>(1));
  EXPECT_EQ(h.value("cbbCurrentOutput_Blue"), std::optional<double>(0));

  h.defaults(true);
  ASSERT_EQ(h.messages.shown.size(), 2u);
  EXPECT_EQ(h.messages.shown[1].title, QStringLiteral("Question"));
  for (const char* follower :
       {"cbbCurrentOutput_Red", "cbbCurrentOutput_Green", "cbbCurrentOutput_Blue"})
    EXPECT_EQ(h.value(follower), std::optional<double>(1)) << follower;
  EXPECT_EQ(h.value("cbEnergySavingEnabled"), std::optional<double>(0));
  EXPECT_EQ(items(h, "cbbEnergySavingMode"), QStringList{QStringLiteral("Dynamic Energy Saving")});
  EXPECT_FALSE(h.find("cbbEnergySavingMode")->isEnabled());
  EXPECT_EQ(h.value("cbLowGrayscalEnhancement_Red"), std::optional<double>(1));
  EXPECT_EQ(h.value("cbLowGrayscalEnhancement_Green"), std::optional<double>(0));
  EXPECT_EQ(h.value("cbLowGrayscalEnhancement_Blue"), std::optional<double>(1));
  EXPECT_EQ(labelText(h, "gainValue_Green"), QStringLiteral("150.00"));
}

TEST(DP3153Editor, GainBytesOutsideTheSegmentsKeepTheirBitsUntilMoved) {
  // Red 0x10: segment 0, step 16, below its segment (slider 0). Green 0x40:
  // segment 1, step 0 (slider 7). Blue 0x68: segment 1, step 40 (slider 47).
  EditorHarness h(kDP3153, Tables::Zero);
  setWord(h, 6, 0x12340010, 0x5640, 0x0068);
  ASSERT_NE(h.open("WinRegister_DP3153"), nullptr);
  EXPECT_EQ(h.value("gainSlider_Red"), std::optional<double>(0));
  EXPECT_EQ(h.value("gainSlider_Green"), std::optional<double>(7));
  EXPECT_EQ(h.value("gainSlider_Blue"), std::optional<double>(47));
  // (step + 1) x (segment + 1) x 0.78125 of what the store writes for the
  // slider: 26 x 0.78125, 33 x 0.78125, 41 x 2 x 0.78125.
  EXPECT_EQ(labelText(h, "gainValue_Red"), QStringLiteral("20.31"));
  EXPECT_EQ(labelText(h, "gainValue_Green"), QStringLiteral("25.78"));
  EXPECT_EQ(labelText(h, "gainValue_Blue"), QStringLiteral("64.06"));

  h.switchPage();
  EXPECT_EQ(h.working(0, 6), 0x0010u);
  EXPECT_EQ(h.working(1, 6), 0x5640u);
  EXPECT_EQ(h.working(2, 6), 0x0068u);
  h.switchPage();

  // Moved, a slider writes its own code: 1 is step 26 (0x1A), 8 step 33.
  h.set("gainSlider_Red", 1);
  h.set("gainSlider_Green", 8);
  EXPECT_EQ(labelText(h, "gainValue_Red"), QStringLiteral("21.09"));
  h.switchPage();
  EXPECT_EQ(h.working(0, 6), 0x001Au);
  EXPECT_EQ(h.working(1, 6), 0x5621u);
  EXPECT_EQ(h.working(2, 6), 0x0068u);
}

TEST(DP3153Editor, GainTextOfEverySegmentEdge) {
  const std::pair<int, const char*> cases[] = {
      {0, "20.31"},    {10, "28.13"},  {38, "50.00"},  {39, "51.56"},  {47, "64.06"},
      {70, "100.00"},  {71, "103.13"}, {91, "150.00"}, {92, "153.13"}, {104, "190.63"},
      {107, "200.00"}, {-1, "150.00"}, {108, "150.00"}};
  for (const auto& [value, text] : cases)
    EXPECT_EQ(WinRegister_DP3153::gainText(value), QLatin1String(text)) << value;
}

TEST(DP3153Editor, FormFactsOfTheChip) {
  EditorHarness h(kDP3153);
  ASSERT_NE(h.open("WinRegister_DP3153"), nullptr);
  EXPECT_EQ(h.find<DialogTitleBar>("winTitleBar")->title(),
            QStringLiteral("Register Config DP3153"));
  EXPECT_EQ(h.editor->windowTitle(), QStringLiteral("WinRegister_DP3153"));

  // The current output stands above the voltage inflection it follows.
  QWidget* currentRow = h.find("commonItem_1");
  QWidget* voltageRow = h.find("commonItem_0");
  ASSERT_TRUE(currentRow && voltageRow);
  QLayout* rows = currentRow->parentWidget()->layout();
  EXPECT_EQ(rows->indexOf(currentRow), 0);
  EXPECT_EQ(rows->indexOf(voltageRow), 1);
  EXPECT_EQ(rows->indexOf(h.find("commonItem_14")), 14);
  EXPECT_EQ(labelText(h, "labelCommon0"), QString::fromUtf8("Voltage Inflection（V） ："));
  auto* label = h.find<QLabel>("labelCommon14");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->minimumHeight(), 30);
  EXPECT_GE(label->minimumWidth(), 185);
  EXPECT_EQ(label->maximumHeight(), 30);
  EXPECT_GE(label->maximumWidth(), 185);
  EXPECT_EQ(currentRow->layout()->contentsMargins(), QMargins(5, 0, 5, 0));

  // Spin box first, check box second, both in one cell; the misspelt
  // object names are kept as the form has them.
  QLayout* pair = h.find("commonItem_4_Green")->layout();
  EXPECT_EQ(pair->indexOf(h.find<QSpinBox>("sbGostEliminationLevel_Green")), 1);
  EXPECT_EQ(pair->indexOf(h.find<QCheckBox>("cbGostEliminationLevel_Green")), 2);
  EXPECT_NE(h.find<QCheckBox>("cbLowGrayscalEnhancement_Blue"), nullptr);
  // The energy-saving row: switch in the red cell, list in the green one,
  // the blue cell empty but for its spacer.
  EXPECT_EQ(h.find("cbEnergySavingEnabled")->parentWidget(), h.find("commonItem_14_Red"));
  EXPECT_EQ(h.find("cbbEnergySavingMode")->parentWidget(), h.find("commonItem_14_Green"));
  EXPECT_EQ(h.find("commonItem_14_Blue")->layout()->count(), 1);
  // The advanced page, built at the first switch to it.
  h.switchPage();

  // Rows 0 to 20, each labelled with its word number counted from one.
  for (int i = 0; i < 21; ++i)
    EXPECT_EQ(labelText(h, QStringLiteral("registerLabel%1").arg(i).toLatin1().constData()),
              QString::fromUtf8("Reg %1 ：").arg(i + 1));
  h.switchPage();
  // Blue's word 20 is 0x83145B6F: the whole word shows.
  EXPECT_EQ(h.editText(20, "Blue"), QStringLiteral("0x83145B6F"));
}

// Every spin box and slider holds the range of its field as the chip's
// register map gives it (a double spin box also its decimals and step), so
// no value a technician can set spills out of its bits or falls short of
// them. A widget for all colours has no colour suffix.
TEST(DP3153Editor, SpinBoxesAndSlidersHoldTheirFieldsRanges) {
  const struct {
    const char* name;
    bool perColour;
    double minimum;
    double maximum;
  } ranges[] = {
      {"sbGammaSmoothingLevel", true, 0, 32},
      {"sbGostEliminationLevel", true, 0, 31},
      {"sbGostEliminationMoment", true, 0, 15},
      {"sbGostEliminationTime", true, 0, 15},
      {"sbCouplingLevel", true, 0, 31},
      {"sbCouplingCoefficient", true, 0.5, 2.0},
      {"sbCouplingOptimization_1", true, 0, 31},
      {"sbCouplingOptimization_2", true, 0, 31},
      {"gainSlider", true, 0, 107},
  };
  EditorHarness h(kDP3153, Tables::Zero);
  ASSERT_NE(h.open("WinRegister_DP3153"), nullptr);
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
  for (const char* colour : {"_Red", "_Green", "_Blue"}) {
    auto* spin =
        h.find<QDoubleSpinBox>(QLatin1String("sbCouplingCoefficient") + QLatin1String(colour));
    ASSERT_NE(spin, nullptr) << colour;
    EXPECT_EQ(spin->decimals(), 1) << colour;
    EXPECT_DOUBLE_EQ(spin->singleStep(), 0.1) << colour;
  }
}

}  // namespace
}  // namespace editor_test
