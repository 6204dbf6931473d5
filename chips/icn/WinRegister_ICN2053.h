// ICN2053, ICN2153 and FM6353 use one description through this named engine subclass.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_ICN2053 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_ICN2053(QWidget* parent, ReceiverConfigService* service);
};
