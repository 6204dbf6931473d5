// DP3153's editor: the engine run over this chip's description; the class
// name is the context its code texts are translated in.
#pragma once

#include <QString>

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_DP3153 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_DP3153(QWidget* parent, ReceiverConfigService* service);

  // Coupling coefficient (in tenths) to its 5-bit code; anything outside
  // 0.5 .. 2.0 is coded as 0.5.
  static int mapFieldCode(int tenths);
  // The percentage shown beside a gain slider, without the "%".
  static QString gainText(int value);
};
