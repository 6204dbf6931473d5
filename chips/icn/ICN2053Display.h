// The ICN2053 driver chip's panel.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class ICN2053Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit ICN2053Display(QWidget* parent = nullptr);
};
