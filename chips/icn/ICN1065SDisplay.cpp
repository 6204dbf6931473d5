/*
 * Runs the shared panel engine on the table from icn1065sDisplayTable(), adding a log entry of the
 * red words on ratio read-back.
 */
#include "chips/icn/IcnChips.h"

#include "chips/icn/IcnDescriptions.h"
#include "chips/icn/PllReadBackLog.h"

ICN1065SDisplay::ICN1065SDisplay(QWidget* parent)
    : ChipPanelEngine(icn1065sDisplayTable(), parent) {}

void ICN1065SDisplay::onRatioReadBack(const panel_desc::Field&,
                                      const chip_codecs::RatioContext& context) {
  logPllReadBack(QStringLiteral("\tCalculate the frequency division coefficient: "), context.red);
}
