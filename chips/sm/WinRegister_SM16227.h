// SM16227 editor with no logic of its own; its name is where its code texts get translated.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_SM16227 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_SM16227(QWidget* parent, ReceiverConfigService* service);
};
