// MBI5124 registers: the shared engine over the chip's description; the
// class gives the texts set in code their translation context.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_MBI5124 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_MBI5124(QWidget* parent, ReceiverConfigService* service);
};
