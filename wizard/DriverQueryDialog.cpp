/*
 * Supplies the driver-chip variant of the shared picker: its form data, its column rules and the
 * mapping between a cell's text and a chip code. The base takes cell texts from names() and
 * genericName() and turns a click into a code through codeForText(). The supported-chip table and
 * chipName() can spell a chip differently, so the generic chip is matched against both.
 */
#include "wizard/DriverQueryDialog.h"

#include <QLabel>

#include "app/settings/ChipNames.h"

namespace {

constexpr quint16 kGenericCode = 128;
// Zero-based position of "Others" in columns(); it must follow if columns are added or moved.
constexpr int kOthersColumn = 8;

const ChipQueryDialog::FormNames kForm = {
    "DriverQueryDialogClass",
    "queryLabel",
    "queryTextBox",
    "driverTypeTable",
    "pbCancle",
    "pbWidget",
    "DriverQueryDialog",
    QT_TRANSLATE_NOOP("DriverQueryDialog", "Driver Chip Select"),
    ":/style/dialog/driverSelection.qss",
    980,
    680,
    false,
    {QT_TRANSLATE_NOOP("DriverQueryDialogClass", "DriverQueryDialog"),
     QT_TRANSLATE_NOOP("DriverQueryDialogClass", "Query ："),
     QT_TRANSLATE_NOOP("DriverQueryDialogClass", "Please select the desired chip type first!"),
     QT_TRANSLATE_NOOP("DriverQueryDialogClass", "OK"),
     QT_TRANSLATE_NOOP("DriverQueryDialogClass", "Cancel")},
};

}  // namespace

const std::vector<ChipColumn>& DriverQueryDialog::columns() {
  // R-Z Code and Others are left unsorted, so their codes keep the order listed here.
  static const std::vector<ChipColumn> kColumns = {
      {QT_TRANSLATE_NOOP("DriverQueryDialog", "ICN Series"), 136, "ICN", {}, false, true},
      {QT_TRANSLATE_NOOP("DriverQueryDialog", "MBI Series"), 100, "MBI", {}, false, true},
      {QT_TRANSLATE_NOOP("DriverQueryDialog", "SM Series"), 136, "SM", {}, false, true},
      {QT_TRANSLATE_NOOP("DriverQueryDialog", "FM Series"), 100, "FM", {}, false, true},
      {QT_TRANSLATE_NOOP("DriverQueryDialog", "MY Series"), 100, "MY", {}, false, true},
      {QT_TRANSLATE_NOOP("DriverQueryDialog", "DP Series"), 100, "DP", {}, false, true},
      {QT_TRANSLATE_NOOP("DriverQueryDialog", "SUM Series"), 100, "SUM", {}, false, true},
      {QT_TRANSLATE_NOOP("DriverQueryDialog", "R-Z Code"),
       100,
       "",
       {1795, 1793, 1796, 1798, 1792, 1797, 1794}},
      {QT_TRANSLATE_NOOP("DriverQueryDialog", "Others"),
       100,
       "",
       {0, 1702, 1701, 1280, 1300, 1301, 1150, 1151},
       false,
       false,
       true},
  };
  return kColumns;
}

DriverQueryDialog::DriverQueryDialog(QWidget* parent)
    : ChipQueryDialog(parent, kForm, columns(), kGenericCode) {}

const QHash<quint16, QString>& DriverQueryDialog::names() const {
  return CommonService::supportedChips();
}

QString DriverQueryDialog::genericName() const { return CommonService::chipName(kGenericCode); }

bool DriverQueryDialog::isPreselected(const QString& text, int column) const {
  const quint16 code = currentChip();
  const QString supported = names().value(code);
  // A code missing from the table gives an empty name, which must not match an empty cell.
  if (!supported.isEmpty() && text == supported) return true;
  // The chipName() spelling counts in the Others column alone, where the generic entry leads.
  return column == kOthersColumn && text == CommonService::chipName(code);
}

quint16 DriverQueryDialog::codeForText(const QString& text) const {
  // Tested first and without case, since the generic cell's text comes from chipName(), not from
  // the table.
  if (text.compare(CommonService::chipName(kGenericCode), Qt::CaseInsensitive) == 0 ||
      text.compare(names().value(kGenericCode), Qt::CaseInsensitive) == 0)
    return kGenericCode;
  const QHash<quint16, QString>& table = names();
  // Exact reverse lookup; if two codes shared a name, the hash's unspecified order would pick one.
  // Unknown text gives 0.
  for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
    if (it.value() == text) return it.key();
  }
  return 0;
}

void DriverQueryDialog::clicked(quint16 code) {
  lMessage->setText(
      QStringLiteral("%1 : %2").arg(CommonService::chipName(code), CommonService::chipClass(code)));
}

bool DriverQueryDialog::selectedChip(quint16* code, QString* name) const {
  if (code) *code = currentChip();
  if (name) *name = CommonService::chipName(currentChip());
  return true;
}
