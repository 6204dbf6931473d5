#include "chips/RegisterEditors.h"

#include "chips/Registration.h"
#include "chips/engine/ChipRegistries.h"

void addRegisterEditors(RegisterEditorRegistry& registry) {
  // The families register their panels alongside; those go to a registry
  // of their own that ends here.
  ChipPanelRegistry panels;
  registerChipFamilies(panels, registry);
}
