// The screen page's form, its tabs, the number of displays and the screen
// files, over the real core library.
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>

#include "tests/app/FocusLook.h"
#include "tests/app/screen/ScreenCreatePageFixture.h"

namespace {

using ScreenPage = ScreenPageTest;

TEST_F(ScreenPage, FormTextsAndTheEditionsExportButton) {
  addGrid(1, 1);
  makePage(0);
  EXPECT_EQ(widget<QLabel>("label_screnCount")->text(), QStringLiteral("Quantity\uFF1A"));
  const auto* count = widget<QSpinBox>("sbScreenCnt");
  EXPECT_EQ(count->minimum(), 1);
  EXPECT_EQ(count->maximum(), 64);
  EXPECT_EQ(tabs()->tabShape(), QTabWidget::Rounded);
  EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("tab")), nullptr);  // the form's own tab
  struct Button {
    const char* name;
    const char* text;
  };
  const Button buttons[] = {{"pbScreenLightness", "Brightness"},
                            {"pbLoadFormFile", "Load File"},
                            {"pbSaveAsFile", "Save File"},
                            {"pbSaveToUDisk", "Save U-Disk"},
                            {"pbReadFromRev", "Read Back"},
                            {"pbWriteIntoFlash", "Save"},
                            {"pbSendToRAM", "Send"}};
  for (const Button& b : buttons) {
    auto* button = widget<QPushButton>(b.name);
    EXPECT_EQ(button->text(), QLatin1String(b.text)) << b.name;
    EXPECT_EQ(button->size(), QSize(80, 26)) << b.name;
  }
  EXPECT_EQ(widget<QPushButton>("pb_ScreenCount")->text(), QStringLiteral("Apply"));
  EXPECT_FALSE(page->styleSheet().isEmpty());

  for (const int edition : {0, 2, 6, 9}) {
    makePage(edition);
    EXPECT_EQ(widget("pbSaveToUDisk")->isHidden(), edition != 6) << edition;
    EXPECT_FALSE(widget("pbScreenLightness")->isHidden()) << edition;
  }
}

// Display 0 is a grid, display 1 a free list: each tab shows the editor of
// its display's type, and the one DisplayRef follows the current tab.
TEST_F(ScreenPage, TabsBindTheirDisplayAndShowItsEditor) {
  addGrid(2, 2);
  addGrid(1, 1);
  DisplayRef(1).setDisplayType(2);
  makePage();
  EXPECT_EQ(tabTitles(), (QStringList{"Screen 1", "Screen 2"}));
  EXPECT_EQ(widget<QSpinBox>("sbScreenCnt")->value(), 2);
  ASSERT_EQ(tabs()->currentIndex(), 0);
  EXPECT_EQ(page->currentDisplay().displayHandle(), api.getDisplay(0));
  EXPECT_FALSE(page->tab(0)->inerratic()->isHidden());
  EXPECT_TRUE(page->tab(0)->irregular()->isHidden());

  // Indexes that name no display change nothing.
  for (const int index : {-1, 2, 7}) {
    page->onTabCurrentChanged(index);
    EXPECT_EQ(page->currentDisplay().displayHandle(), api.getDisplay(0)) << index;
  }

  tabs()->setCurrentIndex(1);
  EXPECT_EQ(page->currentDisplay().displayHandle(), api.getDisplay(1));
  EXPECT_TRUE(page->tab(1)->inerratic()->isHidden());
  EXPECT_FALSE(page->tab(1)->irregular()->isHidden());
  EXPECT_EQ(DisplayRef(1).getDisplayType(), 2);

  // The type switch writes the type and swaps the editors.
  page->onDisplayTypeChanged(1);
  EXPECT_EQ(DisplayRef(1).getDisplayType(), 1);
  EXPECT_FALSE(page->tab(1)->inerratic()->isHidden());
  EXPECT_TRUE(page->tab(1)->irregular()->isHidden());

  // The editor's own choice of the other type reaches the page.
  page->tab(1)->inerratic()->findChild<QRadioButton*>(QStringLiteral("radioComplex"))->click();
  EXPECT_EQ(DisplayRef(1).getDisplayType(), 2);
  EXPECT_TRUE(page->tab(1)->inerratic()->isHidden());
  EXPECT_FALSE(page->tab(1)->irregular()->isHidden());
  EXPECT_EQ(DisplayRef(0).getDisplayType(), 1);
}

// Without any display the lone tab stands for none; Apply counts that as
// zero displays.
TEST_F(ScreenPage, ApplyFromNoDisplayCreatesWhatTheTabsShow) {
  struct Case {
    int wanted;
    int displays;
  };
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
    SCOPED_TRACE(c.wanted);
    page.reset();
    removeAllDisplays();
    addGrid(1, 1);
    makePage();
    // Emptied behind the page, as by a load that leaves no display.
    removeAllDisplays();
    ASSERT_EQ(tabs()->count(), 1);
    EXPECT_EQ(page->currentDisplay().displayHandle(), nullptr);
    // Its type reads 0: the free-position editor.
    page->onTabCurrentChanged(0);
    EXPECT_FALSE(page->tab(0)->irregular()->isHidden());
    EXPECT_TRUE(page->tab(0)->inerratic()->isHidden());
    apply(c.wanted);
    EXPECT_EQ(heldDisplays(), c.displays);
    EXPECT_EQ(tabs()->count(), c.displays);
    EXPECT_EQ(page->currentDisplay().displayHandle(), api.getDisplay(0));
    EXPECT_TRUE(messages.empty());
  }
}

TEST_F(ScreenPage, ApplyFollowsTheCountRule) {
  // Three displays without active cards count as one; the display Apply
  // creates has an active card, so the count then reads four.
  for (int i = 0; i < 3; ++i) addDisplayWithoutActiveCards();
  makePage();
  EXPECT_EQ(tabs()->count(), 1);
  apply(3);
  EXPECT_EQ(heldDisplays(), 4);
  EXPECT_EQ(tabs()->count(), 4);
  EXPECT_EQ(widget<QSpinBox>("sbScreenCnt")->value(), 4);

  // Removal from the top stops once the rest hold no active card.
  apply(2);
  EXPECT_EQ(heldDisplays(), 3);
  EXPECT_EQ(tabs()->count(), 1);
  EXPECT_TRUE(messages.empty());

  // Grid displays count one each: removal down to the value asked for.
  removeAllDisplays();
  for (int i = 0; i < 4; ++i) addGrid(1, 1);
  makePage();
  apply(2);
  EXPECT_EQ(heldDisplays(), 2);
  EXPECT_EQ(tabTitles(), (QStringList{"Screen 1", "Screen 2"}));

  // The value equal to the count rebuilds nothing.
  const std::vector<QWidget*> before = tabPages();
  apply(2);
  EXPECT_EQ(tabPages(), before);
  EXPECT_TRUE(messages.empty());
}

// The library holds at most 128 displays: a create that adds none ends the
// loop with a message instead of spinning for ever.
TEST_F(ScreenPage, ApplyThatCannotCreateStopsWithAMessage) {
  for (int i = 0; i < 128; ++i) addDisplayWithoutActiveCards();
  ASSERT_EQ(api.createDisplay(), nullptr);
  makePage();
  ASSERT_EQ(tabs()->count(), 1);
  apply(5);
  EXPECT_EQ(heldDisplays(), 128);
  EXPECT_EQ(tabs()->count(), 1);
  EXPECT_EQ(widget<QSpinBox>("sbScreenCnt")->value(), 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, QStringLiteral("Error"));
  EXPECT_EQ(messages[0].text, QStringLiteral("The number of screens could not be set to 5."));
  EXPECT_EQ(messages[0].icon, QelMessageBox::Error);
}

TEST_F(ScreenPage, LoadReplacesTheTabsOnlyWhenTheFileLoads) {
  // A file of three grids, then a page over one display.
  for (int i = 0; i < 3; ++i) addGrid(1, 2);
  const QString good = files.filePath(QStringLiteral("three.json"));
  ASSERT_EQ(api.saveSetting(good), 0);
  // Broken JSON, and JSON files that are no screen files.
  QStringList bad = {files.filePath(QStringLiteral("missing.json"))};
  const std::pair<const char*, const char*> texts[] = {
      {"broken.json", "{ \"displays\": [ 1, "},
      {"package.json", R"({"name":"my-app","version":"1.0.0","scripts":{"test":"jest"}})"},
      {"empty.json", "{}"},
      {"list.json", "[]"},
      {"number.json", "42"},
  };
  for (const auto& [name, text] : texts) {
    bad.append(files.filePath(QString::fromUtf8(name)));
    QFile file(bad.back());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  removeAllDisplays();
  addGrid(2, 2);
  const QString startFolder = files.filePath(QStringLiteral("start"));
  settings.update([&](AppSettingsData& d) { d.lastOpenFilePath = startFolder; });
  makePage();

  for (const QString& path : bad) {
    SCOPED_TRACE(path.toStdString());
    messages.clear();
    const std::vector<QWidget*> before = tabPages();
    dialogs.answerFiles({path});
    click("pbLoadFormFile");
    ASSERT_EQ(dialogs.prompts.size(), 1u);
    EXPECT_EQ(dialogs.prompts[0].caption, QStringLiteral("Load Configuration"));
    EXPECT_EQ(dialogs.prompts[0].directory, startFolder);
    EXPECT_EQ(dialogs.prompts[0].filter, QStringLiteral("Config (*.json)"));
    dialogs.prompts.clear();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Error"));
    EXPECT_EQ(messages[0].text,
              QStringLiteral("File loading failed, please check if the specified file is "
                             "working properly!"));
    EXPECT_EQ(tabPages(), before);
    EXPECT_EQ(heldDisplays(), 1);
    EXPECT_EQ(DisplayRef(0).getRevNumV(), 2);
    EXPECT_EQ(settings.data().lastOpenFilePath, startFolder);
  }

  // A cancelled prompt does nothing at all.
  messages.clear();
  dialogs.answerFiles({});
  click("pbLoadFormFile");
  EXPECT_TRUE(messages.empty());

  dialogs.answerFiles({good});
  click("pbLoadFormFile");
  EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("File loaded successfully!")});
  EXPECT_EQ(messages[0].title, QStringLiteral("Tips"));
  EXPECT_EQ(tabTitles(), (QStringList{"Screen 1", "Screen 2", "Screen 3"}));
  EXPECT_EQ(DisplayRef(0).getRevNumH(), 2);
  EXPECT_EQ(page->currentDisplay().displayHandle(), api.getDisplay(0));
  EXPECT_EQ(settings.data().lastOpenFilePath, files.path());
}

TEST_F(ScreenPage, SaveAsWritesThePathAsChosen) {
  addGrid(1, 3);
  addGrid(2, 1);
  settings.update([](AppSettingsData& d) { d.lastOpenFilePath = QStringLiteral("/kept"); });
  makePage();
  const QString path = files.filePath(QStringLiteral("layout"));
  dialogs.answerFiles({path});
  click("pbSaveAsFile");
  ASSERT_EQ(dialogs.prompts.size(), 1u);
  EXPECT_EQ(dialogs.prompts[0].caption, QStringLiteral("Save Configuration"));
  EXPECT_EQ(dialogs.prompts[0].directory, QString());
  EXPECT_EQ(dialogs.prompts[0].filter, QStringLiteral("Config (*.json)"));
  EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("File saved successfully!")});
  EXPECT_TRUE(QFileInfo::exists(path));
  EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".json")));
  EXPECT_EQ(settings.data().lastOpenFilePath, QStringLiteral("/kept"));
  removeAllDisplays();
  ASSERT_EQ(api.loadSetting(path), 0);
  EXPECT_EQ(heldDisplays(), 2);
  EXPECT_EQ(DisplayRef(0).getRevNumH(), 3);

  messages.clear();
  dialogs.answerFiles({files.filePath(QStringLiteral("no/such/folder/layout.json"))});
  click("pbSaveAsFile");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, QStringLiteral("Error"));
  EXPECT_EQ(messages[0].text,
            QStringLiteral("File saving failed, please check if the specified path is "
                           "functioning properly!"));
}

// "screen.json" is read when the page is built and written when it goes.
TEST_F(ScreenPage, ScreenFileLivesWithThePage) {
  addGrid(1, 1);
  addGrid(1, 1);
  addGrid(1, 1);
  makePage();
  EXPECT_EQ(tabs()->count(), 3);
  apply(2);
  page.reset();
  ASSERT_TRUE(QFileInfo::exists(CommonService::screenFilePath()));
  removeAllDisplays();
  addGrid(1, 1);
  page = std::make_unique<ScreenCreatePage>(0);
  EXPECT_EQ(tabs()->count(), 2);
  EXPECT_EQ(heldDisplays(), 2);
}

// A language change retitles the same tab pages, reloads only the editor
// on screen, from its own display, and changes nothing in the model; nor
// does a change of the device count.
TEST_F(ScreenPage, LanguageAndDeviceChangesLeaveTheModelAlone) {
  addGrid(2, 3);
  addGrid(3, 1);
  DisplayObject* free = api.createDisplay();
  DisplayRef freeRef;
  freeRef.setHandle(free);
  freeRef.setDisplayType(2);
  makePage();
  page->resize(1165, 630);
  page->show();
  // Every tab has been current once, so every editor holds the page's
  // DisplayRef, which now names display 1; its rows change behind the
  // editor's back.
  for (const int index : {2, 0, 1}) tabs()->setCurrentIndex(index);
  DisplayRef(1).setRevNumV(4);
  const QString before = files.filePath(QStringLiteral("before.json"));
  ASSERT_EQ(api.saveSetting(before), 0);
  const std::vector<QWidget*> pages = tabPages();
  device.ClearLog();

  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(page.get(), &change);
  page->onDevicesChanged(3);

  EXPECT_EQ(tabPages(), pages);
  EXPECT_EQ(tabTitles(), (QStringList{"Screen 1", "Screen 2", "Screen 3"}));
  const auto rows = [this](int tab) {
    return page->tab(tab)->inerratic()->findChild<QSpinBox*>(QStringLiteral("sbRows"))->value();
  };
  EXPECT_EQ(rows(1), 4);  // the editor on screen, again from its own display
  EXPECT_EQ(rows(0), 2);  // a hidden one keeps what it showed
  EXPECT_EQ(page->tab(1)->inerratic()->deviceCount(), 3);
  EXPECT_EQ(page->tab(0)->inerratic()->deviceCount(), 3);
  EXPECT_EQ(page->devices(), 3);
  const QString after = files.filePath(QStringLiteral("after.json"));
  ASSERT_EQ(api.saveSetting(after), 0);
  EXPECT_EQ(readAll(after), readAll(before));
}

// In the room the main window gives its pages, the free editor's card table
// shows each header and each number whole, with no column out of sight.
TEST_F(ScreenPage, FreeEditorTableShowsEveryHeaderAndNumberWhole) {
  DisplayRef ref;
  ref.setHandle(api.createDisplay());
  ref.setDisplayType(2);
  const int lefts[] = {0, 80, 32000};
  for (int n = 0; n < 3; ++n) {
    const int i = n == 0 ? 0 : ref.revCardAdd();
    ref.revEnterActive(0, i);
    ref.revSetTransID(0, i, 0);
    ref.revSetNetport(0, i, 0);
    ref.revSetID(0, i, n);
    ref.revSetLeft(0, i, lefts[n]);
    ref.revSetWidthUser(0, i, 64);
    ref.revSetHeightUser(0, i, 1024);
  }
  makePage();
  page->resize(975, 640);
  page->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(page->width(), 975);
  auto* table = page->findChild<QTableWidget*>(QStringLiteral("receiverTable"));
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), 3);
  QHeaderView* header = table->horizontalHeader();
  const QFontMetrics cells = table->fontMetrics();
  for (int c = 0; c < table->columnCount(); ++c) {
    SCOPED_TRACE(c);
    EXPECT_GE(table->columnWidth(c), header->sectionSizeHint(c));
    for (int r = 0; r < table->rowCount(); ++r)
      EXPECT_GT(table->columnWidth(c), cells.horizontalAdvance(table->item(r, c)->text()));
  }
  EXPECT_LE(header->length(), table->viewport()->width());
  EXPECT_EQ(table->item(0, 5)->text(), QStringLiteral("64"));
}

// The sheet styles the tabs, the grid editor's area is a tab stop of no
// use, and the free editor's grid paints itself: each of them has to show
// the focus, on a grid tab and on a free one.
TEST_F(ScreenPage, EveryWidgetTabReachesShowsItsFocus) {
  addGrid(2, 2);
  addGrid(1, 1);
  DisplayRef(1).setDisplayType(2);
  makePage();
  page->resize(1165, 630);
  for (const int tab : {0, 1}) {
    SCOPED_TRACE(tab == 0 ? "grid" : "free");
    tabs()->setCurrentIndex(tab);
    expectEveryTabStopShowsItsFocus(*page, 200);
    page->hide();
  }
}

}  // namespace
