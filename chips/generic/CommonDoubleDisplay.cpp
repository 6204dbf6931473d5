#include "chips/generic/CommonDoubleDisplay.h"

#include <QComboBox>
#include <cstring>

#include "chips/engine/ChipKernels.h"
#include "chips/generic/CommonDoubleDisplayTable.h"

namespace {

const char* const kTimes = "cppRefreshRate";
const char* const kRates = "cbbDispFrameRate";

}  // namespace

CommonDoubleDisplay::CommonDoubleDisplay(QWidget* parent)
    : ChipPanelEngine(commonDoubleDisplayTable(), parent) {}

std::vector<const char*> CommonDoubleDisplay::hookNames() const { return {kTimes, kRates}; }

void CommonDoubleDisplay::beforeLoading(const panel_desc::Row& row) {
  if (std::strcmp(row.fieldName, kRates) == 0) fillRefreshRateList();
}

void CommonDoubleDisplay::onUserChange(const QString& group) {
  if (group == QLatin1String("onRefreshRateIndexChanged")) fillRefreshRateList();
}

void CommonDoubleDisplay::fillRefreshRateList() {
  const int times = chip_kernels::textToInt(comboBox(kTimes)->currentText());
  QComboBox* rates = comboBox(kRates);
  const int kept = rates->currentIndex();
  // The box stays connected: the focus is on the refresh times meanwhile.
  rates->clear();
  for (int k = 1; k <= 32; ++k) rates->addItem(QString::number(k * times * 60));
  rates->setCurrentIndex(kept);
}
