// The MBI chips' classes: their panel and register editors, each the engine
// over its chip's description, named so that the texts set in code are
// translated in the class's context.
#pragma once

#include "chips/engine/ChipPanelEngine.h"
#include "chips/engine/RegisterEditorEngine.h"

class ChipFamilyRegistrar;

// The panel of the MBI5153 and MBI5253.
class MBI5153Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit MBI5153Display(QWidget* parent = nullptr);
};

class WinRegister_MBI5034B : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_MBI5034B(QWidget* parent, ReceiverConfigService* service);
};

class WinRegister_MBI5124 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_MBI5124(QWidget* parent, ReceiverConfigService* service);
};

class WinRegister_MBI5153 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_MBI5153(QWidget* parent, ReceiverConfigService* service);
};

class WinRegister_MBI5253 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_MBI5253(QWidget* parent, ReceiverConfigService* service);
};

void registerMbiChips(const ChipFamilyRegistrar& add);
