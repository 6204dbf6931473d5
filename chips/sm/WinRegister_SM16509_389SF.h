// Table-built editor for the SM16509_389SF, subclassed for its class name.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_SM16509_389SF : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_SM16509_389SF(QWidget* parent, ReceiverConfigService* service);
};
