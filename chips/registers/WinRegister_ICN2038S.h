// The register editor of the ICN2038S driver chip: the shared engine over the
// chip's description, under the class name its texts are translated in.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_ICN2038S : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_ICN2038S(QWidget* parent, ReceiverConfigService* service);
};
