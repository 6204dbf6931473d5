// One subclass, one description, two chips: the MY9866 and the FM6129.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_MY9866 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_MY9866(QWidget* parent, ReceiverConfigService* service);
};
