#include "chips/Registration.h"

#include "chips/RegisterEditors.h"
#include "chips/c8365/C8365Display.h"
#include "chips/cfd455c/CFD455CDisplay.h"
#include "chips/dp/DP3153Display.h"
#include "chips/dp/DP3264Display.h"
#include "chips/engine/ChipDispatchTable.h"
#include "chips/engine/ChipRegistries.h"
#include "chips/generic/CommonDoubleDisplay.h"
#include "chips/generic/CommonSingleDisplay.h"
#include "chips/hx8863/HX8863Display.h"
#include "chips/icn/FM6363Display.h"
#include "chips/icn/ICN1063Display.h"
#include "chips/icn/ICN1065Display.h"
#include "chips/icn/ICN1065LDisplay.h"
#include "chips/icn/ICN1065SDisplay.h"
#include "chips/icn/ICN2053Display.h"
#include "chips/icn/ICN2065Display.h"
#include "chips/icn/ICN2153SDisplay.h"
#include "chips/icn/ICN2163Display.h"
#include "chips/mbi/MBI5153Display.h"
#include "chips/singlewire/ZeroChipDisplay.h"
#include "chips/sm/RT5965_5966Display.h"
#include "chips/sm/SM16169SHDisplay.h"
#include "chips/sm/SM16380Display.h"
#include "chips/sm/SM16380SHDisplay.h"
#include "chips/sm/SM16389Display.h"
#include "chips/sm/SM16509_389SFDisplay.h"

void registerChipClasses() {
  // Each panel class adds its factory to the panel registry under its stack
  // page, each editor class to the editor registry under its class name,
  // one line a class.
  ChipPanelRegistry& panels = ChipPanelRegistry::instance();
  panels.add(chip_dispatch::CommonSingle, [] { return new CommonSingleDisplay; });
  panels.add(chip_dispatch::CommonDouble, [] { return new CommonDoubleDisplay; });
  panels.add(chip_dispatch::ICN1063, [] { return new ICN1063Display; });
  panels.add(chip_dispatch::ICN1065, [] { return new ICN1065Display; });
  panels.add(chip_dispatch::ICN1065L, [] { return new ICN1065LDisplay; });
  panels.add(chip_dispatch::ICN1065S, [] { return new ICN1065SDisplay; });
  panels.add(chip_dispatch::ICN2053, [] { return new ICN2053Display; });
  panels.add(chip_dispatch::ICN2065, [] { return new ICN2065Display; });
  panels.add(chip_dispatch::ICN2153S, [] { return new ICN2153SDisplay; });
  panels.add(chip_dispatch::ICN2163, [] { return new ICN2163Display; });
  panels.add(chip_dispatch::MBI5153, [] { return new MBI5153Display; });
  panels.add(chip_dispatch::DP3153, [] { return new DP3153Display; });
  panels.add(chip_dispatch::DP3264, [] { return new DP3264Display; });
  panels.add(chip_dispatch::SM16169SH, [] { return new SM16169SHDisplay; });
  panels.add(chip_dispatch::SM16380, [] { return new SM16380Display; });
  panels.add(chip_dispatch::SM16380SH, [] { return new SM16380SHDisplay; });
  panels.add(chip_dispatch::SM16389, [] { return new SM16389Display; });
  panels.add(chip_dispatch::SM16509_389SF, [] { return new SM16509_389SFDisplay; });
  panels.add(chip_dispatch::FM6363, [] { return new FM6363Display; });
  panels.add(chip_dispatch::RT5965_5966, [] { return new RT5965_5966Display; });
  panels.add(chip_dispatch::HX8863, [] { return new HX8863Display; });
  panels.add(chip_dispatch::ZeroChip, [] { return new ZeroChipDisplay; });
  panels.add(chip_dispatch::CFD455C, [] { return new CFD455CDisplay; });
  panels.add(chip_dispatch::C8365, [] { return new C8365Display; });

  addRegisterEditors(RegisterEditorRegistry::instance());
}
