// The FM6363 driver chip's panel.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class FM6363Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit FM6363Display(QWidget* parent = nullptr);
};
