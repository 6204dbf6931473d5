// The panels as the program has them: registered at start-up, placed in the
// receiving-card page's stack under their page names, bound to the page's
// service over the real core, reached by the user's focused changes, and
// each in one language. Images of every panel go to the artefacts folder
// for reviewers.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <cstring>
#include <optional>

#include "chips/Registration.h"
#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipRegistries.h"
#include "tests/app/WindowLanguage.h"
#include "tests/app/chips/FakeChips.h"
#include "tests/app/receiver/ReceiverPageFixture.h"
#include "tests/support/WidgetTestHelpers.h"

namespace {

// A driver-chip code the page shows the panel of page for.
std::optional<uint16_t> codeOfPage(int page) {
  for (uint32_t code = 0; code <= 0xFFFF; ++code)
    if (chip_dispatch::chipRow(static_cast<uint16_t>(code)).page == page)
      return static_cast<uint16_t>(code);
  return std::nullopt;
}

class PanelsOnThePage : public ReceiverPageTest {
 protected:
  void SetUp() override {
    ReceiverPageTest::SetUp();
    registerChipClasses();
  }

  QStackedWidget* stack() { return widget<QStackedWidget>("displayPageList"); }

  // The page showing the chip's panel, bound to the page's service.
  ChipPanel* show(uint16_t code) {
    board().icType = code;
    page->reloadFromService();
    return qobject_cast<ChipPanel*>(stack()->currentWidget());
  }

  template <typename W>
  static W* in(QWidget* panel, const char* name) {
    auto* found = panel->findChild<W*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  KeptRegistries kept;
};

// With the start-up registration every page of the stack holds its own
// panel class under its page name; none is a placeholder any more.
TEST_F(PanelsOnThePage, EveryPageHoldsItsClassUnderItsPageName) {
  makePage();
  const auto& pages = chip_dispatch::panelPages();
  ASSERT_EQ(stack()->count(), chip_dispatch::kChipPageCount);
  for (int index = 0; index < chip_dispatch::kChipPageCount; ++index) {
    SCOPED_TRACE(pages[index].className);
    QWidget* panel = stack()->widget(index);
    EXPECT_EQ(panel->objectName(), QLatin1String(pages[index].objectName));
    EXPECT_EQ(dynamic_cast<PlaceholderChipPanel*>(panel), nullptr);
    EXPECT_EQ(QLatin1String(panel->metaObject()->className()),
              QLatin1String(pages[index].className));
  }
}

TEST_F(PanelsOnThePage, ThePanelsShowTheCoresFiguresAndTheUsersChangesReachTheRecord) {
  makePage();

  // The C8365 panel's read-outs over the real core.
  ChipPanel* c8365 = show(1702);
  ASSERT_NE(c8365, nullptr);
  EXPECT_EQ(QLatin1String(c8365->metaObject()->className()), QLatin1String("C8365Display"));
  EXPECT_EQ(in<QComboBox>(c8365, "cbbDispFrameRate")->currentText(),
            QString::number(page->service().refreshRate()));
  EXPECT_EQ(in<QComboBox>(c8365, "cbbGrayLevel")->currentText(),
            QString::number(page->service().bitCount()));
  for (const char* readOut : {"cbbDispFrameRate", "cbbGrayLevel", "cbbGCLKRate"})
    EXPECT_FALSE(in<QComboBox>(c8365, readOut)->isEnabled()) << readOut;
  QComboBox* multiple = in<QComboBox>(c8365, "cbbGCLKMultiolier");
  const QString gclkBefore = in<QComboBox>(c8365, "cbbGCLKRate")->currentText();
  focusOn(*page, multiple);
  multiple->setCurrentIndex(multiple->currentIndex() == 15 ? 0 : multiple->currentIndex() + 1);
  EXPECT_EQ(disp().tbl_DriverRegRed[4] & 0xF, multiple->currentIndex());
  EXPECT_NE(in<QComboBox>(c8365, "cbbGCLKRate")->currentText(), gclkBefore);

  // DP3264 shows the division the core derives from the record it saved.
  ChipPanel* dp3264 = show(1230);
  ASSERT_NE(dp3264, nullptr);
  EXPECT_EQ(QLatin1String(dp3264->metaObject()->className()), QLatin1String("DP3264Display"));
  EXPECT_EQ(in<QComboBox>(dp3264, "cbbDispFrameRate")->currentText(),
            QString::number(page->service().refreshRate()));
  EXPECT_EQ(in<QComboBox>(dp3264, "cbbGrayLevel")->currentText(),
            QString::number(page->service().bitCount()));
  QComboBox* division = in<QComboBox>(dp3264, "cbbGCLKDivision");
  focusOn(*page, division);
  division->setCurrentIndex(division->currentIndex() == 2 ? 4 : 2);
  EXPECT_EQ(disp().tbl_DriverRegRed[4] & 0x7, division->currentIndex());
  EXPECT_EQ(division->currentText(),
            QString::number(static_cast<int>(page->service().gclkDivision())));

  // The default panel: a focused change reaches the record through the page.
  ChipPanel* single = show(1);
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(QLatin1String(single->metaObject()->className()), QLatin1String("CommonSingleDisplay"));
  QSpinBox* blank = in<QSpinBox>(single, "sbLineBlank");
  focusOn(*page, blank);
  blank->setValue(blank->value() == 100 ? 101 : 100);
  EXPECT_EQ(disp().nLineBlankLen, blank->value());
}

// A page that starts under a code without a panel leaves the form's start
// panel in view, disabled and unbound: its slots still move its own form,
// but no save or refresh reaches a record.
TEST_F(PanelsOnThePage, TheStartPanelUnderACodeWithoutPanelTouchesNoRecord) {
  for (const uint16_t code : {310, 1280}) {
    SCOPED_TRACE(code);
    makePage();
    board().icType = code;
    makePage(0, true);
    ASSERT_EQ(board().icType, code);
    auto* front = qobject_cast<ChipPanel*>(stack()->currentWidget());
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(QLatin1String(front->metaObject()->className()), QLatin1String("ICN1065LDisplay"));
    EXPECT_FALSE(front->isEnabled());
    const StructDispParam kept = disp();

    QCheckBox* flag = in<QCheckBox>(front, "cbCustomizeRefreshRate");
    flag->toggle();
    EXPECT_EQ(!in<QWidget>(front, "displayItem_8")->isHidden(), flag->isChecked());
    EXPECT_EQ(in<QComboBox>(front, "cbbRefreshRate")->isEnabled(), !flag->isChecked());
    in<QComboBox>(front, "cbbDCLKRate")->setCurrentIndex(20);
    in<QComboBox>(front, "cbbGCLKDivision")->setCurrentIndex(5);
    page->collectPanelValues();
    front->saveParam();
    front->updateDerivedValues();
    EXPECT_EQ(in<QComboBox>(front, "cbbGCLKRate")->count(), 0);
    const StructDispParam& now = disp();
    EXPECT_EQ(
        std::memcmp(now.tbl_DriverRegRed, kept.tbl_DriverRegRed, sizeof kept.tbl_DriverRegRed), 0);
    EXPECT_EQ(std::memcmp(now.tbl_DriverRegGreen, kept.tbl_DriverRegGreen,
                          sizeof kept.tbl_DriverRegGreen),
              0);
    EXPECT_EQ(
        std::memcmp(now.tbl_DriverRegBlue, kept.tbl_DriverRegBlue, sizeof kept.tbl_DriverRegBlue),
        0);
    EXPECT_EQ(now.uDclk, kept.uDclk);
    EXPECT_EQ(now.uPhaseDCLK, kept.uPhaseDCLK);
    EXPECT_EQ(now.nLineBlankLen, kept.nLineBlankLen);
  }
}

// A connected register editor's Apply on the ICN1065L page: the page
// reloads the panel before it collects, so the panel shows the committed
// refresh value and the save spreads it to every colour.
TEST_F(PanelsOnThePage, AConnectedEditorsApplyReachesTheICN1065LPanelAndTheRecord) {
  const FakeChips editors({}, {QStringLiteral("WinRegister_ICN1065L")});
  QMainWindow host;
  makePage();
  page->setObjectName(QStringLiteral("pageReceiverConfig"));
  page->setParent(&host);
  for (int32_t* table :
       {disp().tbl_DriverRegRed, disp().tbl_DriverRegGreen, disp().tbl_DriverRegBlue}) {
    table[5] = 0x1240;  // "4"
    table[21] = 0;
  }
  ChipPanel* panel = show(283);
  ASSERT_NE(panel, nullptr);
  QComboBox* refresh = in<QComboBox>(panel, "cbbRefreshRate");
  ASSERT_EQ(refresh->currentText(), QLatin1String("4"));

  int runs = 0;
  dialogs.onExec([&runs](QDialog& dialog) {
    auto* editor = dynamic_cast<FakeEditor*>(&dialog);
    EXPECT_NE(editor, nullptr);
    if (!editor) return 0;
    ++runs;
    // The value of the list's "16".
    editor->apply(0x0010);
    return 1;
  });
  QAction* entry = nullptr;
  for (QAction* action : widget<QPushButton>("pbMoreSettings")->menu()->actions())
    if (action->text() == QLatin1String("Driver Parameters")) entry = action;
  ASSERT_NE(entry, nullptr);
  entry->trigger();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(refresh->currentText(), QLatin1String("16"));
  EXPECT_EQ(disp().tbl_DriverRegRed[5], 0x0010);
  EXPECT_EQ(disp().tbl_DriverRegGreen[5], 0x1210);
  EXPECT_EQ(disp().tbl_DriverRegBlue[5], 0x1210);
  page->collectPanelValues();
  EXPECT_EQ(disp().tbl_DriverRegRed[5], 0x0010);
  // The host goes first; the page must not go with it.
  page->setParent(nullptr);
}

// Each registered panel, bound on the page, drawn to the artefacts folder in
// both languages; no pixel is compared.
TEST_F(PanelsOnThePage, ImagesOfEveryPanelForReviewers) {
  const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts");
  QDir().mkpath(folder);
  const QString dir = QCoreApplication::applicationDirPath();
  for (const int language : {0, 1}) {
    AppSettings languages(2, dir);
    languages.setLanguage(language);
    makePage();
    page->resize(1100, 800);
    page->show();
    for (int index = 0; index < chip_dispatch::kChipPageCount; ++index) {
      if (!ChipPanelRegistry::instance().contains(index)) continue;
      const std::optional<uint16_t> code = codeOfPage(index);
      ASSERT_TRUE(code.has_value()) << index;
      ChipPanel* panel = show(*code);
      ASSERT_EQ(panel, stack()->widget(index));
      QCoreApplication::processEvents();
      const QImage image = panel->grab().toImage();
      EXPECT_FALSE(image.isNull());
      EXPECT_TRUE(
          image.save(folder + QStringLiteral("/panel-%1-%2.png")
                                  .arg(QLatin1String(chip_dispatch::panelPages()[index].className))
                                  .arg(language == 0 ? QLatin1String("zh") : QLatin1String("en"))));
    }
    page->hide();
  }
}

// Every registered panel, built in either language, shows only that one, and
// follows a switch while shown; DP3153's edge items keep the language the
// panel was built in, so that panel is checked as built.
TEST(RegisteredPanelsLanguage, EachPanelSpeaksOneLanguage) {
  const KeptRegistries kept;
  registerChipClasses();
  std::vector<langcheck::WindowCase> following, asBuilt;
  for (int index = 0; index < chip_dispatch::kChipPageCount; ++index) {
    if (!ChipPanelRegistry::instance().contains(index)) continue;
    langcheck::WindowCase c{
        chip_dispatch::panelPages()[index].className,
        [index] { return std::unique_ptr<QWidget>(ChipPanelRegistry::instance().create(index)); }};
    (index == chip_dispatch::DP3153 ? asBuilt : following).push_back(c);
  }
  langcheck::expectEachInOneLanguage(following, true);
  langcheck::expectEachInOneLanguage(asBuilt, false);
}

}  // namespace
