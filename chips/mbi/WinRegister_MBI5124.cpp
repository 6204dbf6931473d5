#include "chips/registers/WinRegister_MBI5124.h"

#include "chips/registers/MBI5124EditorTable.h"

WinRegister_MBI5124::WinRegister_MBI5124(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, mbi5124EditorDescription()) {
  build();
}
