#include "chips/registers/WinRegister_SM16237.h"

#include "chips/registers/SM16237EditorTable.h"

WinRegister_SM16237::WinRegister_SM16237(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, sm16237EditorDescription()) {
  build();
}
