// Engine-backed editor for CFD455C; the subclass exists for its class name (tr context).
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
