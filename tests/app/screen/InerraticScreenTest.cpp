// The regular-grid editor over a display of the real core library, driven
// through its grid control's gestures and its own widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <vector>

#include "app/corelink/DisplayRef.h"
#include "app/widgets/QelMessageBox.h"
#include "pages/screen/InerraticScreen.h"
#include "platform/GridCtrlWidget.h"
#include "tests/app/EmulatedWrapperTest.h"
#include "tests/support/WidgetTestHelpers.h"
#include "tests/support/emulator/EmulatedSendingCard.h"

namespace {

// Runs the grid editor on a display of 3 rows and 5 columns whose cells all start empty at 64 by
// 64, then checks both the display data and what the grid control draws. The control has a header
// row and column, so its cell (1, 1) is cell (0, 0) of the DisplayRef. Clicks and side widgets
// change the display through the editor, and activate() draws the grid again from it. Message
// boxes are answered by a hook and collected, so no test waits for a user.
struct Box {
  QString title, text;
};

class GridEditor : public EmulatedWrapperTest {
 protected:
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    // The hook answers Ok at once, so no box blocks the test. It captures the fixture, so it has
    // to be removed before the fixture goes away.
    QelMessageBox::setAnswerHook(
        [this](QWidget*, const QString& title, const QString& text, int, int) {
          boxes.push_back({title, text});
          return int(QelMessageBox::ResultOk);
        });
    // The handle comes first, because the setters after it work on the display behind it.
    ref.setHandle(api.createDisplay());
    ref.setDisplayType(1);
    ref.setRevNumV(3);
    ref.setRevNumH(5);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 5; ++j) {
        ref.revEnterInit(i, j);
        ref.revSetWidthUser(i, j, 64);
        ref.revSetHeightUser(i, j, 64);
      }
    editor = std::make_unique<InerraticScreen>();
    editor->resize(1000, 700);
    editor->setDisplayRef(&ref);
    editor->show();
    // The clicks are aimed at cell rectangles, so the window has to be on screen and laid out
    // before any test sends one.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    editor->activate();
  }

  void TearDown() override {
    // The editor goes first, while the display it points to and the hook still exist. The base
    // class then takes down the emulated environment.
    editor.reset();
    QelMessageBox::setAnswerHook({});
    EmulatedWrapperTest::TearDown();
  }

  GridCtrlWidget* grid() const { return editor->grid().widget(); }

  // Row and column are those of the control, headers included: click(1, 3) reaches the display's
  // cell (0, 2).
  void click(int row, int column, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(grid(), button, Qt::NoModifier, grid()->cellRect(row, column).center());
  }

  template <typename T>
  T* child(const char* name) const {
    return namedChild<T>(*editor, QLatin1String(name));
  }

  // Ports count from 0 here while the cell text counts from 1, so choosePort(1) leads to "Port:
  // 2". A real click() is used because setChecked() would not emit clicked().
  void choosePort(int q) {
    child<QRadioButton>(qPrintable(QString("rbProtID_%1").arg(q)))->click();
  }

  // Takes a display row, not a control row. Cells that are not active give -1, because an emptied
  // or blank card may still hold its old ID.
  std::vector<int> ids(int row) const {
    std::vector<int> out;
    for (int j = 0; j < ref.getRevNumH(); ++j)
      out.push_back(ref.revIsActive(row, j) ? ref.revGetID(row, j) : -1);
    return out;
  }

  // Declared before the editor, which keeps a pointer to it, so it is also destroyed after the
  // editor.
  DisplayRef ref;
  std::unique_ptr<InerraticScreen> editor;
  std::vector<Box> boxes;
};

TEST_F(GridEditor, ActivationDrawsTheFrameFromTheDisplay) {
  // 3 rows and 5 columns plus one header line each way.
  EXPECT_EQ(grid()->rowCount(), 4);
  EXPECT_EQ(grid()->colCount(), 6);
  EXPECT_EQ(grid()->rowHeight(0), 30);
  EXPECT_EQ(grid()->colWidth(0), 30);
  EXPECT_EQ(grid()->rowHeight(2), 96);
  EXPECT_EQ(grid()->cellText(2, 0), "2");
  EXPECT_EQ(grid()->cellText(0, 5), "5");
  EXPECT_EQ(grid()->cellBkColor(0, 3), QColor(0x8E, 0xAB, 0x3D));
  // An empty cell shows no sending card or port and the receiving number 0. An active card shows
  // each index plus one instead.
  EXPECT_EQ(grid()->cellText(1, 1), "Sending:\nPort:\nReceiving:0\nWidth: 64\nHeight: 64");
  EXPECT_EQ(grid()->cellBkColor(1, 1), QColor("#FAFAFA"));
  EXPECT_EQ(grid()->cellFgColor(1, 1), QColor("#989898"));
  EXPECT_EQ(grid()->parentWidget()->objectName(), "hostContainer");
  EXPECT_FALSE(grid()->parentWidget()->testAttribute(Qt::WA_NativeWindow));
}

TEST_F(GridEditor, PlacingCardsChainsThemPerSendingCardAndPort) {
  click(1, 1);
  click(1, 2);
  choosePort(1);
  click(2, 1);
  click(1, 3);
  // Port 0 got IDs 0 and 1 in the first two cells. Port 1 began again at 0 in the second row and
  // gave 1 to the third cell, so the same ID appears twice in this row.
  EXPECT_EQ(ids(0), std::vector<int>({0, 1, 1, -1, -1}));
  EXPECT_EQ(ids(1), std::vector<int>({0, -1, -1, -1, -1}));
  EXPECT_EQ(ref.revGetNetport(0, 2), 1);
  EXPECT_EQ(grid()->cellText(1, 2), "Sending: 1\nPort: 1\nReceiving: 2\nWidth: 64\nHeight: 64");
  EXPECT_EQ(grid()->cellText(1, 3), "Sending: 1\nPort: 2\nReceiving: 2\nWidth: 64\nHeight: 64");
  EXPECT_EQ(grid()->cellFgColor(1, 2), QColor("#283F84"));
  EXPECT_EQ(grid()->cellBkColor(1, 2), QColor("#F5F5F5"));
  // One node for each placed card, counted over both chains.
  EXPECT_EQ(grid()->connNodeCount(), 4);
  // The size boxes give the placed card its size.
  child<QSpinBox>("sbCardWidth")->setValue(128);
  click(3, 5);
  // Control cell (3, 5) is display cell (2, 4). It takes the 128 from the size box instead of the
  // 64 set at the start.
  EXPECT_EQ(ref.revGetWidthUser(2, 4), 128);
  // Selecting a placed card changes nothing and shows its chain.
  choosePort(0);
  click(1, 3);
  // Port 0 had just been chosen. Selecting a card of port 1 moves the editor to that port and
  // loads the card's own width, 64, into the box.
  EXPECT_EQ(editor->currentPort(), 1);
  EXPECT_EQ(child<QSpinBox>("sbCardWidth")->value(), 64);
  EXPECT_EQ(ids(0), std::vector<int>({0, 1, 1, -1, -1}));
  EXPECT_TRUE(child<QWidget>("hostContainer")->hasFocus());
  // Leaves a picture in the temporary folder for viewing; nothing depends on whether it was
  // written.
  editor->grab().save(QDir::temp().filePath("pivora-grid-editor.png"));
}

TEST_F(GridEditor, RightClickCutsTheChainFromTheClickedCard) {
  for (int j = 1; j <= 5; ++j) click(1, j);
  ASSERT_EQ(ids(0), std::vector<int>({0, 1, 2, 3, 4}));
  click(1, 3, Qt::RightButton);
  // The clicked card has ID 2. It and the later IDs 3 and 4 are emptied, while the cards before it
  // keep theirs, so the chain has no gap.
  EXPECT_EQ(ids(0), std::vector<int>({0, 1, -1, -1, -1}));
  EXPECT_TRUE(ref.revIsInit(0, 4));
  EXPECT_EQ(ref.revGetID(0, 4), 4);  // what an empty card had stays stored
  EXPECT_EQ(grid()->connNodeCount(), 2);

  // On an empty cell a right click changes nothing, not even Set Blank.
  auto* blank = child<QCheckBox>("cbSetAsEmpty");
  blank->setChecked(true);
  click(3, 3, Qt::RightButton);
  EXPECT_TRUE(blank->isChecked());
  EXPECT_EQ(ids(0), std::vector<int>({0, 1, -1, -1, -1}));
}

TEST_F(GridEditor, SetBlankRenumbersTheRestOfTheChain) {
  for (int j = 1; j <= 4; ++j) click(1, j);
  // The cell already holds a card, so this click selects it and places nothing. Set Blank then
  // acts on that card.
  click(1, 2);  // select the card of ID 1
  auto* blank = child<QCheckBox>("cbSetAsEmpty");
  blank->setChecked(true);
  EXPECT_TRUE(ref.revIsVirtual(0, 1));
  // The blank card leaves the chain and the IDs behind it move down by one: 2 becomes 1 and 3
  // becomes 2.
  EXPECT_EQ(ids(0), std::vector<int>({0, -1, 1, 2, -1}));
  EXPECT_EQ(grid()->connNodeCount(), 3);
  EXPECT_EQ(grid()->cellText(1, 2), "Sending:\nNull\nWidth: 64\nHeight: 64");

  // Selecting an active card unchecks Set Blank, a blank one checks it.
  click(1, 1);
  EXPECT_FALSE(blank->isChecked());
  click(1, 2);
  EXPECT_TRUE(blank->isChecked());
  EXPECT_EQ(ids(0), std::vector<int>({0, -1, 1, 2, -1}));
  // With Set Blank on, a placed card is blank and no ID moves.
  click(1, 5);
  EXPECT_TRUE(ref.revIsVirtual(0, 4));
  EXPECT_EQ(ids(0), std::vector<int>({0, -1, 1, 2, -1}));
}

TEST_F(GridEditor, RowsAndColumnsResetEveryCardOnlyWhenTyped) {
  click(1, 1);
  click(1, 2);
  // A widget gets the keyboard focus only in an active window, and the row box tells typing from
  // program changes by that focus.
  editor->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
  // The same values put by the program change nothing.
  editor->activate();
  // activate() fills the row and column boxes while they have no focus, so the two placed cards
  // survive.
  EXPECT_EQ(ids(0), std::vector<int>({0, 1, -1, -1, -1}));
  auto* rows = child<QSpinBox>("sbRows");
  rows->setFocus();
  ASSERT_TRUE(rows->hasFocus());
  // With the focus in the box, setValue() counts as typed. The row count changes and every card is
  // emptied.
  rows->setValue(2);
  EXPECT_EQ(ref.getRevNumV(), 2);
  EXPECT_EQ(grid()->rowCount(), 3);
  EXPECT_EQ(ids(0), std::vector<int>({-1, -1, -1, -1, -1}));
  EXPECT_EQ(grid()->connNodeCount(), 0);
  EXPECT_EQ(ref.revGetWidthUser(0, 0), 64);
}

TEST_F(GridEditor, ButtonCountsFollowDevicesAndPorts) {
  struct Case {
    int devices;
    int cardType;  // of the one emulated sending card; 0 for none
    int senderButtons, portButtons, groupHeight;
  };
  // The device count is limited to 1 through 4 sender buttons: -1 and 0 give 1, and 5 gives 4. The
  // port buttons follow the card type, and the case with 16 of them needs the taller group.
  const Case cases[] = {
      {-1, 0, 1, 2, 240}, {0, 0, 1, 2, 240},    {1, 100, 1, 2, 240},
      {5, 0, 4, 2, 240},  {1, 262, 1, 16, 360}, {1, 16, 1, 2, 240},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.devices << " devices, card type " << c.cardType);
    // Lives for one case only, so the callback is set back to the fixture's device at the end of
    // the loop body, before this controller is destroyed.
    emu::EmulatedController local;
    api.setConfCallback(&emu::EmulatedController::Transfer, &local, 0);
    if (c.cardType != 0) {
      emu::AddEmulatedSendingCard(local, 0, c.cardType);
      ASSERT_EQ(api.scanLedSystem(), 1);
    }
    editor->onConnectedDeviceChanged(c.devices);
    // Lets pending layout events run before the heights and the visibility are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(child<QWidget>("wSendIDs")->findChildren<QRadioButton*>().size(), c.senderButtons);
    EXPECT_EQ(child<QWidget>("wPortIDs")->findChildren<QRadioButton*>().size(), c.portButtons);
    EXPECT_EQ(child<QWidget>("groupSender")->height(), c.groupHeight);
    // The port area is the group less 200: 40 for two ports, 160 for sixteen.
    EXPECT_EQ(child<QWidget>("wPortIDs")->height(), c.groupHeight - 200);
    for (QRadioButton* b : child<QWidget>("groupSender")->findChildren<QRadioButton*>())
      EXPECT_TRUE(b->isVisible()) << qPrintable(b->objectName());
    api.setConfCallback(&emu::EmulatedController::Transfer, &device, 0);
  }
}

// A loaded file may carry a sending card and a port past the colour lists.
TEST_F(GridEditor, IndexesPastTheColourListsTakeTheFirstEntry) {
  ref.revEnterActive(1, 1);
  ref.revSetTransID(1, 1, 5);
  ref.revSetNetport(1, 1, 20);
  editor->activate();
  EXPECT_EQ(grid()->cellBkColor(2, 2), QColor("#F5F5F5"));
  // Only the colour falls back to the first entry. The text still shows the real indexes, 5 and
  // 20, each plus one.
  EXPECT_EQ(grid()->cellText(2, 2), "Sending: 6\nPort: 21\nReceiving: 1\nWidth: 64\nHeight: 64");
  EXPECT_EQ(grid()->connNodeCount(), 1);
}

TEST_F(GridEditor, AFullChainRefusesAnotherCard) {
  ref.setRevNumV(2);
  ref.setRevNumH(256);
  // Fills port 0 of sending card 0 with the IDs 0 to 255, so the chain is at its limit before the
  // editor is asked for one more.
  for (int j = 0; j < 256; ++j) {
    ref.revEnterActive(0, j);
    ref.revSetTransID(0, j, 0);
    ref.revSetNetport(0, j, 0);
    ref.revSetID(0, j, j);
  }
  ref.revEnterInit(1, 0);
  editor->activate();
  // Calls the handler directly, so the test does not depend on where this very wide grid puts the
  // cell on screen.
  editor->onGridLeftClicked(2, 1);
  EXPECT_TRUE(ref.revIsInit(1, 0));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Tips");
  EXPECT_EQ(boxes[0].text, "A port chain holds at most 256 receiving cards.");
  // Another port still takes cards.
  choosePort(1);
  editor->onGridLeftClicked(2, 1);
  EXPECT_TRUE(ref.revIsActive(1, 0));
  // The limit holds for each port by itself: port 1 has no cards yet, so its first one gets ID 0.
  EXPECT_EQ(ref.revGetID(1, 0), 0);
}

// A hidden editor, on a display it does not show, touches nothing.
TEST_F(GridEditor, AHiddenEditorChangesNothingInTheDisplay) {
  // Type 2 and zero columns are values this editor would not show, so a redraw or write by the
  // hidden editor would disturb them.
  ref.setDisplayType(2);
  ref.setRevNumH(0);
  editor->hide();
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(editor.get(), &change);
  editor->onConnectedDeviceChanged(3);
  EXPECT_EQ(ref.getRevNumH(), 0);
  // The new count is remembered while hidden, although neither the display nor the device is
  // touched.
  EXPECT_EQ(editor->deviceCount(), 3);
  EXPECT_TRUE(device.log().empty());
}

TEST_F(GridEditor, TheComplexRadioAsksForTheOtherTypeOnce) {
  QSignalSpy spy(editor.get(), &InerraticScreen::displayTypeChanged);
  child<QRadioButton>("radioComplex")->click();
  ASSERT_EQ(spy.size(), 1);
  EXPECT_EQ(spy[0][0].toInt(), 2);
  // The editor only asks for the other type. Its own radio buttons go back to the standard type,
  // which this editor stands for.
  EXPECT_TRUE(child<QRadioButton>("radioStandard")->isChecked());
  EXPECT_FALSE(child<QRadioButton>("radioComplex")->isChecked());
}

TEST_F(GridEditor, TheHostResizeMovesTheControlAfterwards) {
  auto* host = child<QWidget>("gridHost");
  editor->resize(1200, 900);
  // The control follows its host through the event loop, not inside resize(), so the sizes agree
  // only after the events have run.
  QCoreApplication::processEvents();
  EXPECT_EQ(grid()->size(), host->size());
}

}  // namespace
