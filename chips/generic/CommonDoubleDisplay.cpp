/*
 * Keeps the refresh-rate list in step with the refresh times, both when the rate field is about to
 * load and when the user picks other times. The times box must already show its value by then,
 * because the rates are worked out from its text.
 */
#include "chips/generic/GenericChips.h"

#include <QComboBox>

#include "chips/engine/ChipKernels.h"
#include "chips/generic/GenericDescriptions.h"

using panel_desc::Hook;

CommonDoubleDisplay::CommonDoubleDisplay(QWidget* parent)
    : CommonDoubleDisplay(commonDoubleDisplayTable(), parent) {}

CommonDoubleDisplay::CommonDoubleDisplay(const panel_desc::Description& description,
                                         QWidget* parent)
    : ChipPanelEngine(description, parent) {}

std::vector<Hook> CommonDoubleDisplay::hooks() const {
  return {Hook::RefreshTimes, Hook::RefreshRates};
}

void CommonDoubleDisplay::beforeLoading(const panel_desc::Field& field) {
  if (field.hook == Hook::RefreshRates) fillRefreshRateList();
}

void CommonDoubleDisplay::onUserChange(const panel_desc::Field& changed) {
  if (changed.hook == Hook::RefreshTimes) fillRefreshRateList();
}

// Offers 1 to 32 times the base rate: with times 16 the items run from 960 to 30720. The index is
// kept, not the text, so the multiplier survives while the rate shown changes.
void CommonDoubleDisplay::fillRefreshRateList() {
  const QComboBox* timesBox = comboBox(Hook::RefreshTimes);
  QComboBox* rates = comboBox(Hook::RefreshRates);
  if (!timesBox || !rates) return;
  const int times = chip_kernels::textToInt(timesBox->currentText());
  const int kept = rates->currentIndex();
  // The box stays connected: the focus is on the refresh times meanwhile.
  rates->clear();
  for (int k = 1; k <= 32; ++k) rates->addItem(QString::number(k * times * 60));
  rates->setCurrentIndex(kept);
}
