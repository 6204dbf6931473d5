/*
 * Reads the refresh rate, bit count and GCLK division from the receiver service and a clock
 * frequency from the core, while one file-local pointer, held without ownership, decides whether
 * current() hands out these defaults or substituted figures.
 */
#include "chips/engine/PanelFigures.h"

#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RyxCoreAPI.h"

namespace {

// Panels run on the GUI thread only.
PanelFigures* replacement = nullptr;

}  // namespace

int PanelFigures::refreshRate(ReceiverConfigService& service) { return service.refreshRate(); }

int PanelFigures::bitCount(ReceiverConfigService& service) { return service.bitCount(); }

float PanelFigures::gclkDivision(ReceiverConfigService& service) { return service.gclkDivision(); }

int PanelFigures::clkFreq(int dclkIndex) { return RyxCoreAPI::instance().getClkFreq(dclkIndex); }

PanelFigures& PanelFigures::current() {
  static PanelFigures real;
  return replacement ? *replacement : real;
}

void PanelFigures::replace(PanelFigures* figures) { replacement = figures; }
