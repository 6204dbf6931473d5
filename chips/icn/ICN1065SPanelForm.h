// What the panels on the ICN1065S's form (ICN1065SPanelForm.inc) do not
// share: each gives its own as a constant before it includes the form.
#pragma once

#include "chips/engine/PanelDescription.h"
#include "chips/icn/EnhancedPllCodecs.h"

namespace icn1065s_form {

struct Own {
  const char* formName = nullptr;
  // nullptr: the form's title stays empty.
  const char* windowTitle = nullptr;
  const chip_codecs::RatioCodec& (*pll)() = nullptr;
  panel_desc::List<const char*> refreshItems;
  // The code each refresh item keeps in word 5.
  const panel_desc::CodeTable& refreshCodes;
  int customRefreshLow = 0;
  const char* loadLog = nullptr;
  // Rows every load hides.
  panel_desc::List<const char*> hiddenOnLoad = {};
};

}  // namespace icn1065s_form
