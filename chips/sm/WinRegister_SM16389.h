// SM16389 editing, done by the engine from SM16389EditorTable.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_SM16389 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_SM16389(QWidget* parent, ReceiverConfigService* service);
};
