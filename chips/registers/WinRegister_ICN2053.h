// The register editor of the ICN2053, ICN2153 and FM6353 driver chips: the
// shared engine over their one description, under the class name its texts
// are translated in.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_ICN2053 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_ICN2053(QWidget* parent, ReceiverConfigService* service);
};
