// The RT5967 register editor: its description through this named engine subclass.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_RT5967 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_RT5967(QWidget* parent, ReceiverConfigService* service);
};
