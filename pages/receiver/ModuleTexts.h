// The texts the receiving-card page derives from its records: the module
// information read-outs, the brightness percent and the name Save File
// proposes.
#pragma once

#include <QString>

#include "vantor/Vantor.h"

namespace module_texts {

// The module type by the board's data type; empty for a type without a text.
QString moduleTypeText(int dataType);
// "Static" for one scan line, else "<n> Scan".
QString scanModeText(int scanNum);
// "<width> * <scan x breaks>".
QString moduleSizeText(int width, int scanNum, int breakNum);
QString yesNoText(bool yes);
// The core's brightness ratio as a percent with one decimal (0.875 gives 87.5).
QString brightnessPercentText(float ratio);
// "<chip>-<decoder>-<width>w-<scan>s-<breaks>z.disp"; a code without a name
// leaves its piece empty.
QString defaultSaveFileName(const StructBoardParam& board);

}  // namespace module_texts
