// C8365 dialog: a thin subclass, its name serving as the texts' translation context.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_C8365 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_C8365(QWidget* parent, ReceiverConfigService* service);
};
