// The register editor of the ICN1065L driver chip: the shared engine over the
// chip's description, under the class name its texts are translated in.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_ICN1065L : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_ICN1065L(QWidget* parent, ReceiverConfigService* service);
};
