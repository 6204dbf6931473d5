// Panel for chips fed over one data line with return-to-zero bits (chip
// codes 1792-1798); what it shows is the timing of one bit on that line.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class ZeroChipDisplay : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit ZeroChipDisplay(QWidget* parent = nullptr);
};
