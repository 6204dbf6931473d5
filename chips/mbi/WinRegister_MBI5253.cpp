/*
 * Passes the MBI5253 description to the common engine, then builds the editor.
 */
#include "chips/mbi/WinRegister_MBI5253.h"

#include "chips/mbi/MBI5253EditorTable.h"

WinRegister_MBI5253::WinRegister_MBI5253(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, mbi5253EditorDescription()) {
  build();
}
