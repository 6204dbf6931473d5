// Hosts the MBI5124 description in the common engine; code texts translate under this class.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_MBI5124 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_MBI5124(QWidget* parent, ReceiverConfigService* service);
};
