// Register editor of the single-wire chip, its behaviour wholly in ZeroChipEditorTable.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class WinRegister_zeroChip : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_zeroChip(QWidget* parent, ReceiverConfigService* service);
};
