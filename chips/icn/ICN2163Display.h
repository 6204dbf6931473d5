// The ICN2163 driver chip's panel.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class ICN2163Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit ICN2163Display(QWidget* parent = nullptr);
};
