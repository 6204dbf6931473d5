// The ICN2153S driver chip's panel.
#pragma once

#include "chips/engine/ChipPanelEngine.h"

class ICN2153SDisplay : public ChipPanelEngine {
  Q_OBJECT

 public:
  explicit ICN2153SDisplay(QWidget* parent = nullptr);

 protected:
  // Logs the dividers read back.
  void onRatioReadBack(const panel_desc::Field& field,
                       const chip_codecs::RatioContext& context) override;
};
