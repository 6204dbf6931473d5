/*
 * Builds the single-wire register editor by passing its description to the shared engine.
 */
#include "chips/singlewire/WinRegister_zeroChip.h"

#include "chips/singlewire/ZeroChipEditorTable.h"

WinRegister_zeroChip::WinRegister_zeroChip(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, zeroChipEditorDescription()) {
  build();
}
