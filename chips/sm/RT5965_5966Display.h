// The panel of the RT5965_5966 family of driver chips.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class RT5965_5966Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit RT5965_5966Display(QWidget* parent = nullptr);
};
