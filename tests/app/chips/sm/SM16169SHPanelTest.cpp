// The SM16169SH panel, and what it shares with the SM16380SH panel: the
// division chosen again from the core's read-back on every refresh and
// multiplying the GCLK read-out, the row-scan grayscale and subframe codes
// in words 5 and 1, the focus rule, the form's names and a language change.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <cmath>
#include <limits>

#include "chips/sm/SmChips.h"
#include "tests/app/chips/PanelFixture.h"
#include "tests/app/tools/ToolsTestSupport.h"

using namespace panel_test;

namespace {

// The SM16169SH factory also feeds the field cases below. The SM16380SH one appears only in
// kShared, where both chips run through the same checks.
const Factory kSM16169SH = factory<SM16169SHDisplay>();
const Factory kSM16380SH = factory<SM16380SHDisplay>();

// Puts the SM16169SH's type, 1054, on the board after the base set-up, so the core reads the
// division from the record. A test that opens the other panel against the core must set that
// chip's type itself, as the loop over kShared with a wired page does.
class SM16169SHPanel : public PanelTest {
 protected:
  // The core reads the division back from word 5 for this chip only.
  void SetUp() override {
    PanelTest::SetUp();
    service.boardParam()->icType = 1054;
  }
};

// A row names either a scalar of the record or a mask in a register word, and picks its entry by
// item text where one is given, otherwise by number. The expected figure is the code before
// shifting: "1024" is 3 under mask 0x0018, so the word carries 0x0018, and division "2" is 1 under
// 0x00E0, so it carries 0x0020.
TEST_F(SM16169SHPanel, EachFieldReachesItsBitsAloneAndLoadsBack) {
  const FieldCase cases[] = {
      {"sm16169sh", kSM16169SH, "cbbDCLKRate", nullptr, 0, "uDclk", 0, 0, 0, 0},
      {"sm16169sh", kSM16169SH, "cbbDCLKPhase", nullptr, 11, "uPhaseDCLK", 0, 0, 11, 0},
      {"sm16169sh", kSM16169SH, "sbLineBlank", nullptr, 255, "nLineBlankLen", 0, 0, 255, 0},
      {"sm16169sh", kSM16169SH, "sbLineBreakTime", nullptr, 1, "nCrTime", 0, 0, 1, 0},
      {"sm16169sh", kSM16169SH, "sbLightEnd", nullptr, 42, "nLightEndTime", 0, 0, 42, 0},
      // The division is stored less one in word 5 bits 7-5.
      {"sm16169sh", kSM16169SH, "cbbGCLKDivision", "2", 0, nullptr, 5, 0x00E0, 1, 3},
      {"sm16169sh", kSM16169SH, "cbbGCLKDivision", "1", 0, nullptr, 5, 0x00E0, 0, 3},
      {"sm16169sh", kSM16169SH, "cbbGrayScaleOfRow", "128", 0, nullptr, 5, 0x0018, 0, 3},
      {"sm16169sh", kSM16169SH, "cbbGrayScaleOfRow", "256", 0, nullptr, 5, 0x0018, 1, 3},
      {"sm16169sh", kSM16169SH, "cbbGrayScaleOfRow", "512", 0, nullptr, 5, 0x0018, 2, 3},
      {"sm16169sh", kSM16169SH, "cbbGrayScaleOfRow", "1024", 0, nullptr, 5, 0x0018, 3, 3},
      // Subframe "32" is 10 in bits 7-6 of word 1, "64" is 00.
      {"sm16169sh", kSM16169SH, "cbbSubFrameRate", "32", 0, nullptr, 1, 0x00C0, 2, 3},
      {"sm16169sh", kSM16169SH, "cbbSubFrameRate", "64", 0, nullptr, 1, 0x00C0, 0, 3},
  };
  for (const FieldCase& c : cases) roundTrip(c);
}

TEST_F(SM16169SHPanel, SubframeCodesWithoutAnItemLoadAsSixtyFourAndSaveAsZero) {
  struct Case {
    int code;
    const char* item;
    int saved;
  };
  // Only code 2 survives a load and save unchanged among the non-zero codes. Codes 1 and 3 have no
  // item, show "64" and come back as 0, so merely opening and saving such a record changes it.
  const Case cases[] = {{2, "32", 2}, {0, "64", 0}, {1, "64", 0}, {3, "64", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    fillPattern();
    // Every bit from 0 to 15 outside 6-7 is set, so a save that disturbed a neighbouring field
    // would show. Code 1 makes 0xFF7F here and must be saved as 0xFF3F.
    disp().tbl_DriverRegRed[1] =
        static_cast<int32_t>(0xFF3Fu | (static_cast<uint32_t>(c.code) << 6));
    // Green carries another code; the load reads red alone.
    disp().tbl_DriverRegGreen[1] = (c.code ^ 2) << 6;
    SM16169SHDisplay panel;
    panel.setService(&service);
    EXPECT_EQ(combo(panel, "cbbSubFrameRate")->currentText(), QLatin1String(c.item));
    panel.saveParam();
    EXPECT_EQ(disp().tbl_DriverRegRed[1], 0xFF3F | (c.saved << 6));
    // The save writes the one chosen code into green too, replacing its own: with red's code 2,
    // green starts at 0 and ends at 0x0080.
    EXPECT_EQ(disp().tbl_DriverRegGreen[1], c.saved << 6);
  }
}

TEST_F(SM16169SHPanel, ADivisionWithoutAnItemShowsOneAndIsSavedAsOne) {
  // Codes 2 to 7 stand for divisions 3 to 8, as the field holds the division less one, while this
  // panel offers only "1" and "2".
  for (int code = 2; code <= 7; ++code) {
    SCOPED_TRACE(code);
    fillPattern();
    disp().uDclk = 0;
    // Bits 3-4 hold the row-scan grayscale and must outlive the correction of the division: code 2
    // makes 0x0058, and the save leaves 0x0018.
    disp().tbl_DriverRegRed[5] = 0x0018 | (code << 5);
    SM16169SHDisplay panel;
    panel.setService(&service);
    EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String("1"));
    // 158,333,333 Hz / 5 x 1.
    EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), QStringList{"31.7"});
    panel.saveParam();
    // Green and blue hold pattern words rather than red's code, yet their division bits must be
    // cleared as well, since one choice is stored for all three colours.
    for (int colour = 0; colour < 3; ++colour)
      EXPECT_EQ(colourTable(disp(), colour)[5] & 0xE0, 0) << colour;
    EXPECT_EQ(disp().tbl_DriverRegRed[5], 0x0018);
    EXPECT_FLOAT_EQ(service.gclkDivision(), 1.0f);
  }
}

TEST_F(SM16169SHPanel, TheDivisionIsChosenByTheTextOfTheCoresFigure) {
  struct Case {
    float division;
    const char* item;
  };
  // The figure is cut to a whole number and matched against the item texts, with "1" as the
  // fallback. Not-a-number and 1e12 fit no int, and converting them directly is undefined in C++,
  // so they have to be caught before the cut.
  const Case cases[] = {
      {2.0f, "2"},
      {2.9f, "2"},  // cut toward zero
      {1.0f, "1"},
      {3.0f, "1"},
      {0.0f, "1"},
      {-1.5f, "1"},
      {std::numeric_limits<float>::quiet_NaN(), "1"},
      {1e12f, "1"},
  };
  // Declared before the scope object and the panel so that it is destroyed after both of them.
  FakeFigures figures;
  ScopedPanelFigures scoped(figures);
  figures.hz = 10000000;
  SM16169SHDisplay panel;
  panel.setService(&service);
  // One panel takes all the cases in turn, so the step from 2.9 to 1.0 also shows that a selected
  // "2" is given up again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.division);
    figures.division = c.division;
    panel.updateDerivedValues();
    EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String(c.item));
    // Here a larger division means a faster GCLK: it is a factor, not a divisor.
    EXPECT_EQ(items(combo(panel, "cbbGCLKRate")),
              QStringList{QLatin1String(c.item) == QLatin1String("2") ? "20.0" : "10.0"});
  }
}

TEST_F(SM16169SHPanel, TheGclkFollowsTheWidgetsNotTheRecord) {
  FakeFigures figures;
  ScopedPanelFigures scoped(figures);
  figures.division = 2.0f;
  figures.rate = 2880;
  figures.bits = 15;
  SM16169SHDisplay panel;
  panel.setService(&service);
  // The pattern's uDclk is 3, and the load has put that index in the box before the figures are
  // asked for.
  EXPECT_EQ(figures.lastDclkIndex, 3);
  // 158,333,333 Hz / 8 x 2.
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), QStringList{"39.6"});
  EXPECT_EQ(items(combo(panel, "cbbDispFrameRate")), QStringList{"2880"});
  EXPECT_EQ(items(combo(panel, "cbbGrayLevel")), QStringList{"15"});

  // A DCLK chosen but not saved: the refresh takes the box's index.
  combo(panel, "cbbDCLKRate")->setCurrentIndex(14);
  // No page is wired here, so nothing saves the new index and the refresh is called by hand. The
  // 15.8 below agrees with 158,333,333 Hz / 20 x 2, while the record still says 3.
  panel.updateDerivedValues();
  EXPECT_EQ(disp().uDclk, 3);
  EXPECT_EQ(figures.lastDclkIndex, 14);
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), QStringList{"15.8"});

  // A DCLK past the list leaves no item; the core's frequency of index -1
  // stands in.
  figures.division = 1.0f;
  // The list has 31 items, indexes 0 to 30, so 31 is the first value without one. The 13.2 below
  // agrees with 158,333,333 Hz / 12 x 1.
  disp().uDclk = 31;
  panel.setService(&service);
  EXPECT_EQ(combo(panel, "cbbDCLKRate")->currentIndex(), -1);
  EXPECT_EQ(figures.lastDclkIndex, -1);
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), QStringList{"13.2"});
  for (const char* readOut : {"cbbGCLKRate", "cbbDispFrameRate", "cbbGrayLevel"})
    EXPECT_FALSE(combo(panel, readOut)->isEnabled()) << readOut;
}

TEST_F(SM16169SHPanel, ChoosingDivisionTwoReachesThePageWhichReadsItBack) {
  disp().uDclk = 0;
  disp().tbl_DriverRegRed[5] = 0;
  SM16169SHDisplay panel;
  wirePage(panel);
  panel.setService(&service);
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), QStringList{"31.7"});
  QComboBox* division = combo(panel, "cbbGCLKDivision");
  // A change is reported to the page only while its box has the focus; without this line the
  // choice below would not count as a step.
  focusOn(panel, division);
  // Index 1 is "2". The page must save the panel before it refreshes, because the refresh takes
  // the division from the record: an unsaved choice would be read back as 1 and the box would
  // return to it. With the save, 31.67 MHz x 2 gives 63.3.
  division->setCurrentIndex(1);
  EXPECT_EQ(pageSteps, 1);
  EXPECT_FLOAT_EQ(service.gclkDivision(), 2.0f);
  EXPECT_EQ(division->currentText(), QLatin1String("2"));
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), QStringList{"63.3"});
  // A reload, with the division still focused, selects from the record
  // without a word to the page.
  disp().tbl_DriverRegRed[5] = 0;
  panel.setService(&service);
  EXPECT_EQ(division->currentText(), QLatin1String("1"));
  EXPECT_EQ(pageSteps, 1);
}

// The two panels share one form: the same watched fields and names.
struct SharedCase {
  const char* name;
  Factory make;
  int icType;
  // The form's object name, which is also the context its texts are translated in; the window
  // title uses the class name instead.
  const char* form;
  QStringList divisions;
  QStringList rowGrayscales;
  QStringList subFrames;
};

// The lists differ in where they start as well as in length: index 0 of the row grayscale is "128"
// on one chip and "64" on the other. A test that runs over both must go by index or by these
// lists, not by a fixed text.
const SharedCase kShared[] = {
    {"SM16169SHDisplay",
     kSM16169SH,
     1054,
     "SM16169SHDisplayClass",
     {"1", "2"},
     {"128", "256", "512", "1024"},
     {"32", "64"}},
    {"SM16380SHDisplay",
     kSM16380SH,
     1055,
     "SM16380SHDisplayClass",
     {"1", "2", "3", "4", "5", "6", "7", "8"},
     {"64", "128", "256", "512"},
     {"32", "64", "128"}},
};

TEST_F(SM16169SHPanel, BothFormsWatchTheSameFieldsAndLogNothing) {
  for (const SharedCase& s : kShared) {
    SCOPED_TRACE(s.name);
    // The previous panel's steps saved its values into the shared record, so each chip starts from
    // the pattern again.
    fillPattern();
    service.boardParam()->icType = static_cast<uint16_t>(s.icType);
    pageSteps = 0;
    std::unique_ptr<ChipPanel> panel = s.make();
    wirePage(*panel);
    PanelLogCapture log;
    panel->setService(&service);
    EXPECT_TRUE(log.lines.isEmpty());

    // These three fields are not watched: even focused and changed they cause no step, and the
    // record keeps the pattern's phase 5 for now.
    for (const char* name : {"cbbDCLKPhase", "sbLineBreakTime", "sbLightEnd"}) {
      QWidget* field = panel->findChild<QWidget*>(QLatin1String(name));
      focusOn(*panel, field);
      if (auto* box = qobject_cast<QComboBox*>(field))
        box->setCurrentIndex(9);
      else
        qobject_cast<QSpinBox*>(field)->setValue(99);
    }
    EXPECT_EQ(pageSteps, 0);
    EXPECT_EQ(disp().uPhaseDCLK, 5);

    int steps = 0;
    for (const char* name :
         {"cbbDCLKRate", "cbbGCLKDivision", "cbbGrayScaleOfRow", "cbbSubFrameRate"}) {
      SCOPED_TRACE(name);
      QComboBox* box = combo(*panel, name);
      focusOn(*panel, box);
      // Moves to whichever of the first two items is not current. Choosing the current item again
      // would emit no change signal, and the step count would fall behind.
      box->setCurrentIndex(box->currentIndex() == 0 ? 1 : 0);
      EXPECT_EQ(pageSteps, ++steps);
    }
    QSpinBox* blank = spin(*panel, "sbLineBlank");
    focusOn(*panel, blank);
    blank->setValue(60);
    EXPECT_EQ(pageSteps, ++steps);
    // The steps save the whole panel, not just the watched field, so the phase and light end
    // changed silently above have now reached the record.
    EXPECT_EQ(disp().uPhaseDCLK, 9);
    EXPECT_EQ(disp().nLightEndTime, 99);

    // From code, with the focus elsewhere, nothing reaches the page.
    combo(*panel, "cbbGrayScaleOfRow")->setCurrentIndex(3);
    EXPECT_EQ(pageSteps, steps);
    EXPECT_TRUE(log.lines.isEmpty());
  }
}

// The panels are built but never given a service, so these are the states the form itself sets:
// the read-outs are disabled and empty until a first load fills them.
TEST_F(SM16169SHPanel, BothFormsCarryTheirNamesListsAndInitialStates) {
  for (const SharedCase& s : kShared) {
    SCOPED_TRACE(s.name);
    std::unique_ptr<ChipPanel> panel = s.make();
    EXPECT_EQ(panel->objectName(), QLatin1String(s.form));
    EXPECT_EQ(panel->windowTitle(), QLatin1String(s.name));
    EXPECT_EQ(QLatin1String(panel->metaObject()->className()), QLatin1String(s.name));
    EXPECT_EQ(items(combo(*panel, "cbbGCLKDivision")), s.divisions);
    EXPECT_EQ(items(combo(*panel, "cbbGrayScaleOfRow")), s.rowGrayscales);
    EXPECT_EQ(items(combo(*panel, "cbbSubFrameRate")), s.subFrames);
    EXPECT_EQ(combo(*panel, "cbbDCLKRate")->count(), 31);
    EXPECT_EQ(combo(*panel, "cbbDCLKPhase")->count(), 16);
    for (const char* readOut : {"cbbDispFrameRate", "cbbGrayLevel", "cbbGCLKRate"}) {
      EXPECT_FALSE(combo(*panel, readOut)->isEnabled()) << readOut;
      EXPECT_EQ(combo(*panel, readOut)->count(), 0) << readOut;
    }
    EXPECT_EQ(spin(*panel, "sbLineBlank")->minimum(), 3);
    EXPECT_EQ(spin(*panel, "sbLineBreakTime")->minimum(), 1);
    EXPECT_EQ(spin(*panel, "sbLightEnd")->minimum(), 2);
    EXPECT_EQ(child<QWidget>(*panel, "commonDoubleLeft")->layout()->objectName(),
              QLatin1String("verticalLayout"));
    EXPECT_EQ(child<QWidget>(*panel, "commonDoubleRight")->layout()->objectName(),
              QLatin1String("verticalLayout_2"));
    // The label named grayOffset carries the GCLK frequency text, so code that looks it up must go
    // by that name.
    EXPECT_EQ(child<QLabel>(*panel, "grayOffset")->text(), QStringLiteral("GCLK Freq(MHz) ："));
    EXPECT_EQ(combo(*panel, "cbbGCLKRate")->parentWidget()->objectName(),
              QLatin1String("leftItem_3"));
    struct Nesting {
      const char* field;
      const char* inner;
      const char* outer;
    };
    for (const Nesting& n : {Nesting{"sbLineBlank", "itemContent_0", "rightItem_3"},
                             Nesting{"sbLineBreakTime", "itemContent_1", "rightItem_4"},
                             Nesting{"sbLightEnd", "itemContent_2", "rightItem_5"}}) {
      QWidget* inner = spin(*panel, n.field)->parentWidget();
      EXPECT_EQ(inner->objectName(), QLatin1String(n.inner));
      EXPECT_EQ(inner->parentWidget()->objectName(), QLatin1String(n.outer));
    }
    for (const char* name : {"leftItem_4", "gclkDivision", "rightItem_1", "grayScaleOfRow",
                             "rightItem_2", "subFrameRate", "dispFrameRate", "grayLevel"})
      EXPECT_NE(panel->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    const QList<QLabel*> labels = panel->findChildren<QLabel*>();
    // One label for each of the eleven fields: five combo boxes to choose from, three spin boxes
    // and three read-outs.
    EXPECT_EQ(labels.size(), 11);
    for (QLabel* label : labels)
      EXPECT_TRUE(label->text().endsWith(QStringLiteral(" ：")))
          << label->objectName().toStdString();
  }
}

TEST_F(SM16169SHPanel, ALanguageChangeReTextsEachFormInItsOwnContext) {
  FakeFigures figures;
  ScopedPanelFigures scoped(figures);
  figures.division = 2.0f;
  figures.hz = 10000000;
  for (const SharedCase& s : kShared) {
    SCOPED_TRACE(s.name);
    std::unique_ptr<ChipPanel> panel = s.make();
    // Bound before the language changes, so the read-outs and the chosen division are already
    // filled and the checks below can show that re-texting keeps them.
    panel->setService(&service);
    MarkingTranslator translator(s.form);
    // Delivers the waiting language change at once; the checks would otherwise read the old texts.
    // Only texts looked up in the form's own context come back marked, while the numeric items
    // stay as they were.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(child<QLabel>(*panel, "subFrameRate")->text(), translator.marked("SubFrame Rate ："));
    EXPECT_EQ(child<QLabel>(*panel, "grayScaleOfRow")->text(),
              translator.marked("Row Scan Grayscale ："));
    EXPECT_EQ(panel->windowTitle(), translator.marked(s.name));
    EXPECT_EQ(items(combo(*panel, "cbbSubFrameRate")), s.subFrames);
    EXPECT_EQ(items(combo(*panel, "cbbGCLKRate")), QStringList{"20.0"});
    EXPECT_EQ(combo(*panel, "cbbGCLKDivision")->currentText(), QLatin1String("2"));
  }
}

TEST_F(SM16169SHPanel, UnboundPanelsTouchNoRecord) {
  const StructDispParam before = disp();
  for (const SharedCase& s : kShared) {
    // No service is set, so each call below has to do without a record.
    std::unique_ptr<ChipPanel> panel = s.make();
    int emitted = 0;
    QObject::connect(panel.get(), &ChipPanel::paramChanged, [&] { ++emitted; });
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(panel.get(), &change);
    QComboBox* division = combo(*panel, "cbbGCLKDivision");
    focusOn(*panel, division);
    division->setCurrentIndex(1);
    panel->saveParam();
    panel->updateDerivedValues();
    // The one signal comes from the focused choice of division, which is emitted even without a
    // service. The language change, the save and the refresh add none.
    EXPECT_EQ(emitted, 1) << s.name;
    EXPECT_EQ(combo(*panel, "cbbGCLKRate")->count(), 0) << s.name;
  }
  // The fixture's record was never handed to the panels, so its scalars and the sampled words 5
  // and 1 must equal the copy taken at the start.
  EXPECT_EQ(scalars(disp()), scalars(before));
  EXPECT_EQ(disp().tbl_DriverRegRed[5], before.tbl_DriverRegRed[5]);
  EXPECT_EQ(disp().tbl_DriverRegBlue[1], before.tbl_DriverRegBlue[1]);
}

}  // namespace
