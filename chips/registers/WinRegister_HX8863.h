// The register editor of the HX8863 driver chip: the shared engine over the
// chip's description, under the class name its texts are translated in.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_HX8863 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_HX8863(QWidget* parent, ReceiverConfigService* service);
};
