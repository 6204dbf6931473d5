/*
 * Sets up the engine with the SM16380 description and has it build the editor.
 */
#include "chips/sm/WinRegister_SM16380.h"

#include "chips/sm/SM16380EditorTable.h"

WinRegister_SM16380::WinRegister_SM16380(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, sm16380EditorDescription()) {
  // Comes last, once the engine base has been constructed.
  build();
}
