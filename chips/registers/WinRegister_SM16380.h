// SM16380: the shared engine over the chip's description, translated in
// this class's context.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_SM16380 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_SM16380(QWidget* parent, ReceiverConfigService* service);
};
