// The receiving-card page's chip dispatch with recording panels and editors
// in its registries: which panel each driver-chip code brings up, binds,
// saves and refreshes, the minimum-OE row, the menu's editor entries and the
// editor each entry builds.
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "chips/RegisterEditorDispatch.h"
#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/chips/ChipTestRows.h"
#include "tests/app/chips/FakeChips.h"
#include "tests/app/receiver/ReceiverPageFixture.h"

namespace {

const QString kDecoderEditor = QStringLiteral("WinRegister_mosChip");

const QStringList kPageEntries = {"Signal Swap", "Additonal Fun"};
const QString kDriverEntry = QStringLiteral("Driver Parameters");
const QString kDecoderEntry = QStringLiteral("Decoding Parameters");

// One modal run of an editor, as the dialog seam saw it.
struct EditorRun {
  QString className;
  QWidget* parent = nullptr;
  ReceiverConfigService* service = nullptr;
  QStringList logAfterApply;  // what the page did in answer to Apply
};

class ChipDispatch : public ReceiverPageTest {
 protected:
  // The page inside a main window, as the program has it: its editors run
  // over that window and answer the page.
  void makeHostedPage(bool loadStored = false) {
    makePage(0, loadStored);
    page->setObjectName(QStringLiteral("pageReceiverConfig"));
    page->setParent(&host);
  }

  void show(uint16_t icType, uint16_t mosType = 0) {
    board().icType = icType;
    board().mosType = mosType;
    page->reloadFromService();
  }

  QWidget* front() { return widget<QStackedWidget>("displayPageList")->currentWidget(); }
  FakePanel* frontPanel() { return dynamic_cast<FakePanel*>(front()); }

  QStringList menuEntries() {
    QStringList texts;
    for (QAction* action : widget<QPushButton>("pbMoreSettings")->menu()->actions())
      texts << action->text();
    return texts;
  }

  bool minimumOEShown() {
    const bool text = widget("minOEText")->isVisibleTo(page.get());
    EXPECT_EQ(widget("minOEValue")->isVisibleTo(page.get()), text);
    EXPECT_EQ(widget("minOEUnit")->isVisibleTo(page.get()), text);
    return text;
  }

  // Picks the menu entry; every editor run is recorded, Apply pressed with
  // `word` when one is given.
  void pick(const QString& entry, std::optional<int32_t> word = std::nullopt) {
    QAction* found = nullptr;
    for (QAction* action : widget<QPushButton>("pbMoreSettings")->menu()->actions())
      if (action->text() == entry) found = action;
    ASSERT_NE(found, nullptr) << entry.toStdString();
    dialogs.onExec([this, word](QDialog& dialog) {
      auto* editor = dynamic_cast<FakeEditor*>(&dialog);
      EXPECT_NE(editor, nullptr);
      if (!editor) return 0;
      EditorRun run{editor->className, editor->parentWidget(), editor->service, {}};
      chips.log.clear();
      editor->apply(word.value_or(editor->service->dispParam()->tbl_DriverRegRed[kPanelWord]));
      run.logAfterApply = chips.log;
      runs.push_back(run);
      return 1;
    });
    found->trigger();
  }

  FakeChips chips{FakeChips::allPages(), chip_test::editorClassNames().values()};
  QMainWindow host;
  std::vector<EditorRun> runs;
};

// Every row of the chip table by its boundary codes, the named and unnamed
// codes of the default row among them, each family's from its test folder.
TEST_F(ChipDispatch, EveryRowOfTheChipTable) {
  makeHostedPage();
  for (const chip_test::DispatchRow& row : chip_test::dispatchRows()) {
    SCOPED_TRACE(row.code);
    const QString panel = QLatin1String(row.panel);
    show(row.code);
    ASSERT_NE(frontPanel(), nullptr);
    EXPECT_EQ(front()->objectName(), panel);
    EXPECT_EQ(frontPanel()->service, &page->service());
    EXPECT_TRUE(front()->isEnabled());
    EXPECT_EQ(minimumOEShown(), row.minimumOE);

    chips.log.clear();
    page->collectPanelValues();
    EXPECT_EQ(chips.log, QStringList{panel + ":save"});

    chips.log.clear();
    frontPanel()->edit(7);
    QStringList afterEdit{panel + ":save"};
    if (row.derived) afterEdit << panel + ":derived";
    EXPECT_EQ(chips.log, afterEdit);

    EXPECT_EQ(menuEntries(), row.editor ? kPageEntries + QStringList{kDriverEntry} : kPageEntries);
    EXPECT_EQ(hasDriverRegisterDialog(&page->service()), row.editor != nullptr);
    if (!row.editor) continue;
    runs.clear();
    pick(kDriverEntry);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].className, QLatin1String(row.editor));
    EXPECT_EQ(runs[0].parent, &host);
    EXPECT_EQ(runs[0].service, &page->service());
    // A connected editor's Apply reloads the panel, then the page collects.
    QStringList applied;
    if (row.connected) applied << panel + ":bind" << panel + ":save" << panel + ":derived";
    EXPECT_EQ(runs[0].logAfterApply, applied);
  }
}

// A row of the chip table with a panel that none of the families' codes
// reaches was left out of its family's rows. The codes without a panel have
// their own test below.
TEST(ChipDispatchRows, EveryRowOfTheChipTableWithAPanelHasACode) {
  std::set<const chip_dispatch::ChipRow*> reached;
  for (const chip_test::DispatchRow& row : chip_test::dispatchRows())
    reached.insert(&chip_dispatch::chipRow(row.code));
  for (const chip_dispatch::ChipRow& row : chip_dispatch::chipRows()) {
    if (row.page == chip_dispatch::kNoPanel) continue;
    EXPECT_EQ(reached.count(&row), 1u)
        << (row.codes.empty() ? "the default row" : std::to_string(row.codes.front()));
  }
}

TEST_F(ChipDispatch, DecoderEditorAndMenuOrder) {
  makeHostedPage();
  const struct {
    uint16_t mosType;
    bool offered;
  } decoders[] = {{3, true},  {10, true}, {11, true},  {16, true}, {0, false},
                  {2, false}, {4, false}, {12, false}, {17, false}};
  for (const auto& decoder : decoders) {
    SCOPED_TRACE(decoder.mosType);
    show(128, decoder.mosType);
    EXPECT_EQ(menuEntries(),
              decoder.offered ? kPageEntries + QStringList{kDecoderEntry} : kPageEntries);
    if (!decoder.offered) continue;
    runs.clear();
    pick(kDecoderEntry);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].className, kDecoderEditor);
    EXPECT_EQ(runs[0].parent, &host);
    EXPECT_TRUE(runs[0].logAfterApply.isEmpty());  // never connected
  }
  // Each call puts the driver entry before the decoder entry, whichever
  // came back into the menu last.
  const QStringList both = kPageEntries + QStringList{kDriverEntry, kDecoderEntry};
  show(256, 10);
  EXPECT_EQ(menuEntries(), both);
  show(128, 10);
  EXPECT_EQ(menuEntries(), kPageEntries + QStringList{kDecoderEntry});
  show(256, 10);
  EXPECT_EQ(menuEntries(), both);
  show(256, 0);
  EXPECT_EQ(menuEntries(), kPageEntries + QStringList{kDriverEntry});
}

// The generic panels report their load as a change: the page collects once,
// inside the reload, and not while it is being built.
TEST_F(ChipDispatch, GenericPanelLoadCollectsOnce) {
  makeHostedPage();  // the default board's chip has the generic dual-latch panel
  EXPECT_EQ(chips.log, QStringList{"display_CommonDouble:bind"});
  for (uint16_t code : {128, 256}) {
    SCOPED_TRACE(code);
    show(code);
    const QString panel = front()->objectName();
    chips.log.clear();
    page->reloadFromService();
    EXPECT_EQ(chips.log, (QStringList{panel + ":bind", panel + ":save"}));
  }
  chips.log.clear();
  show(271);
  EXPECT_EQ(chips.log, QStringList{"display2053_2153_6353:bind"});
}

// 310 and 1280 have no panel: the one in front stays but takes no edits,
// nothing is saved or refreshed, and neither the minimum OE nor the driver
// editor is offered.
TEST_F(ChipDispatch, CodesWithoutPanelKeepTheFrontPanelDisabled) {
  makeHostedPage();
  for (uint16_t code : {310, 1280}) {
    SCOPED_TRACE(code);
    show(277);
    FakePanel* named = frontPanel();
    chips.log.clear();
    show(code);
    EXPECT_EQ(front(), named);
    EXPECT_FALSE(named->isEnabled());
    EXPECT_TRUE(chips.log.isEmpty());
    EXPECT_FALSE(minimumOEShown());
    EXPECT_EQ(menuEntries(), kPageEntries);
    page->collectPanelValues();
    named->edit(9);
    EXPECT_TRUE(chips.log.isEmpty());
    show(277);
    EXPECT_TRUE(named->isEnabled());
  }
  // A page that starts with such a code keeps the form's start page,
  // unbound, and saves nothing from it.
  board().icType = 310;
  makeHostedPage(true);
  EXPECT_EQ(front()->objectName(), QStringLiteral("display1065L"));
  EXPECT_EQ(frontPanel()->service, nullptr);
  chips.log.clear();
  page->collectPanelValues();
  EXPECT_TRUE(chips.log.isEmpty());
}

// An editor's committed register word survives the visible panel, which
// still showed the old word: a connected editor's Apply, and every run,
// reload the panel before the page collects.
TEST_F(ChipDispatch, EditorWordsSurviveTheVisiblePanel) {
  makeHostedPage();
  for (uint16_t code : {277, 280, 256}) {
    SCOPED_TRACE(code);
    disp().tbl_DriverRegRed[kPanelWord] = 0x0101;
    show(code);
    runs.clear();
    pick(kDriverEntry, 0x1234);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(disp().tbl_DriverRegRed[kPanelWord], 0x1234);
    EXPECT_EQ(frontPanel()->shownWord, 0x1234);
    page->collectPanelValues();
    EXPECT_EQ(disp().tbl_DriverRegRed[kPanelWord], 0x1234);
  }
}

// A page outside any window runs a connected editor all the same; only the
// page's answer to Apply is missing.
TEST_F(ChipDispatch, ConnectedEditorRunsWithoutThePage) {
  makePage();
  show(277);
  pick(kDriverEntry, 0x4321);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].parent, nullptr);
  EXPECT_TRUE(runs[0].logAfterApply.isEmpty());
  EXPECT_EQ(frontPanel()->shownWord, 0x4321);
}

TEST(RegisterEditorHeight, FourFifthsOfTheScreenAtMost) {
  const struct {
    int screen, form, expected;
  } cases[] = {
      {600, 900, 614},    {1080, 900, 864},   {1080, 500, 500},   {768, 614, 614},
      {768, 615, 614},    {767, 700, 614},    {0, 300, 300},      {1000, 801, 800},
      {2160, 2000, 1728}, {1440, 1152, 1152}, {1441, 1153, 1152},
  };
  for (const auto& c : cases)
    EXPECT_EQ(registerEditorHeight(c.screen, c.form), c.expected) << c.screen << " " << c.form;
}

// The editor as it runs: fixed to the height rule on this screen, and
// centred on the desktop.
TEST(RegisterEditorRun, SizedToTheScreenAndCentred) {
  FakeChips chips({}, {"WinRegister_ICN2053"}, 3000);
  ReceiverConfigService service;
  service.boardParam()->icType = 271;
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const int expected = static_cast<int>(0.8 * std::max(screen->geometry().height(), 768));
  DialogAnswers dialogs;
  int runsSeen = 0;
  dialogs.onExec([&](QDialog& dialog) {
    ++runsSeen;
    EXPECT_EQ(dialog.minimumHeight(), expected);
    EXPECT_EQ(dialog.maximumHeight(), expected);
    EXPECT_EQ(dialog.width(), 500);
    const QPoint centre = screen->virtualGeometry().center();
    EXPECT_LE(std::abs(dialog.x() + dialog.width() / 2 - centre.x()), 1);
    EXPECT_LE(std::abs(dialog.y() + dialog.height() / 2 - centre.y()), 1);
    return 0;
  });
  EXPECT_TRUE(createDriverRegisterDialog(nullptr, &service));
  EXPECT_EQ(runsSeen, 1);
  service.boardParam()->icType = 1151;  // its chip has no editor
  EXPECT_FALSE(createDriverRegisterDialog(nullptr, &service));
  EXPECT_EQ(runsSeen, 1);
}

}  // namespace

namespace {

// The core sends a driver-register block for every editor code but 780 and
// 784; their rows split off from 1537 and from 274 and 781 and keep the
// same panel and editor.
TEST(ChipTable, RegisterBlockOfEveryEditorCode) {
  for (const chip_dispatch::ChipRow& row : chip_dispatch::chipRows()) {
    if (!row.editor) continue;
    for (uint16_t code : row.codes)
      EXPECT_EQ(row.registerBlock, code != 780 && code != 784) << code;
  }
  struct Split {
    uint16_t code;
    const char* editor;
    int page;
    bool block;
  };
  const Split splits[] = {{780, "WinRegister_MY9866", chip_dispatch::CommonDouble, false},
                          {1537, "WinRegister_MY9866", chip_dispatch::CommonDouble, true},
                          {274, "WinRegister_ICN2065", chip_dispatch::ICN2065, true},
                          {781, "WinRegister_ICN2065", chip_dispatch::ICN2065, true},
                          {784, "WinRegister_ICN2065", chip_dispatch::ICN2065, false}};
  for (const Split& s : splits) {
    const chip_dispatch::ChipRow& row = chip_dispatch::chipRow(s.code);
    EXPECT_STREQ(row.editor, s.editor) << s.code;
    EXPECT_EQ(row.page, s.page) << s.code;
    EXPECT_EQ(row.registerBlock, s.block) << s.code;
  }
}

}  // namespace
