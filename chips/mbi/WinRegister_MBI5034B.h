// MBI5034B: table-driven; the subclass only supplies the tr() context for code-set texts.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_MBI5034B : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_MBI5034B(QWidget* parent, ReceiverConfigService* service);
};
