// The panel of the MBI5153 and MBI5253 driver chips.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class MBI5153Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit MBI5153Display(QWidget* parent = nullptr);
};
