// What makes this the MBI5253 editor is its table; the class adds only a translation scope.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_MBI5253 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_MBI5253(QWidget* parent, ReceiverConfigService* service);
};
