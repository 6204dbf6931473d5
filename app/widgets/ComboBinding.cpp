/*
 * Translates between a combo box's items and the integers they stand for. One helper decodes a
 * single item; the search and the read-back both rely on it, so the two directions cannot
 * disagree.
 */
#include "app/widgets/ComboBinding.h"

#include <QComboBox>

namespace {

bool valueOfItem(const QComboBox* box, ComboEncoding encoding, int index, int* value) {
  if (index < 0 || index >= box->count()) return false;
  switch (encoding) {
    case ComboEncoding::ItemIndex:
      *value = index;
      return true;
    // Index 3 stands for 270; a stored 45 matches no item and gives -1.
    case ComboEncoding::IndexTimes90:
      *value = index * 90;
      return true;
    case ComboEncoding::ItemText: {
      bool ok = false;
      *value = box->itemText(index).trimmed().toInt(&ok);
      return ok;
    }
  }
  return false;
}

}  // namespace

int comboIndexFor(const QComboBox* box, ComboEncoding encoding, int value) {
  for (int index = 0; index < box->count(); ++index) {
    int itemValue = 0;
    // Items whose text is no number are passed over, and of duplicates the first wins.
    if (valueOfItem(box, encoding, index, &itemValue) && itemValue == value) return index;
  }
  return -1;
}

void showComboValue(QComboBox* box, ComboEncoding encoding, int value) {
  box->setCurrentIndex(comboIndexFor(box, encoding, value));
}

int comboValue(const QComboBox* box, ComboEncoding encoding, int stored) {
  int value = 0;
  return valueOfItem(box, encoding, box->currentIndex(), &value) ? value : stored;
}
