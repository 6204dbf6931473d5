/*
 * Binds the engine to the ICN2053 description, then has it build itself.
 */
#include "chips/icn/WinRegister_ICN2053.h"

#include "chips/icn/ICN2053EditorTable.h"

WinRegister_ICN2053::WinRegister_ICN2053(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, icn2053EditorDescription()) {
  build();
}
