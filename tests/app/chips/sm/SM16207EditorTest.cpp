// The SM16207 register editor: its rows of the field map over word 0, worked
// out by hand from the chip's register map, the defaults, rows that stand in
// another order than their bits, and a form without a gain group.
#include <QLabel>
#include <QLayout>
#include <QSpacerItem>

#include "app/widgets/DialogTitleBar.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kSM16207 = 1025;
constexpr const char* kClass = "WinRegister_SM16207";

// Pattern word 0, low halves: red 0x1111, green 0x2222, blue 0x3333. A store
// writes word 0 only and clears its bits 16-31; words 1-63 keep the pattern.
//
// Red: level 1 7 (bits 13-15, 0xE000), level 2 6 (bits 4-6, 0x0060), low
// gray 5 (bits 7-9, 0x0280), first scan 3 (bits 10-12, 0x0C00), bits 0-3
// kept:                                                        = 0xEEE1
// Green 0x2222: first scan 0 set to 7:                         = 0x3E22
// Blue 0x3333: level 1 1 set to 0, level 2 3 set to 4:         = 0x1343
const FieldMapCase kEveryFieldOfRed = {
    .name = "EveryFieldOfRedSomeOfGreenAndBlue",
    .className = kClass,
    .icType = kSM16207,
    .tables = Tables::Patterned,
    .sets = {{"sbGhostEliminationLevel_1_Red", 7},
             {"sbGhostEliminationLevel_2_Red", 6},
             {"sbLowGrayscaleColorCastCompensation_Red", 5},
             {"sbFirstScanDimCompensation_Red", 3},
             {"sbFirstScanDimCompensation_Green", 7},
             {"sbGhostEliminationLevel_1_Blue", 0},
             {"sbGhostEliminationLevel_2_Blue", 4}},
    .words = {{0, 0, 0xEEE1}, {1, 0, 0x3E22}, {2, 0, 0x1343}},
};

// Default: level 1 5 (0xA000) and level 2 4 (0x0040) in all three; low gray
// 0, 1, 1 (0x0080) and first scan 0, 6, 4 (0x1800, 0x1000).
const FieldMapCase kDefaults = {
    .name = "DefaultsOverZeroTables",
    .className = kClass,
    .icType = kSM16207,
    .tables = Tables::Zero,
    .sets = {},
    .words = {{0, 0, 0xA040}, {1, 0, 0xB8C0}, {2, 0, 0xB0C0}},
    .pressDefault = true,
};

// The same over the pattern: bits 0-3 (1, 2, 3) stay, bits 16-31 go.
const FieldMapCase kDefaultsKeepTheLowBits = {
    .name = "DefaultsKeepBitsZeroToThree",
    .className = kClass,
    .icType = kSM16207,
    .tables = Tables::Patterned,
    .sets = {},
    .words = {{0, 0, 0xA041}, {1, 0, 0xB8C2}, {2, 0, 0xB0C3}},
    .pressDefault = true,
};

INSTANTIATE_TEST_SUITE_P(SM16207, EditorFieldMap,
                         ::testing::Values(kEveryFieldOfRed, kDefaults, kDefaultsKeepTheLowBits),
                         fieldMapName);

TEST(SM16207Editor, RowsOutOfBitOrderRoundTrip) {
  // 0x5A3C: level 1 2 (bits 13-15), first scan 6 (10-12), low gray 4 (7-9),
  // level 2 3 (4-6), bits 0-3 0xC.
  EditorHarness h(kSM16207);
  ASSERT_NE(h.open(kClass), nullptr);
  h.switchPage();
  h.setEditText(0, "Red", QStringLiteral("0x5A3C"));
  h.switchPage();
  EXPECT_EQ(h.value("sbGhostEliminationLevel_1_Red"), std::optional<double>(2));
  EXPECT_EQ(h.value("sbGhostEliminationLevel_2_Red"), std::optional<double>(3));
  EXPECT_EQ(h.value("sbLowGrayscaleColorCastCompensation_Red"), std::optional<double>(4));
  EXPECT_EQ(h.value("sbFirstScanDimCompensation_Red"), std::optional<double>(6));
  h.switchPage();
  EXPECT_EQ(h.editText(0, "Red"), QStringLiteral("0x5A3C"));

  // A full word shows 7 everywhere and survives the store whole.
  EditorHarness full(kSM16207, Tables::Zero);
  setWord(full, 0, 0xFFFF, 0xFFFF, 0xFFFF);
  ASSERT_NE(full.open(kClass), nullptr);
  for (const char* spin :
       {"sbGhostEliminationLevel_1_Green", "sbGhostEliminationLevel_2_Blue",
        "sbLowGrayscaleColorCastCompensation_Red", "sbFirstScanDimCompensation_Green"})
    EXPECT_EQ(full.value(spin), std::optional<double>(7)) << spin;
  full.switchPage();
  EXPECT_EQ(full.editText(0, "Blue"), QStringLiteral("0xFFFF"));
}

TEST(SM16207Editor, DefaultThenCloseCommitsNothing) {
  EditorHarness h(kSM16207);
  ASSERT_NE(h.open(kClass), nullptr);
  h.defaults(false);
  EXPECT_EQ(h.value("sbGhostEliminationLevel_1_Red"), std::optional<double>(0));
  h.defaults(true);
  ASSERT_EQ(h.messages.shown.size(), 2u);
  EXPECT_EQ(h.messages.shown[1].title, QStringLiteral("Question"));
  EXPECT_EQ(h.value("sbFirstScanDimCompensation_Green"), std::optional<double>(6));
  h.click("pbClose");
  EXPECT_EQ(h.editor->result(), int(QDialog::Rejected));
  for (int c = 0; c < 3; ++c) EXPECT_EQ(h.record(c, 0), patternWord(c, 0)) << c;
}

TEST(SM16207Editor, FormFactsOfTheChipWithoutAGainGroup) {
  EditorHarness h(kSM16207);
  ASSERT_NE(h.open(kClass), nullptr);
  // The title names both parts of the chip, unlike the chip's name.
  EXPECT_EQ(h.find<DialogTitleBar>("winTitleBar")->title(),
            QStringLiteral("Register Config SM16207S_208S"));
  EXPECT_EQ(h.editor->windowTitle(), QLatin1String(kClass));

  for (const char* absent : {"groupGain", "gainHeader", "groupNameGain", "cbSynchronization",
                             "gainSlider_Red", "gainValue_Green", "gainPercent_Blue"})
    EXPECT_EQ(h.find(absent), nullptr) << absent;

  struct RowFacts {
    const char* text;
    const char* stem;
  };
  const RowFacts rows[] = {
      {"Ghost Elimination 1 Level ：", "sbGhostEliminationLevel_1"},
      {"Ghost Elimination 2 Level ：", "sbGhostEliminationLevel_2"},
      {"Low Gray Color Cast Compensation ：", "sbLowGrayscaleColorCastCompensation"},
      {"First Scan Dim Compensation ：", "sbFirstScanDimCompensation"},
  };
  QWidget* previous = nullptr;
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    QWidget* row = h.find(QStringLiteral("commonItem_%1").arg(n));
    ASSERT_NE(row, nullptr);
    if (previous) {
      EXPECT_GT(row->parentWidget()->layout()->indexOf(row),
                row->parentWidget()->layout()->indexOf(previous));
    }
    previous = row;
    auto* label = h.find<QLabel>(QStringLiteral("labelCommon%1").arg(n));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8(rows[n].text));
    EXPECT_EQ(label->maximumHeight(), 30);
    EXPECT_GE(label->maximumWidth(), 240);
    for (const char* colour : {"Red", "Green", "Blue"}) {
      QWidget* cell = h.find(QStringLiteral("commonItem_%1_%2").arg(n).arg(colour));
      auto* spin = h.find<QSpinBox>(QStringLiteral("%1_%2").arg(rows[n].stem, colour));
      ASSERT_NE(spin, nullptr) << colour;
      EXPECT_EQ(spin->parentWidget(), cell);
      EXPECT_EQ(spin->minimum(), 0);
      EXPECT_EQ(spin->maximum(), 7);
      EXPECT_EQ(spin->size(), QSize(80, 30));
      QSpacerItem* lead = cell->layout()->itemAt(0)->spacerItem();
      ASSERT_NE(lead, nullptr);
      EXPECT_EQ(lead->sizeHint().width(), 20);
      EXPECT_EQ(lead->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    }
  }
  // The advanced page, built at the first switch to it.
  h.switchPage();
  auto* registerLabel = h.find<QLabel>("registerLabel0");
  ASSERT_NE(registerLabel, nullptr);
  EXPECT_EQ(registerLabel->text(), QString::fromUtf8("Reg 1 ："));
}

TEST(SM16207Editor, ALanguageChangeRetranslatesTheFormWithoutAGainGroup) {
  EditorHarness h(kSM16207);
  ASSERT_NE(h.open(kClass), nullptr);
  h.switchPage();
  {
    const MarkingLanguage marked("WinRegister_SM16207Class");
    QCoreApplication::processEvents();
    auto* label = h.find<QLabel>("labelCommon3");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(),
              QString::fromUtf8("[WinRegister_SM16207Class] First Scan Dim Compensation ："));
    EXPECT_EQ(h.find<QPushButton>("pbSend")->text(),
              QStringLiteral("[WinRegister_SM16207Class] Send"));
  }
  QCoreApplication::processEvents();
  // The switch button still names the page the advanced page leads back to.
  EXPECT_EQ(h.find<QPushButton>("pbSwitchMode")->text(), QStringLiteral("Normal Mode"));
}

}  // namespace
}  // namespace editor_test
