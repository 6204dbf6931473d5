// The C8365 chip's classes: its panel and its register editor, each the
// engine over the chip's description, named so that the texts set in code
// are translated in the class's context.
#pragma once

#include "chips/engine/ChipPanelEngine.h"
#include "chips/engine/RegisterEditorEngine.h"

class ChipFamilyRegistrar;

class C8365Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit C8365Display(QWidget* parent = nullptr);
};

class WinRegister_C8365 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_C8365(QWidget* parent, ReceiverConfigService* service);
};

void registerC8365Chips(const ChipFamilyRegistrar& add);
