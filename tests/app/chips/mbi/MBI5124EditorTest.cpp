// The MBI5124 register editor: word 0's field map and defaults, the
// improvement box over red's bit 7 alone, no gain group, the ASCII colons,
// and Apply, which commits and closes the dialog as a rejection.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "app/widgets/DialogTitleBar.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr const char* kClass = "WinRegister_MBI5124";
constexpr uint16_t kMBI5124 = 513;
constexpr int R = 0, G = 1, B = 2;

// ------------------------------------------------------------- field map ---

// Pattern words 0, low halves, and what they show:
//   red   0x1111: ghost elimination 4 (bits 12-10 100), compensation 0,
//                 bit 7 clear, so the box is unchecked
//   green 0x2222: ghost elimination 0, compensation 0, bits 13 and 9 kept
//   blue  0x3333: ghost elimination 4, compensation 0, bits 13, 9, 8 kept
// Every store rewrites word 0 of each colour, so bits 16-31 go.
const FieldMapCase kFieldMapCases[] = {
    {.name = "MBI5124_Fields",
     .className = kClass,
     .icType = kMBI5124,
     .tables = Tables::Patterned,
     .sets =
         {{"cbbCleanRed", 7}, {"cbbGrayOffset_Green", 3}, {"cbbCleanBlue", 1}, {"cbImprove", 1}},
     // Red: level 7 and bit 7 from the box; green: compensation 3; blue:
     // level 1; green's and blue's bit 7 stay clear.
     .words = {{R, 0, 0x1D91}, {G, 0, 0xE222}, {B, 0, 0x2733}}},
    // Default over zero words: levels 5, 4, 2, compensations 0, 3, 3 and
    // red's bit 7.
    {.name = "MBI5124_Defaults",
     .className = kClass,
     .icType = kMBI5124,
     .tables = Tables::Zero,
     .sets = {},
     .words = {{R, 0, 0x1480}, {G, 0, 0xD000}, {B, 0, 0xC800}},
     .pressDefault = true},
};

INSTANTIATE_TEST_SUITE_P(MBI5124, EditorFieldMap, ::testing::ValuesIn(kFieldMapCases),
                         fieldMapName);

// ------------------------------------------------------------------ GUI ---

// Zero tables with each colour's word 0 set, then the editor opened.
struct Opened : OpenedEditor {
  Opened(uint32_t red = 0, uint32_t green = 0, uint32_t blue = 0)
      : OpenedEditor(kMBI5124, kClass, {{0, 0, red}, {1, 0, green}, {2, 0, blue}}) {}
  QCheckBox* improve() const { return check("cbImprove"); }
};

// The box shows red's bit 7 and writes it alone: green's and blue's bit 7
// survive every store and every trip between the pages, set or clear.
TEST(MBI5124Editor, TheImprovementBoxIsRedsBitSevenAlone) {
  const struct {
    uint32_t red, green, blue;
    bool shown;
    bool set;
    uint32_t storedRed;
  } cases[] = {{0x0000, 0x0080, 0x0080, false, true, 0x0080},
               {0x0080, 0x0000, 0x0080, true, false, 0x0000},
               {0x00FF, 0x007F, 0x00FF, true, true, 0x00FF},
               {0x007F, 0x00FF, 0x0000, false, false, 0x007F}};
  for (const auto& c : cases) {
    Opened opened(c.red, c.green, c.blue);
    ASSERT_NE(opened.editor, nullptr);
    EXPECT_EQ(opened.improve()->isChecked(), c.shown) << std::hex << c.red;
    opened.improve()->setChecked(c.set);
    for (int trip = 0; trip < 2; ++trip) {
      opened.harness.switchPage();
      EXPECT_EQ(opened.harness.working(R, 0), c.storedRed) << std::hex << c.red;
      EXPECT_EQ(opened.harness.working(G, 0), c.green) << std::hex << c.green;
      EXPECT_EQ(opened.harness.working(B, 0), c.blue) << std::hex << c.blue;
      opened.harness.switchPage();
    }
  }
}

// Apply commits and closes the dialog as the title bar would: the run ends
// Rejected. A refused Apply (an empty edit) leaves it open and commits
// nothing.
TEST(MBI5124Editor, ApplyCommitsAndEndsTheRunRejected) {
  Opened opened;
  ASSERT_NE(opened.editor, nullptr);
  opened.editor->show();
  opened.harness.switchPage();
  opened.harness.setEditText(0, "Green", QString());
  opened.harness.apply();
  EXPECT_TRUE(opened.editor->isVisible());
  ASSERT_EQ(opened.harness.messages.shown.size(), 1u);
  EXPECT_EQ(opened.harness.messages.shown[0].text,
            QLatin1String("The value of register cannot be empty!"));
  opened.harness.setEditText(0, "Green", QStringLiteral("0x1234"));
  opened.editor->setResult(QDialog::Accepted);
  opened.harness.apply();
  EXPECT_FALSE(opened.editor->isVisible());
  EXPECT_EQ(opened.editor->result(), QDialog::Rejected);
  EXPECT_EQ(opened.harness.record(G, 0), 0x1234u);
  EXPECT_TRUE(opened.harness.ops.takeCalls().empty());
}

// Default sets the widgets only: answered No nothing changes, answered Yes
// and then closed the record keeps its words.
TEST(MBI5124Editor, DefaultChangesWidgetsOnly) {
  Opened opened(0x1C00, 0x1C00, 0x1C00);
  ASSERT_NE(opened.editor, nullptr);
  opened.harness.defaults(false);
  ASSERT_EQ(opened.harness.messages.shown.size(), 1u);
  EXPECT_EQ(opened.harness.messages.shown[0].title, QLatin1String("Question"));
  EXPECT_EQ(opened.harness.value("cbbCleanGreen"), std::optional<double>(7));
  opened.harness.defaults(true);
  EXPECT_EQ(opened.harness.value("cbbCleanRed"), std::optional<double>(5));
  EXPECT_EQ(opened.harness.value("cbbCleanGreen"), std::optional<double>(4));
  EXPECT_EQ(opened.harness.value("cbbGrayOffset_Blue"), std::optional<double>(3));
  EXPECT_TRUE(opened.improve()->isChecked());
  opened.harness.click("pbClose");
  for (int colour = 0; colour < 3; ++colour)
    EXPECT_EQ(opened.harness.record(colour, 0), 0x1C00u) << colour;
}

// The form: no gain group, the two combo rows straight in their
// containers, the box 185 pixels in, the ASCII colons of the field labels
// beside the full-width one of the register row.
TEST(MBI5124Editor, FormHasNoGainGroupAndAsciiColons) {
  Opened opened;
  ASSERT_NE(opened.editor, nullptr);
  EXPECT_EQ(opened.editor->windowTitle(), QLatin1String("WinRegister_MBI5124"));
  EXPECT_EQ(opened.editor->titleBar()->title(), QLatin1String("Register Config MBI5124"));
  for (const char* name : {"groupGain", "gainHeader", "cbSynchronization", "gainSlider_Red",
                           "gainValue_Green", "gainPercent_Blue"})
    EXPECT_EQ(opened.harness.find(name), nullptr) << name;
  EXPECT_NE(opened.harness.find("groupCommon"), nullptr);

  EXPECT_EQ(opened.label("labelCommon0"), QLatin1String("Ghost Elimination Level :"));
  EXPECT_EQ(opened.label("labelCommon1"), QLatin1String("Low Gray Compensation :"));
  EXPECT_GE(opened.harness.find("commonHeaderBlank")->minimumWidth(), 170);
  const struct {
    const char* container;
    const char* combos[3];
    int items;
  } rows[] = {{"cleanLevelItems", {"cbbCleanRed", "cbbCleanGreen", "cbbCleanBlue"}, 8},
              {"widget_2", {"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"}, 4}};
  for (const auto& row : rows)
    for (const char* name : row.combos) {
      auto* combo = opened.harness.find<QComboBox>(name);
      ASSERT_NE(combo, nullptr) << name;
      EXPECT_EQ(combo->parentWidget(), opened.harness.find(row.container)) << name;
      EXPECT_EQ(combo->size(), QSize(100, 30)) << name;
      ASSERT_EQ(combo->count(), row.items) << name;
      EXPECT_EQ(combo->itemText(row.items - 1), QString::number(row.items - 1)) << name;
    }
  QWidget* improveRow = opened.harness.find("commomItem_Improve");
  ASSERT_NE(improveRow, nullptr);
  EXPECT_EQ(opened.improve()->text(), QLatin1String("Low Grayscale Improvement"));
  EXPECT_TRUE(improveRow->isAncestorOf(opened.improve()));
  opened.editor->show();
  EXPECT_GE(opened.improve()->mapTo(improveRow, QPoint(0, 0)).x(), 185);
  // The advanced page, built at the first switch to it.
  opened.harness.switchPage();
  EXPECT_EQ(opened.label("registerLabel0"), QString::fromUtf8("Reg 1 \xEF\xBC\x9A"));
  QWidget* registers = opened.harness.find("registerPage");
  EXPECT_EQ(registers->findChild<QLineEdit*>(QStringLiteral("txtRegister_1_Red")), nullptr);
}

}  // namespace
}  // namespace editor_test
