// ICN2038S registers: description-driven engine, class kept for translation.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_ICN2038S : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_ICN2038S(QWidget* parent, ReceiverConfigService* service);
};
