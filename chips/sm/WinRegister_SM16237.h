// Subclass binding the SM16237 table to the engine and naming the texts' tr() context.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_SM16237 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_SM16237(QWidget* parent, ReceiverConfigService* service);
};
