#include "chips/registers/WinRegister_ICN2163.h"

#include "chips/registers/ICN2163EditorTable.h"

WinRegister_ICN2163::WinRegister_ICN2163(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, icn2163EditorDescription()) {
  build();
}
