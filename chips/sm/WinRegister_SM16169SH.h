// SM16169SH editor; all behaviour comes from the description fed to the
// engine. Its gain texts serve the SM16380SH and SM16509_389SF editors too.
#pragma once

#include <QString>

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_SM16169SH : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_SM16169SH(QWidget* parent, ReceiverConfigService* service);

  // The percentage a six-bit gain code stands for, two decimals, without
  // the "%"; a code outside 0-63 reads as 100 %, the chip's own default.
  static QString gainText(int code);
};
