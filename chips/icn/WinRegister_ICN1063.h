// ICN1063: engine driven by the chip table, translated in this class's context.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_ICN1063 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_ICN1063(QWidget* parent, ReceiverConfigService* service);
};
