// The receiving-card page's form, its reload and collection, the cabinet
// checks as the user types, and the cabinet radios.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest/QTest>

#include "app/widgets/WindowHelpers.h"
#include "chips/Registration.h"
#include "tests/app/FocusLook.h"
#include "tests/app/chips/FakeChips.h"
#include "tests/app/receiver/ReceiverPageFixture.h"

namespace {

using ReceiverConfigPageForm = ReceiverPageTest;

TEST_F(ReceiverConfigPageForm, EditionDecidesTheExportButtonOnly) {
  for (int edition : {0, 2, 6, 7}) {
    SCOPED_TRACE(edition);
    makePage(edition);
    EXPECT_EQ(widget(("pbSaveToUDisk"))->isHidden(), edition != 6);
    EXPECT_TRUE(widget("pbSendConfig")->isHidden());
    EXPECT_TRUE(widget("pbLoad")->isHidden());
    EXPECT_TRUE(widget("pbBoardInfos")->isEnabled());
    EXPECT_EQ(page->windowTitle(), QStringLiteral("ReceiverConfigPage"));
    EXPECT_EQ(page->size(), QSize(1165, 630));
    EXPECT_EQ(spin("spbBoxWidth")->maximum(), 1024);
    EXPECT_EQ(spin("spbBoxHeight")->maximum(), 4096);
    EXPECT_EQ(spin("spbBoxHeight")->minimum(), 1);
    auto* split = widget<QComboBox>("cbbSplitModes");
    ASSERT_EQ(split->count(), 8);
    EXPECT_EQ(split->itemText(0), QStringLiteral("No Split"));
    EXPECT_EQ(split->itemText(7), QStringLiteral("8 Split"));
    auto* cascade = widget<QComboBox>("cbbConnectDirections");
    ASSERT_EQ(cascade->count(), 4);
    EXPECT_EQ(cascade->itemText(3), QStringLiteral("Bottom To Top"));
    auto* table = widget<QTableWidget>("tableWidget");
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QStringLiteral("File Path"));
    EXPECT_EQ(table->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(table->verticalHeader()->width(), 30);
    EXPECT_NE(widget<QStackedWidget>("displayPageList"), nullptr);
    EXPECT_EQ(text("labelBoxWidth"), QStringLiteral("Width(pix)："));
    EXPECT_EQ(widget<QPushButton>("pbMoreSettings")->menu()->actions().size(), 2);
    EXPECT_FALSE(page->styleSheet().isEmpty());
  }
}

// Built for a window that places it, the page leaves its sheet until it
// stands under its parent; a caption polished before then takes the page's
// rules there.
TEST_F(ReceiverConfigPageForm, ASheetLeftForThePlacingComesUnderTheParentsSheet) {
  {
    const SheetsWaitForPlacing waits;
    makePage();
  }
  EXPECT_TRUE(page->styleSheet().isEmpty());
  auto* caption = widget<QLabel>("boxGroupLabel");
  caption->ensurePolished();
  QWidget parent;
  parent.setStyleSheet(QStringLiteral("QLabel { color: #FF0000; }"));
  page->setParent(&parent);
  EXPECT_FALSE(page->styleSheet().isEmpty());
  EXPECT_EQ(caption->font().pixelSize(), 15);
  EXPECT_TRUE(caption->font().bold());
  // The fixture owns the page.
  page->setParent(nullptr);
}

TEST_F(ReceiverConfigPageForm, ReloadShowsTheRecordsAndTheModule) {
  StructBoardParam b = defaultBoard();
  StructDispParam d = defaultDisp();
  b.width = 64;
  b.scanNum = 16;
  b.breakNum = 2;
  b.connDir = 2;
  b.uDataType = 5;
  b.icType = 128;
  b.bDoubleClk = 1;
  d.nCardWidth = 192;
  d.nCardHeight = 96;
  d.portBreakNum = 3;
  d.nPortCntOfIrregular = 12;
  api.saveDispParamSetting(receiveDisp(), &b, &d);
  makePage(0, true);
  EXPECT_EQ(spin("spbBoxWidth")->value(), 192);
  EXPECT_EQ(spin("spbBoxHeight")->value(), 96);
  EXPECT_EQ(widget<QComboBox>("cbbSplitModes")->currentIndex(), 2);
  EXPECT_EQ(widget<QComboBox>("cbbConnectDirections")->currentIndex(), 2);
  EXPECT_EQ(text("txtPortNum"), QStringLiteral("12"));
  EXPECT_EQ(text("txtBoardType"), QStringLiteral("3 color 12 dot serial"));
  EXPECT_EQ(text("txtDirverIC"), QStringLiteral("Generic"));
  EXPECT_EQ(text("txtMosIC"), QStringLiteral("74HC138"));
  EXPECT_EQ(text("txtScanNum"), QStringLiteral("16 Scan"));
  EXPECT_EQ(text("txtBoardSize"), QStringLiteral("64 * 32"));
  EXPECT_EQ(text("txtBreakNum"), QStringLiteral("2"));
  EXPECT_EQ(text("txtDoubleClock"), QStringLiteral("Yes"));
  EXPECT_EQ(text("txtIsJump"), QStringLiteral("No"));
  // Both checks ran: 192 / 3 is one 64-pixel module; 96 is three 32-line ones.
  EXPECT_EQ(widget("labelMaxWidthValue")->toolTip(),
            QStringLiteral("Current width complies with setting rules!"));
  EXPECT_EQ(widget("labelMaxHeightValue")->toolTip(),
            QStringLiteral("Current height complies with setting rules!"));
  EXPECT_TRUE(widget("lableMinWidthFlag")->styleSheet().contains(QStringLiteral("#333333")));
  // The limit read-outs are the core's.
  int32_t maxWidth = 0, maxHeight = 0, minOE = 0;
  float ratio = 0;
  page->service().getDispLimits(&maxWidth, &maxHeight, &ratio, &minOE);
  EXPECT_EQ(text("labelMaxWidthValue"), QString::number(maxWidth));
  EXPECT_EQ(text("labelMaxHeightValue"), QString::number(maxHeight));
  EXPECT_EQ(text("minOEValue"), QString::number(minOE));
  EXPECT_EQ(text("brightnessPercentValue"), QString::number(double(ratio) * 100, 'f', 1));
}

TEST_F(ReceiverConfigPageForm, RotationSwapsTheLimitLabels) {
  makePage();
  for (int degree : {0, 90, 180, 270}) {
    SCOPED_TRACE(degree);
    disp().nDegree = static_cast<int16_t>(degree);
    int32_t maxWidth = 0, maxHeight = 0, minOE = 0;
    float ratio = 0;
    page->service().getDispLimits(&maxWidth, &maxHeight, &ratio, &minOE);
    ASSERT_NE(maxWidth, maxHeight);  // otherwise a swap could not show
    page->updateLimitLabels();
    const bool turned = degree == 90 || degree == 270;
    EXPECT_EQ(text("labelMaxWidthValue"), QString::number(turned ? maxHeight : maxWidth));
    EXPECT_EQ(text("labelMaxHeightValue"), QString::number(turned ? maxWidth : maxHeight));
  }
}

// Typing runs the focused box's check only; values the page sets run none.
TEST_F(ReceiverConfigPageForm, TypingChecksOnlyTheFocusedBox) {
  makePage();
  board().width = 64;
  board().scanNum = 16;
  board().breakNum = 2;
  page->reloadFromService();
  page->show();
  QApplication::setActiveWindow(page.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
  QWidget* widthLabel = widget("labelMaxWidthValue");
  QWidget* heightLabel = widget("labelMaxHeightValue");
  widthLabel->setToolTip(QString());
  heightLabel->setToolTip(QString());

  spin("spbBoxWidth")->setValue(100);  // set while nothing has the focus
  EXPECT_TRUE(widthLabel->toolTip().isEmpty());

  spin("spbBoxWidth")->setFocus();
  ASSERT_TRUE(spin("spbBoxWidth")->hasFocus());
  QTest::keyClick(spin("spbBoxWidth"), Qt::Key_Up);  // 101
  EXPECT_EQ(widthLabel->toolTip(),
            QStringLiteral("Current width is not an integer multiple of module width!"));
  EXPECT_TRUE(widthLabel->styleSheet().contains(QStringLiteral("#FF0000")));
  spin("spbBoxHeight")->setValue(48);
  EXPECT_TRUE(heightLabel->toolTip().isEmpty());

  spin("spbBoxHeight")->setFocus();
  QTest::keyClick(spin("spbBoxHeight"), Qt::Key_Up);  // 49
  EXPECT_EQ(heightLabel->toolTip(),
            QStringLiteral("Current height is not an integer multiple of module height!"));
  // Nothing of the typing reached the records.
  EXPECT_EQ(disp().nCardWidth, 128);
  EXPECT_EQ(disp().nCardHeight, 128);
}

TEST_F(ReceiverConfigPageForm, RadiosSetEnablingStyleAndTheCabinetType) {
  makePage();
  auto* irregular = widget<QRadioButton>("rb_IrregularBox");
  auto* regular = widget<QRadioButton>("rb_InerraticBox");
  ASSERT_TRUE(regular->isChecked());
  irregular->click();
  EXPECT_EQ(disp().bIrregular, 1);
  EXPECT_TRUE(widget("pbIrregularPortConfig")->isEnabled());
  EXPECT_FALSE(widget("pbPortExchange")->isEnabled());
  for (const char* name : {"spbBoxWidth", "spbBoxHeight", "cbbSplitModes", "cbbConnectDirections"})
    EXPECT_FALSE(widget(name)->isEnabled()) << name;
  EXPECT_TRUE(widget("irregularBoxInfo")->styleSheet().contains(QStringLiteral("#0000FF")));
  EXPECT_TRUE(widget("inerraticBoxInfo")->styleSheet().contains(QStringLiteral("#D8D8D8")));
  regular->click();
  EXPECT_EQ(disp().bIrregular, 0);
  EXPECT_FALSE(widget("pbIrregularPortConfig")->isEnabled());
  EXPECT_TRUE(widget("pbPortExchange")->isEnabled());
  EXPECT_TRUE(widget("spbBoxWidth")->isEnabled());
  EXPECT_TRUE(widget("inerraticBoxInfo")->styleSheet().contains(QStringLiteral("#0000FF")));
}

// Stored values the form has no item for, and zero module sizes: the boxes
// show no selection, the checks say what is wrong, and a collect writes the
// stored values back unchanged.
TEST_F(ReceiverConfigPageForm, OddStoredValuesAreShownAndKept) {
  makePage();
  board().connDir = 7;
  disp().portBreakNum = 0;
  page->reloadFromService();
  EXPECT_EQ(widget<QComboBox>("cbbSplitModes")->currentIndex(), -1);
  EXPECT_EQ(widget<QComboBox>("cbbConnectDirections")->currentIndex(), -1);
  // The check fails in red (which rule speaks first depends on the limit the
  // core gives such a record) and divides by nothing.
  EXPECT_FALSE(page->checkBoxWidth());
  EXPECT_TRUE(widget("labelMaxWidthValue")->styleSheet().contains(QStringLiteral("#FF0000")));
  page->collectPanelValues();
  EXPECT_EQ(board().connDir, 7);
  EXPECT_EQ(disp().portBreakNum, 0);

  // Zero module sizes: the checks fail (the core gives no limit for such a
  // module, so the limit rule speaks first) and nothing divides by zero.
  disp().portBreakNum = 1;
  for (int zero : {0, 1}) {
    board().width = zero == 0 ? 0 : 128;
    board().scanNum = zero == 1 ? 0 : 32;
    page->reloadFromService();
    EXPECT_FALSE(page->checkBoxWidth() && page->checkBoxHeight()) << zero;
  }
}

// The page's values go into the records only when it collects; the
// destructor collects before it keeps them in "receive.disp".
TEST_F(ReceiverConfigPageForm, DestructionKeepsWhatThePageShows) {
  makePage();
  spin("spbBoxWidth")->setValue(256);
  widget<QComboBox>("cbbSplitModes")->setCurrentIndex(1);
  EXPECT_EQ(disp().nCardWidth, 128);
  page.reset();
  StructBoardParam b{};
  StructDispParam d{};
  ASSERT_EQ(api.loadDispParamSetting(receiveDisp(), &b, &d), 0);
  EXPECT_EQ(d.nCardWidth, 256);
  EXPECT_EQ(d.portBreakNum, 2);
}

// The chip panel is asked for after the page's own widgets show the new
// records, and writes its fields after the page's own on a collect.
TEST_F(ReceiverConfigPageForm, ChipPanelComesAfterThePagesOwnWidgets) {
  struct Recording : ChipPanelDispatch {
    QWidget* page = nullptr;
    std::vector<int> shownWidths;
    std::vector<int> collectedWidths;
    void showChipPanel(const ChipHost&) override {
      shownWidths.push_back(page->findChild<QSpinBox*>(QStringLiteral("spbBoxWidth"))->value());
    }
    void applyChipPanel(const ChipHost& host) override {
      collectedWidths.push_back(host.service->dispParam()->nCardWidth);
      host.service->dispParam()->uBright = 42;
    }
  };
  makePage();
  auto owned = std::make_unique<Recording>();
  owned->page = page.get();
  Recording* dispatch = owned.get();
  page->setChipPanelDispatch(std::move(owned));
  disp().nCardWidth = 320;
  page->reloadFromService();
  EXPECT_EQ(dispatch->shownWidths, std::vector<int>{320});
  spin("spbBoxWidth")->setValue(640);
  page->collectPanelValues();
  EXPECT_EQ(dispatch->collectedWidths, std::vector<int>{640});
  EXPECT_EQ(disp().uBright, 42);
}

// A chip panel's check boxes take the page's text size, as its captions do,
// so that their texts take no more room than the panel's form gives them.
TEST_F(ReceiverConfigPageForm, ChipPanelCheckBoxesTakeThePagesTextSize) {
  const KeptRegistries kept;
  registerChipClasses();
  const QString dir = QCoreApplication::applicationDirPath();
  for (const int language : {0, 1}) {
    SCOPED_TRACE(language == 0 ? "Chinese" : "English");
    AppSettings languages(2, dir);
    languages.setLanguage(language);
    makePage();
    board().icType = 1797;  // the single-wire panel
    page->reloadFromService();
    page->show();
    QCoreApplication::processEvents();
    const QFont caption = widget<QLabel>("dataRate")->font();
    for (const char* name : {"cbEvenBreakReverse", "cbOddBreakReverse"}) {
      const QFont box = widget<QCheckBox>(name)->font();
      EXPECT_EQ(box.pixelSize(), caption.pixelSize()) << name;
      EXPECT_EQ(box.pointSizeF(), caption.pointSizeF()) << name;
    }
    page->hide();
  }
}

// The page's sheet styles its buttons' and the file list's borders, which
// takes the native focus frame with them; the list, once it holds a file,
// kept Tab to itself.
TEST_F(ReceiverConfigPageForm, EveryWidgetTabReachesShowsItsFocus) {
  settings.addHistoryFile(
      writeDispFile(QStringLiteral("kept.disp"), defaultBoard(), defaultDisp()));
  makePage();
  ASSERT_EQ(widget<QTableWidget>("tableWidget")->rowCount(), 1);
  page->resize(1165, 630);
  expectEveryTabStopShowsItsFocus(*page, 200);
}

}  // namespace
