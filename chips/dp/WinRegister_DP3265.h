// DP3265 and DP3364 share this engine subclass; its name scopes their translations.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_DP3265 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_DP3265(QWidget* parent, ReceiverConfigService* service);
};
