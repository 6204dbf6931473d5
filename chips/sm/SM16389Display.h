// The SM16389 driver chip's panel.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class SM16389Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit SM16389Display(QWidget* parent = nullptr);
};
