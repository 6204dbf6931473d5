// The HX8863 chip's classes: its panel and its register editor, each the
// engine over the chip's description, named so that the texts set in code
// are translated in the class's context.
#pragma once

#include "chips/engine/ChipPanelEngine.h"
#include "chips/engine/RegisterEditorEngine.h"

class ChipFamilyRegistrar;

// Its High-Frequency Mode widens the ratio and refresh-times lists;
// switching it rebuilds both.
class HX8863Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit HX8863Display(QWidget* parent = nullptr);

  std::vector<panel_desc::Hook> hooks() const override;

 protected:
  void onUserChange(const panel_desc::Field& changed) override;
};

class WinRegister_HX8863 : public RegisterEditorEngine {
  Q_OBJECT

 public:
  WinRegister_HX8863(QWidget* parent, ReceiverConfigService* service);
};

void registerHX8863Chips(const ChipFamilyRegistrar& add);
