/*
 * Hands the FM6363 description to the engine base, then builds the editor.
 */
#include "chips/icn/WinRegister_FM6363.h"

#include "chips/icn/FM6363EditorTable.h"

WinRegister_FM6363::WinRegister_FM6363(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, fm6363EditorDescription()) {
  build();
}
