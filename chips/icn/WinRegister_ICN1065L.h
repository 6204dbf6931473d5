// ICN1065L: the engine with this chip's table; the class names the translation context.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_ICN1065L : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_ICN1065L(QWidget* parent, ReceiverConfigService* service);
};
