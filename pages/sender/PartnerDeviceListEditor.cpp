/*
 * Edits the list of partner devices that a search tries. The table is filled from the settings
 * when the editor is built and is a draft from then on: adding, removing and typing change only
 * its cells. Saving checks the rows, puts the accepted list into the settings and then writes the
 * settings file, so a refused row leaves the stored list as it was.
 */
#include "pages/sender/PartnerDeviceListEditor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/device/ConnectionRules.h"
#include "app/settings/AppSettings.h"
#include "app/settings/CommonService.h"
#include "app/widgets/QelMessageBox.h"

namespace {

constexpr int kIpColumn = 0;
constexpr int kSerialColumn = 1;
constexpr int kPortColumn = 2;
// The search hands serial numbers over in 20 Latin-1 bytes.
constexpr int kMaxSerialLength = 20;

// A cell without an item counts as empty, and so does one that holds only spaces, since the text
// is trimmed.
QString cellText(const QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row, column);
  return item ? item->text().trimmed() : QString();
}

// The way to Latin-1 and back returns the same text only if every character exists there; a euro
// sign, for one, does not survive. Any other serial number would come out of the worker's
// boundedText cut or changed, and no longer be the one typed here.
bool fitsSerialField(const QString& serial) {
  return serial.size() <= kMaxSerialLength && QString::fromLatin1(serial.toLatin1()) == serial;
}

}  // namespace

// Keeps the reference, so the settings object must outlive the editor.
PartnerDeviceListEditor::PartnerDeviceListEditor(AppSettings& settings, QWidget* parent)
    : QWidget(parent), settings(settings) {
  setObjectName(QStringLiteral("partnerDeviceListEditor"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  partnerListTitle = new QLabel(this);
  partnerListTitle->setObjectName(QStringLiteral("partnerListTitle"));
  partnerListHint = new QLabel(this);
  partnerListHint->setObjectName(QStringLiteral("partnerListHint"));
  partnerListHint->setWordWrap(true);
  layout->addWidget(partnerListTitle);
  layout->addWidget(partnerListHint);

  tbPartnerAddresses = new QTableWidget(0, 3, this);
  tbPartnerAddresses->setObjectName(QStringLiteral("tbPartnerAddresses"));
  tbPartnerAddresses->verticalHeader()->setHidden(true);
  tbPartnerAddresses->horizontalHeader()->setFixedHeight(30);
  tbPartnerAddresses->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Address and serial number share the width; the port needs little.
  QHeaderView* header = tbPartnerAddresses->horizontalHeader();
  header->setSectionResizeMode(kIpColumn, QHeaderView::Stretch);
  header->setSectionResizeMode(kSerialColumn, QHeaderView::Stretch);
  header->setSectionResizeMode(kPortColumn, QHeaderView::Fixed);
  tbPartnerAddresses->setColumnWidth(kPortColumn, 70);
  tbPartnerAddresses->setSelectionBehavior(QAbstractItemView::SelectRows);
  tbPartnerAddresses->setSelectionMode(QAbstractItemView::SingleSelection);
  layout->addWidget(tbPartnerAddresses, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  pbAddAddress = new QPushButton(this);
  pbAddAddress->setObjectName(QStringLiteral("pbAddAddress"));
  pbRemoveAddress = new QPushButton(this);
  pbRemoveAddress->setObjectName(QStringLiteral("pbRemoveAddress"));
  pbSaveAddresses = new QPushButton(this);
  pbSaveAddresses->setObjectName(QStringLiteral("pbSaveAddresses"));
  for (QPushButton* button : {pbAddAddress, pbRemoveAddress, pbSaveAddresses}) {
    button->setFixedSize(90, 32);
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);

  // The port is written out for each stored device, so one saved with an empty port cell shows the
  // default number when the editor is next built.
  for (const PartnerAddress& device : settings.data().PartnerNetwork.Devices)
    appendRow(device.IP, device.SerialNum, QString::number(device.Port));
  retranslate();

  connect(pbAddAddress, &QPushButton::clicked, this, &PartnerDeviceListEditor::onAddButtonClicked);
  connect(pbRemoveAddress, &QPushButton::clicked, this,
          &PartnerDeviceListEditor::onRemoveButtonClicked);
  connect(pbSaveAddresses, &QPushButton::clicked, this,
          &PartnerDeviceListEditor::onSaveButtonClicked);
}

// Runs at construction and on each language change, so it sets only fixed texts and leaves the
// cells the user has typed in alone. The 6000 in the hint is plain text and has to agree with
// PartnerAddress::kDefaultPort.
void PartnerDeviceListEditor::retranslate() {
  partnerListTitle->setText(tr("Devices to Search"));
  partnerListHint->setText(
      tr("Only the devices listed here are searched, each on its own port (6000 unless given). "
         "A device without a serial number is shown under its IP address."));
  tbPartnerAddresses->setHorizontalHeaderLabels({tr("IP Address"), tr("Serial Num"), tr("Port")});
  pbAddAddress->setText(tr("Add"));
  pbRemoveAddress->setText(tr("Remove"));
  pbSaveAddresses->setText(tr("Save"));
}

void PartnerDeviceListEditor::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

void PartnerDeviceListEditor::appendRow(const QString& ip, const QString& serial,
                                        const QString& port) {
  const int row = tbPartnerAddresses->rowCount();
  tbPartnerAddresses->insertRow(row);
  tbPartnerAddresses->setItem(row, kIpColumn, new QTableWidgetItem(ip));
  tbPartnerAddresses->setItem(row, kSerialColumn, new QTableWidgetItem(serial));
  tbPartnerAddresses->setItem(row, kPortColumn, new QTableWidgetItem(port));
}

void PartnerDeviceListEditor::onAddButtonClicked() {
  // Left empty, the port is the devices' usual one.
  appendRow(QString(), QString(), QString());
  const int row = tbPartnerAddresses->rowCount() - 1;
  tbPartnerAddresses->setCurrentCell(row, kIpColumn);
  // Opens the address cell for typing at once. If the row stays blank, rowsAsDevices skips it.
  tbPartnerAddresses->editItem(tbPartnerAddresses->item(row, kIpColumn));
}

void PartnerDeviceListEditor::onRemoveButtonClicked() {
  const int row = tbPartnerAddresses->currentRow();
  // currentRow is -1 when no cell is current. The removed device stays in the settings until the
  // list is saved.
  if (row >= 0) tbPartnerAddresses->removeRow(row);
}

// Stops at the first refused row, tells the user and answers nullopt. An empty list is a
// different, valid answer: it is saved like any other.
std::optional<QList<PartnerAddress>> PartnerDeviceListEditor::rowsAsDevices() {
  QList<PartnerAddress> devices;
  for (int row = 0; row < tbPartnerAddresses->rowCount(); ++row) {
    const QString ipText = cellText(tbPartnerAddresses, row, kIpColumn);
    const QString serial = cellText(tbPartnerAddresses, row, kSerialColumn);
    const QString portText = cellText(tbPartnerAddresses, row, kPortColumn);
    // Blank rows are skipped but still counted: with row 1 filled, row 2 blank and the port 70000
    // in row 3, the index is 2 and the message says row 3, as the user sees it.
    if (ipText.isEmpty() && serial.isEmpty() && portText.isEmpty()) continue;
    const std::optional<QString> ip = connrules::acceptedIp(ipText);
    const std::optional<int> port = portText.isEmpty()
                                        ? std::optional<int>(PartnerAddress::kDefaultPort)
                                        : connrules::acceptedPort(portText);
    QString problem;
    // Names one problem per row, in the order address, port, serial number; its %1 is filled in
    // when the message is shown.
    if (!ip)
      problem = tr("Row %1: the IP address must be four numbers from 0 to 255 separated by dots.");
    else if (!port)
      problem = tr("Row %1: the port must be a whole number from 1 to 65535.");
    else if (!fitsSerialField(serial))
      problem = tr("Row %1: the serial number may hold at most 20 Latin-1 characters.");
    if (!problem.isEmpty()) {
      QelMessageBox::showMessage(this, tr("Tips"), problem.arg(row + 1), QelMessageBox::Ok,
                                 QelMessageBox::Warning);
      return std::nullopt;
    }
    // Both optionals hold a value here, since an empty one has set a problem and left the function
    // above.
    devices.append({*ip, serial, *port});
  }
  return devices;
}

void PartnerDeviceListEditor::onSaveButtonClicked() {
  const std::optional<QList<PartnerAddress>> devices = rowsAsDevices();
  if (!devices) return;
  // The settings change before the file is written, so after a failed save the next search still
  // uses the new list, as the warning says.
  settings.update([&devices](AppSettingsData& d) { d.PartnerNetwork.Devices = *devices; });
  const QString file = CommonService::systemSettingFilePath();
  if (!settings.save(file)) {
    // One arg() call takes both texts, so a path that happens to contain %1 is not filled in a
    // second time. The count given to tr() picks the plural form.
    QelMessageBox::showMessage(this, tr("Tips"),
                               tr("The next search tries these %1 devices, but the list could "
                                  "not be written to \"%2\".",
                                  nullptr, devices->size())
                                   .arg(QString::number(devices->size()), file),
                               QelMessageBox::Ok, QelMessageBox::Warning);
    return;
  }
  QelMessageBox::showMessage(
      this, tr("Tips"),
      tr("The list is saved; the next search tries these %1 devices.", nullptr, devices->size())
          .arg(devices->size()),
      QelMessageBox::Ok, QelMessageBox::Information);
}
