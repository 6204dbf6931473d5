#include "chips/panels/ICN1065SDisplay.h"

#include "chips/panels/PllReadBackLog.h"
#include "chips/tables/ICN1065SDisplayTable.h"

ICN1065SDisplay::ICN1065SDisplay(QWidget* parent)
    : ChipPanelEngine(icn1065sDisplayTable(), parent) {}

void ICN1065SDisplay::onRatioReadBack(const panel_desc::Row&,
                                      const chip_codecs::RatioContext& context) {
  logPllReadBack(QStringLiteral("\tCalculate the frequency division coefficient: "), context.red);
}
