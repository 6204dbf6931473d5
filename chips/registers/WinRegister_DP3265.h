// The register editor of the DP3265 and DP3364 driver chips: the shared
// engine over the chip's description, under the class name its texts are
// translated in.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_DP3265 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_DP3265(QWidget* parent, ReceiverConfigService* service);
};
