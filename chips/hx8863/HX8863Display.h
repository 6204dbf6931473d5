// The HX8863 driver chip's panel. Its High-Frequency Mode widens the ratio
// and refresh-times lists; switching it rebuilds both.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class HX8863Display : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit HX8863Display(QWidget* parent = nullptr);

  std::vector<panel_desc::Hook> hooks() const override;

 protected:
  void onUserChange(const panel_desc::Field& changed) override;
};
