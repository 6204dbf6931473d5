/*
 * Binds each DP panel and register editor class to its description and hands them all to the
 * registrar. The constructors pass the description to their engine base; the editors then call
 * build() themselves.
 */
#include "chips/dp/DpChips.h"

#include "chips/dp/DP3153Gain.h"
#include "chips/dp/DpDescriptions.h"
#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipFamilyRegistrar.h"
#include "chips/engine/RegisterCodecs.h"

DP3153Display::DP3153Display(QWidget* parent) : ChipPanelEngine(dp3153DisplayTable(), parent) {}

DP3264Display::DP3264Display(QWidget* parent) : ChipPanelEngine(dp3264DisplayTable(), parent) {}

WinRegister_DP3153::WinRegister_DP3153(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, dp3153EditorDescription()) {
  // Runs in the derived constructor's body, where virtual calls already resolve to this class
  // rather than to the engine base.
  build();
}

int WinRegister_DP3153::mapFieldCode(int tenths) {
  return register_codecs::coefficientCode(tenths);
}

QString WinRegister_DP3153::gainText(int value) { return register_gains::dp3153().text(value); }

WinRegister_DP3264::WinRegister_DP3264(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, dp3264EditorDescription()) {
  build();
}

WinRegister_DP3265::WinRegister_DP3265(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, dp3265EditorDescription()) {
  build();
}

// Panels are added under the page constant that chipRows() uses for their codes; editors are added
// by type alone.
void registerDpChips(const ChipFamilyRegistrar& add) {
  add.panel<DP3153Display>(chip_dispatch::DP3153);
  add.panel<DP3264Display>(chip_dispatch::DP3264);
  add.editor<WinRegister_DP3153>();
  add.editor<WinRegister_DP3264>();
  add.editor<WinRegister_DP3265>();
}
