// The SM16509_389SF driver chip's panel.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class SM16509_389SFDisplay : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit SM16509_389SFDisplay(QWidget* parent = nullptr);
};
