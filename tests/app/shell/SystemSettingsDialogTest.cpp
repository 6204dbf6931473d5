// The settings dialog: what a confirmation stores and reports, in which
// order the connection fields decide a change, and refused values that keep
// the dialog open and store nothing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <cstring>
#include <string>
#include <vector>

#include "app/settings/AppSettings.h"
#include "app/settings/CommonService.h"
#include "app/widgets/QelMessageBox.h"
#include "shell/SystemSettingsDialog.h"
#include "tests/app/FocusLook.h"
#include "tests/app/SettingsFileOnDisk.h"
#include "tests/support/WidgetTestHelpers.h"

namespace {

// Opens the dialog on settings of its own and replaces its effects with recorders, so a test reads
// what a confirmation did from settings, workModes, registered and messages. Message boxes are
// answered by a hook and never wait for a user.
class SystemSettingsDialogTest : public ::testing::Test {
 protected:
  SystemSettingsDialogTest() {
    // OK writes the settings file into the app-data folder, which the start
    // makes before any dialog can open.
    QDir().mkpath(CommonService::appDataPath());
    // The stored serial port is a path that matches the second entry of ports, so confirming an
    // untouched dialog does not count as a change of port.
    AppSettingsData data = settings.data();
    data.WorkMode = 1;
    data.Connection.Type = 1;
    data.Connection.IP = QStringLiteral("127.0.0.1");
    data.Connection.Port = 6000;
    data.Connection.SerialPort = QStringLiteral("/dev/ttyUSB1");
    data.Connection.BaudRate = 115200;
    settings.setData(data);
    // The hook belongs to QelMessageBox, not to this object, and holds this. The destructor has to
    // take it out, or a later message box would write into a fixture that is gone.
    QelMessageBox::setAnswerHook([this](QWidget*, const QString&, const QString& text, int, int) {
      messages << text;
      return int(QelMessageBox::ResultOk);
    });
  }
  ~SystemSettingsDialogTest() override { QelMessageBox::setAnswerHook({}); }

  // The effects hold this, so a dialog must not outlive the fixture; as locals of the test body
  // the dialogs end first.
  std::unique_ptr<SystemSettingsDialog> open(int edition = 0) {
    SystemSettingsDialog::Effects effects;
    effects.setWorkMode = [this](int mode) { workModes.push_back(mode); };
    effects.selectConfCallback = [this](const AppSettingsData& data) {
      registered.push_back(data);
    };
    // Hands out the list as it is at the time of the call, so a test that wants other ports
    // assigns them before it opens the dialog.
    effects.serialPorts = [this] { return ports; };
    return std::make_unique<SystemSettingsDialog>(nullptr, edition, settings, effects);
  }
  // Finds widgets by object name: renaming one in the dialog breaks the tests that use it.
  template <typename W>
  static W* field(SystemSettingsDialog& dialog, const char* name) {
    return namedChild<W>(dialog, name);
  }

  AppSettings settings{0, QString()};
  // Each entry is name, description and path. The dialog shows the first two, as in "ttyUSB0
  // (FT232R USB UART)", and stores the name when another port is chosen.
  SerialPortList ports{{"ttyUSB0", "FT232R USB UART", "/dev/ttyUSB0"},
                       {"ttyUSB1", "CP2102 USB to UART Bridge", "/dev/ttyUSB1"}};
  std::vector<int> workModes;
  std::vector<AppSettingsData> registered;
  QStringList messages;
};

// The time-out is stored but is no reason to reconnect: going to 900 registers no callback and the
// signal carries false. The work mode is sent all the same.
TEST_F(SystemSettingsDialogTest, ConfirmingWithoutChangeResendsTheWorkModeOnly) {
  auto dialog = open();
  QSignalSpy changed(dialog.get(), &SystemSettingsDialog::commTypeChanged);
  field<QSpinBox>(*dialog, "sb_CommTimeout")->setValue(900);
  dialog->onConfirmButtonClicked();
  EXPECT_EQ(workModes, (std::vector<int>{1}));
  EXPECT_TRUE(registered.empty());
  ASSERT_EQ(changed.count(), 1);
  EXPECT_FALSE(changed.at(0).at(0).toBool());
  EXPECT_EQ(settings.data().Connection.Timeout, 900);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

// One field is edited per case, and the new value must show up both in the settings and in the
// data handed to selectConfCallback. The serial port counts even though the stored type is
// network.
TEST_F(SystemSettingsDialogTest, EachConnectionFieldCountsAsAChange) {
  struct Case {
    const char* what;
    std::function<void(SystemSettingsDialog&)> edit;
    std::function<bool(const ConnectionSettings&)> stored;
  };
  const std::vector<Case> cases{
      {"type",
       [](SystemSettingsDialog& d) { field<QRadioButton>(d, "rbCommUsb")->setChecked(true); },
       [](const ConnectionSettings& c) { return c.Type == 0; }},
      {"port", [](SystemSettingsDialog& d) { field<QLineEdit>(d, "edit_Port")->setText("6001"); },
       [](const ConnectionSettings& c) { return c.Port == 6001; }},
      {"ip with leading zeros",
       [](SystemSettingsDialog& d) { field<QLineEdit>(d, "edit_IP")->setText("010.000.000.005"); },
       [](const ConnectionSettings& c) { return c.IP == QStringLiteral("10.0.0.5"); }},
      {"serial port",
       [](SystemSettingsDialog& d) { field<QComboBox>(d, "cbSerialList")->setCurrentIndex(0); },
       [](const ConnectionSettings& c) { return c.SerialPort == QStringLiteral("ttyUSB0"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The recorder is shared by all cases; without this the size check below would fail from the
    // second case on.
    registered.clear();
    const AppSettingsData before = settings.data();
    auto dialog = open();
    QSignalSpy changed(dialog.get(), &SystemSettingsDialog::commTypeChanged);
    c.edit(*dialog);
    dialog->onConfirmButtonClicked();
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_TRUE(c.stored(settings.data().Connection));
    EXPECT_TRUE(c.stored(registered[0].Connection));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).at(0).toBool());
    // Puts the fixture's values back, so the next case again differs from the stored settings in
    // its own field alone.
    settings.setData(before);
  }
  EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

// With no saved port the list stands on its first entry, and confirming stores that one. This
// counts as a change although nothing was edited.
TEST_F(SystemSettingsDialogTest, AbsentSavedSerialPortIsReplacedByTheFirstListed) {
  AppSettingsData data = settings.data();
  data.Connection.SerialPort.clear();
  settings.setData(data);
  auto dialog = open();
  dialog->onConfirmButtonClicked();
  ASSERT_EQ(registered.size(), 1u);
  EXPECT_EQ(settings.data().Connection.SerialPort, QStringLiteral("ttyUSB0"));
}

// A stored port is matched as a whole against name or path, and without a match the first listed
// port is selected.
TEST_F(SystemSettingsDialogTest, PortsAreListedByNameAndAStoredNameOrPathFindsTheSamePort) {
  const SerialPortList first{{"ttyS0", "", "/dev/ttyS0"},
                             {"ttyUSB0", "FT232R USB UART", "/dev/ttyUSB0"}};
  // Another machine, or the same after a replug: other ports, another order.
  const SerialPortList second{{"ttyACM0", "Pico", "/dev/ttyACM0"},
                              {"ttyUSB3", "CP2102", "/dev/ttyUSB3"},
                              {"ttyUSB0", "CH340", "/dev/ttyUSB0"}};
  const struct {
    const SerialPortList* list;
    const char* stored;
    const char* shown;  // the selected item; the first port when nothing matches
    const char* kept;   // what OK leaves stored
  } cases[] = {
      {&first, "ttyUSB0", "ttyUSB0 (FT232R USB UART)", "ttyUSB0"},
      {&first, "/dev/ttyUSB0", "ttyUSB0 (FT232R USB UART)", "/dev/ttyUSB0"},
      {&first, "ttyS0", "ttyS0", "ttyS0"},
      {&second, "ttyUSB0", "ttyUSB0 (CH340)", "ttyUSB0"},
      {&second, "/dev/ttyUSB0", "ttyUSB0 (CH340)", "/dev/ttyUSB0"},
      {&second, "/dev/ttyUSB3", "ttyUSB3 (CP2102)", "/dev/ttyUSB3"},
      {&second, "ttyS0", "ttyACM0 (Pico)", "ttyACM0"},
      {&second, "USB0", "ttyACM0 (Pico)", "ttyACM0"},  // a part of a name is no match
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // Has to come before open(), since the dialog fills its list from these ports.
    ports = *c.list;
    AppSettingsData data = settings.data();
    data.Connection.Type = 2;
    data.Connection.SerialPort = QLatin1String(c.stored);
    settings.setData(data);
    registered.clear();
    auto dialog = open();
    auto* list = field<QComboBox>(*dialog, "cbSerialList");
    ASSERT_EQ(list->count(), c.list->size());
    EXPECT_EQ(list->currentText(), QLatin1String(c.shown));
    dialog->onConfirmButtonClicked();
    // A match keeps the stored spelling: "/dev/ttyUSB0" stays a path and registers nothing. No
    // match takes the first port's name: "ttyS0" against the second list becomes "ttyACM0" and
    // registers once.
    EXPECT_EQ(settings.data().Connection.SerialPort, QLatin1String(c.kept));
    // Only another port than the stored one is a change that reconnects.
    EXPECT_EQ(registered.size(), std::strcmp(c.stored, c.kept) == 0 ? 0u : 1u);
  }
  // Choosing the other port stores its name, not the text shown.
  ports = second;
  // The last row left "ttyACM0" stored, which is index 0 of this list, so index 1 is a real change
  // of port.
  auto dialog = open();
  field<QComboBox>(*dialog, "cbSerialList")->setCurrentIndex(1);
  dialog->onConfirmButtonClicked();
  EXPECT_EQ(settings.data().Connection.SerialPort, QStringLiteral("ttyUSB3"));
}

// A refusal gives one message, sends no signal, registers nothing and leaves the dialog
// unaccepted.
TEST_F(SystemSettingsDialogTest, UnusableValuesAreRefusedAndNothingIsStored) {
  struct Case {
    const char* type;
    const char* field;
    const char* text;
  };
  const Case cases[] = {
      {"rbCommSerial", "edit_baudrate", "fast"},  {"rbCommSerial", "edit_baudrate", "0"},
      {"rbCommEnternet", "edit_Port", "0"},       {"rbCommEnternet", "edit_Port", "70000"},
      {"rbCommEnternet", "edit_IP", "300.1.1.1"}, {"rbCommEnternet", "edit_IP", "host"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + "=" + c.text);
    messages.clear();
    const AppSettingsData before = settings.data();
    auto dialog = open();
    QSignalSpy changed(dialog.get(), &SystemSettingsDialog::commTypeChanged);
    // Selects the connection that the bad field belongs to, so that its value matters for this
    // confirmation.
    field<QRadioButton>(*dialog, c.type)->setChecked(true);
    // A usable edit next to the bad one: the stored connection must still equal the copy taken
    // before, so checking has to be finished before anything is stored.
    field<QSpinBox>(*dialog, "sb_CommTimeout")->setValue(2000);
    field<QLineEdit>(*dialog, c.field)->setText(QLatin1String(c.text));
    dialog->onConfirmButtonClicked();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(settings.data().Connection, before.Connection);
    EXPECT_TRUE(registered.empty());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
  }
}

// Cancel must leave no file even though the language was changed in that dialog, while OK writes
// one before the program quits.
TEST_F(SystemSettingsDialogTest, OkWritesTheSettingsFileAtOnceAndCancelDoesNot) {
  SettingsFileOnDisk file;
  {
    auto dialog = open();
    field<QSpinBox>(*dialog, "sb_CommTimeout")->setValue(900);
    field<QComboBox>(*dialog, "cbbLangTypeNames")->setCurrentIndex(1);
    dialog->onCancelButtonClicked();
  }
  EXPECT_FALSE(file.exists());

  auto dialog = open();
  field<QSpinBox>(*dialog, "sb_CommTimeout")->setValue(900);
  // The index is the work mode itself: entry 3 is read back from the file as WorkMode 3.
  field<QComboBox>(*dialog, "cbbConnectType")->setCurrentIndex(3);
  field<QRadioButton>(*dialog, "rbCommSerial")->setChecked(true);
  field<QComboBox>(*dialog, "cbSerialList")->setCurrentIndex(0);
  dialog->onConfirmButtonClicked();
  ASSERT_TRUE(file.exists());
  const AppSettingsData onDisk = file.read();
  EXPECT_EQ(onDisk.Connection.Timeout, 900);
  EXPECT_EQ(onDisk.WorkMode, 3);
  EXPECT_EQ(onDisk.Connection.Type, 2);
  EXPECT_EQ(onDisk.Connection.SerialPort, QStringLiteral("ttyUSB0"));
  // The second dialog never touches the language. The 1 was set in the cancelled dialog, stayed in
  // the settings and reaches the file with this OK.
  EXPECT_EQ(onDisk.langType, 1);
  EXPECT_TRUE(messages.isEmpty());
}

// A failed write is not treated like a refused value: one message names the file, but the new
// time-out stays in the settings and the dialog still closes as accepted.
TEST_F(SystemSettingsDialogTest, AFileThatCannotBeWrittenIsToldAndTheSettingsStayInUse) {
  SettingsFileOnDisk file;
  file.block();
  auto dialog = open();
  field<QSpinBox>(*dialog, "sb_CommTimeout")->setValue(1200);
  dialog->onConfirmButtonClicked();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(file.path())) << messages[0].toStdString();
  EXPECT_EQ(settings.data().Connection.Timeout, 1200);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

// The language does not wait for OK, and Cancel does not take it back. Cancel also sends no work
// mode, unlike a confirmation without changes.
TEST_F(SystemSettingsDialogTest, LanguageAppliesAtOnceAndStaysAfterCancel) {
  auto dialog = open();
  field<QComboBox>(*dialog, "cbbLangTypeNames")->setCurrentIndex(1);
  dialog->onCancelButtonClicked();
  EXPECT_EQ(settings.data().langType, 1);
  EXPECT_TRUE(workModes.empty());
}

// NONE is the address that parseStartArguments stores for edition 2 without an argument. It would
// be no valid address to type, yet confirming must neither refuse nor overwrite it while the field
// is left empty.
TEST_F(SystemSettingsDialogTest, EditionTwoHidesModeAndConnectionAndKeepsItsStartAddress) {
  AppSettingsData data = settings.data();
  data.Connection.IP = QStringLiteral("NONE");
  settings.setData(data);
  auto dialog = open(2);
  EXPECT_TRUE(dialog->findChild<QWidget*>("itemRow_1")->isHidden());
  EXPECT_TRUE(dialog->findChild<QWidget*>("itemRow_3")->isHidden());
  // The stored word is no address to show: the field is empty and says so.
  auto* ip = field<QLineEdit>(*dialog, "edit_IP");
  EXPECT_EQ(ip->text(), QString());
  EXPECT_EQ(ip->placeholderText(), QStringLiteral("Not set"));
  QSignalSpy changed(dialog.get(), &SystemSettingsDialog::commTypeChanged);
  dialog->onConfirmButtonClicked();
  // Edition 2 sends no signal at all here, whereas edition 0 reports an unchanged connection with
  // false.
  EXPECT_EQ(changed.count(), 0);
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(settings.data().Connection.IP, QStringLiteral("NONE"));
  EXPECT_EQ(dialog->result(), QDialog::Accepted);

  // The address row is not shown in this edition, but a text put into its field is still checked
  // and stored, replacing NONE.
  auto typed = open(2);
  field<QLineEdit>(*typed, "edit_IP")->setText(QStringLiteral("127.0.0.7"));
  typed->onConfirmButtonClicked();
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(settings.data().Connection.IP, QStringLiteral("127.0.0.7"));
}

TEST_F(SystemSettingsDialogTest, RowsShownByEditionAndConnection) {
  // The order matters: the visible names are collected in this order and compared as a vector, so
  // the expected lists have to follow it.
  const char* const fields[] = {"cbbLangTypeNames", "cbbConnectType", "sb_CommTimeout",
                                "rbCommUsb",        "cbSerialList",   "edit_baudrate",
                                "edit_IP",          "edit_Port"};
  struct Case {
    int edition;
    int type;
    std::vector<std::string> shown;
  };
  const std::vector<std::string> always{"cbbLangTypeNames", "sb_CommTimeout"};
  const std::vector<std::string> chooser{"cbbLangTypeNames", "cbbConnectType", "sb_CommTimeout",
                                         "rbCommUsb"};
  // Takes its lists by value, so chooser itself stays unchanged for the next row.
  const auto plus = [](std::vector<std::string> names, std::vector<std::string> more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
  };
  const Case cases[] = {
      {0, 0, chooser},
      {0, 2, plus(chooser, {"cbSerialList", "edit_baudrate"})},
      {0, 1, plus(chooser, {"edit_IP", "edit_Port"})},
      // Edition 2 shows the language and the time-out only, whatever is stored.
      {2, 0, always},
      {2, 2, always},
      {2, 1, always},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "edition " << c.edition << " type " << c.type);
    AppSettingsData data = settings.data();
    data.Connection.Type = c.type;
    settings.setData(data);
    auto dialog = open(c.edition);
    // isVisible() is false for every child until the dialog itself is shown.
    dialog->show();
    std::vector<std::string> shown;
    for (const char* name : fields)
      if (field<QWidget>(*dialog, name)->isVisible()) shown.push_back(name);
    EXPECT_EQ(shown, c.shown);
  }
}

// The combo boxes' styled border hid their focus.
TEST_F(SystemSettingsDialogTest, EveryWidgetTabReachesShowsItsFocus) {
  // Network and serial show different fields, so both are needed to walk through the address
  // fields as well as the port list and baud rate.
  for (const int type : {1, 2}) {
    SCOPED_TRACE(type);
    AppSettingsData data = settings.data();
    data.Connection.Type = type;
    settings.setData(data);
    auto dialog = open();
    // The names that Tab reached are checked too, so a walk that skips the combo boxes cannot
    // pass.
    const QStringList reached = expectEveryTabStopShowsItsFocus(*dialog);
    for (const char* name : {"cbbLangTypeNames", "cbbConnectType", "pbCancel"})
      EXPECT_TRUE(reached.contains(name)) << reached.join(' ').toStdString();
  }
}

// The size check pins the dialog's layout at 600 by 363 pixels; a new row or margin that changes
// it needs a new number here. The picture itself is only saved, not compared.
TEST_F(SystemSettingsDialogTest, Screenshot) {
  auto dialog = open();
  const QImage image = dialog->grab().toImage();
  EXPECT_EQ(image.size(), QSize(600, 363));
  const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts");
  // QImage::save does not create folders, so the target has to exist first.
  QDir().mkpath(folder);
  EXPECT_TRUE(image.save(folder + QStringLiteral("/SystemSettingsDialog.png")));
}

}  // namespace
