// The SM16169SH driver chip's panel.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class SM16169SHDisplay : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit SM16169SHDisplay(QWidget* parent = nullptr);
};
