/*
 * Supplies the SM16227 description to the engine base and then triggers the build.
 */
#include "chips/sm/WinRegister_SM16227.h"

#include "chips/sm/SM16227EditorTable.h"

WinRegister_SM16227::WinRegister_SM16227(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, sm16227EditorDescription()) {
  // Needs the base constructed first, which the initializer list ensures.
  build();
}
