// The send options dialog over displays of the real core library: its
// opening state, the size switch, the cards picked on the drawing and kept
// in the table, the answer it gives, and the receiving-card page asking it
// in work modes 2 and 3.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <vector>

#include "app/corelink/DisplayRef.h"
#include "app/settings/AppSettings.h"
#include "pages/receiver/dialogs/CardListEntry.h"
#include "pages/receiver/dialogs/RevParamConfTypeDialog.h"
#include "pages/shared/ScreenGraphicsView.h"
#include "tests/app/receiver/ReceiverPageFixture.h"
#include "tests/support/WidgetTestHelpers.h"

namespace {

// What the caller presets; every output the dialog does not write keeps it.
struct Outputs {
  // The presets differ from what the dialog would write in the tests: no answer is negative, and
  // reset starts as true because the box opens unchecked. An output left alone can thus be told
  // from one written.
  int sendType = -7;
  int selector = -8;
  int displayIndex = -9;
  bool reset = true;
  // One entry is already in the list, so a result of 99 followed by cards shows that the dialog
  // appends and does not clear the caller's list.
  QList<int> cards{99};
};

// Runs the dialog over displays that each test builds with addGrid before it calls open. Tests act
// through the widgets, found by object name, and read the result with answer; notices arrive in
// the messages list.
class SendOptions : public ReceiverPageTest {
 protected:
  void SetUp() override {
    ReceiverPageTest::SetUp();
    // Each test starts without displays, so the first addGrid makes Screen 1 and display index 0.
    removeAllDisplays();
    window.setObjectName(QStringLiteral("MainWindowClass"));
    window.resize(1400, 1000);
  }
  void TearDown() override {
    // The dialog goes before the base class takes down what it set up, since it works on the
    // displays held there.
    dialog.reset();
    ReceiverPageTest::TearDown();
  }

  // A grid display of one row of active cards on one chain, 0-based
  // numbers as the library keeps them, IDs 0..count-1.
  void addGrid(int sending, int port, int count) {
    // Works on the new display through its handle; the display stays in the library after this
    // local object is gone, and the dialog finds it there.
    DisplayRef ref;
    ref.setHandle(api.createDisplay());
    ref.setDisplayType(1);
    ref.setRevNumV(1);
    ref.setRevNumH(count);
    for (int c = 0; c < count; ++c) {
      ref.revEnterActive(0, c);
      ref.revSetTransID(0, c, sending);
      ref.revSetNetport(0, c, port);
      ref.revSetID(0, c, c);
      ref.revSetWidthUser(0, c, 100);
      ref.revSetHeightUser(0, c, 60);
      // The cards lie side by side, 100 x 60 each, with their top at 7. Card index 1 is therefore
      // listed with X 100, Y 7, width 100 and height 60.
      ref.revSetLeft(0, c, 100 * c);
      ref.revSetTop(0, c, 7);
    }
  }

  // The display lists are expected to be filled once this returns, so the displays must exist
  // before the call. A second call replaces the earlier dialog, and references or child pointers
  // taken from that one are then dead.
  RevParamConfTypeDialog& open(bool showReset) {
    dialog = std::make_unique<RevParamConfTypeDialog>(showReset, &window);
    showActive(*dialog);
    return *dialog;
  }
  // A separate void function, because ASSERT_TRUE leaves by a plain return and cannot be used in
  // open, which returns a reference.
  static void showActive(QDialog& d) {
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  }

  template <typename T>
  T* child(const char* name) const {
    // Searches the current dialog, so open must have been called first.
    return namedChild<T>(*dialog, name);
  }
  QTableWidget* table() const { return child<QTableWidget>("cardsTable"); }
  ScreenGraphicsView* view() const { return child<ScreenGraphicsView>("screenGraphicsView"); }
  // A click on a disabled button does nothing, so a test that presses one also relies on its being
  // enabled.
  void press(const char* name) { child<QPushButton>(name)->click(); }
  void choose(const char* radio) { child<QRadioButton>(radio)->click(); }
  // Qt reports an index change only when the index differs, so choosing the display already shown
  // does not draw it again.
  void showScreen(int index) { child<QComboBox>("cbbDisplayList")->setCurrentIndex(index); }

  // 1-based numbers, as the drawing labels the cards.
  RevCardItem* drawn(int sending, int port, int receiving) const {
    for (QGraphicsItem* item : view()->scene()->items()) {
      // The scene may hold other items too; the type is checked first because the static_cast
      // below checks nothing.
      if (item->type() != RevCardItem::kType) continue;
      auto* c = static_cast<RevCardItem*>(item);
      if (c->sending() == sending && c->port() == port && c->receiving() == receiving) return c;
    }
    // ADD_FAILURE records the miss and carries on, which lets this function return a pointer;
    // clickCard then stops on the null.
    ADD_FAILURE() << "no card " << sending << " " << port << " " << receiving;
    return nullptr;
  }
  void clickCard(int sending, int port, int receiving, Qt::MouseButton button) {
    RevCardItem* item = drawn(sending, port, receiving);
    ASSERT_NE(item, nullptr);
    // The card is scrolled into view first, as otherwise its point could lie outside the viewport
    // and the click would miss it.
    view()->ensureVisible(item);
    // Five units in from the corner keeps the point inside this card and off the edge it shares
    // with its neighbour.
    const QPoint at = view()->mapFromScene(item->sceneBoundingRect().topLeft() + QPointF(5, 5));
    // The click goes to the viewport, the widget on which a graphics view receives its mouse
    // events.
    QTest::mouseClick(view()->viewport(), button, Qt::NoModifier, at);
  }

  QStringList row(int r) const {
    QStringList texts;
    for (int c = 0; c < table()->columnCount(); ++c) texts << table()->item(r, c)->text();
    return texts;
  }

  Outputs answer() const {
    // Each call starts from fresh presets, so answers do not build up from one call to the next.
    Outputs out;
    dialog->sendTarget(&out.sendType, &out.selector, &out.displayIndex, &out.reset, &out.cards);
    return out;
  }

  // The dialog is a child of this window and is also owned by the pointer below. Members are
  // destroyed in reverse order, so the window must be declared first; the other way round it would
  // delete its child and the pointer would delete it again.
  QWidget window;
  std::unique_ptr<RevParamConfTypeDialog> dialog;
};

TEST_F(SendOptions, OpensOnAllCardsWithTheResetChoiceOnlyForSend) {
  addGrid(0, 0, 2);
  addGrid(0, 1, 1);
  for (bool showReset : {true, false}) {
    SCOPED_TRACE(showReset);
    open(showReset);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("RevParamConfTypeDialogClass"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("RevParamConfTypeDialog"));
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog->size(), QSize(680, 420));
    EXPECT_TRUE(child<QRadioButton>("rbAllRev")->isChecked());
    EXPECT_EQ(child<QStackedWidget>("confTypeStackedWidget")->currentWidget(),
              child<QWidget>("pageAllCards"));
    // isVisibleTo tells whether the box would be shown along with the dialog, so it tests the
    // box's own state and that of the parents between them.
    EXPECT_EQ(child<QCheckBox>("cbResetCoor")->isVisibleTo(dialog.get()), showReset);
    EXPECT_FALSE(child<QCheckBox>("cbResetCoor")->isChecked());
    // Both are on the form; neither is ever shown.
    EXPECT_FALSE(child<QRadioButton>("rbOneDisplay")->isVisibleTo(dialog.get()));
    EXPECT_FALSE(child<QPushButton>("pbCardDelete")->isVisibleTo(dialog.get()));
    EXPECT_FALSE(child<QPushButton>("pbCardClear")->isEnabled());
    for (const char* list : {"cbbDisplayList", "cbDisplayIndex"}) {
      auto* box = child<QComboBox>(list);
      ASSERT_EQ(box->count(), 2) << list;
      EXPECT_EQ(box->itemText(0), QStringLiteral("Screen 1"));
      EXPECT_EQ(box->itemText(1), QStringLiteral("Screen 2"));
    }
    EXPECT_EQ(child<QComboBox>("cbRevType")->count(), 5);
    EXPECT_EQ(child<QLabel>("txtType")->text(), QStringLiteral("Standard"));
    QStringList headers;
    for (int c = 0; c < table()->columnCount(); ++c) {
      headers << table()->horizontalHeaderItem(c)->text();
      EXPECT_GE(table()->columnWidth(c), 80);  // wider only for a longer head
    }
    EXPECT_EQ(headers,
              QStringList({"Screen", "Sending", "Port", "Receiving", "X", "Y", "Width", "Height"}));
    EXPECT_EQ(table()->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(table()->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(table()->selectionMode(), QAbstractItemView::SingleSelection);

    // All cards: the send type and the reset flag, nothing else.
    Outputs out = answer();
    EXPECT_EQ(out.sendType, 0);
    // The preset is true, so false here was written by the dialog from the unchecked box.
    EXPECT_FALSE(out.reset);
    EXPECT_EQ(out.selector, -8);
    EXPECT_EQ(out.displayIndex, -9);
    EXPECT_EQ(out.cards, QList<int>{99});
    if (showReset) {
      child<QCheckBox>("cbResetCoor")->setChecked(true);
      EXPECT_TRUE(answer().reset);
    }
    // Saves a picture to the temporary folder for viewing; the result is not checked.
    if (showReset) dialog->grab().save(QDir::temp().filePath("pivora-send-options-all.png"));
  }
}

// Each switch keeps the centre; an odd difference moves by the half that
// C++ division gives (toward zero), both ways.
TEST_F(SendOptions, TheSizeSwitchKeepsTheCentre) {
  addGrid(0, 0, 3);
  // Going from 680 x 420 to 1000 x 680 moves the corner by -320 / 2 = -160 and -260 / 2 = -130.
  // From 681 x 421 it is -319 / 2 = -159 and -259 / 2 = -129. The way back starts at 1000 x 680
  // and adds 160 and 130, so the odd case ends at 301, 201, one pixel from where it began.
  const struct {
    QSize start;
    QPoint large, back;
  } cases[] = {
      {{680, 420}, {300 - 160, 200 - 130}, {300, 200}},
      {{681, 421}, {300 - 159, 200 - 129}, {300 - 159 + 160, 200 - 129 + 130}},
  };
  for (const auto& c : cases) {
    open(true);
    dialog->resize(c.start);
    dialog->move(300, 200);
    ASSERT_EQ(dialog->size(), c.start);
    choose("rbRevList");
    EXPECT_EQ(dialog->size(), QSize(1000, 680));
    EXPECT_EQ(dialog->pos(), c.large) << c.start.width();
    EXPECT_EQ(child<QStackedWidget>("confTypeStackedWidget")->currentWidget(),
              child<QWidget>("pageCardsInDisplays"));
    // The two messages run on one line on the wide form and wrap again on the narrow one.
    EXPECT_FALSE(child<QLabel>("dispMessage")->wordWrap());
    EXPECT_FALSE(child<QLabel>("cardsMessage")->wordWrap());
    EXPECT_FALSE(child<QPushButton>("pbCardDelete")->isVisibleTo(dialog.get()));
    choose("rbAllRev");
    EXPECT_EQ(dialog->size(), QSize(680, 420));
    EXPECT_EQ(dialog->pos(), c.back) << c.start.width();
    EXPECT_TRUE(child<QLabel>("dispMessage")->wordWrap());
    EXPECT_EQ(child<QStackedWidget>("confTypeStackedWidget")->currentWidget(),
              child<QWidget>("pageAllCards"));
  }
}

TEST_F(SendOptions, ACardIsListedOnceAndARightClickRemovesIt) {
  addGrid(0, 0, 3);
  open(true);
  choose("rbRevList");
  clickCard(1, 1, 2, Qt::LeftButton);
  // A second left click on a listed card neither adds a row nor takes the mark away.
  clickCard(1, 1, 2, Qt::LeftButton);
  ASSERT_EQ(table()->rowCount(), 1);
  EXPECT_EQ(row(0), QStringList({"Screen 1", "1", "1", "2", "100", "7", "100", "60"}));
  EXPECT_TRUE(drawn(1, 1, 2)->isMarked());
  EXPECT_TRUE(child<QPushButton>("pbCardClear")->isEnabled());
  dialog->grab().save(QDir::temp().filePath("pivora-send-options-cards.png"));

  clickCard(1, 1, 3, Qt::LeftButton);
  clickCard(1, 1, 2, Qt::RightButton);
  ASSERT_EQ(table()->rowCount(), 1);
  // Column 3 is Receiving: the row of card 2 is gone and that of card 3 has moved up to row 0.
  EXPECT_EQ(row(0)[3], QStringLiteral("3"));
  EXPECT_FALSE(drawn(1, 1, 2)->isMarked());
  // A right click leaves the buttons as they were, even on the last row.
  clickCard(1, 1, 3, Qt::RightButton);
  EXPECT_EQ(table()->rowCount(), 0);
  EXPECT_TRUE(child<QPushButton>("pbCardClear")->isEnabled());
}

// Rows stay when another display is shown, marks come back with their
// display, and Clear empties every row but can only unmark what is drawn.
TEST_F(SendOptions, CardsOfTwoDisplaysAndClear) {
  addGrid(0, 0, 2);
  // Port 2 is 0-based here and appears as port 3 in the drawing and the table.
  addGrid(0, 2, 5);
  open(true);
  choose("rbRevList");
  clickCard(1, 1, 1, Qt::LeftButton);
  showScreen(1);
  EXPECT_EQ(child<QLabel>("txtType")->text(), QStringLiteral("Standard"));
  // The new drawing must not take over the mark made on display 1.
  EXPECT_FALSE(drawn(1, 3, 1)->isMarked());
  clickCard(1, 3, 5, Qt::LeftButton);
  ASSERT_EQ(table()->rowCount(), 2);
  showScreen(0);
  // The drawing is made anew on each switch, so this mark has to come from the listed rows; card 2
  // has no row and stays plain.
  EXPECT_TRUE(drawn(1, 1, 1)->isMarked());
  EXPECT_FALSE(drawn(1, 1, 2)->isMarked());
  showScreen(1);
  EXPECT_TRUE(drawn(1, 3, 5)->isMarked());

  // Display 2 (index 1), sending 1, port 3, receiving 5: bytes 00 02 01 04.
  Outputs out = answer();
  EXPECT_EQ(out.sendType, 2);
  // From the highest byte down, an entry holds sending, port, display and receiving, each counted
  // from 0. Port 3 gives 02, display 2 gives 01 and receiving 5 gives 04. The first card is 0 in
  // all four.
  EXPECT_EQ(out.cards, QList<int>({99, 0x00000000, 0x00020104}));
  EXPECT_EQ(out.selector, -8);
  EXPECT_EQ(out.displayIndex, -9);
  EXPECT_TRUE(out.reset);

  press("pbCardClear");
  EXPECT_EQ(table()->rowCount(), 0);
  EXPECT_FALSE(drawn(1, 3, 5)->isMarked());
  EXPECT_FALSE(child<QPushButton>("pbCardClear")->isEnabled());
  // Display 1 was not drawn when Clear was pressed. Its card comes up plain now because no row is
  // left to mark it.
  showScreen(0);
  EXPECT_FALSE(drawn(1, 1, 1)->isMarked());
  EXPECT_EQ(answer().cards, QList<int>{99});
}

// A card no entry can address is refused with the notice; nothing is listed.
TEST_F(SendOptions, ACardBeyondWhatAnEntryHoldsIsRefused) {
  addGrid(0, 0, 1);
  open(true);
  choose("rbRevList");
  // Each number is stored less one in a single byte, so 1 to 256 fit: 257 would need 256, and 0
  // would need -1. One number is out of range in each case.
  const struct {
    int sid, pid, rid;
  } refused[] = {{1, 1, 257}, {257, 1, 1}, {1, 300, 1}, {1, 1, 0}};
  for (const auto& r : refused) {
    // Emptied for each case, so that the count below stands for this card's notice alone.
    messages.clear();
    // Called directly, since the grid built here has no card with such numbers to click.
    dialog->onRevCardItemSelected(r.sid, r.pid, r.rid, 0, 0, 100, 60, true);
    EXPECT_EQ(table()->rowCount(), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Tips"));
    EXPECT_EQ(messages[0].text, cardListRefusalText());
    EXPECT_EQ(messages[0].parent, dialog.get());
  }
  // Card 256 of a chain still fits.
  dialog->onRevCardItemSelected(256, 256, 256, 0, 0, 100, 60, true);
  // 256 less one is FF for sending, port and receiving, with display 00 between them. The top bit
  // is set, so the entry is a negative int, -65281.
  EXPECT_EQ(answer().cards, QList<int>({99, int(0xFFFF00FFu)}));
}

// The one-display branch has no visible radio in this edition, but its
// answer is part of the contract: selector and display index, nothing else.
TEST_F(SendOptions, TheOneDisplayAnswerTakesTheSelectorAndTheDisplay) {
  addGrid(0, 0, 1);
  addGrid(0, 1, 1);
  open(true);
  // setChecked sends toggled but not clicked, so the change of page checked next follows the
  // radio's state and not a mouse click.
  child<QRadioButton>("rbOneDisplay")->setChecked(true);
  EXPECT_EQ(child<QStackedWidget>("confTypeStackedWidget")->currentWidget(),
            child<QWidget>("pageCardsByDisplay"));
  // The card list is the page that needs the large form; this one keeps the opening size.
  EXPECT_EQ(dialog->size(), QSize(680, 420));
  child<QComboBox>("cbRevType")->setCurrentIndex(3);
  child<QComboBox>("cbDisplayIndex")->setCurrentIndex(1);
  const Outputs out = answer();
  EXPECT_EQ(out.sendType, 1);
  EXPECT_EQ(out.selector, 3);
  EXPECT_EQ(out.displayIndex, 1);
  // Still the preset, as this answer leaves the reset flag and the card list alone.
  EXPECT_TRUE(out.reset);
  EXPECT_EQ(out.cards, QList<int>{99});
}

TEST_F(SendOptions, CancelAndTheTitleBarCloseTurnTheDialogDown) {
  addGrid(0, 0, 2);
  for (const char* way : {"pbCancel", "titleBar_CloseButton"}) {
    SCOPED_TRACE(way);
    open(true);
    choose("rbRevList");
    clickCard(1, 1, 1, Qt::LeftButton);
    press(way);
    // This is the check that shows the dialog closed: Rejected is 0, which is also the result of a
    // dialog that has not finished yet.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), int(QDialog::Rejected));
    EXPECT_TRUE(messages.empty());
  }
}

// Renames the display list's items, as a language would.
class ScreenRenamer : public QTranslator {
 public:
  // A translator with no file loaded reports itself empty, and Qt sends no language change event
  // for an empty one when it is installed.
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QLatin1String(context) == QLatin1String("RevParamConfTypeDialog") &&
        QLatin1String(source) == QLatin1String("Screen %1"))
      return QStringLiteral("Bildschirm %1");
    // A null string means there is no translation here, so Qt goes on to the next translator or
    // the source text.
    return QString();
  }
};

// Listed rows follow the display list's new names, so they still answer.
TEST_F(SendOptions, ALanguageChangeKeepsTheListedCards) {
  addGrid(0, 0, 2);
  open(true);
  choose("rbRevList");
  clickCard(1, 1, 2, Qt::LeftButton);
  ScreenRenamer renamer;
  QCoreApplication::installTranslator(&renamer);
  // Lets the language change reach the dialog before its texts are read.
  QCoreApplication::processEvents();
  EXPECT_EQ(child<QComboBox>("cbbDisplayList")->itemText(0), QStringLiteral("Bildschirm 1"));
  EXPECT_EQ(row(0)[0], QStringLiteral("Bildschirm 1"));
  // The answer still finds display index 0 although the name in the row has changed; receiving 2
  // gives the 1 in the lowest byte.
  EXPECT_EQ(answer().cards, QList<int>({99, 0x00000001}));
  QCoreApplication::removeTranslator(&renamer);
  QCoreApplication::processEvents();
  EXPECT_EQ(row(0)[0], QStringLiteral("Screen 1"));
}

// A column is as wide as its head needs in the language shown, and 80 at
// the least: in English "Receiving" took more than 80.
TEST_F(SendOptions, EachColumnHeadShowsWhole) {
  for (const int language : {0, 1}) {  // Chinese, English
    SCOPED_TRACE(language);
    AppSettings languages(2, QCoreApplication::applicationDirPath());
    // The language is set before the dialog is built, so its heads and widths come from that
    // language from the start.
    languages.setLanguage(language);
    open(true);
    const QHeaderView* header = table()->horizontalHeader();
    for (int column = 0; column < table()->columnCount(); ++column) {
      const QString head = table()->horizontalHeaderItem(column)->text();
      SCOPED_TRACE(head.toStdString());
      // The head needs its text plus the style's margin on both sides.
      const int margins =
          2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
      const int text = header->fontMetrics().horizontalAdvance(head) + margins;
      // Heads well under the minimum must get exactly 80. From 76 up, where the width may be
      // decided by either rule, the test asks just that the text fits.
      if (text < 76) {
        EXPECT_EQ(header->sectionSize(column), 80);
      } else {
        EXPECT_GE(header->sectionSize(column), text);
      }
    }
    // Drops the dialog before the next language is set, so that each language gets one built from
    // scratch.
    dialog.reset();
  }
}

TEST_F(SendOptions, OkOnAnEmptyCardListWarnsAndStays) {
  addGrid(0, 0, 2);
  open(true);
  choose("rbRevList");
  press("pbConfirm");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, QStringLiteral("Tips"));
  EXPECT_EQ(messages[0].text,
            QStringLiteral("There is no specified receiving card to send. Please select at least "
                           "one card and try again!"));
  EXPECT_EQ(messages[0].buttons, QelMessageBox::Ok);
  EXPECT_EQ(messages[0].icon, QelMessageBox::Information);
  EXPECT_EQ(messages[0].parent, dialog.get());
  EXPECT_TRUE(dialog->isVisible());
  // The notice must not end the dialog; the same one is used below to pick a card and accept.
  EXPECT_NE(dialog->result(), int(QDialog::Accepted));

  clickCard(1, 1, 2, Qt::LeftButton);
  press("pbConfirm");
  // Still the one notice from before, so the second OK passed without another.
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(dialog->result(), int(QDialog::Accepted));
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(SendOptions, WithoutADisplayTheListsAndTheDrawingAreEmpty) {
  open(true);
  EXPECT_EQ(child<QComboBox>("cbbDisplayList")->count(), 0);
  EXPECT_EQ(child<QComboBox>("cbDisplayIndex")->count(), 0);
  choose("rbRevList");
  EXPECT_TRUE(view()->scene()->items().isEmpty());
  // Without displays no card can be listed, so OK meets the same rule as with an empty list and
  // the dialog stays open.
  press("pbConfirm");
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(dialog->isVisible());
}

// The page asks the dialog in work modes 2 and 3: the reset choice for
// Send, none for Group Swap; a turned-down dialog sends nothing (the
// receiving-card page's own tests check the records stay).
TEST_F(SendOptions, ThePageAsksTheDialogAndSendsToThePickedCard) {
  // The second card on sending 0, port 0, index 1, which the drawing shows as receiving 2.
  emu::ReceivingCard& second = device.AddReceivingCard(0, 0, 1);
  addGrid(0, 0, 2);
  setWorkMode(3);
  makePage();
  std::vector<bool> resetShown;
  // The handler runs in place of the dialog's own exec, and its return value is what the page gets
  // as the result. Send comes first and picks a card; the exchange comes second and is closed.
  dialogs.onExec([&](QDialog& d) {
    auto* options = qobject_cast<RevParamConfTypeDialog*>(&d);
    // EXPECT and a return are used here because ASSERT cannot leave a lambda that returns a value.
    EXPECT_NE(options, nullptr);
    if (!options) return int(QDialog::Rejected);
    options->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(options));
    resetShown.push_back(options->findChild<QCheckBox*>("cbResetCoor")->isVisibleTo(options));
    // From the second dialog on, the title bar's close button turns it down before any card is
    // picked.
    if (resetShown.size() > 1) {
      options->findChild<QPushButton*>("titleBar_CloseButton")->click();
      return options->result();
    }
    options->findChild<QRadioButton*>("rbRevList")->click();
    auto* view = options->findChild<ScreenGraphicsView*>("screenGraphicsView");
    for (QGraphicsItem* item : view->scene()->items()) {
      if (item->type() != RevCardItem::kType) continue;
      auto* c = static_cast<RevCardItem*>(item);
      // Just the second card is clicked, so the target must hold a single entry.
      if (c->receiving() != 2) continue;
      const QPoint at = view->mapFromScene(c->sceneBoundingRect().topLeft() + QPointF(5, 5));
      QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    options->findChild<QPushButton*>("pbConfirm")->click();
    return options->result();
  });
  device.ClearLog();
  click("pbSendToRAM");
  // The streamed text is evaluated only when the check fails, so front is not called on an empty
  // list.
  EXPECT_TRUE(messages.empty()) << messageTexts().front().toStdString();
  // A reference and not a copy: the checks after the second dialog read the page's target as it is
  // then.
  const SendTarget& s = page->sendTarget();
  EXPECT_EQ(s.sendType, 2);
  ASSERT_EQ(s.cardCount(), 1);
  EXPECT_EQ(s.cardList()[0], 0x00000001);
  // The 19 bytes at address 0 are not all zero, so the send did reach the second card.
  EXPECT_NE(second.ram.Read(0, 19), std::vector<uint8_t>(19, 0));

  device.ClearLog();
  click("pbPortExchange");
  // Two dialogs in the order of the clicks: the reset box was there for Send and absent for the
  // exchange.
  EXPECT_EQ(resetShown, std::vector<bool>({true, false}));
  EXPECT_TRUE(device.log().empty());
  // Closed: the target of the Send before stays as it was.
  EXPECT_EQ(s.sendType, 2);
  ASSERT_EQ(s.cardCount(), 1);
  EXPECT_EQ(s.cardList()[0], 0x00000001);
}

}  // namespace
