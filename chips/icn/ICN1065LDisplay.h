// The ICN1065L driver chip's panel.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class ICN1065LDisplay : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit ICN1065LDisplay(QWidget* parent = nullptr);
};
