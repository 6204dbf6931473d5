// The DP3153 driver chip's panel.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class DP3153Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit DP3153Display(QWidget* parent = nullptr);
};
