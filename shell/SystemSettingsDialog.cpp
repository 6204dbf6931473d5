/*
 * Shows the program's settings in a form and stores them on OK. The constructor builds the
 * widgets, fills them from the settings and connects the signals last; the radio buttons then
 * decide which connection fields are visible. OK checks the fields of the chosen connection,
 * updates the settings, passes them to the core and the transport through the effects, writes the
 * file and reports whether the connection changed. The language is the exception: it takes effect
 * as soon as it is picked.
 */
#include "shell/SystemSettingsDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "app/corelink/DataInteractionService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/device/ConnectionRules.h"
#include "app/settings/AppSettings.h"
#include "app/settings/CommonService.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/FormKit.h"
#include "app/widgets/QelMessageBox.h"

namespace {

constexpr QMargins kRowMargins(20, 4, 20, 4);

// The word the settings hold while no device address was ever given (the
// partner edition starts so). The field shows it as empty, with a hint.
QString shownAddress(const QString& stored) {
  return stored == QLatin1String("NONE") ? QString() : stored;
}

constexpr form::Fixed kField = {160, 26};

}  // namespace

// Binds the effects to the program's real services. The other constructor accepts any set, and
// each effect is tested before its call, so one left empty is skipped.
SystemSettingsDialog::Effects SystemSettingsDialog::programEffects() {
  Effects effects;
  effects.setWorkMode = [](int mode) { RyxCoreAPI::instance().setWorkMode(mode); };
  effects.selectConfCallback = [](const AppSettingsData& data) {
    DataInteractionService::instance().selectConfCallback(data);
  };
  effects.serialPorts = presentSerialPorts;
  return effects;
}

SystemSettingsDialog::SystemSettingsDialog(QWidget* parent, int editionCode)
    : SystemSettingsDialog(parent, editionCode, AppSettings::instance(), programEffects()) {}

SystemSettingsDialog::SystemSettingsDialog(QWidget* parent, int editionCode, AppSettings& settings,
                                           Effects effects)
    : FramelessDialog(parent),
      editionCode(editionCode),
      settings(settings),
      effects(std::move(effects)) {
  // The order matters: retranslate() writes to widgets that buildForm() creates, and the values
  // below go in before any signal is connected, so filling the form does not run the handlers.
  buildForm();
  retranslate();
  initFrameless(QStringLiteral(":/style/dialog/systemSettings.qss"));

  const AppSettingsData data = settings.data();
  cbbConnectType->addItems(workModeNames());
  // The row index is the work mode number itself, here and on OK, so the order of workModeNames()
  // must match the stored numbers.
  cbbConnectType->setCurrentIndex(data.WorkMode);
  cbbLangTypeNames->setCurrentIndex(data.langType == 0 ? 0 : 1);
  edit_baudrate->setText(QString::number(data.Connection.BaudRate));
  edit_IP->setText(shownAddress(data.Connection.IP));
  edit_Port->setText(QString::number(data.Connection.Port));
  // The range goes first: a spin box starts with 0 to 99 and would cut a saved 1000 to 99. A saved
  // value outside 300 to 3000 is shown as the nearer limit.
  sb_CommTimeout->setRange(300, 3000);
  sb_CommTimeout->setValue(data.Connection.Timeout);
  const int type = data.Connection.Type;
  rbCommUsb->setChecked(type == 0);
  rbCommSerial->setChecked(type == 2);
  // Any type other than 0 and 2 counts as the network, which matches how OK reads the buttons
  // back.
  rbCommEnternet->setChecked(type != 0 && type != 2);

  // The parameter of the same name has been moved from, so the member must be named through
  // this->.
  if (this->effects.serialPorts) serialPortList = this->effects.serialPorts();
  int widestLabel = 0;
  for (const SerialPortEntry& port : serialPortList) {
    const QString label = serialPortLabel(port);
    // The user reads the label, while the item's data keeps the bare port name that OK stores.
    cbSerialList->addItem(label, port.name);
    cbSerialList->setItemData(cbSerialList->count() - 1, label, Qt::ToolTipRole);
    widestLabel = std::max(widestLabel, cbSerialList->fontMetrics().horizontalAdvance(label));
  }
  // The box keeps its width and shows the name first; the open list is as
  // wide as the longest description, so none is cut there.
  cbSerialList->view()->setMinimumWidth(widestLabel + 30);
  // If the saved port is not in the list, the box stays on its first entry.
  const int saved = findSerialPort(serialPortList, data.Connection.SerialPort);
  if (saved >= 0) cbSerialList->setCurrentIndex(saved);
  // Set by hand, since the connection that keeps the tooltip in step with the selection is made
  // further down.
  cbSerialList->setToolTip(cbSerialList->currentText());

  // Called directly for the first state: the signals are not connected yet, and a button that
  // stayed unchecked would send none.
  onCommSerialChecked(rbCommSerial->isChecked());
  onCommEnternetChecked(rbCommEnternet->isChecked());
  // Edition 2 offers no choice of connection: the rows of the serial port
  // and of the network address go with the choice.
  if (editionCode == 2) {
    // Hiding a row does not clear it: its widgets keep the loaded values, and OK reads them as in
    // any other edition.
    for (QWidget* row : {itemRow_1, itemRow_3, itemRow_2_2, itemRow_2_3}) row->hide();
  }

  connect(cbSerialList, &QComboBox::currentTextChanged, cbSerialList, &QWidget::setToolTip);
  connect(rbCommSerial, &QRadioButton::toggled, this, &SystemSettingsDialog::onCommSerialChecked);
  connect(rbCommEnternet, &QRadioButton::toggled, this,
          &SystemSettingsDialog::onCommEnternetChecked);
  connect(cbbLangTypeNames, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &SystemSettingsDialog::onLanguageIndexChanged);
  connect(pbConfirm, &QPushButton::clicked, this, &SystemSettingsDialog::onConfirmButtonClicked);
  connect(pbCancel, &QPushButton::clicked, this, &SystemSettingsDialog::onCancelButtonClicked);
}

// Creates the rows from top to bottom, each in its own named row widget added to the content
// layout. Rows that edition 2 hides are kept in members. Captions stay empty until retranslate()
// runs.
void SystemSettingsDialog::buildForm() {
  using form::make;
  using form::Stretch;
  setObjectName(QStringLiteral("SystemSettingsDialogClass"));
  resize(600, 363);
  QVBoxLayout* content = addContentBody({0, 10, 0, 0});
  QWidget* winContent = content->parentWidget();
  QHBoxLayout* layout = nullptr;
  // Each row's caption stands right-aligned in a column of this width.
  const auto rowLabel = [](QWidget* parent, const char* name) {
    return form::caption(parent, name, {155, 0});
  };

  layout = namedRow(winContent, "itemRow_0", kRowMargins);
  content->addWidget(layout->parentWidget());
  labelItemName0 = rowLabel(winContent, "labelItemName0");
  // The two rows start empty but must exist, because retranslate() sets their texts by index. Row
  // 0 is language 0 and row 1 is language 1.
  cbbLangTypeNames = form::combo(winContent, "cbbLangTypeNames", {QString(), QString()}, kField);
  form::fill(layout, {labelItemName0, cbbLangTypeNames, Stretch{1}});

  layout = namedRow(winContent, "itemRow_1", kRowMargins);
  itemRow_1 = layout->parentWidget();
  content->addWidget(itemRow_1);
  label_workMode = rowLabel(itemRow_1, "label_workMode");
  // Despite its name this box holds the work modes; the connection type comes from the radio
  // buttons below.
  cbbConnectType = make<QComboBox>(itemRow_1, "cbbConnectType", kField);
  form::fill(layout, {label_workMode, cbbConnectType, Stretch{1}});

  layout = namedRow(winContent, "itemRow_2", kRowMargins);
  content->addWidget(layout->parentWidget());
  label_CommTimeout = rowLabel(winContent, "label_CommTimeout");
  sb_CommTimeout = make<QSpinBox>(winContent, "sb_CommTimeout", kField);
  label_TimeoutUnit = make<QLabel>(winContent, "label_TimeoutUnit");
  form::fill(layout, {label_CommTimeout, sb_CommTimeout, label_TimeoutUnit, Stretch{1}});

  layout = namedRow(winContent, "itemRow_3", kRowMargins);
  itemRow_3 = layout->parentWidget();
  content->addWidget(itemRow_3);
  labelConnType = rowLabel(itemRow_3, "labelConnType");
  rbCommUsb = make<QRadioButton>(itemRow_3, "rbCommUsb");
  rbCommSerial = make<QRadioButton>(itemRow_3, "rbCommSerial");
  rbCommEnternet = make<QRadioButton>(itemRow_3, "rbCommEnternet");
  form::fill(layout, {labelConnType, rbCommUsb, rbCommSerial, rbCommEnternet, Stretch{1}});

  layout = namedRow(itemRow_3, "itemRow_2_2", kRowMargins);
  itemRow_2_2 = layout->parentWidget();
  // Adding the row to the content layout makes it a sibling of itemRow_3, not its child, so hiding
  // itemRow_3 does not hide it and the constructor hides each row itself.
  content->addWidget(itemRow_2_2);
  // This row has no caption, so the gap moves its fields past the 155 pixel caption column.
  layout->addSpacing(159);
  cbSerialList = make<QComboBox>(itemRow_2_2, "cbSerialList", kField);
  cbSerialList->setEditable(false);
  label_baudrate = make<QLabel>(itemRow_2_2, "label_baudrate");
  edit_baudrate = make<QLineEdit>(itemRow_2_2, "edit_baudrate", {100, 26});
  // The validator only limits typing. It lets an unfinished text such as an empty field stand, so
  // OK has to check the text again.
  edit_baudrate->setValidator(new QIntValidator(1, 2147483647, edit_baudrate));
  form::fill(layout, {cbSerialList, label_baudrate, edit_baudrate, Stretch{1}});

  layout = namedRow(itemRow_3, "itemRow_2_3", kRowMargins);
  itemRow_2_3 = layout->parentWidget();
  content->addWidget(itemRow_2_3);
  layout->addSpacing(159);
  label_ip = make<QLabel>(itemRow_2_3, "label_ip");
  edit_IP = make<QLineEdit>(itemRow_2_3, "edit_IP", {130, 26});
  label_port = make<QLabel>(itemRow_2_3, "label_port");
  edit_Port = make<QLineEdit>(itemRow_2_3, "edit_Port", {60, 26});
  edit_Port->setValidator(new QIntValidator(connrules::kMinPort, connrules::kMaxPort, edit_Port));
  form::fill(layout, {label_ip, edit_IP, label_port, edit_Port, Stretch{1}});
  content->addStretch(1);

  const ConfirmCancelRow buttons = addConfirmCancelRow(content, 26);
  pbConfirm = buttons.confirm;
  pbCancel = buttons.cancel;
}

// Only sets texts on existing widgets, so it can run again at any time after buildForm(). Language
// names are replaced in place, which keeps the selected row.
void SystemSettingsDialog::retranslate() {
  setWindowTitle(tr("SystemSettingsDialog"));
  titleBar()->setTitle(tr("System Settings"));
  labelItemName0->setText(tr("Lang："));
  label_workMode->setText(tr("Work Mode："));
  label_CommTimeout->setText(tr("Comm Timeout："));
  label_TimeoutUnit->setText(QStringLiteral("ms"));
  labelConnType->setText(tr("Comm Mode："));
  rbCommUsb->setText(QStringLiteral("USB"));
  rbCommSerial->setText(tr("Serial Port"));
  rbCommEnternet->setText(tr("Ethernet"));
  label_baudrate->setText(tr("Baud Rate："));
  label_ip->setText(tr("IP Address："));
  label_port->setText(tr("Port："));
  pbConfirm->setText(tr("OK"));
  pbCancel->setText(tr("Cancel"));
  cbbLangTypeNames->setItemText(0, tr("Chinese(CN)"));
  cbbLangTypeNames->setItemText(1, tr("English(US)"));
  edit_IP->setPlaceholderText(tr("Not set"));
}

// Runs for both directions of the toggle: going from serial to Ethernet sends false here and true
// to onCommEnternetChecked, which swaps the fields. With USB both groups are hidden. Hidden fields
// keep their text.
void SystemSettingsDialog::onCommSerialChecked(bool bChecked) {
  for (QWidget* widget : std::initializer_list<QWidget*>{cbSerialList, edit_baudrate}) {
    widget->setEnabled(bChecked);
    widget->setVisible(bChecked);
  }
  label_baudrate->setVisible(bChecked);
}

void SystemSettingsDialog::onCommEnternetChecked(bool bChecked) {
  for (QWidget* widget : std::initializer_list<QWidget*>{edit_IP, edit_Port}) {
    widget->setEnabled(bChecked);
    widget->setVisible(bChecked);
  }
  label_ip->setVisible(bChecked);
  label_port->setVisible(bChecked);
}

// Installs the language at once and records it in the settings in memory; the file is not written
// here. Cancel leaves the new language in place.
void SystemSettingsDialog::onLanguageIndexChanged(int index) {
  settings.setLanguage(index);
  settings.update([index](AppSettingsData& data) { data.langType = index; });
}

void SystemSettingsDialog::onCancelButtonClicked() { reject(); }

// Works in three stages: read and check everything, then store it in one update, then apply and
// save. The early return comes before the first change, so a refused text leaves the settings
// untouched.
void SystemSettingsDialog::onConfirmButtonClicked() {
  const AppSettingsData saved = settings.data();
  const ConnectionSettings& old = saved.Connection;
  // The stored numbers are 0 for USB, 1 for the network and 2 for serial.
  const int type = rbCommUsb->isChecked() ? 0 : rbCommSerial->isChecked() ? 2 : 1;

  // A text the user changed must be usable when it belongs to the chosen
  // connection, or nothing is stored and the dialog stays open; an unusable
  // text of another connection (hidden, so not editable) keeps the saved
  // value, and so does an untouched text (such as the empty field that
  // stands for the "NONE" address edition 2 starts with).
  const auto edited = [](const QString& text, const QString& savedText, auto accepted,
                         auto savedValue) {
    // Both returns must have the same type, so each check has to return an optional of exactly the
    // saved value's type.
    if (text == savedText) return std::optional(savedValue);
    return accepted(text);
  };
  const auto rate = edited(edit_baudrate->text(), QString::number(old.BaudRate),
                           connrules::acceptedBaudRate, old.BaudRate);
  const auto ip = edited(edit_IP->text(), shownAddress(old.IP), connrules::acceptedIp, old.IP);
  const auto port =
      edited(edit_Port->text(), QString::number(old.Port), connrules::acceptedPort, old.Port);
  QString problem;
  if (type == 2 && !rate)
    problem = tr("The baud rate must be a whole number above 0.");
  else if (type == 1 && !ip)
    problem = tr("The IP address must be four numbers from 0 to 255 separated by dots.");
  else if (type == 1 && !port)
    problem = tr("The port must be a whole number from 1 to 65535.");
  if (!problem.isEmpty()) {
    QelMessageBox::showMessage(this, tr("Tips"), problem, QelMessageBox::Ok,
                               QelMessageBox::Warning);
    return;
  }
  // Past the check above, an empty optional can only belong to a connection that was not chosen.
  // With 115200 saved, USB chosen and a refused baud rate text, 115200 stays.
  const int baudRate = rate.value_or(old.BaudRate);
  const QString ipText = ip.value_or(old.IP);
  const int portNumber = port.value_or(old.Port);
  const QString serialPort = cbSerialList->currentData().toString();
  // A stored device path and the name of the same port are one port.
  const bool serialChanged =
      serialPort != old.SerialPort &&
      (cbSerialList->currentIndex() < 0 ||
       cbSerialList->currentIndex() != findSerialPort(serialPortList, old.SerialPort));

  const int workMode = cbbConnectType->currentIndex();
  const int language = cbbLangTypeNames->currentIndex();
  const int timeout = sb_CommTimeout->value();
  // Covers the connection only. A new timeout, language or work mode is stored below but does not
  // select the transport again.
  const bool changed = type != old.Type || baudRate != old.BaudRate || serialChanged ||
                       ipText != old.IP || portNumber != old.Port;
  settings.update([&](AppSettingsData& data) {
    data.langType = language;
    data.WorkMode = workMode;
    data.Connection.Timeout = timeout;
    // Skipping the write keeps the stored spelling of the serial port when only its name differs
    // from the list, for example a device path saved for the same port.
    if (changed) {
      data.Connection.Type = type;
      data.Connection.IP = ipText;
      data.Connection.Port = static_cast<uint16_t>(portNumber);
      data.Connection.SerialPort = serialPort;
      data.Connection.BaudRate = baudRate;
    }
  });
  if (effects.setWorkMode) effects.setWorkMode(workMode);
  // Must follow the update, because it passes on a fresh copy of the settings.
  if (changed && effects.selectConfCallback) effects.selectConfCallback(settings.data());
  const QString file = CommonService::systemSettingFilePath();
  if (!settings.save(file)) {
    // The settings are in use all the same; the quit tries the file again.
    QelMessageBox::showMessage(
        this, tr("Tips"),
        tr("The settings are in use, but they could not be written to \"%1\".").arg(file),
        QelMessageBox::Ok, QelMessageBox::Warning);
  }
  accept();
  // Sent on every successful OK, even when nothing changed; the flag tells the two cases apart.
  // Edition 2 sends nothing, since it offers no choice of connection.
  if (editionCode != 2) emit commTypeChanged(changed);
}
