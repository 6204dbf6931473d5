/*
 * Lets the engine take the ICN2163 description, then builds the editor's form.
 */
#include "chips/icn/WinRegister_ICN2163.h"

#include "chips/icn/ICN2163EditorTable.h"

WinRegister_ICN2163::WinRegister_ICN2163(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, icn2163EditorDescription()) {
  build();
}
