// The register editor of the DP3264 and DP3269_3256 driver chips: the shared
// engine over the chip's description, under the class name its texts are
// translated in.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_DP3264 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_DP3264(QWidget* parent, ReceiverConfigService* service);
};
