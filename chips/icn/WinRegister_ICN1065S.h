// Editor for ICN1065S, a named engine subclass so its texts translate under it.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_ICN1065S : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_ICN1065S(QWidget* parent, ReceiverConfigService* service);
};
