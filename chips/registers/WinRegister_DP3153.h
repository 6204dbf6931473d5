// The register editor of the DP3153 driver chip: the shared engine over the
// chip's description, under the class name its texts are translated in.
#pragma once

#include <QString>

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_DP3153 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_DP3153(QWidget* parent, ReceiverConfigService* service);

  // The 5-bit code of a coupling coefficient given in tenths; a coefficient
  // outside 0.5 to 2.0 gets the code of 0.5.
  static int mapFieldCode(int tenths);
  // The percentage shown beside a gain slider, without the "%".
  static QString gainText(int value);
};
