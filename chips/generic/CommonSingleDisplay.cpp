/*
 * Maintains a chain of dependent lists: gray level and priority mode decide the refresh times on
 * offer, and the chosen times decide the refresh rates. While loading, each list is rebuilt just
 * before its own field is set; after a user's change, everything further down the chain is rebuilt
 * at once. Times therefore have to be settled before rates in both paths.
 */
#include "chips/generic/GenericChips.h"

#include <QComboBox>

#include "app/corelink/ReceiverConfigService.h"
#include "app/settings/RefreshMultiples.h"
#include "chips/engine/ChipKernels.h"
#include "chips/generic/GenericDescriptions.h"

using panel_desc::Hook;

CommonSingleDisplay::CommonSingleDisplay(QWidget* parent)
    : CommonSingleDisplay(commonSingleDisplayTable(), parent) {}

CommonSingleDisplay::CommonSingleDisplay(const panel_desc::Description& description,
                                         QWidget* parent)
    : ChipPanelEngine(description, parent) {}

std::vector<Hook> CommonSingleDisplay::hooks() const {
  return {Hook::RefreshTimes, Hook::RefreshRates, Hook::GrayLevel, Hook::PriorityMode};
}

void CommonSingleDisplay::beforeLoading(const panel_desc::Field& field) {
  // The refresh times are chosen from the record's gray level and mode, not
  // the widgets', and the refresh rates follow the chosen times.
  if (field.hook == Hook::RefreshTimes) {
    const StructDispParam& disp = *service()->dispParam();
    fillRefreshTimesList(disp.nGray, disp.uMode);
  } else if (field.hook == Hook::RefreshRates) {
    fillRefreshRateList();
  }
}

void CommonSingleDisplay::onUserChange(const panel_desc::Field& changed) {
  if (changed.hook == Hook::RefreshTimes) {
    fillRefreshRateList();
  } else if (changed.hook == Hook::GrayLevel || changed.hook == Hook::PriorityMode) {
    // All three boxes are needed, so a description that lacks one of these hooks leaves the lists
    // as they are.
    QComboBox* times = comboBox(Hook::RefreshTimes);
    const QComboBox* gray = comboBox(Hook::GrayLevel);
    const QComboBox* mode = comboBox(Hook::PriorityMode);
    if (!times || !gray || !mode) return;
    // The text is remembered, not the index, because the new list may hold the same number at
    // another place. If it is gone, the first item is taken.
    const QString kept = times->currentText();
    fillRefreshTimesList(chip_kernels::textToInt(gray->currentText()), mode->currentIndex());
    const int found = times->findText(kept, Qt::MatchExactly | Qt::MatchCaseSensitive);
    times->setCurrentIndex(found >= 0 ? found : 0);
    // Has to come last, since it reads the times just selected.
    fillRefreshRateList();
  }
}

// With no options for this pair, the box keeps its former list instead of being left empty.
void CommonSingleDisplay::fillRefreshTimesList(int grayLevel, int priorityMode) {
  const QList<int>& options = CommonService::refreshTimesOptions(grayLevel, priorityMode);
  if (options.isEmpty()) return;
  QComboBox* times = comboBox(Hook::RefreshTimes);
  if (!times) return;
  times->clear();
  for (int option : options) times->addItem(QString::number(option));
}

void CommonSingleDisplay::fillRefreshRateList() {
  const QComboBox* timesBox = comboBox(Hook::RefreshTimes);
  QComboBox* rates = comboBox(Hook::RefreshRates);
  if (!timesBox || !rates) return;
  const int times = chip_kernels::textToInt(timesBox->currentText());
  // Keeping the index keeps the multiplier: at index 3, going from times 8 to 16 turns "1920" into
  // "3840".
  const int kept = rates->currentIndex();
  // Rebuilding the list is no change of the user's.
  setWatching(rates, false);
  rates->clear();
  for (int k = 1; k <= 32; ++k) rates->addItem(QString::number(k * times * 60));
  setWatching(rates, true);
  rates->setCurrentIndex(kept);
}
