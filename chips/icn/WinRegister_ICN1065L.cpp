/*
 * Starts the engine on the ICN1065L description, then builds from the constructor body.
 */
#include "chips/icn/WinRegister_ICN1065L.h"

#include "chips/icn/ICN1065LEditorTable.h"

WinRegister_ICN1065L::WinRegister_ICN1065L(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, icn1065lEditorDescription()) {
  build();
}
