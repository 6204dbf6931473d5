/*
 * Binds the CFD455C descriptions to the shared panel and editor engines and registers both
 * classes; the panel is registered under a dispatch entry, the editor by its type alone.
 */
#include "chips/cfd455c/CFD455CChips.h"

#include "chips/cfd455c/CFD455CDescriptions.h"
#include "chips/cfd455c/CFD455CGain.h"
#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipFamilyRegistrar.h"

CFD455CDisplay::CFD455CDisplay(QWidget* parent) : ChipPanelEngine(cfd455cDisplayTable(), parent) {}

WinRegister_CFD455C::WinRegister_CFD455C(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, cfd455cEditorDescription()) {
  // Called here rather than in the base constructor, where virtual calls would not yet reach this
  // class.
  build();
}

QString WinRegister_CFD455C::gainText(int value) { return register_gains::cfd455c().text(value); }

void registerCFD455CChips(const ChipFamilyRegistrar& add) {
  add.panel<CFD455CDisplay>(chip_dispatch::CFD455C);
  add.editor<WinRegister_CFD455C>();
}
