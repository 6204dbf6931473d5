// The C8365 register editor: its field map and, as the model of every
// editor, the frame: opening, closing, the pages, commit, Send, Default,
// the gain group, language changes and the dead-pixel pulse.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <array>

#include "app/widgets/DialogTitleBar.h"
#include "chips/RegisterEditorDispatch.h"
#include "chips/c8365/C8365Descriptions.h"
#include "tests/app/FakeProgramClock.h"
#include "tests/app/chips/EditorFixture.h"

namespace editor_test {
namespace {

constexpr uint16_t kC8365 = 1702;
constexpr int R = 0, G = 1, B = 2;

// Pattern words 0-5, low halves: red 0x1111 0x1314 0x1517 0x171A 0x191D
// 0x1B20, green 0x2222 0x2425 0x2628 0x282B 0x2A2E 0x2C31, blue 0x3333
// 0x3536 0x3739 0x393C 0x3B3F 0x3D42. Every store writes words 0-5 through
// a 16-bit mask, so their bits 16-31 come out 0.
INSTANTIATE_TEST_SUITE_P(
    C8365, EditorFieldMap,
    ::testing::Values(
        // Nothing changed: the low halves stay; the dead-pixel switch,
        // read from red word 1 bit 4 (set in 0x1314), is stored into green
        // (0x2425 gains 0x10) and blue (0x3536 has it).
        FieldMapCase{"C8365_Untouched",
                     "WinRegister_C8365",
                     kC8365,
                     Tables::Patterned,
                     {},
                     {{R, 0, 0x1111},
                      {R, 1, 0x1314},
                      {R, 2, 0x1517},
                      {R, 3, 0x171A},
                      {R, 4, 0x191D},
                      {R, 5, 0x1B20},
                      {G, 0, 0x2222},
                      {G, 1, 0x2435},
                      {G, 2, 0x2628},
                      {G, 3, 0x282B},
                      {G, 4, 0x2A2E},
                      {G, 5, 0x2C31},
                      {B, 0, 0x3333},
                      {B, 1, 0x3536},
                      {B, 2, 0x3739},
                      {B, 3, 0x393C},
                      {B, 4, 0x3B3F},
                      {B, 5, 0x3D42}}},
        FieldMapCase{"C8365_FieldsSet",
                     "WinRegister_C8365",
                     kC8365,
                     Tables::Patterned,
                     {
                         {"cbbLowGrayscaleSmoothing_Red", 2},                // red w0 14-15
                         {"gainSlider_Red", 10},                             // red w0 0-5
                         {"cbDeadPixelsRemoval", 0},                         // w1 bit 4, all
                         {"sbCouplingGhostEliminationIntensity_Red", 31},    // red w2 0-4
                         {"cbParityScan_Red", 1},                            // red w3 bit 2
                         {"cbbVoltageInflection_Green", 3},                  // green w2 12-13
                         {"sbLowGrayscaleCompensationIntensity_Green", 21},  // green w3 9-13
                         {"cbDynamicEnergySaving_Blue", 0},                  // blue w3 bit 7 = 1
                         {"cbbLowGrayscaleCompensationMode_Blue", 3},        // blue w4 14-15
                         {"cbbCouplingGhostEliminationMode_Blue", 1},        // blue w5 bit 9
                     },
                     {{R, 0, 0x910A},
                      {R, 1, 0x1304},
                      {R, 2, 0x151F},
                      {R, 3, 0x171E},
                      {R, 4, 0x191D},
                      {R, 5, 0x1B20},
                      {G, 0, 0x2222},
                      {G, 1, 0x2425},
                      {G, 2, 0x3628},
                      {G, 3, 0x2A2B},
                      {G, 4, 0x2A2E},
                      {G, 5, 0x2C31},
                      {B, 0, 0x3333},
                      {B, 1, 0x3526},
                      {B, 2, 0x3739},
                      {B, 3, 0x39BC},
                      {B, 4, 0xFB3F},
                      {B, 5, 0x3F42}}},
        // Default from all-zero tables: the chip's defaults, gain 63, and the
        // three boxes Default leaves alone still 0.
        FieldMapCase{"C8365_Defaults",
                     "WinRegister_C8365",
                     kC8365,
                     Tables::Zero,
                     {},
                     {{R, 0, 0xC03F},
                      {R, 1, 0xC840},
                      {R, 2, 0xC004},
                      {R, 3, 0x1003},
                      {R, 5, 0x0200},
                      {G, 0, 0xC03F},
                      {G, 1, 0x9640},
                      {G, 2, 0xC008},
                      {G, 3, 0x6103},
                      {G, 5, 0x0200},
                      {B, 0, 0xC03F},
                      {B, 1, 0x7540},
                      {B, 2, 0xC00A},
                      {B, 3, 0x7103},
                      {B, 5, 0x0200}},
                     true}),
    fieldMapName);

// The field map compares indices only; what a technician reads is the item
// at that index, in the language the editor was built in where the chip
// translates it. Every combo of a row carries the row's list in the chip's
// order, and word 2 = 0xB000 shows current level "3", voltage inflection
// "0.2", open-circuit voltage "0.2", "Mode 1" and intensity 0.
// Every spin box and slider holds the range of its field as the chip's
// register map gives it (a double spin box also its decimals and step), so
// no value a technician can set spills out of its bits or falls short of
// them. A widget for all colours has no colour suffix.
TEST(C8365Editor, SpinBoxesAndSlidersHoldTheirFieldsRanges) {
  const struct {
    const char* name;
    bool perColour;
    double minimum;
    double maximum;
  } ranges[] = {
      {"sbLowGrayscaleCompensationIntensity", true, 0, 31},
      {"sbLineBreakGhostEliminationGrade", true, 0, 15},
      {"sbCouplingGhostEliminationGrade", true, 0, 15},
      {"sbCouplingGhostEliminationIntensity", true, 0, 31},
      {"gainSlider", true, 0, 63},
  };
  EditorHarness h(kC8365, Tables::Zero);
  ASSERT_NE(h.open("WinRegister_C8365"), nullptr);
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
}

TEST(C8365Editor, CombosListTheirItemsInTheChipsOrder) {
  const QStringList fourLevels = {"1", "2", "3", "4"};
  const QStringList twoLevels = {"1", "2"};
  const QString mark = QStringLiteral("[WinRegister_C8365] ");
  const QStringList modes = {mark + "Mode 1", mark + "Mode 2"};
  const struct {
    const char* stem;
    QStringList items;
  } rows[] = {
      {"cbbLowGrayscaleSmoothing", fourLevels},
      {"cbbLowGrayscaleCompensationMode", fourLevels},
      {"cbbLowGrayscaleCompensationTime", fourLevels},
      {"cbbGhostEliminationRange", fourLevels},
      {"cbbLineBreakGhostEliminationMode", twoLevels},
      {"cbbCouplingGhostEliminationMode", modes},
      {"cbbCouplingOptimizationMode", modes},
      {"cbbCouplingOptimizationTime", twoLevels},
      {"cbbPwmStartingPointSetting", fourLevels},
      {"cbbVoltageInflection", {"0.5", "0.4", "0.3", "0.2"}},
      {"cbbCurrentLevel", fourLevels},
      {"cbbOpenCircuitDetectionVoltage", {"0.2", "0.6", "1.0", "1.6"}},
  };
  EditorHarness h(kC8365, Tables::Zero);
  for (int c = 0; c < 3; ++c) colourTable(*h.service.dispParam(), c)[2] = 0xB000;
  {
    // Built in a language that marks the class's texts: the translated lists
    // carry the mark and keep it once that language has gone; numbers and
    // voltages are never translated.
    MarkingLanguage language("WinRegister_C8365");
    ASSERT_NE(h.open("WinRegister_C8365"), nullptr);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  for (const auto& row : rows)
    for (const char* colour : {"_Red", "_Green", "_Blue"}) {
      const QString name = QLatin1String(row.stem) + QLatin1String(colour);
      auto* box = h.find<QComboBox>(name);
      ASSERT_NE(box, nullptr) << qPrintable(name);
      QStringList items;
      for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
      EXPECT_EQ(items.join(" | ").toStdString(), row.items.join(" | ").toStdString())
          << qPrintable(name);
    }
  const std::pair<const char*, const char*> shown[] = {
      {"cbbCurrentLevel_Green", "3"},
      {"cbbVoltageInflection_Green", "0.2"},
      {"cbbOpenCircuitDetectionVoltage_Green", "0.2"},
      {"cbbCouplingOptimizationMode_Green", "[WinRegister_C8365] Mode 1"},
  };
  for (const auto& [name, text] : shown)
    EXPECT_EQ(h.find<QComboBox>(name)->currentText().toStdString(), text) << name;
  EXPECT_EQ(h.value("sbCouplingGhostEliminationIntensity_Green"), std::optional<double>(0));
}

class C8365Frame : public ::testing::Test {
 protected:
  RegisterEditorEngine* open(Tables tables = Tables::Patterned) {
    // The old harness goes first: its message recorder unhooks the boxes.
    harness.reset();
    harness = std::make_unique<EditorHarness>(kC8365, tables);
    RegisterEditorEngine* editor = harness->open("WinRegister_C8365");
    if (editor) editor->show();
    return editor;
  }
  EditorHarness& h() { return *harness; }
  std::array<std::array<uint32_t, 64>, 3> recordNow() {
    std::array<std::array<uint32_t, 64>, 3> words;
    for (int c = 0; c < 3; ++c)
      for (int n = 0; n < 64; ++n) words[c][n] = h().record(c, n);
    return words;
  }

  std::unique_ptr<EditorHarness> harness;
};

// Construction runs no slot and touches no card: the working copy is the
// record, nothing was written or asked, the advanced page is empty, and the
// normal page shows what the load put there.
TEST_F(C8365Frame, OpensOnTheNormalPageWithoutRunningASlot) {
  RegisterEditorEngine* editor = open();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(QLatin1String(editor->metaObject()->className()), QLatin1String("WinRegister_C8365"));
  EXPECT_EQ(editor->titleBar()->title(), QLatin1String("Register Config C8365"));
  EXPECT_EQ(editor->windowTitle(), QLatin1String("WinRegister_C8365"));
  EXPECT_TRUE(h().ops.takeCalls().empty());
  EXPECT_TRUE(h().messages.shown.empty());
  for (int c = 0; c < 3; ++c)
    for (int n = 0; n < 64; ++n) {
      EXPECT_EQ(h().working(c, n), patternWord(c, n)) << c << " " << n;
      EXPECT_EQ(h().record(c, n), patternWord(c, n)) << c << " " << n;
    }
  EXPECT_EQ(h().page(), 0);
  EXPECT_EQ(h().find<QPushButton>("pbSwitchMode")->text(), QLatin1String("Advanced Mode"));
  EXPECT_TRUE(h().find("pbDefault")->isVisible());
  // The advanced page is built at the first switch to it.
  EXPECT_EQ(h().find("registerPage"), nullptr);
  // Red word 0 0x1111: gain 17, (17 + 17) / 80 = 42.50 %.
  EXPECT_EQ(h().value("gainSlider_Red"), 17);
  EXPECT_EQ(h().find<QLabel>("gainValue_Red")->text(), QLatin1String("42.50"));
  EXPECT_FALSE(h().find<QCheckBox>("cbSynchronization")->isChecked());
  // Red word 1 0x1314 has bit 4: the detection button is usable from the
  // first show.
  EXPECT_TRUE(h().find<QCheckBox>("cbDeadPixelsRemoval")->isChecked());
  EXPECT_TRUE(h().find("pbDeadPixelDetection")->isEnabled());
  // The blue cell of the dead-pixel row holds nothing.
  EXPECT_TRUE(h().find("commonItem_18_Blue")->findChildren<QWidget*>().isEmpty());
}

TEST_F(C8365Frame, DeadPixelSwitchEnablesItsButton) {
  open(Tables::Zero);
  QWidget* button = h().find("pbDeadPixelDetection");
  EXPECT_FALSE(button->isEnabled());
  h().set("cbDeadPixelsRemoval", 1);
  EXPECT_TRUE(button->isEnabled());
  h().set("cbDeadPixelsRemoval", 0);
  EXPECT_FALSE(button->isEnabled());
}

// Close, the title bar and Escape all reject; the record stays as the
// latest commit left it.
TEST_F(C8365Frame, EveryWayOfClosingKeepsTheLastCommit) {
  enum Way { CloseButton, TitleBar, Escape };
  for (const Way way : {CloseButton, TitleBar, Escape}) {
    SCOPED_TRACE(way);
    RegisterEditorEngine* editor = open();
    h().set("cbbLowGrayscaleSmoothing_Red", 3);
    h().send();
    const auto committed = recordNow();
    EXPECT_EQ(committed[R][0] >> 14, 3u);
    h().set("cbbLowGrayscaleSmoothing_Red", 0);
    h().set("gainSlider_Blue", 1);
    switch (way) {
      case CloseButton:
        h().click("pbClose");
        break;
      case TitleBar:
        h().click("titleBar_CloseButton");
        break;
      case Escape:
        QTest::keyClick(editor, Qt::Key_Escape);
        break;
    }
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    EXPECT_EQ(recordNow(), committed);
  }
}

TEST_F(C8365Frame, ApplyAcceptsAndSendsNothing) {
  RegisterEditorEngine* editor = open();
  h().set("sbCouplingGhostEliminationIntensity_Blue", 9);
  h().apply();
  EXPECT_EQ(editor->result(), QDialog::Accepted);
  EXPECT_FALSE(editor->isVisible());
  // Blue word 2 0x3739 with 9 in bits 0-4.
  EXPECT_EQ(h().record(B, 2), 0x3729u);
  EXPECT_TRUE(h().ops.takeCalls().empty());
  EXPECT_TRUE(h().messages.shown.empty());
}

// Words beyond the chip's six travel through a commit from the advanced
// page bit for bit; the shown ones take the edits whole.
TEST_F(C8365Frame, WordsSixToSixtyThreeComeBackBitForBit) {
  open();
  h().switchPage();
  EXPECT_EQ(h().editText(0, "Red"), QLatin1String("0x1111"));
  h().setEditText(0, "Red", QStringLiteral("0xab12"));
  h().setEditText(5, "Blue", QStringLiteral("0x"));
  h().setEditText(2, "Green", QStringLiteral("0x1"));
  h().apply();
  EXPECT_EQ(h().record(R, 0), 0xAB12u);
  EXPECT_EQ(h().record(B, 5), 0u);
  EXPECT_EQ(h().record(G, 2), 1u);
  EXPECT_EQ(h().editText(2, "Green"), QLatin1String("0x1"));
  for (int c = 0; c < 3; ++c)
    for (int n = 6; n < 64; ++n) EXPECT_EQ(h().record(c, n), patternWord(c, n)) << c << " " << n;
}

// A word with bit 31 and other high bits set, put into an edit, commits
// whole: the parse reads 32 unsigned bits.
TEST_F(C8365Frame, WideWordsCommitWhole) {
  open();
  h().switchPage();
  h().setEditText(4, "Green", QStringLiteral("0x80012345"));
  h().apply();
  EXPECT_EQ(h().record(G, 4), 0x80012345u);
}

// An empty edit refuses the commit: nothing parsed, nothing committed,
// nothing sent; the box goes on the editor. An empty edit at a switch keeps
// its word.
TEST_F(C8365Frame, AnEmptyEditRefusesTheCommit) {
  RegisterEditorEngine* editor = open();
  h().switchPage();
  h().setEditText(0, "Red", QStringLiteral("0x0001"));
  h().setEditText(3, "Green", QString());
  const auto before = recordNow();
  for (const char* button : {"pbEffect", "pbSend"}) {
    SCOPED_TRACE(button);
    h().messages.shown.clear();
    h().click(button);
    ASSERT_EQ(h().messages.shown.size(), 1u);
    const ShownMessage& m = h().messages.shown[0];
    EXPECT_EQ(m.parent, editor);
    EXPECT_EQ(m.title, QLatin1String("Error"));
    EXPECT_EQ(m.text, QLatin1String("The value of register cannot be empty!"));
    EXPECT_EQ(m.buttons, 0);
    EXPECT_EQ(m.icon, 4);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(h().page(), 1);
    EXPECT_EQ(recordNow(), before);
    // The switch stored the normal page: the low half of red word 0.
    EXPECT_EQ(h().working(R, 0), 0x1111u);
  }
  EXPECT_TRUE(h().ops.takeCalls().empty());
  h().switchPage();
  EXPECT_EQ(h().working(G, 3), 0x282Bu);
  EXPECT_EQ(h().working(R, 0), 1u);
  h().switchPage();
  EXPECT_EQ(h().editText(3, "Green"), QLatin1String("0x282B"));
}

// Send commits, writes once and reports in a box over the editor, which has
// the keyboard back after it; a failed write keeps the commit and the editor
// open.
TEST_F(C8365Frame, SendReportsOverTheEditor) {
  struct Case {
    int answer;
    const char* title;
    QString text;
    int icon;
  };
  const Case cases[] = {
      {0, "Tips", QStringLiteral("Parameters sent successfully!"), 1},
      {5, "Error",
       QStringLiteral("Parameters sending failed!\nError : ") + RyxCoreAPI::errorString(5), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    RegisterEditorEngine* editor = open();
    h().ops.answer = c.answer;
    h().set("cbbCurrentLevel_Green", 1);
    h().send();
    const std::vector<FakeRevCardOps::Call> calls = h().ops.takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, QLatin1String("writeDriverReg"));
    EXPECT_EQ(h().record(G, 2) >> 14, 1u);
    ASSERT_EQ(h().messages.shown.size(), 1u);
    const ShownMessage& m = h().messages.shown[0];
    EXPECT_EQ(m.parent, h().editor.get());
    EXPECT_EQ(m.title, QLatin1String(c.title));
    EXPECT_EQ(m.text, c.text);
    EXPECT_EQ(m.buttons, 0);
    EXPECT_EQ(m.icon, c.icon);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(h().page(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

// For a code the core builds no register block for, a Send that the core
// answers with 0 says that nothing was sent; a failure still says failure.
TEST(EditorSend, NothingSentForACodeWithoutRegisterBlock) {
  for (const int answer : {0, 7}) {
    EditorHarness harness(784);
    ASSERT_NE(harness.open("WinRegister_C8365"), nullptr);
    harness.ops.answer = answer;
    harness.set("cbbCurrentLevel_Red", 2);
    harness.send();
    EXPECT_EQ(harness.record(R, 2) >> 14, 2u);
    ASSERT_EQ(harness.messages.shown.size(), 1u);
    const ShownMessage& m = harness.messages.shown[0];
    EXPECT_EQ(m.parent, harness.editor.get());
    if (answer == 0) {
      EXPECT_EQ(m.title, QLatin1String("Tips"));
      EXPECT_EQ(m.text,
                QLatin1String("Nothing was sent: this driver chip has no register data to send."));
      EXPECT_EQ(m.icon, 1);
    } else {
      EXPECT_EQ(m.title, QLatin1String("Error"));
      EXPECT_EQ(m.icon, 4);
    }
  }
}

TEST_F(C8365Frame, DefaultAsksOnTheEditorAndSetsOnlyWidgets) {
  RegisterEditorEngine* editor = open();
  h().defaults(false);
  ASSERT_EQ(h().messages.shown.size(), 1u);
  const ShownMessage& q = h().messages.shown[0];
  EXPECT_EQ(q.parent, editor);
  EXPECT_EQ(q.title, QLatin1String("Question"));
  EXPECT_EQ(q.text, QLatin1String("Are you sure you want to restore to the default valuse?"));
  EXPECT_EQ(q.buttons, 2);
  EXPECT_EQ(q.icon, 2);
  // Red word 0 0x1111: smoothing 0, gain 17; nothing moved on No.
  EXPECT_EQ(h().value("cbbLowGrayscaleSmoothing_Red"), 0);
  EXPECT_EQ(h().value("gainSlider_Red"), 17);

  h().set("cbSynchronization", 1);
  h().defaults(true);
  EXPECT_EQ(h().value("cbbLowGrayscaleSmoothing_Red"), 3);
  EXPECT_EQ(h().value("sbLowGrayscaleCompensationIntensity_Blue"), 24);
  for (const char* slider : {"gainSlider_Red", "gainSlider_Green", "gainSlider_Blue"})
    EXPECT_EQ(h().value(slider), 63) << slider;
  EXPECT_EQ(h().find<QLabel>("gainValue_Green")->text(), QLatin1String("100.00"));
  // Rows Default leaves alone: red word 3 0x171A has bit 7 clear (energy
  // saving on) and bit 2 clear (parity off).
  EXPECT_EQ(h().value("cbDynamicEnergySaving_Red"), 1);
  EXPECT_EQ(h().value("cbParityScan_Red"), 0);
  EXPECT_EQ(h().value("cbDeadPixelsRemoval"), 1);
  for (int c = 0; c < 3; ++c)
    for (int n = 0; n < 64; ++n) {
      EXPECT_EQ(h().working(c, n), patternWord(c, n));
      EXPECT_EQ(h().record(c, n), patternWord(c, n));
    }
}

// One move with Synchronize checked: each slider changes once, so each
// slot runs once, and all three show the moved value.
TEST_F(C8365Frame, SynchronisedMoveRunsEachSlotOnce) {
  open();
  h().set("gainSlider_Red", 10);
  h().set("gainSlider_Green", 20);
  h().set("gainSlider_Blue", 30);
  h().set("cbSynchronization", 1);
  QSignalSpy red(h().find<QSlider>("gainSlider_Red"), &QSlider::valueChanged);
  QSignalSpy green(h().find<QSlider>("gainSlider_Green"), &QSlider::valueChanged);
  QSignalSpy blue(h().find<QSlider>("gainSlider_Blue"), &QSlider::valueChanged);
  h().set("gainSlider_Green", 25);
  EXPECT_EQ(red.count(), 1);
  EXPECT_EQ(green.count(), 1);
  EXPECT_EQ(blue.count(), 1);
  for (const char* colour : {"Red", "Green", "Blue"}) {
    EXPECT_EQ(h().find<QSlider>(QStringLiteral("gainSlider_%1").arg(colour))->value(), 25);
    // (25 + 17) / 80 = 52.50 %.
    EXPECT_EQ(h().find<QLabel>(QStringLiteral("gainValue_%1").arg(colour))->text(),
              QLatin1String("52.50"));
  }
  h().set("cbSynchronization", 0);
  h().set("gainSlider_Red", 2);
  EXPECT_EQ(h().value("gainSlider_Green"), 25);
  EXPECT_EQ(h().find<QLabel>("gainValue_Green")->text(), QLatin1String("52.50"));
  EXPECT_EQ(h().find<QLabel>("gainValue_Red")->text(), QLatin1String("23.75"));
}

// Returning from the advanced page while the sliders are coupled, every
// colour keeps the gain typed for it, and so does the commit after.
TEST_F(C8365Frame, SynchronizeIsNotAppliedByALoad) {
  open();
  h().set("cbSynchronization", 1);
  h().switchPage();
  h().setEditText(0, "Red", QStringLiteral("0x0005"));
  h().setEditText(0, "Green", QStringLiteral("0x0006"));
  h().setEditText(0, "Blue", QStringLiteral("0x0007"));
  h().switchPage();
  EXPECT_EQ(h().value("gainSlider_Red"), 5);
  EXPECT_EQ(h().value("gainSlider_Green"), 6);
  EXPECT_EQ(h().value("gainSlider_Blue"), 7);
  EXPECT_EQ(h().find<QLabel>("gainValue_Red")->text(), QLatin1String("27.50"));
  EXPECT_EQ(h().find<QLabel>("gainValue_Blue")->text(), QLatin1String("30.00"));
  h().apply();
  EXPECT_EQ(h().record(R, 0), 5u);
  EXPECT_EQ(h().record(G, 0), 6u);
  EXPECT_EQ(h().record(B, 0), 7u);
}

// Frame heights stay when the opener makes the dialog shorter than its
// content; the rows scroll.
TEST_F(C8365Frame, FixedHeightsWhenCappedShorter) {
  RegisterEditorEngine* editor = open();
  editor->setFixedHeight(registerEditorHeight(600, editor->height()));
  EXPECT_EQ(editor->height(), 614);
  QCoreApplication::processEvents();
  EXPECT_EQ(h().find("winTitleBar")->height(), 30);
  EXPECT_EQ(h().find("commonHeader")->height(), 35);
  EXPECT_EQ(h().find("groupGain")->height(), 160);
  EXPECT_EQ(h().find("contentBottom")->height(), 45);
  EXPECT_EQ(h().find("commonItem_7")->height(), 40);
  EXPECT_GT(h().find("commonItems")->height(),
            h().find<QScrollArea>("commonScroll")->viewport()->height());
}

// A language that marks every text with the context it was asked in.
class RecordingTranslator : public QTranslator {
 public:
  RecordingTranslator() {
    QCoreApplication::installTranslator(this);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }
  ~RecordingTranslator() override {
    QCoreApplication::removeTranslator(this);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    asked.insert(QLatin1String(context));
    return QStringLiteral("[%1] %2").arg(QLatin1String(context), QString::fromUtf8(source));
  }
  mutable QSet<QString> asked;
};

// The form's texts come in the form context, the mode button names the
// shown page in the class context, the gain labels follow the sliders; the
// title and the items set in code keep the language they were set in.
TEST_F(C8365Frame, LanguageChangeRenamesTheShownPage) {
  RegisterEditorEngine* editor = open();
  h().switchPage();
  {
    const RecordingTranslator language;
    EXPECT_TRUE(language.asked.contains(QStringLiteral("WinRegister_C8365Class")));
    EXPECT_TRUE(language.asked.contains(QStringLiteral("WinRegister_C8365")));
    EXPECT_FALSE(language.asked.contains(QStringLiteral("RegisterEditorEngine")));
    EXPECT_EQ(h().find<QPushButton>("pbSwitchMode")->text(),
              QLatin1String("[WinRegister_C8365] Normal Mode"));
    EXPECT_EQ(h().find<QLabel>("labelCommon0")->text(),
              QStringLiteral("[WinRegister_C8365Class] Low Grayscale Smoothing ："));
    EXPECT_EQ(h().find<QLabel>("registerLabel5")->text(),
              QStringLiteral("[WinRegister_C8365Class] Reg 6 ："));
    EXPECT_EQ(h().find<QLabel>("gainValue_Red")->text(), QLatin1String("42.50"));
    EXPECT_EQ(editor->titleBar()->title(), QLatin1String("Register Config C8365"));
    EXPECT_EQ(h().find<QComboBox>("cbbCouplingOptimizationMode_Red")->itemText(0),
              QLatin1String("Mode 1"));
    h().switchPage();
    EXPECT_EQ(h().find<QPushButton>("pbSwitchMode")->text(),
              QLatin1String("[WinRegister_C8365] Advanced Mode"));
  }
  EXPECT_EQ(h().find<QPushButton>("pbSwitchMode")->text(), QLatin1String("Advanced Mode"));
  // Blue word 0 0x3333: gain 51, (51 + 17) / 80 = 85.00 %.
  EXPECT_EQ(h().find<QLabel>("gainValue_Blue")->text(), QLatin1String("85.00"));
}

// The detection commits the page, pulses bit 3 of word 1 in the record of
// all three colours around a 50 ms wait, and reports the first failure of
// either write; the working copy never holds the pulse.
TEST_F(C8365Frame, DeadPixelDetectionPulsesBitThreeOfWordOne) {
  struct Case {
    int first;
    int second;
    int reported;  // 0: success
  };
  const Case cases[] = {{0, 0, 0}, {5, 0, 5}, {0, 6, 6}, {5, 6, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << "/" << c.second);
    FakeProgramClock clock;
    const ScopedProgramClock useClock(clock);
    open();
    struct Seen {
      std::array<uint32_t, 3> word1;
      size_t sleepsBefore;
    };
    std::vector<Seen> seen;
    std::vector<int> sleeps;
    h().ops.onWriteDriverReg = [&](StructBoardParam*, StructDispParam* disp) {
      const std::vector<int> now = clock.takeSleeps();
      sleeps.insert(sleeps.end(), now.begin(), now.end());
      seen.push_back({{recordWord(*disp, R, 1), recordWord(*disp, G, 1), recordWord(*disp, B, 1)},
                      sleeps.size()});
      return seen.size() == 1 ? c.first : c.second;
    };
    h().set("sbCouplingGhostEliminationGrade_Red", 2);
    h().click("pbDeadPixelDetection");
    ASSERT_EQ(seen.size(), 2u);
    // Red word 1 0x1314 with grade 2 in bits 8-11: 0x1214; green 0x2425
    // gains bit 4 from red's switch: 0x2435; blue 0x3536 has it.
    EXPECT_EQ(seen[0].word1, (std::array<uint32_t, 3>{0x121C, 0x243D, 0x353E}));
    EXPECT_EQ(seen[1].word1, (std::array<uint32_t, 3>{0x1214, 0x2435, 0x3536}));
    EXPECT_EQ(seen[0].sleepsBefore, 0u);
    EXPECT_EQ(seen[1].sleepsBefore, 1u);
    EXPECT_EQ(sleeps, std::vector<int>{50});
    EXPECT_EQ(h().record(R, 1), 0x1214u);
    EXPECT_EQ(h().working(R, 1), 0x1214u);
    EXPECT_EQ(h().working(G, 1), 0x2435u);
    ASSERT_EQ(h().messages.shown.size(), 1u);
    const ShownMessage& m = h().messages.shown[0];
    EXPECT_EQ(m.parent, h().editor.get());
    EXPECT_EQ(m.buttons, 0);
    if (c.reported == 0) {
      EXPECT_EQ(m.title, QLatin1String("Tips"));
      EXPECT_EQ(m.text, QLatin1String("Dead pixels removed successfully!"));
      EXPECT_EQ(m.icon, 1);
    } else {
      EXPECT_EQ(m.title, QLatin1String("Error"));
      EXPECT_EQ(m.text, QStringLiteral("Dead pixels removing failed!\nError : ") +
                            RyxCoreAPI::errorString(c.reported));
      EXPECT_EQ(m.icon, 4);
    }
  }
}

// A bit 3 the working copy holds (typed on the advanced page) goes out
// cleared in the second write and stays in the working copy.
TEST_F(C8365Frame, DetectionClearsAPulseBitTheCopyHolds) {
  open();
  h().switchPage();
  h().setEditText(1, "Red", QStringLiteral("0x001C"));
  h().switchPage();
  std::vector<uint32_t> red;
  h().ops.onWriteDriverReg = [&](StructBoardParam*, StructDispParam* disp) {
    red.push_back(recordWord(*disp, R, 1));
    return 0;
  };
  h().click("pbDeadPixelDetection");
  EXPECT_EQ(red, (std::vector<uint32_t>{0x001C, 0x0014}));
  EXPECT_EQ(h().record(R, 1), 0x0014u);
  EXPECT_EQ(h().working(R, 1), 0x001Cu);
}

// An editor whose title carries the chip name shows whatever name the
// board's code has, and nothing for a code without one.
class TitleProbe : public RegisterEditorEngine {
 public:
  TitleProbe(QWidget* parent, ReceiverConfigService* service)
      : RegisterEditorEngine(parent, service, description()) {
    build();
  }
  static const editor_desc::Editor& description() {
    static const editor_desc::Editor probe = [] {
      editor_desc::Editor d = c8365EditorDescription();
      d.frame.classContext = "RegisterEditorEngine";
      d.frame.titleKind = editor_desc::TitleKind::ChipName;
      d.frame.title = "Register Config %1";
      return d;
    }();
    return probe;
  }
};

TEST(EditorTitle, ChipNameOfTheBoardsCode) {
  const std::pair<uint16_t, const char*> cases[] = {{1702, "Register Config C8365"},
                                                    {1230, "Register Config DP3264"},
                                                    {1233, "Register Config DP3269_3256"},
                                                    {9999, "Register Config "}};
  for (const auto& [code, title] : cases) {
    EditorHarness harness(code);
    TitleProbe probe(&harness.window, &harness.service);
    EXPECT_EQ(probe.titleBar()->title(), QLatin1String(title)) << code;
  }
}

}  // namespace
}  // namespace editor_test
