// For HX8863 the description does it all; this class only lends its name to tr().
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_HX8863 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_HX8863(QWidget* parent, ReceiverConfigService* service);
};
