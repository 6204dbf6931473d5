// SM16380SH: every row, bit and default is in its description; the engine does the rest.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_SM16380SH : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_SM16380SH(QWidget* parent, ReceiverConfigService* service);
};
