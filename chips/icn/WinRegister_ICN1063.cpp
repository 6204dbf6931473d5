/*
 * Gives the engine the ICN1063 description first and builds the editor second.
 */
#include "chips/icn/WinRegister_ICN1063.h"

#include "chips/icn/ICN1063EditorTable.h"

WinRegister_ICN1063::WinRegister_ICN1063(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, icn1063EditorDescription()) {
  build();
}
