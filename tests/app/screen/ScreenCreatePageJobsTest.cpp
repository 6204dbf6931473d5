// The screen page's device work through the emulated controller: Send,
// Save, Read Back and the command-stream export; and the page as the shell
// builds it: the device count its editors read and the brightness dialog.
#include <signal.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QSignalSpy>

#include "app/corelink/ReceiverConfigService.h"
#include "pages/shared/CommandStreamRecorder.h"
#include "pages/shared/ReadCardDialog.h"
#include "tests/app/screen/ScreenCreatePageFixture.h"
#include "tests/support/emulator/EmulatorCommands.h"
#include "tools/LightnessSettingDialog.h"

namespace {

constexpr uint32_t kParamImage = 0xE000;
constexpr int kInjected = 4321;

class ScreenPageJobs : public ScreenPageTest {
 protected:
  // Two displays of two rows of one card each: display 0 on ports 0 and 1,
  // display 1 on ports 2 and 3.
  void buildModel() {
    addGrid(2, 1, 0);
    addCards(2, 1, 0, 0);
    addGrid(2, 1, 2);
    addCards(2, 1, 2, 1);
  }

  bool blank(const emu::ReceivingCard& card, uint32_t address, size_t length) const {
    return card.flash.Read(address, length) == std::vector<uint8_t>(length, 0xFF);
  }

  // Answers the read-card dialog with the first card of the given port
  // (1-based), or cancels it.
  void answerReadCard(int portNumber) {
    dialogs.onExec([this, portNumber](QDialog& dialog) {
      readCardDialogs.push_back(qobject_cast<ReadCardDialog*>(&dialog));
      EXPECT_EQ(dialog.parentWidget(), nullptr);
      if (portNumber == 0) return int(QDialog::Rejected);
      dialog.findChild<QSpinBox*>(QStringLiteral("sbPortID"))->setValue(portNumber);
      dialog.findChild<QPushButton*>(QStringLiteral("pbConfirm"))->click();
      return dialog.result();
    });
  }

  std::vector<ReadCardDialog*> readCardDialogs;
};

// Both commands report their end through sizeChanged, success or not; a
// Save the user does not confirm sends nothing.
TEST_F(ScreenPageJobs, SendAndSaveReportEveryEnd) {
  struct Case {
    const char* what;
    const char* button;
    int answer;  // to the question; 0 for none
    bool fault;
    QStringList texts;
    int sizeChanges;
  };
  const QString sendFailed =
      QStringLiteral("Parameters send failed!\nError : ") + RyxCoreAPI::errorString(kInjected);
  const QString saveFailed =
      QStringLiteral("Parameters saving failed!\nError : ") + RyxCoreAPI::errorString(kInjected);
  const QString question =
      QStringLiteral("Do you really want to save the configurations into flash?");
  const Case cases[] = {
      {"send", "pbSendToRAM", 0, false, {}, 1},
      {"failing send", "pbSendToRAM", 0, true, {sendFailed}, 1},
      {"save declined", "pbWriteIntoFlash", QelMessageBox::ResultNo, false, {question}, 0},
      {"save",
       "pbWriteIntoFlash",
       QelMessageBox::ResultYes,
       false,
       {question, QStringLiteral("Parameters saved successfully!")},
       1},
      {"failing save",
       "pbWriteIntoFlash",
       QelMessageBox::ResultYes,
       true,
       {question, saveFailed},
       1},
  };
  buildModel();
  emu::ReceivingCard& last = *device.FindCard(0, 3, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    makePage();
    device.ClearFaults();
    QSignalSpy sized(page.get(), &ScreenCreatePage::sizeChanged);
    messages.clear();
    log.answer = c.answer ? c.answer : int(QelMessageBox::ResultOk);
    device.ClearLog();
    if (c.fault) device.InjectFault(emu::Fault::TransportError, 0, 100000, -1, kInjected);
    const std::vector<uint8_t> ramBefore = last.ram.Read(0, 19);
    const bool flashBlank = blank(last, kParamImage, 4096);
    click(c.button);
    device.ClearFaults();
    EXPECT_EQ(messageTexts(), c.texts) << messageTexts().join('|').toStdString();
    EXPECT_EQ(sized.count(), c.sizeChanges);
    if (c.answer == QelMessageBox::ResultNo) {
      EXPECT_TRUE(device.log().empty());
    }
    if (!c.fault && c.button == std::string("pbSendToRAM")) {
      // Display 1's own records reached the card of its second row.
      EXPECT_NE(last.ram.Read(0, 19), std::vector<uint8_t>(19, 0));
      EXPECT_NE(last.ram.Read(0, 19), ramBefore);
    }
    if (!c.fault && c.answer == QelMessageBox::ResultYes) {
      EXPECT_TRUE(flashBlank);
      EXPECT_FALSE(blank(last, kParamImage, 4096));
    }
  }
}

TEST_F(ScreenPageJobs, ReadBackRebuildsTheTabsFromTheCard) {
  buildModel();
  makePage();
  click("pbSendToRAM");
  click("pbWriteIntoFlash");
  ASSERT_EQ(messageTexts().back(), QStringLiteral("Parameters saved successfully!"));

  // Another model in place of the saved one.
  apply(1);
  DisplayRef(0).setRevNumV(1);
  ASSERT_EQ(tabs()->count(), 1);

  // Cancelled: nothing sent, nothing rebuilt.
  messages.clear();
  device.ClearLog();
  const std::vector<QWidget*> before = tabPages();
  answerReadCard(0);
  click("pbReadFromRev");
  ASSERT_EQ(readCardDialogs.size(), 1u);
  EXPECT_NE(readCardDialogs[0], nullptr);
  EXPECT_TRUE(device.log().empty());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(tabPages(), before);

  // The card on the second port holds the layout as well as any.
  answerReadCard(2);
  click("pbReadFromRev");
  ASSERT_EQ(messageTexts(),
            QStringList{QStringLiteral("Read successful, data has been reloaded!")});
  EXPECT_EQ(messages[0].title, QStringLiteral("Tips"));
  EXPECT_EQ(tabTitles(), (QStringList{"Screen 1", "Screen 2"}));
  EXPECT_EQ(DisplayRef(0).getRevNumV(), 2);
  EXPECT_EQ(DisplayRef(1).getRevNumV(), 2);
  EXPECT_EQ(DisplayRef(1).revGetNetport(1, 0), 3);
  EXPECT_EQ(page->currentDisplay().displayHandle(), api.getDisplay(0));
  const auto* rows = page->tab(0)->inerratic()->findChild<QSpinBox*>(QStringLiteral("sbRows"));
  EXPECT_EQ(rows->value(), 2);
}

// A read back that fails part-way: the message with the code's text, and
// tabs built afresh, every one on a display the library holds.
TEST_F(ScreenPageJobs, FailedReadBackLeavesNoTabOnAGoneDisplay) {
  buildModel();
  makePage();
  click("pbSendToRAM");
  click("pbWriteIntoFlash");
  ASSERT_EQ(messageTexts().back(), QStringLiteral("Parameters saved successfully!"));
  messages.clear();
  const std::vector<QWidget*> before = tabPages();
  // The first block comes in; a later flash read fails.
  device.InjectFault(emu::Fault::TransportError, 2, 100000, emu::kFlashRead, kInjected);
  answerReadCard(1);
  click("pbReadFromRev");
  device.ClearFaults();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, QStringLiteral("Error"));
  EXPECT_EQ(messages[0].text,
            QStringLiteral("Reading failed, please check if the serial number input or device "
                           "connection is normal!\nError : ") +
                RyxCoreAPI::errorString(kInjected));
  const std::vector<QWidget*> after = tabPages();
  ASSERT_EQ(after.size(), 2u);
  for (QWidget* rebuilt : after)
    EXPECT_EQ(std::find(before.begin(), before.end(), rebuilt), before.end());
  for (int i = 0; i < tabs()->count(); ++i) {
    tabs()->setCurrentIndex(i);
    EXPECT_EQ(page->currentDisplay().displayHandle(), api.getDisplay(i));
    page->refreshCurrentScreen();
  }
}

class ScreenPageExport : public ScreenPageJobs {
 protected:
  void exportTo(const QString& path) {
    dialogs.answerFiles({path});
    click("pbSaveToUDisk");
  }
};

TEST_F(ScreenPageExport, AFileThatCannotOpenLeavesTheTransportAlone) {
  buildModel();
  makePage(6);
  device.ClearLog();
  exportTo(files.filePath(QStringLiteral("missing/stream.bin")));
  ASSERT_EQ(dialogs.prompts.size(), 1u);
  EXPECT_EQ(dialogs.prompts[0].caption, QStringLiteral("Export to USB drive"));
  EXPECT_EQ(dialogs.prompts[0].directory, QString());
  EXPECT_EQ(dialogs.prompts[0].filter, QStringLiteral("Config (*.bin)"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, QStringLiteral("Tips"));
  EXPECT_EQ(messages[0].text, QStringLiteral("File open failed!"));
  EXPECT_EQ(messages[0].icon, QelMessageBox::Error);
  expectDeviceBound();
  EXPECT_TRUE(device.log().empty());
}

// A file that stops taking bytes part-way: the recorder's code, the old
// file as it was, and the transport back.
TEST_F(ScreenPageExport, AWriteFailureIsReportedAndKeepsTheOldFile) {
  buildModel();
  makePage(6);
  const QString path = files.filePath(QStringLiteral("stream.bin"));
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old stream");
  }
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  const sighandler_t savedHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 64;
  setrlimit(RLIMIT_FSIZE, &small);
  exportTo(path);
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, savedHandler);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, QStringLiteral("Error"));
  EXPECT_EQ(messages[0].text, QStringLiteral("Export failed!\nError: ") +
                                  RyxCoreAPI::errorString(CommandStreamRecorder::kWriteFailed));
  EXPECT_EQ(readAll(path), QByteArray("old stream"));
  EXPECT_EQ(QDir(files.path()).entryList(QDir::Files), QStringList{QStringLiteral("stream.bin")});
  expectDeviceBound();
}

// The stream of sending every display: whole records counted from 0,
// nothing on the wire, and the transport back as it was.
TEST_F(ScreenPageExport, TheStreamHoldsEveryDisplaysFrames) {
  buildModel();
  makePage(6);
  device.ClearLog();
  const QString path = files.filePath(QStringLiteral("stream.bin"));
  exportTo(path);
  EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Export completed!")});
  EXPECT_EQ(messages[0].title, QStringLiteral("Tips"));
  EXPECT_TRUE(device.log().empty());
  expectDeviceBound();

  const QByteArray stream = readAll(path);
  const auto u16 = [&](int at) { return uint8_t(stream[at]) | uint8_t(stream[at + 1]) << 8; };
  int at = 0, records = 0;
  while (at + 6 <= stream.size()) {
    ASSERT_EQ(u16(at), records);
    at += 6 + u16(at + 4);
    ++records;
  }
  EXPECT_EQ(at, stream.size());
  EXPECT_GT(records, 1);

  // Fed into a second controller, the stream writes every card's RAM as
  // a Send does.
  emu::EmulatedController offline;
  offline.AddReceivingCard(0, 0, 0, 0);
  emu::ReceivingCard& second = offline.AddReceivingCard(0, 3, 0, 1);
  for (at = 0; at + 6 <= stream.size(); at += 6 + u16(at + 4))
    offline.Exchange(reinterpret_cast<const uint8_t*>(stream.constData()) + at + 6, u16(at + 4),
                     nullptr, 0, u16(at + 2), 0);
  click("pbSendToRAM");
  const emu::ReceivingCard& sent = *device.FindCard(0, 3, 0);
  EXPECT_EQ(second.ram.size(), sent.ram.size());
  EXPECT_EQ(second.ram.Read(0, second.ram.size()), sent.ram.Read(0, sent.ram.size()));
  EXPECT_NE(second.ram.Read(0, 19), std::vector<uint8_t>(19, 0));
}

// The page as the shell builds it: a device-count source, the
// receiving-card page's records, and a window to open its dialogs over.
class ScreenPageWired : public ScreenPageJobs {
 protected:
  void makeWiredPage(DeviceCountSource devices) {
    page = std::make_unique<ScreenCreatePage>(0, std::move(devices), &receiver);
    page->setParent(&window);
  }

  ReceiverConfigService receiver;
  QMainWindow window;
};

// Each editor asks the source when it is shown; one shown earlier keeps the
// count it read then.
TEST_F(ScreenPageWired, EditorsReadTheDeviceCountWhenShown) {
  buildModel();
  DisplayRef(1).setDisplayType(2);
  int found = 2;
  makeWiredPage([&found] { return found; });
  EXPECT_EQ(page->tab(0)->inerratic()->deviceCount(), 2);
  found = 5;
  tabs()->setCurrentIndex(1);
  EXPECT_EQ(page->tab(1)->irregular()->deviceCount(), 5);
  EXPECT_EQ(page->tab(0)->inerratic()->deviceCount(), 2);
  found = 7;
  tabs()->setCurrentIndex(0);
  EXPECT_EQ(page->tab(0)->inerratic()->deviceCount(), 7);
}

// Without a source the editors keep the count the page last handed on.
TEST_F(ScreenPageWired, WithoutASourceEditorsKeepTheLastCount) {
  buildModel();
  makePage();
  page->onDevicesChanged(3);
  tabs()->setCurrentIndex(1);
  tabs()->setCurrentIndex(0);
  EXPECT_EQ(page->tab(0)->inerratic()->deviceCount(), 3);
  EXPECT_EQ(page->tab(1)->inerratic()->deviceCount(), 3);
}

// The dialog opens over the page's window, on the current tab's display,
// with the records the page was given.
TEST_F(ScreenPageWired, BrightnessOpensOnTheCurrentDisplay) {
  buildModel();
  ASSERT_EQ(DisplayRef(0).setDisplayBrightness(20, 50, 6500), 0);
  ASSERT_EQ(DisplayRef(1).setDisplayBrightness(37, 50, 6500), 0);
  makeWiredPage({});
  tabs()->setCurrentIndex(1);
  receiver.dispParam()->uBright = 5;
  int opened = 0;
  dialogs.onExec([&](QDialog& dialog) {
    ++opened;
    EXPECT_NE(qobject_cast<LightnessSettingDialog*>(&dialog), nullptr);
    EXPECT_EQ(dialog.parentWidget(), &window);
    auto* value = dialog.findChild<QSpinBox*>(QStringLiteral("lightnessValue"));
    EXPECT_EQ(value->value(), 37);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    value->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(value->hasFocus());
    value->setValue(55);
    return int(QDialog::Rejected);
  });
  click("pbScreenLightness");
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(receiver.dispParam()->uBright, 55);
  int brightness = 0, contrast = 0, kelvin = 0;
  DisplayRef(1).getDisplayBrightness(&brightness, &contrast, &kelvin);
  EXPECT_EQ(brightness, 55);
  DisplayRef(0).getDisplayBrightness(&brightness, &contrast, &kelvin);
  EXPECT_EQ(brightness, 20);
}

}  // namespace
