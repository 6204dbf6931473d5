// The C8365 driver chip's panel.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class C8365Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit C8365Display(QWidget* parent = nullptr);
};
