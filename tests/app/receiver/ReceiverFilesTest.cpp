// The page's parameter files, their history, the command-stream export,
// the life of the port-table flag, and the end-to-end roads through the
// emulated controller (one of them over the program's UDP transport).
#include <signal.h>
#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <cstring>

#include "app/corelink/RevCardOps.h"
#include "pages/receiver/HistoryPathDelegate.h"
#include "pages/shared/CommandStreamRecorder.h"
#include "tests/app/receiver/ReceiverPageFixture.h"
#include "tests/support/ProgramOverLoopbackUdp.h"

namespace {

class ReceiverFiles : public ReceiverPageTest {
 protected:
  QTableWidget* history() { return widget<QTableWidget>("tableWidget"); }

  // A file of distinctive records.
  QString goodFile(const QString& name = QStringLiteral("good.disp")) {
    StructBoardParam b = defaultBoard();
    StructDispParam d = defaultDisp();
    b.width = 64;
    b.scanNum = 16;
    b.breakNum = 2;
    d.nCardWidth = 64;
    d.nCardHeight = 96;
    return writeDispFile(name, b, d);
  }

  QString writeBytes(const QString& name, const QByteArray& bytes) {
    const QString path = files.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  void loadFile(const QString& path) {
    dialogs.answerFiles({path});
    click("pbLoadFormFile");
  }

  struct CoreBinding {
    TransferCallback callback = nullptr;
    void* user = nullptr;
    uint8_t mode = 0;
  };
  CoreBinding coreBinding() const {
    CoreBinding b;
    Vantor_GetConfCallback(api.handle(), &b.callback, &b.user, &b.mode);
    return b;
  }

  // Feeds an export file frame by frame into a controller.
  static void replay(const QByteArray& stream, emu::EmulatedController& target) {
    int at = 0;
    while (at + 6 <= stream.size()) {
      const auto u16 = [&](int i) { return uint8_t(stream[i]) | uint8_t(stream[i + 1]) << 8; };
      const int kind = u16(at + 2);
      const int length = u16(at + 4);
      ASSERT_LE(at + 6 + length, stream.size());
      target.Exchange(reinterpret_cast<const uint8_t*>(stream.constData()) + at + 6, length,
                      nullptr, 0, kind, 0);
      at += 6 + length;
    }
    EXPECT_EQ(at, stream.size());
  }

  static bool sameMemory(const emu::SparseMemory& a, const emu::SparseMemory& b) {
    return a.size() == b.size() && a.Read(0, a.size()) == b.Read(0, b.size());
  }

  static QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(ReceiverFiles, LoadFileFillsRecordsWidgetsAndHistory) {
  makePage();
  const QString path = goodFile();
  loadFile(path);
  ASSERT_EQ(dialogs.prompts.size(), 1u);
  EXPECT_EQ(dialogs.prompts[0].kind, DialogSeam::FilePrompt::Open);
  EXPECT_EQ(dialogs.prompts[0].parent, page.get());
  EXPECT_EQ(dialogs.prompts[0].caption, QStringLiteral("Load configuration"));
  EXPECT_EQ(dialogs.prompts[0].filter, QStringLiteral("config (*.disp)"));
  ASSERT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("Loaded successfully!")});
  EXPECT_EQ(messages[0].title, QStringLiteral("Tips"));
  EXPECT_EQ(board().width, 64);
  EXPECT_EQ(disp().nCardWidth, 64);
  EXPECT_EQ(spin("spbBoxWidth")->value(), 64);
  EXPECT_EQ(text("txtBoardSize"), QStringLiteral("64 * 32"));
  EXPECT_EQ(settings.data().lastOpenFilePath, files.path());
  ASSERT_EQ(history()->rowCount(), 1);
  EXPECT_EQ(history()->item(0, 0)->text(), path);
  EXPECT_EQ(history()->item(0, 0)->background().color(), QColor(Qt::lightGray));
  EXPECT_TRUE(page->paramsAreLoaded());

  // The same file again: still one entry. The next prompt opens in its folder.
  loadFile(path);
  EXPECT_EQ(dialogs.prompts.back().directory, files.path());
  EXPECT_EQ(settings.historyFiles().size(), 1);
  EXPECT_EQ(history()->rowCount(), 1);
}

TEST_F(ReceiverFiles, BrokenFilesChangeNothingAndSaySo) {
  const QByteArray whole = readAll(goodFile());
  const QString cases[] = {
      writeBytes(QStringLiteral("truncated.disp"), whole.left(whole.size() / 2)),
      writeBytes(QStringLiteral("picture.disp"), QByteArray("\x89PNG\r\n\x1a\n....", 12)),
      writeBytes(QStringLiteral("list.disp"), QByteArray("[1, 2, 3]")),
      // JSON of another program, which holds neither record.
      writeBytes(QStringLiteral("package.disp"),
                 QByteArray(R"({"name":"my-app","version":"1.0.0","scripts":{"test":"jest"}})")),
      writeBytes(QStringLiteral("empty.disp"), QByteArray("{}")),
      writeBytes(QStringLiteral("number.disp"), QByteArray("42")),
      files.filePath(QStringLiteral("absent.disp")),
  };
  for (const QString& path : cases) {
    SCOPED_TRACE(path.toStdString());
    makePage();
    spin("spbBoxWidth")->setValue(320);
    const StructBoardParam beforeBoard = board();
    const StructDispParam beforeDisp = disp();
    messages.clear();
    loadFile(path);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(
        messages[0].text,
        QStringLiteral("Loading failed, please check if the specified file is working properly!"));
    EXPECT_EQ(messages[0].title, QStringLiteral("Error"));
    EXPECT_EQ(messages[0].icon, QelMessageBox::Error);
    EXPECT_EQ(std::memcmp(&beforeBoard, &board(), sizeof beforeBoard), 0);
    EXPECT_EQ(std::memcmp(&beforeDisp, &disp(), sizeof beforeDisp), 0);
    EXPECT_EQ(spin("spbBoxWidth")->value(), 320);
    EXPECT_TRUE(settings.historyFiles().isEmpty());
    EXPECT_EQ(history()->rowCount(), 0);
    EXPECT_FALSE(page->paramsAreLoaded());
  }
}

TEST_F(ReceiverFiles, CabinetOutsideTheBoxesIsShownClampedWithANotice) {
  StructBoardParam b = defaultBoard();
  StructDispParam d = defaultDisp();
  d.nCardWidth = 2000;
  d.nCardHeight = 96;
  const QString wide = writeDispFile(QStringLiteral("wide.disp"), b, d);
  makePage();
  loadFile(wide);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].title, QStringLiteral("Tips"));
  EXPECT_EQ(
      messages[0].text,
      QStringLiteral("The cabinet size 2000 x 96 in the loaded parameters is outside what the "
                     "page accepts; it is shown as 1024 x 96 and will be sent as shown."));
  EXPECT_EQ(messages[1].text, QStringLiteral("Loaded successfully!"));
  EXPECT_EQ(spin("spbBoxWidth")->value(), 1024);
  EXPECT_EQ(disp().nCardWidth, 2000);  // the record keeps it until a collect

  // Inside the ranges: no notice, from a history load too.
  messages.clear();
  const QString fine = goodFile();
  loadFile(fine);
  EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("Loaded successfully!")});
  messages.clear();
  page->onHistoryDoubleClicked(0, 0);  // wide.disp again, from the history
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("The cabinet size 2000 x 96")));
  EXPECT_EQ(messages[1].text, QStringLiteral("File loaded successfully!"));
}

TEST_F(ReceiverFiles, SaveFileHoldsWhatThePageShows) {
  makePage();
  board().width = 64;
  board().scanNum = 16;
  board().breakNum = 2;
  board().icType = 128;
  spin("spbBoxWidth")->setValue(448);  // typed, never collected
  widget<QComboBox>("cbbConnectDirections")->setCurrentIndex(3);
  const QString path = files.filePath(QStringLiteral("saved.disp"));
  dialogs.answerFiles({path});
  click("pbSaveAsFile");
  ASSERT_EQ(dialogs.prompts.size(), 1u);
  EXPECT_EQ(dialogs.prompts[0].kind, DialogSeam::FilePrompt::Save);
  EXPECT_EQ(dialogs.prompts[0].caption, QStringLiteral("Save configuration"));
  EXPECT_EQ(dialogs.prompts[0].directory, QStringLiteral("Generic-74HC138-64w-16s-2z.disp"));
  EXPECT_EQ(dialogs.prompts[0].filter, QStringLiteral("config (*.disp)"));
  EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("File saved successfully!")});
  StructBoardParam b{};
  StructDispParam d{};
  ASSERT_EQ(api.loadDispParamSetting(path, &b, &d), 0);
  EXPECT_EQ(d.nCardWidth, 448);
  EXPECT_EQ(b.connDir, 3);
  EXPECT_TRUE(settings.historyFiles().isEmpty());

  // A folder that does not exist: the message, nothing written.
  messages.clear();
  const QString nowhere = files.filePath(QStringLiteral("missing/saved.disp"));
  dialogs.answerFiles({nowhere});
  click("pbSaveAsFile");
  EXPECT_EQ(
      messageTexts(),
      std::vector<QString>{QStringLiteral(
          "File saving failed, please check if the specified path is functioning properly!")});
  EXPECT_FALSE(QFile::exists(nowhere));
}

TEST_F(ReceiverFiles, HistoryRowOfADeletedFileGoesWithOneMessage) {
  const QString kept = goodFile(QStringLiteral("kept.disp"));
  const QString doomed = goodFile(QStringLiteral("doomed.disp"));
  makePage();
  loadFile(kept);
  loadFile(doomed);
  ASSERT_EQ(history()->rowCount(), 2);
  EXPECT_EQ(history()->item(1, 0)->background().color(), QColor(Qt::lightGray));
  EXPECT_EQ(history()->item(0, 0)->background().color(), QColor(Qt::white));
  QFile::remove(doomed);
  spin("spbBoxWidth")->setValue(320);
  board().width = 32;
  messages.clear();
  page->onHistoryDoubleClicked(1, 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            QStringLiteral("File does not exist, the record will be removed soon!"));
  EXPECT_EQ(messages[0].title, QStringLiteral("Tips"));
  ASSERT_EQ(history()->rowCount(), 1);
  EXPECT_EQ(history()->item(0, 0)->text(), kept);
  EXPECT_EQ(settings.historyFiles().size(), 1);
  EXPECT_EQ(board().width, 32);  // nothing was loaded
  EXPECT_EQ(spin("spbBoxWidth")->value(), 320);

  // A good row loads, and only it is highlighted.
  messages.clear();
  page->onHistoryDoubleClicked(0, 0);
  EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("File loaded successfully!")});
  EXPECT_EQ(board().width, 64);
  EXPECT_EQ(history()->item(0, 0)->background().color(), QColor(Qt::lightGray));
}

// A long path fits its row with the middle of its folder left out, so the
// file name shows whole, also once the rows need a scroll bar; the row's
// tooltip holds the whole path.
TEST_F(ReceiverFiles, LongHistoryPathKeepsItsFileNameInSight) {
  const QString folder = QStringLiteral("a-rather-long-folder-name-for-the-parameter-files/") +
                         QStringLiteral("another-level-of-folders-below-it/and-one-more");
  ASSERT_TRUE(QDir(files.path()).mkpath(folder));
  for (int i = 0; i < 14; ++i)
    settings.addHistoryFile(goodFile(folder + QStringLiteral("/ICN2065-%1.disp").arg(i)));
  const QString path = goodFile(folder + QStringLiteral("/cabinet-north.disp"));
  makePage();
  page->resize(1165, 630);
  page->show();
  loadFile(path);
  QCoreApplication::processEvents();
  QTableWidget* table = history();
  ASSERT_EQ(table->rowCount(), 15);
  EXPECT_TRUE(table->verticalScrollBar()->isVisible());
  EXPECT_FALSE(table->wordWrap());
  const int column = table->horizontalHeader()->sectionSize(0);
  EXPECT_LE(column, table->viewport()->width());  // nothing scrolls sideways
  auto* delegate = dynamic_cast<HistoryPathDelegate*>(table->itemDelegateForColumn(0));
  ASSERT_NE(delegate, nullptr);
  for (int row = 0; row < table->rowCount(); ++row) {
    const QTableWidgetItem* item = table->item(row, 0);
    EXPECT_EQ(item->toolTip(), item->text());
    const QString full = item->text();
    EXPECT_GT(table->fontMetrics().horizontalAdvance(full), column);  // the path is too long
    const QModelIndex index = table->model()->index(row, 0);
    QStyleOptionViewItem option;
    option.initFrom(table);
    option.widget = table;
    option.rect = table->visualRect(index);
    const QString shown = delegate->shownText(option, index);
    const QString name = full.mid(full.lastIndexOf(QLatin1Char('/')));
    EXPECT_TRUE(shown.endsWith(name)) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(full.left(8))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(option.fontMetrics.horizontalAdvance(shown), option.rect.width())
        << shown.toStdString();
  }
  EXPECT_EQ(table->item(14, 0)->text(), path);
  table->grab().save(QDir::temp().filePath("pivora-history-table.png"));
}

// A path wider than its room loses the middle of its folder and never a
// letter of its file name; a name wider than the room keeps only an
// ellipsis for its folder.
TEST(HistoryPathDelegate, TheFolderGivesWayBeforeTheFileName) {
  const QFontMetrics metrics(QApplication::font());
  const QString folder = QStringLiteral("/home/technician/walls/north/receiving");
  const QString name = QStringLiteral("/ICN2065.disp");
  const int whole = metrics.horizontalAdvance(folder + name);
  const int nameOnly = metrics.horizontalAdvance(name);
  const int ellipsis = metrics.horizontalAdvance(QChar(0x2026));
  struct Case {
    const char* what;
    int width;
    bool elided;
  };
  const Case cases[] = {
      {"room for all", whole, false},
      {"a little short", whole - 1, true},
      {"room for half the folder", nameOnly + (whole - nameOnly) / 2, true},
      {"room for the name and an ellipsis", nameOnly + ellipsis, true},
      {"less room than the name", nameOnly / 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString shown = HistoryPathDelegate::fittedPath(folder + name, metrics, c.width);
    EXPECT_TRUE(shown.endsWith(name)) << shown.toStdString();
    EXPECT_EQ(shown.contains(QChar(0x2026)), c.elided) << shown.toStdString();
    if (!c.elided) {
      EXPECT_EQ(shown, folder + name);
    }
    if (c.width >= nameOnly + ellipsis) {
      EXPECT_LE(metrics.horizontalAdvance(shown), c.width) << shown.toStdString();
    }
  }
}

TEST_F(ReceiverFiles, ExportThatCannotOpenLeavesTheBindingAlone) {
  makePage(6);
  const CoreBinding before = coreBinding();
  device.ClearLog();
  dialogs.answerFiles({files.filePath(QStringLiteral("missing/stream.bin"))});
  click("pbSaveToUDisk");
  ASSERT_EQ(dialogs.prompts.size(), 1u);
  EXPECT_EQ(dialogs.prompts[0].caption, QStringLiteral("Export to USB drive"));
  EXPECT_EQ(dialogs.prompts[0].directory, QString());
  EXPECT_EQ(dialogs.prompts[0].filter, QStringLiteral("Config (*.bin)"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, QStringLiteral("File open failed!"));
  EXPECT_EQ(messages[0].title, QStringLiteral("Tips"));
  EXPECT_EQ(messages[0].icon, QelMessageBox::Error);
  const CoreBinding after = coreBinding();
  EXPECT_EQ(after.callback, before.callback);
  EXPECT_EQ(after.user, before.user);
  EXPECT_EQ(after.mode, before.mode);
  EXPECT_TRUE(device.log().empty());
}

// A failing send, and a file that stops taking bytes: the code's message,
// the old file as it was, and the transport back in place.
TEST_F(ReceiverFiles, FailedExportNamesItsCodeAndKeepsTheOldFile) {
  const QString path = writeBytes(QStringLiteral("stream.bin"), QByteArray("old stream"));
  struct Case {
    const char* what;
    int code;
  };
  for (const Case c : {Case{"send", 7}, Case{"write", CommandStreamRecorder::kWriteFailed}}) {
    SCOPED_TRACE(c.what);
    makePage(6);
    if (c.code == 7) board().width = 0;  // the core refuses such a module
    messages.clear();
    dialogs.answerFiles({path});
    rlimit saved{};
    sighandler_t savedHandler = SIG_DFL;
    if (c.code == CommandStreamRecorder::kWriteFailed) {
      // Files of this process stop growing past 64 bytes: the first records
      // go, a later one meets the limit.
      getrlimit(RLIMIT_FSIZE, &saved);
      savedHandler = signal(SIGXFSZ, SIG_IGN);
      rlimit small = saved;
      small.rlim_cur = 64;
      setrlimit(RLIMIT_FSIZE, &small);
    }
    click("pbSaveToUDisk");
    if (c.code == CommandStreamRecorder::kWriteFailed) {
      setrlimit(RLIMIT_FSIZE, &saved);
      signal(SIGXFSZ, savedHandler);
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              QStringLiteral("Export failed!\nError: ") + RyxCoreAPI::errorString(c.code));
    EXPECT_EQ(messages[0].title, QStringLiteral("Error"));
    EXPECT_EQ(messages[0].icon, QelMessageBox::Error);
    EXPECT_EQ(readAll(path), QByteArray("old stream"));
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files), QStringList{QStringLiteral("stream.bin")});
    const CoreBinding after = coreBinding();
    EXPECT_EQ(after.callback, &emu::EmulatedController::Transfer);
    EXPECT_EQ(after.user, &device);
    EXPECT_EQ(after.mode, 0);
  }
}

// The export's records, fed into a second controller, leave its card as a
// normal Send of the same records leaves the first; the binding is back.
TEST_F(ReceiverFiles, ExportedStreamLoadsTheSameAsASend) {
  const QString source = goodFile();
  makePage(6);
  loadFile(source);  // the Send then passes the page's port tables, as the export does
  click("pbSendToRAM");
  ASSERT_EQ(messages.size(), 1u) << messageTexts().back().toStdString();
  const QString path = files.filePath(QStringLiteral("stream.bin"));
  dialogs.answerFiles({path});
  device.ClearLog();
  click("pbSaveToUDisk");
  EXPECT_EQ(messageTexts().back(), QStringLiteral("Export completed!"));
  EXPECT_EQ(messages.back().title, QStringLiteral("Tips"));
  EXPECT_TRUE(device.log().empty());  // nothing went to the device
  const CoreBinding after = coreBinding();
  EXPECT_EQ(after.callback, &emu::EmulatedController::Transfer);
  EXPECT_EQ(after.user, &device);
  EXPECT_EQ(after.mode, 0);

  const QByteArray stream = readAll(path);
  ASSERT_GT(stream.size(), 6);
  EXPECT_EQ(uint8_t(stream[0]) | uint8_t(stream[1]) << 8, 0);
  emu::EmulatedController offline;
  emu::ReceivingCard& other = offline.AddReceivingCard(0, 0, 0);
  replay(stream, offline);
  EXPECT_TRUE(sameMemory(other.ram, card->ram));
  EXPECT_TRUE(sameMemory(other.psram, card->psram));
  EXPECT_NE(other.ram.Read(0, 19), std::vector<uint8_t>(19, 0));
}

// The export sends to the cards the last Send was aimed at: a stream made
// after a Send to one listed card of two leaves a second pair of cards as
// the Send left the first, the unlisted card unlike the listed one.
TEST_F(ReceiverFiles, ExportGoesToTheLastSendsTarget) {
  emu::ReceivingCard& second = device.AddReceivingCard(0, 0, 1);
  setWorkMode(2);
  makePage(6);
  page->setSendTargetPrompt([](QWidget*, bool) {
    SendTarget t;
    t.sendType = 2;
    t.cards = {(0 << 24) | (0 << 16) | (0 << 8) | 1};
    return std::optional<SendTarget>(t);
  });
  click("pbSendToRAM");
  ASSERT_TRUE(messages.empty()) << messageTexts().back().toStdString();
  ASSERT_FALSE(sameMemory(card->ram, second.ram));
  const QString path = files.filePath(QStringLiteral("stream.bin"));
  dialogs.answerFiles({path});
  click("pbSaveToUDisk");
  ASSERT_EQ(messageTexts().back(), QStringLiteral("Export completed!"));

  emu::EmulatedController offline;
  emu::ReceivingCard& otherFirst = offline.AddReceivingCard(0, 0, 0);
  emu::ReceivingCard& otherSecond = offline.AddReceivingCard(0, 0, 1);
  replay(readAll(path), offline);
  EXPECT_TRUE(sameMemory(otherFirst.ram, card->ram));
  EXPECT_TRUE(sameMemory(otherSecond.ram, second.ram));
}

// The port-table flag by the commands that ran before a Send: the probe
// Send carries tables the core never had, and the card shows whether they
// went out (flag set) or the core kept the ones it held (flag clear).
TEST_F(ReceiverFiles, PortTableFlagFollowsTheCommands) {
  const QString source = goodFile();
  enum Step { Load, Send, FailedSend, Save, ReadBack, Sync, Smart };
  struct Row {
    std::vector<Step> steps;
    bool flag;
  };
  const Row rows[] = {
      {{}, false},
      {{Load}, true},
      {{Load, Send}, false},
      {{Sync}, true},
      {{Load, Send, Sync}, true},
      {{Load, FailedSend}, true},
      {{Load, Save}, true},
      {{Load, ReadBack}, true},
      {{Load, Smart}, true},
      {{Send, Save, ReadBack, Smart}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(std::vector<int>(row.steps.begin(), row.steps.end())));
    removeAllDisplays();
    api.createDisplay();
    makePage();
    page->setSmartSettingOpener([](QWidget*) { return int(QDialog::Rejected); });
    for (Step step : row.steps) {
      switch (step) {
        case Load:
          loadFile(source);
          break;
        case Send:
          click("pbSendToRAM");
          break;
        case FailedSend:
          device.InjectFault(emu::Fault::TransportError, 0, 1000, -1, 1109);
          click("pbSendToRAM");
          device.ClearFaults();
          EXPECT_TRUE(
              messageTexts().back().startsWith(QStringLiteral("Parameters sending failed!")));
          break;
        case Save:
          click("pbWriteIntoFlash");
          break;
        case ReadBack:
          click("pbReadFromCard");
          break;
        case Sync:
          click("pbSynchronize");
          break;
        case Smart:
          click("pbSmartSetting");
          break;
      }
    }
    EXPECT_EQ(page->paramsAreLoaded(), row.flag);
    // Tables no earlier command sent: ports 0 and 1 swapped.
    for (int i = 0; i < 128; ++i) disp().tbl_portNO[i] = static_cast<uint8_t>(i);
    std::swap(disp().tbl_portNO[0], disp().tbl_portNO[1]);
    messages.clear();
    click("pbSendToRAM");
    ASSERT_TRUE(messages.empty()) << messageTexts().front().toStdString() << " "
                                  << text("labelMaxWidthValue").toStdString() << " "
                                  << text("labelMaxHeightValue").toStdString() << " "
                                  << spin("spbBoxWidth")->value() << " "
                                  << spin("spbBoxHeight")->value() << " " << board().icType;
    const emu::SparseMemory probe = card->ram;
    StructBoardParam sentBoard = board();
    StructDispParam sentDisp = disp();

    // The same records with their own tables, written afresh.
    removeAllDisplays();
    api.createDisplay();
    emu::EmulatedController fresh;
    emu::ReceivingCard& freshCard = fresh.AddReceivingCard(0, 0, 0);
    api.setConfCallback(&emu::EmulatedController::Transfer, &fresh, 0);
    ASSERT_EQ(coreRevCardOps().writeRevCardParams_3(&sentBoard, &sentDisp, {}, 1, {}), 0);
    link.setConfCallback(&emu::EmulatedController::Transfer, &device, 0);
    EXPECT_EQ(sameMemory(probe, freshCard.ram), row.flag);
  }
}

// The program's own transport (UDP, as the settings say) to the emulator
// on a loopback port.
class ReceiverOverTheWire : public ProgramOverLoopbackUdp<ReceiverFiles> {};

// A Send the cards leave unanswered: the failure with the code's text,
// "receive.disp" untouched, the port-table flag kept.
TEST_F(ReceiverOverTheWire, UnansweredSendShowsTheCodeAndKeepsEverything) {
  makePage();
  loadFile(goodFile());
  ASSERT_TRUE(page->paramsAreLoaded());
  messages.clear();
  server->WithController(
      [](emu::EmulatedController& c) { c.InjectFault(emu::Fault::NoAnswer, 0, 100000); });
  click("pbSendToRAM");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            QStringLiteral("Parameters sending failed!\nError: ") + RyxCoreAPI::errorString(1120));
  EXPECT_EQ(messages[0].title, QStringLiteral("Error"));
  EXPECT_EQ(messages[0].icon, QelMessageBox::Error);
  EXPECT_FALSE(QFile::exists(receiveDisp()));
  EXPECT_TRUE(page->paramsAreLoaded());
}

// Send, Save and Read Back; a freshly built page reads the same values back.
TEST_F(ReceiverOverTheWire, SendSaveAndReadBackShowTheSameValues) {
  makePage();
  board().width = 64;
  board().scanNum = 16;
  board().breakNum = 2;
  board().connDir = 0;
  page->reloadFromService();
  spin("spbBoxWidth")->setValue(96);
  spin("spbBoxHeight")->setValue(96);
  widget<QComboBox>("cbbSplitModes")->setCurrentIndex(2);
  widget<QComboBox>("cbbConnectDirections")->setCurrentIndex(3);
  click("pbSendToRAM");
  ASSERT_TRUE(messages.empty()) << messageTexts().front().toStdString();
  click("pbWriteIntoFlash");
  ASSERT_EQ(messageTexts().back(), QStringLiteral("Parameters saved successfully!"));

  makePage();
  ASSERT_EQ(spin("spbBoxWidth")->value(), 128);
  messages.clear();
  click("pbReadFromCard");
  ASSERT_EQ(messageTexts(),
            std::vector<QString>{QStringLiteral("Readed successfully, datas has been reloaded!")});
  EXPECT_EQ(spin("spbBoxWidth")->value(), 96);
  EXPECT_EQ(spin("spbBoxHeight")->value(), 96);
  EXPECT_EQ(widget<QComboBox>("cbbSplitModes")->currentIndex(), 2);
  EXPECT_EQ(widget<QComboBox>("cbbConnectDirections")->currentIndex(), 3);
  EXPECT_EQ(text("txtBoardSize"), QStringLiteral("64 * 32"));
}

}  // namespace
