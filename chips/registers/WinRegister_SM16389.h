// The SM16389 register editor: the engine over the chip's description.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_SM16389 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_SM16389(QWidget* parent, ReceiverConfigService* service);
};
