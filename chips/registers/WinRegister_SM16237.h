// SM16237: the shared engine over the chip's description, translated in
// this class's context.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_SM16237 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_SM16237(QWidget* parent, ReceiverConfigService* service);
};
