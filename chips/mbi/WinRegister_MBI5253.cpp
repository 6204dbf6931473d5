#include "chips/registers/WinRegister_MBI5253.h"

#include "chips/registers/MBI5253EditorTable.h"

WinRegister_MBI5253::WinRegister_MBI5253(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, mbi5253EditorDescription()) {
  build();
}
