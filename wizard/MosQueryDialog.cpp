/*
 * Supplies the decoder-chip variant of the shared picker. Names come from the decoder table, both
 * for filling cells and for mapping a clicked text back to its code, so there is no second
 * spelling to consider. Code 0 is the initial choice and also the fallback for unknown text.
 */
#include "wizard/MosQueryDialog.h"

#include "app/settings/ChipNames.h"

namespace {

const ChipQueryDialog::FormNames kForm = {
    "MosQueryDialogClass",
    "lQuery",
    "leQuery",
    "mosTypeTable",
    "pbCancel",
    "buttonWidget",
    "MosQueryDialog",
    QT_TRANSLATE_NOOP("MosQueryDialog", "Decoding Chip Select"),
    ":/style/dialog/mosSelection.qss",
    670,
    350,
    true,
    {QT_TRANSLATE_NOOP("MosQueryDialogClass", "MosQueryDialog"),
     QT_TRANSLATE_NOOP("MosQueryDialogClass", "Query ："),
     QT_TRANSLATE_NOOP("MosQueryDialogClass", "Please select the desired chip type first!"),
     QT_TRANSLATE_NOOP("MosQueryDialogClass", "OK"),
     QT_TRANSLATE_NOOP("MosQueryDialogClass", "Cancel")},
};

}  // namespace

const std::vector<ChipColumn>& MosQueryDialog::columns() {
  // Others and RuiChips keep a cell even for a listed code without a name, so empty cells can
  // occur.
  static const std::vector<ChipColumn> kColumns = {
      {QT_TRANSLATE_NOOP("MosQueryDialog", "Others"), 110, "", {0, 8, 1, 128}, true, false},
      {QT_TRANSLATE_NOOP("MosQueryDialog", "ICN Series"), 110, "ICN", {}, false, true},
      {QT_TRANSLATE_NOOP("MosQueryDialog", "SM Series"), 110, "SM", {}, false, true},
      {QT_TRANSLATE_NOOP("MosQueryDialog", "DB Series"), 110, "DB", {}, false, true},
      {QT_TRANSLATE_NOOP("MosQueryDialog", "DP Series"), 110, "DP", {}, false, true},
      {QT_TRANSLATE_NOOP("MosQueryDialog", "RuiChips"), 110, "RUL", {34}, true, true},
  };
  return kColumns;
}

MosQueryDialog::MosQueryDialog(QWidget* parent) : ChipQueryDialog(parent, kForm, columns(), 0) {}

const QHash<quint16, QString>& MosQueryDialog::names() const {
  return CommonService::decoderChips();
}

bool MosQueryDialog::isPreselected(const QString& text, int) const {
  const QString name = names().value(currentChip());
  // The empty check stops an unnamed current code from preselecting the empty cells that columns()
  // allows.
  return !name.isEmpty() && text == name;
}

quint16 MosQueryDialog::codeForText(const QString& text) const {
  const QHash<quint16, QString>& table = names();
  // Linear search by value, with case. A result of 0 can mean code 0 or no match.
  for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
    if (it.value() == text) return it.key();
  }
  return 0;
}

bool MosQueryDialog::selectedChip(quint16* code, QString* name) const {
  if (code) *code = currentChip();
  if (name) *name = names().value(currentChip());
  return true;
}
