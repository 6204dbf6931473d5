#include "chips/registers/WinRegister_SM16227.h"

#include "chips/registers/SM16227EditorTable.h"

WinRegister_SM16227::WinRegister_SM16227(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, sm16227EditorDescription()) {
  build();
}
