/*
 * Creates the SM16389 editor by giving the engine that chip's description.
 */
#include "chips/sm/WinRegister_SM16389.h"

#include "chips/sm/SM16389EditorTable.h"

WinRegister_SM16389::WinRegister_SM16389(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, sm16389EditorDescription()) {
  // Follows base construction, so the description is already handed over.
  build();
}
