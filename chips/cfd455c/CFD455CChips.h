// The CFD455C chip's classes: its panel and its register editor, each the
// engine over the chip's description, named so that the texts set in code
// are translated in the class's context.
#pragma once

#include <QString>

#include "chips/engine/ChipPanelEngine.h"
#include "chips/engine/RegisterEditorEngine.h"

class ChipFamilyRegistrar;

class CFD455CDisplay : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit CFD455CDisplay(QWidget* parent = nullptr);
};

class WinRegister_CFD455C : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_CFD455C(QWidget* parent, ReceiverConfigService* service);

  // The percentage shown beside a gain slider; only the six low bits of the
  // position count.
  static QString gainText(int value);
};

void registerCFD455CChips(const ChipFamilyRegistrar& add);
