// The DP3264 editor's field map and defaults, and what the DP3264 and DP3265
// editors share beyond them: the chip name in the title, the two mode lists
// translated once when the editor is built, the energy-saving list of the
// first load against that of a later one, the tool tips of both lists, the
// refresh limit that only the asynchronous mode shows, voltage codes without
// an item, the coefficient counted in periods of the data clock, and the
// gain held to the slider's range; and, over the real core, the clock of
// the record's DCLK index behind the coefficient.
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTranslator>

#include "app/corelink/DisplayRef.h"
#include "app/corelink/RevCardOps.h"
#include "app/widgets/DialogTitleBar.h"
#include "chips/engine/PanelFigures.h"
#include "tests/app/EmulatedWrapperTest.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

// The patterned record selects DCLK index 7 (158333333 / 12 Hz), which
// makes M = 13 whole MHz. Per colour the pattern gives:
//   word 1  limit bits 0x14 / 0x25 / 0x36
//   word 3  duration 10 / 11 / 12, moment 1 / 2 / 3
//   word 4  clock factor 5 / 6 / 7, count 3 / 5 / 7: all load as 0.5, which
//           stores (5 x 4 x 13 x (d + 1) - 100) / 100 = 14 / 17 / 19
//   word 5  bytes 0x20 / 0x31 / 0x42: no flag bit set, level 0
//   word 6  bytes 0x23 / 0x34 / 0x45: 281, 414, 93 (shown as 200)
//   word 8  bytes 0x29 / 0x3A / 0x4B
//   word 9  voltage 1 / 1 / 2, ghost elimination level 12 / 29 / 14
//   word 10 red 0x2F: energy saving code 2 ("Blackout Energy Saving"),
//           refresh off
//   word 11 coupling level 18 / 3 / 20
// Words 0, 2, 7 and 12 to 63 keep their patterned bits, 16-31 included.
// Each word written by the store has its high half (16-31) zeroed, the gain
// word included; its gain bits change only if the slider moved.
const FieldMapCase kFieldMapCases[] = {
    {.name = "Fields",
     .className = "WinRegister_DP3264",
     .icType = 1230,
     .tables = Tables::Patterned,
     .sets = {{"cbbVoltage_Red", 4},
              {"cbbLowAshSpot_Blue", 3},
              {"sbGamma_Green", 17},
              {"cbRedCleanLevel", 1},
              {"cbGreenCleanLevel", 0},
              {"sbCleanLevel_Blue", 31},
              {"sbCleanMoment_Red", 15},
              {"sbCleanDuration_Green", 0},
              {"cbCouplingEnhance_Blue", 0},
              {"cbCouplingOptimize_Red", 0},
              {"sbCouplingLevel_Green", 0},
              // (10 x 4 x 13 x 6 - 100) / 100 = 30; 31 / 31.2 shows 1.0.
              {"sbCouplingCoefficient_Red", 1.0},
              // (7 x 4 x 13 x 7 - 100) / 100 = 24; 25 / 36.4 shows 0.7.
              {"sbCouplingCoefficient_Green", 0.7},
              {"cbbEnergyEfficient_Red", 2},
              {"cbRedRefresh", 1},
              {"cbbRefresh_Red", 1},
              {"sbRefreshLimit", 64},
              {"gainSlider_Red", 1500},
              {"gainSlider_Blue", 1000}},
     .words = {{1, 6, 0x2E34},  {0, 1, 0x133F},  {0, 3, 0x17FA},  {0, 4, 0x19F5},  {0, 5, 0x1B00},
               {0, 6, 0x1DBF},  {0, 8, 0x2131},  {0, 9, 0x238C},  {0, 10, 0x25FF}, {0, 11, 0x2732},
               {1, 1, 0x243F},  {1, 3, 0x2820},  {1, 4, 0x2AC6},  {1, 5, 0x2C99},  {1, 8, 0x322A},
               {1, 9, 0x343D},  {1, 10, 0x36F0}, {1, 11, 0x3840}, {2, 1, 0x353F},  {2, 3, 0x393C},
               {2, 4, 0x3B9F},  {2, 5, 0x3D00},  {2, 6, 0x3F7F},  {2, 8, 0x430F},  {2, 9, 0x455F},
               {2, 10, 0x47F1}, {2, 11, 0x4954}}},
    // Default over zero tables: 0.8 at M = 13 and clock factor 0 counts
    // (8 x 4 x 13 - 100) / 100 = 3, so word 4 is 0x18.
    {.name = "Defaults",
     .className = "WinRegister_DP3264",
     .icType = 1230,
     .tables = Tables::Zero,
     .sets = {},
     .words = {{0, 1, 0x3F},  {1, 1, 0x3F},  {2, 1, 0x3F},  {0, 3, 0x04},  {1, 3, 0x04},
               {2, 3, 0x04},  {0, 4, 0x18},  {1, 4, 0x18},  {2, 4, 0x18},  {0, 5, 0x08},
               {1, 5, 0x09},  {2, 5, 0x09},  {0, 6, 0xBF},  {1, 6, 0xBF},  {2, 6, 0xBF},
               {0, 8, 0x1E},  {1, 8, 0x1E},  {2, 8, 0x1E},  {0, 9, 0x28},  {1, 9, 0x2B},
               {2, 9, 0x31},  {0, 10, 0x90}, {1, 10, 0x90}, {2, 10, 0x90}, {0, 11, 0x08},
               {1, 11, 0x12}, {2, 11, 0x18}},
     .pressDefault = true},
};

INSTANTIATE_TEST_SUITE_P(DP3264, EditorFieldMap, ::testing::ValuesIn(kFieldMapCases), fieldMapName);

// ---------------------------------------------------------------------------

constexpr int kRed = 0;
constexpr int kGreen = 1;
constexpr int kBlue = 2;

// Zero tables with some words set, then the editor opened.
struct Opened : OpenedEditor {
  Opened(const char* className, uint16_t icType, Words words = {})
      : OpenedEditor(icType, className, words) {}
};

// The data clock a test wants, in Hz, for every DCLK index.
class FixedClock : public PanelFigures {
 public:
  explicit FixedClock(int hz) : hz(hz) {}
  int clkFreq(int) override { return hz; }
  int hz;
};

struct Chip {
  const char* className;
  uint16_t icType;
  int height;
  // Combo, spin, double spin and check boxes of the rows.
  int combos;
  int spins;
  int check;
};

void PrintTo(const Chip& chip, std::ostream* os) { *os << chip.className; }

class DP3264Family : public ::testing::TestWithParam<Chip> {
 protected:
  const char* className() const { return GetParam().className; }
  uint16_t icType() const { return GetParam().icType; }
};

TEST(DP3264Editor, TitleNamesTheBoardsChip) {
  const struct {
    const char* className;
    uint16_t icType;
    const char* title;
  } cases[] = {
      {"WinRegister_DP3264", 1230, "Register Config DP3264"},
      {"WinRegister_DP3264", 1233, "Register Config DP3269_3256"},
      {"WinRegister_DP3265", 1231, "Register Config DP3265"},
      {"WinRegister_DP3265", 1232, "Register Config DP3364"},
      // A code without a name leaves the blank and nothing after it.
      {"WinRegister_DP3264", 0x7FFF, "Register Config "},
  };
  for (const auto& c : cases) {
    Opened opened(c.className, c.icType);
    ASSERT_NE(opened.editor, nullptr) << c.className;
    auto* bar = opened.harness.find<DialogTitleBar>("winTitleBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->title(), QString::fromUtf8(c.title)) << c.className << " " << c.icType;
    EXPECT_STREQ(opened.editor->metaObject()->className(), c.className);
  }
}

// Both mode lists and the title are translated in the class context when
// the editor is built, and keep that language afterwards; each item carries
// its text as tool tip.
TEST_P(DP3264Family, ModeListsAreTranslatedOnceWhenBuilt) {
  std::optional<Opened> opened;
  {
    MarkingLanguage language(className());
    opened.emplace(className(), icType());
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  ASSERT_NE(opened->editor, nullptr);
  const QString mark = QStringLiteral("[%1] ").arg(QLatin1String(className()));
  const QStringList energy = {mark + "Effect First", mark + "Blackout Energy Saving",
                              mark + "Low Power First"};
  const QStringList refresh = {mark + "Synchronous Mode", mark + "Asynchronous Mode"};
  EXPECT_EQ(opened->items("cbbEnergyEfficient_Red"), energy);
  EXPECT_EQ(opened->items("cbbRefresh_Red"), refresh);
  for (const char* name : {"cbbEnergyEfficient_Red", "cbbRefresh_Red"}) {
    QComboBox* box = opened->combo(name);
    for (int i = 0; i < box->count(); ++i)
      EXPECT_EQ(box->itemData(i, Qt::ToolTipRole).toString(), box->itemText(i)) << name << i;
  }
  auto* bar = opened->harness.find<DialogTitleBar>("winTitleBar");
  EXPECT_TRUE(bar->title().startsWith(mark + "Register Config ")) << bar->title().toStdString();
  // Lists the switch rebuilds after the language went keep it too.
  auto* energySwitch = opened->harness.find<QCheckBox>("cbRedEnergyEfficient");
  energySwitch->setChecked(true);
  EXPECT_EQ(opened->items("cbbEnergyEfficient_Red"), energy);
  energySwitch->setChecked(false);
  EXPECT_EQ(opened->items("cbbEnergyEfficient_Red"), QStringList{mark + "Dynamic Energy Saving"});
  // The voltage and current ranges are never translated.
  EXPECT_EQ(opened->combo("cbbVoltage_Red")->itemText(0), QLatin1String("0.18 - 0.28"));
  EXPECT_EQ(opened->combo("cbbCurrent_Blue")->itemText(4), QLatin1String("0.5 ~ 36"));
}

// The first load runs no slot: with energy saving off the list keeps its
// three modes, disabled at "Effect First". A later load that turns the
// switch on rebuilds the modes and selects the loaded one; one that turns
// it off leaves "Dynamic Energy Saving" alone.
TEST_P(DP3264Family, FirstLoadKeepsTheThreeModesALaterOneRebuildsThem) {
  Opened opened(className(), icType());
  ASSERT_NE(opened.editor, nullptr);
  const QStringList modes = {"Effect First", "Blackout Energy Saving", "Low Power First"};
  QComboBox* list = opened.combo("cbbEnergyEfficient_Red");
  auto* energy = opened.harness.find<QCheckBox>("cbRedEnergyEfficient");
  EXPECT_FALSE(energy->isChecked());
  EXPECT_EQ(opened.items("cbbEnergyEfficient_Red"), modes);
  EXPECT_FALSE(list->isEnabled());
  EXPECT_EQ(list->currentText(), QLatin1String("Effect First"));

  opened.reloadWith(kRed, 10, QStringLiteral("0x0020"));
  EXPECT_TRUE(energy->isChecked());
  EXPECT_EQ(opened.items("cbbEnergyEfficient_Red"), modes);
  EXPECT_TRUE(list->isEnabled());
  EXPECT_EQ(list->currentText(), QLatin1String("Blackout Energy Saving"));

  opened.reloadWith(kRed, 10, QStringLiteral("0x0000"));
  EXPECT_FALSE(energy->isChecked());
  EXPECT_EQ(opened.items("cbbEnergyEfficient_Red"), QStringList{"Dynamic Energy Saving"});
  EXPECT_FALSE(list->isEnabled());
  EXPECT_EQ(list->itemData(0, Qt::ToolTipRole).toString(), QLatin1String("Dynamic Energy Saving"));

  // Turned on by hand, the modes come back at the first one.
  energy->setChecked(true);
  EXPECT_EQ(opened.items("cbbEnergyEfficient_Red"), modes);
  EXPECT_TRUE(list->isEnabled());
  EXPECT_EQ(list->currentIndex(), 0);
}

// Each list's tool tip is the text of the item it was set up at until its
// index changes, also where the first load selected another item.
TEST_P(DP3264Family, ToolTipsFollowTheIndexOnlyOnceItChanges) {
  // Energy saving code 3 ("Low Power First"), refresh code 3.
  Opened opened(className(), icType(), {{kRed, 10, 0xF0}});
  ASSERT_NE(opened.editor, nullptr);
  QComboBox* energy = opened.combo("cbbEnergyEfficient_Red");
  QComboBox* refresh = opened.combo("cbbRefresh_Red");
  EXPECT_EQ(energy->currentText(), QLatin1String("Low Power First"));
  EXPECT_EQ(energy->toolTip(), QLatin1String("Effect First"));
  EXPECT_EQ(refresh->currentText(), QLatin1String("Asynchronous Mode"));
  EXPECT_EQ(refresh->toolTip(), QLatin1String("Synchronous Mode"));

  energy->setCurrentIndex(1);
  EXPECT_EQ(energy->toolTip(), QLatin1String("Blackout Energy Saving"));
  refresh->setCurrentIndex(0);
  EXPECT_EQ(refresh->toolTip(), QLatin1String("Synchronous Mode"));
  refresh->setCurrentIndex(1);
  EXPECT_EQ(refresh->toolTip(), QLatin1String("Asynchronous Mode"));
  EXPECT_EQ(energy->toolTip(), QLatin1String("Blackout Energy Saving"));
}

// Refresh code 3 shows the limit (word 1 bits 0-5 plus 1); code 2 hides it
// and still stores it into all three colours; code 1 keeps its code without
// a mode; off, word 1 stays and the code is cleared everywhere.
TEST_P(DP3264Family, TheRefreshLimitShowsOnlyInAsynchronousModeAndStoresWhileOn) {
  {
    Opened opened(className(), icType(), {{kRed, 10, 0xC0}, {kRed, 1, 0x0005}});
    ASSERT_NE(opened.editor, nullptr);
    opened.editor->show();
    auto* limit = opened.harness.find<QSpinBox>("sbRefreshLimit");
    EXPECT_TRUE(limit->isVisible());
    EXPECT_EQ(limit->value(), 6);
    opened.combo("cbbRefresh_Red")->setCurrentIndex(0);
    EXPECT_FALSE(limit->isVisible());
    opened.combo("cbbRefresh_Red")->setCurrentIndex(1);
    EXPECT_TRUE(limit->isVisible());
  }
  {
    Opened opened(className(), icType(),
                  {{kRed, 10, 0x80}, {kRed, 1, 0x7F05}, {kGreen, 1, 0x1234}, {kBlue, 1, 0x0FFF}});
    ASSERT_NE(opened.editor, nullptr);
    opened.editor->show();
    auto* limit = opened.harness.find<QSpinBox>("sbRefreshLimit");
    EXPECT_FALSE(limit->isVisible());
    EXPECT_EQ(opened.combo("cbbRefresh_Red")->currentIndex(), 0);
    limit->setValue(20);
    opened.harness.switchPage();
    EXPECT_EQ(opened.harness.working(kRed, 1), 0x7F13u);
    EXPECT_EQ(opened.harness.working(kGreen, 1), 0x1213u);
    EXPECT_EQ(opened.harness.working(kBlue, 1), 0x0FD3u);
    for (int colour = 0; colour < 3; ++colour)
      EXPECT_EQ(opened.harness.working(colour, 10), 0x80u) << colour;
  }
  {
    Opened opened(className(), icType(), {{kRed, 10, 0x40}, {kGreen, 10, 0x0F}});
    ASSERT_NE(opened.editor, nullptr);
    opened.editor->show();
    EXPECT_TRUE(opened.harness.find<QCheckBox>("cbRedRefresh")->isChecked());
    EXPECT_EQ(opened.combo("cbbRefresh_Red")->currentIndex(), -1);
    EXPECT_FALSE(opened.harness.find<QSpinBox>("sbRefreshLimit")->isVisible());
    opened.harness.switchPage();
    EXPECT_EQ(opened.harness.working(kRed, 10), 0x40u);
    EXPECT_EQ(opened.harness.working(kGreen, 10), 0x4Fu);
    EXPECT_EQ(opened.harness.working(kBlue, 10), 0x40u);
  }
  {
    Opened opened(className(), icType(),
                  {{kRed, 10, 0xC0}, {kRed, 1, 0x0005}, {kBlue, 10, 0xC3}, {kGreen, 1, 0x0001}});
    ASSERT_NE(opened.editor, nullptr);
    opened.harness.find<QCheckBox>("cbRedRefresh")->setChecked(false);
    EXPECT_FALSE(opened.combo("cbbRefresh_Red")->isEnabled());
    opened.harness.find<QSpinBox>("sbRefreshLimit")->setValue(50);
    opened.harness.switchPage();
    EXPECT_EQ(opened.harness.working(kRed, 1), 0x0005u);
    EXPECT_EQ(opened.harness.working(kGreen, 1), 0x0001u);
    EXPECT_EQ(opened.harness.working(kRed, 10), 0x00u);
    EXPECT_EQ(opened.harness.working(kBlue, 10), 0x03u);
  }
}

// Voltage codes 5 to 7 have no item: both boxes of the colour show none and
// the store leaves the code; a voltage chosen moves only its colour's
// current box.
TEST_P(DP3264Family, VoltageCodesWithoutItemLeaveTheirField) {
  Opened opened(className(), icType(), {{kRed, 9, 0xA3}, {kGreen, 9, 0xC0}, {kBlue, 9, 0xE1}});
  ASSERT_NE(opened.editor, nullptr);
  for (const char* name : {"cbbVoltage_Red", "cbbVoltage_Green", "cbbVoltage_Blue",
                           "cbbCurrent_Red", "cbbCurrent_Green", "cbbCurrent_Blue"})
    EXPECT_EQ(opened.combo(name)->currentIndex(), -1) << name;
  opened.harness.set("sbCleanLevel_Red", 4);
  opened.harness.set("cbbVoltage_Blue", 3);
  EXPECT_EQ(opened.combo("cbbCurrent_Blue")->currentText(), QLatin1String("0.5 ~ 30"));
  EXPECT_EQ(opened.combo("cbbCurrent_Red")->currentIndex(), -1);
  EXPECT_EQ(opened.combo("cbbCurrent_Green")->currentIndex(), -1);
  EXPECT_FALSE(opened.combo("cbbCurrent_Blue")->isEnabled());
  opened.harness.switchPage();
  EXPECT_EQ(opened.harness.working(kRed, 9), 0xA4u);
  EXPECT_EQ(opened.harness.working(kGreen, 9), 0xC0u);
  EXPECT_EQ(opened.harness.working(kBlue, 9), 0x61u);
}

// The coefficient counts data-clock periods in word 4 bits 3-7 with the
// clock factor in bits 0-2: the value set is the value stored, a count past
// 31 is held there, and without a clock the bits stay and 0.5 shows.
TEST_P(DP3264Family, TheCoefficientCountsPeriodsOfTheDataClock) {
  const struct {
    int hz;
    int32_t word4;
    double shown;
    double set;
    uint32_t stored;
    // What the spin box shows once the stored word is loaded again.
    double reread;
  } cases[] = {
      // 0.7 at 25 MHz: (7 x 4 x 25 - 100) / 100 = 6, read back 7 / 10; in
      // single precision 0.7 x 0.4 x 25 - 1 would truncate to 5 (0.6).
      {25000000, 0x0000, 0.5, 0.7, 0x0030, 0.7},
      // 5 MHz, factor 4: (7 x 4 x 5 x 5 - 100) / 100 = 6, read back 7 / 10.
      {5999999, 0x1204, 0.5, 0.7, 0x1234, 0.7},
      // 25 MHz, count 9: 10 / 10 shows 1.0 and, left alone, stores 9 again.
      {25000000, 0x0048, 1.0, 1.0, 0x0048, 1.0},
      // 100 MHz, factor 7: 20 x 4 x 100 x 8 counts far past 31, held there;
      // 32 / 320 then shows the lowest value.
      {100000000, 0xAB07, 0.5, 2.0, 0xABFF, 0.5},
      // 1 MHz, count 31, which no tenth stores, shows 32 / 0.4 held to 2.0;
      // 0.5 counts (20 - 100) / 100, truncated to 0, as every tenth does at
      // this clock, so the least of them, 0.5, shows.
      {1000000, 0x12F8, 2.0, 0.5, 0x1200, 0.5},
      // No clock, or one below 1 MHz: nothing is divided or stored.
      {0, 0x5A5A, 0.5, 1.5, 0x5A5A, 0.5},
      {999999, 0x00FB, 0.5, 2.0, 0x00FB, 0.5},
  };
  for (const auto& c : cases) {
    FixedClock clock(c.hz);
    ScopedPanelFigures figures(clock);
    Opened opened(className(), icType(), {{kGreen, 4, c.word4}});
    ASSERT_NE(opened.editor, nullptr);
    auto* spin = opened.harness.find<QDoubleSpinBox>("sbCouplingCoefficient_Green");
    EXPECT_DOUBLE_EQ(spin->value(), c.shown) << c.hz << " " << c.word4;
    spin->setValue(c.set);
    opened.harness.switchPage();
    EXPECT_EQ(opened.harness.working(kGreen, 4), c.stored) << c.hz << " " << c.word4;
    opened.harness.switchPage();
    EXPECT_DOUBLE_EQ(spin->value(), c.reread) << c.hz << " " << c.word4;
  }
}

// Without a clock the count in word 4 bits 3-7 stays as loaded, yet the
// word still loses bits 16-31 like every other word a store writes.
TEST_P(DP3264Family, WithoutAClockWordFourStillLosesBitsAbove15) {
  FixedClock clock(0);
  ScopedPanelFigures figures(clock);
  Opened opened(className(), icType(),
                {{kGreen, 4, static_cast<int32_t>(0x80015A5Au)}, {kGreen, 3, 0x00010000}});
  ASSERT_NE(opened.editor, nullptr);
  opened.harness.switchPage();
  EXPECT_EQ(opened.harness.working(kGreen, 3), 0u);
  EXPECT_EQ(opened.harness.working(kGreen, 4), 0x5A5Au);
}

// The slider holds a decoded gain to 200-2000: byte 0 shows 200 as 20.0,
// 0xB2 its own 1195 as 119.5, 0xFF 2000 as 200.0.
TEST_P(DP3264Family, GainShowsWithinTheSlidersRange) {
  Opened opened(className(), icType(), {{kRed, 6, 0x5500}, {kGreen, 6, 0xB2}, {kBlue, 6, 0xFF}});
  ASSERT_NE(opened.editor, nullptr);
  EXPECT_EQ(opened.harness.value("gainSlider_Red"), std::optional<double>(200));
  EXPECT_EQ(opened.harness.value("gainSlider_Green"), std::optional<double>(1195));
  EXPECT_EQ(opened.harness.value("gainSlider_Blue"), std::optional<double>(2000));
  EXPECT_EQ(opened.harness.find<QLabel>("gainValue_Red")->text(), QLatin1String("20.0"));
  EXPECT_EQ(opened.harness.find<QLabel>("gainValue_Green")->text(), QLatin1String("119.5"));
  EXPECT_EQ(opened.harness.find<QLabel>("gainValue_Blue")->text(), QLatin1String("200.0"));
}

// The form's facts a caller and the style sheet rely on: the size after
// construction, the names, thirteen register rows, the widget counts, and
// the opening state.
TEST_P(DP3264Family, FormOpensOnTheNormalPageWithThirteenRegisterRows) {
  Opened opened(className(), icType());
  ASSERT_NE(opened.editor, nullptr);
  RegisterEditorEngine* editor = opened.editor;
  EXPECT_EQ(editor->height(), GetParam().height);
  EXPECT_EQ(editor->objectName(), QLatin1String(className()) + QLatin1String("Class"));
  EXPECT_EQ(editor->windowTitle(), QLatin1String(className()));
  EXPECT_EQ(opened.harness.page(), 0);
  EXPECT_EQ(opened.harness.find<QPushButton>("pbSwitchMode")->text(),
            QLatin1String("Advanced Mode"));
  // The advanced page is built, and filled, at the first switch to it.
  EXPECT_EQ(opened.harness.find("registerPage"), nullptr);
  opened.harness.switchPage();
  QWidget* registers = opened.harness.find("registerPage");
  ASSERT_NE(registers, nullptr);
  EXPECT_NE(registers->findChild<QLineEdit*>(QStringLiteral("txtRegister_12_Blue")), nullptr);
  EXPECT_EQ(registers->findChild<QLineEdit*>(QStringLiteral("txtRegister_13_Red")), nullptr);
  EXPECT_EQ(registers->findChildren<QLineEdit*>().size(), 39);
  EXPECT_EQ(opened.harness.find<QLabel>("registerLabel12")->text(),
            QString::fromUtf8("Reg 13 \xEF\xBC\x9A"));

  QWidget* rows = opened.harness.find("commonItems");
  EXPECT_EQ(rows->findChildren<QComboBox*>().size(), GetParam().combos);
  EXPECT_EQ(rows->findChildren<QSpinBox*>().size(), GetParam().spins);
  EXPECT_EQ(rows->findChildren<QDoubleSpinBox*>().size(), 3);
  EXPECT_EQ(rows->findChildren<QCheckBox*>().size(), GetParam().check);
  EXPECT_EQ(opened.harness.find("refresh_Green"),
            opened.harness.find("sbRefreshLimit")->parentWidget());
  for (const char* empty : {"energyEfficient_Green", "energyEfficient_Blue", "refresh_Blue"})
    EXPECT_TRUE(opened.harness.find(empty)->findChildren<QWidget*>().isEmpty()) << empty;
  EXPECT_NE(opened.harness.find("spot_Green_3"), nullptr);
  EXPECT_NE(opened.harness.find("spot_Blue_3"), nullptr);
  EXPECT_EQ(opened.harness.find("labelCommon11") != nullptr,
            qstrcmp(className(), "WinRegister_DP3265") == 0);
}

// Energy saving and refresh are one switch and list each, loaded from red
// word 10 and stored into word 10 of every colour, whatever the others held.
TEST_P(DP3264Family, SharedSwitchesLoadFromRedAndStoreIntoEveryColour) {
  Opened opened(className(), icType(), {{kRed, 10, 0x20}, {kGreen, 10, 0xFF3F}, {kBlue, 10, 0x10}});
  ASSERT_NE(opened.editor, nullptr);
  EXPECT_TRUE(opened.harness.find<QCheckBox>("cbRedEnergyEfficient")->isChecked());
  EXPECT_EQ(opened.combo("cbbEnergyEfficient_Red")->currentText(),
            QLatin1String("Blackout Energy Saving"));
  EXPECT_FALSE(opened.harness.find<QCheckBox>("cbRedRefresh")->isChecked());
  opened.harness.switchPage();
  EXPECT_EQ(opened.harness.working(kRed, 10), 0x20u);
  EXPECT_EQ(opened.harness.working(kGreen, 10), 0xFF2Fu);
  EXPECT_EQ(opened.harness.working(kBlue, 10), 0x20u);
}

// With Synchronize checked one slider moves the others; 1200 is coded 0xB2
// in every colour, which reads back as 1195 (119.5).
TEST_P(DP3264Family, SynchronisedGainIsCodedInEveryColour) {
  Opened opened(className(), icType());
  ASSERT_NE(opened.editor, nullptr);
  opened.harness.set("cbSynchronization", 1);
  opened.harness.set("gainSlider_Green", 1200);
  for (const char* colour : {"Red", "Green", "Blue"}) {
    EXPECT_EQ(opened.harness.value(("gainSlider_" + std::string(colour)).c_str()),
              std::optional<double>(1200))
        << colour;
    EXPECT_EQ(opened.harness.find<QLabel>(QStringLiteral("gainValue_%1").arg(colour))->text(),
              QLatin1String("120.0"))
        << colour;
  }
  opened.harness.switchPage();
  for (int colour = 0; colour < 3; ++colour)
    EXPECT_EQ(opened.harness.working(colour, 6), 0xB2u) << colour;
  opened.harness.set("cbSynchronization", 0);
  opened.harness.switchPage();
  EXPECT_EQ(opened.harness.value("gainSlider_Blue"), std::optional<double>(1195));
  EXPECT_EQ(opened.harness.find<QLabel>("gainValue_Blue")->text(), QLatin1String("119.5"));
}

// Every spin box and slider holds the range of its field as the chip's
// register map gives it (a double spin box also its decimals and step), so
// no value a technician can set spills out of its bits or falls short of
// them. A widget for all colours has no colour suffix; coupling 1 is
// DP3265's alone.
TEST_P(DP3264Family, SpinBoxesAndSlidersHoldTheirFieldsRanges) {
  const struct {
    const char* name;
    bool perColour;
    double minimum;
    double maximum;
  } ranges[] = {
      {"sbGamma", true, 0, 32},
      {"sbCleanLevel", true, 0, 31},
      {"sbCleanMoment", true, 0, 15},
      {"sbCleanDuration", true, 0, 15},
      {"sbCouplingLevel", true, 0, 31},
      {"sbCouplingCoefficient", true, 0.5, 2.0},
      {"sbClouplingOptimize_1", true, 0, 31},
      {"sbRefreshLimit", false, 1, 64},
      {"gainSlider", true, 200, 2000},
  };
  Opened opened(className(), icType());
  ASSERT_NE(opened.editor, nullptr);
  const bool dp3265 = QLatin1String(className()) == QLatin1String("WinRegister_DP3265");
  for (const auto& r : ranges)
    for (const char* colour : {"_Red", "_Green", "_Blue"}) {
      const QString name =
          QLatin1String(r.name) + (r.perColour ? QLatin1String(colour) : QLatin1String());
      QWidget* w = opened.harness.find(name);
      if (!dp3265 && QLatin1String(r.name) == QLatin1String("sbClouplingOptimize_1")) {
        EXPECT_EQ(w, nullptr) << qPrintable(name);
        continue;
      }
      ASSERT_NE(w, nullptr) << qPrintable(name);
      EXPECT_EQ(w->property("minimum").toDouble(), r.minimum) << qPrintable(name);
      EXPECT_EQ(w->property("maximum").toDouble(), r.maximum) << qPrintable(name);
      if (!r.perColour) break;
    }
  for (const char* colour : {"_Red", "_Green", "_Blue"}) {
    auto* spin = opened.harness.find<QDoubleSpinBox>(QLatin1String("sbCouplingCoefficient") +
                                                     QLatin1String(colour));
    ASSERT_NE(spin, nullptr) << colour;
    EXPECT_EQ(spin->decimals(), 1) << colour;
    EXPECT_DOUBLE_EQ(spin->singleStep(), 0.1) << colour;
  }
}

INSTANTIATE_TEST_SUITE_P(Editors, DP3264Family,
                         ::testing::Values(Chip{"WinRegister_DP3264", 1230, 850, 11, 16, 11},
                                           Chip{"WinRegister_DP3265", 1231, 930, 11, 19, 14}),
                         [](const ::testing::TestParamInfo<Chip>& info) {
                           return std::string(info.param.className).substr(12);
                         });

// Over the real core the coefficient counts periods of the clock the core
// gives for the record's DCLK index: index 10 is 158333333 / 15 Hz (M = 10),
// index 0 158333333 / 5 Hz (M = 31). Count 3 with factor 0 reads 4 / 4 =
// 1.0 at M = 10 and 4 / 12.4, held to 0.5, at M = 31; 0.8 counts
// (8 x 4 x 10 - 100) / 100 = 2 and (8 x 4 x 31 - 100) / 100 = 8, which
// Send commits and hands to the cards. Green and blue, count 0, show 0.5
// and store (5 x 4 x M - 100) / 100: 1 and 5.
class DP3264OverTheCore : public EmulatedWrapperTest {
 protected:
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    display.setHandle(api.createDisplay());
    card = &device.AddReceivingCard(0, 0, 0);
  }
  // Word 4 of red, green and blue as the card holds them at each phase of
  // the driver-register block: one 64-byte frame a word, 1024 bytes apart,
  // the colours' low halves first.
  std::vector<uint8_t> word4Frame(uint32_t phase) const {
    return card->psram.Read(phase + 4 * 1024, 6);
  }

  DisplayRef display;
  emu::ReceivingCard* card = nullptr;
};

TEST_F(DP3264OverTheCore, TheCoefficientFollowsTheClockOfTheDclkIndex) {
  const struct {
    uint8_t dclk;
    double shown;
    int32_t stored;
    // Green and blue, count 0, loaded as 0.5 and stored again.
    int32_t untouched;
  } cases[] = {{10, 1.0, 0x0010, 0x0008}, {0, 0.5, 0x0040, 0x0028}};
  for (const auto& c : cases) {
    MessageRecorder messages;
    MainWindow window;
    ReceiverConfigService service(api, coreRevCardOps());
    service.boardParam()->icType = 1230;
    service.dispParam()->uDclk = c.dclk;
    service.dispParam()->tbl_DriverRegRed[4] = 0x0018;
    RegisterEditorRegistry registry;
    addRegisterEditors(registry);
    std::unique_ptr<RegisterEditor> editor =
        registry.create(QStringLiteral("WinRegister_DP3264"), &window, &service);
    ASSERT_NE(editor, nullptr);
    auto* spin = editor->findChild<QDoubleSpinBox*>(QStringLiteral("sbCouplingCoefficient_Red"));
    EXPECT_DOUBLE_EQ(spin->value(), c.shown) << int(c.dclk);
    spin->setValue(0.8);
    editor->findChild<QPushButton*>(QStringLiteral("pbSend"))->click();
    ASSERT_EQ(messages.texts(), QStringList{"Parameters sent successfully!"}) << int(c.dclk);
    EXPECT_EQ(service.dispParam()->tbl_DriverRegRed[4], c.stored) << int(c.dclk);
    const auto lo = [](int32_t w) { return static_cast<uint8_t>(w & 0xFF); };
    const auto hi = [](int32_t w) { return static_cast<uint8_t>((w >> 8) & 0xFF); };
    const std::vector<uint8_t> frame = {lo(c.stored),    hi(c.stored),    lo(c.untouched),
                                        hi(c.untouched), lo(c.untouched), hi(c.untouched)};
    EXPECT_EQ(word4Frame(0x1E03C0), frame) << int(c.dclk);
    EXPECT_EQ(word4Frame(0x5E03C0), frame) << int(c.dclk);
  }
}

}  // namespace
}  // namespace editor_test
