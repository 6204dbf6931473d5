// The sending-card page offscreen, driven by its object names, with its work
// object on its own thread and the emulated controller behind the real core
// library. Message boxes are answered by the box's hook, the file prompt by
// the dialog seam.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest/QTest>

#include "app/device/ConnectionRules.h"
#include "app/jobs/DeviceGate.h"
#include "app/jobs/ProcessStateDlg.h"
#include "app/settings/Edition.h"
#include "app/widgets/QelMessageBox.h"
#include "pages/sender/SenderConfigPage.h"
#include "shell/MainWindow.h"
#include "tests/app/EmulatedWrapperTest.h"
#include "tests/app/FakeProgramClock.h"
#include "tests/app/FakeRevCardOps.h"
#include "tests/app/FocusLook.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/WidgetTestHelpers.h"
#include "tests/support/emulator/EmulatedSendingCard.h"
#include "tests/support/emulator/EmulatedSendingCardsII.h"
#include "tests/support/emulator/EmulatorCommands.h"

namespace {

// One message box as the answer hook saw it. The icon is kept as a plain number: the expectations
// below pair 1 with "Tips", 2 with "Question", 4 with "Error", and 3 with the warning of a
// cancelled job.
struct Message {
  QString title;
  QString text;
  int icon;
  bool operator==(const Message& o) const {
    return title == o.title && text == o.text && icon == o.icon;
  }
};

// Lets gtest print a failed comparison of message lists as readable text. It has to stay in the
// same namespace as Message, or gtest's lookup does not find it.
std::ostream& operator<<(std::ostream& out, const Message& m) {
  return out << m.title.toStdString() << ": " << m.text.toStdString() << " (" << m.icon << ")";
}

// Taken from the running screen so that the expectation holds on any machine. The label has blanks
// around the asterisk, unlike the entries of the resolution list such as "1920*1080".
QString hostResolution() {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  return QStringLiteral("%1 * %2").arg(screen.width()).arg(screen.height());
}

// Drives one page against the emulated device. The hook collects every box in messages and nothing
// empties that list between steps, so a test that compares it exactly clears it first.
class SenderPageTest : public EmulatedWrapperTest {
 protected:
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    // Set before the page is built, so that there is no moment when the page could raise a box
    // that waits for a real click.
    QelMessageBox::setAnswerHook(
        [this](QWidget*, const QString& title, const QString& text, int buttons, int icon) {
          messages.push_back({title, text, icon});
          // A box with Yes and No gets the answer the test has chosen; any other box is confirmed
          // with OK.
          return buttons == QelMessageBox::YesNo ? questionAnswer : int(QelMessageBox::ResultOk);
        });
    page = std::make_unique<SenderConfigPage>();
  }
  void TearDown() override {
    // The page goes first, while the hook and the emulated device still stand, because its
    // destruction lets a running job finish. The hook captures this fixture and so must be cleared
    // before the fixture dies. A test that has already reset the page is fine here, since
    // resetting an empty unique_ptr does nothing.
    page.reset();
    QelMessageBox::setAnswerHook({});
    EmulatedWrapperTest::TearDown();
  }

  // Looks the widget up by object name on each call. It dereferences page, so it must not be used
  // once a test has reset the page.
  template <typename W = QWidget>
  W* child(const char* name) {
    return namedChild<W>(*page, name);
  }
  QString text(const char* name) { return child<QLabel>(name)->text(); }

  // Clicks the button and waits until the page takes requests again; the
  // bound only keeps a broken job from hanging the test.
  void clickAndWait(const char* name) {
    QPushButton* button = child<QPushButton>(name);
    button->click();
    // Whichever button was clicked, pbGetSender being enabled is taken as the sign that the page
    // is idle. That works because a started job disables the buttons before click() returns;
    // otherwise the wait would end at once. qWaitFor keeps the event loop running, which the
    // reports from the work thread need to arrive.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return child<QPushButton>("pbGetSender")->isEnabled(); }, 120000));
  }

  // Two sending cards of different port counts, with the first one's
  // information and its output resolution set.
  emu::EmulatedSendingCard& twoSendingCards() {
    emu::EmulatedSendingCard& first = emu::AddEmulatedSendingCard(device, 0, 16);  // 2 ports
    emu::AddEmulatedSendingCard(device, 1, 2);                                     // 4 ports
    // Each version byte is shown as high nibble, dot, low nibble: 0x23 becomes "v 2.3" and 0x41
    // becomes "v 4.1".
    first.SetVersions(0x23, 0x41);
    // Four little-endian 16-bit values. FE FF is -2 and 34 12 is 0x1234 = 4660, the location "-2 ,
    // 4660"; 00 02 is 512 and 00 01 is 256, the loading size "512 * 256". The location is signed,
    // the reason for choosing a negative one.
    const uint8_t conf[] = {0xFE, 0xFF, 0x34, 0x12, 0x00, 0x02, 0x00, 0x01};
    first.fpgaRam.Write(0, conf, sizeof conf);
    return first;
  }

  // The card reports this output resolution; the log starts empty.
  void cardReports(int width, int height, int rate) {
    // A failed ASSERT leaves this helper but not the test that called it, so the test goes on and
    // later failures may follow from this one.
    ASSERT_GE(api.scanLedSystem(), 1);
    ASSERT_EQ(api.transSetCardResolution(0, width, height, rate), 0);
    int w = 0, h = 0, r = 0;
    ASSERT_EQ(api.transGetCardResolution(0, &w, &h, &r), 0);
    ASSERT_EQ(std::make_tuple(w, h, r), std::make_tuple(width, height, rate));
    // Drops the frames sent by this preparation, so that a later timingFrames() counts what the
    // page itself caused.
    device.ClearLog();
  }
  // Reads the resolution back from the card through the library, not from the widgets, so it
  // proves what was really written. If the read fails, the failure is recorded and the values come
  // back as they stand.
  std::tuple<int, int, int> cardResolution() {
    int w = 0, h = 0, r = 0;
    EXPECT_EQ(api.transGetCardResolution(0, &w, &h, &r), 0);
    return {w, h, r};
  }
  // Counts the timing frames logged since the last ClearLog(). Zero is the tests' proof that the
  // page changed its widgets without writing a resolution.
  size_t timingFrames() const { return device.FramesWithCommand(emu::kTimingBlock).size(); }

  // Qt gives a widget the focus only in a shown, active window, hence the first two steps. The
  // page takes a change of the fixed list for the user's pick when the list has focus, so tests of
  // such a pick depend on this.
  void focus(QWidget* widget) {
    page->show();
    QApplication::setActiveWindow(page.get());
    widget->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(widget->hasFocus());
  }

  std::vector<Message> messages;
  // Yes by default, so upgrades go ahead unless a test says otherwise.
  int questionAnswer = QelMessageBox::ResultYes;
  std::unique_ptr<SenderConfigPage> page;
};

// The state before any scan: placeholders in the card labels, the host's resolution already filled
// in, and the controls for a custom resolution disabled until Customize is ticked.
TEST_F(SenderPageTest, FormAsBuilt) {
  EXPECT_EQ(page->size(), QSize(1165, 630));
  EXPECT_EQ(page->windowTitle(), "SenderConfigPage");
  const std::pair<const char*, const char*> labels[] = {
      {"sendersInfoLabel", "Sending Card Infos"},
      {"labelSenderType", "Device Type \uFF1A"},
      {"txtSenderType", "??"},
      {"labelFPGAType", "FPGA Version \uFF1A"},
      {"txtFPGAType", "??"},
      {"labelMCUType", "MCU Version \uFF1A"},
      {"txtMCUType", "??"},
      {"labelDeviceLocation", "Location \uFF1A"},
      {"txtDeviceLocation", "0 , 0"},
      {"labelDeviceLoading", "Loading Size \uFF1A"},
      {"txtDeviceLoading", "0 * 0"},
      {"sendersInfoLabel_2", "Device Resolution"},
      {"labelFixedResolution", "Resolution \uFF1A"},
      {"labelHostResolution", "GPU Resolution \uFF1A"},
      {"labelResolutionFlag", "*"},
      {"labelFrameRate", "Refresh Rate \uFF1A"},
      {"receiversInfoLabel", "Receiving Card Infos"},
  };
  // The labels hold a full-width colon, so the expected text must be decoded as UTF-8. The name is
  // added to the failure text because the loop would not show which label differed.
  for (const auto& [name, expected] : labels)
    EXPECT_EQ(text(name), QString::fromUtf8(expected)) << name;
  EXPECT_EQ(text("txtHostResolution"), hostResolution());

  struct Button {
    const char* name;
    const char* text;
    QSize size;
    bool enabled;
  };
  // An empty size is an invalid QSize (-1, -1), which the loop below takes as "do not check the
  // size".
  const Button buttons[] = {
      {"pbGetSender", "Refresh", {85, 26}, true},
      {"pbGetReceivers", "Refresh", {85, 26}, true},
      {"pbSetAsFixedResolution", "Set", {70, 26}, false},
      {"pbUpdateFlash", "Upgrade FPGA", {}, true},
      {"pbUpgradeMcu", "Upgrade MCU", {}, true},
  };
  for (const Button& b : buttons) {
    QPushButton* button = child<QPushButton>(b.name);
    EXPECT_EQ(button->text(), b.text) << b.name;
    EXPECT_EQ(button->isEnabled(), b.enabled) << b.name;
    if (b.size.isValid()) {
      EXPECT_EQ(button->size(), b.size) << b.name;
    }
  }

  QComboBox* fixed = child<QComboBox>("cbbFixedResolution");
  QStringList entries;
  for (int i = 0; i < fixed->count(); ++i) entries << fixed->itemText(i);
  // The order counts as well as the contents: other tests select by index and rely on entry 0
  // being 1920*1200.
  EXPECT_EQ(entries,
            QStringList({"1920*1200", "1920*1080", "1680*1050", "1600*900", "1440*900", "1366*768",
                         "1280*1024", "1280*800", "1280*768", "1280*720", "1024*768", "800*600"}));
  EXPECT_EQ(fixed->currentText(), "1920*1080");
  EXPECT_TRUE(fixed->isEnabled());
  QComboBox* rates = child<QComboBox>("cbbFrameRate");
  entries.clear();
  for (int i = 0; i < rates->count(); ++i) entries << rates->itemText(i);
  EXPECT_EQ(entries, QStringList({"50", "60", "72", "75", "85", "100", "120"}));
  EXPECT_EQ(rates->currentText(), "60");
  EXPECT_FALSE(rates->isEnabled());
  QCheckBox* custom = child<QCheckBox>("cbCustomResolution");
  EXPECT_EQ(custom->text(), "Customize");
  EXPECT_FALSE(custom->isChecked());
  for (const char* name : {"sbCustomResolution_X", "sbCustomResolution_Y"}) {
    QSpinBox* spin = child<QSpinBox>(name);
    EXPECT_EQ(std::make_pair(spin->minimum(), spin->maximum()), std::make_pair(256, 4096)) << name;
    EXPECT_FALSE(spin->isEnabled()) << name;
  }

  QTableWidget* table = child<QTableWidget>("tb_ReceiversInfoList");
  // Asserted, because the loop below dereferences the header item of each of the five columns.
  ASSERT_EQ(table->columnCount(), 5);
  const std::pair<const char*, int> columns[] = {
      {"Num", 40}, {"Device Type", 240}, {"Version", 80}, {"Sending", 120}, {"Port", 100}};
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(table->horizontalHeaderItem(c)->text(), columns[c].first);
    EXPECT_EQ(table->columnWidth(c), columns[c].second);
  }
  EXPECT_TRUE(table->verticalHeader()->isHidden());
  EXPECT_EQ(table->horizontalHeader()->height(), 30);
  EXPECT_EQ(table->horizontalHeader()->defaultAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

TEST_F(SenderPageTest, SendingCardScanShowsTheFirstCardAndTellsTheMainWindow) {
  twoSendingCards();
  cardReports(1366, 768, 60);
  QSignalSpy changed(page.get(), &SenderConfigPage::deviceChanged);
  clickAndWait("pbGetSender");
  EXPECT_EQ(text("txtSenderType"), "P4-N19");
  EXPECT_EQ(text("txtFPGAType"), "v 2.3");
  EXPECT_EQ(text("txtMCUType"), "v 4.1");
  EXPECT_EQ(text("txtDeviceLocation"), "-2 , 4660");
  EXPECT_EQ(text("txtDeviceLoading"), "512 * 256");
  EXPECT_EQ(messages, std::vector<Message>({{"Tips", "Found 2 sending card in total!", 1}}));
  // The signal must come exactly once, carrying the number of cards found, not the index of the
  // card shown.
  ASSERT_EQ(changed.size(), 1);
  EXPECT_EQ(changed.front().front().toInt(), 2);
  EXPECT_EQ(timingFrames(), 0u);
}

TEST_F(SenderPageTest, ScanResultSelectsTheResolutionWithoutWritingIt) {
  struct Case {
    int width, height, rate;
    bool customBefore;
    const char* rateBefore;
    const char* fixed;  // the entry selected; null: Customize ticked
    const char* rateAfter;
  };
  // When the reported size is in the list, its entry is selected and the rate box stays as it was:
  // 1366*768 at 60 leaves "75". Otherwise Customize is ticked and the rate is taken over if the
  // box offers it: 100 is selected, while 59 is not an entry and leaves "75".
  const Case cases[] = {
      {1366, 768, 60, false, "75", "1366*768", "75"},
      {1920, 1080, 50, true, "60", "1920*1080", "60"},
      {1600, 1200, 59, false, "75", nullptr, "75"},
      {1600, 1200, 100, false, "60", nullptr, "100"},
  };
  emu::AddEmulatedSendingCard(device, 0, 16);
  for (const Case& c : cases) {
    // Tells the rows apart even where the size repeats: 1600059 and 1600100.
    SCOPED_TRACE(c.width * 1000 + c.rate);
    QCheckBox* custom = child<QCheckBox>("cbCustomResolution");
    // The third row leaves Customize ticked, so this unticks it for the fourth, and unticking
    // writes the fixed entry to the card. The starting state must therefore be set before
    // cardReports(), which sets the card's resolution anew and empties the log.
    custom->setChecked(c.customBefore);
    child<QComboBox>("cbbFrameRate")->setCurrentText(QLatin1String(c.rateBefore));
    // Entry 0, 1920*1200, matches none of the rows, so a right selection afterwards can come only
    // from the scan.
    child<QComboBox>("cbbFixedResolution")->setCurrentIndex(0);
    cardReports(c.width, c.height, c.rate);
    messages.clear();
    clickAndWait("pbGetSender");
    EXPECT_EQ(custom->isChecked(), c.fixed == nullptr);
    if (c.fixed) {
      EXPECT_EQ(child<QComboBox>("cbbFixedResolution")->currentText(), c.fixed);
    } else {
      EXPECT_EQ(child<QSpinBox>("sbCustomResolution_X")->value(), c.width);
      EXPECT_EQ(child<QSpinBox>("sbCustomResolution_Y")->value(), c.height);
    }
    EXPECT_EQ(child<QComboBox>("cbbFrameRate")->currentText(), c.rateAfter);
    // The fixed list and the Set button are enabled in turn: the list without Customize, the
    // button with it.
    EXPECT_EQ(child<QComboBox>("cbbFixedResolution")->isEnabled(), c.fixed != nullptr);
    EXPECT_EQ(child<QPushButton>("pbSetAsFixedResolution")->isEnabled(), c.fixed == nullptr);
    EXPECT_EQ(timingFrames(), 0u);
    EXPECT_EQ(cardResolution(), std::make_tuple(c.width, c.height, c.rate));
  }
}

TEST_F(SenderPageTest, UnknownCardChangesOnlyItsTypeLabel) {
  // Found by the scan's second probe, silent to the product query that
  // names it: the wrapper calls it "unknown".
  emu::EmulatedSendingCard& card = emu::AddEmulatedSendingCard(device, 0, 16);
  card.answersOnFpga = false;
  card.answersOnSoc = true;
  card.SetVersions(0x23, 0x41);
  clickAndWait("pbGetSender");
  EXPECT_EQ(messages, std::vector<Message>({{"Tips", "Found 1 sending card in total!", 1}}));
  EXPECT_EQ(text("txtSenderType"), "unknown");
  EXPECT_EQ(text("txtFPGAType"), "??");
  EXPECT_EQ(text("txtMCUType"), "??");
  EXPECT_EQ(text("txtDeviceLocation"), "0 , 0");
  EXPECT_EQ(text("txtDeviceLoading"), "0 * 0");
}

TEST_F(SenderPageTest, NoSendingCardResetsAndSetFailsWith150) {
  // A value no scan would give, so that finding the placeholder again proves a reset.
  child<QLabel>("txtSenderType")->setText("stale");
  QSignalSpy changed(page.get(), &SenderConfigPage::deviceChanged);
  clickAndWait("pbGetSender");
  EXPECT_EQ(text("txtSenderType"), "??");
  ASSERT_EQ(changed.size(), 1);
  EXPECT_EQ(changed.front().front().toInt(), 0);
  // Ticking enables the Set button; click() on a disabled button does nothing, and no error would
  // appear.
  child<QCheckBox>("cbCustomResolution")->setChecked(true);
  messages.clear();
  child<QPushButton>("pbSetAsFixedResolution")->click();
  EXPECT_EQ(
      messages,
      std::vector<Message>(
          {{"Error", "Parameters sent failed!\nError : " + RyxCoreAPI::errorString(150), 4}}));
  // The expected box above is built with errorString() itself and would match whatever that
  // returned. This pins down that the text really ends with the code.
  EXPECT_TRUE(RyxCoreAPI::errorString(150).endsWith("(150)."));
}

TEST_F(SenderPageTest, SetSendsTheCustomResolutionAndRate) {
  emu::AddEmulatedSendingCard(device, 0, 16);
  cardReports(1920, 1080, 60);
  child<QCheckBox>("cbCustomResolution")->setChecked(true);
  EXPECT_EQ(timingFrames(), 0u);  // ticking only enables the custom values
  child<QSpinBox>("sbCustomResolution_X")->setValue(1600);
  child<QSpinBox>("sbCustomResolution_Y")->setValue(1200);
  child<QComboBox>("cbbFrameRate")->setCurrentText("75");
  // The result is checked right after the click without waiting, so the setting must be done by
  // the time click() returns. Unlike the scans, it may not become a job that reports later.
  child<QPushButton>("pbSetAsFixedResolution")->click();
  EXPECT_EQ(cardResolution(), std::make_tuple(1600, 1200, 75));
  EXPECT_EQ(messages, std::vector<Message>({{"Tips", "Parameters sent successfully!", 1}}));

  // Unticking applies the selected fixed entry at 60 Hz, telling nothing.
  messages.clear();
  child<QComboBox>("cbbFixedResolution")->setCurrentText("1280*720");
  // The rate box still stands at 75 here, so reading back 60 shows that a fixed entry does not use
  // it.
  child<QCheckBox>("cbCustomResolution")->setChecked(false);
  EXPECT_EQ(cardResolution(), std::make_tuple(1280, 720, 60));
  EXPECT_TRUE(messages.empty());
}

TEST_F(SenderPageTest, FixedEntryAppliesOnlyTheUsersPick) {
  emu::AddEmulatedSendingCard(device, 0, 16);
  // Starts at 50 Hz, so that the 60 Hz read back at the end must have been written by the page.
  cardReports(1920, 1080, 50);
  QComboBox* fixed = child<QComboBox>("cbbFixedResolution");
  fixed->setCurrentText("1280*720");  // set by the program: the box has no focus
  EXPECT_EQ(timingFrames(), 0u);
  EXPECT_TRUE(messages.empty());

  focus(fixed);
  fixed->setCurrentText("1366*768");
  EXPECT_EQ(cardResolution(), std::make_tuple(1366, 768, 60));
  EXPECT_EQ(messages, std::vector<Message>({{"Tips", "Parameters sent successfully!", 1}}));
}

TEST_F(SenderPageTest, WheelOverTheUnfocusedListChangesNothing) {
  emu::AddEmulatedSendingCard(device, 0, 16);
  cardReports(1920, 1080, 60);
  page->show();
  QComboBox* fixed = child<QComboBox>("cbbFixedResolution");
  // Puts the focus elsewhere explicitly, since showing the page might otherwise hand it to the
  // list.
  child<QPushButton>("pbGetSender")->setFocus();
  const QPoint at = fixed->rect().center();
  // An angle of -120 is one wheel notch down, which would move an ordinary combo box from
  // 1920*1080 to the next entry, 1680*1050.
  QWheelEvent wheel(at, fixed->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(fixed, &wheel);
  EXPECT_EQ(fixed->currentText(), "1920*1080");
  // The wheel must not give the list focus either, or the next notch would count as the user's
  // pick and be written to the card.
  EXPECT_FALSE(fixed->hasFocus());
  EXPECT_EQ(timingFrames(), 0u);
}

TEST_F(SenderPageTest, ResolutionCallsDoNotWaitForABusyDevice) {
  emu::AddEmulatedSendingCard(device, 0, 16);
  cardReports(1920, 1080, 60);
  child<QCheckBox>("cbCustomResolution")->setChecked(true);
  DeviceGate& gate = DeviceGate::instance();
  // Holds the gate as a running operation would. Both actions below must return at once with a
  // "busy" box; if either waited for the gate, this thread would never reach the release.
  ASSERT_TRUE(gate.tryAcquire());  // another device operation runs
  child<QPushButton>("pbSetAsFixedResolution")->click();
  child<QCheckBox>("cbCustomResolution")->setChecked(false);
  // Released before the ASSERT below, which may leave the test early: the gate is shared by the
  // whole process, and later tests would find it taken.
  gate.release();
  EXPECT_EQ(timingFrames(), 0u);
  ASSERT_EQ(messages.size(), 2u);
  for (const Message& m : messages) {
    EXPECT_EQ(m.title, "Tips");
    EXPECT_TRUE(m.text.contains("busy")) << m;
  }
}

TEST_F(SenderPageTest, ReceivingCardScanListsEveryPort) {
  twoSendingCards();
  std::vector<uint8_t> block(128, 0xFF);
  // The version byte reads as nibbles, 0x13 giving "1.3"; 0xFF would give "15.15", as in the rows
  // of the cards without such a block.
  block[0] = 0x13;
  const char model[] = "RX-900";
  // sizeof includes the closing zero, which ends the name before the 0xFF filling that follows.
  std::copy(model, model + sizeof model, block.begin() + 16);
  device.AddReceivingCard(0, 0, 0).flash.raw().Write(0xA000, block);
  // Card and port count from 0 here but from 1 in the table: card 1, port 2 is listed as sending
  // card 2, port 3. Two cards on the same port get rows of their own.
  device.AddReceivingCard(0, 0, 1);
  device.AddReceivingCard(1, 2, 0);
  device.AddReceivingCard(1, 3, 0);
  clickAndWait("pbGetReceivers");
  QTableWidget* table = child<QTableWidget>("tb_ReceiversInfoList");
  const QStringList rows[] = {
      {"1", "RX-900", "1.3", "1", "1"},
      {"2", "qel7720-L32", "15.15", "1", "1"},
      {"3", "qel7720-L32", "15.15", "2", "3"},
      {"4", "qel7720-L32", "15.15", "2", "4"},
  };
  ASSERT_EQ(table->rowCount(), 4);
  for (int r = 0; r < 4; ++r) {
    QStringList seen;
    for (int c = 0; c < 5; ++c) seen << table->item(r, c)->text();
    EXPECT_EQ(seen, rows[r]);
    EXPECT_EQ(table->rowHeight(r), 30);
  }
  EXPECT_EQ(messages, std::vector<Message>({{"Tips", "Found 4 receiving card in total!", 1}}));
}

TEST_F(SenderPageTest, ReportHandlerTable) {
  auto* dialog = page->findChild<ProcessStateDlg*>();
  ASSERT_NE(dialog, nullptr);
  auto* bar = dialog->findChild<QProgressBar*>("progressBar");
  auto* info = dialog->findChild<QLabel*>("label_info");
  const QString e1106 = RyxCoreAPI::errorString(1106);
  struct Case {
    const char* what;
    bool open;  // the dialog is open before the report
    bool bFinished, bCancel;
    int code;
    const char* text;
    double percent;
    bool openAfter;
    int bar;  // -1: not looked at
    std::vector<Message> shown;
  };
  // A report with an error code closes the dialog even when it is not marked finished, and a
  // closing report without text raises no box, error or not. The bar takes the whole part of the
  // percentage, so 81.92 shows as 81.
  const Case cases[] = {
      {"start opens", false, false, false, 0, "Searching ...", 0, true, 0, {}},
      {"running sets the bar", true, false, false, 0, "Writing ...", 81.92, true, 81, {}},
      {"error with text",
       true,
       false,
       false,
       1106,
       "Upgrading ...",
       50,
       false,
       -1,
       {{"Error", "Upgrading ...\nError : " + e1106, 4}}},
      {"error without text", true, true, false, 3, "", 0, false, -1, {}},
      {"finished with text",
       true,
       true,
       false,
       0,
       "Upgraded successfully!",
       0,
       false,
       -1,
       {{"Tips", "Upgraded successfully!", 1}}},
      {"finished empty", true, true, false, 0, "", 100, false, -1, {}},
      {"cancelled with a warning",
       true,
       true,
       true,
       0,
       "incomplete",
       0,
       false,
       -1,
       {{"Tips", "incomplete", 3}}},
      {"cancelled quietly", true, true, true, 0, "", 0, false, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.open) {
      // A report of a running job opens the dialog, giving the row the same start as a real job
      // under way.
      page->onStateWorkObj(false, false, 0, true, "before", true, 0);
      ASSERT_TRUE(dialog->isVisible());
    }
    messages.clear();
    page->onStateWorkObj(c.bFinished, c.bCancel, c.code, true, QString::fromUtf8(c.text), true,
                         c.percent);
    EXPECT_EQ(dialog->isVisible(), c.openAfter);
    if (c.bar >= 0) {
      EXPECT_EQ(bar->value(), c.bar);
      EXPECT_EQ(info->text(), c.text);
    }
    EXPECT_EQ(messages, c.shown);
    // The first two rows leave the dialog open. Closing it here keeps one row's result from
    // deciding the next one's.
    dialog->close();
  }
}

TEST_F(SenderPageTest, LanguageChangePutsThePlaceholdersBack) {
  twoSendingCards();
  clickAndWait("pbGetSender");
  ASSERT_EQ(text("txtSenderType"), "P4-N19");
  // Spoils texts that the scan does not touch, so that finding them right afterwards proves that
  // the event set them again.
  child<QTableWidget>("tb_ReceiversInfoList")->horizontalHeaderItem(0)->setText("x");
  child<QLabel>("txtHostResolution")->clear();
  QEvent change(QEvent::LanguageChange);
  QApplication::sendEvent(page.get(), &change);
  EXPECT_EQ(text("txtSenderType"), "??");
  EXPECT_EQ(text("txtFPGAType"), "??");
  EXPECT_EQ(text("txtMCUType"), "??");
  EXPECT_EQ(text("txtDeviceLocation"), "0 , 0");
  EXPECT_EQ(text("txtDeviceLoading"), "0 * 0");
  EXPECT_EQ(text("txtHostResolution"), hostResolution());
  EXPECT_EQ(child<QTableWidget>("tb_ReceiversInfoList")->horizontalHeaderItem(0)->text(), "Num");
}

TEST_F(SenderPageTest, ScreenshotAfterBothScans) {
  twoSendingCards();
  cardReports(1600, 1200, 75);
  device.AddReceivingCard(0, 0, 0);
  device.AddReceivingCard(1, 2, 0);
  clickAndWait("pbGetSender");
  clickAndWait("pbGetReceivers");
  page->show();
  const QImage image = page->grab().toImage();
  // Also ensures that one image pixel is one widget unit, which the pixel lookup below relies on.
  ASSERT_EQ(image.size(), QSize(1165, 630));
  const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts");
  QDir().mkpath(folder);
  EXPECT_TRUE(image.save(folder + QStringLiteral("/SenderConfigPage.png")));
  // The information frames are white with the style sheet's border, and
  // the table shows both rows.
  QWidget* frame = child("sendersInfoFrame");
  // A point near the right edge and just under the top border, away from the labels, translated
  // from the frame's coordinates to those of the page's image.
  const QPoint inside = frame->mapTo(page.get(), QPoint(frame->width() - 20, 4));
  EXPECT_EQ(image.pixelColor(inside), QColor(Qt::white));
  EXPECT_EQ(child<QTableWidget>("tb_ReceiversInfoList")->rowCount(), 2);
}

TEST(SenderPageInMainWindow, SendingCardButtonShowsItAndItsCountReachesTheStatusBar) {
  // The clock and the card operations are declared before the window, so they outlive it in each
  // round.
  FakeProgramClock clock;
  ScopedProgramClock useClock(clock);
  FakeRevCardOps ops;
  for (int edition : {0, 1, 9}) {
    SCOPED_TRACE(edition);
    MainWindow window(edition, &ops, false);
    window.findChild<QRadioButton*>("rb_Sender")->setChecked(true);
    auto* page = qobject_cast<SenderConfigPage*>(
        window.findChild<QStackedWidget*>("pageContainer")->currentWidget());
    ASSERT_NE(page, nullptr);
    // Emitted by hand, so the path from the page to the status bar is tested without any device.
    emit page->deviceChanged(3);
    // The count may not arrive within the emit itself; it is delivered when the event loop next
    // runs.
    EXPECT_NE(window.findChild<QLabel*>("statusDeviceNum")->text(), "3");  // queued
    QCoreApplication::processEvents();
    EXPECT_EQ(window.findChild<QLabel*>("statusDeviceNum")->text(), "3");
  }
}

// Adds one card that can be upgraded, a temporary folder for program files and answers to the file
// prompt. The base's TearDown destroys the page before these members go, so a job still running
// keeps its file.
class SenderPageUpgradeTest : public SenderPageTest {
 protected:
  void SetUp() override {
    SenderPageTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    subSender = &emu::AddEmulatedSubSenderCard(device, 0, 16, 1);
    card = &subSender->plain();
    ASSERT_EQ(api.scanLedSystem(), 1);
    // The scan's own frames are dropped, so an empty log at the end of a test means that the page
    // sent nothing at all.
    device.ClearLog();
  }
  // Writes to the same path on every call, replacing the earlier contents. The file is flushed and
  // closed when the function returns, before the page reads it.
  QString program(const QByteArray& contents) {
    const QString path = dir.filePath("new-program.bin");
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(contents);
    return path;
  }
  static QByteArray image(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    // The values run from 0 to 248 and repeat every 249 bytes: 1, 14, 27 and so on. 0xFF never
    // occurs, so data differs from erased flash, and the odd period makes a chunk written at the
    // wrong place show up.
    for (int i = 0; i < size; ++i) bytes[i] = char((i * 13 + 1) % 249);
    return bytes;
  }

  QTemporaryDir dir;
  DialogAnswers answers;
  emu::EmulatedSubSenderCard* subSender = nullptr;
  emu::EmulatedSendingCard* card = nullptr;
};

TEST_F(SenderPageUpgradeTest, NoFileOrNoSendsNothing) {
  const QString path = program(image(5000));
  struct Case {
    const char* button;
    QString file;
    int answer;
    size_t questions;
  };
  // Without a file there must be no question. With one, the question comes once, and closing its
  // box counts as No.
  const Case cases[] = {
      {"pbUpdateFlash", QString(), QelMessageBox::ResultYes, 0},
      {"pbUpdateFlash", path, QelMessageBox::ResultNo, 1},
      {"pbUpgradeMcu", QString(), QelMessageBox::ResultYes, 0},
      {"pbUpgradeMcu", path, QelMessageBox::Closed, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    answers.answerFiles(c.file.isEmpty() ? QStringList() : QStringList{c.file});
    answers.prompts.clear();
    messages.clear();
    questionAnswer = c.answer;
    child<QPushButton>(c.button)->click();
    // Gives a job started by mistake the chance to show itself before the checks.
    QCoreApplication::processEvents();
    ASSERT_EQ(answers.prompts.size(), 1u);
    const DialogSeam::FilePrompt& prompt = answers.prompts.front();
    EXPECT_EQ(prompt.kind, DialogSeam::FilePrompt::Open);
    EXPECT_EQ(prompt.parent, page.get());
    EXPECT_EQ(prompt.caption, "Open program file");
    EXPECT_TRUE(prompt.directory.isEmpty());
    EXPECT_EQ(prompt.filter, "Program file (*.bin)");
    EXPECT_EQ(messages.size(), c.questions);
    EXPECT_TRUE(child<QPushButton>("pbGetSender")->isEnabled());
  }
  EXPECT_TRUE(device.log().empty());
}

TEST_F(SenderPageUpgradeTest, FpgaUpgradeFromTheButton) {
  const QByteArray bytes = image(5000);
  answers.answerFiles({program(bytes)});
  // Not clickAndWait(), because the disabled buttons must be seen while the job runs. No events
  // are handled between the click and those checks, so a fast job cannot enable the buttons in
  // between.
  child<QPushButton>("pbUpdateFlash")->click();
  // No second request can start while the job runs.
  EXPECT_FALSE(child<QPushButton>("pbUpgradeMcu")->isEnabled());
  EXPECT_FALSE(child<QPushButton>("pbGetReceivers")->isEnabled());
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return child<QPushButton>("pbGetSender")->isEnabled(); }, 120000));
  const std::vector<Message> expected = {
      {"Question", "Are you sure you want to upgrade FPGA using the program file new-program.bin ?",
       2},
      {"Tips", "Upgraded successfully!", 1},
  };
  EXPECT_EQ(messages, expected);
  EXPECT_EQ(card->fpgaFlash.Read(0, 5000), std::vector<uint8_t>(bytes.begin(), bytes.end()));
  // The 3192 bytes behind the program, up to 8192, must read as erased, so nothing was written
  // past the end of the file.
  EXPECT_EQ(card->fpgaFlash.Read(5000, 8192 - 5000), std::vector<uint8_t>(8192 - 5000, 0xFF));
  EXPECT_TRUE(card->fpgaFlash.writeProtected());
}

TEST_F(SenderPageUpgradeTest, ClosingThePageLetsARunningUpgradeFinish) {
  const QByteArray bytes = image(0xD0000);  // the whole window of the card
  answers.answerFiles({program(bytes)});
  child<QPushButton>("pbUpdateFlash")->click();
  auto* dialog = page->findChild<ProcessStateDlg*>();
  // Waits until the upgrade is known to be running; 0xD0000 is 851968 bytes, which leaves plenty
  // to write after the dialog appears.
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isVisible(); }, 120000));
  // The flash is compared directly afterwards without a wait, so the page's destructor may not
  // return before the job has written everything and protected the flash again.
  page.reset();
  EXPECT_EQ(card->fpgaFlash.Read(0, 0xD0000), std::vector<uint8_t>(bytes.begin(), bytes.end()));
  EXPECT_TRUE(card->fpgaFlash.writeProtected());
}

TEST_F(SenderPageUpgradeTest, McuUpgradeFromTheButtonAndItsFailure) {
  FakeProgramClock clock;
  ScopedProgramClock useClock(clock);
  const QByteArray bytes = image(1500);
  // One answer for each of the two upgrades in this test; both name the same file.
  answers.answerFiles({program(bytes), program(bytes)});
  clickAndWait("pbUpgradeMcu");
  const std::vector<Message> expected = {
      {"Question", "Are you sure you want to upgrade MCU using the program file new-program.bin ?",
       2},
      {"Tips", "Upgraded successfully!", 1},
  };
  EXPECT_EQ(messages, expected);
  EXPECT_EQ(card->mcuFlash.Read(0, 1500), std::vector<uint8_t>(bytes.begin(), bytes.end()));
  EXPECT_EQ(card->upgradeControl, 2);
  // The fake clock records the pause instead of waiting for it: the upgrade must sleep exactly
  // once, for 200 ms.
  EXPECT_EQ(clock.takeSleeps(), std::vector<int>{200});

  // A chunk that reads back other than written: the mismatch is told once,
  // when the upgrade ends.
  messages.clear();
  subSender->flashReadDiffersOn = 0;
  clickAndWait("pbUpgradeMcu");
  const QString told = "\nError : " + RyxCoreAPI::errorString(1106);
  // The question and a single error. A third box would mean that the mismatch had been told both
  // when it was found and at the end.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], (Message{"Error", "Upgraded failed!" + told, 4}));
}

TEST_F(SenderPageUpgradeTest, AFileTooLargeForTheCardIsToldWithWhatTheCardTakes) {
  const QString path = dir.filePath("new-program.bin");
  {
    QFile huge(path);
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // 100 MiB is 104857600 bytes, well above the 16777216 the message names. The enclosing block
    // closes the file before the page opens it.
    ASSERT_TRUE(huge.resize(qint64(100) << 20));  // sparse: nothing is written
  }
  answers.answerFiles({path});
  clickAndWait("pbUpgradeMcu");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1],
            (Message{"Error",
                     "Upgraded failed!\nThe file is larger than the card takes: at most 16777216 "
                     "bytes.",
                     4}));
  EXPECT_EQ(card->upgradeControl, -1);  // refused before the card was asked anything
}

TEST_F(SenderPageUpgradeTest, WithoutADeviceNeitherUpgradeAsksForAFile) {
  // Takes the connection to the emulated controller away, so the library has no device to talk to.
  api.setConfCallback(nullptr, nullptr, 0);
  for (const char* button : {"pbUpdateFlash", "pbUpgradeMcu"}) {
    SCOPED_TRACE(button);
    messages.clear();
    // A file is offered all the same, so the empty prompt list below shows that the page never
    // asked, not that there was no answer to give.
    answers.answerFiles({program(image(1500))});
    page->findChild<QPushButton*>(QLatin1String(button))->click();
    EXPECT_EQ(
        messages,
        std::vector<Message>(
            {{"Error", "No device is connected. " + connrules::whereToAddADevice(kBuildEditionCode),
              4}}));
    EXPECT_TRUE(answers.prompts.empty());
    EXPECT_TRUE(page->findChild<QPushButton*>(QLatin1String(button))->isEnabled());
  }
  EXPECT_TRUE(device.log().empty());
}

// The page's sheet styles its buttons' and the card list's borders, which
// takes the native focus frame with them; the list, once it holds cards,
// kept Tab to itself.
TEST_F(SenderPageTest, EveryWidgetTabReachesShowsItsFocus) {
  twoSendingCards();
  device.AddReceivingCard(0, 0, 0);
  device.AddReceivingCard(1, 2, 0);
  // The list must hold rows before the Tab walk, since an empty one would not show whether it
  // passes Tab on.
  clickAndWait("pbGetReceivers");
  ASSERT_EQ(child<QTableWidget>("tb_ReceiversInfoList")->rowCount(), 2);
  expectEveryTabStopShowsItsFocus(*page, 100);
}

}  // namespace
