// The SM16207 table, run by the common engine, with this class as translation context.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_SM16207 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_SM16207(QWidget* parent, ReceiverConfigService* service);
};
