// The MY9866 chip's class: the register editor of the MY9866 and the
// FM6129, the engine over its description, named so that the texts set in
// code are translated in the class's context.
#pragma once

#include "chips/engine/RegisterEditorEngine.h"

class ChipFamilyRegistrar;

class WinRegister_MY9866 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_MY9866(QWidget* parent, ReceiverConfigService* service);
};

void registerMY9866Chips(const ChipFamilyRegistrar& add);
