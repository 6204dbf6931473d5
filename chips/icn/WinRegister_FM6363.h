// FM6363 registers, edited by the generic engine under this class's translation context.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_FM6363 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_FM6363(QWidget* parent, ReceiverConfigService* service);
};
