// The panel of the DP3264 driver chips (DP3264, DP3265, DP3364, DP3269_3256).
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class DP3264Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit DP3264Display(QWidget* parent = nullptr);
};
