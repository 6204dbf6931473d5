// The register editor of the FM6363 driver chip: the shared engine over the
// chip's description, under the class name its texts are translated in.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_FM6363 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_FM6363(QWidget* parent, ReceiverConfigService* service);
};
