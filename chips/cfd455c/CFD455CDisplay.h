// The panel of the CFD455C driver chip.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class CFD455CDisplay : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit CFD455CDisplay(QWidget* parent = nullptr);
};
