// Named subclass for ICN2153S; the engine does the work from its description.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_ICN2153S : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_ICN2153S(QWidget* parent, ReceiverConfigService* service);
};
