// The panel of the ICN2065 driver chip and the chips that share its PLL.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class ICN2065Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit ICN2065Display(QWidget* parent = nullptr);
};
