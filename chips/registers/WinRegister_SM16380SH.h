// SM16380SH editor; all behaviour comes from the description fed to the
// engine.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_SM16380SH : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_SM16380SH(QWidget* parent, ReceiverConfigService* service);
};
