// One editor serves DP3264 and DP3269_3256: engine plus description, named for tr().
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_DP3264 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_DP3264(QWidget* parent, ReceiverConfigService* service);
};
