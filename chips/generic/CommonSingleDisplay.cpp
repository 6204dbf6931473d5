#include "chips/generic/CommonSingleDisplay.h"

#include <QComboBox>
#include <cstring>

#include "app/corelink/ReceiverConfigService.h"
#include "app/settings/RefreshMultiples.h"
#include "chips/engine/ChipKernels.h"
#include "chips/generic/CommonSingleDisplayTable.h"

namespace {

const char* const kTimes = "cppRefreshRate";
const char* const kRates = "cbbDispFrameRate";
const char* const kGrayLevel = "cbbGrayLevel";
const char* const kPriorityMode = "cbbPriorityMode";

}  // namespace

CommonSingleDisplay::CommonSingleDisplay(QWidget* parent)
    : ChipPanelEngine(commonSingleDisplayTable(), parent) {}

std::vector<const char*> CommonSingleDisplay::hookNames() const {
  return {kTimes, kRates, kGrayLevel, kPriorityMode};
}

void CommonSingleDisplay::beforeLoading(const panel_desc::Row& row) {
  // The refresh times are chosen from the record's gray level and mode, not
  // the widgets', and the refresh rates follow the chosen times.
  if (std::strcmp(row.fieldName, kTimes) == 0) {
    const StructDispParam& disp = *service()->dispParam();
    fillRefreshTimesList(disp.nGray, disp.uMode);
  } else if (std::strcmp(row.fieldName, kRates) == 0) {
    fillRefreshRateList();
  }
}

void CommonSingleDisplay::onUserChange(const QString& group) {
  if (group == QLatin1String("onRefreshRateIndexChanged")) {
    fillRefreshRateList();
  } else if (group == QLatin1String("onGrayLevelOrPriorityModeChanged")) {
    QComboBox* times = comboBox(kTimes);
    const QString kept = times->currentText();
    fillRefreshTimesList(chip_kernels::textToInt(comboBox(kGrayLevel)->currentText()),
                         comboBox(kPriorityMode)->currentIndex());
    const int found = times->findText(kept, Qt::MatchExactly | Qt::MatchCaseSensitive);
    times->setCurrentIndex(found >= 0 ? found : 0);
    fillRefreshRateList();
  }
}

void CommonSingleDisplay::fillRefreshTimesList(int grayLevel, int priorityMode) {
  const QList<int>& options = CommonService::refreshTimesOptions(grayLevel, priorityMode);
  if (options.isEmpty()) return;
  QComboBox* times = comboBox(kTimes);
  times->clear();
  for (int option : options) times->addItem(QString::number(option));
}

void CommonSingleDisplay::fillRefreshRateList() {
  const int times = chip_kernels::textToInt(comboBox(kTimes)->currentText());
  QComboBox* rates = comboBox(kRates);
  const int kept = rates->currentIndex();
  // Rebuilding the list is no change of the user's.
  setWatching(rates, false);
  rates->clear();
  for (int k = 1; k <= 32; ++k) rates->addItem(QString::number(k * times * 60));
  setWatching(rates, true);
  rates->setCurrentIndex(kept);
}
