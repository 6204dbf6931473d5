// The ICN1065 driver chip's panel.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class ICN1065Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit ICN1065Display(QWidget* parent = nullptr);
};
