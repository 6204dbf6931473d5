// The MY9866 and the FM6129 use one description through this named engine subclass.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_MY9866 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_MY9866(QWidget* parent, ReceiverConfigService* service);
};
