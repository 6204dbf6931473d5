/*
 * Constructs the single-wire panel and register editor over their descriptions, and hands both
 * classes to the registrar, the panel together with the ZeroChip dispatch entry.
 */
#include "chips/singlewire/SingleWireChips.h"

#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipFamilyRegistrar.h"
#include "chips/singlewire/SingleWireDescriptions.h"

ZeroChipDisplay::ZeroChipDisplay(QWidget* parent)
    : ChipPanelEngine(zeroChipDisplayTable(), parent) {}

WinRegister_zeroChip::WinRegister_zeroChip(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditorEngine(parent, service, zeroChipEditorDescription()) {
  // Called here because the object has its own class's type only once the base constructor is
  // done.
  build();
}

void registerSingleWireChips(const ChipFamilyRegistrar& add) {
  add.panel<ZeroChipDisplay>(chip_dispatch::ZeroChip);
  add.editor<WinRegister_zeroChip>();
}
