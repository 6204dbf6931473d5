// The SM16509_389SF register editor: the engine over the chip's description.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_SM16509_389SF : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_SM16509_389SF(QWidget* parent, ReceiverConfigService* service);
};
