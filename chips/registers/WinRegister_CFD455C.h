// The register editor of the CFD455C driver chip: the shared engine over the
// chip's description, under the class name its texts are translated in.
#pragma once

#include <QString>

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_CFD455C : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_CFD455C(QWidget* parent, ReceiverConfigService* service);

  // The percentage shown beside a gain slider; only the six low bits of the
  // position count.
  static QString gainText(int value);
};
