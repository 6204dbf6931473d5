// The form two driver-chip panels share: a GCLK division read back from the
// core and multiplying the GCLK read-out, a row-scan grayscale and a
// subframe rate, all in register words 5 and 1. Each panel gives its own
// names, label texts (from divisionSubframeTexts(), DivisionSubframeTexts.inc,
// marked in its own translation context), lists and subframe codes; the
// rows, bindings and orders are written once, in DivisionSubframeForm.inc.
#pragma once

#include "chips/engine/PanelDescription.h"

namespace division_subframe {

struct Texts {
  const char* formName = nullptr;
  const char* windowTitle = nullptr;
  // Label texts, in the form's order.
  const char* refreshRate = nullptr;
  const char* dclkRate = nullptr;
  const char* dclkPhase = nullptr;
  const char* gclkRate = nullptr;
  const char* gclkDivision = nullptr;
  const char* grayLevel = nullptr;
  const char* grayScaleOfRow = nullptr;
  const char* subFrameRate = nullptr;
  const char* lineBlank = nullptr;
  const char* lineBreak = nullptr;
  const char* lightEnd = nullptr;
  // The three lists; a division item's index is its code.
  panel_desc::List<const char*> divisions;
  panel_desc::List<const char*> rowGrayscales;
  panel_desc::List<const char*> subFrames;
  // Subframe items to word 1 bits 7-6 (static lifetime).
  const panel_desc::CodeTable* subFrameCodes = nullptr;
};

}  // namespace division_subframe
