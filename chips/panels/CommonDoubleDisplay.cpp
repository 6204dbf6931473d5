/*
 * Refills the refresh-rate list from the chosen refresh times, both before its row loads and when
 * the user changes the times.
 */
#include "chips/panels/CommonDoubleDisplay.h"

#include <QComboBox>
#include <cstring>

#include "chips/engine/ChipKernels.h"
#include "chips/tables/CommonDoubleDisplayTable.h"

CommonDoubleDisplay::CommonDoubleDisplay(QWidget* parent)
    : ChipPanelEngine(commonDoubleDisplayTable(), parent) {}

void CommonDoubleDisplay::beforeLoading(const panel_desc::Row& row) {
  if (std::strcmp(row.fieldName, "cbbDispFrameRate") == 0) fillRefreshRateList();
}

void CommonDoubleDisplay::onUserChange(const QString& group) {
  if (group == QLatin1String("onRefreshRateIndexChanged")) fillRefreshRateList();
}

void CommonDoubleDisplay::fillRefreshRateList() {
  const int times = chip_kernels::textToInt(comboBox("cppRefreshRate")->currentText());
  QComboBox* rates = comboBox("cbbDispFrameRate");
  const int kept = rates->currentIndex();
  // The box stays connected: the focus is on the refresh times meanwhile.
  rates->clear();
  // With times 4 the entries run 240, 480 and so on to 7680.
  for (int k = 1; k <= 32; ++k) rates->addItem(QString::number(k * times * 60));
  // Clearing lost the index; the position is restored, so the rate shown there may differ.
  rates->setCurrentIndex(kept);
}
