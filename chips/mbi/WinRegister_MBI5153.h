// MBI5153 editor = common engine + MBI5153 table; the class name scopes code-set texts.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_MBI5153 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_MBI5153(QWidget* parent, ReceiverConfigService* service);
};
