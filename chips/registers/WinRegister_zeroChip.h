// The single-wire chip's register editor: its description through this named engine subclass.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_zeroChip : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_zeroChip(QWidget* parent, ReceiverConfigService* service);
};
