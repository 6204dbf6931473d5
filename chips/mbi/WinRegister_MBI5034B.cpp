/*
 * Passes the MBI5034B description to the common engine, then builds the editor.
 */
#include "chips/mbi/WinRegister_MBI5034B.h"

#include "chips/mbi/MBI5034BEditorTable.h"

WinRegister_MBI5034B::WinRegister_MBI5034B(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, mbi5034bEditorDescription()) {
  build();
}
