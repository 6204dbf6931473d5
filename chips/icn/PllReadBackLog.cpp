/*
 * Decodes the P, M and N dividers once from the red table, then logs each raw field beside the
 * divider value in use.
 */
#include "chips/icn/PllReadBackLog.h"

#include "chips/engine/PanelLog.h"
#include "chips/icn/EnhancedPllCodecs.h"

void logPllReadBack(const QString& opening, const int32_t* red) {
  // All three divider messages print this one decoding, so they agree with each other.
  const enhanced_pll::ReadBack back = enhanced_pll::readBack(red);
  // The register numbers are the chip's own names of table words 3, 2, 4.
  qCDebug(lcChipPanels).noquote().nospace() << opening;
  qCDebug(lcChipPanels).noquote().nospace()
      << "\t\tpll_loop_div : \r\n"
      << "\t\t\treg[0x05] bits[4,0] : " << back.rawP << "\t\t\tP = " << back.used.p;
  qCDebug(lcChipPanels).noquote().nospace()
      << "\t\tpll_pre_div : \r\n"
      << "\t\t\treg[0x04] bits[4,0] : " << back.rawM << "\t\t\tM = " << back.used.m;
  qCDebug(lcChipPanels).noquote().nospace()
      << "\t\tpll_post_div : \r\n"
      << "\t\t\treg[0x06] bits[1,0] : " << back.rawN << "\t\t\tN = " << back.used.n;
}
