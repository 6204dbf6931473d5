// The ICN1063 driver chip's panel.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class ICN1063Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit ICN1063Display(QWidget* parent = nullptr);
};
