#include "chips/singlewire/ZeroChipDisplay.h"

#include <cstring>

#include "app/corelink/ReceiverConfigService.h"
#include "chips/singlewire/SingleWireTiming.h"
#include "chips/singlewire/ZeroChipDisplayTable.h"

namespace {

const char* const kBitPeriod = "txtRateDataCycle";
const char* const kLowLevel0 = "txtLowLevelTime_Logic_0";

}  // namespace

ZeroChipDisplay::ZeroChipDisplay(QWidget* parent)
    : ChipPanelEngine(zeroChipDisplayTable(), parent) {}

std::vector<const char*> ZeroChipDisplay::hookNames() const { return {kBitPeriod, kLowLevel0}; }

// From the record rather than the spin boxes, which clamp what they show.
QString ZeroChipDisplay::readOutText(const panel_desc::Row& row,
                                     const StructDispParam& disp) const {
  const single_wire::TimingTexts timing = single_wire::timingTexts(
      disp.dataRate_of_zeroChip, disp.logic_0_time_ns_h, disp.logic_1_time_ns_h);
  if (std::strcmp(row.fieldName, kBitPeriod) == 0) return timing.bitPeriodUs;
  if (std::strcmp(row.fieldName, kLowLevel0) == 0) return timing.lowLevel0Ns;
  return timing.lowLevel1Ns;
}
