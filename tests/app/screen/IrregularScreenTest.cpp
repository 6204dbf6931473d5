// The free-position editor over a free-list display of the real core
// library: its table, its grid cells, and the card dialog answered through
// the dialog seam.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <array>
#include <functional>
#include <vector>

#include "app/corelink/DisplayRef.h"
#include "app/widgets/DialogTitleBar.h"
#include "pages/screen/IrregularScreen.h"
#include "platform/FlexGridWidget.h"
#include "tests/app/platform/FlexGridTestSupport.h"
#include "tests/app/tools/ToolsTestSupport.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/emulator/EmulatedSendingCard.h"
#include "tools/CardInfoDialog.h"

namespace {

using Row = std::array<int, 7>;  // Sending, Port, Receiving, X, Y, Width, Height

class FreeEditor : public EmulatedWrapperTest {
 protected:
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    ref.setHandle(api.createDisplay());
    emptyList();
    editor = std::make_unique<IrregularScreen>();
    editor->resize(1000, 600);
    editor->setDisplayRef(&ref);
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    // Every card dialog is recorded; `onDialog` drives it and answers.
    answers.onExec([this](QDialog& dialog) {
      auto* card = qobject_cast<CardInfoDialog*>(&dialog);
      EXPECT_NE(card, nullptr);
      if (!card) return int(QDialog::Rejected);
      titles.push_back(card->titleBar()->title());
      offered.push_back(card->cardInfo());
      return onDialog ? onDialog(*card) : int(QDialog::Rejected);
    });
  }

  void TearDown() override {
    editor.reset();
    EmulatedWrapperTest::TearDown();
  }

  // A free list without cards: a new display holds one card, which the
  // free list would otherwise take over.
  void emptyList() {
    api.run([&] { Vantor_DeleteAllRev(ref.displayHandle()); });
    ref.setDisplayType(2);
  }

  // A card at the end of the free list, numbers from 0 as the display keeps them.
  void placeCard(int sending, int port, int id, int x = 0, int y = 0, int w = 64, int h = 64,
                 bool active = true) {
    const int i = ref.revCardAdd();
    if (active) ref.revEnterActive(0, i);
    ref.revSetTransID(0, i, sending);
    ref.revSetNetport(0, i, port);
    ref.revSetID(0, i, id);
    ref.revSetLeft(0, i, x);
    ref.revSetTop(0, i, y);
    ref.revSetWidthUser(0, i, w);
    ref.revSetHeightUser(0, i, h);
  }

  // A chain of `n` cards on (sending, port), numbers from 0.
  void placeChain(int sending, int port, int n) {
    for (int id = 0; id < n; ++id) placeCard(sending, port, id, 80 * id, 100 * sending);
  }

  QTableWidget* table() const { return editor->findChild<QTableWidget*>("receiverTable"); }
  FlexGridWidget* grid() const { return editor->grid().widget(); }

  std::vector<Row> rows() const {
    std::vector<Row> out;
    for (int r = 0; r < table()->rowCount(); ++r) {
      Row row{};
      for (int c = 0; c < 7; ++c) row[size_t(c)] = table()->item(r, c)->text().toInt();
      out.push_back(row);
    }
    return out;
  }

  // The receiving numbers (1-based) the display holds, in list order.
  std::vector<int> receivingNumbers() const {
    std::vector<int> out;
    for (int i = 0; i < ref.getRevNumH(); ++i) out.push_back(ref.revGetID(0, i) + 1);
    return out;
  }

  void press(const char* button) {
    editor->findChild<QPushButton*>(QLatin1String(button))->click();
  }

  DisplayRef ref;
  std::unique_ptr<IrregularScreen> editor;
  MessageLog messages{QelMessageBox::ResultYes};
  DialogAnswers answers;
  std::function<int(CardInfoDialog&)> onDialog;
  std::vector<QString> titles;
  std::vector<CardInfo> offered;
};

bool sameCard(const CardInfo& a, const CardInfo& b) {
  return a.ID == b.ID && a.Sending == b.Sending && a.Port == b.Port && a.X == b.X && a.Y == b.Y &&
         a.Width == b.Width && a.Height == b.Height;
}

TEST_F(FreeEditor, ActivationShowsEveryCardAsARowAndACell) {
  placeCard(0, 1, 0, 10, 20, 96, 48);
  placeCard(2, 0, 3, 300, 40, 64, 64, false);
  editor->activate();
  EXPECT_EQ(rows(), std::vector<Row>({{1, 2, 1, 10, 20, 96, 48}, {3, 1, 4, 300, 40, 64, 64}}));
  EXPECT_EQ(grid()->cellCount(), 2);
  EXPECT_EQ(editor->grid().cellX(3, 1, 4), 300);
  EXPECT_TRUE(editor->findChild<QRadioButton*>("radioComplex")->isChecked());
  EXPECT_FALSE(editor->findChild<QRadioButton*>("radioStandard")->isChecked());
  EXPECT_EQ(editor->findRow(3, 1, 4), 1);
  EXPECT_EQ(editor->findRow(3, 1, 5), -1);
  EXPECT_EQ(table()->horizontalHeaderItem(2)->text(), "Receiving");
  EXPECT_EQ(grid()->parentWidget()->objectName(), "hostContainer");
  EXPECT_FALSE(grid()->parentWidget()->testAttribute(Qt::WA_NativeWindow));
}

// What Add offers the dialog: the source row's chain and size at 0, 0,
// with the ID the dialog works out for that chain.
TEST_F(FreeEditor, AddOffersTheSourceRowsChainAndSize) {
  const struct {
    const char* name;
    bool cards;
    int currentRow;  // -1: none
    CardInfo offered;
  } cases[] = {
      {"empty table", false, -1, {1, 1, 1, 0, 0, 64, 64}},
      {"none selected takes the last row", true, -1, {2, 2, 2, 0, 0, 32, 48}},
      {"the current row", true, 0, {3, 1, 1, 0, 0, 96, 96}},
  };
  // Two sending cards, of six net ports and of two.
  emu::AddEmulatedSendingCard(device, 0, 25);
  emu::AddEmulatedSendingCard(device, 1, 16);
  ASSERT_EQ(api.scanLedSystem(), 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    emptyList();
    if (c.cards) {
      placeCard(0, 0, 0, 5, 5, 96, 96);
      placeCard(0, 0, 1, 105, 5, 96, 96);
      placeCard(1, 1, 0, 300, 200, 32, 48);
    }
    editor->onConnectedDeviceChanged(2);
    editor->activate();
    if (c.currentRow >= 0) table()->setCurrentCell(c.currentRow, 0);
    offered.clear();
    press("pbAdd");
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_TRUE(sameCard(offered[0], c.offered))
        << offered[0].ID << " " << offered[0].Sending << " " << offered[0].Port << " "
        << offered[0].X << " " << offered[0].Y << " " << offered[0].Width << " "
        << offered[0].Height;
    // Cancelled: nothing changes.
    EXPECT_EQ(ref.getRevNumH(), c.cards ? 3 : 0);
    EXPECT_EQ(table()->rowCount(), c.cards ? 3 : 0);
  }
  EXPECT_EQ(titles.back(), "Create New Card");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FreeEditor, AnAcceptedAddIsAnActiveCardARowAndACell) {
  placeChain(0, 0, 2);
  editor->activate();
  onDialog = [](CardInfoDialog& dialog) {
    dialog.findChild<QSpinBox*>("sbLocationX")->setValue(400);
    dialog.findChild<QSpinBox*>("sbSizeH")->setValue(80);
    return int(QDialog::Accepted);
  };
  press("pbAdd");
  ASSERT_EQ(ref.getRevNumH(), 3);
  EXPECT_TRUE(ref.revIsActive(0, 2));
  EXPECT_EQ(ref.revGetID(0, 2), 2);  // the next free ID of chain 1, 1
  EXPECT_EQ(ref.revGetLeft(0, 2), 400);
  EXPECT_EQ(ref.revGetHeightUser(0, 2), 80);
  EXPECT_EQ(rows().back(), (Row{1, 1, 3, 400, 0, 64, 80}));
  EXPECT_TRUE(grid()->hasCell(1, 1, 3));
  EXPECT_EQ(editor->grid().cellX(1, 1, 3), 400);
}

TEST_F(FreeEditor, AFullListRefusesAdd) {
  for (int i = 0; i < IrregularScreen::kMaxCards; ++i) placeCard(0, 0, i % 256, i, 0, 16, 16);
  editor->activate();
  ASSERT_EQ(table()->rowCount(), 256);
  onDialog = [](CardInfoDialog&) { return int(QDialog::Accepted); };
  press("pbAdd");
  EXPECT_TRUE(offered.empty());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.last().title, "Tips");
  EXPECT_EQ(messages.last().text, "The list is full (256 cards).");
  EXPECT_EQ(ref.getRevNumH(), 256);
  EXPECT_EQ(ref.revGetID(0, 255), 255);
  EXPECT_EQ(table()->rowCount(), 256);
  EXPECT_EQ(grid()->cellCount(), 256);
}

TEST_F(FreeEditor, DeletingTheFirstCardOfAChainClosesItUp) {
  placeChain(0, 0, 3);
  placeCard(0, 1, 1);  // another port's chain keeps its number
  editor->activate();
  table()->setCurrentCell(0, 0);
  press("pbDelete");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.last().title, "Question");
  EXPECT_EQ(messages.last().text, "Are you sure you want to delete the current row in the list?");
  EXPECT_EQ(receivingNumbers(), std::vector<int>({1, 2, 2}));
  EXPECT_EQ(rows().size(), 3u);
  EXPECT_EQ(rows()[0][2], 1);
  EXPECT_EQ(rows()[1][2], 2);
  EXPECT_TRUE(grid()->hasCell(1, 1, 2));
  EXPECT_FALSE(grid()->hasCell(1, 1, 3));
}

TEST_F(FreeEditor, DeleteEditAndClearAskOrRefuse) {
  const struct {
    const char* button;
    bool cards, select;
    int answer;
    const char* title;
    const char* text;
    int cardsAfter;
  } cases[] = {
      {"pbDelete", false, false, 6, "Tips", "There is no receiving card in the list anymore!", 0},
      {"pbDelete", true, false, 6, "Tips",
       "Please select the receiving card that needs to be deleted first!", 2},
      {"pbDelete", true, true, 7, "Question",
       "Are you sure you want to delete the current row in the list?", 2},
      {"pbEdit", false, false, 6, "Tips",
       "There is no receiving card in the list, so it cannot be edited!", 0},
      {"pbEdit", true, false, 6, "Tips",
       "Please select the receiving card that needs to be edited first!", 2},
      {"pbClear", false, false, 7, "Question",
       "Are you sure you want to clear all data in the list?", 0},
      {"pbClear", true, false, 7, "Question",
       "Are you sure you want to clear all data in the list?", 2},
      {"pbClear", true, false, 6, "Question",
       "Are you sure you want to clear all data in the list?", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.button << " " << c.cards << " " << c.answer);
    emptyList();
    if (c.cards) placeChain(0, 0, 2);
    editor->activate();
    if (c.select) table()->setCurrentCell(1, 0);
    messages.shown.clear();
    messages.answer = c.answer;
    press(c.button);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.last().title, c.title);
    EXPECT_EQ(messages.last().text, c.text);
    EXPECT_EQ(messages.last().icon,
              QString(c.title) == "Tips" ? QelMessageBox::Information : QelMessageBox::Question);
    EXPECT_EQ(ref.getRevNumH(), c.cardsAfter);
    EXPECT_EQ(table()->rowCount(), c.cardsAfter);
    EXPECT_EQ(grid()->cellCount(), c.cardsAfter);
  }
  EXPECT_TRUE(offered.empty());
}

TEST_F(FreeEditor, AnEditThatChangesTheChainClosesUpOnlyTheOldOne) {
  placeChain(0, 0, 3);  // rows 0-2: sending 1, port 1, receiving 1-3
  placeChain(1, 0, 2);  // rows 3-4: sending 2, port 1, receiving 1-2
  editor->onConnectedDeviceChanged(2);
  editor->activate();
  onDialog = [](CardInfoDialog& dialog) {
    dialog.findChild<QComboBox*>("cbbSender")->setCurrentText("2");
    return int(QDialog::Accepted);
  };
  table()->setCurrentCell(0, 0);
  press("pbEdit");
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0], "Edit Card Infos");
  EXPECT_TRUE(sameCard(offered[0], {1, 1, 1, 0, 0, 64, 64}));
  // The edited card joins chain 2 as its third card; chain 1 closes up.
  EXPECT_EQ(rows()[0], (Row{2, 1, 3, 0, 0, 64, 64}));
  EXPECT_EQ(receivingNumbers(), std::vector<int>({3, 1, 2, 1, 2}));
  EXPECT_TRUE(grid()->hasCell(2, 1, 3));
  EXPECT_FALSE(grid()->hasCell(1, 1, 3));

  // An edit within the chain renumbers nothing.
  onDialog = [](CardInfoDialog& dialog) {
    dialog.findChild<QSpinBox*>("sbLocationY")->setValue(333);
    return int(QDialog::Accepted);
  };
  editor->onTableItemDoubleClicked(1, 4);
  EXPECT_EQ(rows()[1], (Row{1, 1, 1, 80, 333, 64, 64}));
  EXPECT_EQ(receivingNumbers(), std::vector<int>({3, 1, 2, 1, 2}));
  // A cancelled edit changes nothing.
  onDialog = nullptr;
  editor->onTableItemDoubleClicked(1, 0);
  EXPECT_EQ(rows()[1], (Row{1, 1, 1, 80, 333, 64, 64}));
}

TEST_F(FreeEditor, GridGesturesReachTheTableAndTheDisplay) {
  placeCard(0, 0, 0, 0, 0, 64, 64, false);
  placeCard(0, 0, 1, 200, 0, 64, 64, false);
  editor->activate();
  // A selection: the row becomes current and its card active.
  QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier,
                    grid()->cellViewCentre(1, 1, 2));
  EXPECT_EQ(table()->currentRow(), 1);
  EXPECT_TRUE(ref.revIsActive(0, 1));
  EXPECT_TRUE(ref.revIsInit(0, 0));
  // The table's selection comes back to the grid.
  table()->setCurrentCell(0, 3);
  EXPECT_TRUE(grid()->isCellSelected(1, 1, 1));
  EXPECT_FALSE(grid()->isCellSelected(1, 1, 2));

  // A move changes X and Y and nothing else.
  flexgrid::drag(grid(), grid()->cellViewCentre(1, 1, 2),
                 grid()->cellViewCentre(1, 1, 2) + QPoint(30, 120));
  EXPECT_EQ(rows(), std::vector<Row>({{1, 1, 1, 0, 0, 64, 64}, {1, 1, 2, 230, 120, 64, 64}}));
  EXPECT_EQ(ref.revGetLeft(0, 1), 230);
  EXPECT_EQ(ref.revGetTop(0, 1), 120);
  EXPECT_EQ(ref.revGetID(0, 1), 1);
  EXPECT_EQ(ref.revGetWidthUser(0, 1), 64);
  EXPECT_EQ(ref.getRevNumH(), 2);

  // A double click edits the row it selected.
  flexgrid::doubleClick(grid(), grid()->cellViewCentre(1, 1, 1));
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0], "Edit Card Infos");
  EXPECT_EQ(offered[0].ID, 1);
  EXPECT_EQ(offered[0].X, 0);
  // A triple no row holds changes nothing.
  editor->onGridCellSelected(4, 4, 4);
  editor->onGridCellMoved(4, 4, 4);
  EXPECT_EQ(table()->currentRow(), 0);
}

TEST_F(FreeEditor, TheScalingWorksBothWaysAndLinesHide) {
  placeChain(0, 0, 2);
  editor->activate();
  auto* slider = editor->findChild<QSlider*>("scaleSlider");
  EXPECT_EQ(slider->value(), 100);
  slider->setValue(250);
  EXPECT_EQ(editor->grid().scaling(), 250);
  flexgrid::wheel(grid(), -120, Qt::ControlModifier);
  EXPECT_EQ(slider->value(), 240);
  EXPECT_EQ(editor->grid().scaling(), 240);
  // A later activation shows what the grid has.
  editor->activate();
  EXPECT_EQ(slider->value(), 240);
  editor->findChild<QCheckBox*>("cbHideLine")->click();
  EXPECT_TRUE(grid()->connLinesHidden());
}

TEST_F(FreeEditor, StandardAsksForTheGridOnceAndTheRadiosStayOnComplex) {
  editor->activate();
  QSignalSpy spy(editor.get(), &IrregularScreen::displayTypeChanged);
  editor->findChild<QRadioButton*>("radioStandard")->click();
  ASSERT_EQ(spy.size(), 1);
  EXPECT_EQ(spy[0][0].toInt(), 1);
  EXPECT_TRUE(editor->findChild<QRadioButton*>("radioComplex")->isChecked());
  EXPECT_FALSE(editor->findChild<QRadioButton*>("radioStandard")->isChecked());
  EXPECT_EQ(ref.getDisplayType(), 2);  // the page switches the display, not the editor
}

TEST_F(FreeEditor, TheHostResizeMovesTheControlAfterwards) {
  auto* host = editor->findChild<QWidget*>("gridHost");
  editor->resize(1200, 900);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid()->geometry(), QRect(QPoint(0, 0), host->size()));
}

// A hidden editor, whose tab no longer names the display, only retranslates
// on a language change and only keeps the device count.
TEST_F(FreeEditor, AHiddenEditorLeavesTheCurrentDisplayAlone) {
  placeChain(0, 0, 2);
  editor->activate();
  DisplayRef other;
  other.setHandle(api.createDisplay());
  other.setDisplayType(2);
  const int otherCards = other.getRevNumH();
  editor->setDisplayRef(&other);
  editor->hide();
  device.ClearLog();
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(editor.get(), &change);
  editor->onConnectedDeviceChanged(3);
  EXPECT_EQ(editor->deviceCount(), 3);
  EXPECT_EQ(table()->rowCount(), 2);
  EXPECT_EQ(table()->horizontalHeaderItem(0)->text(), "Sending");
  EXPECT_EQ(other.getRevNumH(), otherCards);
  EXPECT_EQ(ref.getRevNumH(), 2);
  EXPECT_TRUE(device.log().empty());
}

// The selected row wears one dashed outline around all its cells; no other
// row has one.
TEST_F(FreeEditor, TheSelectedRowHasOneOutline) {
  placeChain(0, 0, 3);
  editor->activate();
  table()->setCurrentCell(1, 2);
  // The panel makes room for all seven columns, so the whole outline is in
  // view.
  QCoreApplication::processEvents();
  ASSERT_LE(table()->horizontalHeader()->length(), table()->viewport()->width());
  const QImage image = table()->viewport()->grab().toImage();
  image.save(QDir::temp().filePath("pivora-free-editor-table.png"));
  editor->grab().save(QDir::temp().filePath("pivora-free-editor.png"));
  const auto model = table()->model();
  const QRect first = table()->visualRect(model->index(1, 0));
  const QRect last = table()->visualRect(model->index(1, 6));
  const QRect outline = first.united(last).adjusted(1, 1, -1, -1);
  const QColor ink(Qt::black);
  const auto inkIn = [&](const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) == ink;
    return n;
  };
  // Dashes along all four sides, reaching the first and the last column. A
  // one-pixel pen draws a rectangle's right and bottom sides just outside it.
  EXPECT_GT(inkIn(QRect(first.left(), outline.top(), first.width(), 1)), 5);
  EXPECT_GT(inkIn(QRect(last.left(), outline.bottom() + 1, last.width(), 1)), 5);
  EXPECT_GT(inkIn(QRect(outline.left(), outline.top(), 1, outline.height())), 3);
  EXPECT_GT(inkIn(QRect(outline.right() + 1, outline.top(), 1, outline.height())), 3);
  // Nothing inside (no outline per cell), and no outline on another row,
  // whose texts are the only ink there.
  EXPECT_EQ(inkIn(outline.adjusted(1, 1, 0, 0)), 0);
  const QRect other = table()
                          ->visualRect(model->index(2, 0))
                          .united(table()->visualRect(model->index(2, 6)))
                          .adjusted(1, 1, -1, -1);
  EXPECT_EQ(inkIn(QRect(other.left(), other.top(), other.width(), 1)), 0);
  EXPECT_EQ(inkIn(QRect(other.left(), other.top(), 1, other.height())), 0);
}

}  // namespace
