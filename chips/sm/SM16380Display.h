// The SM16380 driver chip's panel.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class SM16380Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit SM16380Display(QWidget* parent = nullptr);
};
