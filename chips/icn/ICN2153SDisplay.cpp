/*
 * Ties the shared panel engine to the ICN2153S table and logs the red register words when a ratio
 * is read back.
 */
#include "chips/icn/IcnChips.h"

#include "chips/icn/IcnDescriptions.h"
#include "chips/icn/PllReadBackLog.h"

ICN2153SDisplay::ICN2153SDisplay(QWidget* parent)
    : ChipPanelEngine(icn2153sDisplayTable(), parent) {}

// The field stays unnamed because the log line does not depend on it.
void ICN2153SDisplay::onRatioReadBack(const panel_desc::Field&,
                                      const chip_codecs::RatioContext& context) {
  logPllReadBack(QStringLiteral("ICN2153S Display : \r\n"
                                "\tCalculate the frequency division coefficient: "),
                 context.red);
}
