// The SM16380SH driver chip's panel.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class SM16380SHDisplay : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit SM16380SHDisplay(QWidget* parent = nullptr);
};
