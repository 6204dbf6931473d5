/*
 * Ties the C8365 descriptions to the panel and editor engines and registers both classes.
 */
#include "chips/c8365/C8365Chips.h"

#include "chips/c8365/C8365Descriptions.h"
#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipFamilyRegistrar.h"

C8365Display::C8365Display(QWidget* parent) : ChipPanelEngine(c8365DisplayTable(), parent) {}

WinRegister_C8365::WinRegister_C8365(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, c8365EditorDescription()) {
  // Called here because virtual calls in the engine's constructor would not yet reach this class.
  build();
}

void registerC8365Chips(const ChipFamilyRegistrar& add) {
  add.panel<C8365Display>(chip_dispatch::C8365);
  add.editor<WinRegister_C8365>();
}
