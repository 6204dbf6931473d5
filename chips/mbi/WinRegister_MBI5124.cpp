/*
 * Passes the MBI5124 description to the common engine, then builds the editor.
 */
#include "chips/mbi/WinRegister_MBI5124.h"

#include "chips/mbi/MBI5124EditorTable.h"

WinRegister_MBI5124::WinRegister_MBI5124(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, mbi5124EditorDescription()) {
  build();
}
