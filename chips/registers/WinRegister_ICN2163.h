// The register editor of the ICN2163 driver chip: the shared engine over the
// chip's description, under the class name its texts are translated in.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_ICN2163 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_ICN2163(QWidget* parent, ReceiverConfigService* service);
};
