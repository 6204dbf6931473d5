// The register editor of the C8365 driver chip: the shared engine over the
// chip's description, under the class name its texts are translated in.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_C8365 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_C8365(QWidget* parent, ReceiverConfigService* service);
};
