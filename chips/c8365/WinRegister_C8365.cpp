#include "chips/registers/WinRegister_C8365.h"

#include "chips/registers/C8365EditorTable.h"

WinRegister_C8365::WinRegister_C8365(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, c8365EditorDescription()) {
  build();
}
