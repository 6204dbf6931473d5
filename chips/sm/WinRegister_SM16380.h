// SM16380's dialog comes entirely from its table; this type gives it a translation context.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_SM16380 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_SM16380(QWidget* parent, ReceiverConfigService* service);
};
