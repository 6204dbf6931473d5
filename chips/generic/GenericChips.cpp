/*
 * Registers the two generic panel classes, each under its own dispatch code, with the caller's
 * registrar.
 */
#include "chips/generic/GenericChips.h"

#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipFamilyRegistrar.h"

void registerGenericChips(const ChipFamilyRegistrar& add) {
  add.panel<CommonSingleDisplay>(chip_dispatch::CommonSingle);
  add.panel<CommonDoubleDisplay>(chip_dispatch::CommonDouble);
}
