/*
 * Creates the C8365 register dialog by giving the shared engine this chip's description.
 */
#include "chips/c8365/WinRegister_C8365.h"

#include "chips/c8365/C8365EditorTable.h"

WinRegister_C8365::WinRegister_C8365(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, c8365EditorDescription()) {
  build();
}
