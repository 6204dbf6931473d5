/*
 * Passes the MBI5153 description to the common engine, then builds the editor.
 */
#include "chips/mbi/WinRegister_MBI5153.h"

#include "chips/mbi/MBI5153EditorTable.h"

WinRegister_MBI5153::WinRegister_MBI5153(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, mbi5153EditorDescription()) {
  build();
}
