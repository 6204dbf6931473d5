// ICN2163 editor; all behaviour comes from the description fed to the engine.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_ICN2163 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_ICN2163(QWidget* parent, ReceiverConfigService* service);
};
