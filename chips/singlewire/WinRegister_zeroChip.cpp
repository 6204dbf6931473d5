#include "chips/registers/WinRegister_zeroChip.h"

#include "chips/registers/ZeroChipEditorTable.h"

WinRegister_zeroChip::WinRegister_zeroChip(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, zeroChipEditorDescription()) {
  build();
}
