// The single-wire chips' classes: their panel and register editor, each the
// engine over its description, named so that the texts set in code are
// translated in the class's context.
#pragma once

#include "chips/engine/ChipPanelEngine.h"
#include "chips/engine/RegisterEditorEngine.h"

class ChipFamilyRegistrar;

// Panel for chips fed over one data line with return-to-zero bits (chip
// codes 1792-1798); what it shows is the timing of one bit on that line.
class ZeroChipDisplay : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit ZeroChipDisplay(QWidget* parent = nullptr);
};

class WinRegister_zeroChip : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_zeroChip(QWidget* parent, ReceiverConfigService* service);
};

void registerSingleWireChips(const ChipFamilyRegistrar& add);
