/*
 * Passes the MY9866 description to the common engine, then builds the editor.
 */
#include "chips/my9866/WinRegister_MY9866.h"

#include "chips/my9866/MY9866EditorTable.h"

WinRegister_MY9866::WinRegister_MY9866(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, my9866EditorDescription()) {
  build();
}
