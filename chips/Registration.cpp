/*
 * Hands one registrar over a pair of registries to each chip family in turn. The families have to
 * add through that registrar and not through the program's registries, because addRegisterEditors
 * passes registries of its own and throws the panels away.
 */
#include "chips/Registration.h"

#include "chips/c8365/C8365Chips.h"
#include "chips/cfd455c/CFD455CChips.h"
#include "chips/decoders/DecoderChips.h"
#include "chips/dp/DpChips.h"
#include "chips/engine/ChipFamilyRegistrar.h"
#include "chips/generic/GenericChips.h"
#include "chips/hx8863/HX8863Chips.h"
#include "chips/icn/IcnChips.h"
#include "chips/mbi/MbiChips.h"
#include "chips/my9866/MY9866Chips.h"
#include "chips/singlewire/SingleWireChips.h"
#include "chips/sm/SmChips.h"

void registerChipFamilies(ChipPanelRegistry& panels, RegisterEditorRegistry& editors) {
  const ChipFamilyRegistrar add(panels, editors);
  registerGenericChips(add);
  registerSingleWireChips(add);
  registerIcnChips(add);
  registerSmChips(add);
  registerMbiChips(add);
  registerDpChips(add);
  registerHX8863Chips(add);
  registerC8365Chips(add);
  registerCFD455CChips(add);
  registerMY9866Chips(add);
  registerDecoderChips(add);
}

void registerChipClasses() {
  registerChipFamilies(ChipPanelRegistry::instance(), RegisterEditorRegistry::instance());
}
